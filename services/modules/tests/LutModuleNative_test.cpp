// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../pipeline/tests/PipelineFixtures.h"

#include <servicore/LutModules.h>

#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/LutMerge.h>
#include <pixelmill/ShadowHighlight.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <tuple>

#include <cstring>

namespace lutmodulenative_test {

using namespace pipelinetest;

// Init flag that the runs here put on each table module beside its table mask; the mask alone
// picks which tables may be built.
constexpr UInt32 kOn = 0x80000000u;
constexpr UInt32 kBrightnessAndContrast = LutModuleNative::kBrightnessTable | LutModuleNative::kContrastTable;

// The native table sequence: brightness first, then contrast.
std::string Sequence(std::initializer_list<UInt32> masks) {
  // A record is a 32-bit count followed by that many 32-bit masks, all big-endian. Two masks give
  // 4 + 8 = 12 bytes starting 00 00 00 02; an empty list gives four zero bytes.
  std::string bytes(4 + 4 * masks.size(), '\0');
  be::Put32(bytes.data(), UInt32(masks.size()));
  size_t at = 4;
  for (UInt32 m : masks) {
    be::Put32(bytes.data() + at, m);
    at += 4;
  }
  return bytes;
}

// Fixture that keeps one resource file open with the table sequence the modules read when they
// calculate. SetUp opens the brightness and contrast sequence; a test that needs another order
// calls OpenSequence before it runs a chain. Run and RunChain then drive a complete job and return
// its pixels, so a test only compares samples with tables built directly by Pixelmill.
class LutModuleTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // The log and the FakeInput values are shared by all tests in the program, so they are set
    // again here rather than relied on from an earlier test.
    Log().clear();
    FakeInput::Size() = ImageInfo{5, 6, 16};
    // Far more rows than the six of the image, so the input puts no practical limit on strip
    // height.
    FakeInput::RowsPerStrip() = 1 << 30;
    OpenSequence(Sequence({LutModuleNative::kBrightnessTable, LutModuleNative::kContrastTable}));
  }
  void TearDown() override { CloseSequence(); }
  void OpenSequence(const std::string& record) {
    // The previous file is closed first, so at most one sequence of this fixture is open and a
    // module cannot pick up the older record.
    CloseSequence();
    // The counter gives each record a new file name, tables1.rsrc, tables2.rsrc and so on, so a
    // second open within a test does not write over the first file.
    const std::string path = root_.Join("tables" + std::to_string(++opened_) + ".rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, {{LutModuleBase::kLutSequenceType, 128, "", record}}), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_NE(file_, -1);
  }
  void CloseSequence() {
    // The -1 guard lets this run when nothing is open: on the first OpenSequence, and in TearDown
    // after a test has closed the file itself.
    if (file_ != -1) CloseResFile(file_);
    file_ = -1;
  }

  // Runs input -> 'lut ' -> memory output over a 24-bit job; the output
  // samples in row order, 3 per pixel.
  std::vector<UInt8> Run(UInt32 flags, SInt16 brightness, SInt16 contrast, SInt16* result, SInt16* linear = nullptr,
                         SInt16 material = kMaterialReflective, Size* workTotals = nullptr) {
    // The settings are written before the sequence starts. The two optional queries go in between
    // image information and the run, when the module knows its tables but has not yet processed
    // pixels; a null pointer skips the query.
    return RunChain({{"fkin"}, {"lut ", "a", 1, 0, 0, 0, 0, flags}, {"mom ", "b", 1}}, result,
                    [&](Settings& s) {
                      s.uisb->setS16(uisb::kBrightness, brightness);
                      s.uisb->setS16(uisb::kContrast, contrast);
                      s.uipb->setS16(uipb::kMaterial, material);
                    },
                    [&](TestSequence& seq) {
                      // The module answers through the pointer passed as an integer, so the target
                      // must outlive the call.
                      if (linear)
                        seq.getModule(nullptr, kLutModuleType, kObjAreLutsLinear, 0, 0, 0,
                                      reinterpret_cast<std::intptr_t>(linear));
                      if (workTotals)
                        seq.getModule(nullptr, kLutModuleType, kObjWorkBufferReq, 0, 0,
                                      reinterpret_cast<std::intptr_t>(workTotals), 0);
                    });
  }

  // Runs a chain over a 24-bit job after `edit` set the settings; `between`
  // sees the sequence after image information, before the run.
  std::vector<UInt8> RunChain(std::initializer_list<Entry> entries, SInt16* result,
                              const std::function<void(Settings&)>& edit,
                              const std::function<void(TestSequence&)>& between) {
    // The handle is owned here and disposed only after the inner block has destroyed the sequence
    // built from it.
    ModuleTableHdl table = MakeTable(entries);
    Settings s(8, 3);
    edit(s);
    std::vector<UInt8> image;
    {
      TestSequence seq(table);
      BufferListRef list = seq.allocation(4096, 0, 0);
      // The job is 5 by 6 pixels like the fake input, which makes 5 * 6 * 3 = 90 output samples.
      ImageInfo info{5, 6, 0};
      *result = seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqImageInfo, list, s.uisb, s.uipb, 0,
                               nullptr, &info, nullptr, nullptr);
      // This runs even when the preparation failed, so a callback that inspects modules has to
      // check what it finds.
      between(seq);
      IMAGEBUF strip{};
      // The image is collected in two strips. The row callback is a plain function pointer and
      // cannot capture, so the address of the vector travels through refCon and is cast back
      // inside.
      SSEQDoStruct d{kSeqRun | kSeqTerm, list, s.uisb, s.uipb, 0, 2, reinterpret_cast<long>(&image),
                     [](long refCon, const LONGRECT*, const LONGRECT* rows, IMAGEBUF* out) {
                       auto* v = reinterpret_cast<std::vector<UInt8>*>(refCon);
                       // Rows are copied one at a time because rowBytes may be larger than the
                       // pixels need. Only 3 * width bytes are kept, 15 for a width of 5, so the
                       // strips join into one gapless image.
                       for (SInt32 y = 0; y < rows->bottom - rows->top; ++y)
                         v->insert(v->end(), out->planes[0] + y * out->rowBytes,
                                   out->planes[0] + y * out->rowBytes + 3 * out->width);
                     },
                     nullptr, &info, nullptr, &strip};
      // The run starts only after a successful preparation; otherwise the caller sees the
      // preparation's own result and an empty image.
      if (*result == 1) *result = seq.doSequence(&d);
      seq.deallocation(list);
    }
    DisposeHandle(reinterpret_cast<Handle>(table));
    return image;
  }

  SInt16 file_ = -1;
  int opened_ = 0;
};

