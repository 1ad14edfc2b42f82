// SPDX-License-Identifier: GPL-3.0-or-later
// What the window layer learns from the acquire entry: the running mode,
// the command-API client's option word, the acquisition parameter block and
// the three callbacks of the Scan button. None of them owns memory.
#pragma once

#include <toolbox/MacTypes.h>

struct AIMParams;
struct EventRecord;

enum : SInt16 { kRunInteractive = 0, kRunBatch = 1, kRunCommandAPI = 2 };

using UIStartScanProc = SInt16 (*)(long, long);
using UIUpdateProc = SInt16 (*)(EventRecord*);
using UIAllJobsCheckedProc = SInt16 (*)(SInt16* count);

void UISetUICallBackProc(UIStartScanProc startScan, UIUpdateProc update, UIAllJobsCheckedProc allJobsChecked);
UIStartScanProc UIGetStartScanCallback();
UIUpdateProc UIGetUpdateCallback();
UIAllJobsCheckedProc UIGetAllJobsCheckedCallback();
void UIsetUICAPIUIFlag(SInt32 flags);
SInt32 UIGetUICAPIUIFlag();
void UIsetUIRunningMode(SInt16 mode);
SInt16 UIGetUIRunningMode();
void UISetUIAIM(AIMParams* aim);
AIMParams* UIGetUIAIM();
SInt16 UIGetPIResFileRef();
SInt16 GetRunEnvironment();
// The bar the window layer keeps for its overview and prescan threads (a
// progress object as MThread takes it), and the address of that slot.
void AIMSetUIProgBarRef(long bar);
long AIMGetUIProgBarRef();
long* AIMGetUIProgBarRefPtr();
