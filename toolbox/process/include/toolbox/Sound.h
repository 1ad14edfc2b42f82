// Sound: the system beep. Nothing is played here (headless); every beep is
// recorded as an effect for tests (UITestDriver.h, kTBEffectBeep with the
// duration in ticks).
#pragma once

#include <toolbox/MacTypes.h>

void SysBeep(SInt16 duration);
