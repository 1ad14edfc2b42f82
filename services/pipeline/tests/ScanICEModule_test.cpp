// SPDX-License-Identifier: GPL-3.0-or-later
// The dust-removal scan module against the test engine and the staged
// library of model family 31: a colour job scanned twice, in visible light
// with two specks of dust and in the infrared pass where they show dark,
// comes out with the dust filled; the work files are gone afterwards. The
// simulated film scanned the same way comes out clean.
#include "AccessTest.h"
#include "FilmPasses.h"
#include "PipelineFixtures.h"

#include <servicore/Contexts.h>
#include <servicore/LutModules.h>
#include <servicore/ScanICEModule.h>
#include <servicore/ScannerList.h>

#include <pixelmill/BrightnessContrast.h>
#include <testsupport/ResourceFiles.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <dlfcn.h>

#include <simscanner/originals/Film.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace pipelinetest {
namespace scanice {

using accesstest::AccessTest;
using accessfixtures::Engine;

constexpr SInt32 kWidth = 24, kHeight = 16, kDpi = 48;
constexpr SInt32 kSample = kDpi * 375 / 1000;  // rows above the job
constexpr SInt32 kRowBytes = 3 * kWidth;

bool Dust(SInt32 y, SInt32 x) { return (y == 5 && (x == 6 || x == 7)) || ((y == 9 || y == 10) && x == 17); }
UInt8 Clean(SInt32 y, SInt32 x, int c) { return UInt8(c == 0 ? 100 + x : c == 1 ? 80 + y : 120); }

class ScanICEModuleTest : public AccessTest {
 protected:
  void SetUp() override {
    Engine(0).devices = {accessfixtures::EngineDevice{31, 0xA1, 1, 11, 3, true}};
    Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
    Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {0x80, 0}};
    Install({"EngineA.se"});
    ASSERT_EQ(1, SEM2_Init(nullptr));
    SInt16 count = 0;
    ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
    ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(0));
    ASSERT_EQ(31, SEM2_GetCurrentModelCode());
    // The engine's passes: a margin of kSample rows, then the job; the
    // infrared pass (command 160 set to 1) shows the dust dark.
    Engine(0).image = EImageInfo{kWidth, kSample + kHeight + 4, kRowBytes};
    Engine(0).onCommand = [this](const ECDB& b) {
      if (b.code == kSECmdDustRemoval && b.operation == kSEOpSet) infrared_ = b.value == 1;
    };
    Engine(0).fillLine = [this](std::int32_t line, std::uint8_t* row) {
      const SInt32 y = line - kSample;
      for (SInt32 x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c) {
          UInt8 v = y < 0 ? 150 : infrared_ ? (Dust(y, x) ? 30 : 200) : Clean(y, x, c);
          if (silver_ && infrared_ && y >= 0) v = UInt8(Dust(y, x) ? Clean(y, x, 1) / 5 : Clean(y, x, 1));
          if (!infrared_ && y >= 0 && Dust(y, x)) v = UInt8(v / 5);
          row[3 * x + c] = v;
        }
    };
    context_ = root_.Join("Context");
    std::filesystem::create_directories(context_);
    FSSpec spec{};
    ASSERT_EQ(noErr, PathToFSSpec(context_.c_str(), &spec));
    ASSERT_EQ(noErr, CXMSetCurrentContext(&spec));
  }
  void TearDown() override { Engine(0).onCommand = nullptr; }

  // Initialises the sequence over the job, gives it buffers and the image
  // and locks them: ready to start.
  static BufferListRef Prepare(SSEQ& seq, const Settings& job, SInt32 width = kWidth, SInt32 height = kHeight) {
    EXPECT_EQ(1, seq.init());
    EXPECT_EQ(1, seq.parameters(job.uisb, job.uipb, 0));
    BufferListRef list = seq.allocation(3 * width * 8, 3 * width * 8);
    EXPECT_NE(nullptr, list);
    EXPECT_EQ(1, seq.assignBuffers(list));
    ImageInfo info{width, height, 0};
    EXPECT_EQ(1, seq.imageInfo(&info));
    EXPECT_EQ(1, seq.lockBuffers());
    return list;
  }

  // Runs the sequence over the job in strips of 5 rows into `got` (the
  // delivered colour samples, 3 per pixel): 1, or the first failing status.
  static SInt16 Scan(SSEQ& seq, const Settings& job, std::vector<UInt8>* got, RecordingProgress* given = nullptr,
                     SInt32 width = kWidth, SInt32 height = kHeight) {
    BufferListRef list = Prepare(seq, job, width, height);
    RecordingProgress own;
    RecordingProgress& progress = given ? *given : own;
    SInt16 status = seq.start(nullptr, &progress);
    for (SInt32 top = 0; status == 1 && top < height;) {
      LONGRECT want{0, top, width, std::min(top + 5, height)}, rows{};
      IMAGEBUF strip{};
      status = seq.cont(&want, &rows, &strip, &progress);
      if (status != 1) break;
      for (SInt32 y = 0; y < rows.bottom - rows.top; ++y) {
        const UInt8* row = reinterpret_cast<UInt8*>(strip.planes[0]) + std::size_t(y) * std::size_t(strip.rowBytes);
        got->insert(got->end(), row, row + strip.width * (strip.depth / 8));
      }
      top = rows.bottom;
    }
    if (status == 1) status = seq.finish();
    seq.unlockBuffers();
    seq.deallocation(list);
    seq.term();
    return status;
  }
  // The staged library of the model family, as the module loads it.
  static std::string Library() {
    return TBInstalledPath(kTBInstallBundles,
                           "Application Support/Korvessa/Support Bundles/Others/DICEw67_C.shl/Contents/MacOS/DICEw67_C");
  }
  // A colour job of dust-removal level 2 in a sequence of `entries`: the
  // scan's status and the delivered samples. `loaded` runs once the
  // sequence has loaded the library.
  SInt16 ScanJob(std::initializer_list<Entry> entries, std::vector<UInt8>* got,
                 const std::function<void(Settings&)>& edit = {}, const std::function<void()>& loaded = {},
                 SInt16 imageType = 3, RecordingProgress* progress = nullptr, SInt32 width = kWidth,
                 SInt32 height = kHeight) {
    Settings job(8, imageType);
    job.uisb->set32(uisb::kResolution, kDpi);
    job.uisb->setS16(uisb::kDustRemoval, 2);
    if (edit) edit(job);
    ModuleTableHdl table = MakeTable(entries);
    SInt16 status = 0;
    {
      SSEQ seq(table, 1);
      EXPECT_EQ(1, seq.constructResult());
      if (loaded) loaded();
      status = Scan(seq, job, got, progress, width, height);
    }
    SSEQ::disposeSequence(table);
    return status;
  }
  // Sets the stand-in library's fault switch.
  static void Faults(std::uint32_t faults) {
    void* handle = dlopen(Library().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle && !faults) return;  // unloaded, and its switch with it
    ASSERT_NE(nullptr, handle);
    auto set = reinterpret_cast<dice::FaultSwitchProc>(dlsym(handle, "DICEStandInFaults"));
    ASSERT_NE(nullptr, set);
    set(faults);
    dlclose(handle);
  }

  // Every delivered sample within `tolerance` of `want(row, column, channel)`.
  static void ExpectImage(const std::vector<UInt8>& got, const std::function<int(SInt32, SInt32, int)>& want,
                          int tolerance) {
    ASSERT_EQ(std::size_t(kHeight * kRowBytes), got.size());
    for (SInt32 y = 0; y < kHeight; ++y)
      for (SInt32 x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c)
          EXPECT_NEAR(want(y, x, c), int(got[std::size_t(y * kRowBytes + 3 * x + c)]), tolerance)
              << "row " << y << " column " << x << " channel " << c;
  }

  bool infrared_ = false;
  bool silver_ = false;  // black-and-white film: the infrared pass shows the picture
  std::string context_;
};

