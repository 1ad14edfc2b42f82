// SPDX-License-Identifier: GPL-3.0-or-later
// The acquire entry: the one function through which a host drives the
// scanning framework, and the acquire record the host owns and the
// framework fills.
//
// A host allocates kAcquireRecordSize bytes, clears them, stores its grant
// of memory (kMaxDataSize) and whether it takes an ICC profile
// (kAcceptsProfile), then calls, with `result` pointing at a 16-bit word:
//   ScannerServiceEntry(kSelPrepare, rec, &data, &result);
//   ScannerServiceEntry(kSelStart, rec, &data, &result);
//   while (result == 0 && AcquireRecordBandData(rec))   // one band per call
//     { use the band; ScannerServiceEntry(kSelContinue, rec, &data, &result); }
//   ScannerServiceEntry(kSelFinish, rec, &data, &result);
//   if (rec->u8(acquirerecord::kAcquireAgain)) start again without prepare.
// The band after start is fetched by the first continue. Result 0 is
// success, a negative value a failure the host reports, a positive value a
// failure already reported to the user.
#pragma once

#include <glimmerset/FrameworkBundle.h>
#include <glimmerset/WindowManager.h>

#include <servicore/SequencePacket.h>
#include <servicore/StoredRecord.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

constexpr std::size_t kAcquireRecordSize = 1452;

// Byte offsets of the fields the framework uses; the record is big-endian
// and every other byte belongs to the host. Pointer fields hold 32-bit
// tokens of the toolbox's pointer registry (TBPointerFromToken), the
// profile field a handle ID (IDToHandle).
namespace acquirerecord {
enum : std::size_t {
  kMaxDataSize = 12,     // s32, host's grant; lowered by a quarter at prepare
  kImageMode = 16,       // s16: 0 bitmap, 1 grey, 2 indexed, 3 RGB, 4 CMYK, 9 Lab, 10 grey 16, 11 RGB 16
  kHeight16 = 18,        // s16, 0 when the image exceeds 32766 either way
  kWidth16 = 20,         // s16
  kDepth = 22,           // s16 bits per sample
  kPlanes = 24,          // s16
  kHRes = 28,            // 16.16 fixed dpi
  kVRes = 32,
  kRedTable = 36,        // 3 x 256 bytes, indexed colour only
  kGreenTable = 292,
  kBlueTable = 548,
  kData = 804,           // token of the band's pixels; 0 when no band
  kRect16 = 808,         // 4 x s16 top, left, bottom, right
  kLoPlane = 816,
  kHiPlane = 818,
  kColBytes = 820,       // s16 bytes from pixel to pixel
  kRowBytes = 824,       // s32
  kPlaneBytes = 828,     // s32 bytes from plane to plane within a pixel
  kEventProc = 1204,     // token of the host's event procedure
  kDescribed = 1209,     // byte cleared with the image description
  kAcquireAgain = 1210,  // byte: 1 asks the host to call start again
  kProfile = 1276,       // ID of the ICC profile handle, or 0
  kProfileSize = 1280,   // s32
  kAcceptsProfile = 1284,  // s32, host's
  kHeight32 = 1308,      // s32
  kWidth32 = 1312,       // s32
  kRect32 = 1316,        // 4 x s32 top, left, bottom, right
};
}  // namespace acquirerecord

struct AcquireRecord : StoredRecord<kAcquireRecordSize> {};

// Selectors.
enum : SInt16 {
  kSelAbout = 0,
  kSelStart = 1,
  kSelContinue = 2,
  kSelFinish = 3,
  kSelPrepare = 4,
  kSelShowAboutBox = 16200,    // data: s16*, non-zero allows the splash and the residual-job search
  kSelStartScanProc = 16201,   // data: AcquireStartScanProc
  kSelNextEventProc = 16202,   // data: AcquireNextEventProc
  kSelJobProfiles = 16203,     // data: four 70-byte stored FSSpecs
  kSelRetainPlugInUI = 16206,  // data: EXTParamBlock
};

// Results the acquire selectors answer, besides kSSEQUserStopErr
// (servicore/SequencePacket.h): the person pressed Stop in the progress
// window, passed to the host unreported.
enum : SInt16 {
  kAcqBadSelector = -30000,
  kAcqUserLeft = -16201,
  kAcqJobCancelled = -16202,
  kAcqNotPrepared = -16203,
  kAcqFeederColour = -16205,
  kAcqOutOfMemoryReported = -16207,
  kAcqJobLoadFailed = -16209,
  kAcqNoDiskSpace = -9205,
  kAcqNoEngine = -9203,
  kAcqNoScanner = -9302,
  kAcqCalibrationStarted = kWMCalibrationStartedErr,
};

// The error number whose words say what a failed acquisition's result
// means: the result itself, unless its number's words tell a failure of
// another meaning. The scan manager's missing module table
// (kSMNoModuleTable, ScanManager.h) shares its number with the overview
// set-up's memory shortage, the number's words: it is said in the words of
// a scan sequence without its table (kSSEQNoTableErr).
SInt16 AcquireFailureTextCode(SInt16 result);

// The places a scan's working folder was looked for, in order (the
// person's data folder, where the one the settings name is made, and the
// temporary folder), when the last start could have none; empty otherwise.
std::vector<std::string> AIMWorkingFolderPlacesTried();

struct EventRecord;
// The host callbacks the extension selectors install. The start-scan
// callback gets the marked-job list (a handle, null when none; disposed by
// the framework afterwards) and the framework's event procedure; non-zero
// lets the scan go ahead. The next-event callback replaces WaitNextEvent.
using AcquireEventProc = SInt16 (*)(EventRecord* event);
using AcquireStartScanProc = SInt16 (*)(Handle jobList, AcquireEventProc eventProc);
using AcquireNextEventProc = void (*)(SInt16 mask, EventRecord* event, SInt32 sleep, void* mouseRgn,
                                      AcquireEventProc eventProc);

// True while the start-scan callback is asked about the jobs an earlier
// run left unscanned, which the person agreed at the start to scan now
// (the list holds those jobs), rather than about the jobs ticked when Scan
// was pressed. A host names their files as it named that run's; refused,
// they stay ticked for the windows.
bool AIMStartScanOfLeftJobs();

// Extension parameter block of selector 16206 (host-facing, big-endian):
// s16 not read, s16 request (3 = retain), s16 value.
struct EXTParamBlock : StoredRecord<6> {};

extern "C" {
__attribute__((visibility("default"))) void ScannerServiceEntry(short selector, AcquireRecord* record, long* data,
                                                                 short* result);
}

// The token in kData resolved: the current band's pixels, or null.
void* AcquireRecordBandData(const AcquireRecord* record);
