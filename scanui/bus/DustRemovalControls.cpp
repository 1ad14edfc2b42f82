// The settings window's dust-removal controls: usable, or greyed with the reason.
#include "DustRemovalControls.h"

#include "WindowRecords.h"

#include <glimmerset/FilmHolderCheck.h>

#include <widgetry/YellowTags.h>

namespace {
// The help tags of the greyed controls, one entry a reason.
constexpr SInt16 kDustTags = 16158;
}  // namespace

bool ModelOffersDustRemoval(SInt16 material, SInt16 model) {
  if (material == 0) return model == 31 || model == 12 || model == 30 || model == 53 || model == 65;
  return model == 53 || model == 65 || (model == kFilmHolderModel && gAIC_VGw67_TICE_Enable != 0);
}

SInt16 DustRemovalMaterialReason(SInt16 material, SInt16 model) {
  if (ModelOffersDustRemoval(material, model)) return kDustUsable;
  return material != 0 && model == kFilmHolderModel ? kDustNoFilmHolder : kDustOriginal;
}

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
