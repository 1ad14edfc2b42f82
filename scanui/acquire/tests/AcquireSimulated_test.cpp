// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road through the acquire entry with nothing scripted but the
// windows: a host calls ScannerServiceEntry 4, 1, 2..., 3 while the real
// engine bundle drives the simulated scanner (SUITE_USB=simulated), the scan
// manager picks the final-scan table from the resources, and every band of
// each marked job must be the scanner's test page as the job's final-scan
// table makes it.
#include "AcquireFixture.h"
#include "PreviewWindowRecord.h"

#include <glimmerset/AcquireInterface.h>
#include <glimmerset/InterfaceManager.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewWindow.h>

#include <servicore/ColorModules.h>
#include <servicore/ColorProfiles.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/HalftoneModules.h>
#include <servicore/ImageFilters.h>
#include <servicore/LchBuffers.h>
#include <servicore/NewJobs.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UIStrings.h>
#include <simscanner/SimScanner.h>
#include <simscanner/originals/Chart.h>
#include <testsupport/BuildTree.h>
#include <testsupport/FileModules.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/WindowPixels.h>

#include <colourdata/ColourData.h>

#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/CurveTables.h>
#include <pixelmill/Diffusion.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/ImageMode.h>
#include <pixelmill/IndexedColor.h>
#include <pixelmill/LabLch.h>
#include <pixelmill/LchTables.h>
#include <pixelmill/Lut.h>
#include <pixelmill/ShadowHighlight.h>

#include <lcms2.h>

#include <toolbox/Controls.h>
#include <toolbox/DeviceWaits.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>
#include <toolbox/UITestDriver.h>

#include <widgetry/WindowMenuBar.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <utility>

using namespace acquiretest;

namespace {

using namespace acquirerecord;

constexpr SInt32 kDpi = 400;
constexpr SInt32 kUnitsPerPixel = 144000 / kDpi;

struct SimJob {
  SInt16 type;
  SInt32 width, height;
  SInt16 paletteKind = 1;  // indexed jobs: 1 uniform, 2 adaptive
  void (*edit)(UISB*) = nullptr;  // the job's tool settings
  SInt16 bits = 8;
};

std::vector<SimJob>& SimJobs() {
  static std::vector<SimJob> jobs;
  return jobs;
}
// The colour-management option word the interface leaves in the parameter
// block (what the user chose in the colour-management set-up).
UInt16& CMSOptions() {
  static UInt16 options = 0;
  return options;
}
// The output levels the interface leaves in the parameter block (the
// white/black-point preferences): master, then cyan to black; shadows,
// then highlights.
constexpr std::size_t kCMYKOutShadows = 1148, kCMYKOutHighlights = 1164, kMasterOutShadow = 1156,
                      kMasterOutHighlight = 1172;
struct OutputRange {
  std::array<UInt16, 5> shadow, highlight;
};
OutputRange& OutputLevels() {
  static OutputRange range{};
  return range;
}
// The colour-tool mode word (1: the LCH tools).
SInt16& ColourTools() {
  static SInt16 tools = 0;
  return tools;
}

void AddSimJob(const SimJob& spec) {
  Handle h = NewUISBHandleClear();
  auto* s = reinterpret_cast<UISB*>(*h);
  GetDefaultUISB(s, 0, 0);
  s->setS16(uisb::kImageType, spec.type);
  s->setS16(uisb::kBitsPerChannel, spec.bits);
  s->setS16(uisb::kMarked, 1);
  if (spec.type == 4) {
    s->setS16(uisb::kPaletteMethod, spec.paletteKind);
    s->setS16(uisb::kDithering, kDitherNone);
  }
  s->set32(uisb::kResolution, kDpi);
  s->setRect(uisb::kScanFrame, LONGRECT{0, 0, spec.width * kUnitsPerPixel, spec.height * kUnitsPerPixel});
  s->setS32(uisb::kOutputWidth, spec.width * kUnitsPerPixel);
  s->setS32(uisb::kOutputHeight, spec.height * kUnitsPerPixel);
  if (spec.edit) spec.edit(s);
  SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
  DisposeUISBHandle(h, kAllBlocksMask);
}

class AcquireSimulatedTest : public ::testing::Test {
 protected:
  AcquireSimulatedTest() {
    testsupport::InstallProfiles(root_);
    setenv("SUITE_USB", "simulated", 1);
    setenv("SUITE_SIM_ORIGINAL", "stripes", 1);  // the page each job is compared with
    TBUSBSetBackend(nullptr);
    // The engine waits out the scanner's busy answers on the clock itself.
    TBClockSetManual(false);
    const std::string engines = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers");
    std::filesystem::create_directories(engines);
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), engines + "/EngineR26QT.se", std::filesystem::copy_options::recursive);
    Notices().clear();
    ColourTools() = 0;
    ResetAcquireHooks();
    AcquireHooks& h = GetAcquireHooks();
    h.sendNotice = [](SInt16 notice, UInt32, SInt16 list) -> SInt16 {
      Notices().push_back({notice, list});
      return 0;
    };
    h.showUI = [](SInt16, UIPB* uipb) -> SInt16 {
      uipb->set16(uipb::kCMSFlags, CMSOptions());
      uipb->setS16(uipb::kAutoCorrectionMode, ColourTools());
      OutputRange& out = OutputLevels();
      out.shadow[0] = uipb->u16(kMasterOutShadow);
      out.highlight[0] = uipb->u16(kMasterOutHighlight);
      for (std::size_t k = 1; k < 5; ++k) {
        out.shadow[k] = uipb->u16(kCMYKOutShadows + 2 * (k - 1));
        out.highlight[k] = uipb->u16(kCMYKOutHighlights + 2 * (k - 1));
      }
      for (const SimJob& j : SimJobs()) AddSimJob(j);
      return 0;
    };
    h.processEvent = [](EventRecord*) -> SInt16 { return 0x11; };
  }
  ~AcquireSimulatedTest() override {
    if (host_.started) host_.Call(kSelFinish);
    // A Stop's request holds until the next work: it ends with the test.
    TBResumeDeviceWaits();
    SInt16 about = 1;
    host_.Call(kSelShowAboutBox, &about);
    ResetAcquireHooks();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
    unsetenv("SUITE_SIM_ORIGINAL");
    unsetenv("SUITE_SIM_FAULT");
  }

  // The image of the current job, the first `rowBytes` of every row.
  std::vector<UInt8> Image(SInt32 rowBytes, SInt16* last) {
    std::vector<UInt8> image;
    for (int guard = 0; guard < 1000; ++guard) {
      *last = host_.Call(kSelContinue);
      if (*last != 0 || !host_.Band()) break;
      for (SInt32 y = host_.Rect32(0); y < host_.Rect32(2); ++y) {
        const UInt8* row = host_.Band() + std::size_t(y - host_.Rect32(0)) * std::size_t(host_.rec.s32(kRowBytes));
        image.insert(image.end(), row, row + rowBytes);
      }
    }
    return image;
  }

  std::vector<UInt8> ProfileBytes() const {
    Handle h = IDToHandle(host_.rec.u32(kProfile));
    if (!h) return {};
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + host_.rec.s32(kProfileSize));
  }

  // What a stopped busy scan left (StopABusyScan).
  struct BusyStop {
    bool clicked = false;
    SInt16 last = 0;                 // the scan's last answer to the host
    std::string status, settings;    // the progress window's lines at the Stop
    std::string defaultSettings;     // the name of the scanner's default settings
    int noticesAtStop = 0;           // times the engine had said the wait
  };
  void StopABusyScan(const std::vector<SimJob>& jobs, BusyStop* stop);
  // Counts the engine's busy notices from now on.
  void HearBusyNotices();
  // The simulated scanner takes `fault` (as SUITE_SIM_FAULT says it), its
  // busy notices are counted, and the host starts the acquisition of `jobs`.
  void StartWithFault(const char* fault, const std::vector<SimJob>& jobs);
  // Two jobs on a scanner that turns busy once an image has come
  // (busy@end): the first job's image comes whole, before its wind-down.
  void ScanTheFirstOfTwoJobsBusyAtItsEnd();
  // Stop clicked in the progress window once the engine has said it waits
  // for the busy scanner and the window says so, its lines read first.
  void StopOnceTheWaitIsSaid(BusyStop* stop);
  // While the progress window says the wait for the busy scanner (its
  // first words kept in `status`), the time passes quickly, until looks_
  // reaches kLooks.
  void PassTheBusyTime(std::string* status);
  // The next start (Prepare, no splash, Start) brings the windows back:
  // once the preview shows, its status is read (its picture saved as
  // `picture`), and the person leaves as `leave` does. The status read.
  std::string ReadThePreviewStatusAndLeave(const char* picture, void (*leave)());
  // The windows brought back by the next start (Prepare, no splash,
  // Start), the person reading the preview's status (its picture saved as
  // `picture`) and leaving: they came back on the scanner left busy,
  // without a question, saying it is still busy (`status`), and with the
  // engine's busy notices still at `notices` (the scanner not waited for
  // again).
  void ExpectTheWindowsBackOnTheBusyScanner(int notices, const char* picture,
                                            const char* status = "The scanner is still busy: wait until it has finished");
  // The next start brings the framework's own windows, as with a display
  // (the dropper's readouts installed as the suite installs them).
  void WindowsAtTheNextStart();

  testsupport::TempRoot root_;
  TBUITestSession session_;
  Host host_;
  // StopOnceTheWaitIsSaid's look at the progress window.
  std::function<void()> stopWhenSaid_;
  std::shared_future<void> busySaid_;
  int looks_ = 0;
  // PassTheWindDownsBusyTime's turns, and the notices it let time pass at.
  std::function<void()> passTime_;
  int noticesPassed_ = 0;
};

