// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/SEPreference.h"

#include "Mac/EngineGlobals.h"

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>

namespace {

// Checks the preference file end to end in a temporary root: configuration and shading data are
// saved through the engine's calls, then read back through them or straight from the file's
// resources. The engine globals supply the folder name, file name and configuration, so they must
// be set before a file is opened. Names are Pascal strings, with the length in the first byte,
// which limits them to 255 characters.
void SetName(unsigned char* to, const std::string& name) {
  to[0] = UInt8(name.size());
  std::memcpy(to + 1, name.data(), name.size());
}

class PreferenceTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    SetName(gEngine.prefFolder, "Engine Folder");
    SetName(gEngine.prefFile, "Engine Prefs");
    gEngine.config = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  }
  std::string PrefPath() const { return root_.Join("Library/Preferences/Engine Folder/Engine Prefs"); }
  // Opens the file by its path, apart from the engine's own calls. The bytes are copied before the
  // file is closed, because closing it releases the resource's handle. Failures come back as
  // words, so a comparison shows what was missing.
  std::string ResourceBytes(ResType type, SInt16 id) {
    SInt16 ref = TBOpenResFilePath(PrefPath().c_str(), fsRdPerm);
    if (ref == -1) return "missing file";
    Handle h = Get1Resource(type, id);
    std::string bytes = h ? std::string(*h, size_t(GetHandleSize(h))) : "missing";
    CloseResFile(ref);
    return bytes;
  }
};

TEST_F(PreferenceTest, FirstOpenCreatesTheFileAndSeedsTheConfiguration) {
  std::filesystem::create_directories(root_.Join("Library/Preferences"));
  GetSEConfig();
  EXPECT_TRUE(PreferenceFileWasCreated());
  // The escapes are octal, so \10 to \12 are 8 to 10. The length is given so that the string has
  // exactly the ten configuration bytes.
  EXPECT_EQ(ResourceBytes(FourCC("SEcf"), 16004), std::string("\1\2\3\4\5\6\7\10\11\12", 10));
  // A later open reads the file's record, not the bundle's.
  gEngine.config.fill(0xEE);
  GetSEConfig();
  EXPECT_FALSE(PreferenceFileWasCreated());
  // The array was overwritten with 0xEE, so a 10 here can only have come from the file.
  EXPECT_EQ(gEngine.config[9], 10);
}

TEST_F(PreferenceTest, ShadingByLensType) {
  std::filesystem::create_directories(root_.Join("Library/Preferences"));
  const char white[] = "WHITE", dark[] = "DARK", date[] = "1234";
  // The last argument selects the resource: 2 goes to 16004, 4 to 16003, and leaving it out to
  // 16000. Date and shading may share the number 16000 because their resource types differ.
  EXPECT_EQ(SaveWhiteShaddingData(white, 5, 2), 1);
  EXPECT_EQ(SaveDarkShaddingData(dark, 4, 4), 1);
  EXPECT_EQ(SaveDateOfShading(date, 4, 1), 1);
  EXPECT_EQ(SaveWhiteShaddingData(white, 3), 1);
  EXPECT_EQ(ResourceBytes(FourCC("Shad"), 16004), "WHITE");
  EXPECT_EQ(ResourceBytes(FourCC("Shad"), 16003), "DARK");
  EXPECT_EQ(ResourceBytes(FourCC("Date"), 16000), "1234");
  EXPECT_EQ(ResourceBytes(FourCC("Shad"), 16000), "WHI");
  char buffer[8] = "xxxxxxx";
  // Type 7 finds what was saved under type 2, so both use the same resource.
  EXPECT_EQ(LoadWhiteShaddingData(buffer, 5, 7), 1);
  EXPECT_EQ(std::string(buffer, 5), "WHITE");
  // Asking for more than the resource holds copies only what it holds.
  std::memcpy(buffer, "xxxxxxx", 8);
  EXPECT_EQ(LoadDarkShaddingData(buffer, 8, 4), 1);
  EXPECT_EQ(std::string(buffer, 7), "DARKxxx");
  // Never saved: the buffer stays, the answer is the open's result.
  EXPECT_EQ(LoadDarkShaddingData(buffer, 8, 1), 0);
  EXPECT_EQ(std::string(buffer, 7), "DARKxxx");
}

TEST_F(PreferenceTest, RawShadingInTheDataFork) {
  std::filesystem::create_directories(root_.Join("Library/Preferences"));
  // Creates the file with its configuration resource first, so the last check can show that raw
  // data leaves the resources intact.
  GetSEConfig();
  const UInt8 data[6] = {9, 8, 7, 6, 5, 4};
  EXPECT_EQ(SaveShaddingData(data, 6), 1);
  UInt8 back[6] = {};
  EXPECT_EQ(LoadShaddingData(back, 6), 1);
  EXPECT_EQ(std::memcmp(back, data, 6), 0);
  UInt8 more[7];
  EXPECT_EQ(LoadShaddingData(more, 7), 0);  // the file holds six bytes
  // The block lives apart from the resources, which stay readable.
  EXPECT_EQ(ResourceBytes(FourCC("SEcf"), 16004).size(), 10u);
}

// A save that cannot reach its file says so.
TEST_F(PreferenceTest, SaveReportsAFileItCannotWrite) {
  // The folder takes the file's place, so the saves below cannot open it and must return 0 instead
  // of 1.
  std::filesystem::create_directories(PrefPath());  // a folder where the file should be
  const char white[] = "WHITE";
  EXPECT_EQ(SaveWhiteShaddingData(white, 5), 0);
  EXPECT_EQ(SaveDateOfShading(white, 5, 1), 0);
}

TEST_F(PreferenceTest, NamesFromResourcesArePlainNames) {
  std::filesystem::create_directories(root_.Join("Library/Preferences"));
  for (const char* folder : {"..", "a:b", "a/b", "", "."}) {
    SetName(gEngine.prefFolder, folder);
    // Starts at 0 so that the -1 expected after a refusal must have been set by the call.
    SInt16 ref = 0;
    EXPECT_EQ(OpenPreferenceFile(&ref), bdNamErr) << folder;
    EXPECT_EQ(ref, -1);
  }
  SetName(gEngine.prefFolder, "Engine Folder");
  SetName(gEngine.prefFile, ":..:escape");
  SInt16 ref = 0;
  EXPECT_EQ(OpenPreferenceFile(&ref), bdNamErr);
  EXPECT_FALSE(std::filesystem::exists(root_.Join("Library/escape")));
}

}  // namespace
