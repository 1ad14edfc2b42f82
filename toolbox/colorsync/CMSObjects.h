// SPDX-License-Identifier: GPL-3.0-or-later
// What the colour-management system's IDs stand for, shared by its profile
// and transform units.
#pragma once

#include <toolbox/CMS.h>

#include <lcms2.h>

#include <memory>

#include "ProfileFile.h"
#include "Registry.h"

namespace colorsync {

// The LittleCMS context every profile and transform lives in; its error
// reports are dropped (every failure comes back as a status).
cmsContext LcmsContext();

struct LcmsProfileCloser {
  void operator()(void* h) const { cmsCloseProfile(h); }
};
using LcmsProfile = std::unique_ptr<void, LcmsProfileCloser>;

struct SpProfileObject {
  std::shared_ptr<const ProfileFile> file;
  LcmsProfile lcms;
};

Registry<SpProfileObject>& SpProfiles();

}  // namespace colorsync
