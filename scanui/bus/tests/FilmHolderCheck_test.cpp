// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmHolderCheck.h>

#include <servicore/BaseGlobals.h>
#include <servicore/Contexts.h>
#include <servicore/PreviewImage.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <simscanner/originals/Film.h>
#include <testsupport/FrameworkGlobals.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

namespace filmholder_test {

namespace originals = simscanner::originals;

// A 48-bit RGB image owned by the test.
struct Image {
  // A pixel is three 16-bit samples, so a row is width * 6 bytes with no padding. The descriptor
  // points into the vector, so an Image must not be copied: the copy's buf would still point at
  // the first one's pixels.
  Image(SInt32 width, SInt32 height, UInt16 fill) : samples(std::size_t(width) * height * 3, fill) {
    SetImageBuf(&buf, 48, kIBFormatcrgb, width * 6, width, height, samples.data(), nullptr, nullptr);
  }
  // Columns [from, to) of every row set to `v`.
  void Columns(SInt32 from, SInt32 to, UInt16 v) {
    for (SInt32 y = 0; y < buf.height; ++y)
      for (SInt32 x = from; x < to; ++x)
        for (int c = 0; c < 3; ++c) samples[(std::size_t(y) * buf.width + x) * 3 + c] = v;
  }
  std::vector<UInt16> samples;
  IMAGEBUF buf{};
};

// The material of the framework's parameter block for one test.
struct Material {
  explicit Material(SInt16 material) {
    uipb.setS16(uipb::kMaterial, material);
    BaseModule_UpdateGlobals(nullptr, &uipb, 0, 0, nullptr);
  }
  // Runs when the test's scope ends, also when a failed ASSERT returns early, so the next test
  // does not start with this material.
  ~Material() { testsupport::RestFrameworkUIPB(); }
  UIPB uipb{};
};

TEST(FilmHolderType, TheQuartersHoldingMarksGiveTheType) {
  struct Case {
    const char* name;
    SInt16 material;
    std::vector<SInt32> marks;  // starts of 20-pixel marks across a 400-pixel strip
    SInt32 type;
  };
  // A quarter of the 400-pixel strip is 100 pixels, so a mark starting at 110 covers columns 110
  // to 129, in the second quarter. One lone mark is refused just as none is, while two in quarters
  // 1 and 3 already give a type.
  const Case cases[] = {
      {"a mark in every quarter", 1, {10, 110, 210, 310}, 0},
      {"none in the first", 1, {110, 210, 310}, 1},
      {"quarters 1, 2 and 4", 1, {10, 110, 310}, 10},
      {"quarters 1 and 3", 1, {10, 210}, 5},
      {"no mark", 1, {}, kNoFilmHolder},
      {"the first quarter alone", 1, {10}, kNoFilmHolder},
      {"dark marks on negative film", 2, {10, 110, 210, 310}, 0},
  };
  for (const Case& c : cases) {
    Material material(c.material);
    const bool negative = c.material == 2;
    // Negative film turns the picture round, with black marks on white; the same four positions
    // must give type 0 both ways.
    Image strip(400, 7, negative ? 0xFFFF : 0);
    for (SInt32 at : c.marks) strip.Columns(at, at + 20, negative ? 0 : 0xFFFF);
    EXPECT_EQ(CheckDorsiqFilmHolderType(&strip.buf, 300, kFilmHolderModel), c.type) << c.name;
  }
}

TEST(FilmHolderType, OtherImagesAndModelsAreNoHolder) {
  Material material(1);
  Image strip(400, 7, 0);
  for (SInt32 at : {10, 110, 210, 310}) strip.Columns(at, at + 20, 0xFFFF);
  // The unchanged strip has to be accepted first; otherwise the refusals below could come from the
  // picture and not from the one input that each changes.
  ASSERT_EQ(CheckDorsiqFilmHolderType(&strip.buf, 300, kFilmHolderModel), 0);
  EXPECT_EQ(CheckDorsiqFilmHolderType(&strip.buf, 300, 53), kNoFilmHolder);
  EXPECT_EQ(CheckDorsiqFilmHolderType(nullptr, 300, kFilmHolderModel), kNoFilmHolder);
  IMAGEBUF eightBit = strip.buf;
  eightBit.depth = 24;
  EXPECT_EQ(CheckDorsiqFilmHolderType(&eightBit, 300, kFilmHolderModel), kNoFilmHolder);
  // One row has no row below its middle; no width has no marks.
  for (auto [w, h] : {std::pair{400, 1}, std::pair{0, 7}}) {
    // Only the stated size changes. Both sizes fit in the 400 by 7 pixels behind them, so a read
    // within the stated size stays in the buffer.
    IMAGEBUF odd = strip.buf;
    odd.width = w;
    odd.height = h;
    EXPECT_EQ(CheckDorsiqFilmHolderType(&odd, 300, kFilmHolderModel), kNoFilmHolder) << w << " x " << h;
  }
}

// ---- The check after an overview --------------------------------------------------

struct Recorder {
  // The hooks' lambdas capture nothing, so they leave their results in this one shared object. It
  // outlives the single tests, which is why SetUp assigns it afresh.
  static Recorder& Get() {
    static Recorder r;
    return r;
  }
  std::vector<int> active;  // 1 activated, 0 deactivated
  std::vector<SInt16> values;
  int messages = 0;
};

// Replaces the hooks by ones that record, and gives the check a job with dust removal at 2 and a
// 100 dpi base preview of the holder's model. The tests then compare the enable flag, the job's
// setting and the recorded calls.
class HolderCheckTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    Recorder::Get() = Recorder{};
    FilmHolderHooks& h = GetFilmHolderHooks();
    h.activateICEControl = [](Boolean on) { Recorder::Get().active.push_back(on ? 1 : 0); };
    h.setICEControlValue = [](SInt16 v) { Recorder::Get().values.push_back(v); };
    h.showDisableICEDlg = []() -> SInt16 {
      ++Recorder::Get().messages;
      return 1;
    };
    job_ = NewUISBPtrClear();
    job_->setS16(uisb::kDustRemoval, 2);
    preview_.resolution = 100;
    preview_.model = kFilmHolderModel;
    PRVMInitBasePreviewImage(&preview_);
    gAIC_VGw67_TICE_Enable = 1;
  }
  void TearDown() override {
    // The base preview is withdrawn before the member preview_ goes away with the fixture.
    PRVMInitBasePreviewImage(nullptr);
    ResetFilmHolderHooks();
    DisposeUISBPtr(job_, kAllBlocksMask);
  }
  // At 100 dpi the holder's strip is columns 320 to 477 and rows 21 to 40.
  static constexpr SInt32 kStripLeft = 320, kStripWidth = 157;

  UISB* job_ = nullptr;
  PREVIEWIMAGE preview_{};
};

