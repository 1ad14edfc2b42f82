// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog resource files: a missing bundle or resource leaves the default
// directory, which does not open as a resource file; a flat file opens
// and becomes the current resource file.
#include <widgetry/DialogResourceFiles.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace dialogresourcefiles_test {

// Checks how a resource file is located, opened and read for its version, with the current
// resource file as the state these calls share. That state outlives a single test, so the tests
// that open a file note CurResFile first, then close the file and select the earlier one again.
// Their files are written under a TempRoot local to the test.
TEST(DialogResourceFiles, WithoutABundleTheSpecIsTheDefaultDirectoryAndDoesNotOpen) {
  FSSpec spec{};
  // A stale length byte, so the name comparison below can tell a spec that was filled in from one
  // left alone.
  spec.name[0] = 3;
  FSSpec expected{};
  ASSERT_EQ(FSMakeFSSpec(0, 0, reinterpret_cast<ConstStr255Param>("\0"), &expected), noErr);
  T3_DLG_GetResourceFSSpec(&spec, nullptr, CFSTR("T3_DLGNothing"), CFSTR("rsrc"));
  EXPECT_EQ(spec.vRefNum, expected.vRefNum);
  EXPECT_EQ(spec.parID, expected.parID);
  EXPECT_EQ(spec.name[0], expected.name[0]);
  const SInt16 before = CurResFile();
  SInt16 ref = 77;
  EXPECT_NE(T3_DLG_OpenFlatResourceFile(&spec, &ref, fsRdPerm), noErr);
  EXPECT_EQ(CurResFile(), before);
}

TEST(DialogResourceFiles, AFlatFileOpensAsTheCurrentResourceFile) {
  testsupport::TempRoot root;
  const std::string path = root.Join("T3_DLGTest.rsrc");
  ASSERT_EQ(TBCreateResFilePath(path.c_str()), noErr);
  FSSpec spec{};
  ASSERT_EQ(PathToFSSpec(path.c_str(), &spec), noErr);
  const SInt16 before = CurResFile();
  SInt16 ref = 0;
  ASSERT_EQ(T3_DLG_OpenFlatResourceFile(&spec, &ref, fsRdPerm), noErr);
  EXPECT_NE(ref, 0);
  EXPECT_EQ(CurResFile(), ref);
  CloseResFile(ref);
  UseResFile(before);
}

TEST(DialogResourceFiles, TheVersionIsTheFirstFourBytesOfVers1) {
  testsupport::TempRoot root;
  const std::string path = root.Join("Versions.rsrc");
  const ResType vers = FourCC("vers");
  // The bytes are read high byte first: 02 15 80 03 gives 0x02158003. Lengths are passed
  // explicitly because the data holds zero bytes, at which a plain C string would end.
  struct Case {
    std::vector<testsupport::TestResource> resources;
    UInt32 version;
  } cases[] = {
      {{{vers, 1, "", std::string("\x02\x15\x80\x03\0\0\3" "2.1", 10)}}, 0x02158003},
      {{{vers, 2, "", std::string("\x02\x15\x80\x03", 4)}}, 0},  // only 'vers' 1 counts
      {{{vers, 1, "", std::string("\x02\x15", 2)}}, 0},           // too short
  };
  for (const Case& c : cases) {
    // The cases share one path, so the previous file goes first and none of its resources can
    // carry over.
    std::remove(path.c_str());
    ASSERT_EQ(testsupport::WriteResourceFile(path, c.resources), noErr);
    const SInt16 before = CurResFile();
    const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file, 0);
    // The call takes no file argument, so the case's file has to be open at this point.
    EXPECT_EQ(T3_GetVersionNumber(), c.version);
    CloseResFile(file);
    UseResFile(before);
  }
}

}  // namespace dialogresourcefiles_test
