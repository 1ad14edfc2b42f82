// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../jobs/tests/ColourRoot.h"
#include "ModuleFixtures.h"

#include <servicore/ColorModules.h>
#include <servicore/ColorProfiles.h>

#include <pixelmill/ImageMode.h>
#include <pixelmill/IndexedColor.h>
#include <pixelmill/Palette.h>

#include <lcms2.h>

namespace colormodules_test {

using namespace moduletest;

constexpr UInt32 kOn = 0x80000000u;
// Neither size divides by 4, so rows need padding and the last strip comes out shorter than the
// others.
constexpr SInt32 kWidth = 7, kHeight = 9;

// The installed profiles as the job's profile set, in a registered manager.
class ColorModulesTest : public colourtest::ColourTest {
 protected:
  // The order matters: the profiles folder is set up first, then the manager, and the profile set
  // is made last because it is a record of that manager. A job finds the set through two numbers,
  // the group of the manager and the reference of the set.
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{kWidth, kHeight, 0};
    // At 4 rows a strip the 9 rows need at least three strips, so the transforms have to carry on
    // correctly from one strip to the next.
    FakeInput::RowsPerStrip() = 4;
    FSSpec folder = colourtest::SpecOf(colourtest::ProfilesFolder(root_));
    ASSERT_EQ(CM_Initialize(&folder), 1);
    ASSERT_EQ(manager_.Init(), 1);
    group_ = PSGroupRegister(&manager_);
    FSSpec s = Profile("VG35RK.PF"), d = Profile("Display.PF"), r = Profile("OutputRGB.PF"), c = Profile("OutputCMYK.PF");
    set_ = manager_.NewPSRecord(&s, &d, &r, &c);
    ASSERT_GT(set_, 0);
  }
  // Undoes SetUp from the inside out; colour management ends last because the manager works on top
  // of it.
  void TearDown() override {
    manager_.Term();
    PSGroupUnregister(group_);
    CM_Terminate();
  }
  // The function captures the fixture and reads group_ and set_ when it is called, so it must not
  // outlive the test.
  std::function<void(Settings&)> Job() {
    return [this](Settings& s) {
      s.uipb->set32(uipb::kGroupManager, group_);
      s.uisb->set32(uisb::kProfileSetRef, UInt32(set_));
    };
  }
  std::string PathOf(const char* name) const { return colourtest::PathOf(Profile(name)); }

  PSGroupMgr manager_;
  PSGroupRef group_ = 0;
  PSRef set_ = 0;
};

// The lcms formats serve twice: they drive the reference conversion, and their channel and byte
// counts give the length of the rows to compare.
struct KindCase {
  const char* name;
  UInt32 kind;
  SInt16 jobType;
  SInt16 upstreamType;  // what the modules before it are asked to produce
  const char* from;  // empty: Lab
  const char* to;
  cmsUInt32Number inFormat, outFormat;
};

