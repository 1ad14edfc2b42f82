// SPDX-License-Identifier: GPL-3.0-or-later
#include "../../jobs/tests/ColourRoot.h"
#include "ModuleFixtures.h"

#include <servicore/NegFilmModules.h>
#include <servicore/NegFilmProfiles.h>

#include <filmdata/FilmData.h>
#include <pixelmill/ApplyLut.h>
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/ColorTemperature.h>
#include <pixelmill/FilmTables.h>

namespace negfilmmodules_test {

using namespace moduletest;

// The scanner end: answers the greatest output depth with 16 bits.
class DeepInput : public FakeInput {
 public:
  using FakeInput::FakeInput;
  // The base call comes first so that every other packet keeps FakeInput's handlers, and so that
  // the base cannot overwrite the handler set here. Only an object query for the output depth is
  // diverted; a continue packet still goes to the base's own strip production.
  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override {
    FakeInput::prepareEntry(p, pre, forward, post);
    if (p->action == kActObject && p->objectType == kObjMaxOutputDepth) *pre = AsPre(&DeepInput::answerDepth);
  }
  // The query carries the address of an SInt16 in data2, and the answer is written there. A result
  // of 1 reports success, and handing back the same packet ends the query here with its data
  // filled in.
  SSEQPacket* answerDepth(SSEQPacket* p, SSEQPacket*, SInt16& result) {
    *reinterpret_cast<SInt16*>(p->data2) = 16;
    result = 1;
    return p;
  }
};

class DeepSequence : public TestSequence {
 public:
  // A virtual call made from the base constructor would not reach this class's newModule, so the
  // base is told to defer. construct(0) then runs from this body, where the override is already in
  // force.
  explicit DeepSequence(ModuleTableHdl table) : TestSequence(table, DeferConstruction{}) {
    fConstructResult = construct(0);
  }
  // Only the fake input is replaced; the film module and the memory output still come from the
  // base factory.
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    if (e->moduleType == FourCC("fkin")) return new DeepInput(e, n);
    return TestSequence::newModule(e, n, flags);
  }
};

// At 16 pixels a row takes 16, 32, 48 or 96 bytes in the job layouts used here, each a multiple of
// four.
constexpr SInt32 kWidth = 16;

// A zeroed image with its own storage. The plane set by bind stays valid when the result is moved,
// because a moved vector keeps its storage; a copy would still point into the first image's bytes
// until bind is called on it.
Image Blank(SInt16 depth, SInt16 format, SInt32 width, SInt32 height) {
  Image im;
  im.buf = IMAGEBUF{depth, format, SInt32(Pixels2Bytes(depth, 1, width)), width, height, {}, {}};
  im.bytes.assign(std::size_t(im.buf.rowBytes) * std::size_t(height), 0);
  im.bind();
  return im;
}

// The scanner's 48-bit image of the job's size.
Image DeepSource(SInt32 height) {
  // The one-row image lends only its layout: SourceImage sets the real height and allocates and
  // binds its own bytes.
  const Image like = Blank(48, kIBFormatcrgb, kWidth, 1);
  return SourceImage(like.buf, kWidth, height);
}

class NegFilmTest : public colourtest::ColourTest {
 protected:
  void SetUp() override {
    Log().clear();
    // The limit is static and so shared between tests. It is set far above any image height here,
    // which leaves the strip size to the buffers and the requested strip count.
    FakeInput::RowsPerStrip() = 1 << 30;
    const std::string path = root_.Join("film.N7");
    ASSERT_TRUE(filmdata::WriteBytes(path, filmdata::FilmTableImage(filmdata::kShippedStocks[0])));
    // The return value is a handle carried in an integer, so it is checked to be positive before
    // it is cast and kept.
    const intptr_t started = NEG_Start(path.c_str(), 16);
    ASSERT_GT(started, 0);
    film_ = reinterpret_cast<Handle>(started);
  }
  void TearDown() override { NEG_Finish(film_); }

  // The returned function captures the fixture and reads film_ when it is called, not when it is
  // made, so it must run while the test and its film job are alive.
  std::function<void(Settings&)> Job(SInt16 material) {
    return [this, material](Settings& s) {
      s.uipb->setS16(uipb::kMaterial, material);
      // The settings field is 32 bits wide, so the film job goes in as an ID instead of a pointer.
      s.uisb->set32(uisb::kNegProfileRef, HandleToID(film_));
      s.uisb->set16(uisb::kColorTemperature, kNeutralColorTemperature);  // no colour processing needed
    };
  }
  Handle film_ = nullptr;
};

