// SPDX-License-Identifier: GPL-3.0-or-later
// The callbacks every scanner engine receives with its information request,
// and the capability helpers: readiness polls, range fitting, scan source for
// a material, default exposures, buttons, power-down, focus, lookup-table
// size.
#pragma once

#include <servicore/EngineCalls.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

class ProgBase;

// ---- Engine callbacks ------------------------------------------------------
SInt16 InitSECallBacks();
SInt16 TermSECallBacks();
SInt16 GetSECallBacks(ECALLBACKS* out);
void SetSECallBacksPBarRef(ProgBase* bar);
ProgBase* GetSECallBacksPBarRef();
// Who hears the engine's notices (kSENoticeLampWarming and its text), on
// the thread the engine runs on; null: nobody.
using SENoticeHandler = void (*)(std::int16_t notice, const char* text);
void SetSENoticeHandler(SENoticeHandler handler);

// A run whose engine waits a person sees and may stop, for the watch's
// life (one at a time). The engine's notices, given on any thread (a
// scan's preemptive task too), are handed to `show` with the seconds the
// wait may still last, and again each second as they count down, and
// notice 0 once the command that waited has ended; with `stopsWaits`, a
// Stop asked of `progress` ends the engine's device waits until the watch
// ends (a program told to stop keeps its own request; a progress window
// whose Stop ends them itself, for longer, needs no such watch). Both are
// done at the engine's yields on a cooperative thread and at
// SEWaitWatchPoll.
using SEWaitShow = void (*)(ProgBase* progress, std::int16_t notice, long seconds);
class SEWaitWatch {
 public:
  SEWaitWatch(ProgBase* progress, SEWaitShow show, bool stopsWaits = true);
  ~SEWaitWatch();
  SEWaitWatch(const SEWaitWatch&) = delete;
  SEWaitWatch& operator=(const SEWaitWatch&) = delete;
};
// The watch's work done where a run on a cooperative thread waits for the
// engine's own task, which reads ahead preemptively and so never yields
// where the watch could act: the watched run's Stop ends the device waits
// the task is held in (a busy scanner's).
void SEWaitWatchPoll();

// How many waits for the scanner answering busy ran their time out: the
// engine had said it waited for the busy scanner (kSENoticeScannerBusy),
// and that command came back busy (kSEErrBusy) with the device waits live.
// The engine answers some commands without the scanner, so an answer after
// it does not tell that the scanner is free again: work compares the
// count at its start and its end. Work that ends on such a wait leaves
// the scanner as a person's Stop does (SELeaveScannerBusy): the device
// waits stopped (TBStopDeviceWaits), not to wait for the busy scanner
// again, and SEScannerLeftBusy holding, until the person's next work.
std::uint32_t SEBusyWaitsRunOut();
void SELeaveScannerBusy();
// Whether a person's Stop (TBStopDeviceWaits) cut a wait for the scanner
// answering busy: the engine had said it waited for the busy scanner, and
// that command came back busy while the Stop held (or SELeaveScannerBusy
// said so). It holds as long as the Stop does: the person's next work
// waits for the scanner again. SESayScannerLeftBusy answers it once, true
// only at its first call after such a Stop.
bool SEScannerLeftBusy();
bool SESayScannerLeftBusy();
// The bound of the programs that scan into files, in ticks: once every
// file is whole, a scanner busy with the commands that close its scan holds
// the person five seconds at most (TBBoundDeviceWaits).
constexpr UInt32 kSEWindDownTicks = 5 * 60;

// ---- Capability helpers ---------------------------------------------------
using SETestProc = SInt16 (*)(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);