// The simulated holder at 100 dpi, rendered at 16 bits (as is) and as the
// 8-bit preview image buffer holds it (widened): its notches are found;
// without them (the holder's span covered over) it is no holder.
TEST_F(HolderCheckTest, TheSimulatedHolderIsRecognisedByItsNotches) {
  Material material(1);
  const originals::Film film(originals::FilmKind::Slide);
  const originals::Sampling s{0, 0, 100, 100, 500, 100};
  Image overview(500, 100, 0);
  originals::Strip strip;
  strip.count = s.lines;
  strip.rgb = overview.samples.data();
  ASSERT_TRUE(film.Render(s, strip));
  std::vector<UInt8> bytes(overview.samples.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = UInt8(overview.samples[i] >> 8);
  IMAGEBUF eightBit{};
  SetImageBuf(&eightBit, 24, kIBFormatcrgb, 3 * 500, 500, 100, reinterpret_cast<Ptr>(bytes.data()), nullptr, nullptr);
  const IMAGEBUF* const images[] = {&overview.buf, &eightBit};
  for (const IMAGEBUF* image : images) {
    // Cleared in each round, so the 1 expected below must come from this call and not from SetUp
    // or the other depth.
    gAIC_VGw67_TICE_Enable = 0;
    EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, image), 1);
    EXPECT_EQ(gAIC_VGw67_TICE_Enable, 1) << image->depth << " bits";
    EXPECT_EQ(job_->s16(uisb::kDustRemoval), 2);
  }
  EXPECT_EQ(Recorder::Get().messages, 0);

  overview.Columns(kStripLeft, kStripLeft + kStripWidth, 0);
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1);
  EXPECT_EQ(gAIC_VGw67_TICE_Enable, 0);
  EXPECT_EQ(job_->s16(uisb::kDustRemoval), 0);
  // The recorder spans all three calls: 1 for each recognised image, then 0 for the covered one.
  // The control value and the message are recorded once for the three.
  EXPECT_EQ(Recorder::Get().active, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Recorder::Get().values, std::vector<SInt16>{1});
  EXPECT_EQ(Recorder::Get().messages, 1);
}

