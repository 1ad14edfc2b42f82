// SPDX-License-Identifier: GPL-3.0-or-later
// Icon Services: icons registered from icon family files, looked up by
// creator and type, counted by their holders and freed with the last one;
// damaged files refused; the element that fits drawn with its mask.
#include "QDTestWorld.h"

#include <toolbox/IconServices.h>

#include <testsupport/IconFiles.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::IconFamilyBytes;
using testsupport::IconMaskElement;
using testsupport::PackedIconElement;

constexpr OSType kCreator = FourCC("zrQ5");
// Colours are written as 0xRRGGBB, the form in which World::At gives a pixel back, so the tests
// compare the two directly.
constexpr UInt32 kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Registrations outlive the test body that makes them, so the tests share one creator and only two
// types, and TearDown removes both. A test that registers under a third type has to add it there,
// or its icon would still be found by the tests that run after it.
class IconServicesTest : public testsupport::TempRootTest {
 protected:
  void TearDown() override {
    // The result is ignored because many tests leave one or both types unregistered, which only
    // gives noSuchIconErr. It also runs after a failed ASSERT has left a test early.
    for (OSType type : {FourCC("tmp1"), FourCC("tmp2")}) UnregisterIconRef(kCreator, type);
  }
  FSSpec Write(const std::string& name, const std::string& bytes) {
    root_.WriteFile(name, bytes);
    FSSpec spec{};
    // ASSERT cannot be used in a function that returns a value, so a failure here is recorded and
    // the test goes on with whatever the spec holds.
    EXPECT_EQ(PathToFSSpec(root_.Join(name).c_str(), &spec), noErr);
    return spec;
  }
  // A family with a red 16-pixel icon opaque in its middle 8 pixels and a
  // blue 32-pixel one without a mask.
  FSSpec RedAndBlue() {
    return Write("two.icns", IconFamilyBytes({{FourCC("is32"), PackedIconElement(16, kRed)},
                                              {FourCC("s8mk"), IconMaskElement(16, 8)},
                                              {FourCC("il32"), PackedIconElement(32, kBlue)}}));
  }
  static UInt16 Owners(IconRef icon) {
    UInt16 owners = 0;
    EXPECT_EQ(GetIconRefOwners(icon, &owners), noErr);
    return owners;
  }
};

// Traces one icon's count through its life: 2 after registering, 3 after the lookup, 1 after both
// releases, and gone once the registration is withdrawn.
TEST_F(IconServicesTest, HoldersKeepTheIconUntilTheLastLetsGo) {
  const FSSpec file = RedAndBlue();
  IconRef registered = nullptr;
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &file, &registered), noErr);
  EXPECT_EQ(Owners(registered), 2) << "the registration's and the caller's";
  IconRef found = nullptr;
  ASSERT_EQ(GetIconRef(kOnSystemDisk, kCreator, FourCC("tmp1"), &found), noErr);
  EXPECT_EQ(found, registered);
  EXPECT_EQ(Owners(found), 3);
  // Both variables hold the same reference, but each call that returned it added a hold, so each
  // needs its own release.
  EXPECT_EQ(ReleaseIconRef(found), noErr);
  EXPECT_EQ(ReleaseIconRef(registered), noErr);
  EXPECT_TRUE(IsValidIconRef(registered)) << "still registered";
  EXPECT_EQ(UnregisterIconRef(kCreator, FourCC("tmp1")), noErr);
  EXPECT_FALSE(IsValidIconRef(registered));
  EXPECT_EQ(ReleaseIconRef(registered), invalidIconRefErr);
  // found still holds the old reference here, so the nullptr check below shows that a failed
  // lookup clears its output.
  EXPECT_EQ(GetIconRef(kOnSystemDisk, kCreator, FourCC("tmp1"), &found), noSuchIconErr);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(UnregisterIconRef(kCreator, FourCC("tmp1")), noSuchIconErr);
}

