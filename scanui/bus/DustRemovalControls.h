// SPDX-License-Identifier: GPL-3.0-or-later
// Why the settings window's three dust-removal controls (icon, caption,
// pop-up) are greyed, each reason said by their help tag; the settings
// window sets them (SettingDustRemoval.h), the preview's material choice
// through the family links.
#pragma once

#include <toolbox/MacTypes.h>

// Why the controls cannot be used; each reason is the entry of the help-tag
// string list that says so.
enum : SInt16 {
  kDustUsable = 0,
  kDustNoInfrared = 1,     // the scanner has no infrared pass
  kDustImageType = 2,      // only grey and colour images are cleaned
  kDustDescreened = 3,     // a descreened job cannot be cleaned
  kDustOriginal = 4,       // the scanner cleans no original of this material
  kDustNoFilmHolder = 5,   // the film scanner found no holder it cleans in
  kDustJobsDiffer = 6,     // jobs edited together differ in what they allow
};

// Whether the current scanner model removes dust from originals of the
// material (0 reflective, else film); for the film scanner that needs its
// holder, only while the last overview found it.
bool ModelOffersDustRemoval(SInt16 material, SInt16 model);
// kDustUsable, or why the model cannot clean originals of the material.
SInt16 DustRemovalMaterialReason(SInt16 material, SInt16 model);
