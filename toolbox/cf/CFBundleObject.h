// SPDX-License-Identifier: GPL-3.0-or-later
// The bundle object, shared by the bundle units.
#pragma once

#include <toolbox/CFBundle.h>
#include <toolbox/CodeFragments.h>

#include "CFObject.h"

#include <string>

struct __CFBundle : cf::Object {
  static constexpr CFTypeID kType = cf::kBundleType;
  __CFBundle(std::string path, CFDictionaryRef info);
  ~__CFBundle() override;

  std::string ContentsPath() const { return path + "/Contents"; }
  std::string ResourcesPath() const { return ContentsPath() + "/Resources"; }
  std::string ExecutablePath() const { return ContentsPath() + "/MacOS/" + executableName; }

  const std::string path;  // absolute, as bundle URLs hold it
  const CFDictionaryRef info;  // owned; null without a readable Info.plist
  const std::string executableName;
  // Guarded by the bundle registry's lock.
  CFragConnectionID connection = nullptr;
};
