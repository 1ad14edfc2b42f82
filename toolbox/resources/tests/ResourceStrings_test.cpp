// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <string>

namespace {

// Checks that indexed strings from a list resource and a single string resource come back as
// Pascal strings, including from damaged or missing data. The fixture writes a small resource file
// and opens it read-only for each test, then closes it afterwards.
constexpr ResType kList = FourCC("STR#");

std::string Text(const Str255 s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

class ResourceStringsTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // Each length is given because the bytes contain zeros, at which a plain literal would be cut
    // short. List 128 takes 2 count bytes + 6 + 1 + 4 = 13; list 130 is shorter than its own
    // count.
    ASSERT_EQ(testsupport::WriteResourceFile(
                  root_.Join("strings.rsrc"),
                  {{kList, 128, "", std::string("\x00\x03\x05Hello\x00\x03" "End", 13)},
                   // claims four items, the second runs past the block
                   {kList, 129, "", std::string("\x00\x04\x01" "a\x05" "bc", 7)},
                   {kList, 130, "", std::string("\x00", 1)},
                   {FourCC("STR "), 5, "", "\x04" "Five"}}),
              noErr);
    ref_ = TBOpenResFilePath(root_.Join("strings.rsrc").c_str(), fsRdPerm);
    ASSERT_GT(ref_, 0);
  }
  void TearDown() override {
    CloseResFile(ref_);
    // Loading is switched off by one test, and the setting would outlast it.
    SetResLoad(true);
  }
  SInt16 ref_ = -1;
};

TEST_F(ResourceStringsTest, GetIndStringReadsItemsAndEmptiesTheRest) {
  struct Case {
    SInt16 list, index;
    const char* text;
  } cases[] = {
      {128, 1, "Hello"}, {128, 2, ""},  {128, 3, "End"}, {128, 4, ""}, {128, 0, ""},
      {128, -1, ""},     {129, 1, "a"}, {129, 2, ""},    {129, 4, ""}, {130, 1, ""},
      {131, 1, ""},
  };
  for (const Case& c : cases) {
    // Old text in the buffer shows that a failed lookup empties it rather than leaving it alone.
    Str255 s = "\x03old";
    GetIndString(s, c.list, c.index);
    EXPECT_EQ(Text(s), c.text) << c.list << "/" << c.index;
  }
  Str255 s;
  GetIndString(s, 131, 1);
  EXPECT_EQ(ResError(), resNotFound);
}

TEST_F(ResourceStringsTest, GetIndStringLoadsAListThatIsNotLoaded) {
  SetResLoad(false);
  Str255 s;
  GetIndString(s, 128, 3);
  EXPECT_EQ(Text(s), "End");
}

TEST_F(ResourceStringsTest, GetStringAnswersTheStringResource) {
  StringHandle h = GetString(5);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Text(*h), "Five");
  EXPECT_EQ(GetString(6), nullptr);
  EXPECT_EQ(ResError(), resNotFound);
}

}  // namespace