// A colour job tagged with the RGB destination profile and a grey job with
// its grey profile, scanned across acquire-again: the exact description,
// the profile the host takes, and the test page in every band.
TEST_F(AcquireSimulatedTest, EveryMarkedJobArrivesAsTheTestPage) {
  SimJobs() = {SimJob{3, 10, 12}, SimJob{2, 7, 9}};
  CMSOptions() = 0x41;  // colour management on, the profile handed to the host, no matching
  host_.rec.setS32(kMaxDataSize, 8000000);
  host_.rec.setS32(kAcceptsProfile, 1);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  for (std::size_t job = 0; job < SimJobs().size(); ++job) {
    SCOPED_TRACE(job);
    const SimJob& spec = SimJobs()[job];
    const int channels = spec.type == 3 ? 3 : 1;
    ASSERT_EQ(0, host_.Call(kSelStart));
    EXPECT_EQ(spec.type == 3 ? 3 : 1, host_.rec.s16(kImageMode));
    EXPECT_EQ(8, host_.rec.s16(kDepth));
    EXPECT_EQ(channels, host_.rec.s16(kPlanes));
    EXPECT_EQ(spec.width, host_.rec.s32(kWidth32));
    EXPECT_EQ(spec.height, host_.rec.s32(kHeight32));
    EXPECT_EQ(spec.width, host_.rec.s16(kWidth16));
    EXPECT_EQ(spec.height, host_.rec.s16(kHeight16));
    EXPECT_EQ(UInt32(kDpi) << 16, host_.rec.u32(kHRes));
    if (spec.type == 3) {
      FSSpec rgb{};
      std::string path;
      ASSERT_EQ(1, CMSM_GetDefaultProfiles(&rgb, nullptr, nullptr));
      ASSERT_EQ(noErr, FSSpecToPath(&rgb, &path));
      std::ifstream in(path, std::ios::binary);
      const std::vector<UInt8> want{std::istreambuf_iterator<char>(in), {}};
      ASSERT_FALSE(want.empty());
      EXPECT_EQ(want, ProfileBytes());
      DisposeHandle(IDToHandle(host_.rec.u32(kProfile)));  // the host owns the profile it took
    } else {
      // A grey image carries the grey profile its scanner profile makes:
      // a grey level shows as that profile shows the neutral of that level.
      Handle settings = nullptr;
      ASSERT_TRUE(SJDBGetUISB(SJDBGetCur(), nullptr, &settings) && settings);
      const FSSpec scannerSpec = reinterpret_cast<UISB*>(*settings)->fsspec(uisb::kScannerProfile);
      std::string scanner;
      ASSERT_EQ(noErr, FSSpecToPath(&scannerSpec, &scanner));
      const std::vector<UInt8> grey = ProfileBytes();
      DisposeHandle(IDToHandle(host_.rec.u32(kProfile)));
      ASSERT_GT(grey.size(), 128u);
      EXPECT_EQ(FourCC("GRAY"), be::Get32(grey.data() + 16));
      const UInt8 levels[3] = {40, 128, 230}, neutrals[9] = {40, 40, 40, 128, 128, 128, 230, 230, 230};
      cmsHPROFILE greyProfile = cmsOpenProfileFromMem(grey.data(), cmsUInt32Number(grey.size()));
      ASSERT_NE(nullptr, greyProfile);
      cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
      cmsHTRANSFORM t = cmsCreateTransform(greyProfile, TYPE_GRAY_8, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
      cmsCIELab shown[3] = {};
      if (t) cmsDoTransform(t, levels, shown, 3);
      cmsDeleteTransform(t);
      cmsCloseProfile(lab);
      cmsCloseProfile(greyProfile);
      const std::vector<UInt8> bytes = testsupport::LcmsConvert(scanner, TYPE_RGB_8, "", TYPE_Lab_16, neutrals, 3);
      ASSERT_EQ(18u, bytes.size());
      for (int i = 0; i < 3; ++i) {
        cmsUInt16Number encoded[3];
        std::memcpy(encoded, bytes.data() + 6 * i, 6);
        cmsCIELab want{};
        cmsLabEncoded2Float(&want, encoded);
        EXPECT_NEAR(want.L, shown[i].L, 0.2) << int(levels[i]);
      }
    }
    const std::vector<UInt8> want = simscanner::TestPage(UInt32(spec.width), UInt32(spec.height), channels, 8);
    SInt16 last = 0;
    const std::vector<UInt8> image = Image(spec.width * channels, &last);
    EXPECT_EQ(0, last);
    EXPECT_EQ(want, image);
    ASSERT_EQ(0, host_.Call(kSelFinish));
    EXPECT_EQ(job + 1 < SimJobs().size() ? 1 : 0, host_.rec.u8(kAcquireAgain));
  }
  const std::vector<std::pair<SInt16, SInt16>> paired{{1, 200}, {2, 200}, {1, 200}, {2, 200}};
  EXPECT_EQ(paired, Notices());
}

// A job made new on the engine's scanner (as the job window and the host's
// stand-in for it make them) finds the model's own profile among the ones
// the suite installs: no alert says a generic profile stands in for it.
TEST_F(AcquireSimulatedTest, ANewJobFindsTheScannerModelsOwnProfile) {
  static std::string profile;
  profile.clear();
  GetAcquireHooks().showUI = [](SInt16, UIPB*) -> SInt16 {
    Handle job = nullptr;
    Str255 name{};
    if (CIMCreateNewOneJob(&job, name) == 1 && job) {
      const FSSpec spec = reinterpret_cast<UISB*>(*job)->fsspec(uisb::kScannerProfile);
      profile.assign(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
      DisposeUISBHandle(job, kAllBlocksMask);
    }
    return 0;
  };
  GetAcquireHooks().processEvent = [](EventRecord*) -> SInt16 { return 0x1; };
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart));
  EXPECT_EQ("VGB4RK.PF", profile);
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert));
}

// An indexed job with the uniform palette: the description of an indexed
// image, the palette in the record's colour tables, and one index for each
// pixel of every row.
TEST_F(AcquireSimulatedTest, AnIndexedJobCarriesItsUniformPalette) {
  SimJobs() = {SimJob{4, 9, 6}};
  CMSOptions() = 0;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(2, host_.rec.s16(kImageMode));
  EXPECT_EQ(8, host_.rec.s16(kDepth));
  EXPECT_EQ(9, host_.rec.s32(kWidth32));
  EXPECT_EQ(6, host_.rec.s32(kHeight32));
  Handle uniform = NewHandleClear(768);
  IMAGEBUF none{};
  ASSERT_EQ(1, ICMCreatePalette(1, &none, uniform));
  const auto* rgb = reinterpret_cast<const UInt8*>(*uniform);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(rgb[3 * i], host_.rec.u8(kRedTable + i)) << i;
    ASSERT_EQ(rgb[3 * i + 1], host_.rec.u8(kGreenTable + i)) << i;
    ASSERT_EQ(rgb[3 * i + 2], host_.rec.u8(kBlueTable + i)) << i;
  }
  DisposeHandle(uniform);
  SInt16 last = 0;
  EXPECT_EQ(std::size_t(9 * 6), Image(9, &last).size());
  EXPECT_EQ(0, last);
  ASSERT_EQ(0, host_.Call(kSelFinish));
}

// An indexed job with the adaptive palette: a pass over the frame makes the
// palette from the scanned image (the frame fits the pass at the job's own
// resolution, so the pass sees the test page itself), the record carries
// it, and every band holds the page's pixels indexed into it.
TEST_F(AcquireSimulatedTest, AnAdaptivePaletteIsMadeFromTheImage) {
  constexpr SInt32 kWidth = 9, kHeight = 6;
  SimJobs() = {SimJob{4, kWidth, kHeight, 2}};
  CMSOptions() = 0;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(2, host_.rec.s16(kImageMode));

  std::vector<UInt8> page = simscanner::TestPage(kWidth, kHeight, 3, 8);
  IMAGEBUF rgb{24, kIBFormatcrgb, 3 * kWidth, kWidth, kHeight, {reinterpret_cast<Ptr>(page.data())}, {}};
  Handle made = NewHandleClear(768);
  ASSERT_EQ(1, ICMCreatePalette(2, &rgb, made));
  const std::vector<UInt8> palette(*made, *made + 768);
  DisposeHandle(made);
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(palette[3 * i], host_.rec.u8(kRedTable + i)) << i;
    ASSERT_EQ(palette[3 * i + 1], host_.rec.u8(kGreenTable + i)) << i;
    ASSERT_EQ(palette[3 * i + 2], host_.rec.u8(kBlueTable + i)) << i;
  }
  // The uniform palette would have served as well had the pass not run.
  Handle uniform = NewHandleClear(768);
  IMAGEBUF none{};
  ASSERT_EQ(1, ICMCreatePalette(1, &none, uniform));
  EXPECT_NE(palette, std::vector<UInt8>(*uniform, *uniform + 768));
  DisposeHandle(uniform);

  std::vector<UInt8> want(std::size_t(kWidth * kHeight));
  IMAGEBUF indices{8, kIBFormatcrgb, kWidth, kWidth, kHeight, {reinterpret_cast<Ptr>(want.data())}, {}};
  Handle work = NewHandleClear(CH_Prepare(kDitherNone, 2, kWidth));
  ASSERT_EQ(1, CH_Start(work, kDitherNone, 2, 8, palette.data(), 206));
  ASSERT_EQ(1, CH_Continue(work, palette.data(), &rgb, &indices));
  CH_Finish(work);
  DisposeHandle(work);
  SInt16 last = 0;
  EXPECT_EQ(want, Image(kWidth, &last));
  EXPECT_EQ(0, last);
  ASSERT_EQ(0, host_.Call(kSelFinish));
}

// The 16-bit samples (host order) of one whole acquisition of the job in
// SimJobs().
std::vector<UInt16> SixteenBitImage(Host& host, SInt32 samplesPerRow) {
  std::vector<UInt16> samples;
  if (host.Call(kSelPrepare) != 0 || host.Call(kSelStart) != 0) return samples;
  while (host.Call(kSelContinue) == 0 && host.Band())
    for (SInt32 y = host.Rect32(0); y < host.Rect32(2); ++y)
      for (SInt32 i = 0; i < samplesPerRow; ++i)
        samples.push_back(reinterpret_cast<const UInt16*>(host.Band() + std::size_t(y - host.Rect32(0)) *
                                                                             std::size_t(host.rec.s32(kRowBytes)))[i]);
  host.Call(kSelFinish);
  return samples;
}

// At 16 bits the LCH road converts through the 16-bit Lab-to-LCH table of
// the maker's "LCH Resources" file (the build writes it into the stage's
// maker folder, the test into its root). A colour job through the LCH tools
// at rest then comes out as the same job matched straight to the RGB
// destination, within what the Lab round trip costs near black (1.6 %).
TEST_F(AcquireSimulatedTest, SixteenBitLchColourFollowsTheMatchedScan) {
  const std::string file = root_.Join("Local/Library/Application Support/Korvessa/Settings/") + kLchResourcesName;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  ASSERT_TRUE(colourdata::WriteFile(file, colourdata::LchResourcesImage()));
  SimJobs() = {SimJob{3, 9, 5, 1, nullptr, 16}};
  host_.rec.setS32(kMaxDataSize, 8000000);
  ColourTools() = 1;
  const std::vector<UInt16> lch = SixteenBitImage(host_, 3 * 9);
  ColourTools() = 0;
  CMSOptions() = 0x9;  // colour management on, matched to the RGB destination
  const std::vector<UInt16> matched = SixteenBitImage(host_, 3 * 9);
  ASSERT_EQ(std::size_t(3 * 9 * 5), lch.size());
  ASSERT_EQ(matched.size(), lch.size());
  int worst = 0;
  for (std::size_t i = 0; i < lch.size(); ++i) worst = std::max(worst, std::abs(int(lch[i]) - int(matched[i])));
  EXPECT_LE(worst, 1024) << "in 16-bit levels";
}