// The tables Pixelmill builds for the settings, composed in sequence order.
struct Expected {
  // Flag 7 selects three channels and each table has 256 one-byte entries, the shape the module
  // uses for a 24-bit job.
  Expected(SInt16 brightness, SInt16 contrast) {
    lut = NewLut(7, 256, 1);
    LUT* second = NewLut(7, 256, 1);
    IP2_IPBrightness2Lut(brightness, brightness, brightness, brightness, 7, lut);
    IPContrast2Lut(contrast, contrast, contrast, 7, second);
    // The merge works in place: lut goes in as the brightness table and comes out as the composed
    // one, so the contrast table can be disposed straight after. Swapping the two sources would
    // change the order of composition.
    IPMergeLuts(lut, 7, lut, second, static_cast<LUT*>(nullptr));
    DisposLut(second);
  }
  ~Expected() { DisposLut(lut); }
  // The destructor disposes a raw pointer, so a copy would dispose the same table twice.
  Expected(const Expected&) = delete;
  Expected& operator=(const Expected&) = delete;
  // The conversion to UInt8 makes entries above 127 compare equal to unsigned pixel samples.
  UInt8 operator()(int channel, UInt8 in) const { return UInt8(lut->tables[channel][in]); }
  LUT* lut;
};

struct ToneCase {
  const char* name;
  SInt16 brightness;
  SInt16 contrast;
};

class ToneTest : public LutModuleTest, public ::testing::WithParamInterface<ToneCase> {};

