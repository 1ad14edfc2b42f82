// SPDX-License-Identifier: GPL-3.0-or-later
// The acquisition's state, shared by the units of the acquire entry: the
// parameter block gAIM that carries an acquisition from selector to
// selector, the entry's globals and the operations the units call on each
// other.
#pragma once

#include <glimmerset/AcquireEntry.h>
#include <glimmerset/AcquireHooks.h>
#include <glimmerset/AcquireInterface.h>
#include <glimmerset/ScanJobUtils.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>

#include <toolbox/QuickDraw.h>

class ProgBase;

constexpr OSType kAIMSignature = FourCC("zrQ5");

// In-memory only; its embedded parameter block is the stored one.
struct AIMParams {
  UInt32 signature;
  SInt8 aboutState;      // 2 may open, 1 open, 0 closed
  SInt16 skipEngineTest;
  SInt16 showInterface;
  SInt16 scanJobs;
  SInt16 markedCount;
  UIPB uipb;
  UInt32 jobID;          // 0xFFFFFFFF: none
  Handle job;            // the job's settings block
  SInt32 width, height, rowBytes;
  SInt32 rowsDelivered, nextRow;
  RgnHandle mouseRgn;
};

extern AIMParams gAIM;
extern SInt16 gResult;
extern SInt16 gEXTShowAboutBox;
extern AcquireStartScanProc gEXTStartScanCallbackProc;
extern AcquireNextEventProc gEXTGetNextEventCallbackProc;
extern SInt16 gPluginUIRetain;
extern SInt16 gAIMPIResFile;
extern long gSMRef;
extern SInt16 gRemainingJobs;
extern ProgBase* gPBarRef;

// The parameter block of the acquisition.
inline UIPB& PB() { return gAIM.uipb; }

// The scan source before the scanner reports one (its feeder bit:
// kFeederBit).
constexpr UInt16 kSourceUndecided = 0xFFFF;
// Flag of a host that retains the plug-in's user interface.
constexpr SInt16 kRetainByHost = 0x100;
// The scanner search after a finish waits this many seconds for the same
// number of scanners to answer again.
constexpr UInt16 kScannerSearchSeconds = 10;
// Bit of an event handler's answer that ends the event loop.
constexpr SInt16 kLeaveLoop = 0x1;
// The start and end notices to the sibling applications.
enum : SInt16 { kStartNotice = 1, kEndNotice = 2 };

inline UISB* AIMJob() { return gAIM.job ? reinterpret_cast<UISB*>(*gAIM.job) : nullptr; }

// Closes the framework's resource files; the next call reopens them.
void AcquireCloseOwnResources();

// Acquisition control.
SInt16 acquireDoPrepare(AcquireRecord* record);
SInt16 acquireDoStart(AcquireRecord* record);
SInt16 acquireDoFinish(AcquireRecord* record);
SInt16 doEXTAcquireRetainPlugInUI(UIPB* uipb, const EXTParamBlock* block);
SInt16 AIMStartScanCallbackProc(long, long eventProc);
void AIMInitGlobals();
// The window layer's update-event procedure: host events reach it; 1.
SInt16 AIMUpdateEvent(EventRecord* event);
// Free bytes on the scratch volume, else the temporary folder's, in
// *freeSpace; the reason the working folder could not be made (the places
// tried kept for AIMWorkingFolderPlacesTried) when neither is there.
OSErr AIMGetDiskSpace(SInt64* freeSpace);
SInt64 AIMSpaceAfterImage(SInt64 freeSpace, SInt32 height, SInt32 rowBytes);
SInt16 AIMScanFrom(UISB* job, UIPB* uipb);
SInt16 aimDoFindResidualJobs();
// The lamp control of the preferences, or the engine's default, when the
// engine offers it.
void ApplyLampControl();
// The scanner's side of the interface built again, which InitUIForScanner
// reaches through the window links.
void WMInitUIForScanner();
// The window manager's own menu-command owners.
struct MenuOwners;
void FrameworkMenuOwners(MenuOwners& owners);
SInt16 aquireStartAScanJob(AcquireRecord* record);
// The job's scan finished, and whether another starts (the record's
// acquire-again byte): 0, or kSEErrBusy when a scanner left busy (its wait
// run out) kept the jobs after it from starting.
SInt16 acquireFinishAScanJob(AcquireRecord* record);
// Readers of the "CFGData" file, by scanner model.
SInt16 aimSetNegativeMultipleSamplingLines(SInt32 lines, SInt16 model);
SInt16 aimDoBestQuality4Positive(SInt16 model);
SInt16 AIMDoMagnificationCompensation(SInt16 model);

// Band delivery.
// 1, or paramErr for an indexed job whose palette holds fewer than 768 bytes.
SInt16 AIMSetupAquireRecord(UISB* job, AcquireRecord* record);
void SetGlobalValues(UISB* job);
SInt16 acquireDoContinue(AcquireRecord* record);
SInt16 AIMSetupPalette(long smRef, long bufferRef, Handle job, UIPB* uipb, SInt16 model, ProgBase* bar, long palData);

// Interface run, progress bar and about box.
// showUI: the batch host's show-UI record (its formats go to the scan-job
// window), or null.
SInt16 acquireDoShowUI(AcquireRecord* record, SInt16 runningMode, SInt16 model, SInt16* scanRequested,
                       const UInt8* showUI);
// Tells the window layer the Scan button's callbacks and the parameter block.
void AIMRegisterWithUI();
SInt16 AIMEventLoop();
SInt16 AIMEventHandler(EventRecord* event);
void AIMOpenAbout();
void AIMUpdateAbout();
void AIMCloseAbout();
ProgBase* AIMOpenProgressBar();
void AIMCloseProgressBar(ProgBase** bar);
void AIMSetProgressBarCaption(ProgBase* bar, ConstStr255Param text);
void AIMSetProgressBarContextName(ProgBase* bar, ConstStr255Param text);
void AIMSetProgressBarScanJobName(ProgBase* bar, ConstStr255Param text);
void AIMSetProgressBarStatus(ProgBase* bar, ConstStr255Param text);
// The status of the current scan's bar: user-interface string `string` of
// the framework's resources.
void AIMSetProgressBarStatusString(SInt16 string);
void AIMSetProgressBarDockStatus(ProgBase* bar, SInt16 count);
void AIMResetProgressBar(ProgBase* bar);
// The pacing of the event loop: foreground run, sleep, background run, sleep.
void AIMSetQuantum(const SInt32 quantum[4]);

// Sibling-application notices.
SInt16 SendGLWithHostPSNToApp(SInt16 notice, UInt32 code, SInt16 listID);