// A 16-bit grey job: the tone module works on the 16-bit samples through
// 65536-entry tables. At rest the job's samples are the 8-bit page widened
// (times 257); with brightness and contrast set every sample goes through
// the contrast table, then the brightness table.
TEST_F(AcquireSimulatedTest, SixteenBitGreyTakesTheToneOnEverySample) {
  constexpr SInt16 kBright = 25, kContr = 35;
  host_.rec.setS32(kMaxDataSize, 8000000);
  SimJobs() = {SimJob{2, 9, 5, 1,
                      [](UISB* s) {
                        s->setS16(uisb::kBrightness, kBright);
                        s->setS16(uisb::kContrast, kContr);
                      },
                      16}};
  const std::vector<UInt16> toned = SixteenBitImage(host_, 9);
  LUT* contrast = NewLut(kLutChannel1, 65536, 2);
  LUT* brightness = NewLut(kLutChannel1, 65536, 2);
  ASSERT_EQ(1, IPContrast2Lut(kContr, kContr, kContr, kLutChannel1, contrast));
  ASSERT_EQ(1, IP2_IPBrightness2Lut(kBright, kBright, kBright, kBright, kLutChannel1, brightness));
  const auto* c = reinterpret_cast<const UInt16*>(contrast->tables[0]);
  const auto* b = reinterpret_cast<const UInt16*>(brightness->tables[0]);
  std::vector<UInt16> want;
  for (UInt8 v : simscanner::TestPage(9, 5, 1, 8)) want.push_back(b[c[257 * v]]);
  DisposLut(contrast);
  DisposLut(brightness);
  EXPECT_EQ(want, toned);
}

// The curves screen's master curve, its middle raised to 76 %, as the
// screen stores it in the job (output then input, the points after the last
// left zero).
constexpr std::array<UPOINT, kCurvePoints> kRaisedMiddle{{{0, 0}, {49807, 32768}, {65535, 65535}}};
void RaisedMasterCurve(UISB* s) {
  s->setS16(uisb::kCurveMethod, kCurveSmooth);
  for (std::size_t k = 0; k < kCurvePoints; ++k) {
    s->set16(uisb::kCurveMaster + 4 * k, kRaisedMiddle[k].output);
    s->set16(uisb::kCurveMaster + 4 * k + 2, kRaisedMiddle[k].input);
  }
}
// The white/black-point screen's shadow and highlight (50 and 200 on its
// 0 to 255 scale), alone and with the raised curve.
void MasterPoints(UISB* s) {
  s->set16(uisb::kShadow, 50 * 257);
  s->set16(uisb::kHighlight, 200 * 257);
}
void MasterPointsAndRaisedCurve(UISB* s) {
  MasterPoints(s);
  RaisedMasterCurve(s);
}

struct CurveCase {
  const char* name;
  SInt16 type, bits, channels;
  UInt16 cmsOptions = 0;
};
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class MasterCurveTest : public AcquireSimulatedTest, public ::testing::WithParamInterface<CurveCase> {
 protected:
  // The samples of a ramp (one row of the test page, every 8-bit level
  // once a channel) at the case's depth, one acquisition of a job for each
  // of `edits`.
  std::vector<std::vector<UInt16>> Ramps(std::initializer_list<void (*)(UISB*)> edits) {
    const CurveCase& c = GetParam();
    SimJobs().clear();
    for (auto edit : edits) SimJobs().push_back(SimJob{c.type, kRamp, 1, 1, edit, c.bits});
    CMSOptions() = c.cmsOptions;
    host_.rec.setS32(kMaxDataSize, 8000000);
    std::vector<std::vector<UInt16>> ramps;
    EXPECT_EQ(0, host_.Call(kSelPrepare));
    for (std::size_t job = 0; job < edits.size() && host_.Call(kSelStart) == 0; ++job) {
      std::vector<UInt16>& got = ramps.emplace_back();
      while (host_.Call(kSelContinue) == 0 && host_.Band()) {
        const UInt8* row = host_.Band();
        for (SInt32 i = 0; i < c.channels * kRamp; ++i)
          got.push_back(c.bits > 8 ? reinterpret_cast<const UInt16*>(row)[i] : row[i]);
      }
      EXPECT_EQ(0, host_.Call(kSelFinish));
    }
    ramps.resize(edits.size());
    return ramps;
  }
  static constexpr SInt32 kRamp = 256;
};

// Without colour management every sample is the ramp's level through the
// curve's table, at the job's depth, in every channel.
TEST_P(MasterCurveTest, TheMasterCurveShapesEverySample) {
  const CurveCase& c = GetParam();
  if (c.cmsOptions) GTEST_SKIP() << "matched: see TheMasterCurveLiftsTheMiddleBetweenThePoints";
  const std::vector<UInt16> got = Ramps({RaisedMasterCurve})[0];
  const bool deep = c.bits > 8;
  LUT* curve = NewLut(kLutChannel1, deep ? 65536 : 256, deep ? 2 : 1);
  ASSERT_EQ(1, IP2_IPPts2Lut(kCurveSmooth, kLutChannel1, kRaisedMiddle.data(), nullptr, nullptr, nullptr, curve));
  std::vector<UInt16> want;
  for (UInt8 v : simscanner::TestPage(kRamp, 1, c.channels, 8))
    want.push_back(deep ? reinterpret_cast<const UInt16*>(curve->tables[0])[257 * v] : UInt8(curve->tables[0][v]));
  DisposLut(curve);
  ASSERT_EQ(want.size(), got.size());
  int worst = 0;
  for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
  EXPECT_EQ(0, worst) << "at the ramp's middle " << got[c.channels * 128] << ", the curve gives "
                      << want[c.channels * 128];
}

