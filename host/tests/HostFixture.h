// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the host tests: a temporary root with the TIFF module installed
// and the thumbnail cache below it, the framework's resources open, and a
// scripted acquire entry that plays the framework through a table of
// acquisitions (acquire-again chains, failing selectors), delivering
// patterned bands a test can compare with what libtiff reads back.
#pragma once

#include "FrameworkFiles.h"

#include <quasset/HostMain.h>
#include <quasset/SaveDialog.h>

#include <testsupport/FileModules.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace hosttest {

// One image the scripted framework delivers.
struct Image {
  SInt16 mode = 3;  // acquire image mode
  SInt16 depth = 8;
  SInt16 planes = 3;
  SInt32 width = 9, height = 7;
  SInt32 bandRows = 3;
  bool again = false;         // more jobs follow in the chain
  int failAtBand = -1;        // selector 2 answers `failure` instead of this band
  SInt16 failure = -9210;
  bool withProfile = false;
  bool startScan = true;      // the first image of a scan asks the start-scan callback
  SInt16 jobs = 1;            // the jobs its job list names
  SInt16 jobType = -1;        // the image type the job list gives; -1: the one of `mode`
  SInt16 startAnswer = 0;     // selector 1 answers this once the scan was accepted (no image then)
  SInt16 finishAnswer = 0;    // selector 3 answers this
};

inline SInt32 RowBytes(const Image& i) {
  const SInt32 bits = i.depth * i.planes;
  return ((i.width * bits + 7) / 8 + 3) & ~3;
}

// The byte at (row, column byte) of an image.
inline UInt8 Pattern(int image, SInt32 y, SInt32 x) { return UInt8(x * 7 + y * 13 + image * 31 + ((x * y) >> 2)); }

struct Script {
  std::vector<Image> images;
  std::size_t next = 0;            // image of the next start
  std::vector<std::vector<UInt8>> bands;
  SInt32 row = 0;
  int band = 0;
  int starts = 0, finishes = 0, continues = 0;
  AcquireStartScanProc startScan = nullptr;
  std::vector<Handle> profiles;
  UInt32 token = 0;
  SInt16 startScanAnswer = -1;
  std::function<void()> afterStartScan;  // runs once the save dialog was answered
  std::function<void()> atFinish;        // runs as selector 3 begins
};

inline Script& S() {
  static Script s;
  return s;
}

