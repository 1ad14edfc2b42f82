// SPDX-License-Identifier: GPL-3.0-or-later
// rescomp: readable resource sources to resource files and back.
// The source format is described in README.md beside this file.
#pragma once

#include <toolbox/MacTypes.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace rescomp {

struct CompiledResource {
  ResType type = 0;
  SInt16 id = 0;
  std::optional<std::string> name;  // Mac Roman
  UInt8 attrs = 0;
  std::string data;
  std::string where;  // "file:line" of its definition
};

// Compiles one source file, appending its resources to *out and the files
// it includes to *deps. On the first error: false, with *error as
// "file:line: message".
bool CompileSource(const std::string& path, std::vector<CompiledResource>* out,
                   std::vector<std::string>* deps, std::string* error);

// Writes a new resource file holding the resources in order; an existing
// file at `path` is replaced only once the new one is complete.
bool WriteResources(const std::string& path, const std::vector<CompiledResource>& resources,
                    std::string* error);

// Writes the data of the only resource given as a plain file (a file the
// system reads as it is, such as an icon family), replacing `path` only
// once it is complete; false unless exactly one resource is given.
bool WriteData(const std::string& path, const std::vector<CompiledResource>& resources, std::string* error);

// Prints a resource file in the source format; compiling the print gives
// the same file again.
bool DumpResources(const std::string& path, std::ostream& out, std::string* error);

}  // namespace rescomp