TEST_F(ScanICEModuleTest, AScanWithInfraredDataComesOutWithTheDustRemoved) {
  Settings job(8, 3);
  job.uisb->set32(uisb::kResolution, kDpi);
  job.uisb->setS16(uisb::kDustRemoval, 2);
  ModuleTableHdl table = MakeTable({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}});
  auto seq = std::make_unique<SSEQ>(table, 1);
  ASSERT_EQ(1, seq->constructResult());
  auto* module = dynamic_cast<ScanICEModule*>(reinterpret_cast<ModuleNode*>(*DLGetFirst(seq->moduleList()))->module);
  ASSERT_NE(nullptr, module);
  ASSERT_TRUE(module->libraryLoaded());
  EXPECT_EQ(3, module->generation());
  BufferListRef list = Prepare(*seq, job);
  RecordingProgress progress;
  ASSERT_EQ(1, seq->start(nullptr, &progress));
  std::vector<UInt8> got;
  for (SInt32 top = 0; top < kHeight;) {
    LONGRECT want{0, top, kWidth, std::min(top + 5, kHeight)}, rows{};
    IMAGEBUF strip{};
    ASSERT_EQ(1, seq->cont(&want, &rows, &strip, &progress));
    for (SInt32 y = 0; y < rows.bottom - rows.top; ++y) {
      const UInt8* row = reinterpret_cast<UInt8*>(strip.planes[0]) + std::size_t(y) * std::size_t(strip.rowBytes);
      got.insert(got.end(), row, row + kRowBytes);
    }
    top = rows.bottom;
  }
  EXPECT_EQ(1, seq->finish());
  seq->unlockBuffers();
  ExpectImage(got, Clean, 3);
  for (const char* name : {"ICEImage1.raw", "ICEImage2.raw", "ICEOutput.raw"})
    EXPECT_FALSE(std::filesystem::exists(context_ + "/" + name)) << name;
  seq->deallocation(list);
  seq->term();
  seq.reset();
  SSEQ::disposeSequence(table);
}

