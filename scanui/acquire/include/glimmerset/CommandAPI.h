// SPDX-License-Identifier: GPL-3.0-or-later
// The command API: client programs that drive the scanner themselves open
// a run, read and change the scanner, the preferences and the settings of
// the run's one job through numbered commands, then scan it through the
// ordinary start, continue and finish steps, all through one entry.
//
// A client, with `result` a 16-bit word and `rec` a cleared acquire record:
//   ScannerServiceCAPIEntry(kCAPIPrepare, rec, nullptr, &result);
//   ScannerServiceCAPIEntry(kCAPIOpenRun, rec, nullptr, &result);
//   fill a CAPIParamBlock; ScannerServiceCAPIEntry(kCAPICommand, rec, block, &result);  // as often as needed
//   ScannerServiceCAPIEntry(kCAPIStart, rec, nullptr, &result);
//   while (result == 0) { ScannerServiceCAPIEntry(kCAPIContinue, ...); if no band: break; use the band; }
//   ScannerServiceCAPIEntry(kCAPIFinish, rec, nullptr, &result);
//   ScannerServiceCAPIEntry(kCAPICloseRun, ...); ScannerServiceCAPIEntry(kCAPIFinalize, ...);
// The block is big-endian; its 32-bit `data` holds a pointer token of the
// toolbox's registry (TBNewPointerToken) for records and procedures, a
// handle ID (HandleToID) for handles the framework returns, or a number.
#pragma once

#include <glimmerset/AcquireEntry.h>

#include <servicore/ProgBar.h>
#include <servicore/StoredRecord.h>

#include <toolbox/Events.h>
#include <toolbox/Files.h>

#include <string>
#include <vector>

// Selectors of the command API.
enum : SInt16 {
  kCAPIVersion = 16100,    // data: u32* receives 'kCaP'
  kCAPIPrepare = 16101,    // data: null, or an identification request {u32 1, u32 token of a 356-byte record}
  kCAPIFinalize = 16102,
  kCAPIOpenRun = 16103,
  kCAPICloseRun = 16104,
  kCAPICommand = 16105,    // data: CAPIParamBlock*
  kCAPIStart = 16106,
  kCAPIContinue = 16107,
  kCAPIFinish = 16108,
  kCAPIUIOpen = 16109,
  kCAPIUIEvent = 16110,
  kCAPIUIClose = 16111,
  kCAPIUIMessageProc = 16113,
};

// Results of the command API.
enum : SInt16 {
  kCAPINoBlock = -16801,
  kCAPIBadCommand = -16802,
  kCAPIBadAction = -16803,
  kCAPINoScanner = -16804,
  kCAPIBadValue = -16805,
  kCAPINoJob = -16806,
  kCAPIJobAddFailed = -16808,
};

enum : SInt16 { kActionRange = 0, kActionCurrent = 1, kActionDefault = 2, kActionSet = 3, kActionReset = 8001 };

// The command block (20 bytes).
namespace capiblock {
enum : std::size_t { kCommand = 0, kAction = 2, kValue = 4, kValue2 = 6, kData = 8, kData2 = 12, kStatus = 16 };
}
struct CAPIParamBlock : StoredRecord<20> {};

// Command codes.
enum : SInt16 {
  kCmdSCSIProbeDialog = 0x101,
  kCmdScannerInfoDialog = 0x102,
  kCmdScannerInfo = 0x103,
  kCmdIdentityInfo = 0x104,
  kCmdCurrentScanJob = 0x105,
  kCmdWq46Calibration = 0x106,
  kCmdScannerDriverMgrDlg = 0x107,
  kCmdWarmUpDialogNoIgnore = 0x108,
  kPrfScanners = 0x201,
  kPrfMaterials = 0x202,
  kPrfProgressProc = 0x203,
  kPrfUseDefaultPBar = 0x204,
  kPrfDeviceAttached = 0x205,
  kPrfADFUsage = 0x206,
  kPrfADFControl = 0x207,
  kPrfMemoryUsage = 0x208,
  kPrfCalibrationMode = 0x209,
  kPrfColorSpace = 0x20A,
  kScnScanFrame = 0x301,
  kScnResolution = 0x302,
  kScnScanQuality = 0x303,
  kScnInterpolation = 0x304,
  kScnImageTypeDepth = 0x305,
  kScnScaling = 0x306,
  kScnTransform = 0x307,
  kIpsColorMatching = 0x401,
  kIpsDCR = 0x402,
  kIpsLutGamma = 0x403,
  kIpsBrightness = 0x404,
  kIpsContrast = 0x405,
  kIpsThreshold = 0x406,
  kIpsPixelFlavor = 0x407,
  kIpsDescreen = 0x408,
  kIpsFilter = 0x40A,
};

