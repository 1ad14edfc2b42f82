// SPDX-License-Identifier: GPL-3.0-or-later
// The resource compiler's source reader: a source that compiles is written
// out as a resource file and printed back in the source form.

#include <sstream>

#include "FuzzSupport.h"
#include "Rescomp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string source = fuzz::WriteInput("input.r", data, size);
  std::vector<rescomp::CompiledResource> resources;
  std::vector<std::string> deps;
  std::string error;
  if (!rescomp::CompileSource(source, &resources, &deps, &error)) return 0;
  const std::string out = fuzz::Scratch() + "/compiled.rsrc";
  if (!rescomp::WriteResources(out, resources, &error)) return 0;
  std::ostringstream printed;
  if (!rescomp::DumpResources(out, printed, &error)) fuzz::Broken("a file the compiler wrote does not print");
  return 0;
}