// With the white and black points set too, and matched to the output space
// or not, the curve lifts the ramp's middle well above the same scan with
// the points alone (the curve takes 0.5 to 0.76).
TEST_P(MasterCurveTest, TheMasterCurveLiftsTheMiddleBetweenThePoints) {
  const CurveCase& c = GetParam();
  const std::vector<std::vector<UInt16>> ramps = Ramps({MasterPoints, MasterPointsAndRaisedCurve});
  const std::vector<UInt16>& plain = ramps[0];
  const std::vector<UInt16>& curved = ramps[1];
  ASSERT_EQ(std::size_t(c.channels * kRamp), plain.size());
  ASSERT_EQ(plain.size(), curved.size());
  const double full = c.bits > 8 ? 65535 : 255;
  for (int ch = 0; ch < c.channels; ++ch) {
    // The pixel whose sample in this channel is the ramp's middle level.
    const std::size_t at = std::size_t(c.channels * ((128 - 85 * ch + 256) % 256) + ch);
    EXPECT_GT((curved[at] - plain[at]) / full, 0.15) << "channel " << ch << ": " << plain[at] << " then " << curved[at];
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, MasterCurveTest,
                         ::testing::Values(CurveCase{"Grey8", 2, 8, 1}, CurveCase{"Grey16", 2, 16, 1},
                                           CurveCase{"Colour8", 3, 8, 3}, CurveCase{"Colour16", 3, 16, 3},
                                           CurveCase{"Grey8Matched", 2, 8, 1, 0x9},
                                           CurveCase{"Grey16Matched", 2, 16, 1, 0x9},
                                           CurveCase{"Colour8Matched", 3, 8, 3, 0x9},
                                           CurveCase{"Colour16Matched", 3, 16, 3, 0x9}),
                         [](const auto& info) { return std::string(info.param.name); });

// A grey job with a screen ruling: the descreen module after the scan
// module has the scanner read at the descreen engine's resolution, and the
// engine blurs and resamples every strip back to the job's size.
// The LCH tool set's grey scan (exact on the page at rest) descreens alike.
TEST_F(AcquireSimulatedTest, DescreeningKeepsTheJobSizeAndChangesThePage) {
  constexpr SInt32 kWidth = 11, kHeight = 7;
  testsupport::InstallFilter(root_, "Others", "RODErid");
  SimJobs() = {SimJob{2, kWidth, kHeight, 1, [](UISB* s) { s->setS16(uisb::kDescreen, 133); }}};
  host_.rec.setS32(kMaxDataSize, 8000000);
  for (SInt16 tools : {0, 1}) {
    SCOPED_TRACE(tools ? "LCH tools" : "native tools");
    ColourTools() = tools;
    ASSERT_EQ(0, host_.Call(kSelPrepare));
    ASSERT_EQ(0, host_.Call(kSelStart));
    EXPECT_EQ(kWidth, host_.rec.s32(kWidth32));
    EXPECT_EQ(kHeight, host_.rec.s32(kHeight32));
    SInt16 last = 0;
    const std::vector<UInt8> image = Image(kWidth, &last);
    EXPECT_EQ(0, last);
    EXPECT_EQ(std::size_t(kWidth * kHeight), image.size());
    EXPECT_NE(simscanner::TestPage(kWidth, kHeight, 1, 8), image);
    ASSERT_EQ(0, host_.Call(kSelFinish));
  }
}

// A scanner answering busy from the image's twentieth line: Stop clicked
// in the progress window once the busy wait is said ends the engine's wait
// there, and the scan ends as a stopped one. The scanner still answers busy
// (for minutes): the scan's wind-down and the next acquisition's start,
// which brings the windows back, wait for it neither; the preview's status
// says so, once; the scanner control, whose commands would each fail,
// says the scanner is busy; and the person leaving the windows ends the
// acquisition.
std::promise<void>& BusySaid() {
  static std::promise<void> said;
  return said;
}
std::atomic<int> gBusyNotices{0};

// Scanner > Scanner Control... (the menu's last item) chosen from the
// preview's menu bar as a hand does it: pressed on the title, moved to the
// item, let go there.
void ChooseScannerControl() {
  constexpr MenuID kScannerMenu = 16135;
  constexpr double kHandRest = 0.05;
  MenuRef menu = GetMenuHandle(kScannerMenu);
  Rect title{};
  ASSERT_EQ(1, WMBMGetMenuTitleRect(gPreviewWindow->windowMenuBar, menu, &title));
  const Point press = TBUITestLocalToGlobal(
      gPreviewWindow->window, Point{SInt16((title.top + title.bottom) / 2), SInt16((title.left + title.right) / 2)});
  const Point below = TBUITestLocalToGlobal(gPreviewWindow->window, Point{SInt16(title.bottom + 4), SInt16(title.left + 1)});
  Rect row{};
  TBGetPopUpMenuItemRect(menu, below.v, below.h, 0, MenuItemIndex(CountMenuItems(menu)), &row);
  const Point onItem{SInt16((row.top + row.bottom) / 2), SInt16((row.left + row.right) / 2)};
  TBUITestMouseDownGlobal(press);
  TBUITestAfter(kHandRest, [onItem] { TBUITestMouseMoveGlobal(onItem); });
  TBUITestAfter(kHandRest, [onItem] { TBUITestMouseUpGlobal(onItem); });
}

// Runs `look` when the program is idle at a later turn of its loop (a
// timer's), not within the turn that is idle now.
void LookAgainLater(std::function<void()>* look) {
  constexpr EventTimerInterval kSoon = 0.02;
  InstallEventLoopTimer(
      GetMainEventLoop(), kSoon, 0,
      [](EventLoopTimerRef timer, void* action) {
        RemoveEventLoopTimer(timer);
        TBUITestWhenIdle(*static_cast<std::function<void()>*>(action));
      },
      look, nullptr);
}

// The text of the progress window's item `number` (its status, its settings).
std::string ProgressLine(const ProgBase* bar, SInt16 number) {
  Str255 text{};
  DialogItemType type = 0;
  Handle item = nullptr;
  Rect box{};
  GetDialogItem(bar->fDialog, number, &type, &item, &box);
  GetDialogItemText(item, text);
  return testsupport::FromPStr(text);
}

// Looks at a later turn of the loop: ten minutes of them, where the
// window says a wait a second into it.
constexpr int kLooks = 30000;

void AcquireSimulatedTest::PassTheBusyTime(std::string* status) {
  // Eleven seconds a turn of the loop while the progress window says the
  // wait, the windows idle through them as while a person waits. Once the
  // wait is over the time goes at its pace again: the scanner stays busy
  // for minutes after.
  constexpr UInt32 kStep = (kSELampNoticeSeconds + 1) * 60;
  looks_ = 0;
  passTime_ = [this, status] {
    if (looks_ >= kLooks) return;
    ++looks_;
    LookAgainLater(&passTime_);
    const ProgBase* bar = AIMGetProgBarRef();
    if (!bar) return;
    const std::string shown = ProgressLine(bar, bar->fStatusItem);
    if (shown.rfind("The scanner is busy", 0) != 0) return;
    if (status->empty()) *status = shown;
    TBClockSetManual(true);
    TBClockAdvanceTicks(kStep);
    TBClockSetManual(false);
  };
  TBUITestWhenIdle(passTime_);
}

void AcquireSimulatedTest::StartWithFault(const char* fault, const std::vector<SimJob>& jobs) {
  setenv("SUITE_SIM_FAULT", fault, 1);
  TBUSBSetBackend(nullptr);  // a simulated scanner that takes the fault
  HearBusyNotices();
  SimJobs() = jobs;
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
}

void AcquireSimulatedTest::ScanTheFirstOfTwoJobsBusyAtItsEnd() {
  StartWithFault("busy@end", {SimJob{2, 40, 40}, SimJob{2, 40, 40}});
  ASSERT_FALSE(HasFatalFailure());
  SInt16 last = 0;
  EXPECT_EQ(simscanner::TestPage(40, 40, 1, 8), Image(40, &last));
  ASSERT_EQ(0, last);
}

void AcquireSimulatedTest::HearBusyNotices() {
  BusySaid() = std::promise<void>();
  gBusyNotices = 0;
  SetSENoticeHandler([](std::int16_t notice, const char*) {
    if (notice == kSENoticeScannerBusy && gBusyNotices++ == 0) BusySaid().set_value();
  });
}

void AcquireSimulatedTest::StopOnceTheWaitIsSaid(BusyStop* out) {
  busySaid_ = BusySaid().get_future().share();
  looks_ = 0;
  stopWhenSaid_ = [this, out] {
    // Looked at again at a later turn of the loop until the engine has
    // said the wait and the window says it (its loop come round since).
    const auto lookAgain = [this] {
      if (++looks_ < kLooks) LookAgainLater(&stopWhenSaid_);
    };
    if (busySaid_.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) return lookAgain();
    const ProgBase* bar = AIMGetProgBarRef();
    ControlRef stop = nullptr;
    if (!bar || GetDialogItemAsControl(bar->fDialog, 1, &stop) != noErr || !stop) return lookAgain();
    out->status = ProgressLine(bar, bar->fStatusItem);
    if (out->status.empty()) return lookAgain();
    Rect r{};
    GetControlBounds(stop, &r);
    const Point onStop{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    out->settings = ProgressLine(bar, bar->fContextItem);
    TBUITestSaveWindowPNG(GetDialogWindow(bar->fDialog), TBUITestPicturePath("busy-scan-progress").c_str());
    TBUITestClick(GetDialogWindow(bar->fDialog), onStop);
    out->clicked = true;
  };
  TBUITestWhenIdle(stopWhenSaid_);
}

// The jobs scanned, the last held by the scanner answering busy from its
// twentieth line, and Stop clicked in the progress window once the wait is
// said; the host then finishes the acquisition. The next start brings the
// framework's own windows.
void AcquireSimulatedTest::StopABusyScan(const std::vector<SimJob>& jobs, BusyStop* out) {
  setenv("SUITE_SIM_FAULT", "busy@20", 1);
  TBUSBSetBackend(nullptr);  // a simulated scanner that takes the fault
  HearBusyNotices();
  SimJobs() = jobs;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  // The jobs before the last are short of the busy line: scanned whole.
  for (std::size_t job = 0; job + 1 < jobs.size(); ++job) {
    ASSERT_EQ(0, host_.Call(kSelStart));
    SInt16 last = 0;
    Image(jobs[job].width, &last);
    ASSERT_EQ(0, last);
    ASSERT_EQ(0, host_.Call(kSelFinish));
  }
  ASSERT_EQ(0, host_.Call(kSelStart));
  StopOnceTheWaitIsSaid(out);
  Image(40, &out->last);
  out->noticesAtStop = gBusyNotices.load();
  out->defaultSettings = testsupport::FromPStr(GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr));
  EXPECT_EQ(0, host_.Call(kSelFinish));
  SimJobs().clear();
  WindowsAtTheNextStart();
}

void AcquireSimulatedTest::WindowsAtTheNextStart() {
  const std::string maker = root_.Join("Local/Library/Application Support/Korvessa/Settings");
  std::filesystem::create_directories(maker);
  std::filesystem::copy_file(testsupport::BuildPath(DROPPER_SCENARIOS), maker + "/Dropper Scenarios.rsrc");
  GetAcquireHooks().showUI = CIMShowFrameworkWindows;
  GetAcquireHooks().processEvent = CIMProcessEvent;
}

TEST_F(AcquireSimulatedTest, StopInTheProgressWindowEndsABusyScannersWait) {
  BusyStop stop;
  StopABusyScan({SimJob{2, 40, 400}}, &stop);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(stop.clicked);
  EXPECT_EQ(kSSEQUserStopErr, stop.last);
  // The window said the wait, with the time it may still last (said a
  // second into its two minutes).
  EXPECT_EQ(stop.status.rfind("The scanner is busy: at most 01:", 0), 0u) << stop.status;
  // The settings in use are the scanner's default ones: named as settings,
  // not as the scanner.
  EXPECT_EQ(stop.settings, stop.defaultSettings);
  // The wait is said a second into it and every ten seconds after: said
  // more than twice, it went on after the Stop (to its two minutes).
  EXPECT_LE(stop.noticesAtStop, 2);
  const int noticesAtStop = stop.noticesAtStop;
  // The person reads the preview's status and leaves with Ctrl+Q.
  const std::string said = ReadThePreviewStatusAndLeave("busy-scan-stopped-windows", [] {
    // The scanner's own controls would each fail at once: they say busy.
    TBUITestAnswerAlert(1);
    ChooseScannerControl();
    TBUITestAfter(0.5, [] {
      // A dialog that opened instead is closed as a person would.
      if (TBAppModalWindow()) TBUITestPressKey(0x35, 0x1B);
      TBUITestPressKey(0x0C, 'q', cmdKey);
    });
  });
  // A wait for the scanner, busy since before the Stop, is said as soon
  // as it begins: the wind-down and the way back waited for it not once.
  EXPECT_EQ(gBusyNotices.load(), noticesAtStop) << "the busy scanner was waited for after the Stop";
  EXPECT_EQ("The scanner is still busy: wait until it has finished", said);
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert)) << "Scanner Control... said nothing";
  EXPECT_EQ("The scanner is busy.\nWait until it has finished, then try again.", TBUITestEffects().back().text);
  // Said once: the scanner is still known busy, and not said again; the
  // busy wait was not taken up again on the way back (no more than the two
  // notices of before the Stop).
  EXPECT_TRUE(SEScannerLeftBusy());
  EXPECT_FALSE(SESayScannerLeftBusy());
  EXPECT_LE(gBusyNotices.load(), 2) << "the busy scanner was waited for after the Stop";
  SetSENoticeHandler(nullptr);
}

// What the person does on pressing Scan.
std::function<void()>& AtScan() {
  static std::function<void()> action;
  return action;
}

// The scan's first commands, before its image (the scan source, the lamp),
// find the scanner busy (for minutes, as one a Stop in a preview left
// busy): the progress window is open from the first of them, says the
// wait, and its Stop ends the wait and the scan as stopped (the busy
// scanner waited for no longer, no failure and no alert).
TEST_F(AcquireSimulatedTest, StopEndsABusyWaitAtTheScansFirstCommand) {
  const std::shared_ptr<simscanner::Scanner> scanner =
      simscanner::Install()->Attach(simscanner::ConfigFromEnvironment());
  BusyStop stop;
  AtScan() = [&] {
    scanner->InjectFault({simscanner::FaultKind::Busy, 1, simscanner::Config::kBusyFaultTicks});
    StopOnceTheWaitIsSaid(&stop);
  };
  GetAcquireHooks().processEvent = [](EventRecord*) -> SInt16 {
    if (const std::function<void()> pressed = std::exchange(AtScan(), nullptr)) pressed();
    return 0x11;
  };
  HearBusyNotices();
  SimJobs() = {SimJob{2, 40, 40}};
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  EXPECT_EQ(kSSEQUserStopErr, host_.Call(kSelStart)) << "the scan did not end as stopped";
  SimJobs().clear();
  SetSENoticeHandler(nullptr);
  EXPECT_TRUE(stop.clicked) << "no progress window while the scan waited";
  EXPECT_EQ(stop.status.rfind("The scanner is busy: at most 01:", 0), 0u) << stop.status;
  // Said a second into the wait and every ten seconds after: said more
  // than twice, the wait went on after the Stop.
  EXPECT_LE(gBusyNotices.load(), 2) << "the busy scanner was waited for after the Stop";
  EXPECT_TRUE(SEScannerLeftBusy());
  EXPECT_EQ(nullptr, AIMGetProgBarRef());
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert)) << TBUITestEffects().back().text;
}

// A batch whose scanner turns busy once the first job's image has come
// (busy@end): the first job's wind-down waits for it in the progress
// window, whose Stop ends that wait and the batch there, its file whole;
// the next job does not start (to wait for the busy scanner again).
TEST_F(AcquireSimulatedTest, StopInABatchsWindDownEndsTheWaitAndTheBatch) {
  ScanTheFirstOfTwoJobsBusyAtItsEnd();
  ASSERT_FALSE(HasFatalFailure());
  BusyStop stop;
  StopOnceTheWaitIsSaid(&stop);
  EXPECT_EQ(0, host_.Call(kSelFinish));
  SimJobs().clear();
  SetSENoticeHandler(nullptr);
  EXPECT_TRUE(stop.clicked);
  EXPECT_EQ(stop.status.rfind("The scanner is busy: at most 01:", 0), 0u) << stop.status;
  EXPECT_LE(gBusyNotices.load(), 2) << "the busy scanner was waited for after the Stop";
  EXPECT_EQ(0, host_.rec.u8(kAcquireAgain)) << "the next job was started after the Stop";
  // The windows come back on the scanner the Stop held, and the person
  // leaves them.
  GetAcquireHooks().processEvent = [](EventRecord*) -> SInt16 { return kLeaveLoop; };
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart));
}

