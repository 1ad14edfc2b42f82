// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include "UISBFields.h"

#include <gtest/gtest.h>
#include <toolbox/Errors.h>

#include <cstring>
#include <memory>

namespace settingscopy {

using namespace uisbtest;

// A record whose every byte is nonzero, names valid and block slots empty.
std::unique_ptr<UISB> Patterned() {
  auto s = std::make_unique<UISB>();
  // Setting the lowest bit keeps each byte nonzero even after the cut to eight bits: i = 0 gives
  // 11, i = 1 gives 48 | 1 = 49. A field left at zero in a destination therefore differs from this
  // source.
  for (std::size_t i = 0; i < kUISBSize; ++i) s->bytes[i] = UInt8((i * 37 + 11) | 1);
  for (const Field& f : Fields())
    if (f.kind == kName) std::memcpy(s->at(f.offset), "\x05Hello", 6);
  // Must come after the fill, or pattern bytes would stay in the slots and be taken for handles by
  // the copy.
  for (int b = 0; b < kExternalBlockCount; ++b) s->clearBlock(b);
  return s;
}

// For a name, only the length byte and the five letters of "Hello" are compared, not the rest of
// its field. Against a zeroed destination, a false result means that the field was left alone.
bool Copied(const UISB& src, const UISB& dst, const Field& f) {
  const std::size_t n = f.kind == kName ? 6 : std::size_t(f.width);
  return std::memcmp(src.at(f.offset), dst.at(f.offset), n) == 0;
}

class GroupCopy : public ::testing::TestWithParam<UInt32> {};

TEST_P(GroupCopy, CopiesExactlyTheFieldsOfItsGroup) {
  const UInt32 bit = GetParam();
  auto src = Patterned();
  auto dst = std::make_unique<UISB>();
  std::memset(dst->bytes, 0, kUISBSize);
  EXPECT_EQ(CopyUISB2UISB(src.get(), dst.get(), SInt32(bit)), noErr);
  // Comparing two booleans catches both a field of the group that is missing and a field of
  // another group that was copied along.
  for (const Field& f : Fields())
    EXPECT_EQ(Copied(*src, *dst, f), (f.groups & bit) != 0) << "field at " << f.offset;
}

// gtest needs unique test names made of letters, digits and underscores. The flag 0x1000 becomes
// "x1000", and eight hex digits still fit the buffer.
std::string BitName(const ::testing::TestParamInfo<UInt32>& info) {
  char name[16];
  std::snprintf(name, sizeof(name), "x%X", info.param);
  return name;
}

std::vector<UInt32> AllBits() {
  std::vector<UInt32> bits(std::begin(kGroupBits), std::end(kGroupBits));
  bits.insert(bits.end(), std::begin(kEmptyBits), std::end(kEmptyBits));
  return bits;
}

INSTANTIATE_TEST_SUITE_P(EachBit, GroupCopy, ::testing::ValuesIn(AllBits()), BitName);

TEST(SettingsCopy, WholeCopyTakesEveryByte) {
  auto src = Patterned();
  auto dst = std::make_unique<UISB>();
  std::memset(dst->bytes, 0, kUISBSize);
  EXPECT_EQ(CopyUISB2UISB(src.get(), dst.get(), kWholeRecord), noErr);
  EXPECT_EQ(std::memcmp(src->bytes, dst->bytes, kUISBSize), 0);
}

TEST(SettingsCopy, FlagsZeroCopyNothing) {
  auto src = Patterned();
  auto dst = std::make_unique<UISB>();
  std::memset(dst->bytes, 0, kUISBSize);
  EXPECT_EQ(CopyUISB2UISB(src.get(), dst.get(), 0), noErr);
  for (std::size_t i = 0; i < kUISBSize; ++i) ASSERT_EQ(dst->bytes[i], 0) << i;
}

TEST(SettingsCopy, SelectiveSetCountIsHeldToTheRecord) {
  auto src = Patterned();
  auto dst = std::make_unique<UISB>();
  std::memset(dst->bytes, 0, kUISBSize);
  src->set16(uisb::kSelCount, 3);
  // A count of 3 covers sets 0 to 2. The color words lie two bytes apart, so offset 4 is set 2 and
  // offset 6 is set 3; the triples lie six bytes apart.
  CopyUISB2UISB(src.get(), dst.get(), 0x10000000);
  EXPECT_EQ(dst->u16(uisb::kSelColor + 4), src->u16(uisb::kSelColor + 4));
  EXPECT_EQ(dst->u16(uisb::kSelColor + 6), 0) << "set 3 is beyond the count";
  EXPECT_EQ(dst->u16(uisb::kSelTriple4 + 6 * 3), 0);
  // A damaged count names sets far past the record's end.
  src->set16(uisb::kSelCount, 60000);
  CopyUISB2UISB(src.get(), dst.get(), 0x10000000);
  EXPECT_EQ(dst->u16(uisb::kSelTriple4 + 6 * 7 + 4), src->u16(uisb::kSelTriple4 + 6 * 7 + 4));
  // The comparison meets the same count of 60000, so it has to stop at the record's limit just as
  // the copy does.
  EXPECT_EQ(CompareUISB(src.get(), dst.get(), 0x10000000), 1);
}

struct CurveCase {
  const char* name;
  std::vector<UInt16> inputs;  // inputs of the source's points; outputs are 1000 + index
  // Number of leading points that must arrive in the destination. A curve ends before the first
  // point whose input falls, so inputs 0, 100, 200, 150 give 3.
  std::size_t copied;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurveCopy : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveCopy, CopiesThePointsOfTheCurve) {
  const CurveCase& c = GetParam();
  // The curve's block is followed by four more bytes that must stay alone.
  UInt8 src[kCurveBlockSize + 4], dst[kCurveBlockSize + 4];
  std::memset(src, 0x7F, sizeof(src));
  std::memset(dst, 0, sizeof(dst));
  // Gives the point behind the block the highest possible input. After 32 rising inputs ending at
  // 62000 the curve would still seem to go on, so only the limit on the number of points can stop
  // the copy.
  be::Put16(src + kCurveBlockSize + 2, 0xFFFF);
  for (std::size_t i = 0; i < c.inputs.size(); ++i) {
    be::Put16(src + 4 * i, UInt16(1000 + i));
    be::Put16(src + 4 * i + 2, c.inputs[i]);
  }
  EXPECT_EQ(CopyT3CurveHandleFields(src, dst), 1);
  // Counts the leading points that are equal on both sides. The loop may look one point past the
  // block, so an overrun would show as one point too many.
  std::size_t points = 0;
  while (points < kCurvePoints + 1 && std::memcmp(src + 4 * points, dst + 4 * points, 4) == 0) ++points;
  EXPECT_EQ(points, c.copied);
  EXPECT_EQ(be::Get32(dst + kCurveBlockSize), 0u);
  // The bytes after the curve's last point still differ here, so the comparison has to end where
  // the curve ends.
  EXPECT_EQ(CompareT3CurveHandleFields(src, dst), 1);
}

// Inputs step by 2000, so 32 points end at 31 * 2000 = 62000. From the 34th point on, the value
// would no longer fit 16 bits and would wrap.
std::vector<UInt16> Rising(std::size_t n) {
  std::vector<UInt16> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = UInt16(i * 2000);
  return v;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveCopy,
    ::testing::Values(CurveCase{"Identity", {65535, 0}, 1}, CurveCase{"ThreePoints", {0, 30000, 65535, 0}, 3},
                      CurveCase{"StopsWhereInputsFall", {0, 100, 200, 150, 300}, 3},
                      CurveCase{"AllThirtyTwoRising", Rising(32), 32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsCopy, DefaultCurvesCountAsOnePointAndTheNegativeCurveAsFive) {
  auto defaults = std::make_unique<UISB>();
  SetDefaultUISB(defaults.get());
  UInt8 dst[kCurveBlockSize];
  for (std::size_t curve : {uisb::kCurveMaster, uisb::kCurveLightness, uisb::kCurveSaturation}) {
    std::memset(dst, 0xEE, sizeof(dst));
    CopyT3CurveHandleFields(defaults->at(curve), dst);
    // A point is stored as output, then input, so this is output 0 at input 65535. The 0xEE fill
    // behind it shows where copying stopped.
    EXPECT_EQ(be::Get32(dst), 0x0000FFFFu);
    EXPECT_EQ(be::Get32(dst + 4), 0xEEEEEEEEu) << "one point";
  }
  std::memset(dst, 0xEE, sizeof(dst));
  CopyT3CurveHandleFields(defaults->at(uisb::kCurveNegative), dst);
  EXPECT_EQ(be::Get32(dst + 16), 0xFFFFFFFFu);
  EXPECT_EQ(be::Get32(dst + 20), 0xEEEEEEEEu) << "five points";
}

// ---- External blocks ----------------------------------------------------------

Handle Block(UInt8 fill, Size size = 8) {
  Handle h = NewHandle(size);
  std::memset(*h, fill, size_t(size));
  return h;
}

// A pair of zeroed records, so that their block slots start out empty. Handles put into the slots
// are released by the tests themselves.
struct Records {
  std::unique_ptr<UISB> src = std::make_unique<UISB>();
  std::unique_ptr<UISB> dst = std::make_unique<UISB>();
  Records() {
    std::memset(src->bytes, 0, kUISBSize);
    std::memset(dst->bytes, 0, kUISBSize);
  }
};

TEST(SettingsCopy, WholeCopyDuplicatesMaskedBlocksAndSharesTheRest) {
  Records r;
  Handle srcBlocks[5], oldDst[5];
  for (int i = 0; i < 5; ++i) {
    srcBlocks[i] = Block(UInt8(i + 1));
    r.src->setBlock(i, srcBlocks[i], 8);
    oldDst[i] = Block(0xAA);
    r.dst->setBlock(i, oldDst[i], 8);
  }
  // Mask 5 is binary 101, so blocks 0 and 2 are duplicated while 1, 3 and 4 end up as the same
  // handle in both records.
  EXPECT_EQ(CopyUISB2UISB(r.src.get(), r.dst.get(), kWholeRecord, 5), noErr);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(IsHandleValid(oldDst[i])) << "every differing block is disposed";
  for (int i : {0, 2}) {
    Handle h = r.dst->blockHandle(i);
    ASSERT_NE(h, nullptr);
    EXPECT_NE(h, srcBlocks[i]);
    EXPECT_EQ(CompareTwoHandles(h, srcBlocks[i]), 1);
  }
  for (int i : {1, 3, 4}) EXPECT_EQ(r.dst->blockHandle(i), srcBlocks[i]) << "shared";
  // Only the duplicates are disposed through the destination, using the mask of the copy. The
  // shared handles go with the source, or they would be disposed twice.
  disposeExternalBlocks(r.dst.get(), 5);
  SJFDeleteExternalBlocks(r.src.get());
}

TEST(SettingsCopy, FailedDuplicationLeavesNoSlotNamingTheSourcesBlocks) {
  Records r;
  Handle small = Block(1, 16), large = Block(2, 1 << 20), later = Block(3, 16);
  r.src->setBlock(0, small, 16);
  r.src->setBlock(1, large, 1 << 20);
  r.src->setBlock(3, later, 16);
  // Set after the source's blocks exist, so the 4096 spare bytes have room for the 16-byte
  // duplicate but not for the one of 1 << 20 bytes.
  TBSetMemoryLimit(TBBytesInUse() + 4096);
  const OSErr err = CopyUISB2UISB(r.src.get(), r.dst.get(), kWholeRecord, kBlocksButThumbnailMask);
  // Reset before the checks, because a failing ASSERT leaves the test at once and would keep the
  // limit in force for later tests.
  TBSetMemoryLimit(0);
  EXPECT_EQ(err, memFullErr);
  ASSERT_NE(r.dst->blockHandle(0), nullptr);
  EXPECT_NE(r.dst->blockHandle(0), small);
  EXPECT_EQ(r.dst->blockID(1), 0u);
  EXPECT_EQ(r.dst->blockID(3), 0u) << "a later slot must not name the source's block";
  SJFDeleteExternalBlocks(r.dst.get());
  SJFDeleteExternalBlocks(r.src.get());
  EXPECT_EQ(r.src->blockID(0), 0u);
}

TEST(SettingsCopy, SlotsNamingDisposedHandlesAreNotCarriedOver) {
  Records r;
  Handle gone = Block(1);
  r.src->setBlock(4, gone, 8);
  // The slot keeps its handle and its size of 8 after the disposal. Even with mask 0, which shares
  // handles, the copy has to drop both.
  DisposeHandle(gone);
  EXPECT_EQ(CopyUISB2UISB(r.src.get(), r.dst.get(), kWholeRecord, 0), noErr);
  EXPECT_EQ(r.dst->blockID(4), 0u);
  EXPECT_EQ(r.dst->blockSize(4), 0);
}

TEST(SettingsCopy, GroupCopyMovesTheFilterAndPaletteBlocks) {
  Records r;
  Handle filter = Block(7), palette = Block(9), stale = Block(0xAA);
  r.src->setBlock(kBlockFilterSettings, filter, 8);
  r.src->setBlock(kBlockPalette, palette, 8);
  r.dst->setBlock(kBlockPalette, stale, 8);
  EXPECT_EQ(CopyUISB2UISB(r.src.get(), r.dst.get(), 0x1000 | 0x40000, kAllBlocksMask), noErr);
  EXPECT_FALSE(IsHandleValid(stale));
  EXPECT_EQ(CompareTwoHandles(r.dst->blockHandle(kBlockFilterSettings), filter), 1);
  EXPECT_NE(r.dst->blockHandle(kBlockFilterSettings), filter);
  EXPECT_EQ(r.dst->blockSize(kBlockPalette), 8) << "size words are not copied by groups";
  EXPECT_EQ(CompareUISB(r.src.get(), r.dst.get(), 0x40000), 1);
  // With mask 0 the destination shares the source's handle.
  EXPECT_EQ(CopyUISB2UISB(r.src.get(), r.dst.get(), 0x40000, 0), noErr);
  EXPECT_EQ(r.dst->blockHandle(kBlockPalette), palette);
  // The palette is shared at this point, so one record must let go of it before both have their
  // blocks deleted.
  r.dst->setBlockHandle(kBlockPalette, nullptr);
  SJFDeleteExternalBlocks(r.dst.get());
  SJFDeleteExternalBlocks(r.src.get());
}

}  // namespace settingscopy
