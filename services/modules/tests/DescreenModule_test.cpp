// SPDX-License-Identifier: GPL-3.0-or-later
// The descreen module in sequences (scan input -> 'desc' -> memory output):
// the mode and the resolution it chooses, a halftone screen descreened band
// by band exactly as the engine does it over the whole image, resampling
// alone, the pass-through, and its failures unwinding.
#include "HalftoneFixture.h"
#include "ModuleFixtures.h"

#include <servicore/DescreenModule.h>

#include <pixelmill/Interpolate.h>
#include <toolbox/Folders.h>

#include <cstdlib>
#include <string>

using halftonetest::Halftone;

namespace descreenmodule_test {

using namespace moduletest;

constexpr SInt32 kUnits = 28800;  // the frame and output size: 60 px at 300 dpi, 120 px at 600 dpi
constexpr SInt32 kOptical = 2400;

// A scanner that reads a picture of `Picture()` at whatever resolution it is
// told, answers its optical resolution (unless told not to) and records
// what the sequence asked of it.
class ScanInput : public Recording<InputModule> {
 public:
  using Recording::Recording;
  struct State {
    std::vector<UInt8> picture;  // grey, one byte a pixel
    SInt32 width = 0, height = 0;
    bool answersOptical = true;
    SInt32 rowsPerStrip = 1 << 30;
    SInt32 shift = 0;  // rows the answer is moved down by (a faulty scanner)
    // Recorded.
    UInt32 resolution = 0;
    SInt32 outputWidth = 0;
    ImageInfo asked{};
    SInt32 rowsDelivered = 0;
    std::vector<LONGRECT> requests;
  };
  static State& S() {
    static State s;
    return s;
  }

  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override {
    InputModule::prepareEntry(p, pre, forward, post);
    if (p->action == kActContinue) *pre = AsPre(&ScanInput::produce);
    if (p->action == kActObject && p->objectType == kObjOpticalRes) *pre = AsPre(&ScanInput::optical);
  }
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override {
    const auto* settings = reinterpret_cast<const UISB*>(p->data);
    S().resolution = settings->u32(uisb::kResolution);
    S().outputWidth = settings->s32(uisb::kOutputWidth);
    return InputModule::doPreScanParams(p, spare, result);
  }
  SSEQPacket* optical(SSEQPacket* p, SSEQPacket*, SInt16& result) {
    result = 0;
    if (!S().answersOptical) return p;
    *reinterpret_cast<SInt32*>(p->data2) = kOptical;
    result = 1;
    return p;
  }
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) override {
    auto* x = reinterpret_cast<ImageInfoExchange*>(p->data);
    S().asked = x->request;
    fInput = ImageInfo{S().width, S().height, S().width};
    x->result = fInput;
    result = 1;
    return p;
  }
  SSEQPacket* produce(SSEQPacket* p, SSEQPacket*, SInt16& result) {
    auto* info = reinterpret_cast<SSEQContinueInfo*>(p->data);
    S().requests.push_back(info->requested);
    info->returned = info->requested;
    info->returned.bottom = std::min(info->requested.bottom, info->requested.top + S().rowsPerStrip);
    XactionDesc* o = out();
    const SInt32 rows = info->returned.bottom - info->returned.top;
    for (SInt32 y = 0; y < rows; ++y)
      std::memcpy(o->image.planes[0] + std::size_t(y) * std::size_t(o->image.rowBytes),
                  &S().picture[std::size_t((info->returned.top + y) * S().width)], std::size_t(S().width));
    S().rowsDelivered += rows;
    info->returned.top += S().shift;
    info->returned.bottom += S().shift;
    result = 1;
    return p;
  }
};

