// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence utilities shared by the pipeline and the windows that drive
// sequences: the one place every pipeline error passes (TestRetVal), the
// services framework's own Info.plist keys, the layout records of fixed
// buffers, and the loading of the small stored records of the pipeline.
#pragma once

#include <servicore/ModuleTable.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/MacTypes.h>

// The services framework's bundle identifier; its Info.plist carries the
// block-size keys below.
#define kServicoreBundleID "org.scannersuite.Servicore"
#define kSSEQBlockSizeKey "KVSA_SSEQBlockSize"
#define kScanBlockSizeKey "KVSA_ScanBlockSize"
#define kScanBlockLinesKey "KVSA_ScanBlockLines"
#define kRotateBlockSizeKey "KVSA_RotateBlockSize"

// Returns the result; a negative one other than kSSEQUserStopErr first beeps once.
SInt16 TestRetVal(SInt16 result);

// Looks the key up in the services framework's Info.plist. With a string
// value: text (when given with a nonzero size) receives it zero-terminated
// in Mac Roman, cut to textSize bytes; number receives its decimal value
// (0 when it is no number); result 1. Otherwise 0 and nothing written.
SInt16 SQUTILGetParameterFromPList(CFStringRef key, long* number, char* text, SInt16 textSize);

// Attaches a cleared BufferLayoutRec to every fixed buffer of the table
// that has none yet (bits per pixel from the entry, or 3 x bitsPerChannel
// for -1). 0, or memFullErr when a record cannot be made.
SInt16 SQUTILSetUpBuffers(ModuleTableHdl table, SInt16 bitsPerChannel);
// Disposes those records. 0.
SInt16 SQUTILUnsetUpBuffers(ModuleTableHdl table);
// The buffer type of entry `index` counted from 1; 'none' out of range.
BufferType SQUTILGetIndexedBufferType(ModuleTableHdl table, SInt16 index);

// Converts a detached stored record in place (CResourceConverter).
using RecordConverter = OSErr (*)(Handle record);
// Loads resource type/id from the resource chain as a detached,
// unpurgeable copy of the caller's and converts it to host order. Null when
// the resource is missing, cannot be detached, or does not hold what its
// counts claim (the copy is disposed then).
Handle SQUTILGetConvertedRecord(ResType type, SInt16 id, RecordConverter convert);

// The module table handle's entry count, when the handle really holds that
// many entries (and more than 32 bytes); else -1.
SInt32 SQUTILCheckedEntryCount(ModuleTableHdl table);