SInt16 Bitmap2Index(SInt16 bits);
SInt16 Index2Bitmap(SInt16 index);
UInt32 SEMAdjustValue(SInt16 code, UInt32 value);
UInt16 SEMGetScannerType();
SInt16 SEMTestFuncReady(long ticks, SETestProc test, SInt16 code, std::uintptr_t value, std::uintptr_t data);
SInt16 SEMTestSEReady(long ticks);
SInt16 SEMTestSEReadyOnScanner(long ticks, const SEM2_SCANNER* list, SInt16 index);
SInt16 SEMSetpMaterialDefExposure(SInt16 out[4]);
SInt16 SEMGetSEDefaultExp(SInt16 out[4]);
SInt16 SEMIsWhiteBackground(SInt16 record[4]);
SInt16 SEMSetAPD(SInt16 wait, SInt16 a, SInt16 b);
SInt16 SEMGetAPD(SInt16 wait, SInt16* a, SInt16* b);
SInt16 SEMSetGoButton(SInt16 wait, SInt16 state);
SInt16 SEMGetGoButton(SInt16 wait, SInt16* state);
SInt16 SEMSetFunctionButton(SInt16 wait, SInt16 value);
SInt16 SEMGetFunctionButton(SInt16 wait, SInt16* value);
SInt16 SEMCheckDCR(const UISB* uisb, const UIPB* uipb);
long SEMAdjustExpValue(long a, long b);
SInt16 SEMSetUpPreviewDCRExposure(const UISB* uisb, UIPB* uipb);
SInt16 SEMSetUpScanDCRExposure(const UISB* uisb, UIPB* uipb);
SInt16 SEMSetMaterial(SInt16 type, SInt16 material);
SInt16 SEMIsADFReady();
SInt16 SEMIsFlatbed();
SInt16 SEMIsTransmissive();
SInt16 SEMIsColorADF();
SInt16 SEMGetLutSize(const UISB* uisb, SInt16* entries, SInt16* bytes);
SInt16 SEMGetScannerAttached();
SInt16 SEMSetZp88Calibration(UInt32 value);
SInt16 SEMSetAutoFocus(SInt16 on, SInt16 a, SInt16 b, LONGRECT first, LONGRECT second);
SInt16 SEMGetMTFInfo(EMTFINFO* info);
SInt16 VSE_WriteCapabilityFile(FSSpec* spec);

// The capability record of a virtual engine: a handle of kSECBSize bytes,
// big-endian. The identity comes from a scanner-list entry, the capability
// answers from the loaded engine (zero where a capability is not offered).
namespace secb {
enum : std::size_t {
  kName = 0,                // 32 bytes, zero-terminated
  kVersion = 32,            // s32, hundredths
  kBusKind = 36,            // s16
  kOne = 38,                // s16, 1
  kModelCode = 40,          // s16
  kDeviceRef = 44,          // u32: a pointer token of the device reference, 0 for none
  kInfoWord = 48,           // s16
  kScsiBitmap = 50,         // s16: the SCSI identifier's bit for SCSI scanners, else 0
  kScsiBitmapAgain = 52,    // s16
  kLocation = 54,           // s16, low word
  kScsiID = 56,             // s16, low word of the device identifier
  kLocationAgain = 58,      // s16
  kOneAgain = 60,           // s16, 1
  kSources = 62,            // capability 66 get: offered, current (u16 each)
  kDepthAvailable = 66,     // capability 65: u16
  kDepthDefault = 68,       // u16
  kImageAvailable = 70,     // capability 85: three s16
  kImageDefault = 76,       // three s16
  kBufferSize = 84,         // capability 101: u32
  kOpticalRes = 88,         // capability 99: u32
  kResolutionRange = 92,    // capability 67: minimum, maximum, step (s32 each)
  kResolutionDefault = 104, // u32
  kFrameAvailable = 108,    // capability 69: s32 resolution, left, top, right, bottom (s16)
  kFrameDefault = 120,      // left, top, right, bottom (s16)
};
}  // namespace secb
constexpr std::size_t kSECBSize = 128;
// Fills the record (grown to kSECBSize when smaller) for a list entry: 1, or
// 0 for a null handle, a missing entry or a record that cannot grow.
SInt16 vseGetSECB(Handle record, const SEM2_SCANNER* entry);

// Installs the engine-backed table of ScannerAccess.h (done by SEM2_Init;
// SEM2_Term restores the built-in one).
void InstallScannerAccess();
