// The whole road through the acquire entry with nothing scripted but the
// windows: a host calls ScannerServiceEntry 4, 1, 2..., 3 while the real
// engine bundle drives the simulated scanner (SUITE_USB=simulated), the scan
// manager picks the final-scan table from the resources, and every band of
// each marked job must be the scanner's test page.
#include "AcquireFixture.h"

#include <servicore/ColorModules.h>
#include <servicore/ColorProfiles.h>
#include <servicore/UIPB.h>
#include <simscanner/SimScanner.h>
#include <testsupport/BuildTree.h>

#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace acquiretest;

namespace {

using namespace acquirerecord;

constexpr SInt32 kDpi = 400;
constexpr SInt32 kUnitsPerPixel = 144000 / kDpi;

struct SimJob {
  SInt16 type;
  SInt32 width, height;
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

void AddSimJob(const SimJob& spec) {
  Handle h = NewUISBHandleClear();
  auto* s = reinterpret_cast<UISB*>(*h);
  GetDefaultUISB(s, 0, 0);
  s->setS16(uisb::kImageType, spec.type);
  s->setS16(uisb::kBitsPerChannel, 8);
  s->setS16(uisb::kMarked, 1);
  if (spec.type == 4) s->setS16(uisb::kPaletteMethod, 1);  // uniform
  s->set32(uisb::kResolution, kDpi);
  s->setRect(uisb::kScanFrame, LONGRECT{0, 0, spec.width * kUnitsPerPixel, spec.height * kUnitsPerPixel});
  s->setS32(uisb::kOutputWidth, spec.width * kUnitsPerPixel);
  s->setS32(uisb::kOutputHeight, spec.height * kUnitsPerPixel);
  SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
  DisposeUISBHandle(h, kAllBlocksMask);
}

class AcquireSimulatedTest : public ::testing::Test {
 protected:
  AcquireSimulatedTest() {
    testsupport::InstallProfiles(root_);
    setenv("SUITE_USB", "simulated", 1);
    TBUSBSetBackend(nullptr);
    // The engine waits out the scanner's busy answers on the clock itself.
    TBClockSetManual(false);
    const std::string engines = root_.Join("Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers");
    std::filesystem::create_directories(engines);
    std::filesystem::copy(testsupport::BuildPath(ENGINE_BUNDLE), engines + "/EngineR26QT.se", std::filesystem::copy_options::recursive);
    Notices().clear();
    ResetAcquireHooks();
    AcquireHooks& h = GetAcquireHooks();
    h.sendNotice = [](SInt16 notice, UInt32, SInt16 list) -> SInt16 {
      Notices().push_back({notice, list});
      return 0;
    };
    h.showUI = [](SInt16, UIPB* uipb) -> SInt16 {
      uipb->set16(uipb::kCMSFlags, CMSOptions());
      for (const SimJob& j : SimJobs()) AddSimJob(j);
      return 0;
    };
    h.processEvent = [](EventRecord*) -> SInt16 { return 0x11; };
  }
  ~AcquireSimulatedTest() override {
    if (host_.started) host_.Call(kSelFinish);
    ResetAcquireHooks();
    TBUSBSetBackend(nullptr);
    unsetenv("SUITE_USB");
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

  testsupport::TempRoot root_;
  TBUITestSession session_;
  Host host_;
};

// A colour job tagged with the RGB destination profile and a grey job,
// scanned across acquire-again: the exact description, the profile the
// host takes, and the test page in every band.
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
      EXPECT_EQ(0u, host_.rec.u32(kProfile));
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

}  // namespace