// A batch whose scanner turns busy once the first job's image has come
// (busy@end), and nobody presses Stop: the first job's wind-down waits its
// two minutes for the busy scanner, once, and the batch ends there as a
// Stop in the wind-down ends it, the first file whole. The next job is not
// started (its start would wait two more minutes for the busy scanner, and
// then blame a missing engine). The windows come back on the scanner held
// open, without searching for it, and say it is still busy.
TEST_F(AcquireSimulatedTest, ABusyWaitRunOutInABatchsWindDownEndsTheBatch) {
  ScanTheFirstOfTwoJobsBusyAtItsEnd();
  ASSERT_FALSE(HasFatalFailure());
  std::string status;
  PassTheBusyTime(&status);
  // The next job could not start, for the busy scanner: the host says so,
  // in the framework's words.
  EXPECT_EQ(kSEErrBusy, host_.Call(kSelFinish));
  looks_ = kLooks;  // the wind-down is over: no more time passes
  SimJobs().clear();
  EXPECT_EQ("The scanner is busy. Wait until it has finished, then try again.", ErrorMessageLine(kSEErrBusy));
  EXPECT_EQ(status.rfind("The scanner is busy: at most 01:", 0), 0u) << status;
  EXPECT_TRUE(SEScannerLeftBusy()) << "the wind-down's wait did not run out on the busy scanner";
  const int noticesAtFinish = gBusyNotices.load();
  ASSERT_EQ(0, host_.rec.u8(kAcquireAgain)) << "the next job was started, to wait for the busy scanner again";
  ExpectTheWindowsBackOnTheBusyScanner(noticesAtFinish, "busy-batch-run-out-windows");
}

// A scan whose one job's image has come whole, its scanner busy from then
// on (busy@end): the host, its file whole, bounds the commands that close
// the scan to a few seconds, as Quasset does. The bound ends the
// wind-down's wait (said once, a second into it), the scan finishes
// without a failure, and the scanner is left as a Stop leaves it: the
// windows come back on it at once, saying the scan is kept and the scanner
// still busy.
TEST_F(AcquireSimulatedTest, TheHostsBoundEndsAScansWindDownOnABusyScannerAndTheWindowsSayTheScanIsKept) {
  StartWithFault("busy@end", {SimJob{2, 40, 40}});
  ASSERT_FALSE(HasFatalFailure());
  SInt16 last = 0;
  EXPECT_EQ(simscanner::TestPage(40, 40, 1, 8), Image(40, &last));
  ASSERT_EQ(0, last);
  TBBoundDeviceWaits(kSEWindDownTicks);
  EXPECT_EQ(0, host_.Call(kSelFinish));
  SimJobs().clear();
  EXPECT_TRUE(TBDeviceWaitsCutShort()) << "the wind-down's wait did not end at the host's bound";
  EXPECT_TRUE(SEScannerLeftBusy());
  const int notices = gBusyNotices.load();
  EXPECT_LE(notices, 1) << "the wait was said as one of minutes";
  ExpectTheWindowsBackOnTheBusyScanner(notices, "busy-scan-kept-windows",
                                       "The scan is kept; the scanner is still busy: wait until it has finished");
}

// The same wait run out in the middle of a job's image (busy@20): the scan
// fails busy (the host says so), and its finish leaves the scanner as the
// batch's wind-down does: the windows come back on it, not searching for
// the busy scanner ("No scanner was found").
TEST_F(AcquireSimulatedTest, ABusyWaitRunOutInAScanLeavesTheScannerHeldForTheWindows) {
  StartWithFault("busy@20", {SimJob{2, 40, 400}});
  ASSERT_FALSE(HasFatalFailure());
  std::string status;
  PassTheBusyTime(&status);
  SInt16 last = 0;
  Image(40, &last);
  EXPECT_EQ(kSEErrBusy, last);
  EXPECT_EQ(0, host_.Call(kSelFinish));
  looks_ = kLooks;
  SimJobs().clear();
  EXPECT_EQ(status.rfind("The scanner is busy: at most 01:", 0), 0u) << status;
  EXPECT_TRUE(SEScannerLeftBusy()) << "the scan's wait did not run out on the busy scanner";
  ExpectTheWindowsBackOnTheBusyScanner(gBusyNotices.load(), "busy-scan-run-out-windows");
}

std::string AcquireSimulatedTest::ReadThePreviewStatusAndLeave(const char* picture, void (*leave)()) {
  std::string said;
  // Once the preview shows (the start pumps events before the windows come).
  std::function<void()> readAndLeave = [&] {
    if (!gPreviewWindow || !gPreviewWindow->window || !IsWindowVisible(gPreviewWindow->window))
      return TBUITestWhenIdle(readAndLeave);
    said = PreviewStatusNotice();
    TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath(picture).c_str());
    leave();
  };
  TBUITestWhenIdle(readAndLeave);
  EXPECT_EQ(0, host_.Call(kSelPrepare));
  // As Quasset goes on: no splash, and the stopped job is no job left over
  // from an earlier run.
  SInt16 noAbout = 0;
  host_.Call(kSelShowAboutBox, &noAbout);
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart)) << "the interface did not come back";
  return said;
}

void AcquireSimulatedTest::ExpectTheWindowsBackOnTheBusyScanner(int notices, const char* picture, const char* status) {
  // The windows come back, as after any scan: the person reads the
  // preview's status and leaves with Ctrl+Q.
  WindowsAtTheNextStart();
  const std::string said = ReadThePreviewStatusAndLeave(picture, [] { TBUITestPressKey(0x0C, 'q', cmdKey); });
  SetSENoticeHandler(nullptr);
  EXPECT_EQ(status, said);
  // Not searched for ("No scanner was found"), nor waited for again.
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert)) << TBUITestEffects().back().text;
  EXPECT_EQ(gBusyNotices.load(), notices) << "the busy scanner was waited for on the way back";
}

// The spread of the grey levels the preview's image area shows, sampled
// on a grid: near 0 for a flat bed.
int ShownSpread() {
  Rect src{}, dst{};
  GetSrcDestRect(&src, &dst, nullptr, false);
  int darkest = 255, lightest = 0;
  for (SInt16 v = dst.top; v < dst.bottom; v = SInt16(v + 3))
    for (SInt16 h = dst.left; h < dst.right; h = SInt16(h + 3)) {
      const int green = int((testsupport::WindowPixel(gPreviewWindow->window, h, v) >> 8) & 0xFF);
      darkest = std::min(darkest, green);
      lightest = std::max(lightest, green);
    }
  return lightest - darkest;
}

// The windows back after a Stop that cut the busy scanner's wait on a
// large colour job (a small one scanned whole before it): once the scanner
// has finished, Preview shows the chart on the bed, with no alert, as it
// does in the windows of a fresh start. The scanner stays open across the
// Stop: the overview's image is the bed's, not the size the stopped scan
// told the engine (too large for the preview's buffer, which then showed
// nothing).
TEST_F(AcquireSimulatedTest, APreviewAfterABusyStopShowsTheBedOnceTheScannerIsFree) {
  setenv("SUITE_SIM_ORIGINAL", "chart", 1);
  BusyStop stop;
  StopABusyScan({SimJob{3, 10, 12}, SimJob{3, 3200, 4000, 1, [](UISB* s) { s->set32(uisb::kResolution, 1200); }}}, &stop);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(stop.clicked);
  ASSERT_EQ(kSSEQUserStopErr, stop.last);
  bool ran = false, ended = false;
  int spread = -1, looks = 0;
  std::function<void()> readAndLeave, passTime;
  std::function<void()> awaitTheEnd = [&] {
    // The overview's run, then the display it makes of the image.
    const bool running = gPreviewWindow->busy || gPreviewWindow->progress || IsPreviewUpdateActive();
    ran = ran || running;
    if ((running || !ran) && ++looks < kLooks) return LookAgainLater(&awaitTheEnd);
    ended = ran && !running;
    spread = ShownSpread();
    TBUITestSaveWindowPNG(gPreviewWindow->window, TBUITestPicturePath("busy-stop-then-preview").c_str());
    TBUITestPressKey(0x0C, 'q', cmdKey);
  };
  // Once the preview shows: the scanner's busy time passes, then the
  // person presses Preview (its letter).
  readAndLeave = [&] {
    if (!gPreviewWindow || !gPreviewWindow->window || !IsWindowVisible(gPreviewWindow->window))
      return TBUITestWhenIdle(readAndLeave);
    LookAgainLater(&passTime);
  };
  // The busy time passes ten seconds a turn of the loop, the windows idle
  // through it as they do while the person waits.
  constexpr UInt32 kStep = 600;
  UInt32 passed = 0;
  passTime = [&] {
    TBClockSetManual(true);
    TBClockAdvanceTicks(kStep);
    TBClockSetManual(false);
    passed += kStep;
    if (passed <= simscanner::Config::kBusyFaultTicks) return LookAgainLater(&passTime);
    TBUITestAnswerAlert(1);  // an alert that comes is answered, and counted below
    SelectWindow(gPreviewWindow->window);
    TBUITestPressKey(TBUITestKeyCodeOf('o'), 'o');
    LookAgainLater(&awaitTheEnd);
  };
  TBUITestWhenIdle(readAndLeave);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  SInt16 noAbout = 0;
  host_.Call(kSelShowAboutBox, &noAbout);
  EXPECT_EQ(kAcqUserLeft, host_.Call(kSelStart)) << "the interface did not come back";
  SetSENoticeHandler(nullptr);
  EXPECT_TRUE(ended) << "the preview " << (ran ? "did not end" : "never ran");
  EXPECT_GT(spread, 100) << "the bed shows flat";
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectAlert)) << TBUITestEffects().back().text;
}

// ---- Each kind of image as its final-scan table makes it -----------------------

constexpr SInt32 kPageWidth = 11, kPageHeight = 7;  // an odd width: the last bilevel byte is partial

// What a reference image is made from: the profiles the job was scanned with.
struct Profiles {
  std::string scanner, rgb, cmyk;
};

IMAGEBUF Buffer(SInt16 depth, SInt16 format, std::vector<UInt8>& bytes) {
  IMAGEBUF b{depth, format, SInt32(Pixels2Bytes(depth, 1, kPageWidth)), kPageWidth, kPageHeight, {}, {}};
  bytes.assign(std::size_t(b.rowBytes) * kPageHeight, 0);
  b.planes[0] = reinterpret_cast<Ptr>(bytes.data());
  return b;
}

