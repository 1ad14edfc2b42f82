// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include "UISBFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Checks which fields each comparison flag covers, using pairs of default records that differ in a
// chosen place. CompareUISB returns 1 for equal, 0 for different and -1 when a record is missing,
// and its flags can be combined. This table holds the single group flags that the tests try one by
// one. The parameterised test changes one field, looks for it under each flag and then repairs it
// with a group copy. Later tests cover ignored words, channels chosen by image type, and handles
// compared by content.
constexpr UInt32 kCompareBits[] = {0x2,     0x4,       0x10000,   0x200,     0x8,        0x10,       0x400,
                                   0x800,   0x100,     0x20000,   0x1000,    0x1000000,  0x2000000,  0x8000000,
                                   0x4000000, 0x10000000, 0x40000, 0x8000,    0x20000000, 0x400000,   0x800000};

// Each call gives a fresh record with the same defaults, so two of them compare equal until a test
// changes one.
std::unique_ptr<UISB> Defaults() {
  auto s = std::make_unique<UISB>();
  SetDefaultUISB(s.get());
  return s;
}

// One field edit: a byte offset into the record, the word to store there, and the flags that must
// notice it. Some fields belong to two groups, and then both bits are set.
struct Change {
  const char* name;
  std::size_t offset;
  UInt16 value;
  UInt32 groups;  // the comparisons that see the field
};

// Lets the test framework print the case's name in failures instead of the raw bytes of the
// struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class CompareByGroup : public ::testing::TestWithParam<Change> {};

TEST_P(CompareByGroup, OnlyItsGroupSeesTheChangeAndAGroupCopyMendsIt) {
  const Change& c = GetParam();
  auto a = Defaults(), b = Defaults();
  b->set16(c.offset, c.value);
  for (UInt32 bit : kCompareBits)
    EXPECT_EQ(CompareUISB(a.get(), b.get(), SInt32(bit)), (c.groups & bit) ? 0 : 1) << "flags " << std::hex << bit;
  // -1 has every bit set, so it runs all the comparisons at once.
  EXPECT_EQ(CompareUISB(a.get(), b.get(), -1), 0);
  // ANDing a value with its negative keeps the lowest set bit: 0x10000 | 0x200 gives 0x200.
  // Copying one group has to mend the field even when two groups compare it.
  const UInt32 copyBit = c.groups & (0u - c.groups);  // lowest group bit
  // The source comes first, so the changed record is copied over the untouched one.
  EXPECT_EQ(CopyUISB2UISB(b.get(), a.get(), SInt32(copyBit)), noErr);
  EXPECT_EQ(CompareUISB(a.get(), b.get(), -1), 1);
}

