// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's dust-removal controls: usable, or greyed with the reason.
#include "SettingDustRemoval.h"

#include "DustRemovalControls.h"
#include "SettingWindowRecord.h"

#include <widgetry/YellowTags.h>

namespace {
// The help tags of the greyed controls, one entry a reason.
constexpr SInt16 kDustTags = 16158;
}  // namespace

void SetDustRemovalControls(SInt16 reason) {
  SettingWindowRecord* w = gSettingWindow;
  if (!w) return;
  if (!w->diceOffered) reason = kDustNoInfrared;
  for (ControlRef c : {w->diceIcon, w->diceCaption, w->diceMenu}) {
    if (!c) continue;
    if (reason == kDustUsable && !IsControlActive(c))
      ActivateControl(c);
    else if (reason != kDustUsable && IsControlActive(c))
      DeactivateControl(c);
    YTMSetControlYellowTag(w->window, c, kDustTags, reason);
  }
}