std::vector<UInt8> Page(int channels) { return simscanner::TestPage(kPageWidth, kPageHeight, channels, 8); }

constexpr SInt16 kLineArtLevel = 100;
void LineArtLevel(UISB* s) { s->setS16(uisb::kThreshold, kLineArtLevel); }

std::vector<UInt8> Thresholded(std::vector<UInt8> grey, SInt32 width, SInt32 height) {
  std::vector<UInt8> bytes(std::size_t((width + 7) / 8 * height));
  IMAGEBUF in{8, kIBFormatRGB, width, width, height, {reinterpret_cast<Ptr>(grey.data())}, {}};
  IMAGEBUF out{1, kIBFormatRGB, (width + 7) / 8, width, height, {reinterpret_cast<Ptr>(bytes.data())}, {}};
  // The host gets the bits as the threshold sets them: a set bit is black.
  EXPECT_EQ(1, IPImageMode(kIPModeText, 0, kLineArtLevel, &in, &out, nullptr, nullptr));
  return bytes;
}
std::vector<UInt8> ThresholdedPage(const Profiles&) { return Thresholded(Page(1), kPageWidth, kPageHeight); }

std::vector<UInt8> DiffusedPage(const Profiles&) {
  std::vector<UInt8> grey = Page(1), bytes;
  IMAGEBUF in{8, kIBFormatRGB, kPageWidth, kPageWidth, kPageHeight, {reinterpret_cast<Ptr>(grey.data())}, {}};
  IMAGEBUF out = Buffer(1, kIBFormatRGB, bytes);
  DIFFHdl state = nullptr;
  EXPECT_EQ(1, IPDoDiffusion(&state, kDiffTwoLevels, 1, &diffPatBW, &in, &out, nullptr, nullptr));
  IPDoDiffusion(&state, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  return bytes;
}

// The tone of a CMYK or Lab job in its own channel set: input levels and
// gamma, master first (for Lab only the master, the lightness, counts).
struct SetTone {
  std::array<UInt16, 5> shadow{0, 0, 0, 0, 0}, highlight{65535, 65535, 65535, 65535, 65535};
  std::array<SInt16, 5> gamma{100, 100, 100, 100, 100};
};

// The tables of the tone module after the colour transform, in the order
// it composes them: per-channel levels (to the output range the interface
// left), master levels, per-channel gamma, master gamma. Deep samples take
// 65536-entry tables of two-byte values.
std::array<LUT*, 4> SetToneTables(const SetTone& t, bool cmyk, bool deep) {
  const SInt16 flags = cmyk ? 15 : 1;  // Lab: the lightness alone
  const SInt32 entries = deep ? 65536 : 256;
  const SInt16 width = deep ? 2 : 1;
  const OutputRange& out = OutputLevels();
  const SInt16 clip = cmyk ? 0 : 1;
  std::array<LUT*, 4> luts{};
  for (LUT*& l : luts) l = NewLut(flags, entries, width);
  if (cmyk) {
    EXPECT_EQ(1, IP2_IPSH2Lut(t.shadow[1], 100, t.highlight[1], out.shadow[1], out.highlight[1], t.shadow[2], 100,
                              t.highlight[2], out.shadow[2], out.highlight[2], t.shadow[3], 100, t.highlight[3],
                              out.shadow[3], out.highlight[3], t.shadow[4], 100, t.highlight[4], out.shadow[4],
                              out.highlight[4], flags, clip, luts[0]));
  } else {
    EXPECT_EQ(1, IP2_IPBrightness2Lut(0, 0, 0, 0, flags, luts[0]));
  }
  const UInt16 masterLow = cmyk ? 0 : out.shadow[0], masterHigh = cmyk ? 65535 : out.highlight[0];
  EXPECT_EQ(1, IP2_IPSH2Lut(t.shadow[0], 100, t.highlight[0], masterLow, masterHigh, t.shadow[0], 100,
                            t.highlight[0], masterLow, masterHigh, t.shadow[0], 100, t.highlight[0], masterLow,
                            masterHigh, t.shadow[0], 100, t.highlight[0], masterLow, masterHigh, flags, clip, luts[1]));
  auto gamma = deep ? IP2_IPGamma2Lut : IP2_IPGamma2LutFast;
  if (cmyk) EXPECT_EQ(1, gamma(t.gamma[1], t.gamma[2], t.gamma[3], t.gamma[4], flags, luts[2]));
  else EXPECT_EQ(1, IP2_IPBrightness2Lut(0, 0, 0, 0, flags, luts[2]));
  EXPECT_EQ(1, gamma(t.gamma[0], t.gamma[0], t.gamma[0], t.gamma[0], flags, luts[3]));
  return luts;
}

// One sample of channel c through the tables.
UInt16 Toned(const std::array<LUT*, 4>& luts, int c, UInt16 v) {
  for (const LUT* l : luts)
    v = l->outBytes == 2 ? reinterpret_cast<const UInt16*>(l->tables[c])[v] : UInt16(UInt8(l->tables[c][v]));
  return v;
}

template <class T>
std::vector<T> ToneSamples(std::vector<T> samples, int channels, const SetTone& t, bool deep) {
  const bool cmyk = channels == 4;
  const std::array<LUT*, 4> luts = SetToneTables(t, cmyk, deep);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const int c = int(i % std::size_t(channels));
    if (cmyk || c == 0) samples[i] = T(Toned(luts, c, samples[i]));
  }
  for (LUT* l : luts) DisposLut(l);
  return samples;
}

// A final scan to CMYK is evaluated exactly: LittleCMS without its
// precalculated table. The host gets the complement of the inks (255 no
// ink).
std::vector<UInt8> CMYKPage(const SetTone& tone, const Profiles& p) {
  const std::vector<UInt8> rgb = Page(3);
  std::vector<UInt8> inks = ToneSamples(
      testsupport::LcmsConvert(p.scanner, TYPE_RGB_8, p.cmyk, TYPE_CMYK_8, rgb.data(), rgb.size() / 3, true), 4,
      tone, false);
  for (UInt8& v : inks) v = UInt8(255 - v);
  return inks;
}
// At rest the output range the interface left still shapes every ink.
std::vector<UInt8> CMYKPage(const Profiles& p) { return CMYKPage(SetTone{}, p); }

std::vector<UInt8> LabOf(const std::vector<UInt8>& rgb, const Profiles& p) {
  return testsupport::LcmsConvert(p.scanner, TYPE_RGB_8, "", TYPE_Lab_8, rgb.data(), rgb.size() / 3);
}
std::vector<UInt8> LabPage(const Profiles& p) { return LabOf(Page(3), p); }

// The white/black-point and curve screens' edits of CMYK and Lab jobs,
// written to the job's own channel set. The automatic white and black
// points also write the RGB set's combined points (as they do for every
// job); the colour transform must see the scanner's colours untouched by
// them, and the job's set must act on the converted image alone.
constexpr UInt16 kWhitePoint = 52428, kBlackPoint = 9000, kCyanWhitePoint = 45000;
constexpr SInt16 kCyanGamma = 150, kLightGamma = 70;
SetTone CMYKEdits() {
  SetTone t;
  t.shadow[0] = kBlackPoint;
  t.highlight[0] = kWhitePoint;
  t.highlight[1] = kCyanWhitePoint;
  t.gamma[1] = kCyanGamma;
  return t;
}
SetTone LabEdits() {
  SetTone t;
  t.shadow[0] = kBlackPoint;
  t.highlight[0] = kWhitePoint;
  t.gamma[0] = kLightGamma;
  return t;
}
void RGBSetPoints(UISB* s) {
  s->set16(uisb::kShadow, kBlackPoint);
  s->set16(uisb::kHighlight, kWhitePoint);
}
void CMYKTone(UISB* s) {
  RGBSetPoints(s);
  const SetTone t = CMYKEdits();
  s->setS16(uisb::kCurveMethod, 0);  // gamma values
  for (std::size_t i = 0; i < 5; ++i) {
    s->set16(uisb::kCMYKShadow + 2 * i, t.shadow[i]);
    s->set16(uisb::kCMYKHighlight + 2 * i, t.highlight[i]);
    s->setS16(uisb::kCMYKGamma + 2 * i, t.gamma[i]);
  }
}
void LabTone(UISB* s) {
  RGBSetPoints(s);
  const SetTone t = LabEdits();
  s->setS16(uisb::kCurveMethod, 0);
  s->set16(uisb::kLabShadow, t.shadow[0]);
  s->set16(uisb::kLabHighlight, t.highlight[0]);
  s->setS16(uisb::kLabGamma, t.gamma[0]);
}
std::vector<UInt8> TonedCMYKPage(const Profiles& p) { return CMYKPage(CMYKEdits(), p); }
std::vector<UInt8> TonedLabPage(const Profiles& p) { return ToneSamples(LabPage(p), 3, LabEdits(), false); }

// The LCH job's tools: a lightness gamma of 1.5, every other tool at rest.
constexpr SInt16 kLightnessGamma = 150;
void LightnessGamma(UISB* s) {
  s->set16(uisb::kGradAuto, 0);
  s->set16(uisb::kGradMode, 0);
  s->set16(uisb::kGradGamma, kLightnessGamma);
}

// Scanner to Lab, to LCH, the lightness gamma, back to Lab and to the RGB
// destination.
std::vector<UInt8> LightnessGammaOf(const std::vector<UInt8>& rgb, const Profiles& p) {
  std::vector<UInt8> lab = LabOf(rgb, p), lch, back;
  IMAGEBUF labBuf{24, kIBFormatLAB, 3 * kPageWidth, kPageWidth, kPageHeight, {reinterpret_cast<Ptr>(lab.data())}, {}};
  IMAGEBUF lchBuf = Buffer(24, kIBFormatLCH, lch);
  IMAGEBUF backBuf = Buffer(24, kIBFormatLAB, back);
  std::vector<UInt8> toLch(std::size_t(LCH_GetLab2LCHBufferSize(8))), toLab(std::size_t(LCH_GetLCH2LabBufferSize(8)));
  LCH_PrepareLab2LCHBuffer(8, UInt32(toLch.size()), toLch.data());
  LCH_PrepareLCH2LabBuffer(8, UInt32(toLab.size()), toLab.data());
  EXPECT_EQ(1, LCH_Lab2LCH(&labBuf, &lchBuf, toLch.data()));
  LUT* lut = NewLut(7, 256, 1);
  EXPECT_EQ(1, LCH_Gamma2Lut(kLightnessGamma, 100, 100, 1, lut));
  EXPECT_EQ(1, LCH_ApplyGradationLut(&lchBuf, &lchBuf, 0, 255, lut));
  DisposLut(lut);
  EXPECT_EQ(1, LCH_LCH2Lab(&lchBuf, &backBuf, toLab.data()));
  return testsupport::LcmsConvert("", TYPE_Lab_8, p.rgb, TYPE_RGB_8, back.data(), back.size() / 3);
}
std::vector<UInt8> LightnessGammaPage(const Profiles& p) { return LightnessGammaOf(Page(3), p); }

