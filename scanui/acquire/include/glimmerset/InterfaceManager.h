// SPDX-License-Identifier: GPL-3.0-or-later
// The central interface manager: the thin layer between the acquisition's
// interface run and the window manager. It owns the preview scenario (the
// preview sequence and its buffers), brings the interface up in a fixed
// order, announces the initial state to the windows over the message bus
// and takes it all down again.
//
// One run: CIMInitUI, CIMSetUpUI, CIMShowUI, CIMSetupEventHandler, the event
// loop calling CIMProcessEvent, CIMUnSetUpUI, CIMTermUI. CIMTermUI follows
// every CIMInitUI that answered 0; CIMUnSetUpUI every CIMSetUpUI that did.
#pragma once

#include <servicore/BaseGlobals.h>

#include <toolbox/Events.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct UIPB;

enum : OSErr { kCIMNoPreviewScenarioErr = -9303 };

// Image classes of CIMCheckScanJobTypes.
enum : SInt32 {
  kCIMClassRGB8 = 0x1,
  kCIMClassRGBDeep = 0x2,
  kCIMClassCMYKLab = 0x8,
  kCIMClassGrey8 = 0x10,
  kCIMClassGreyDeep = 0x20,
  kCIMClassBilevel = 0x1000,
};

UIPB* CIMGetUIPB();
void CIMGetScratchFolder(FSSpec* out);
SInt16 CIMInitUI(UIPB* uipb);
// show: the host's show-UI record (batch acquisition) or null.
SInt16 CIMSetUpUI(SInt16 mode, void* data, const UInt8* show);
SInt16 CIMShowUI();
SInt16 CIMSetupEventHandler();
// The window manager's loop flag word after the event.
SInt16 CIMProcessEvent(EventRecord* event);
void CIMUnSetUpUI(UIPB* uipb);
void CIMTermUI(UIPB* uipb);
// 0 and nothing written without a scenario.
long CIMGetPreviewBufRef(BufferType* type, Handle* handle);
SInt32 CIMCheckScanJobTypes();
SInt16 CheckScanJobType(UInt32 job, long maskAddress);
// The main monitor's area x 8 / 10 in bytes: the preview's buffer budget.
long CIMPreviewBudget(const Rect& monitor);

// The framework's windows as the acquisition's interface run (the acquire
// hooks' choice when a display is there): the whole set-up of one run, 0
// when the windows are up, else the failing step's answer with everything
// taken down again; and its tear-down.
SInt16 CIMShowFrameworkWindows(SInt16 mode, UIPB* uipb);
void CIMHideFrameworkWindows();