// With a table module after it, the scanner is told to leave the tone curve
// out, the table module stands aside, and the module applies the curve to
// what the library delivers: once.
TEST_F(ScanICEModuleTest, TheToneCurveIsAppliedOnceAfterTheLibrary) {
  constexpr SInt16 kBrightness = 60;
  std::string sequence(8, '\0');
  be::Put32(sequence.data(), 1);
  be::Put32(sequence.data() + 4, LutModuleNative::kBrightnessTable);
  const std::string tables = root_.Join("tables.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(tables, {{LutModuleBase::kLutSequenceType, 128, "", sequence}}));
  const SInt16 file = TBOpenResFilePath(tables.c_str(), fsRdPerm);
  ASSERT_NE(-1, file);
  constexpr UInt32 kScannerAppliesTable = 0x80000003u;
  std::vector<UInt8> got;
  EXPECT_EQ(1, ScanJob({{"scan", "none", 0, 0, 0, 0, 0, kScannerAppliesTable},
                        {"lut ", "scn1", 1, 0, 0, 0, 0, 0x80000000u | LutModuleNative::kBrightnessTable},
                        {"mom ", "tone", 1}},
                       &got, [](Settings& job) { job.uisb->setS16(uisb::kBrightness, kBrightness); }));
  CloseResFile(file);

  LUT* curve = NewLut(7, 256, 1);
  ASSERT_NE(nullptr, curve);
  IP2_IPBrightness2Lut(kBrightness, kBrightness, kBrightness, kBrightness, 7, curve);
  auto tone = [curve](int c, int v) { return int(UInt8(curve->tables[c][v])); };
  // The fixture tells the three outcomes apart.
  ASSERT_GT(tone(1, Clean(0, 0, 1)) - Clean(0, 0, 1), 10);
  ASSERT_GT(tone(1, tone(1, Clean(0, 0, 1))) - tone(1, Clean(0, 0, 1)), 10);
  ExpectImage(got, [&](SInt32 y, SInt32 x, int c) { return tone(c, Clean(y, x, c)); }, 5);

  // A grey job is scanned in colour: its one table serves every channel
  // before the green samples are kept.
  got.clear();
  const SInt16 reopened = TBOpenResFilePath(tables.c_str(), fsRdPerm);
  EXPECT_EQ(1, ScanJob({{"scan", "none", 0, 0, 0, 0, 0, kScannerAppliesTable},
                        {"lut ", "scn1", 1, 0, 0, 0, 0, 0x80000000u | LutModuleNative::kBrightnessTable},
                        {"mom ", "tone", 1}},
                       &got, [](Settings& job) { job.uisb->setS16(uisb::kBrightness, kBrightness); }, {}, 2));
  CloseResFile(reopened);
  ASSERT_EQ(std::size_t(kHeight * kWidth), got.size());
  for (SInt32 y = 0; y < kHeight; ++y)
    for (SInt32 x = 0; x < kWidth; ++x)
      EXPECT_NEAR(tone(0, Clean(y, x, 1)), int(got[std::size_t(y * kWidth + x)]), 5) << "row " << y << " column " << x;
  DisposLut(curve);
}

// The library's output must hold the whole image: a strip it cannot fill is
// an error, not rows of an old buffer.
TEST_F(ScanICEModuleTest, AShortLibraryOutputIsAnError) {
  std::vector<UInt8> got;
  EXPECT_EQ(kICEProcessErr, ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, &got, {},
                                    [] { Faults(dice::kFaultShortOutput); }));
  Faults(0);
  EXPECT_LT(got.size(), std::size_t(kHeight * kRowBytes)) << "the strips before the missing rows arrive";
}

