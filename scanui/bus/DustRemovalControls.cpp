// SPDX-License-Identifier: GPL-3.0-or-later
// Why the settings window's dust-removal controls are greyed.
#include "DustRemovalControls.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/FilmHolderCheck.h>

// Answers from the model, and for film also the holder flag, whether dust removal is offered, then
// turns a refusal into a reason code.
bool ModelOffersDustRemoval(SInt16 material, SInt16 model) {
  if (material == 0) return IsDustRemovalModel(model);
  return IsDualFrameModel(model) || (model == kFilmHolderModel && gAIC_VGw67_TICE_Enable != 0);
}

SInt16 DustRemovalMaterialReason(SInt16 material, SInt16 model) {
  if (ModelOffersDustRemoval(material, model)) return kDustUsable;
  // Film on this model is refused only while the holder flag is 0.
  return material != 0 && model == kFilmHolderModel ? kDustNoFilmHolder : kDustOriginal;
}
