// SPDX-License-Identifier: GPL-3.0-or-later
// The command API's progress object: every progress event goes to the
// client's procedure, whose answer can stop the scan; no window is shown.
#include "CommandAPIState.h"

#include <servicore/MThread.h>

#include <toolbox/Memory.h>

namespace {

enum : SInt16 { kMsgOpen = 1, kMsgProgress = 2, kMsgClose = 3, kMsgText = 4 };

SInt16 Tell(SInt16 message, UInt32 a, UInt32 b) {
  return gCAPIProgBarProc ? gCAPIProgBarProc(message, a, b, gCAPIPBarUserData) : SInt16(1);
}

}  // namespace

T3_CAPI_ProgBar::T3_CAPI_ProgBar() {
  fTotalWeight = 0;
  fProcessedWeight = 0;
  fFlags = 0;
  fDialog = nullptr;
  fModalFilter = nullptr;
}

UInt32 T3_CAPI_ProgBar::update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) {
  fProcessedWeight += amount;
  if (fProcessedWeight > fTotalWeight) fProcessedWeight = fTotalWeight;
  if (drawProgressBar(fProcessedWeight, fTotalWeight, area, image) == kSSEQUserStopErr) fFlags |= kAbortFlag;
  MThreadYieldCPU();
  return fProcessedWeight;
}

OSErr T3_CAPI_ProgBar::drawProgressBar(UInt32 done, UInt32 total, LONGRECT*, IMAGEBUF*) {
  const SInt16 answer = Tell(kMsgProgress, done, total);
  return answer == 1 ? OSErr(0) : answer;
}

OSErr T3_CAPI_ProgBar::openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) {
  Tell(kMsgOpen, 0, 0);
  return 0;
}

OSErr T3_CAPI_ProgBar::closeDialog() {
  Tell(kMsgClose, fProcessedWeight, fTotalWeight);
  return 0;
}

// The status line is the one a client shows.
void T3_CAPI_ProgBar::drawStrings(ConstStr255Param, ConstStr255Param, ConstStr255Param status, ConstStr255Param,
                                  ConstStr255Param) {
  if (!status || !status[0]) return;
  // The text is lent to the client for the call only.
  const UInt32 token = TBNewPointerToken(const_cast<unsigned char*>(status));
  Tell(kMsgText, token, 0);
  TBReleasePointerToken(token);
}

void T3_CAPI_ProgBar::animateProgressBar() { Tell(kMsgProgress, 0xFFFFFFFFu, 0); }
