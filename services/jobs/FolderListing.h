// SPDX-License-Identifier: GPL-3.0-or-later
// Files of a folder listed before anything is done to them, so that the
// files a caller copies, creates or deletes never upset the walk.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MoreFiles.h>

#include <vector>

// Whether spec names a folder that exists.
inline bool IsFolder(const FSSpec& spec) {
  SInt32 id = 0;
  Boolean isDirectory = false;
  return GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &isDirectory) == noErr && isDirectory;
}

// Every file a folder search (SJFMFindFile and its kin, called as
// find(&spec, &index)) finds in the folder (contents form).
template <class Find>
std::vector<FSSpec> ListFiles(const FSSpec& folder, Find find) {
  std::vector<FSSpec> files;
  for (SInt16 index = 1;;) {
    FSSpec found = folder;
    found.name[0] = 0;
    if (find(&found, &index) != noErr) break;
    files.push_back(found);
  }
  return files;
}

// Files of creator 'zrQ5' and the type.
std::vector<FSSpec> ListSuiteFiles(const FSSpec& folder, OSType type);