class CMSKindTest : public ColorModulesTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CMSKindTest, StripsMatchLittleCMSOnTheSameData) {
  const KindCase& c = GetParam();
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"cms ", "a", 1, 0, 0, 0, 0, kOn | c.kind}, {"mom ", "b", 1}}, 3, &result, Job(), 8,
                        c.jobType, {}, 0, [&](TestSequence& seq) {
                          // The settings clone shows the image type the modules ahead of the
                          // transform have to deliver, not the one the job asked for: for
                          // ScannerToCMYK the job says 5 and the clone must say 3.
                          EXPECT_EQ(seq.settingsClone()->s16(uisb::kImageType), c.upstreamType);
                        });
  ASSERT_EQ(result, 1);
  const std::size_t inBytes = T_CHANNELS(c.inFormat) * T_BYTES(c.inFormat);
  // The input is rebuilt from the same pixel function the fake input uses, packed without row
  // padding, because the reference conversion takes the picture as one run of 63 pixels.
  std::vector<UInt8> in;
  for (SInt32 y = 0; y < kHeight; ++y)
    for (SInt32 x = 0; x < kWidth; ++x)
      for (std::size_t ch = 0; ch < inBytes; ++ch) in.push_back(FakeInput::Pixel(x, y, int(ch)));
  const auto want = testsupport::LcmsConvert(*c.from ? PathOf(c.from) : "", c.inFormat, *c.to ? PathOf(c.to) : "",
                                             c.outFormat, in.data(), std::size_t(kWidth) * kHeight);
  // Just the bytes that hold samples are compared, 28 for a CMYK row of 7 pixels and 21 for RGB.
  // The module's rows are rowBytes apart while the reference rows follow each other directly, so
  // one comparison over the whole picture would go out of step.
  const std::size_t outBytes = T_CHANNELS(c.outFormat) * T_BYTES(c.outFormat) * kWidth;
  ASSERT_EQ(got.buf.height, kHeight);
  for (SInt32 y = 0; y < kHeight; ++y)
    ASSERT_EQ(0, std::memcmp(&got.bytes[std::size_t(y * got.buf.rowBytes)], &want[outBytes * std::size_t(y)], outBytes))
        << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CMSKindTest,
    ::testing::Values(KindCase{"ScannerToCMYK", 1, 5, 3, "VG35RK.PF", "OutputCMYK.PF", TYPE_RGB_8, TYPE_CMYK_8},
                      KindCase{"ScannerToLab", 5, 6, 3, "VG35RK.PF", "", TYPE_RGB_8, TYPE_Lab_8},
                      // With the linearity check asked: the modules before it still produce Lab.
                      KindCase{"LabToDisplayChecked", CMSModule::kLinearityCheck | 6, 3, 6, "PSLABPCS.PF", "Display.PF",
                               TYPE_Lab_8, TYPE_RGB_8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorModulesTest, AJobOfAnotherImageTypeIsRefused) {
  SInt16 result = 0;
  // Kind 1 makes the data of a type 5 job, as in the ScannerToCMYK case above, so a job of type 3
  // has to end with this error.
  RunModule({{"fkin"}, {"cms ", "a", 1, 0, 0, 0, 0, kOn | 1}, {"mom ", "b", 1}}, 1, &result, Job(), 8, 3);
  EXPECT_EQ(result, -21609);
}

// Lab through a table that changes nothing and back: both transforms stand
// aside for the run, so the samples arrive untouched.
TEST_F(ColorModulesTest, ALinearTableBetweenTwoTransformsSwitchesBothOff) {
  SInt16 result = 0;
  // The linearity flag stands on the first transform alone, yet the second has to step aside as
  // well; if one of them still ran, the samples would come out converted.
  Image got = RunModule({{"fkin"},
                         {"cms ", "a", 1, 0, 0, 0, 0, kOn | CMSModule::kLinearityCheck | 6},
                         {"lut ", "b", 1},
                         {"cms ", "c", 1, 0, 0, 0, 0, kOn | 12},
                         {"mom ", "d", 1}},
                        2, &result, Job(), 8, 6);
  ASSERT_EQ(result, 1);
  ExpectSamePixels(got, SourceImage(got.buf, kWidth, kHeight));
}

// ---- Indexed colour ------------------------------------------------------------------

// The job database's copy of the settings, which the palette callback reads.
struct JobHandle {
  // A plain byte copy of the block: handles inside it are copied as references and what they point
  // to is not duplicated.
  explicit JobHandle(const UISB* clone) : h(NewHandle(kUISBSize)) { std::memcpy(*h, clone, kUISBSize); }
  // The palette is reached through the settings, so it has to be disposed before the handle that
  // holds them.
  ~JobHandle() {
    auto* s = reinterpret_cast<UISB*>(*h);
    if (Handle p = s->blockHandle(kBlockPalette)) DisposeHandle(p);
    DisposeHandle(h);
  }
  // A second copy would dispose the same handles again.
  JobHandle(const JobHandle&) = delete;
  JobHandle& operator=(const JobHandle&) = delete;
  UISB* settings() const { return reinterpret_cast<UISB*>(*h); }
  Handle h;
};

// Copies the bytes out, so the result stays valid after the handle is disposed. The handle must
// not be null and must hold at least kPaletteBytes.
std::vector<UInt8> PaletteOf(Handle h) { return std::vector<UInt8>(*h, *h + kPaletteBytes); }

// The 24-bit source through CH_ on a palette, indices or their colours.
Image Indexed(const std::vector<UInt8>& palette, SInt16 method, SInt16 type, bool colours) {
  Image like;
  // This image lends SourceImage its depth, format and row length: 7 pixels of 3 bytes are 21,
  // rounded up to 24.
  like.buf = IMAGEBUF{24, kIBFormatcrgb, 24, kWidth, 1, {}, {}};
  Image src = SourceImage(like.buf, kWidth, kHeight);
  Image out = src;
  out.bind();
  // CH_Prepare gives the size of the work area for this method, type and width. Start, Continue
  // and Finish then share that one handle, so it is disposed after Finish.
  Handle work = NewHandleClear(CH_Prepare(method, type, kWidth));
  EXPECT_EQ(CH_Start(work, method, type, 8, palette.data(), 206), 1);
  // The indices are a view of out's own memory with 8 bits a pixel but still 24 bytes a row, so 7
  // bytes of a row are used and no second buffer is needed.
  IMAGEBUF indices = out.buf;
  indices.depth = 8;
  EXPECT_EQ(CH_Continue(work, palette.data(), &src.buf, &indices), 1);
  CH_Finish(work);
  DisposeHandle(work);
  if (!colours) {
    indices.planes[0] = out.buf.planes[0];
    out.buf = indices;
    return out;
  }
  const LONGRECT all{0, 0, kWidth, kHeight};
  // The colours are looked up from the indices into the buffer that out already owns, which brings
  // the picture back to 24 bits.
  EXPECT_EQ(IPImageModeBack(kIPModeGray, 0, reinterpret_cast<std::intptr_t>(palette.data()), &indices, &out.buf,
                            &all, &all),
            1);
  return out;
}

class IndexColorTest : public colourtest::ColourTest {
 protected:
  void SetUp() override {
    Log().clear();
    FakeInput::Size() = ImageInfo{kWidth, kHeight, 0};
    // The whole picture may come in one strip, like the single CH_Continue call the result is
    // compared with.
    FakeInput::RowsPerStrip() = 1 << 30;
  }
  // Mind the order: type is the kind of palette and goes into kPaletteMethod, while method is the
  // dithering.
  static std::function<void(Settings&)> Palette(SInt16 type, SInt16 method) {
    return [type, method](Settings& s) {
      s.uisb->setS16(uisb::kPaletteMethod, type);
      s.uisb->setS16(uisb::kDithering, method);
    };
  }
};

// The palette is made from the image by the callback; the job keeps a copy.
TEST_F(IndexColorTest, ColourJobsGetThePalettesColoursMadeByTheCallback) {
  SInt16 result = 0;
  // The job copy and the record are declared outside the hook because the callback uses them
  // during the run, after the hook has returned.
  std::unique_ptr<JobHandle> job;
  ICMPaletteRecord record{};
  Image got = RunModule({{"fkin"}, {"indc", "a", 1}, {"mom ", "b", 1}}, 1, &result,
                        Palette(kPaletteAdaptive, kDitherNone), 8, 3, {}, 0, [&](TestSequence& seq) {
                          // The copy is made in the hook because the settings clone exists once
                          // the sequence has been built. The callback finds the copy through the
                          // handle's number in the record, and the record through the reference
                          // value.
                          job = std::make_unique<JobHandle>(seq.settingsClone());
                          record.settings = HandleToID(job->h);
                          seq.setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0,
                                        reinterpret_cast<std::intptr_t>(&ICM256ColorPaletteScan),
                                        reinterpret_cast<std::intptr_t>(&record));
                        });
  ASSERT_EQ(result, 1);
  // The palette is looked for in the job's copy, not in the sequence's clone, since the callback
  // has to leave it with the job.
  Handle kept = job->settings()->blockHandle(kBlockPalette);
  ASSERT_NE(kept, nullptr);
  Image like;
  like.buf = IMAGEBUF{24, kIBFormatcrgb, 24, kWidth, 1, {}, {}};
  Image src = SourceImage(like.buf, kWidth, kHeight);
  Handle made = NewHandleClear(kPaletteBytes);
  // The expected palette is made separately from the same source picture, so the test compares two
  // results and needs no stored table.
  ASSERT_EQ(ICMCreatePalette(kPaletteAdaptive, &src.buf, made), 1);
  const std::vector<UInt8> palette = PaletteOf(made);
  DisposeHandle(made);
  EXPECT_EQ(PaletteOf(kept), palette);
  ExpectSamePixels(got, Indexed(palette, kDitherNone, kPaletteAdaptive, true));
}