// Knows the scanner and the descreen module, and keeps the latter.
class DescSequence : public TestSequence {
 public:
  explicit DescSequence(ModuleTableHdl table) : TestSequence(table, DeferConstruction{}) {
    fConstructResult = construct(0);
  }
  BaseModule* newModule(const ModuleDesc* e, KVsaNode** n, long flags) override {
    if (e->moduleType == FourCC("scan")) return new ScanInput(e, n);
    if (e->moduleType == kDescreenModuleType) return desc = new DescreenModule(e, n);
    return TestSequence::newModule(e, n, flags);
  }
  DescreenModule* desc = nullptr;
};

// Mean difference between vertically neighbouring pixels: the ink changes
// only from left to right, so what remains of it is the screen.
double VerticalRipple(const std::vector<UInt8>& img, SInt32 width, SInt32 rowBytes, SInt32 height) {
  double sum = 0;
  for (SInt32 y = 1; y < height; ++y)
    for (SInt32 x = 0; x < width; ++x)
      sum += std::abs(int(img[std::size_t(y * rowBytes + x)]) - int(img[std::size_t((y - 1) * rowBytes + x)]));
  return sum / double(width * (height - 1));
}

// The job: grey 8 bits, frame and output kUnits square, at `resolution`.
std::function<void(Settings&)> Job(UInt32 resolution, SInt16 screen, const std::function<void(Settings&)>& more = {}) {
  return [=](Settings& s) {
    s.uisb->set32(uisb::kResolution, resolution);
    s.uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, kUnits, kUnits});
    s.uisb->setS32(uisb::kOutputWidth, kUnits);
    s.uisb->setS32(uisb::kOutputHeight, kUnits);
    s.uisb->setS16(uisb::kDescreen, screen);
    if (more) more(s);
  };
}

class DescreenModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log().clear();
    ScanInput::S() = ScanInput::State{};
    Scan(Halftone(120), 120);
    const std::string maker = TBInstalledPath(kTBInstallData, "Application Support/Korvessa");
    FSSpec folder{};
    ASSERT_EQ(PathToFSSpec(maker.c_str(), &folder), noErr);
    ASSERT_EQ(DSCRN_Init(&folder, nullptr), 1);
  }
  void TearDown() override { DSCRN_Term(); }

  static void Scan(std::vector<UInt8> picture, SInt32 size) {
    ScanInput::S().picture = std::move(picture);
    ScanInput::S().width = ScanInput::S().height = size;
  }

  // The whole sequence, the caller asking for a `out` x `out` image in
  // `strips` strips; the buffers hold at least `bufferMinimum` bytes, by
  // default what the modules ask for.
  static constexpr long kSmallestBuffers = 1;
  Image Run(const std::function<void(Settings&)>& job, SInt32 out, SInt16 strips, SInt16* result,
            DescreenModule::Mode* mode = nullptr, BufferReq* req = nullptr, long bufferMinimum = 0) {
    const ImageInfo request{out, out, 0};
    return RunModule<DescSequence>(
        {{"scan"}, {"desc", "a", 1}, {"mom ", "b", 1}}, strips, result, job, 8, 2, {}, bufferMinimum,
        [&](DescSequence& seq) {
          if (mode) *mode = seq.desc->mode();
          if (req) {
            *req = BufferReq{1, 0, 0};
            seq.bufferRequirements(req);
          }
        },
        &request);
  }

  // The picture descreened by the engine alone, in one buffer, from 600 to
  // 300 dpi with the smallest block.
  // `blocks`, when given, receives the rows of the first output block as the
  // engine foresees it, then those of each block it makes.
  static std::vector<UInt8> EngineOnTheWholeImage(const std::vector<UInt8>& src, SInt32 size, SInt32 out,
                                                  std::vector<SInt32>* blocks = nullptr) {
    DescreenParam p{UInt16(kOptical), 150, 300, 2, 11};
    long scan = 0;
    EXPECT_EQ(DSCRN_Parameter(&p, &scan), 1);
    const SInt32 sizes[4] = {out, out, size, size};
    LONGRECT in{}, block{};
    EXPECT_EQ(DSCRN_GetMinInOutRect(sizes, &in, &block), 1);
    if (blocks) blocks->push_back(block.bottom - block.top);
    DescreenBuffers b{};
    EXPECT_EQ(DSCRN_Negotiate(&in, &block, &b), 1);
    b.blur = NewHandle(b.blurSize);
    b.work = NewHandle(b.workSize);
    std::vector<UInt8> dst(std::size_t(out * out));
    EXPECT_EQ(DSCRN_Start(&in, &block, size, out, &b), 1);
    for (int steps = 0; !(in.left == 0 && in.top == 0 && in.right == 0 && in.bottom == 0) && steps <= size; ++steps) {
      if (blocks) blocks->push_back(block.bottom - block.top);
      EXPECT_EQ(DSCRN_Continue(&in, &block, &src[std::size_t(in.top * size)], &dst[std::size_t(block.top * out)], &b), 1);
    }
    DSCRN_Finish(&b);
    DisposeHandle(b.blur);
    DisposeHandle(b.work);
    return dst;
  }

  static Image Grey(std::vector<UInt8> bytes, SInt32 size) {
    Image im;
    im.buf.depth = 8;
    im.buf.width = im.buf.height = im.buf.rowBytes = size;
    im.bytes = std::move(bytes);
    im.bind();
    return im;
  }
};