struct NegCase {
  const char* name;
  SInt16 bits;
  SInt16 type;
  SInt16 inputShare;  // a larger input buffer lets a strip outgrow the output buffer at 48 bits
};

class NegFilmConversionTest : public NegFilmTest, public ::testing::WithParamInterface<NegCase> {};

// The film table over the whole scan, then the reduction to the job's layout.
TEST_P(NegFilmConversionTest, StripsMatchTheFilmTableAndStayInsideTheOutputBuffer) {
  const NegCase& c = GetParam();
  // A share is 65,536 bytes. 700 rows of 16 pixels at 6 bytes take 67,200 bytes, too many for one
  // share, while the same rows reduced to 8-bit grey take only 11,200.
  const SInt32 height = 700;  // one strip holds more converted bytes than a one-share output buffer
  FakeInput::Size() = ImageInfo{kWidth, height, 0};
  SInt16 result = 0;
  // The closing 1 is the buffer minimum in bytes. With 0 the modules' own minimum would apply and
  // could enlarge the buffers beyond the shares this test depends on.
  Image got = RunModule<DeepSequence>({{"fkin"}, {"ngFP", "a", c.inputShare}, {"mom ", "b", 1}}, 1, &result,
                                      Job(kMaterialNegative), c.bits, c.type, {}, 1);
  ASSERT_EQ(result, 1);
  Image scan = DeepSource(height);
  Image converted = Blank(48, kIBFormatcrgb, kWidth, height);
  // The reference uses the same film job as the module, but in a single call over all 700 rows, so
  // any error at a strip boundary shows as a difference.
  ASSERT_EQ(NEG_Continue(film_, &scan.buf, &converted.buf), noErr);
  Image want = Blank(got.buf.depth, got.buf.format, kWidth, height);
  if (c.type == 2) {
    // A grey job keeps the middle channel of each 6-byte pixel. For x = 3 the pixel starts at byte
    // 18, so bytes 20 and 21 are copied to bytes 6 and 7 of the grey row.
    Image green = Blank(16, 0, kWidth, height);
    for (SInt32 y = 0; y < height; ++y)
      for (SInt32 x = 0; x < kWidth; ++x)
        std::memcpy(&green.bytes[std::size_t(y * green.buf.rowBytes + 2 * x)],
                    &converted.bytes[std::size_t(y * converted.buf.rowBytes + 6 * x + 2)], 2);
    converted = std::move(green);
    converted.bind();
  }
  if (c.bits == 8) {
    const SInt16 channels = c.type == 2 ? 1 : 7;
    // The table has one single-byte entry for each of the 65536 values of a 16-bit sample. With
    // the adjustments at 0 it only narrows the samples to 8 bits.
    LUT* narrow = NewLut(channels, 65536, 1);
    ASSERT_EQ(IP2_IPBrightness2Lut(0, 0, 0, 0, channels, narrow), 1);
    ASSERT_EQ(IPApplyLut(&converted.buf, &want.buf, nullptr, nullptr, narrow), 1);
    DisposLut(narrow);
  } else {
    // At 16 bits the converted image already has the job's layout, so it replaces the blank one
    // without a further step.
    want = std::move(converted);
    want.bind();
  }
  ExpectSamePixels(got, want);
}

