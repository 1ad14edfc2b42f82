// SPDX-License-Identifier: GPL-3.0-or-later
// Batch acquisition: a host has jobs prepared once (in the framework's
// windows, or in a settings-context folder it picks), and later scans the
// marked jobs of that folder one after the other without windows.
//
// A host's run: kBatchPrepare, then kBatchShowUI or kBatchDialog; later
// kBatchSetFolder (the name list tells it which files it will receive),
// for each job kBatchStart, kBatchContinue until no band, kBatchFinish;
// then kBatchUnsetFolder and kBatchFinalize. kBatchErrorInfo reports the
// result of the last step of this entry or of the command API.
#pragma once

#include <glimmerset/AcquireEntry.h>

#include <servicore/StoredRecord.h>

enum : SInt16 {
  kBatchVersion = 16000,      // data: null or u32* receives 'KBat'
  kBatchPrepare = 16001,
  kBatchShowUI = 16003,       // data: ShowUI record
  kBatchDialog = 16004,       // data: 70-byte stored FSSpec
  kBatchSetFolder = 16005,    // data: Batch
  kBatchUnsetFolder = 16006,
  kBatchStart = 16007,
  kBatchContinue = 16008,
  kBatchFinish = 16009,
  kBatchFinalize = 16010,
  kBatchErrorInfo = 16011,    // data: BatchErrorInfo
};

enum : SInt16 { kBatchNoMarkedJob = -16704 };

// Batch: a stored FSSpec of the folder at 0 (the host's), the ID of the
// output name list handle at 72 (the framework's; the host disposes it).
namespace batchrecord {
enum : std::size_t { kFolder = 0, kNameList = 72 };
}
struct Batch : StoredRecord<76> {};

// The output name list: s32 file format, s32 count n, then n 32-byte
// length-prefixed names.
namespace batchnames {
enum : std::size_t { kFormat = 0, kCount = 4, kFirst = 8, kEntrySize = 32, kNameMax = 27 };
}

// BatchErrorInfo: s16 error, then a 256-byte length-prefixed text.
struct BatchErrorInfo : StoredRecord<258> {};

extern "C" {
__attribute__((visibility("default"))) void ScannerServiceBatchEntry(short selector, AcquireRecord* record,
                                                                      long* data, short* result);
}

SInt16 batchAcquireEntry(SInt16 selector, AcquireRecord* record, long* data, SInt16* result);