// Record sizes: the range record is three s32 (minimum, maximum, count).
constexpr std::size_t kCAPIRangeSize = 12;
constexpr std::size_t kCAPIScannerInfoSize = 72;
constexpr std::size_t kCAPIIdentitySize = 356;
constexpr std::size_t kCAPIScannerEntrySize = 80;
constexpr std::size_t kCAPIFrameCapSize = 20;

// The client's progress procedure: message (1 open, 2 progress, 3 close,
// 4 message text), two values and the client's user value; answering
// kSSEQUserStopErr (servicore/SequencePacket.h) to message 2 stops the scan
// as the progress window's Stop does.
using CAPIProgressProc = SInt16 (*)(SInt16 message, UInt32 a, UInt32 b, SInt32 user);

extern "C" {
__attribute__((visibility("default"))) void ScannerServiceCAPIEntry(short selector, AcquireRecord* record, long* data,
                                                                     short* result);
}

// 1 when the selector is one of the command API's (answer in *result).
SInt16 CAPIAcquireEntry(SInt16 selector, AcquireRecord* record, long* data, SInt16* result);
SInt16 capiAcquireDoCAPI(AcquireRecord* record, CAPIParamBlock* block);

// The run's working folder: a private folder the run made under the user's
// cache folder (the temporary folder when the cache cannot hold it), named
// uniquely and marked as the run's; making one removes those that killed
// runs left. With `create` the
// previous run folder (only one this process made) is removed and a new one
// made; without, the current one is located (fnfErr when there is none).
// 1 on success, else the file-system error.
SInt16 CAPIGetCAPIFolder(FSSpec* spec, SInt16 create);
// 1 when `folder` is the run folder this process made and still holds its marker.
SInt16 CAPIIsRunFolder(const FSSpec* folder);
// Removes the run folder; nothing else is ever removed. 0 or the error.
OSErr CAPIRemoveRunFolder();
// The folders the last attempt to make a run folder tried, in order, when
// none could hold it; empty once one was made.
std::vector<std::string> CAPIRunFolderPlacesTried();

// The interface run (selectors 16109 to 16111). The record of 16110 and of
// the client's message procedure: the client's event (null: none) and how
// the interface ended.
struct CAPIUIEvent {
  EventRecord* event;
  SInt16 kind;
};
enum : SInt16 {
  kCAPIUIKindClosed = 1,  // closed without scanning (also: Scan with no job marked)
  kCAPIUIKindScan = 2,    // the marked jobs are queued; 16106 scans them
  kCAPIUIKindStays = 3,   // nothing ended
  kCAPIUIKindOK = 4,      // OK under option 0x20000
  kCAPIUIKindCancel = 5,
};
using UIEventProc = SInt16 (*)(CAPIUIEvent* event);
SInt16 capiAcquireUIOpen(AcquireRecord* record, long options);
SInt16 capiAcquireDoShowUI(AcquireRecord* record, SInt16 runningMode, SInt16 model);
SInt16 capiAcquireUIEvent(AcquireRecord* record, CAPIUIEvent* event);
SInt16 capiUIEventLoop(EventRecord* event);
SInt16 capiAcquireUIClose(AcquireRecord* record, void* unused);
// The window layer's report of an interface end in command-API mode (the
// window manager's loop flag word). 0.
SInt16 CAPIUIEventMessage(SInt16 flags);

SInt16 CAPIGetCMSDefaultProfiles(FSSpec* first, FSSpec* second);
SInt16 CAPIUseDefaultPBar();
SInt32 CAPIGetUIFlag();
SInt32 CAPIGetOperationFlag();
SInt16 CAPI_DisableMutipleJobs();

// Progress reported to the client's procedure instead of a window.
class T3_CAPI_ProgBar : public ProgBarFaceless {
 public:
  T3_CAPI_ProgBar();
  UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override;
  OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT* area, IMAGEBUF* image) override;
  OSErr openDialog(SInt16 deactivateFloaters, ConstStr255Param title, ConstStr255Param jobName,
                   ConstStr255Param status, ConstStr255Param buttonTitle) override;
  OSErr closeDialog() override;
  void drawStrings(ConstStr255Param title, ConstStr255Param jobName, ConstStr255Param status,
                   ConstStr255Param buttonTitle, ConstStr255Param contextName) override;
  void animateProgressBar() override;
};
