// SPDX-License-Identifier: GPL-3.0-or-later
// The framework keeps the parameter block it is handed for the life of the
// process, as the user interface's own block lives. A test that hands over a
// block of its own hands over this resting one before its block goes, so the
// later tests of the same program never read a freed block.
#pragma once

#include <servicore/BaseGlobals.h>
#include <servicore/UIPB.h>

namespace testsupport {

inline void RestFrameworkUIPB() {
  static UIPB resting;
  resting = UIPB{};
  BaseModule_UpdateGlobals(nullptr, &resting, 0, 0, nullptr);
}

}  // namespace testsupport