// A warning at the end of the library's run is logged; the image arrives.
TEST_F(ScanICEModuleTest, AWarningAtTheEndIsLoggedAndTheImageDelivered) {
  std::vector<UInt8> got;
  testing::internal::CaptureStderr();
  const SInt16 status = ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, &got, {},
                                [] { Faults(dice::kFaultWarnAtEnd); });
  const std::string log = testing::internal::GetCapturedStderr();
  Faults(0);
  EXPECT_EQ(1, status);
  EXPECT_NE(std::string::npos, log.find("warning (-9)")) << log;
  ExpectImage(got, Clean, 3);
}

TEST_F(ScanICEModuleTest, WithoutALibraryTheScanEndsWithAnError) {
  SEM2_UnSetScanner();  // no current scanner: no model family, no library
  Settings job(8, 3);
  job.uisb->set32(uisb::kResolution, kDpi);
  ModuleTableHdl table = MakeTable({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}});
  {
    SSEQ seq(table, 1);
    auto* module = dynamic_cast<ScanICEModule*>(reinterpret_cast<ModuleNode*>(*DLGetFirst(seq.moduleList()))->module);
    ASSERT_NE(nullptr, module);
    EXPECT_FALSE(module->libraryLoaded());
    BufferListRef list = Prepare(seq, job);
    EXPECT_EQ(kICEProcessErr, seq.start(nullptr, nullptr));
    seq.unlockBuffers();
    seq.deallocation(list);
    seq.term();
  }
  SSEQ::disposeSequence(table);
}


// The processing files: what an earlier run left of the output and the
// derived files is deleted, the passes stay, all six paths lie in the
// passes' folder; the module deletes every one of them when it goes.
TEST_F(ScanICEModuleTest, ProcessingFilesAreNamedBesideThePassesAndStartEmpty) {
  const char* const kNames[] = {"ICEImage1.raw", "ICEImage2.raw", "ICEOutput.raw",
                                "BaseImage.raw", "DefectMap.raw", "TempDefectMap.raw"};
  FSSpec specs[3];  // the two passes and the output
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    const std::string path = context_ + "/" + kNames[i];
    std::ofstream(path) << "left over";
    if (i < 3) {
      ASSERT_EQ(noErr, PathToFSSpec(path.c_str(), &specs[i]));
    }
  }
  ModuleDesc desc{};
  {
    ScanICEModule module(&desc, nullptr);
    module.SetICEIOFile(&specs[0], &specs[1], &specs[2]);
    EXPECT_TRUE(std::filesystem::exists(context_ + "/ICEImage1.raw"));
    EXPECT_TRUE(std::filesystem::exists(context_ + "/ICEImage2.raw"));
    for (const char* name : {"ICEOutput.raw", "BaseImage.raw", "DefectMap.raw", "TempDefectMap.raw"})
      EXPECT_FALSE(std::filesystem::exists(context_ + "/" + name)) << name;
    EXPECT_EQ(context_ + "/BaseImage.raw", module.baseImagePath());
    EXPECT_EQ(context_ + "/DefectMap.raw", module.defectMapPath());
    EXPECT_EQ(context_ + "/TempDefectMap.raw", module.tempDefectMapPath());
    std::ofstream(module.tempDefectMapPath()) << "made by the library";
  }
  for (const char* name : kNames) EXPECT_FALSE(std::filesystem::exists(context_ + "/" + name)) << name;
}