TEST_P(ToneTest, PixelsPassThroughTheComposedPixelmillTables) {
  const ToneCase& c = GetParam();
  SInt16 result = 0;
  const std::vector<UInt8> image = Run(kOn | kBrightnessAndContrast, c.brightness, c.contrast, &result);
  ASSERT_EQ(result, 1);
  ASSERT_EQ(image.size(), 5u * 6 * 3);
  const Expected table(c.brightness, c.contrast);
  // Counts samples that the tables really altered, so a case with non-zero settings cannot pass
  // merely because both sides are the identity.
  int changed = 0;
  for (SInt32 y = 0; y < 6; ++y)
    for (SInt32 x = 0; x < 5; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const UInt8 in = FakeInput::Pixel(x, y, ch);
        // Samples lie in row order, three per pixel: x 2, y 1, channel 1 is (1 * 5 + 2) * 3 + 1 =
        // 22.
        const UInt8 got = image[size_t((y * 5 + x) * 3 + ch)];
        ASSERT_EQ(got, table(ch, in)) << x << "," << y << " channel " << ch;
        changed += got != in;
      }
  // Non-zero settings must alter at least one sample, and the Identity case must alter none.
  EXPECT_EQ(changed > 0, c.brightness != 0 || c.contrast != 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, ToneTest,
                         ::testing::Values(ToneCase{"Brightness", 40, 0}, ToneCase{"Contrast", 0, 50},
                                           ToneCase{"BothDarker", -30, 25}, ToneCase{"Identity", 0, 0}),
                         [](const ::testing::TestParamInfo<ToneCase>& info) { return std::string(info.param.name); });

TEST_F(LutModuleTest, IdentityTablesOfEqualWidthsStandAside) {
  // Brightness 0 with contrast 0 must answer 1 for linear, while brightness 20 must answer 0. Both
  // runs still have to succeed.
  for (const auto& [brightness, answer] : {std::pair<SInt16, SInt16>{0, 1}, {20, 0}}) {
    SInt16 result = 0;
    // Starts at a value that is neither answer, so a query that writes nothing fails the
    // comparison.
    SInt16 linear = -1;
    Run(kOn | kBrightnessAndContrast, brightness, 0, &result, &linear);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(linear, answer) << brightness;
  }
}

TEST_F(LutModuleTest, TablesTheInitFlagsLeaveOutAreNotApplied) {
  SInt16 result = 0;
  // Brightness is 60 and stands in the sequence, but its mask is missing from the init flags. Only
  // contrast is allowed, and at 0 it changes nothing, so the output must equal the input.
  const std::vector<UInt8> image = Run(kOn | LutModuleNative::kContrastTable, 60, 0, &result);
  ASSERT_EQ(result, 1);
  // One index covers the whole image: i 22 is pixel 7, so x is 7 % 5 = 2, y is 22 / 15 = 1 and the
  // channel is 22 % 3 = 1.
  for (SInt32 i = 0; i < 5 * 6 * 3; ++i) ASSERT_EQ(image[size_t(i)], FakeInput::Pixel(i / 3 % 5, i / 15, i % 3));
}

TEST_F(LutModuleTest, AnEmptySequenceGivesTheIdentity) {
  // The record exists but its count is zero, which is a valid sequence and not an error. Flags and
  // settings both ask for tables, yet none is composed.
  OpenSequence(Sequence({}));
  SInt16 result = 0;
  const std::vector<UInt8> image = Run(kOn | kBrightnessAndContrast, 60, 30, &result);
  ASSERT_EQ(result, 1);
  for (SInt32 i = 0; i < 5 * 6 * 3; ++i) ASSERT_EQ(image[size_t(i)], FakeInput::Pixel(i / 3 % 5, i / 15, i % 3));
}

// Composing n tables needs min(n, 2) scratch tables of the input shape.
TEST_F(LutModuleTest, CompositionScratchIsAddedToBothWorkTotals) {
  // A setting of 0 adds no table to the count. One active table costs three channels of 256
  // one-byte entries, 768 bytes, and two cost 1536.
  for (const auto& [brightness, contrast, bytes] : {std::tuple<SInt16, SInt16, Size>{0, 0, 0},
                                                    {10, 0, 3 * 256}, {10, 10, 2 * 3 * 256}}) {
    SInt16 result = 0;
    // Unequal, non-zero starting values show that the module adds to each total instead of storing
    // over it: with both tables active they become 1636 and 1543.
    Size totals[2] = {100, 7};
    Run(kOn | kBrightnessAndContrast, brightness, contrast, &result, nullptr, kMaterialReflective, totals);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(totals[0], 100 + bytes) << brightness << "," << contrast;
    EXPECT_EQ(totals[1], 7 + bytes) << brightness << "," << contrast;
  }
}

// Film gamma is never the identity: the module works for every material and
// leaves negatives unchanged.
TEST_F(LutModuleTest, FilmGammaFollowsTheMaterial) {
  OpenSequence(Sequence({LutModuleNative::kFilmGammaTable}));
  // Only the material differs between the runs; each one selects another gamma for the same film
  // table.
  for (const auto& [material, gamma] : {std::pair<SInt16, SInt16>{kMaterialReflective, 180},
                                        {kMaterialPositive, 200}, {kMaterialNegative, 100}}) {
    SInt16 result = 0;
    SInt16 linear = -1;
    const std::vector<UInt8> image =
        Run(kOn | LutModuleNative::kFilmGammaTable, 0, 0, &result, &linear, material);
    ASSERT_EQ(result, 1);
    EXPECT_EQ(linear, 0);
    LUT* expected = NewLut(7, 256, 1);
    // The same gamma goes to all channels, so any difference between channels in the output comes
    // from the module.
    ASSERT_EQ(IP2_IPGamma2Lut(gamma, gamma, gamma, gamma, 7, expected), 1);
    for (SInt32 i = 0; i < 5 * 6 * 3; ++i)
      ASSERT_EQ(image[size_t(i)], UInt8(expected->tables[i % 3][FakeInput::Pixel(i / 3 % 5, i / 15, i % 3)]))
          << "material " << material << " sample " << i;
    DisposLut(expected);
  }
}

// One table type alone: the module's output against the Pixelmill builder.
struct TableCase {
  const char* name;
  UInt32 type;
  // Writes the settings the module will read; the build member then makes the table those settings
  // should lead to, returning 1 on success.
  std::function<void(Settings&)> set;
  std::function<SInt32(LUT*)> build;
};

const TableCase kTableCases[] = {
    {"MasterLevels", LutModuleNative::kMasterLevelsTable,
     [](Settings& s) {
       // One master shadow and highlight serve every channel, which is why the expected call
       // repeats the group 5000, 100, 60000, 0, 65535 four times.
       s.uisb->set16(uisb::kShadow, 5000);
       s.uisb->set16(uisb::kHighlight, 60000);
       s.uipb->set16(1172, 65535);  // master output highlight
     },
     [](LUT* l) {
       return IP2_IPSH2Lut(5000, 100, 60000, 0, 65535, 5000, 100, 60000, 0, 65535, 5000, 100, 60000, 0, 65535, 5000,
                           100, 60000, 0, 65535, 7, 1, l);
     }},
    {"ColourCorrectionTurnsTheHueInModeZero", LutModuleNative::kColorCorrectionTable,
     [](Settings& s) {
       // The angle reaches the builder turned by half a circle, 30 + 180 = 210, while the 30000 is
       // passed on as it is.
       s.uisb->set16(648, 30000);
       s.uisb->setS16(uisb::kAngle, 30);
     },
     [](LUT* l) { return IP2_IPTint2Lut(210, 30000, 7, l); }},
    {"DensityRangeScalesTheShadows", LutModuleNative::kDensityRangeTable,
     [](Settings& s) {
       // The first four values are shadows and the last four highlights. The leading entry of each
       // half, 0 and 65535, does not enter the expected table; the other three pair up by channel,
       // such as 3000 with 60000.
       const UInt16 levels[8] = {0, 3000, 4000, 5000, 65535, 60000, 61000, 62000};
       for (int i = 0; i < 8; ++i) s.uisb->set16(uisb::kDensityExtra + 2 * std::size_t(i), levels[i]);
     },
     [](LUT* l) {
       // Scales the shadow by highlight / 65535, rounded to nearest: 3000 at 60000 gives 2747.
       // Even 65535 * 65535 + 32768 still fits in 32 bits, so the product cannot wrap.
       auto scaled = [](UInt32 sh, UInt32 hi) { return UInt16((sh * hi + 32768) / 65535); };
       return IP2_IPSH2Lut(scaled(3000, 60000), 100, 60000, 0, 65535, scaled(4000, 61000), 100, 61000, 0, 65535,
                           scaled(5000, 62000), 100, 62000, 0, 65535, 0, 0, 0, 0, 0, 7, 0, l);
     }},
    {"ChannelGamma", LutModuleNative::kChannelCurvesTable,
     [](Settings& s) {
       // The builder takes the first of these settings last, so 100, 150, 80, 120 is passed as
       // 150, 80, 120, 100. Four different values make a swapped channel visible.
       const SInt16 gamma[4] = {100, 150, 80, 120};
       for (int i = 0; i < 4; ++i) s.uisb->setS16(uisb::kGamma + 2 * std::size_t(i), gamma[i]);
     },
     [](LUT* l) { return IP2_IPGamma2LutFast(150, 80, 120, 100, 7, l); }},
};

class TableTypeTest : public LutModuleTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableTypeTest, PixelsPassThroughThePixelmillTable) {
  const TableCase& c = GetParam();
  // The type must stand in the sequence and also be allowed by the init flags, so it is given in
  // both places.
  OpenSequence(Sequence({c.type}));
  SInt16 result = 0;
  const std::vector<UInt8> image =
      RunChain({{"fkin"}, {"lut ", "a", 1, 0, 0, 0, 0, kOn | c.type}, {"mom ", "b", 1}}, &result, c.set,
               [](TestSequence&) {});
  ASSERT_EQ(result, 1);
  LUT* expected = NewLut(7, 256, 1);
  ASSERT_EQ(c.build(expected), 1);
  ASSERT_EQ(image.size(), 5u * 6 * 3);
  int changed = 0;
  for (SInt32 i = 0; i < 5 * 6 * 3; ++i) {
    const UInt8 in = FakeInput::Pixel(i / 3 % 5, i / 15, i % 3);
    ASSERT_EQ(image[size_t(i)], UInt8(expected->tables[i % 3][in])) << "sample " << i;
    changed += image[size_t(i)] != in;
  }
  // Each case has to alter some sample; otherwise a module that only copied its input could match
  // a table that happened to be the identity.
  EXPECT_GT(changed, 0);
  DisposLut(expected);
}