// ---- Descreening -----------------------------------------------------------------------

struct BandCase {
  const char* name;
  SInt16 strips;        // the caller's strips of output rows
  SInt32 rowsPerStrip;  // rows the scanner gives at a time
};

class DescreenBands : public DescreenModuleTest, public ::testing::WithParamInterface<BandCase> {};

// Every scan row is read once, in order; the output rows equal those the
// engine makes from the whole image in one buffer, and the screen is gone.
TEST_P(DescreenBands, RemoveTheScreenAsTheEngineDoesOnTheWholeImage) {
  const BandCase& c = GetParam();
  ScanInput::S().rowsPerStrip = c.rowsPerStrip;
  SInt16 result = 0;
  Image got = Run(Job(300, 150), 60, c.strips, &result);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(ScanInput::S().resolution, 600u);
  EXPECT_EQ(ScanInput::S().rowsDelivered, 120);
  for (std::size_t i = 1; i < ScanInput::S().requests.size(); ++i)
    EXPECT_GE(ScanInput::S().requests[i].top, ScanInput::S().requests[i - 1].top);
  ASSERT_EQ(got.buf.width, 60);
  ASSERT_EQ(got.buf.height, 60);
  const Image want = Grey(EngineOnTheWholeImage(Halftone(120), 120, 60), 60);
  ExpectSamePixels(got, want);
  const double before = VerticalRipple(Halftone(120), 120, 120, 120);
  const double after = VerticalRipple(got.bytes, 60, got.buf.rowBytes, 60);
  EXPECT_GT(before, 50.0);
  EXPECT_LT(after, 2.0) << "screen ripple " << before << " -> " << after;
}

