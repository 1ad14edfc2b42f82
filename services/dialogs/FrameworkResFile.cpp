// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's own resource file.
#include <servicore/FrameworkResFile.h>

#include <toolbox/Resources.h>

namespace {

// Keeps the reference of the framework's resource file, ignoring values of zero or less;
// BasePIResFileScope makes that file current for its lifetime and then restores the previous one.
SInt16 gBasePIResFile = 0;

}  // namespace

SInt16 BaseGetPIResFileRef() { return gBasePIResFile; }

void BaseSetPIResFileRef(SInt16 resFile) {
  if (resFile > 0) gBasePIResFile = resFile;
}

BasePIResFileScope::BasePIResFileScope() : saved_(CurResFile()) {
  if (gBasePIResFile > 0) UseResFile(gBasePIResFile);
}
BasePIResFileScope::~BasePIResFileScope() { UseResFile(saved_); }
