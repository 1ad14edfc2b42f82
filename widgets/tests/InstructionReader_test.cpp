// SPDX-License-Identifier: GPL-3.0-or-later
// The reader: clamps, wrapping sums, the colour-correction point, curve
// composition, the filter and its fallback folder, and sets that run past
// their end or lie about their instructions.
#include <gtest/gtest.h>
#include <servicore/AutoDensityRange.h>
#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

#include "InstructionSetBuilder.h"

namespace instructionreader_test {

using namespace ipstest;

// Each row applies one instruction to a block that is both source and target, then reads 16 bits
// back. 'IAdd' forms its 16-bit sum first and clamps afterwards: 65000 + 1000 wraps to 464, which
// is within the limits and stays, whereas 90 - 300 = -210 is stored as -100.
TEST(InstructionReader, PlainFieldsAreClampedAfterTheSumWraps) {
  struct Case {
    const char* code;
    std::size_t offset;
    UInt16 before;
    std::string instruction;
    UInt16 after;
  };
  // Some rows must leave the field alone and still succeed: 'IAdd' changes nothing for Angl, Radi,
  // NccM and Adrf, and the unknown action 'Ixxx' changes nothing for Scnc. The Ores row reads the
  // upper half of a 32-bit field and shows that 0xFFFFFFFF is limited as a large unsigned number,
  // not as -1. The last row carries two values, of which the first, 7, is used.
  const Case cases[] = {
      {"Brgt", uisb::kBrightness, 0, Set16("Brgt", 150), 100},
      {"Brgt", uisb::kBrightness, 90, Set16("Brgt", 50, "IAdd"), 100},
      {"Brgt", uisb::kBrightness, 90, Set16("Brgt", UInt16(-300), "IAdd"), UInt16(-100)},
      {"Igsh", uisb::kShadow, 65000, Set16("Igsh", 1000, "IAdd"), 464},
      {"Imgt", uisb::kImageType, 0, Set16("Imgt", 5), 3},
      {"Dept", uisb::kBitsPerChannel, 8, Set16("Dept", 16), 12},
      {"Lgma", uisb::kLabGamma, 100, Set16("Lgma", 0), 1},
      {"OWid", uisb::kOutputWidth + 2, 0, Instr("OWid", "ISet", 4, 1, Be32(0)), 1},
      {"Ores", uisb::kResolution, 0, Instr("Ores", "ISet", 4, 1, Be32(0xFFFFFFFF)), 0x7FFF},
      {"Angl", uisb::kAngle, 10, Set16("Angl", 20, "IAdd"), 10},
      {"Radi", uisb::kRadius, 10, Set16("Radi", 20, "IAdd"), 10},
      {"NccM", uisb::kColorCorrectionMode, 0, Set16("NccM", 1, "IAdd"), 0},
      {"Adrf", uisb::kAutoFlags, 0, Set16("Adrf", 1, "IAdd"), 0},
      {"Scnc", uisb::kSelCount, 2, Set16("Scnc", 7, "Ixxx"), 2},
      {"data read at its start", uisb::kContrast, 0, Instr("Cont", "ISet", 2, 2, Be16(7) + Be16(9)), 7},
  };
  for (const Case& c : cases) {
    UISB block = Defaults();
    block.set16(c.offset, c.before);
    // OWid is 32 bits wide and the row's 16-bit write reaches only its low half. Starting the
    // whole field at 5 makes the raise of the instruction's 0 to the minimum of 1 show as a
    // change.
    if (std::string(c.code) == "OWid") block.setS32(uisb::kOutputWidth, 5);
    ASSERT_EQ(Apply(block, &block, Set({Block({c.instruction})})), 1) << c.code;
    EXPECT_EQ(block.u16(c.offset), c.after) << c.code;
  }
}

// Source and target start with different values so that the origin of the sum shows: 30 + 10 gives
// 40, while a sum formed from the target would give -40. The source must come out byte for byte as
// it went in.
TEST(InstructionReader, SumsAreOfTheSourceStoredInTheTarget) {
  UISB source = Defaults(), target = Defaults();
  source.setS16(uisb::kBrightness, 30);
  target.setS16(uisb::kBrightness, -50);
  const UISB before = source;
  ASSERT_EQ(Apply(source, &target, Set({Block({Set16("Brgt", 10, "IAdd")})})), 1);
  EXPECT_EQ(target.s16(uisb::kBrightness), 40);
  EXPECT_EQ(std::memcmp(source.bytes, before.bytes, kUISBSize), 0);
}

TEST(InstructionReader, TheColourCorrectionPointMoves) {
  struct Case {
    const char* name;
    UInt16 radius;
    SInt16 angle;
    const char* action;
    UInt16 moveRadius;
    SInt16 moveAngle;
    UInt16 radiusAfter;
    SInt16 angleAfter;
  };
  // Radius and angle form one polar point. At radius 0 the old angle still counts: 300 + 100 = 400
  // is clamped to 359, not wrapped to 40. Along one line the radii add or subtract, 30000 - 10000
  // = 20000, and a sum of 80000 is held at 65535. In the fourth row the rim point at 10° is about
  // 36400 away, less than the move of 40000, so the point stops there.
  const Case cases[] = {
      {"from the centre the angle is added and clamped", 0, 300, "IAdd", 100, 100, 100, 359},
      {"opposite directions subtract", 30000, 0, "IAdd", 10000, 180, 20000, 0},
      {"the same direction adds", 30000, 90, "IAdd", 50000, 90, 65535, 90},
      {"beyond the rim stops at the rim point", 30000, 0, "IAdd", 40000, 10, 65535, 10},
      {"a set stores both", 30000, 0, "ISet", 1234, 400, 1234, 359},
  };
  for (const Case& c : cases) {
    UISB block = Defaults();
    block.set16(uisb::kRadius, c.radius);
    block.setS16(uisb::kAngle, c.angle);
    // One element of 4 bytes carries both halves, the radius first; a negative angle would travel
    // as its 16-bit pattern.
    const std::string data = Be16(c.moveRadius) + Be16(UInt16(c.moveAngle));
    ASSERT_EQ(Apply(block, &block, Set({Block({Instr("RdAg", c.action, 4, 1, data)})})), 1) << c.name;
    EXPECT_EQ(block.u16(uisb::kRadius), c.radiusAfter) << c.name;
    EXPECT_EQ(block.s16(uisb::kAngle), c.angleAfter) << c.name;
  }
  // A move at a right angle: the point goes 10000 along the line to the rim
  // point at 90°, from (30000, 0) to about (25840, 9090).
  UISB block = Defaults();
  block.set16(uisb::kRadius, 30000);
  block.setS16(uisb::kAngle, 0);
  UInt16 radius = 0;
  SInt16 angle = 0;
  EXPECT_EQ(AddRadAngle(&block, 10000, 90, &radius, &angle), 1);
  // The rim point is about 72075 away, so 10000 covers 0.139 of the line. The new radius is the
  // root of 25840² + 9090², about 27391, and the margin of 30 leaves room for rounding. The angle
  // is about 19.4°, kept in whole degrees.
  EXPECT_NEAR(radius, 27391, 30);
  EXPECT_EQ(angle, 19);
}

TEST(InstructionReader, CurvesAreSetWithAnEndMark) {
  UISB block = Defaults();
  // Five points are laid down first, so that whatever the shorter curve leaves behind can be seen.
  SetCurve(&block, uisb::kCurveMaster, {{0, 0}, {10, 10}, {20, 20}, {30, 30}, {40, 40}});
  ASSERT_EQ(Apply(block, &block, Set({Block({Instr("glhd", "ISet", 4, 3, Points({{5, 0}, {6, 7}, {65535, 65535}}))})})),
            1);
  // Behind the three new points only the input of the fourth is zeroed: the old {30, 30} becomes
  // {30, 0}. That zero input ends the curve, and the old output beside it stays.
  EXPECT_EQ(CurveOf(block, uisb::kCurveMaster, 4),
            (std::vector<std::pair<UInt16, UInt16>>{{5, 0}, {6, 7}, {65535, 65535}, {30, 0}}));

  std::vector<std::pair<UInt16, UInt16>> full;
  // 32 points fill the field and leave no place for an end mark, so the last point, {31, 3100},
  // has to survive.
  for (UInt16 k = 0; k < 32; ++k) full.emplace_back(UInt16(k), UInt16(100 * k));
  ASSERT_EQ(Apply(block, &block, Set({Block({Instr("glhd", "ISet", 4, 32, Points(full))})})), 1);
  EXPECT_EQ(CurveOf(block, uisb::kCurveMaster, 32), full);
  EXPECT_EQ(block.u16(uisb::kCurveMaster + 128), block.u16(uisb::kCurveRed)) << "nothing written behind the field";
}

TEST(InstructionReader, AddedCurvesCompose) {
  using Curve = std::vector<std::pair<UInt16, UInt16>>;
  struct Case {
    const char* name;
    Curve source;
    Curve instruction;
    Curve result;
  };
  // Pairs are (output, input), and the result is the instruction's curve applied to the source's
  // output. In the second row the source turns 65535 into 40000 and the instruction turns 40000
  // back into 65535. In the falling row the instruction's point at input 30000 is reached where
  // the source gives 30000, at input 35535, hence {10000, 35535}; its points are met from last to
  // first so that the result's inputs still rise.
  const Case cases[] = {
      {"onto the identity the instruction's curve",
       {{0, 0}, {65535, 65535}},
       {{0, 0}, {30000, 20000}, {65535, 65535}},
       {{0, 0}, {30000, 20000}, {65535, 65535}}},
      {"a curve and its inverse give the identity",
       {{0, 0}, {40000, 65535}},
       {{0, 0}, {65535, 40000}},
       {{0, 0}, {65535, 65535}}},
      {"a falling source walks the instruction backwards",
       {{65535, 0}, {0, 65535}},
       {{0, 0}, {10000, 30000}, {65535, 65535}},
       {{65535, 0}, {10000, 35535}, {0, 65535}}},
      {"a single-point source takes the instruction as it is", {{7, 9}}, {{1, 0}, {2, 3}}, {{1, 0}, {2, 3}}},
  };
  for (const Case& c : cases) {
    UISB block = Defaults();
    block.setS16(uisb::kCurveMethod, 0);
    SetCurve(&block, uisb::kCurveBlue, c.source);
    const std::string set =
        Set({Block({Instr("Blhd", "IAdd", 4, SInt16(c.instruction.size()), Points(c.instruction))})});
    ASSERT_EQ(Apply(block, &block, set), 1) << c.name;
    EXPECT_EQ(CurveOf(block, uisb::kCurveBlue, c.result.size()), c.result) << c.name;
    // Each result has fewer than 32 points, so the input of the point behind its last one must be
    // 0.
    EXPECT_EQ(block.u16(uisb::kCurveBlue + 4 * c.result.size() + 2), 0) << c.name << ": end mark";
  }
}

TEST(InstructionReader, AnOverflowingCompositionKeepsTheSource) {
  UISB source = Defaults();
  std::vector<std::pair<UInt16, UInt16>> s, p;
  // The source has points at inputs 0, 2000 up to 62000 and the instruction at 1000, 3000 up to
  // 63000. None coincide, so the composed curve would need nearly twice the 32 points that the
  // field holds.
  for (UInt16 k = 0; k < 32; ++k) s.emplace_back(UInt16(2000 * k), UInt16(2000 * k));
  for (UInt16 k = 0; k < 32; ++k) p.emplace_back(UInt16(2000 * k + 1000), UInt16(2000 * k + 1000));
  SetCurve(&source, uisb::kCurveGreen, s);
  UISB target = Defaults();
  // The field handler is called directly to see its own result. It returns 0 for the overflow, yet
  // the target, which started with the default curve, receives the source's. The temporary string
  // from Points lives until the call has ended, so the pointer into it stays valid.
  EXPECT_EQ(DoHandleField(FourCC("Glhd"), kIPActionAdd, &source, &target, 32,
                          reinterpret_cast<const UInt8*>(Points(p).data())),
            0);
  EXPECT_EQ(CurveOf(target, uisb::kCurveGreen, 32), s);
}

TEST(InstructionReader, InterpolationHoldsOutsideTheSpan) {
  // The arguments are the two end values, the position, and the start and end of the span: 50 in 0
  // to 100 lies halfway between 100 and 200.
  EXPECT_EQ(InterpHandle(100, 200, 50, 0, 100), 150);
  EXPECT_EQ(InterpHandle(100, 200, 500, 0, 100), 200);
  // A position before the span gives the second value too, not the first: 5 lies before 10 and the
  // result is 100.
  EXPECT_EQ(InterpHandle(200, 100, 5, 10, 100), 100);
  // An empty span, 7 to 7, has no slope to divide by and gives the first value.
  EXPECT_EQ(InterpHandle(9, 200, 5, 7, 7), 9);
  EXPECT_EQ(InterpHandle(0, 65535, 32768, 0, 65535), 32768) << "the product wraps as stored curves were made";
}

TEST(InstructionReader, OnlyBlocksWithTheApplyBitChangeTheBlock) {
  UISB block = Defaults();
  block.setS16(uisb::kContrast, 0);
  block.setS16(uisb::kBrightness, 0);
  // Bit 0 of the flags decides: 0x70 lacks it and 0x01 has it. The skipped block must still be
  // measured correctly, because the second block is found only by walking over the first one's
  // instructions.
  const std::string set = Set({Block({Set16("Cont", 40), Instr("RdAg", "ISet", 4, 1, Be32(0x00100020))}, 0x70),
                               Block({Set16("Brgt", 30)}, 0x01)});
  ASSERT_EQ(Apply(block, &block, set), 1);
  EXPECT_EQ(block.s16(uisb::kContrast), 0);
  EXPECT_EQ(block.s16(uisb::kBrightness), 30) << "the next block found 16 bytes behind the RdAg instruction";
  const auto* first = reinterpret_cast<const UInt8*>(set.data()) + kIPSetHeaderSize;
  // The block header takes 36 bytes, Cont 12 + 2 and RdAg 12 + 4, so the next block starts 66
  // bytes behind this one.
  EXPECT_EQ(GetNextIPBlockPtr(first, first + set.size()), first + 36 + 14 + 16);
}

TEST(InstructionReader, TheMasterDensitySetsTheChannels) {
  UISB block = Defaults();
  // Instructions take effect in their stored order. Red's 15000 comes first and is overwritten
  // when the master that follows sets the channels, so a set that wants its own red level must put
  // it behind the master.
  const std::string set = Set({Block({Set16("Rdmx", 15000), Set16("gdmx", 20000)})});
  ASSERT_EQ(Apply(block, &block, set), 1);
  UISB expected = Defaults();
  // The expected red level comes from the level setter itself, so the test does not depend on how
  // a channel is derived from 20000.
  ADR_SetDMaxLevel(&expected, nullptr, nullptr, 16, 0, 20000);
  EXPECT_EQ(block.u16(uisb::kDMax), 20000);
  EXPECT_EQ(block.u16(uisb::kDMax + 2), expected.u16(uisb::kDMax + 2));
  EXPECT_NE(block.u16(uisb::kDMax + 2), 15000);
}

// A set must hold everything its counts and sizes promise; one that does not
// is refused whole, its good instructions included.
TEST(InstructionReader, SetsThatRunPastTheirEndChangeNothing) {
  // Each bad set below opens with this valid instruction or holds it alone. A brightness of 42
  // afterwards would mean that the reader wrote before it had checked the whole set.
  const std::string good = Set16("Brgt", 42);
  // Several of these fit their stated byte count and fail on the element alone: a curve point
  // needs 4 bytes, a frame 16 in one element and not 3 times 4, a filter at least 74, RdAg 4. Size
  // -2 and count -1 multiply to a harmless-looking 2, so the signs matter. The cut set keeps its
  // 8-byte header and 22 of the 36 bytes of the block header.
  const std::string cases[] = {
      Set({Block({good})}, 2),                                               // a block count past the end
      Set({Block({good}, 0x71, 2)}),                                         // an instruction count past the end
      Set({Block({good, Instr("Cont", "ISet", 2, 3, Be16(5))})}),            // data past the end
      Set({Block({good, Instr("Cont", "ISet", 1, 1, "x")})}),                // shorter than the field
      Set({Block({good, Instr("glhd", "ISet", 2, 4, Be32(0) + Be32(0))})}),  // points of 2 bytes
      Set({Block({good, Instr("Extf", "ISet", 70, 1, std::string(70, '\0'))})}),
      Set({Block({good, Instr("Scfm", "ISet", 4, 3, std::string(12, '\0'))})}),
      Set({Block({good, Instr("RdAg", "ISet", 2, 1, "xy")})}),
      Set({Block({good, Instr("Brgt", "ISet", -2, -1, "")})}),
      Set({Block({good})}).substr(0, 30),  // a cut block header
  };
  for (const std::string& set : cases) {
    UISB block = Defaults();
    const UISB before = block;
    EXPECT_EQ(Apply(block, &block, set), 0) << testing::PrintToString(set);
    EXPECT_EQ(std::memcmp(block.bytes, before.bytes, kUISBSize), 0);
  }
  UISB block = Defaults();
  EXPECT_EQ(Apply(block, &block, "IPsx" + Set({Block({good})}).substr(4)), 0) << "the magic";
  EXPECT_EQ(IPInstrs2UISB(&block, &block, nullptr, 100), 0);
  EXPECT_EQ(Apply(block, &block, Set({Block({good, Instr("Zzzz", "ISet", 3, 1, "abc")})})), 1)
      << "unknown codes are stepped over";
  EXPECT_EQ(block.s16(uisb::kBrightness), 42);
}

// The filter's file is looked for where the instruction says, then by name
// in the maker's filters folder.
class FilterReader : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // Sharpen lies in the filters folder, Blur one folder above it and Grain somewhere else. Blur
    // has to exist: otherwise the refusals of names that step up would prove no more than a
    // missing file.
    framework_ = testsupport::OpenFrameworkResources();
    ASSERT_GT(framework_, 0);
    BaseModule_Init(nullptr, nullptr, framework_, 0, nullptr);
    filters_ = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Filters");
    root_.WriteFile(
        "Local/Library/Application Support/Korvessa/Support "
        "Bundles/Filters/Sharpen",
        "x");
    root_.WriteFile("Local/Library/Application Support/Korvessa/Support Bundles/Blur", "x");
    root_.WriteFile("elsewhere/Grain", "x");
  }
  void TearDown() override {
    // The filter settings live in a handle outside the block's bytes, so they are released
    // explicitly.
    SJFDeleteExternalBlocks(&block_);
    if (framework_ > 0) CloseResFile(framework_);
  }
  // A filter instruction naming `name` in the folder at `folder`.
  std::string Filter(const std::string& folder, const std::string& name, const std::string& settings) {
    FSSpec spec{};
    PathToFSSpec(folder.c_str(), &spec);
    // The spec must stand for the folder itself before a name is put in. The name is then written
    // unchecked as a length byte and characters, which lets tests store missing files or names
    // with colons.
    SJFMMakeDirFSSp(&spec);
    spec.name[0] = UInt8(name.size());
    std::memcpy(spec.name + 1, name.data(), name.size());
    UInt8 stored[70];
    TBStoreFSSpec(spec, stored);
    // The element is 4 extra bytes, the 70-byte stored spec and the settings, so "abc" makes 77
    // bytes.
    const std::string element = Be32(0xA0B0C0D0) + std::string(reinterpret_cast<char*>(stored), 70) + settings;
    return Set({Block({Instr("Extf", "ISet", SInt16(element.size()), 1, element)})});
  }
  std::string StoredPath() {
    FSSpec spec = block_.fsspec(uisb::kFilterSpec);
    std::string path;
    FSSpecToPath(&spec, &path);
    return path;
  }
  SInt16 framework_ = -1;
  std::string filters_;
  UISB block_ = Defaults();
};