TEST_F(IconServicesTest, ARegistrationReplacesTheOneBefore) {
  const FSSpec file = RedAndBlue();
  IconRef first = nullptr, second = nullptr;
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp2"), &file, &first), noErr);
  // Registering the same creator and type again drops the registration's hold on the first icon,
  // taking its count from 2 to 1, while the caller's hold stays good.
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp2"), &file, &second), noErr);
  EXPECT_NE(first, second);
  EXPECT_EQ(Owners(first), 1) << "only its caller holds the replaced icon";
  IconRef found = nullptr;
  ASSERT_EQ(GetIconRef(kOnSystemDisk, kCreator, FourCC("tmp2"), &found), noErr);
  EXPECT_EQ(found, second);
  // The second icon has three holds, and the two released here leave the registration's. The first
  // has only its caller's, so one release frees it.
  ReleaseIconRef(found);
  ReleaseIconRef(first);
  ReleaseIconRef(second);
  EXPECT_FALSE(IsValidIconRef(first));
  EXPECT_TRUE(IsValidIconRef(second));
}

TEST_F(IconServicesTest, DamagedFilesAreRefused) {
  const std::string red = PackedIconElement(16, kRed);
  std::string lying = IconFamilyBytes({{FourCC("is32"), red}});
  // Bytes 4 to 7 of a family are its big-endian length, header included, so byte 7 is the lowest.
  lying[7] = char(lying[7] + 1);  // the family claims a byte more than the file holds
  std::string overrun = IconFamilyBytes({{FourCC("is32"), red}});
  // The first element starts at byte 8 with its type, and its length follows in bytes 12 to 15.
  // Only that length changes, so the family's own still matches the file.
  overrun[15] = char(overrun[15] + 8);  // the element runs past the family's end
  struct Case {
    const char* what;
    std::string bytes;
    OSErr err;
  };
  const Case cases[] = {
      {"not a family", "icon", noSuchIconErr},
      {"empty", "", noSuchIconErr},
      {"a family longer than its file", lying, noSuchIconErr},
      {"an element past the end", overrun, noSuchIconErr},
      {"no element drawn here", IconFamilyBytes({{FourCC("TOC "), "abcd"}}), noSuchIconErr},
  };
  for (const Case& c : cases) {
    const FSSpec file = Write("bad.icns", c.bytes);
    // A value that is not null shows that a refused registration clears the output itself.
    IconRef icon = reinterpret_cast<IconRef>(1);
    EXPECT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &file, &icon), c.err) << c.what;
    EXPECT_EQ(icon, nullptr) << c.what;
  }
  FSSpec missing{};
  PathToFSSpec(root_.Join("missing.icns").c_str(), &missing);
  IconRef icon = nullptr;
  EXPECT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &missing, &icon), fnfErr);
  IconRef none = nullptr;
  // None of the refused files may leave an entry behind under the type they were offered for.
  EXPECT_EQ(GetIconRef(kOnSystemDisk, kCreator, FourCC("tmp1"), &none), noSuchIconErr);
}

