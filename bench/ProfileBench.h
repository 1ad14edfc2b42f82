// SPDX-License-Identifier: GPL-3.0-or-later
// Colour management opened over the profiles the build installs in its
// stage, with two of them found by name (a source and a destination), for
// the benchmarks that compare the colour path with LittleCMS called directly.
#pragma once

#include <pixelmill/ColorManagement.h>
#include <toolbox/ColorSync.h>
#include <toolbox/Folders.h>

#include <cstdio>
#include <string>

namespace profilebench {

struct ProfilePair {
  FSSpec from{}, to{};
  std::string fromPath, toPath;
  bool ok = false;

  // Names are Pascal strings; `program` names the benchmark in the message
  // printed when the profiles are missing (run without SUITE_HOME).
  ProfilePair(const char* program, const unsigned char* fromName, const unsigned char* toName) {
    SInt16 v;
    SInt32 dir;
    FSSpec folder;
    static const unsigned char here[1] = {0};
    ok = CMGetColorSyncFolderSpec(kOnSystemDisk, kDontCreateFolder, &v, &dir) == noErr &&
         FSMakeFSSpec(v, dir, here, &folder) == noErr && CM_Initialize(&folder) == 1 &&
         FSMakeFSSpec(v, dir, fromName, &from) == noErr && FSMakeFSSpec(v, dir, toName, &to) == noErr &&
         FSSpecToPath(&from, &fromPath) == noErr && FSSpecToPath(&to, &toPath) == noErr;
    if (!ok) std::fprintf(stderr, "%s: the installed profiles are missing\n", program);
  }
  ~ProfilePair() { CM_Terminate(); }
  ProfilePair(const ProfilePair&) = delete;
  ProfilePair& operator=(const ProfilePair&) = delete;
};

inline const unsigned char* PString(const char* p) { return reinterpret_cast<const unsigned char*>(p); }

}  // namespace profilebench