TEST_F(FilterReader, AMovedFilterIsFoundInTheFiltersFolder) {
  // No Sharpen exists in the folder named here, so the reader falls back to the name alone and
  // stores the path it found.
  ASSERT_EQ(Apply(block_, &block_, Filter(root_.Join("elsewhere"), "Sharpen", "abc")), 1);
  EXPECT_EQ(StoredPath(), filters_ + "/Sharpen");
  EXPECT_EQ(block_.u32(uisb::kFilterExtra), 0xA0B0C0D0);
  Handle settings = block_.blockHandle(kBlockFilterSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(std::string(*settings, GetHandleSize(settings)), "abc");

  // Empty settings replace the earlier "abc": the handle goes and the size returns to 0.
  ASSERT_EQ(Apply(block_, &block_, Filter(root_.Join("elsewhere"), "Grain", "")), 1);
  EXPECT_EQ(StoredPath(), root_.Join("elsewhere/Grain")) << "found where the instruction says";
  EXPECT_EQ(block_.blockHandle(kBlockFilterSettings), nullptr);
  EXPECT_EQ(block_.blockSize(kBlockFilterSettings), 0);
}

TEST_F(FilterReader, NamesOutsideTheFolderAreRefused) {
  const UISB before = block_;
  // Colons separate folders in stored names; an empty element steps up.
  for (const std::string& name :
       {std::string("Missing"), std::string("::Blur"), std::string("../Blur"), std::string("..")}) {
    // A filter that cannot be accepted is no malformed set: the reader still returns 1, but the
    // field, its extra bytes and its settings stay as they were.
    ASSERT_EQ(Apply(block_, &block_, Filter(filters_, name, "abc")), 1) << name;
    EXPECT_EQ(std::memcmp(block_.bytes, before.bytes, kUISBSize), 0) << name;
  }
  FSSpec spec{};
  PathToFSSpec(root_.Join("Local/Library/Application Support/Korvessa").c_str(), &spec);
  SJFMMakeDirFSSp(&spec);
  // The 21 characters lead from the maker's folder down to the existing Blur file, so the refusal
  // is due to the path inside the name.
  spec.name[0] = 21;
  std::memcpy(spec.name + 1, ":Support Bundles:Blur", 21);
  UInt8 stored[74] = {};
  TBStoreFSSpec(spec, stored + 4);
  EXPECT_EQ(DoExternalFilterField(kIPActionSet, &block_, 74, stored), 0) << "a path from the maker's folder";
}

}  // namespace instructionreader_test