inline void Entry(short selector, AcquireRecord* r, long* data, short* result) {
  namespace ar = acquirerecord;
  Script& s = S();
  *result = 0;
  switch (selector) {
    case kSelStartScanProc:
      s.startScan = reinterpret_cast<AcquireStartScanProc>(data);
      return;
    case kSelStart: {
      if (s.next >= s.images.size()) {
        *result = kAcqUserLeft;
        return;
      }
      const Image& img = s.images[s.next];
      if (img.startScan) {
        Handle list = NewHandleClear(2 + 38 * img.jobs);
        be::Put16(*list, UInt16(img.jobs));
        const SInt16 type = img.jobType >= 0 ? img.jobType
                            : img.mode == 1 || img.mode == 10 ? 2
                            : img.mode == 0                  ? 0
                            : img.mode == 2                  ? 4
                            : img.mode == 4                  ? 5
                            : img.mode == 9                  ? 6
                                                             : 3;
        for (SInt16 j = 0; j < img.jobs; ++j) {
          be::Put16(*list + 2 + 38 * j, 38);
          be::Put16(*list + 4 + 38 * j, UInt16(type));
          be::Put16(*list + 6 + 38 * j, UInt16(img.depth));
        }
        s.startScanAnswer = s.startScan ? s.startScan(list, nullptr) : 0;
        DisposeHandle(list);
        if (s.afterStartScan) s.afterStartScan();
        if (!s.startScanAnswer) {
          s.next = s.images.size();
          *result = kAcqUserLeft;
          return;
        }
      }
      ++s.starts;
      if (img.startAnswer) {
        ++s.next;
        *result = img.startAnswer;
        return;
      }
      r->setS16(ar::kImageMode, img.mode);
      r->setS16(ar::kDepth, img.depth);
      r->setS16(ar::kPlanes, img.planes);
      r->setS16(ar::kWidth16, SInt16(img.width));
      r->setS16(ar::kHeight16, SInt16(img.height));
      r->setS32(ar::kWidth32, img.width);
      r->setS32(ar::kHeight32, img.height);
      r->setS32(ar::kHRes, 300 << 16);
      r->setS32(ar::kRowBytes, RowBytes(img));
      for (int i = 0; i < 256; ++i) {
        r->set8(ar::kRedTable + i, UInt8(i));
        r->set8(ar::kGreenTable + i, UInt8(255 - i));
        r->set8(ar::kBlueTable + i, UInt8(i * 3));
      }
      if (img.withProfile) {
        Handle p = NewHandleClear(132);
        std::memcpy(*p + 36, "acsp", 4);
        s.profiles.push_back(p);
        r->set32(ar::kProfile, HandleToID(p));
        r->setS32(ar::kProfileSize, 132);
      }
      s.row = 0;
      s.band = 0;
      return;
    }
    case kSelContinue: {
      ++s.continues;
      const Image& img = s.images[s.next];
      if (s.token) TBReleasePointerToken(s.token);
      s.token = 0;
      r->set32(ar::kData, 0);
      if (s.band == img.failAtBand) {
        *result = img.failure;
        return;
      }
      if (s.row >= img.height) return;
      const SInt32 rows = std::min(img.bandRows, img.height - s.row);
      std::vector<UInt8> band(std::size_t(RowBytes(img) * rows));
      for (SInt32 y = 0; y < rows; ++y)
        for (SInt32 x = 0; x < RowBytes(img); ++x) band[std::size_t(y * RowBytes(img) + x)] = Pattern(int(s.next), s.row + y, x);
      s.bands.push_back(std::move(band));
      s.token = TBNewPointerToken(s.bands.back().data());
      r->set32(ar::kData, s.token);
      const SInt32 rect[4] = {s.row, 0, s.row + rows, img.width};
      for (int i = 0; i < 4; ++i) {
        r->setS32(ar::kRect32 + 4 * i, rect[i]);
        r->setS16(ar::kRect16 + 2 * i, SInt16(rect[i]));
      }
      s.row += rows;
      ++s.band;
      return;
    }
    case kSelFinish:
      ++s.finishes;
      if (s.atFinish) s.atFinish();
      r->set8(ar::kAcquireAgain, s.images[s.next].again ? 1 : 0);
      *result = s.images[s.next].finishAnswer;
      ++s.next;
      return;
    default:
      return;
  }
}

// The FSSpec of a path, whether the file exists yet or not.
inline FSSpec SpecOf(const std::string& path) {
  FSSpec spec{};
  const OSErr err = PathToFSSpec(path.c_str(), &spec);
  EXPECT_TRUE(err == noErr || err == fnfErr) << path << " " << err;
  return spec;
}

// Where the preferences of a run under `root` are kept.
inline std::string PrefPath(const testsupport::TempRoot& root) {
  return jobstest::PreferencesFolder(root) + "/" + QuassetString(24000, 1);
}

class HostTest : public jobstest::JobServicesTest {
 protected:
  HostTest() {
    testsupport::InstallFileModule(root_, "TIFFExport");
    setenv("XDG_CACHE_HOME", root_.Join("cache").c_str(), 1);
    out_ = root_.Join("scans");
    jobstest::MakeFolder(out_);
    S() = Script{};
    gAnswer = SaveDialogAnswer{};
    gAnswer.save = true;
    gAnswer.file = SpecOf(out_ + "/Scan");
    gAnswer.format = FourCC("TIFF");
    SetSaveDialogProc([](const QSSETHeader&, const IEFM_ShowUI*, SaveDialogAnswer* a) {
      const SInt16 start = a->startNumber;
      *a = gAnswer;
      if (!gAnswer.startNumber) a->startNumber = start;
      return true;
    });
    SetTargetConfirmed(false);
    ForgetQuassetRun();
  }
  ~HostTest() override {
    SetSaveDialogProc(nullptr);
    for (Handle h : S().profiles)
      if (IsHandleValid(h)) DisposeHandle(h);
    if (S().token) TBReleasePointerToken(S().token);
    S() = Script{};
    unsetenv("XDG_CACHE_HOME");
  }

  int Run(const std::vector<Image>& images) {
    S().images = images;
    return QuassetMain(Entry);
  }
  std::string Out(const std::string& name) const { return out_ + "/" + name; }

  static inline SaveDialogAnswer gAnswer{};
  TBUITestSession session_;
  std::string out_;
};

}  // namespace hosttest