// The job's tone: brightness and contrast (the settings the command API's
// brightness and contrast commands write). The tone module after the scan
// module composes the contrast table, then the brightness table, and every
// channel goes through the same.
constexpr SInt16 kBrightness = 40, kContrast = -30;
void Tone(UISB* s) {
  s->setS16(uisb::kBrightness, kBrightness);
  s->setS16(uisb::kContrast, kContrast);
}

std::vector<UInt8> TonedPage(int channels) {
  LUT* contrast = NewLut(kLutChannel1, 256, 1);
  LUT* brightness = NewLut(kLutChannel1, 256, 1);
  EXPECT_EQ(1, IPContrast2Lut(kContrast, kContrast, kContrast, kLutChannel1, contrast));
  EXPECT_EQ(1, IP2_IPBrightness2Lut(kBrightness, kBrightness, kBrightness, kBrightness, kLutChannel1, brightness));
  std::vector<UInt8> page = Page(channels);
  for (UInt8& v : page) v = UInt8(brightness->tables[0][UInt8(contrast->tables[0][v])]);
  DisposLut(contrast);
  DisposLut(brightness);
  return page;
}
std::vector<UInt8> TonedGreyPage(const Profiles&) { return TonedPage(1); }
std::vector<UInt8> TonedColourPage(const Profiles&) { return TonedPage(3); }

// On the LCH tool set the classic tone still acts on the scanner's colours,
// before the LCH tools.
void ToneAndLightnessGamma(UISB* s) {
  Tone(s);
  LightnessGamma(s);
}
std::vector<UInt8> TonedLightnessGammaPage(const Profiles& p) { return LightnessGammaOf(TonedPage(3), p); }

// A quarter turn clockwise: the page's last row becomes the first column.
void QuarterTurn(UISB* s) { s->setS16(uisb::kRotation, 90); }
void LineArtQuarterTurn(UISB* s) {
  LineArtLevel(s);
  QuarterTurn(s);
}

std::vector<UInt8> Turned(const std::vector<UInt8>& page, int channels) {
  std::vector<UInt8> turned(page.size());
  for (SInt32 y = 0; y < kPageWidth; ++y)
    for (SInt32 x = 0; x < kPageHeight; ++x)
      for (int c = 0; c < channels; ++c)
        turned[std::size_t((y * kPageHeight + x) * channels + c)] =
            page[std::size_t(((kPageHeight - 1 - x) * kPageWidth + y) * channels + c)];
  return turned;
}
std::vector<UInt8> TurnedColourPage(const Profiles&) { return Turned(Page(3), 3); }
// The threshold works pixel by pixel, so turning the bits is thresholding
// the turned page.
std::vector<UInt8> TurnedLineArtPage(const Profiles&) { return Thresholded(Turned(Page(1), 1), kPageHeight, kPageWidth); }
// Through the LCH tools every step before the turn works pixel by pixel.
void LightnessGammaQuarterTurn(UISB* s) {
  LightnessGamma(s);
  QuarterTurn(s);
}
std::vector<UInt8> TurnedLightnessGammaPage(const Profiles& p) { return Turned(LightnessGammaPage(p), 3); }

// The unsharp mask's own parameters: amount 180 %, radius 1.5 pixels,
// threshold 0, big-endian.
constexpr Size kSharpenSize = 12;
Handle SharpenParameters() {
  Handle h = NewHandleClear(kSharpenSize);
  be::Put32(*h + 0, 180);
  be::Put32(*h + 4, 15);
  be::Put32(*h + 8, 0);
  return h;
}

// The installed unsharp-mask bundle (set by the fixture).
FSSpec& SharpenFile() {
  static FSSpec file{};
  return file;
}

void Sharpen(UISB* s) {
  s->set8(uisb::kFilterExtra, 1);
  s->setFSSpec(uisb::kFilterSpec, SharpenFile());
  if (Handle defaults = s->blockHandle(kBlockFilterSettings)) DisposeHandle(defaults);
  s->setBlock(kBlockFilterSettings, SharpenParameters(), SInt32(kSharpenSize));
}

// The unsharp mask run by the host over the whole colour page, through the
// filters the acquisition loaded.
std::vector<UInt8> SharpenedColourPage(const Profiles&) {
  std::vector<UInt8> page = Page(3), out = page;
  const FM2FilterID id = FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr);
  EXPECT_NE(0u, id);
  SInt16 depth = 0, format = 0;
  UISB2IPDepthFormat(8, 3, &depth, &format);
  IMAGEBUF in{depth, format, 3 * kPageWidth, kPageWidth, kPageHeight, {reinterpret_cast<Ptr>(page.data())}, {}};
  IMAGEBUF dst = in;
  dst.planes[0] = reinterpret_cast<Ptr>(out.data());
  Handle params = SharpenParameters();
  FMImageInfo info{};
  info.bitsPerPixel = depth;
  info.pixelFormat = format;
  info.inRowBytes = info.outRowBytes = 3 * kPageWidth;
  info.width = kPageWidth;
  info.height = kPageHeight;
  SInt16 result = 0;
  const FM2Run run = id ? FM2_Start(id, UInt32(kSharpenSize), params, &info, &result) : 0;
  EXPECT_NE(0u, run);
  LONGRECT inArea = info.inArea, outArea = info.outArea;
  for (int guard = 0; run && outArea.bottom > outArea.top && guard < kPageHeight; ++guard)
    EXPECT_EQ(1, FM2_Continue(run, page.data() + IPGetPixelOffset(&in, inArea.left, inArea.top), &inArea,
                              out.data() + IPGetPixelOffset(&dst, outArea.left, outArea.top), &outArea));
  if (run) {
    EXPECT_EQ(1, FM2_Finish(run));
  }
  DisposeHandle(params);
  EXPECT_NE(Page(3), out);  // it did sharpen
  return out;
}

struct KindCase {
  const char* name;
  SInt16 type;
  UInt16 cmsOptions;
  SInt16 colourTools;
  void (*edit)(UISB*);
  SInt16 mode, planes;
  SInt32 rowBytes;  // of the delivered rows
  std::vector<UInt8> (*want)(const Profiles&);
  SInt32 width = kPageWidth, height = kPageHeight;  // in the image description
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// The profiles of the job being scanned, read while its scan runs.
Profiles JobProfiles() {
  Profiles p;
  Handle settings = nullptr;
  if (SJDBGetUISB(SJDBGetCur(), nullptr, &settings) && settings) {
    const FSSpec scanner = reinterpret_cast<UISB*>(*settings)->fsspec(uisb::kScannerProfile);
    FSSpecToPath(&scanner, &p.scanner);
  }
  FSSpec rgb{}, cmyk{};
  if (CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr) == 1) {
    FSSpecToPath(&rgb, &p.rgb);
    FSSpecToPath(&cmyk, &p.cmyk);
  }
  return p;
}

class FinalScanKindTest : public AcquireSimulatedTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  FinalScanKindTest() {
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    const std::string bundle =
        root_.Join(std::string(testsupport::kSupportBundlesFolder) + "/Filters/UnsharpMask.imagefilter");
    EXPECT_EQ(noErr, PathToFSSpec(bundle.c_str(), &SharpenFile()));
  }

};

TEST_P(FinalScanKindTest, TheBandsAreThePageAsTheTableMakesIt) {
  const KindCase& c = GetParam();
  SimJobs() = {SimJob{c.type, kPageWidth, kPageHeight, 1, c.edit}};
  CMSOptions() = c.cmsOptions;
  ColourTools() = c.colourTools;
  host_.rec.setS32(kMaxDataSize, 8000000);
  host_.rec.setS32(kAcceptsProfile, 1);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(c.mode, host_.rec.s16(kImageMode));
  EXPECT_EQ(c.planes, host_.rec.s16(kPlanes));
  EXPECT_EQ(c.width, host_.rec.s32(kWidth32));
  EXPECT_EQ(c.height, host_.rec.s32(kHeight32));
  const Profiles profiles = JobProfiles();
  ASSERT_FALSE(profiles.scanner.empty());
  if (c.mode == 4) {
    // A CMYK image carries its destination profile.
    std::ifstream in(profiles.cmyk, std::ios::binary);
    EXPECT_EQ(std::vector<UInt8>(std::istreambuf_iterator<char>(in), {}), ProfileBytes());
  }
  if (Handle profile = IDToHandle(host_.rec.u32(kProfile))) DisposeHandle(profile);
  SInt16 last = 0;
  const std::vector<UInt8> image = Image(c.rowBytes, &last);
  EXPECT_EQ(0, last);
  EXPECT_EQ(c.want(profiles), image);
  ASSERT_EQ(0, host_.Call(kSelFinish));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FinalScanKindTest,
    ::testing::Values(
        KindCase{"LineArt", 0, 0, 0, LineArtLevel, 0, 1, (kPageWidth + 7) / 8, ThresholdedPage},
        KindCase{"Halftone", 1, 0, 0, nullptr, 0, 1, (kPageWidth + 7) / 8, DiffusedPage},
        KindCase{"CMYK", 5, 0x40, 0, nullptr, 4, 4, 4 * kPageWidth, CMYKPage},
        KindCase{"Lab", 6, 0, 0, nullptr, 9, 3, 3 * kPageWidth, LabPage},
        KindCase{"CMYKTone", 5, 0x40, 0, CMYKTone, 4, 4, 4 * kPageWidth, TonedCMYKPage},
        KindCase{"LabTone", 6, 0, 0, LabTone, 9, 3, 3 * kPageWidth, TonedLabPage},
        KindCase{"GreyTone", 2, 0, 0, Tone, 1, 1, kPageWidth, TonedGreyPage},
        KindCase{"ColourTone", 3, 0, 0, Tone, 3, 3, 3 * kPageWidth, TonedColourPage},
        KindCase{"ColourQuarterTurn", 3, 0, 0, QuarterTurn, 3, 3, 3 * kPageHeight, TurnedColourPage, kPageHeight,
                 kPageWidth},
        KindCase{"LineArtQuarterTurn", 0, 0, 0, LineArtQuarterTurn, 0, 1, (kPageHeight + 7) / 8, TurnedLineArtPage,
                 kPageHeight, kPageWidth},
        KindCase{"ColourSharpened", 3, 0, 0, Sharpen, 3, 3, 3 * kPageWidth, SharpenedColourPage},
        KindCase{"LineArtThroughTheLchTools", 0, 0, 1, LineArtLevel, 0, 1, (kPageWidth + 7) / 8, ThresholdedPage},
        KindCase{"LchColour", 3, 0, 1, LightnessGamma, 3, 3, 3 * kPageWidth, LightnessGammaPage},
        KindCase{"LchColourTone", 3, 0, 1, ToneAndLightnessGamma, 3, 3, 3 * kPageWidth, TonedLightnessGammaPage},
        KindCase{"LchGreyTone", 2, 0, 1, Tone, 1, 1, kPageWidth, TonedGreyPage},
        KindCase{"LchColourQuarterTurn", 3, 0, 1, LightnessGammaQuarterTurn, 3, 3, 3 * kPageHeight,
                 TurnedLightnessGammaPage, kPageHeight, kPageWidth},
        KindCase{"LchLineArtQuarterTurn", 0, 0, 1, LineArtQuarterTurn, 0, 1, (kPageHeight + 7) / 8, TurnedLineArtPage,
                 kPageHeight, kPageWidth}),
    [](const auto& info) { return std::string(info.param.name); });

