// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic adjustment taps: image-data modules that hand every strip of
// a preview to the callback an automatic function installed on them (sub-code
// kObjCallBacks addressed to their type). One type per automatic function, so
// that a sequence can hold several taps and each function reaches its own:
//   AutoLCHColorCastModule          ('alcc') LCH colour cast
//   AutoNegativeLCHColorCastModule  ('ancc') colour cast of negatives
//   AutoSHMidtoneModule             ('ashm') shadow, highlight and midtone
//   AutoLCHGradModule               ('algd') no function installs a callback
#pragma once

#include <servicore/ModuleBases.h>

enum : ModuleType {
  kAutoLCHColorCastModuleType = FourCC("alcc"),
  kAutoNegativeLCHColorCastModuleType = FourCC("ancc"),
  kAutoSHMidtoneModuleType = FourCC("ashm"),
  kAutoLCHGradModuleType = FourCC("algd"),
};

// A tap counts nothing toward the progress of a pass.
class AutoAdjustModule : public ImageDataModule {
 public:
  AutoAdjustModule(const ModuleDesc* entry, KVsaNode** node) : ImageDataModule(entry, node) { fWeight = 0; }
};

class AutoLCHColorCastModule : public AutoAdjustModule {
  using AutoAdjustModule::AutoAdjustModule;
};
class AutoNegativeLCHColorCastModule : public AutoAdjustModule {
  using AutoAdjustModule::AutoAdjustModule;
};
class AutoSHMidtoneModule : public AutoAdjustModule {
  using AutoAdjustModule::AutoAdjustModule;
};
class AutoLCHGradModule : public AutoAdjustModule {
  using AutoAdjustModule::AutoAdjustModule;
};
