// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mac/EngineGlobals.h"

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

namespace {

class ResourceLoadTest : public testsupport::TempRootTest {
 protected:
  // Writes the given resources to a file of their own, makes it the current one and runs the
  // loader on it, then gives the loader's result back. The tests read the loaded values from
  // gEngine afterwards.
  SInt16 Load(const std::vector<testsupport::TestResource>& resources) {
    // gEngine is global, so it is reset here. The checks for 0 rely on this: a value from an
    // earlier load would look like an accepted resource.
    gEngine = EngineGlobals();
    std::string path = root_.Join("engine.rsrc");
    EXPECT_EQ(testsupport::WriteResourceFile(path, resources), noErr);
    SInt16 saved = CurResFile();
    SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdPerm);
    EXPECT_NE(ref, -1);
    UseResFile(ref);
    SInt16 r = LoadEngineResources();
    CloseResFile(ref);
    // Puts back the file that was current before, so that later resource calls don't depend on the
    // one just closed.
    UseResFile(saved);
    return r;
  }
};

// Packs each number as 16 bits, high byte first, the order of resource data: 0x12 becomes the
// bytes 00 12.
std::string Words(std::initializer_list<int> words) {
  std::string s;
  for (int w : words) {
    s += char(w >> 8);
    s += char(w);
  }
  return s;
}

// One bad resource makes the whole load answer -117, but the good ones are still taken over, as
// the 0x12 and 30 below show.
TEST_F(ResourceLoadTest, ShortOrMiscountedResourcesAreMissing) {
  EXPECT_EQ(Load({{FourCC("Zpqx"), 128, "", Words({0x12})},
                  {FourCC("SEif"), 0, "", std::string(43, 'x')},
                  {FourCC("nRct"), 16002, "", Words({4, 1, 2, 3, 4, 5, 6, 7, 8})},  // four claimed, two given
                  {FourCC("nRct"), 16009, "", Words({1, 10, 20, 30, 0})},
                  {FourCC("nRct"), 16010, "", Words({2, 1, 2, 3, 0, 4, 5, 6, 0})},  // needs exactly one
                  {FourCC("DEFV"), 128, "", Words({7})}}),
            -117);
  EXPECT_EQ(gEngine.lidModelCode, 0x12);
  EXPECT_EQ(gEngine.seInfo.bytes[0], 0);
  // The count word claims four entries of four words, 16 in all, and only eight follow.
  EXPECT_EQ(gEngine.exposureSets[0][0], 0u);
  EXPECT_EQ(gEngine.smhInput[2], 30);
  EXPECT_EQ(gEngine.smhOutput[0], 0);
  EXPECT_EQ(gEngine.defaults[0], 0);
}

// The word after the two limits is the number of values. Ten values with step zero are refused,
// while the table of one value needs no step and is kept although its other words are zero too.
TEST_F(ResourceLoadTest, ValueTablesThatCannotBeWalkedAreMissing) {
  EXPECT_EQ(Load({{FourCC("nRct"), 16003, "", Words({2, 0, 5, 10, 0, 0, 0, 0, 0})},       // zero step
                  {FourCC("nRct"), 16004, "", Words({2, 300, 300, 1, 0, 0, 0, 0, 0})},    // one value
                  {FourCC("nRct"), 16005, "", Words({2, 0, 0, 0, 0, 0, 0, 0, 0})}}),      // no value
            -117);
  EXPECT_EQ(gEngine.valueTables[0][0].count, 0);
  EXPECT_EQ(gEngine.valueTables[1][0].minimum, 300);
  EXPECT_EQ(gEngine.valueTables[1][0].count, 1);
  EXPECT_EQ(gEngine.valueTables[2][0].count, 0);
}

}  // namespace