// Every other kind of job turns too, on the LCH tool set and (for 16-bit
// CMYK, four 16-bit samples a pixel) on the native one: the host is told
// the turned size and gets a row for every column of the page. The deep
// colour jobs of the LCH set read the 16-bit Lab-to-LCH table from the
// maker's "LCH Resources" file.
struct TurnCase {
  const char* name;
  SInt16 type, bits, planes, colourTools;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnTest : public AcquireSimulatedTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TheHostIsToldAndGivenTheTurnedImage) {
  const TurnCase& c = GetParam();
  const std::string file = root_.Join("Local/Library/Application Support/Korvessa/Settings/") + kLchResourcesName;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  ASSERT_TRUE(colourdata::WriteFile(file, colourdata::LchResourcesImage()));
  SimJobs() = {SimJob{c.type, kPageWidth, kPageHeight, 1, QuarterTurn, c.bits}};
  ColourTools() = c.colourTools;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(kPageHeight, host_.rec.s32(kWidth32));
  EXPECT_EQ(kPageWidth, host_.rec.s32(kHeight32));
  EXPECT_EQ(c.planes, host_.rec.s16(kPlanes));
  SInt16 last = 0;
  const std::vector<UInt8> image = Image(1, &last);
  EXPECT_EQ(0, last);
  EXPECT_EQ(std::size_t(kPageWidth), image.size()) << "rows delivered";
  ASSERT_EQ(0, host_.Call(kSelFinish));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TurnTest,
    ::testing::Values(TurnCase{"LchHalftone", 1, 8, 1, 1}, TurnCase{"LchGrey", 2, 8, 1, 1},
                      TurnCase{"LchGrey16", 2, 16, 1, 1}, TurnCase{"LchIndexed", 4, 8, 1, 1},
                      TurnCase{"LchCMYK", 5, 8, 4, 1}, TurnCase{"LchCMYK16", 5, 16, 4, 1},
                      TurnCase{"LchLab", 6, 8, 3, 1}, TurnCase{"LchLab16", 6, 16, 3, 1},
                      TurnCase{"CMYK16", 5, 16, 4, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The chart's top left corner (an inch across, 0.8 inch down) scanned grey
// with a quarter turn: the image is the corner turned clockwise, and the
// mark's square is where the turn takes it.
constexpr SInt32 kCornerWidth = kDpi, kCornerHeight = kDpi * 4 / 5;
SInt16& Degrees() {
  static SInt16 degrees = 0;
  return degrees;
}
template <SInt16 kDegrees>
void Turn(UISB* s) {
  s->setS16(uisb::kRotation, kDegrees);
}

// The corner as a grey job turned by `degrees` sees it, and the mark
// square's centre, (0.35, 0.35) inch from the corner.
struct TurnedCorner {
  std::vector<UInt8> image;
  SInt32 width = kCornerWidth, height = kCornerHeight, markX = kDpi * 35 / 100, markY = kDpi * 35 / 100;
};
TurnedCorner Corner(SInt16 degrees) {
  const simscanner::originals::Chart chart;
  std::vector<UInt16> rgb(3 * std::size_t(kCornerWidth) * kCornerHeight);
  chart.Render({0, 0, kDpi, kDpi, UInt32(kCornerWidth), UInt32(kCornerHeight)}, {0, UInt32(kCornerHeight), rgb.data()});
  TurnedCorner c;
  c.image.resize(rgb.size() / 3);
  for (std::size_t i = 0; i < c.image.size(); ++i) c.image[i] = UInt8(rgb[3 * i + 1] >> 8);
  // Turned clockwise a quarter at a time (the last row becomes the first
  // column).
  for (int k = 0; k < degrees / 90; ++k) {
    std::vector<UInt8> turned(c.image.size());
    for (SInt32 y = 0; y < c.width; ++y)
      for (SInt32 x = 0; x < c.height; ++x)
        turned[std::size_t(y) * c.height + x] = c.image[std::size_t(c.height - 1 - x) * c.width + y];
    c.image.swap(turned);
    const SInt32 x = c.height - 1 - c.markY;
    c.markY = c.markX;
    c.markX = x;
    std::swap(c.width, c.height);
  }
  return c;
}

class ChartTest : public AcquireSimulatedTest {
 protected:
  // Scans the current job and checks it is the corner turned by `degrees`.
  void ExpectCorner(SInt16 degrees) {
    const TurnedCorner want = Corner(degrees);
    ASSERT_EQ(0, host_.Call(kSelStart));
    ASSERT_EQ(want.width, host_.rec.s32(kWidth32));
    ASSERT_EQ(want.height, host_.rec.s32(kHeight32));
    SInt16 last = 0;
    const std::vector<UInt8> image = Image(want.width, &last);
    EXPECT_EQ(0, last);
    ASSERT_EQ(0, host_.Call(kSelFinish));
    EXPECT_EQ(want.image, image);
    ASSERT_EQ(want.image.size(), image.size());
    EXPECT_LT(image[std::size_t(want.markY) * want.width + want.markX], 64) << "the mark";
    EXPECT_GT(image[std::size_t(want.height - 1 - want.markY) * want.width + want.width - 1 - want.markX], 200)
        << "paper opposite the mark";
  }
};

class ChartTurnTest : public ChartTest, public ::testing::WithParamInterface<SInt16> {};

TEST_P(ChartTurnTest, TheChartsMarkTurnsWithTheImage) {
  setenv("SUITE_SIM_ORIGINAL", "chart", 1);
  Degrees() = GetParam();
  SimJobs() = {SimJob{2, kCornerWidth, kCornerHeight, 1, [](UISB* s) { s->setS16(uisb::kRotation, Degrees()); }}};
  CMSOptions() = 0;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ExpectCorner(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Turns, ChartTurnTest, ::testing::Values(0, 90, 180, 270),
                         [](const auto& info) { return "Degrees" + std::to_string(info.param); });

// Marked jobs with different turns in one acquisition: each job's image is
// turned by its own angle, whatever the jobs before it asked for.
TEST_F(ChartTest, EveryJobOfOneAcquisitionTakesItsOwnTurn) {
  setenv("SUITE_SIM_ORIGINAL", "chart", 1);
  const std::vector<SInt16> turns{0, 90, 180, 270, 90, 0};
  SimJobs() = {SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<0>},   SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<90>},
               SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<180>}, SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<270>},
               SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<90>},  SimJob{2, kCornerWidth, kCornerHeight, 1, Turn<0>}};
  CMSOptions() = 0;
  host_.rec.setS32(kMaxDataSize, 8000000);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  for (std::size_t job = 0; job < turns.size(); ++job) {
    SCOPED_TRACE("job " + std::to_string(job) + ", " + std::to_string(turns[job]) + " degrees");
    ExpectCorner(turns[job]);
    if (HasFatalFailure()) return;
    EXPECT_EQ(job + 1 < turns.size() ? 1 : 0, host_.rec.u8(kAcquireAgain));
  }
}

// 16-bit CMYK and Lab jobs: the host is told a 16-bit image of four or three
// planes and gets 16-bit samples of the page converted from the scanner's
// profile (the 8-bit page widened, as the scanner reads it at 16 bits),
// within the output range the interface left; CMYK as the complement of the
// inks.
struct DeepCase {
  const char* name;
  SInt16 type, mode, planes;
  std::uint32_t lcmsFormat;
};
void PrintTo(const DeepCase& c, std::ostream* os) { *os << c.name; }

class DeepColourTest : public AcquireSimulatedTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(DeepColourTest, JobsScanIntoSixteenBitImages) {
  const DeepCase& c = GetParam();
  constexpr SInt32 kWidth = 9, kHeight = 5;
  SimJobs() = {SimJob{c.type, kWidth, kHeight, 1, nullptr, 16}};
  CMSOptions() = 0x40;  // the host takes the profile
  host_.rec.setS32(kMaxDataSize, 8000000);
  host_.rec.setS32(kAcceptsProfile, 1);
  ASSERT_EQ(0, host_.Call(kSelPrepare));
  ASSERT_EQ(0, host_.Call(kSelStart));
  EXPECT_EQ(c.mode, host_.rec.s16(kImageMode));
  EXPECT_EQ(16, host_.rec.s16(kDepth));
  EXPECT_EQ(c.planes, host_.rec.s16(kPlanes));
  EXPECT_EQ(2 * c.planes, host_.rec.s16(kColBytes));
  EXPECT_EQ(2, host_.rec.s32(kPlaneBytes));
  EXPECT_GE(host_.rec.s32(kRowBytes), 2 * c.planes * kWidth);
  if (Handle profile = IDToHandle(host_.rec.u32(kProfile))) DisposeHandle(profile);
  const Profiles profiles = JobProfiles();
  std::vector<UInt16> got;
  while (host_.Call(kSelContinue) == 0 && host_.Band())
    for (SInt32 y = host_.Rect32(0); y < host_.Rect32(2); ++y)
      for (SInt32 i = 0; i < c.planes * kWidth; ++i)
        got.push_back(reinterpret_cast<const UInt16*>(
            host_.Band() + std::size_t(y - host_.Rect32(0)) * std::size_t(host_.rec.s32(kRowBytes)))[i]);
  ASSERT_EQ(0, host_.Call(kSelFinish));
  std::vector<UInt16> rgb;
  for (UInt8 v : simscanner::TestPage(kWidth, kHeight, 3, 8)) rgb.push_back(UInt16(257 * v));
  const std::vector<UInt8> bytes = testsupport::LcmsConvert(
      profiles.scanner, TYPE_RGB_16, c.type == 5 ? profiles.cmyk : "", c.lcmsFormat, rgb.data(), rgb.size() / 3);
  std::vector<UInt16> want(bytes.size() / 2);
  std::memcpy(want.data(), bytes.data(), bytes.size());
  want = ToneSamples(want, c.planes, SetTone{}, true);
  // CMYK reaches the host as the complement of the inks.
  if (c.type == 5)
    for (UInt16& v : want) v = UInt16(65535 - v);
  ASSERT_EQ(want.size(), got.size());
  int worst = 0;
  for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
  // Within 0.4 % of full scale: both sides run LittleCMS, from tables
  // built in their own precision.
  EXPECT_LE(worst, 256) << "in 16-bit levels";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeepColourTest,
                         ::testing::Values(DeepCase{"CMYK", 5, 4, 4, TYPE_CMYK_16}, DeepCase{"Lab", 6, 9, 3, TYPE_Lab_16}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

