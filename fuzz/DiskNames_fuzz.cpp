// SPDX-License-Identifier: GPL-3.0-or-later
// Names on disk as the File Manager shows them: a file named by the input
// (a name the disk accepts) is listed, and the name it is listed under must
// open that same file.

#include <toolbox/Files.h>
#include <toolbox/MoreFiles.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  if (name.empty() || name.size() > 255 || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return 0;
  std::filesystem::remove_all(fuzz::Scratch() + "/names");
  std::filesystem::create_directories(fuzz::Scratch() + "/names");
  const std::string dir = std::filesystem::canonical(fuzz::Scratch() + "/names").string();
  const std::string disk = dir + "/" + name;
  const int fd = open(disk.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
  if (fd < 0) return 0;
  close(fd);
  FSSpec folder;
  SInt32 dirID = 0;
  Boolean isDirectory = false;
  if (PathToFSSpec(dir.c_str(), &folder) != noErr ||
      GetDirectoryID(folder.vRefNum, folder.parID, folder.name, &dirID, &isDirectory) != noErr)
    fuzz::Broken("the folder has no ID");
  Str255 listed{};
  CInfoPBRec pb{};
  pb.hFileInfo.ioNamePtr = listed;
  pb.hFileInfo.ioVRefNum = folder.vRefNum;
  pb.hFileInfo.ioDirID = dirID;
  pb.hFileInfo.ioFDirIndex = 1;
  if (PBGetCatInfoSync(&pb) != noErr) fuzz::Broken("the file is not listed");
  FSSpec spec;
  if (FSMakeFSSpec(folder.vRefNum, dirID, listed, &spec) != noErr) fuzz::Broken("a listed name does not open its file");
  std::string path;
  if (FSSpecToPath(&spec, &path) != noErr || path != disk) fuzz::Broken("a listed name names another file");
  return 0;
}
