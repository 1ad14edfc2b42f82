// SPDX-License-Identifier: GPL-3.0-or-later
// Files the build made for the tests (fixture libraries, staged bundles,
// compiled resources), found at run time below the build folder of the
// running test program. Tests name them relative to that folder, so their
// compiled code is the same in every clone and comes from the compiler cache.
#pragma once

namespace testsupport {

// <build folder>/<relative>; the text lives as long as the program.
const char* BuildPath(const char* relative);

}  // namespace testsupport
