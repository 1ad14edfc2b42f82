// SPDX-License-Identifier: GPL-3.0-or-later
// How the real-window test's probes end, as a program on the desktop ends.
#pragma once

#include <toolbox/Display.h>

#include <cerrno>
#include <cstdio>

namespace probe {

// The probe's exit status once its windows are done: 1, said on its
// standard error, when the display went away under them (nobody is there
// to answer them, as Quasset ends then); otherwise 0 once the desktop is
// closed, 4 when it could not be.
inline int Ended() {
  if (TBDisplayLost()) {
    std::fprintf(stderr, "%s: the display went away\n", program_invocation_short_name);
    return 1;
  }
  return TBSetDisplay(kTBDisplayHeadless) == noErr ? 0 : 4;
}

}  // namespace probe