TEST_F(HolderCheckTest, AHolderWithItsMarksKeepsDustRemoval) {
  Material material(1);
  Image overview(500, 100, 0);
  for (SInt32 q = 0; q < 4; ++q) {
    // Multiplying before dividing puts the quarters 0, 39, 78 and 117 columns into the strip, so
    // the marks start at 325, 364, 403 and 442. The last one ends at column 451, well before 477.
    const SInt32 at = kStripLeft + q * kStripWidth / 4 + 5;
    overview.Columns(at, at + 10, 0xFFFF);
  }
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1);
  EXPECT_EQ(gAIC_VGw67_TICE_Enable, 1);
  EXPECT_EQ(job_->s16(uisb::kDustRemoval), 2);
  EXPECT_EQ(Recorder::Get().active, std::vector<int>{1});
  EXPECT_EQ(Recorder::Get().messages, 0);
}

TEST_F(HolderCheckTest, APreviewTooSmallForTheStripIsNotRecognised) {
  Material material(1);
  // The strip would reach to column 477 and row 40.
  for (auto [w, h] : {std::pair{470, 100}, std::pair{500, 39}, std::pair{100, 20}}) {
    // One size is 7 columns too narrow, one is a single row too low, and the last ends before the
    // strip's first column.
    Image overview(w, h, 0xFFFF);
    gAIC_VGw67_TICE_Enable = 1;
    EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1) << w << " x " << h;
    EXPECT_EQ(gAIC_VGw67_TICE_Enable, 0) << w << " x " << h;
  }
  EXPECT_EQ(Recorder::Get().messages, 3);
}

TEST_F(HolderCheckTest, At300DpiTheStripEndsAtColumn1431AndRow121) {
  Material material(1);
  preview_.resolution = 300;
  // The strip: columns 959 to 1431, rows 62 to 121; its middle row is 92.
  // Marks 10 pixels wide in each quarter of its 472 columns.
  for (auto [w, h, found] : {std::tuple{1431, 121, 1}, std::tuple{1430, 121, 0}, std::tuple{1431, 120, 0}}) {
    Image overview(w, h, 0);
    // 472 / 4 is 118, so the marks start at columns 979, 1097, 1215 and 1333. They lie inside even
    // the narrower image, so only the missing column or row can cause the refusal.
    for (SInt32 q = 0; q < 4; ++q) overview.Columns(959 + q * 118 + 20, 959 + q * 118 + 30, 0xFFFF);
    EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1);
    EXPECT_EQ(gAIC_VGw67_TICE_Enable, found) << w << " x " << h;
  }
}

TEST_F(HolderCheckTest, ReflectiveMaterialNeedsNoCheck) {
  Material material(0);
  // Far too small to hold the strip, yet the control is still activated: with material 0 the
  // image's size does not matter.
  Image overview(10, 10, 0);
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1);
  EXPECT_EQ(Recorder::Get().active, std::vector<int>{1});
  EXPECT_EQ(job_->s16(uisb::kDustRemoval), 2);
  EXPECT_EQ(Recorder::Get().messages, 0);
}

TEST_F(HolderCheckTest, WithoutAPreviewNothingHappens) {
  Material material(1);
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, nullptr), 0);
  // The call above had no image; the next one has an image but no base preview. Either lack
  // returns 0 and leaves the job and the hooks alone.
  PRVMInitBasePreviewImage(nullptr);
  Image overview(500, 100, 0);
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 0);
  EXPECT_TRUE(Recorder::Get().active.empty());
  EXPECT_EQ(job_->s16(uisb::kDustRemoval), 2);
}

TEST_F(HolderCheckTest, TheCheckWritesNothingIntoTheSettingsContext) {
  Material material(1);
  const std::string folder = root_.Join("Context");
  std::filesystem::create_directories(folder);
  FSSpec context{};
  ASSERT_EQ(PathToFSSpec(folder.c_str(), &context), noErr);
  ASSERT_EQ(CXMSetCurrentContext(&context), noErr);
  // A black image has no marks and so takes the path that sets the job's dust removal to 0; even
  // that change must not reach the folder.
  Image overview(500, 100, 0);
  EXPECT_EQ(DoAutoFunctionForVGw67TICE(job_, &overview.buf), 1);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace filmholder_test