// With two shares the input buffer can hold all 700 rows of 96 bytes; with one it holds 682 whole
// rows.
INSTANTIATE_TEST_SUITE_P(Jobs, NegFilmConversionTest,
                         ::testing::Values(NegCase{"Grey8", 8, 2, 2}, NegCase{"Grey16", 16, 2, 2},
                                           NegCase{"Rgb24", 8, 3, 2}, NegCase{"Rgb24SameBuffers", 8, 3, 1},
                                           NegCase{"Rgb48", 16, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NegFilmTest, OtherMaterialsPassStripsThroughAndKeepTheJobsLayout) {
  FakeInput::Size() = ImageInfo{kWidth, 9, 0};
  for (SInt16 material : {kMaterialReflective, kMaterialPositive}) {
    SInt16 result = 0;
    Image got = RunModule<DeepSequence>({{"fkin"}, {"ngFP", "a", 1}, {"mom ", "b", 1}}, 2, &result, Job(material), 8, 2);
    ASSERT_EQ(result, 1);
    // The source below is built in the output's own layout, so a strip left at 16 bits would be
    // compared with a 16-bit source. The depth therefore needs its own check.
    ASSERT_EQ(got.buf.depth, 8);
    ExpectSamePixels(got, SourceImage(got.buf, kWidth, 9));
  }
}

// ---- Colour processing -------------------------------------------------------------

class NegColorTest : public NegFilmTest {
 protected:
  void SetUp() override {
    NegFilmTest::SetUp();
    const std::string folder = colourtest::ColourDataFolder(root_);
    // The file name and the initialisation use the same number, 0x41, and the file is in place
    // before NEGCFPM_Init is called.
    ASSERT_TRUE(filmdata::WriteBytes(folder + "/" + filmdata::ColorProcessName(0x41), filmdata::ColorProcessImage()));
    ASSERT_EQ(NEGCFPM_Init(kMaterialNegative, 0x41), 1);
  }
  void TearDown() override {
    NEGCFPM_Term();
    NegFilmTest::TearDown();
  }
};

TEST_F(NegColorTest, StripsMatchTheColourProcessAtTheJobsTemperature) {
  FakeInput::Size() = ImageInfo{kWidth, 9, 0};
  auto job = [this](Settings& s) {
    // Job sets the neutral temperature, so it has to run before 6500 replaces it.
    Job(kMaterialNegative)(s);
    s.uisb->set16(uisb::kColorTemperature, 6500);
  };
  SInt16 result = 0;
  Image got = RunModule({{"fkin"}, {"ngCP", "a", 1}, {"mom ", "b", 1}}, 3, &result, job, 16, 3);
  ASSERT_EQ(result, 1);
  const unsigned char* scanner = nullptr;
  NEGCFPM_GetCPProfilePath(&scanner, nullptr);
  // The reference starts from the profile path the colour manager reports and the job's 6500, then
  // converts all nine rows in one call, against three strips in the sequence.
  const auto process = reinterpret_cast<Handle>(CP_Start(reinterpret_cast<const char*>(scanner), "", 6500));
  ASSERT_NE(process, nullptr);
  Image scan = DeepSource(9);
  Image want = Blank(48, kIBFormatcrgb, kWidth, 9);
  ASSERT_EQ(CP_Continue(process, &scan.buf, &want.buf), noErr);
  CP_Finish(process);
  ExpectSamePixels(got, want);
}

// A held colour-process job is finished before the next starts: no record
// outlives its packet (the sanitizer's leak check sees the rest).
TEST_F(NegColorTest, ASecondScanParametersPacketFinishesTheHeldProcess) {
  FakeInput::Size() = ImageInfo{kWidth, 9, 0};
  ModuleTableHdl table = MakeTable({{"fkin"}, {"ngCP", "a", 1}, {"mom ", "b", 1}});
  Settings s(16, 3);
  Job(kMaterialNegative)(s);
  s.uisb->set16(uisb::kColorTemperature, kNeutralColorTemperature);
  {
    // The inner scope destroys the sequence before the table it was built from is disposed of.
    TestSequence seq(table);
    BufferListRef list = seq.allocation(1 << 16, 0, 0);
    ImageInfo info{kWidth, 9, 0};
    ASSERT_EQ(seq.doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters, list, s.uisb, s.uipb, 0, nullptr, &info,
                             nullptr, nullptr),
              1);
    BaseModule* module = nullptr;
    // The module's address comes back through the last argument. Asking by module type is what
    // makes the static_cast below valid.
    ASSERT_EQ(seq.getModule(nullptr, kNegColorProcessModuleType, kObjModuleID, 0, 0, 0,
                            reinterpret_cast<std::intptr_t>(&module)),
              1);
    auto* ngcp = static_cast<NegColorProcessModule*>(module);
    // The ID is kept instead of the handle: after the record is freed it can still be looked up,
    // giving null. Comparing handles could mislead, since a new process may land at the old
    // address.
    const UInt32 first = HandleToID(ngcp->process());
    ASSERT_NE(IDToHandle(first), nullptr);
    ASSERT_EQ(seq.doSequence(kSeqParameters, list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr), 1);
    EXPECT_EQ(IDToHandle(first), nullptr);
    EXPECT_NE(ngcp->process(), nullptr);
    // A material without colour processing must also finish the held process, and start none in
    // its place.
    s.uipb->setS16(uipb::kMaterial, kMaterialReflective);
    ASSERT_EQ(seq.doSequence(kSeqParameters, list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr), 1);
    EXPECT_EQ(ngcp->process(), nullptr);
    EXPECT_FALSE(ngcp->isModuleEnable());
    seq.doSequence(kSeqTerm, list, s.uisb, s.uipb, 0, nullptr, &info, nullptr, nullptr);
    seq.deallocation(list);
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

}  // namespace negfilmmodules_test
