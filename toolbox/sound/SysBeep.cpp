// SPDX-License-Identifier: GPL-3.0-or-later
// The system beep, recorded for tests instead of played.

#include <toolbox/Sound.h>
#include <toolbox/UITestDriver.h>

void SysBeep(SInt16 duration) { TBUITestRecordEffect(kTBEffectBeep, duration, std::string()); }