INSTANTIATE_TEST_SUITE_P(Strips, DescreenBands,
                         ::testing::Values(BandCase{"Whole", 1, 1 << 30}, BandCase{"FourStrips", 4, 1 << 30},
                                           BandCase{"SevenStripsScannerGivesSeven", 7, 7},
                                           BandCase{"RowByRowOutput", 60, 1 << 30},
                                           BandCase{"RowByRowScannerGivesThirteen", 60, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller may ask for another output size than the job's: the engine
// makes rows of that size, which fit the row bytes given downstream.
TEST_F(DescreenModuleTest, AnOutputSizeOtherThanTheJobsIsMadeAtThatSize) {
  SInt16 result = 0;
  Image got = Run(Job(300, 150), 50, 3, &result);
  ASSERT_EQ(result, 1);
  ASSERT_EQ(got.buf.width, 50);
  ExpectSamePixels(got, Grey(EngineOnTheWholeImage(Halftone(120), 120, 50), 50));
}

// An output buffer that cannot take the engine's first block fails the
// start; one row more and the run goes through.
TEST_F(DescreenModuleTest, AnOutputBufferBelowTheFirstBlockFailsTheStart) {
  std::vector<SInt32> blocks;
  const Image want = Grey(EngineOnTheWholeImage(Halftone(120), 120, 60, &blocks), 60);
  const ImageInfo request{60, 60, 0};
  for (SInt32 rows : {blocks[0] - 1, blocks[0]}) {
    SInt16 result = 0;
    Image got = RunModule<DescSequence>({{"scan"}, {"desc", "a", 1}, {"mom ", "b", -1, 0, 0, 0, rows * 60}}, 1,
                                        &result, Job(300, 150), 8, 2, {}, 0, {}, &request);
    if (rows < blocks[0]) {
      EXPECT_EQ(result, kDescBufferErr);
    } else {
      ASSERT_EQ(result, 1);
      ExpectSamePixels(got, want);
    }
  }
}

// ---- Mode and resolution ------------------------------------------------------------------

struct ModeCase {
  const char* name;
  UInt32 resolution;
  SInt16 outputResMode;  // the factor folded into the resolution
  SInt32 frameScale;     // frame = output x this
  SInt16 screen, dust, preference, material;
  DescreenModule::Mode mode;
  UInt32 scanResolution;   // what the scanner is told
  SInt32 scanSize;         // columns and rows it is asked for
  SInt32 outSize;          // columns and rows made
  SInt32 copyOutputWidth;  // the output width the scanner finds in the settings
};

constexpr auto kDesc = DescreenModule::kDescreening;
constexpr auto kInterp = DescreenModule::kInterpolation;

class DescreenModes : public DescreenModuleTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DescreenModes, ChooseTheModeAndTellTheScannerItsResolution) {
  const ModeCase& c = GetParam();
  ModuleTableHdl table = MakeTable({{"scan"}, {"desc", "a", 1}, {"mom ", "b", 1}});
  Settings s(8, 2);
  Job(c.resolution, c.screen, [&](Settings& st) {
    st.uisb->setS16(uisb::kOutputResMode, c.outputResMode);
    st.uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, kUnits * c.frameScale, kUnits * c.frameScale});
    st.uisb->setS16(uisb::kDustRemoval, c.dust);
    st.uipb->setS16(uipb::kInterpolationPref, c.preference);
    st.uipb->setS16(uipb::kMaterial, c.material);
  })(s);
  {
    DescSequence seq(table);
    ASSERT_EQ(seq.init(), 1);
    ASSERT_EQ(seq.parameters(s.uisb, s.uipb, 0), 1);
    EXPECT_EQ(seq.desc->mode(), c.mode);
    EXPECT_EQ(ScanInput::S().resolution, c.scanResolution);
    EXPECT_EQ(ScanInput::S().outputWidth, c.copyOutputWidth);
    // The job's own block keeps its values.
    EXPECT_EQ(s.uisb->u32(uisb::kResolution), c.resolution);
    EXPECT_EQ(s.uisb->s32(uisb::kOutputWidth), kUnits);
    if (c.mode != DescreenModule::kOff) {
      EXPECT_EQ(seq.desc->scanWidth(), c.scanSize);
      EXPECT_EQ(seq.desc->outputWidth(), c.outSize);
    }
    // Work memory: descreening asks for the engine's two buffers; resampling
    // for bands of 8 rows at least and of the whole scan at best.
    Size work[2] = {0, 0};
    seq.getModule(nullptr, kDescreenModuleType, kObjWorkBufferReq, 0, 0, reinterpret_cast<std::intptr_t>(work), 0);
    const DescreenBuffers& engine = seq.desc->engineBuffers();
    if (c.mode == kDesc) {
      EXPECT_GT(engine.workSize, 0);
      EXPECT_EQ(work[0], Size(engine.blurSize) + engine.workSize);
      EXPECT_EQ(work[1], work[0]);
    } else if (c.mode == kInterp) {
      EXPECT_GT(work[0], 0);
      EXPECT_LE(work[0], work[1]);
    } else {
      EXPECT_EQ(work[1], 0);
    }
    ScanInput::S().width = ScanInput::S().height = c.scanSize;
    ImageInfo info{c.outSize, c.outSize, 0};
    ASSERT_EQ(seq.imageInfo(&info), 1);
    EXPECT_EQ(info.width, c.outSize);
    EXPECT_EQ(ScanInput::S().asked.width, c.scanSize);
    seq.term();
  }
  DisposeHandle(reinterpret_cast<Handle>(table));
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, DescreenModes,
    ::testing::Values(ModeCase{"DescreenAtHalfTheOutput", 300, 0, 1, 150, 0, 0, 0, kDesc, 600, 120, 60, kUnits},
                      ModeCase{"FactorFoldedIn", 150, 3, 1, 150, 0, 0, 0, kDesc, 600, 120, 60, kUnits},
                      // Output half the frame: the frame at 150 dpi, at most
                      // the ruling, scanned at 600 without blur.
                      ModeCase{"ScalingFoldedIn", 300, 0, 2, 150, 0, 0, 0, kDesc, 600, 240, 60, 2 * kUnits},
                      ModeCase{"PreferenceResamples", 400, 0, 1, 0, 0, 1, 0, kInterp, 600, 120, 80, kUnits},
                      ModeCase{"LowResolutionScansAt150", 100, 0, 1, 0, 0, 1, 0, kInterp, 150, 30, 20, kUnits},
                      ModeCase{"BelowHalfOf150ScansAsAsked", 50, 0, 1, 0, 0, 1, 0, kInterp, 50, 10, 10, kUnits},
                      ModeCase{"DustRemovalReflective", 300, 0, 1, 0, 1, 0, 0, kInterp, 600, 120, 60, kUnits},
                      ModeCase{"DustRemovalFilm", 300, 0, 1, 0, 1, 0, 1, kInterp, 1200, 240, 60, kUnits},
                      ModeCase{"Off", 300, 0, 1, 0, 0, 0, 0, DescreenModule::kOff, 300, 60, 60, kUnits}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Resampling alone and pass-through ----------------------------------------------------

// With the preference the scanner reads at 600 dpi and the strips are
// resampled to 400 dpi: the rows of the interpolation service over the
// whole image at once, also when the scanner gives fewer rows than asked.
TEST_F(DescreenModuleTest, ResamplingStripsGivesTheWholeImageResampled) {
  for (const auto& [strips, rowsPerStrip] : {std::pair<SInt16, SInt32>{1, 1 << 30}, {5, 1 << 30}, {80, 1 << 30},
                                             {80, 1}, {5, 7}, {1, 13}}) {
    ScanInput::S().requests.clear();
    ScanInput::S().rowsDelivered = 0;
    ScanInput::S().rowsPerStrip = rowsPerStrip;
    SInt16 result = 0;
    Image got = Run(Job(400, 0, [](Settings& s) { s.uipb->setS16(uipb::kInterpolationPref, 1); }), 80, strips, &result);
    ASSERT_EQ(result, 1) << strips << " strips, " << rowsPerStrip << " rows a time";
    EXPECT_EQ(ScanInput::S().rowsDelivered, 120) << strips;
    Image want = Grey(std::vector<UInt8>(80 * 80), 80);
    const Image src = Grey(Halftone(120), 120);
    Handle work = NewHandle(IP_InterpolateNegotiate(2, &src.buf, &want.buf, 120));
    ASSERT_EQ(IP_InterpolateStart(work, 2, &src.buf, &want.buf), 1);
    ASSERT_EQ(IP_InterpolateBits(work, src.bytes.data(), want.bytes.data(), 120), 80);
    IP_InterpolateFinish(work);
    DisposeHandle(work);
    ExpectSamePixels(got, want);
  }
}

// Asked for more than the optical resolution, the scanner reads at 2400 dpi
// and the strips are enlarged, in buffers of a few rows: a band may bring a
// row more than its share of the output, which the output buffer still takes.
TEST_F(DescreenModuleTest, EnlargingStripsFitTheOutputBuffer) {
  Scan(Halftone(480), 480);
  for (const SInt32 resolution : {2850, 3300, 3600, 4400}) {
    const SInt32 out = SInt32(SInt64(480) * resolution / kOptical);
    for (const auto& [strips, rowsPerStrip] : {std::pair<SInt16, SInt32>{1, 1 << 30}, {1, 16}, {7, 16}, {3, 5}}) {
      ScanInput::S().rowsDelivered = 0;
      ScanInput::S().rowsPerStrip = rowsPerStrip;
      SInt16 result = 0;
      Image got = Run(Job(UInt32(resolution), 0, [](Settings& s) { s.uipb->setS16(uipb::kInterpolationPref, 1); }),
                      out, strips, &result, nullptr, nullptr, kSmallestBuffers);
      EXPECT_EQ(result, 1) << resolution << " dpi in " << strips << " strips of " << rowsPerStrip;
      EXPECT_EQ(ScanInput::S().rowsDelivered, 480);
      EXPECT_EQ(got.buf.height, out);
    }
  }
}

// Off, the strips pass unchanged, and the buffer request still asks for the
// job's channel size.
TEST_F(DescreenModuleTest, OffPassesStripsAndAsksForTheChannelSize) {
  Scan(Halftone(60), 60);
  SInt16 result = 0;
  DescreenModule::Mode mode = DescreenModule::kDescreening;
  BufferReq req{};
  Image got = Run(Job(300, 0), 60, 3, &result, &mode, &req);
  ASSERT_EQ(result, 1);
  EXPECT_EQ(mode, DescreenModule::kOff);
  EXPECT_GE(req.unitSize, Size(60 * 60));
  EXPECT_EQ(req.use, BaseModule::kOwnOutputBuffer);
  ExpectSamePixels(got, Grey(Halftone(60), 60));
}

// ---- Failures -----------------------------------------------------------------------------

struct FailureCase {
  const char* name;
  std::function<void(Settings&)> job;
  std::function<void()> arrange;
  SInt32 out;
  SInt16 code;
};

class DescreenFailures : public DescreenModuleTest, public ::testing::WithParamInterface<FailureCase> {};

// Each failure reaches the sequence with its code, and the run unwinds
// without a leak (the sanitizer checks).
TEST_P(DescreenFailures, StopTheSequenceWithTheirCodes) {
  const FailureCase& c = GetParam();
  if (c.arrange) c.arrange();
  SInt16 result = 0;
  Run(c.job, c.out, 4, &result);
  EXPECT_EQ(result, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DescreenFailures,
    ::testing::Values(FailureCase{"BlurBundleMissing", Job(300, 150), [] { DSCRN_Term(); }, 60, kDescEngineErr},
                      FailureCase{"NegotiationRefused", Job(300, 150), {}, 0, kDescEngineErr},
                      FailureCase{"EngineRefusesTheJob", Job(0, 150), {}, 60, kDescEngineErr},
                      FailureCase{"CMYKCannotBeDescreened",
                                  Job(300, 150, [](Settings& s) { s.uisb->setS16(uisb::kImageType, 5); }), {}, 60,
                                  kDescImageTypeErr},
                      FailureCase{"NoOpticalResolution", Job(300, 150), [] { ScanInput::S().answersOptical = false; },
                                  60, kDescOpticalResErr},
                      FailureCase{"RowsNotWhereTheBlockStarts", Job(300, 150),
                                  [] {
                                    ScanInput::S().rowsPerStrip = 5;
                                    ScanInput::S().shift = 1;
                                  },
                                  60, kDescStepErr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace descreenmodule_test
