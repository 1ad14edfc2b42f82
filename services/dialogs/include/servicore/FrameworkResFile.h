// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's own resource file (its dialogs, alerts and string lists),
// handed over by the user interface when an acquisition starts and read by
// the windows and text lookups of the services.
#pragma once

#include <toolbox/MacTypes.h>

SInt16 BaseGetPIResFileRef();
// Records the framework's resource file; a value of 0 or less changes nothing.
void BaseSetPIResFileRef(SInt16 resFile);

// Makes the framework's resource file current for the scope (when it is
// open) and puts the file that was current back after: work the framework
// does on its own (its windows' set-up, its idle timer) reads its own
// layouts and colours even while a host's resource file is current.
class BasePIResFileScope {
 public:
  BasePIResFileScope();
  ~BasePIResFileScope();
  BasePIResFileScope(const BasePIResFileScope&) = delete;
  BasePIResFileScope& operator=(const BasePIResFileScope&) = delete;

 private:
  SInt16 saved_;
};