// The library's run is ended after every successful begin: once start
// fails after it, a begin of the test's own finds no run left open.
TEST_F(ScanICEModuleTest, AStartThatFailsAfterTheBeginEndsTheLibrary) {
  Engine(0).answers[{kSECmdDustRemoval, kSEOpSet}] = {-1004, {}};
  Settings job(8, 3);
  job.uisb->set32(uisb::kResolution, kDpi);
  job.uisb->setS16(uisb::kDustRemoval, 1);
  ModuleTableHdl table = MakeTable({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}});
  {
    SSEQ seq(table, 1);
    BufferListRef list = Prepare(seq, job);
    EXPECT_EQ(-1004, seq.start(nullptr, nullptr));
    // The same library, reached the way the module reached it.
    void* handle = dlopen(Library().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, handle);
    auto end = reinterpret_cast<DICEEndProc>(dlsym(handle, "DICEEnd"));
    EXPECT_EQ(dice::kWarning, end());  // no run left begun
    dlclose(handle);
    seq.unlockBuffers();
    seq.deallocation(list);
    seq.term();
  }
  SSEQ::disposeSequence(table);
}

// Black-and-white silver film blocks infrared wherever its picture is
// dense: the library refuses the pass and the scan goes on uncleaned, the
// visible pass delivered exactly as scanned, never smeared.
TEST_F(ScanICEModuleTest, FilmTheLibraryRefusesIsDeliveredUncleaned) {
  silver_ = true;
  std::vector<UInt8> got;
  testing::internal::CaptureStderr();
  const SInt16 status = ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, &got,
                                [](Settings& job) { job.uipb->setS16(uipb::kMaterial, kMaterialNegative); });
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, status);
  EXPECT_NE(std::string::npos, log.find("uncleaned")) << log;
  ExpectImage(got, [](SInt32 y, SInt32 x, int c) { return Dust(y, x) ? Clean(y, x, c) / 5 : Clean(y, x, c); }, 0);
  for (const char* name : {"ICEImage1.raw", "ICEImage2.raw", "ICEOutput.raw"})
    EXPECT_FALSE(std::filesystem::exists(context_ + "/" + name)) << name;
}

// The library's rows count on the progress object, and a stop asked for
// while it works ends the scan as the user's stop.
TEST_F(ScanICEModuleTest, TheUserCanStopTheLibrary) {
  // Updates without a rectangle come from the library's rows.
  struct StopInLibrary : RecordingProgress {
    UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override {
      if (!area) stopped = true;
      return RecordingProgress::update(amount, area, image);
    }
  } progress;
  std::vector<UInt8> got;
  EXPECT_EQ(kSSEQUserStopErr,
            ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, &got, {}, {}, 3, &progress));
  EXPECT_TRUE(got.empty());

  struct CountLibraryRows : RecordingProgress {
    UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override {
      if (!area) libraryAmount += amount;
      return RecordingProgress::update(amount, area, image);
    }
    UInt32 libraryAmount = 0;
  } counted;
  got.clear();
  EXPECT_EQ(1, ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, &got, {}, {}, 3, &counted));
  EXPECT_GT(counted.libraryAmount, 0u);
}

// The simulated film through the whole scan road: the test engine reads a
// frame of the film with the margin the module asks for above it, in
// visible light and, once told to, in infrared; the module's passes, their
// registration, the staged library and the delivery in strips do the rest.
// What arrives is scored against the same scan of the clean film.
class FilmScanTest : public ScanICEModuleTest {
 protected:
  // A pass as the engine reads it, 8 bits a sample: the visible light, the
  // infrared (in all three samples), the clean film and the defects'
  // coverage (one a pixel).
  struct Pass {
    SInt32 width = 0, height = 0;  // the job's
    std::vector<UInt8> visible, infrared, clean;
    std::vector<std::uint16_t> coverage;
    std::vector<float> dimming;  // how much of the light defects take, 0 to 1
  };

