// SPDX-License-Identifier: GPL-3.0-or-later
// The directory-ID catalogue: the input replaces the stored catalogue, which
// the File Manager reads again on its next look-up; IDs are then resolved
// both ways and a new folder is given an ID (which writes the file again).

#include <toolbox/Files.h>
#include <toolbox/MoreFiles.h>

#include <filesystem>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string home = fuzz::Scratch() + "/home";
  std::filesystem::create_directories(home + "/a/b");
  fuzz::WriteInput("home/Library/State/directory-ids", data, size);
  TBResetDirectoryCatalog();
  for (SInt32 id = 1; id < 24; ++id) {
    FSSpec spec;
    if (FSMakeFSSpec(kTBVolumeRefNum, id, nullptr, &spec) == noErr) {
      std::string path;
      FSSpecToPath(&spec, &path);
    }
  }
  FSSpec folder;
  if (PathToFSSpec((home + "/a/b").c_str(), &folder) == noErr) {
    SInt32 id = 0;
    Boolean isDirectory = false;
    GetDirectoryID(folder.vRefNum, folder.parID, folder.name, &id, &isDirectory);
  }
  return 0;
}