INSTANTIATE_TEST_SUITE_P(Types, TableTypeTest, ::testing::ValuesIn(kTableCases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// While automatic restoration is on, 'acrl' hands each band to the installed
// callback before it rebuilds its levels; with it off the callback is idle.
TEST_F(LutModuleTest, RestorationCallsItsCallbackOncePerBandWhileAutomatic) {
  OpenSequence(Sequence({LutModuleNative::kChannelLevelsTable}));
  // Only the value 1 counts as automatic: 3 is non-zero but must leave the callback idle just like
  // 0. The two calls come from the two strips RunChain asks for.
  for (const auto& [automatic, calls] : {std::pair<UInt16, int>{1, 2}, {0, 0}, {3, 0}}) {
    // Static because the callback becomes a plain function pointer and cannot capture a local. It
    // therefore keeps its value between passes and is cleared on each one.
    static int called;
    called = 0;
    SInt16 result = 0;
    const std::vector<UInt8> image = RunChain(
        {{"fkin"}, {"acrl", "a", 1, 0, 0, 0, 0, kOn | LutModuleNative::kChannelLevelsTable}, {"mom ", "b", 1}},
        &result,
        [&](Settings& s) {
          s.uisb->set16(uisb::kRestoreAuto, automatic);
          s.uisb->set16(uisb::kRestoreValues + 2, 6000);  // red input shadow
          // The shadows take the first eight bytes, two per entry, so the four highlights start at
          // offset 8.
          for (std::size_t i = 0; i < 4; ++i) s.uisb->set16(uisb::kRestoreValues + 8 + 2 * i, 65535);
          // Deep colour with init flag 0x20: output highlights per channel.
          for (std::size_t i = 0; i < 3; ++i) s.uipb->set16(1158 + 2 * i, 65535);
        },
        [](TestSequence& seq) {
          // Installed after preparation and before the run that calls it. The final argument 1
          // comes back as ref on each call, so adding it up counts the calls.
          ASSERT_EQ(seq.setModule(nullptr, kLutModuleACRType, kObjCallBacks, 0, 0,
                                  reinterpret_cast<std::intptr_t>(+[](long ref, LONGRECT, LONGRECT, IMAGEBUF) -> SInt16 {
                                    called += int(ref);
                                    return 0;
                                  }),
                                  1),
                    1);
        });
    ASSERT_EQ(result, 1);
    EXPECT_EQ(called, calls) << automatic;
    // The callback changes no setting, so one and the same table is expected for all three values,
    // including those where it is not called.
    LUT* expected = NewLut(7, 256, 1);
    ASSERT_EQ(IP2_IPSH2Lut(6000, 100, 65535, 0, 65535, 0, 100, 65535, 0, 65535, 0, 100, 65535, 0, 65535, 0, 100,
                           65535, 0, 65535, 7, 1, expected),
              1);
    for (SInt32 i = 0; i < 5 * 6 * 3; ++i)
      ASSERT_EQ(image[size_t(i)], UInt8(expected->tables[i % 3][FakeInput::Pixel(i / 3 % 5, i / 15, i % 3)])) << i;
    DisposLut(expected);
  }
}

// The lookup-table modules of a sequence, first to last.
std::vector<LutModuleBase*> LutModulesOf(TestSequence& seq) {
  // The pointers are borrowed from the sequence and may be used only while it exists.
  std::vector<LutModuleBase*> found;
  KVsaNode** node = DLGetFirst(seq.moduleList());
  // The count ends the walk as well as a null node, so the loop does not depend on what the list
  // answers after its last node. The cast yields null for modules of other kinds, which leaves
  // them out.
  for (SInt32 i = 0; node && i < DLGetCount(seq.moduleList()); ++i, node = DLGetNextNode(node, 1))
    if (auto* m = dynamic_cast<LutModuleBase*>(reinterpret_cast<ModuleNode*>(*node)->module)) found.push_back(m);
  return found;
}

// Brightness then contrast in two modules: the first takes the second's
// table at buffer information, applies both in one pass, and enables the
// second again at finish.
TEST_F(LutModuleTest, TwoTableModulesInARowMergeIntoOneTable) {
  // Only the first module gets these two flags; the second is a plain table module that can be
  // taken over.
  constexpr UInt32 kTakesForward = LutModuleBase::kMergeForward | LutModuleBase::kFetchForward;
  // The cases are two active tables, an identity in the taking module, and an identity in the
  // module that would lend. Only the last must prevent the merge.
  for (const auto& [brightness, contrast] : {std::pair<SInt16, SInt16>{40, 30}, {0, 30}, {-25, 0}}) {
    SInt16 result = 0;
    bool merged = false;
    const std::vector<UInt8> image = RunChain(
        {{"fkin"},
         {"lut ", "a", 1, 0, 0, 0, 0, kOn | kTakesForward | LutModuleNative::kBrightnessTable},
         {"lut ", "a", 1, 0, 0, 0, 0, kOn | LutModuleNative::kContrastTable},
         {"mom ", "b", 1}},
        &result,
        [&](Settings& s) {
          s.uisb->setS16(uisb::kBrightness, brightness);
          s.uisb->setS16(uisb::kContrast, contrast);
        },
        [&](TestSequence& seq) {
          ImageInfo info{5, 6, 0};
          seq.bufferInfo(&info);  // where the first module takes the second's table
          const std::vector<LutModuleBase*> luts = LutModulesOf(seq);
          ASSERT_EQ(luts.size(), 2u);
          if (contrast == 0) {  // nothing to lend: each stands on its own
            EXPECT_EQ(luts[0]->forwardTable(), nullptr);
            EXPECT_NE(luts[1]->stateFlags() & BaseModule::kEnabled, 0u);
            return;
          }
          // Both sides must be the same table and not null, since two null pointers would also
          // compare equal.
          merged = luts[0]->forwardTable() == luts[1]->table() && luts[1]->table();
          EXPECT_EQ(luts[1]->stateFlags() & BaseModule::kEnabled, 0u);
          EXPECT_NE(luts[1]->stateFlags() & LutModuleBase::kTableLent, 0u);
          EXPECT_NE(luts[0]->stateFlags() & LutModuleBase::kNeighbourDisabled, 0u);
        });
    ASSERT_EQ(result, 1);
    // With contrast 0 the early return above leaves merged false.
    EXPECT_EQ(merged, contrast != 0);
    // The pixels must match the same composition whether one module applied both tables or each
    // did its own work, so merging may not alter the result.
    const Expected both(brightness, contrast);
    ASSERT_EQ(image.size(), 5u * 6 * 3);
    for (SInt32 i = 0; i < 5 * 6 * 3; ++i)
      ASSERT_EQ(image[size_t(i)], both(i % 3, FakeInput::Pixel(i / 3 % 5, i / 15, i % 3)))
          << brightness << "," << contrast << " sample " << i;
  }
}

// A module outside a sequence, with a builder that can be made to fail.
class Probe : public LutModuleNative {
 public:
  explicit Probe(const ModuleDesc* d) : LutModuleNative(d, nullptr) {}
  // Supplies the settings that a sequence would normally hand over. They are borrowed, so they
  // must outlive the last calculation.
  void use(UISB* settings, UIPB* parameters) {
    fUISB = settings;
    fUIPB = parameters;
  }
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override {
    // The failing path returns before the real builder runs, with a code the test can recognise
    // when calcLuts passes it on.
    return failBuilder ? SInt16(-21634) : LutModuleNative::lutDataToIPLut(type, lut);
  }
  bool failBuilder = false;
};

TEST_F(LutModuleTest, CalculationLeavesTheTableUnlockedOnEveryPath) {
  ModuleDesc desc{};
  desc.moduleType = kLutModuleType;
  desc.initFlags = kOn | kBrightnessAndContrast;
  Settings s(8, 3);
  s.uisb->setS16(uisb::kBrightness, 10);
  s.uisb->setS16(uisb::kContrast, 10);
  Probe probe(&desc);
  probe.use(s.uisb, s.uipb);
  EXPECT_EQ(probe.calcLuts(), kSSEQParamErr);  // no table yet
  ASSERT_EQ(probe.allocateLut(7, 256, 1), 1);
  // A second request for the same shape answers 0, not 1, because the table already exists.
  EXPECT_EQ(probe.allocateLut(7, 256, 1), 0);
  // A channel pointer is null while the table is unlocked; the first and last of the three
  // channels are looked at.
  auto unlocked = [&] { return (*probe.table())->tables[0] == nullptr && (*probe.table())->tables[2] == nullptr; };

  // With the file closed there is no sequence record to read, so the calculation ends before a
  // builder is called.
  CloseSequence();
  EXPECT_EQ(probe.calcLuts(), -21611);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(probe.tablesValid());

  OpenSequence(Sequence({LutModuleNative::kBrightnessTable, LutModuleNative::kContrastTable}));
  // The sequence can be read again, so this failure comes from the builder, at a point after the
  // record was found.
  probe.failBuilder = true;
  EXPECT_EQ(probe.calcLuts(), -21634);
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(probe.tablesValid());

  probe.failBuilder = false;
  // The failed attempts left the tables invalid, so this call has to build them although no
  // setting changed in between.
  EXPECT_EQ(probe.calcLuts(), 1);
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(probe.tablesValid());
  const SInt16 count = probe.changeCount();
  EXPECT_EQ(probe.calcLuts(), 0);  // nothing changed: not rebuilt
  EXPECT_EQ(probe.changeCount(), count);
  // Changing one setting by one step is enough to force a rebuild, and the change count rises by
  // exactly one.
  s.uisb->setS16(uisb::kContrast, 11);
  EXPECT_EQ(probe.calcLuts(), 1);
  EXPECT_EQ(probe.changeCount(), count + 1);
}

// Blocks compare over size x count bytes: a difference in the last byte
// past the whole words counts; bytes beyond the block do not.
TEST(CompareBlock, EveryByteOfTheBlockAndNoMore) {
  const UInt8 a[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  UInt8 b[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  // Size and count are multiplied: 2 x 5 and 5 x 2 both cover 10 bytes, so index 10 lies outside,
  // while 1 x 11 includes it as the last of three bytes after two 4-byte words. A size of 0
  // compares nothing and is equal.
  const struct {
    const char* name;
    int changed;  // index changed in b, -1 none
    SInt16 size;
    long count;
    bool equal;
  } cases[] = {
      {"same", -1, 1, 11, true},      {"first byte", 0, 2, 5, false}, {"last byte", 10, 1, 11, false},
      {"beyond the block", 10, 5, 2, true}, {"nothing to compare", 0, 0, 11, true},
  };
  for (const auto& c : cases) {
    std::memcpy(b, a, sizeof a);
    // Flipping the top bit gives a different byte whatever was there, and the copy above undoes
    // the change from the previous case.
    if (c.changed >= 0) b[c.changed] ^= 0x80;
    EXPECT_EQ(c.equal, LutModuleBase::compareBlock(a, b, c.size, c.count)) << c.name;
  }
}

// A module outside a sequence between two images of given depth and format.
class LayoutProbe : public LutModuleNative {
 public:
  // The module makes its own description; the downstream one is the probe's.
  explicit LayoutProbe(const ModuleDesc* d) : LutModuleNative(d, nullptr) {
    // Cleared memory, so fields that images() does not set start at zero.
    fOutDesc = reinterpret_cast<XactionDescHdl>(NewHandleClear(sizeof(XactionDesc)));
  }
  ~LayoutProbe() override {
    DisposeHandle(reinterpret_cast<Handle>(fOutDesc));
    // The base destructor runs after this body and must not find a handle that has already been
    // disposed.
    fOutDesc = nullptr;
  }
  LayoutProbe(const LayoutProbe&) = delete;
  LayoutProbe& operator=(const LayoutProbe&) = delete;
  // Describes both sides of the module by depth in bits per pixel and by format, the inputs
  // setLutInfo works from.
  void images(SInt16 inDepth, SInt16 inFormat, SInt16 outDepth, SInt16 outFormat) {
    (*fOwnDesc)->image.depth = inDepth;
    (*fOwnDesc)->image.format = inFormat;
    (*fOutDesc)->image.depth = outDepth;
    (*fOutDesc)->image.format = outFormat;
  }
};

// Table sizes by the two images' nominal depths and formats; a 24-bit 0rgb
// image pairs with a 24-bit crgb image either way.
TEST(LutModuleLayouts, TableSizesFollowTheImages) {
  struct Case {
    const char* name;
    SInt16 inDepth, inFormat, outDepth, outFormat;
    SInt16 result;
    // Entries follow the input bits per channel: 24 / 3 = 8 bits give 256, 36 / 3 = 12 give 4096,
    // 48 / 3 = 16 give 65536, and 32 bits over four CMYK channels give 256.
    SInt32 entries;
    // Widths are bytes per sample, 1 for 8 bits and 2 for deeper ones. Channels has one bit per
    // channel: 1 for grey, 7 for three colours, 15 for CMYK.
    SInt16 inWidth, outWidth, channels;
  } cases[] = {
      {"0rgb to crgb", 24, 2, 24, 1, 1, 256, 1, 1, 7},
      {"crgb to 0rgb", 24, 1, 24, 2, 1, 256, 1, 1, 7},
      {"0rgb to 0rgb", 24, 2, 24, 2, 1, 256, 1, 1, 7},
      {"deep crgb to 0rgb", 36, 1, 24, 2, 1, 4096, 2, 1, 7},
      {"deep crgb kept deep", 48, 1, 48, 1, 1, 65536, 2, 2, 7},
      {"grey 12 to 8", 12, 0, 8, 0, 1, 4096, 2, 1, 1},
      {"CMYK", 32, 7, 32, 7, 1, 256, 1, 1, 15},
      {"0rgb to Lab", 24, 2, 24, 8, -21608, 0, 0, 0, 0},
      {"crgb to 48-bit", 24, 1, 48, 1, -21608, 0, 0, 0, 0},
  };
  ModuleDesc desc{};
  desc.moduleType = kLutModuleType;
  for (const Case& c : cases) {
    // A new probe for each case keeps sizes from an earlier layout out of the next one.
    LayoutProbe probe(&desc);
    probe.images(c.inDepth, c.inFormat, c.outDepth, c.outFormat);
    ASSERT_EQ(probe.setLutInfo(), c.result) << c.name;
    // A refused pair has no sizes to check, so the zeros in those rows are only fillers.
    if (c.result != 1) continue;
    EXPECT_EQ(probe.entries(), c.entries) << c.name;
    EXPECT_EQ(probe.inputWidth(), c.inWidth) << c.name;
    EXPECT_EQ(probe.outputWidth(), c.outWidth) << c.name;
    EXPECT_EQ(probe.channelFlags(), c.channels) << c.name;
  }
}

}  // namespace lutmodulenative_test