// A value must differ from the field's default, or the change would be invisible and the case
// would fail. The names become test names, so they must be unique and contain only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Fields, CompareByGroup,
    ::testing::Values(
        Change{"Brightness", 120, 5, 0x2}, Change{"Contrast", 122, 5, 0x2}, Change{"Threshold", 744, 90, 0x4},
        Change{"DMaxGreen", 92, 30000, 0x10000}, Change{"DensityExtra", 2112, 4, 0x10000},
        Change{"Exposure", 2124, 30000, 0x10000}, Change{"AutoDensityBit", 86, 0, 0x10000 | 0x200},
        Change{"RedShadow", 106, 300, 0x8}, Change{"Highlight", 112, 6000, 0x8}, Change{"CurveMethod", 124, 2, 0x10},
        Change{"BlueGamma", 134, 180, 0x10}, Change{"RedCurve", 266, 0, 0x10}, Change{"Radius", 648, 9, 0x400},
        Change{"Angle", 652, 9, 0x400}, Change{"Saturation", 650, 9, 0x800}, Change{"DCR", 730, 0, 0x100},
        Change{"FilmType", 732, 4, 0x20000}, Change{"FilterFolder", 664, 77, 0x1000},
        Change{"FilterName", 666, 0x0358, 0x1000}, Change{"LchHighlight", 2172, 4, 0x1000000},
        Change{"LchPointFlags", 2182, 1, 0x1000000}, Change{"GradMode", 2194, 2, 0x2000000},
        Change{"GradCurve", 2200, 0, 0x2000000}, Change{"CastHue", 2340, 9, 0x8000000},
        Change{"SatMode", 2344, 2, 0x4000000}, Change{"SatCurve", 2348, 0, 0x4000000},
        Change{"SelectiveCount", 2476, 2, 0x10000000}, Change{"Palette", 740, 1, 0x40000},
        Change{"Dithering", 742, 101, 0x40000}, Change{"Descreen", 654, 120, 0x8000},
        Change{"Restoration", 2906, 7, 0x20000000}, Change{"NegCast", 3044, 7, 0x400000},
        Change{"NegCurveOn", 3048, 0, 0x800000}, Change{"NegCurve", 3056, 9, 0x800000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsCompare, WordsNeverComparedLeaveRecordsEqualUnderEveryFlag) {
  auto a = Defaults(), b = Defaults();
  // Changing all of these in one record shows that none of them affects a result. If a word
  // becomes part of a comparison, it belongs in the table of changes above instead.
  for (std::size_t word : {2168, 2192, 2332, 2342, 3178, 3180, 2170, 2174, 2176, 2184, 2186, 2188, 2190, 2196, 2478,
                           2480})
    b->set16(word, 0x1234);
  for (std::size_t name : {1550, 1582, 1614, 1646, 1678, 1710, 1742, 2690, 2722, 2754, 2786, 2818, 2850})
    std::memcpy(b->at(name), "\x04Name", 5);
  // Only bit 0x2 of this word is ignored. It is also the bit that CompareADRSettings leaves out.
  b->setS16(uisb::kAutoFlags, SInt16(b->s16(uisb::kAutoFlags) | 0x2));
  EXPECT_EQ(CompareUISB(a.get(), b.get(), -1), 1);
  for (UInt32 bit : kCompareBits) EXPECT_EQ(CompareUISB(a.get(), b.get(), SInt32(bit)), 1) << std::hex << bit;
}

TEST(SettingsCompare, ImageTypesDecideTheChannelsCompared) {
  auto rgb = Defaults(), other = Defaults();
  other->set16(uisb::kLabShadow, 1000);  // only the Lab channel differs
  EXPECT_EQ(CompareUISB(rgb.get(), other.get(), 0x8), 1) << "RGB records compare their own channels";
  // Type 5 is CMYK. With unlike types neither channel set can stand for both records, so the Lab
  // difference ignored a moment ago now counts.
  other->setS16(uisb::kImageType, 5);
  EXPECT_EQ(CompareUISB(rgb.get(), other.get(), 0x8), 0) << "different types compare every channel set";
  other->set16(uisb::kLabShadow, 0);
  EXPECT_EQ(CompareUISB(rgb.get(), other.get(), 0x8), 1);
  // 0x9 adds bit 0x1, which compares the image type. The channels are equal again, so the type is
  // all that differs.
  EXPECT_EQ(CompareUISB(rgb.get(), other.get(), 0x9), 0) << "the image type itself differs";
  // Two CMYK records compare the CMYK channels, in their stored order.
  rgb->setS16(uisb::kImageType, 5);
  rgb->set16(uisb::kCMYKGamma + 8, 150);  // black gamma
  EXPECT_EQ(CompareUISB(rgb.get(), other.get(), 0x10), 0);
  EXPECT_EQ(CompareUISB(rgb.get(), nullptr, 0x10), -1);
}

TEST(SettingsCompare, SelectiveSetsBeyondTheRecordAreNotRead) {
  auto a = Defaults(), b = Defaults();
  // The counts match, so the comparison goes on to the sets, and it has to stop at the end of the
  // record instead of following 50000. The second check shows that the limit does not cut off the
  // last set.
  a->set16(uisb::kSelCount, 50000);
  b->set16(uisb::kSelCount, 50000);
  EXPECT_EQ(CompareUISB(a.get(), b.get(), 0x10000000), 1);
  b->set16(uisb::kSelTriple4 + 6 * 7, 5);  // last word of the last set
  EXPECT_EQ(CompareUISB(a.get(), b.get(), 0x10000000), 0);
}

// Serves as the sharpening hook and takes the level from a single byte, so a test can set a level
// without building real filter settings.
SInt16 LevelOf(const UISB* s) { return SInt16(s->u8(uisb::kFilterExtra)); }

TEST(SettingsCompare, FiltersCompareSharpeningLevelsOrTheirSettings) {
  auto a = Defaults(), b = Defaults();
  // Both records name the same filter, which leaves the settings blocks as the only difference.
  for (UISB* s : {a.get(), b.get()}) std::memcpy(s->at(uisb::kFilterName), "\x04Blur", 5);
  Handle ha = NewHandle(4), hb = NewHandle(4);
  std::memcpy(*ha, "abcd", 4);
  std::memcpy(*hb, "abcX", 4);
  a->setBlock(kBlockFilterSettings, ha, 4);
  b->setBlock(kBlockFilterSettings, hb, 4);
  EXPECT_EQ(CompareUISB(a.get(), b.get(), 0x1000), 0) << "filter settings differ";
  // With the sharpening entry installed, two jobs carrying a level compare by it.
  ServiceHooks hooks{};
  hooks.UF_GetASEAutoLevelFlag = LevelOf;
  SetServiceHooks(&hooks);
  a->set8(uisb::kFilterExtra, 2);
  b->set8(uisb::kFilterExtra, 2);
  // Equal levels of 2 outweigh the blocks, which still differ as abcd against abcX.
  EXPECT_EQ(CompareUISB(a.get(), b.get(), 0x1000), 1);
  b->set8(uisb::kFilterExtra, 3);
  EXPECT_EQ(CompareUISB(a.get(), b.get(), 0x1000), 0);
  SetServiceHooks(nullptr);
  // The smart pointers free only the records, not the handles in their slots, so the blocks have
  // to be deleted first.
  SJFDeleteExternalBlocks(a.get());
  SJFDeleteExternalBlocks(b.get());
}

TEST(SettingsCompare, TwoHandles) {
  Handle a = NewHandle(3), b = NewHandle(3), c = NewHandle(4);
  std::memcpy(*a, "xyz", 3);
  std::memcpy(*b, "xyz", 3);
  std::memset(*c, 0, 4);
  EXPECT_EQ(CompareTwoHandles(a, a), 1);
  EXPECT_EQ(CompareTwoHandles(nullptr, nullptr), 1);
  EXPECT_EQ(CompareTwoHandles(a, b), 1);
  EXPECT_EQ(CompareTwoHandles(a, c), 0);
  EXPECT_EQ(CompareTwoHandles(a, nullptr), 0);
  // One handle is locked and the other is not, so the comparison has to restore each to its own
  // state. Unlocking both afterwards would break a caller that still holds a pointer.
  HLock(a);
  EXPECT_EQ(CompareTwoHandles(a, b), 1);
  EXPECT_TRUE(HGetState(a) & kHandleLockedMask) << "lock states are left as they were";
  DisposeHandle(b);
  EXPECT_EQ(CompareTwoHandles(a, b), 0) << "a disposed handle is never read";
  DisposeHandle(a);
  DisposeHandle(c);
}

TEST(SettingsCompare, ADRSettingsIgnoreOnlyTheRecomputeBit) {
  // 0x1 and 0x3 differ in bit 0x2 alone and count as equal, while 0x5 adds bit 0x4 and does not.
  // The last pair differs in the sign bit, which must count like any other bit.
  EXPECT_EQ(CompareADRSettings(0x1, 0x3), 1);
  EXPECT_EQ(CompareADRSettings(0x1, 0x5), 0);
  EXPECT_EQ(CompareADRSettings(SInt16(0x8001), 0x1), 0);
}

}  // namespace
