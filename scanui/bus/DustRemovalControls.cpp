// SPDX-License-Identifier: GPL-3.0-or-later
// Why the settings window's dust-removal controls are greyed.
#include "DustRemovalControls.h"

#include <glimmerset/FilmHolderCheck.h>

bool ModelOffersDustRemoval(SInt16 material, SInt16 model) {
  if (material == 0) return model == 31 || model == 12 || model == 30 || model == 53 || model == 65;
  return model == 53 || model == 65 || (model == kFilmHolderModel && gAIC_VGw67_TICE_Enable != 0);
}

SInt16 DustRemovalMaterialReason(SInt16 material, SInt16 model) {
  if (ModelOffersDustRemoval(material, model)) return kDustUsable;
  return material != 0 && model == kFilmHolderModel ? kDustNoFilmHolder : kDustOriginal;
}
