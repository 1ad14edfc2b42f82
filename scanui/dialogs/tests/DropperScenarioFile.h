// SPDX-License-Identifier: GPL-3.0-or-later
// The dropper's scenario file in the maker's settings folder, as the suite
// installs it, and the dropper's scenarios set up from it.
#pragma once

#include <glimmerset/DropperUtils.h>


#include <testsupport/BuildTree.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace readouttest {

inline void InstallDropperScenarios() {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  ASSERT_EQ(noErr, FindFolder(kLocalDomain, kApplicationSupportFolderType, kCreateFolder, &vRefNum, &dirID));
  FSSpec support{};
  ASSERT_EQ(noErr, FSMakeFSSpec(vRefNum, dirID, nullptr, &support));
  std::string supportPath;
  ASSERT_EQ(noErr, FSSpecToPath(&support, &supportPath));
  const std::filesystem::path settings = std::filesystem::path(supportPath) / "Korvessa" / "Settings";
  std::filesystem::create_directories(settings);
  std::filesystem::copy_file(testsupport::BuildPath(DROPPER_SCENARIOS), settings / "Dropper Scenarios.rsrc",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(1, T3DU_InitDropperSequenceList());
}

}  // namespace readouttest
