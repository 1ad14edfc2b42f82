// SPDX-License-Identifier: GPL-3.0-or-later
// rescomp -o OUTPUT [-d DEPFILE] SOURCE...   compiles sources into one resource file
// rescomp --data -o OUTPUT [-d DEPFILE] SOURCE...
//                                             writes the data of the one resource
//                                             the sources define as a plain file
// rescomp --dump FILE                         prints a resource file as source
#include "Rescomp.h"

#include <toolbox/Folders.h>

#include <cstring>
#include <fstream>
#include <iostream>

namespace {

int Usage() {
  std::cerr << "usage: rescomp [--data] -o OUTPUT [-d DEPFILE] SOURCE...\n"
               "       rescomp --dump FILE\n";
  return 2;
}

// Make syntax: spaces in file names are escaped.
std::string DepName(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output, depfile, dump;
  bool dataOnly = false;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "-o") && hasValue)
      output = argv[++i];
    else if (!std::strcmp(argv[i], "-d") && hasValue)
      depfile = argv[++i];
    else if (!std::strcmp(argv[i], "--dump") && hasValue)
      dump = argv[++i];
    else if (!std::strcmp(argv[i], "--data"))
      dataOnly = true;
    else if (argv[i][0] == '-')
      return Usage();
    else
      sources.push_back(argv[i]);
  }

  std::string error;
  if (!dump.empty()) {
    if (!output.empty() || !sources.empty() || dataOnly) return Usage();
    if (!rescomp::DumpResources(dump, std::cout, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
    return 0;
  }
  if (output.empty() || sources.empty()) return Usage();
  // The output is a file of the install this tool makes.
  TBAllowInstallWrites();

  std::vector<rescomp::CompiledResource> resources;
  std::vector<std::string> deps = sources;
  for (const std::string& source : sources) {
    if (!rescomp::CompileSource(source, &resources, &deps, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  if (dataOnly ? !rescomp::WriteData(output, resources, &error)
               : !rescomp::WriteResources(output, resources, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  if (!depfile.empty()) {
    std::ofstream d(depfile);
    d << DepName(output) << ":";
    for (const std::string& dep : deps) d << " \\\n  " << DepName(dep);
    d << "\n";
    if (!d) {
      std::cerr << depfile << ": cannot write the dependency file\n";
      return 1;
    }
  }
  return 0;
}
