// SPDX-License-Identifier: GPL-3.0-or-later
// Small resource files for tests, written through the Resource Manager.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

namespace testsupport {

struct TestResource {
  ResType type;
  SInt16 id;
  std::string name;  // empty: no name
  std::string data;
};

// Creates the resource file at `path` holding `resources` in that order and
// closes it again; the current resource file stays as it was. The first
// error, or noErr.
OSErr WriteResourceFile(const std::string& path, const std::vector<TestResource>& resources);

// The framework's resource file as the build stages it, opened read-only:
// its reference number (above 0), or the Resource Manager's error.
SInt16 OpenFrameworkResources();

// The bytes as upper-case hexadecimal, two digits a byte, so that file images
// compare readably.
std::string Hex(const std::string& bytes);

}  // namespace testsupport