TEST_F(IconServicesTest, TheElementThatFitsIsDrawnThroughItsMask) {
  std::string png;
  {
    testsupport::WriteIconPNG(root_.Join("green.png"), 128, kGreen);
    png = root_.ReadFile("green.png");
  }
  const FSSpec file = Write("three.icns", IconFamilyBytes({{FourCC("is32"), PackedIconElement(16, kRed)},
                                                           {FourCC("s8mk"), IconMaskElement(16, 8)},
                                                           {FourCC("il32"), PackedIconElement(32, kBlue)},
                                                           {FourCC("ic07"), png}}));
  IconRef icon = nullptr;
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &file, &icon), noErr);
  struct Case {
    SInt16 size;
    UInt32 centre;
  };
  // The smallest element at least the size, else the largest.
  const Case cases[] = {{8, kRed}, {16, kRed}, {24, kBlue}, {32, kBlue}, {48, kGreen}, {200, kGreen}};
  // Sizes 8 and 16 take the 16-pixel icon, 24 and 32 the 32-pixel one, and 48 the 128-pixel one.
  // 200 is larger than them all, so the 128-pixel one is enlarged.
  for (const Case& c : cases) {
    qdtest::World world(220, 220);
    const Rect r{0, 0, c.size, c.size};
    ASSERT_EQ(PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon), noErr);
    // The centre stays inside the mask even at size 8, where the opaque middle shrinks to columns
    // 2 to 5 and the centre is 4.
    EXPECT_EQ(world.At(SInt16(c.size / 2), SInt16(c.size / 2)), c.centre) << c.size;
    // A rectangle's right and bottom edges are exclusive, so this is the first pixel diagonally
    // outside it.
    EXPECT_EQ(world.At(c.size, c.size), qdtest::kWhite) << c.size;
  }
  // The red icon's mask leaves its outer 4 pixels clear; a wide rectangle
  // centres the square.
  qdtest::World world(40, 16);
  // The rectangle is 40 wide and 16 high, so the square has 24 spare columns and starts at column
  // 12.
  const Rect wide{0, 0, 16, 40};
  ASSERT_EQ(PlotIconRef(&wide, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon), noErr);
  // The opaque columns 4 to 11 of the icon land on 16 to 23. The four checks take the pixels on
  // either side of both edges.
  EXPECT_EQ(world.At(12 + 3, 8), qdtest::kWhite);
  EXPECT_EQ(world.At(12 + 4, 8), kRed);
  EXPECT_EQ(world.At(12 + 11, 8), kRed);
  EXPECT_EQ(world.At(12 + 12, 8), qdtest::kWhite);
  ReleaseIconRef(icon);
}

// An inactive control's icon keeps its outline, its colours faded towards
// a light grey.
TEST_F(IconServicesTest, TheDisabledTransformFadesTheColours) {
  const FSSpec file = RedAndBlue();
  IconRef icon = nullptr;
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &file, &icon), noErr);
  qdtest::World world(16, 16);
  const Rect r{0, 0, 16, 16};
  ASSERT_EQ(PlotIconRef(&r, kAlignNone, kTransformDisabled, kIconServicesNormalUsageFlag, icon), noErr);
  // The division truncates: 719 / 3 gives 239, which is 0xEF, and 464 / 3 gives 154, which is
  // 0x9A.
  EXPECT_EQ(world.At(8, 8), 0xEF9A9Au);  // (255 + 2 * 232) / 3, (0 + 2 * 232) / 3
  // Column 3 is the last clear one before the opaque middle, so fading must not tint what the mask
  // hides.
  EXPECT_EQ(world.At(3, 8), qdtest::kWhite);
  ReleaseIconRef(icon);
}

TEST_F(IconServicesTest, BrokenElementsAreSkipped) {
  std::string shortRed = PackedIconElement(16, kRed);
  shortRed.resize(shortRed.size() - 2);  // the blue channel ends early
  const FSSpec file = Write("broken.icns", IconFamilyBytes({{FourCC("is32"), shortRed},
                                                            {FourCC("il32"), PackedIconElement(32, kBlue)}}));
  IconRef icon = nullptr;
  // The family's lengths match its shortened element, so registering succeeds, and the damage
  // shows only when the icon is plotted.
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp1"), &file, &icon), noErr);
  qdtest::World world(16, 16);
  const Rect r{0, 0, 16, 16};
  ASSERT_EQ(PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon), noErr);
  EXPECT_EQ(world.At(8, 8), kBlue) << "the larger element in place of the broken one";

  const FSSpec only = Write("only.icns", IconFamilyBytes({{FourCC("is32"), shortRed}}));
  IconRef broken = nullptr;
  ASSERT_EQ(RegisterIconRefFromIconFile(kCreator, FourCC("tmp2"), &only, &broken), noErr);
  // With no other element to fall back on, plotting fails, though the reference itself is valid.
  EXPECT_EQ(PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, broken), noSuchIconErr);
  // The missing rectangle is reported ahead of the icon's lack of a usable element.
  EXPECT_EQ(PlotIconRef(nullptr, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, broken), paramErr);
  ReleaseIconRef(broken);
  ReleaseIconRef(icon);
  // The caller's hold went just above, so this drops the last one, and the plot below must
  // recognise the stale reference.
  UnregisterIconRef(kCreator, FourCC("tmp1"));
  EXPECT_EQ(PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon), invalidIconRefErr);
}

}  // namespace