  static UInt8 Narrow(std::uint16_t v) { return UInt8((v + 128) / 257); }

  // Frame `frame` at `dpi`, from `above` rows over its top, `lines` rows.
  // The engine reads the same film in both passes, so they register.
  static Pass Render(const simscanner::originals::Film& film, int frame, SInt32 dpi, SInt32 above, SInt32 lines) {
    simscanner::originals::Sampling s = simscanner::originals::Film::FrameSampling(frame, dpi);
    s.top -= double(above) / dpi;
    s.lines = std::uint32_t(lines);
    Pass pass;
    pass.width = SInt32(s.pixels);
    const std::size_t n = std::size_t(s.pixels) * s.lines;
    std::vector<std::uint16_t> rgb(3 * n), infrared(n), clean(3 * n);
    pass.coverage.resize(n);
    simscanner::originals::Strip strip{0, s.lines, rgb.data(), infrared.data(), clean.data(), nullptr,
                                       pass.coverage.data()};
    EXPECT_TRUE(film.Render(s, strip));
    for (std::size_t i = 0; i < n; ++i) {
      // The brightest channel measures the dimming most finely.
      const std::size_t c = 3 * i + std::size_t(std::max_element(&clean[3 * i], &clean[3 * i + 3]) - &clean[3 * i]);
      pass.dimming.push_back(clean[c] ? 1 - float(rgb[c]) / float(clean[c]) : 0);
      for (std::size_t k = 3 * i; k < 3 * i + 3; ++k) {
        pass.visible.push_back(Narrow(rgb[k]));
        pass.clean.push_back(Narrow(clean[k]));
        pass.infrared.push_back(Narrow(infrared[i]));
      }
    }
    return pass;
  }

  // Scans frame `frame` of `film` at `dpi` with dust removal level 2 into
  // `got`; `pass` gets what the engine read.
  SInt16 ScanFilm(const simscanner::originals::Film& film, int frame, SInt32 dpi, Pass* pass,
                  std::vector<UInt8>* got) {
    const simscanner::originals::Sampling s = simscanner::originals::Film::FrameSampling(frame, dpi);
    const SInt32 width = SInt32(s.pixels), height = SInt32(s.lines);
    const SInt32 sample = dpi * 375 / 1000, lines = sample + height + 4;
    *pass = Render(film, frame, dpi, sample, lines);
    pass->height = height;
    Engine(0).image = EImageInfo{width, lines, 3 * width};
    Engine(0).fillLine = [this, pass, width](std::int32_t line, std::uint8_t* row) {
      const std::vector<UInt8>& from = infrared_ ? pass->infrared : pass->visible;
      std::memcpy(row, from.data() + std::size_t(line) * std::size_t(3 * width), std::size_t(3 * width));
    };
    const SInt16 material =
        film.Kind() == simscanner::originals::FilmKind::Slide ? kMaterialPositive : kMaterialNegative;
    const SInt16 status = ScanJob({{"scan", "none", 0, 0, 0, 0, 0, 0x80000001u}, {"mom ", "scn1", 1}}, got,
                   [&](Settings& job) {
                     job.uisb->set32(uisb::kResolution, UInt32(dpi));
                     job.uipb->setS16(uipb::kMaterial, material);
                   },
                   {}, 3, nullptr, width, height);
    Engine(0).fillLine = nullptr;
    return status;
  }
};

