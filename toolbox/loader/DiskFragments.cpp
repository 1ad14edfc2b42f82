// SPDX-License-Identifier: GPL-3.0-or-later
// Fragments named by an FSSpec.

#include <toolbox/CodeFragments.h>
#include <toolbox/Files.h>

#include <string>

// Turns the FSSpec into a path and hands everything else to TBGetPathFragment; when there is no
// path to pass on, it clears the outputs itself, so callers see the same null results on either
// route.
OSErr GetDiskFragment(const FSSpec* fileSpec, UInt32 offset, UInt32 length, ConstStr63Param /*fragName*/,
                      CFragLoadOptions options, CFragConnectionID* connID, Ptr* mainAddr,
                      Str255 errMessage) {
  std::string path;
  if (OSErr err = fileSpec ? FSSpecToPath(fileSpec, &path) : OSErr(paramErr); err != noErr) {
    if (connID) *connID = nullptr;
    if (mainAddr) *mainAddr = nullptr;
    if (errMessage) errMessage[0] = 0;
    return err;
  }
  return TBGetPathFragment(path.c_str(), offset, length, options, connID, mainAddr, errMessage);
}