// The lambda captures nothing and so converts to the plain function pointer the module expects.
// ADD_FAILURE does not stop the test, therefore the callback also returns an error to end the run.
PaletteCallback Unexpected() {
  return [](long, LONGRECT*, LONGRECT*, IMAGEBUF*) -> SInt16 {
    ADD_FAILURE() << "the palette callback was called";
    return -1;
  };
}

// An indexed job that holds a palette gets the indices, and nobody is asked
// for another palette.
TEST_F(IndexColorTest, AJobsOwnPaletteGivesIndicesWithoutTheCallback) {
  std::vector<UInt8> palette(kPaletteBytes);
  // A uniform palette needs no picture, hence the null image.
  ASSERT_GT(CH_CreatePalette(kPaletteUniform, 8, nullptr, palette.data(), nullptr), 0);
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"indc", "a", 1}, {"mom ", "b", 1}}, 1, &result,
                        Palette(kPaletteUniform, kDitherDiffusion), 8, 4, {}, 0, [&](TestSequence& seq) {
                          Handle h = NewHandle(kPaletteBytes);
                          std::memcpy(*h, palette.data(), palette.size());
                          // The clone gets its palette before the run starts; the test does not
                          // dispose the handle itself after handing it over.
                          seq.settingsClone()->setBlock(kBlockPalette, h, kPaletteBytes);
                          // The callback is installed on purpose: the palette the job already
                          // holds must take precedence over it.
                          seq.setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0,
                                        reinterpret_cast<std::intptr_t>(Unexpected()), 1);
                        });
  ASSERT_EQ(result, 1);
  // Type 4 delivers the indices with 8 bits a pixel, where the type 3 job above got colours. The
  // depth is checked first because the pixel comparison relies on it.
  ASSERT_EQ(got.buf.depth, 8);
  ExpectSamePixels(got, Indexed(palette, kDitherDiffusion, kPaletteUniform, false));
}

TEST_F(IndexColorTest, WithoutPaletteOrCallbackTheRunFails) {
  SInt16 result = 0;
  // No hook is given, so the module has neither a palette block nor a callback to make one, and
  // the run must end with an error instead of delivering a picture.
  RunModule({{"fkin"}, {"indc", "a", 1}, {"mom ", "b", 1}}, 1, &result, Palette(kPaletteUniform, kDitherNone), 8, 3);
  EXPECT_EQ(result, -21625);
}

}  // namespace colormodules_test