// Every pixel a defect takes more than a fifth of the light from is filled
// (the defects block visible and infrared light alike, so the visible
// dimming is the infrared one; fainter edges of hairs and scratches may
// stay in an 8-bit pass at this resolution); over the defects the picture (a
// negative turned back into its scene) comes within a mean colour
// difference of 3 of the clean film's scan, the library's own goal; every
// pixel more than 4 pixels from a defect (beyond what the map is widened
// by) is delivered exactly as scanned. At 300 dpi the margin above the job
// (112 rows) is a whole number of the module's reads (8 rows a buffer):
// the first row of the job comes with a read of its own.
TEST_F(FilmScanTest, ColourFilmComesOutCleanThroughTheScanRoad) {
  struct Case {
    simscanner::originals::FilmKind kind;
    int frame;
  };
  constexpr SInt32 kFilmDpi = 300, kNear = 4;
  for (const Case& c : {Case{simscanner::originals::FilmKind::ColourNegative, 2},
                        Case{simscanner::originals::FilmKind::Slide, 4}}) {
    SCOPED_TRACE(testing::Message() << "film " << int(c.kind) << ", frame " << c.frame);
    const simscanner::originals::Film film(c.kind);
    Pass pass;
    std::vector<UInt8> got;
    ASSERT_EQ(1, ScanFilm(film, c.frame, kFilmDpi, &pass, &got));
    const SInt32 width = pass.width, height = pass.height, sample = kFilmDpi * 375 / 1000;
    ASSERT_EQ(std::size_t(3 * width) * std::size_t(height), got.size());
    auto scanned = [&](SInt32 y, SInt32 x) { return std::size_t(sample + y) * std::size_t(width) + std::size_t(x); };
    auto nearDefect = [&](SInt32 y, SInt32 x) {
      for (SInt32 yy = std::max(0, y - kNear); yy <= std::min(height - 1, y + kNear); ++yy)
        for (SInt32 xx = std::max(0, x - kNear); xx <= std::min(width - 1, x + kNear); ++xx)
          if (pass.coverage[scanned(yy, xx)]) return true;
      return false;
    };
    std::size_t defects = 0, left = 0, changedAway = 0;
    std::string firstLeft, firstChanged;
    auto where = [](SInt32 y, SInt32 x) { return "row " + std::to_string(y) + " column " + std::to_string(x); };
    double sum = 0;
    for (SInt32 y = 0; y < height; ++y)
      for (SInt32 x = 0; x < width; ++x) {
        const std::size_t at = scanned(y, x), mine = std::size_t(y) * std::size_t(width) + std::size_t(x);
        const UInt8* delivered = &got[3 * mine];
        const UInt8* before = &pass.visible[3 * at];
        const bool changed = !std::equal(delivered, delivered + 3, before);
        if (!pass.coverage[at]) {
          if (changed && !nearDefect(y, x) && !changedAway++) firstChanged = where(y, x);
          continue;
        }
        ++defects;
        if (pass.dimming[at] > 0.2 && !changed && !left++) firstLeft = where(y, x);
        double a[3], b[3], pa[3], pb[3], la[3], lb[3];
        for (int k = 0; k < 3; ++k) {
          a[k] = delivered[k] / 255.0;
          b[k] = pass.clean[3 * at + std::size_t(k)] / 255.0;
        }
        dusttest::Picture(c.kind, a, pa);
        dusttest::Picture(c.kind, b, pb);
        dusttest::Lab(pa, la);
        dusttest::Lab(pb, lb);
        sum += std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                         (la[2] - lb[2]) * (la[2] - lb[2]));
      }
    ASSERT_GT(defects, 500u);
    EXPECT_EQ(0u, left) << "defects left as scanned, the first at " << firstLeft;
    EXPECT_EQ(0u, changedAway) << "pixels changed away from the defects, the first at " << firstChanged;
    EXPECT_LT(sum / double(defects), 3.0);
  }
}

// Black-and-white silver film: the library refuses its infrared pass and
// the frame arrives exactly as scanned.
TEST_F(FilmScanTest, SilverFilmIsDeliveredUncleaned) {
  const simscanner::originals::Film film(simscanner::originals::FilmKind::BlackWhiteNegative);
  Pass pass;
  std::vector<UInt8> got;
  testing::internal::CaptureStderr();
  const SInt16 status = ScanFilm(film, 1, 300, &pass, &got);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(1, status);
  EXPECT_NE(std::string::npos, log.find("uncleaned")) << log;
  const std::size_t sample = 300 * 375 / 1000, rowBytes = 3 * std::size_t(pass.width);
  const auto first = pass.visible.begin() + std::ptrdiff_t(sample * rowBytes);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), first, first + std::ptrdiff_t(rowBytes) * pass.height));
}

}  // namespace scanice
}  // namespace pipelinetest
