// SPDX-License-Identifier: GPL-3.0-or-later
// pipeline_stress: the scan pipeline's preemptive tasks under load, with the
// answers checked at the end:
//   - the rotation module's block manager: several rotations at once, each
//     fed strip by strip while its task rotates the blocks already complete,
//     the bands read back against the same image rotated whole; and
//     rotations stopped while their task still waits for blocks;
//   - the scan module's block task: final scans of the simulated scanner's
//     test page read in small strips while the task reads ahead block by
//     block, compared with the test page; scans ended half-way, while the
//     task is still reading; and scans repeated through one sequence; all
//     while another thread keeps asking the engine for the scanner's
//     depths as the strips are read, as the windows do while a scan reads
//     (the engine turns away whichever call comes second).
// The test command runs it under AddressSanitizer and, in a build of its
// own, under ThreadSanitizer, which reports any unguarded access.

#include <servicore/BaseGlobals.h>
#include <servicore/ConnectionManager.h>
#include <servicore/EngineCalls.h>
#include <servicore/EngineGlue.h>
#include <servicore/ProgBar.h>
#include <servicore/RotateModule.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <simscanner/SimScanner.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 3;
std::atomic<int> gFailures{0};

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "pipeline_stress: %s\n", what);
  ++gFailures;
}

// ---- Rotation ---------------------------------------------------------------

struct Picture {
  IMAGEBUF buf{};
  std::vector<UInt8> bytes;
};

Picture Make(SInt16 depth, SInt16 format, SInt32 width, SInt32 height) {
  Picture p;
  p.buf.depth = depth;
  p.buf.format = format;
  p.buf.width = width;
  p.buf.height = height;
  p.buf.rowBytes = SInt32(IP2_Pixels2Bytes(depth, format, kRowBytesRequest4, width));
  p.bytes.assign(std::size_t(p.buf.rowBytes) * std::size_t(height), 0);
  p.buf.planes[0] = reinterpret_cast<Ptr>(p.bytes.data());
  return p;
}

ROTATEINFO Negotiated(const IMAGEBUF& source, SInt16 angle) {
  ROTATEINFO info{};
  info.angle = angle;
  info.srcOrder = 1;
  info.srcImage = source;
  info.srcImage.format = GetRotateFormat(source.depth);
  info.dstImage.depth = source.depth;
  info.dstImage.format = info.srcImage.format;
  info.srcRect = LONGRECT{0, 0, source.width, source.height};
  if (!IPRotateNegotiate(&info)) Check(false, "no rotation for the image");
  return info;
}

// The image rotated in one block on this thread.
Picture RotateWhole(const Picture& source, SInt16 angle) {
  ROTATEINFO info = Negotiated(source.buf, angle);
  Picture out = Make(source.buf.depth, source.buf.format, info.dstImage.width, info.dstImage.height);
  if (IPRotateStart(&info) != 1) Check(false, "the whole-image rotation did not start");
  info.srcImage.planes[0] = source.buf.planes[0];
  info.srcImage.rowBytes = source.buf.rowBytes;
  info.dstImage = out.buf;
  info.dstImage.format = info.srcImage.format;
  if (IPRotateContinue(&info) != 1) Check(false, "the whole-image rotation failed");
  IPRotateFinish(&info);
  return out;
}

// The image fed to a block manager in strips of `strip` lines while its task
// rotates, then read back in bands of `band` lines. With `stopAfter` lines
// fed the manager is ended at once instead.
Picture RotateInBlocks(const Picture& source, SInt16 angle, SInt16 side, SInt32 strip, SInt32 band,
                       SInt32 stopAfter = -1) {
  ROTATEINFO info = Negotiated(source.buf, angle);
  Picture out = Make(source.buf.depth, source.buf.format, info.dstImage.width, info.dstImage.height);
  RotateBlockMgr manager;
  if (manager.Init(&info, side) != 1) {
    Check(false, "the block manager did not start");
    return out;
  }
  for (SInt32 top = 0; top < source.buf.height; top += strip) {
    if (stopAfter >= 0 && top >= stopAfter) {
      manager.Term();
      IPRotateFinish(&info);
      return out;
    }
    IMAGEBUF lines = source.buf;
    lines.planes[0] += std::size_t(top) * std::size_t(source.buf.rowBytes);
    const LONGRECT rect{0, top, source.buf.width, std::min(top + strip, source.buf.height)};
    if (manager.SendChunkToRotate(&lines, rect) != 1) Check(false, "a strip was not taken");
  }
  if (manager.WaitRotationToBeFinished() != 1) Check(false, "the rotation did not finish");
  for (SInt32 top = 0; top < out.buf.height;) {
    IMAGEBUF rows = out.buf;
    rows.planes[0] += std::size_t(top) * std::size_t(out.buf.rowBytes);
    LONGRECT got{};
    if (manager.GetRotatedChunk(&rows, &got, band * out.buf.rowBytes) != 1 || got.top != top || got.bottom <= top) {
      Check(false, "a rotated band was not handed out in order");
      break;
    }
    top = got.bottom;
  }
  manager.Term();
  IPRotateFinish(&info);
  return out;
}

void RotationsTogether() {
  struct Job {
    SInt16 depth, format, angle;
  };
  const Job jobs[] = {{8, kIBFormatRGB, 90}, {24, kIBFormatcrgb, 270}, {24, kIBFormatcrgb, 180}, {8, kIBFormatRGB, 270}};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &jobs] {
      for (int round = 0; round < 8; ++round) {
        const Job& job = jobs[std::size_t(round + t) % std::size(jobs)];
        Picture source = Make(job.depth, job.format, 53 + t, 41 + round);
        for (std::size_t i = 0; i < source.bytes.size(); ++i) source.bytes[i] = UInt8(i * 31 + i / 13 + t);
        const Picture want = RotateWhole(source, job.angle);
        const Picture got = RotateInBlocks(source, job.angle, 16, 3 + round % 5, 7);
        Check(got.bytes == want.bytes, "a rotation in blocks differs from the whole-image rotation");
        RotateInBlocks(source, job.angle, 8, 5, 7, 10 + round);
      }
    });
  for (std::thread& t : threads) t.join();
}

// ---- Scanning in blocks ---------------------------------------------------------

constexpr SInt32 kDpi = 400, kUnitsPerPixel = 144000 / kDpi;
constexpr SInt32 kPixels = 23, kLines = 90;

class CountingProgress : public ProgBase {
  OSErr drawProgressBar(UInt32, UInt32, LONGRECT*, IMAGEBUF*) override { return noErr; }
};

bool OpenScanner(const std::string& home) {
  const std::string engines = home + "/Local/Library/Application Support/Korvessa/Support Bundles/Scanner_Drivers";
  std::filesystem::create_directories(home + "/Library/Preferences");
  std::filesystem::create_directories(engines);
  std::filesystem::copy(TBInstalledPath(kTBInstallBundles, "EngineR26QT.bundle"), engines + "/EngineR26QT.se",
                        std::filesystem::copy_options::recursive);
  InitSEGlue();
  if (InitExpertMgr() != 0 || LoadExpert("EngineR26QT") != 0) return false;
  ECALLBACKS callbacks{};
  GetSECallBacks(&callbacks);
  SEM2_SEJumboInfo info{};
  SInt16 status = 0;
  SEFncCall(kSEFncInfo, SEData(&callbacks), SEData(&info), &status);
  if (status != kSEStatusOK || info.deviceCount < 1) return false;
  SEOpenDeviceRecord open{0, info.deviceRef[0]};
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  return status == kSEStatusOK;
}

// The windows' calls to the engine while a scan's strips are read: the
// scanner's depths asked again and again by a thread of their own. The
// sequence's own calls (its start and finish) run on the windows' threads,
// never beside theirs: while they run the asking waits.
class WindowsAsking {
 public:
  WindowsAsking()
      : thread_([this] {
          while (!done_) {
            {
              std::lock_guard lock(mu_);
              UInt16 depths = 0;
              SInt16 status = 0;
              if (reading_) SECapAvail(kSECmdDepth, 0, SEData(&depths), &status);
            }
            std::this_thread::yield();
          }
        }) {}
  ~WindowsAsking() {
    done_ = true;
    thread_.join();
  }
  WindowsAsking(const WindowsAsking&) = delete;
  WindowsAsking& operator=(const WindowsAsking&) = delete;
  // Once it returns, the asking goes on (true) or is over (false).
  void Reading(bool reading) {
    std::lock_guard lock(mu_);
    reading_ = reading;
  }

 private:
  std::mutex mu_;
  bool reading_ = false;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// Final scans of the test page through one sequence, each read in strips
// of `strip` lines through the block path and ended after `stopAt` lines;
// the lines each scan delivered.
std::vector<std::vector<UInt8>> ScanInBlocks(SInt32 strip, SInt32 stopAt, int scans, WindowsAsking& windows) {
  UISB* uisb = NewUISBPtrClear();
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  // A job's tone at rest, with the default output highlights (red, green,
  // blue and master): the tone module stands aside.
  GetDefaultUISB(uisb, 0, 0);
  for (int word : {579, 580, 581, 586}) uipb->set16(UIPB::whiteBlackWordAt(word), 65535);
  uisb->setS16(uisb::kImageType, 3);
  uisb->setS16(uisb::kBitsPerChannel, 8);
  uisb->set32(uisb::kResolution, kDpi);
  uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, kPixels * kUnitsPerPixel, kLines * kUnitsPerPixel});
  uisb->setS32(uisb::kOutputWidth, kPixels * kUnitsPerPixel);
  uisb->setS32(uisb::kOutputHeight, kLines * kUnitsPerPixel);
  uipb->setS16(uipb::kMediaCode, 1);
  std::vector<std::vector<UInt8>> scanned;
  ModuleTableHdl table = SSEQ::getSequence(SQID_GetFinalScanID(0, GetSequenceImageType(uisb, uipb), 0, 0, 1));
  auto* seq = table ? new SSEQ(table) : nullptr;
  BufferListRef list = nullptr;
  ImageInfo info{-1, -1, 0};
  CountingProgress progress;
  SInt16 r = seq ? seq->init() : SInt16(0);
  if (r == 1) r = seq->parameters(uisb, uipb, 0);
  if (r == 1 && !(list = seq->allocation(0, 0))) r = 0;
  if (r == 1) r = seq->assignBuffers(list);
  if (r == 1) r = seq->imageInfo(&info);
  if (r == 1) r = seq->lockBuffers();
  Check(r == 1 && info.height == kLines, "the final scan could not be set up");
  for (int scan = 0; r == 1 && scan < scans; ++scan) {
    std::vector<UInt8>& got = scanned.emplace_back();
    r = seq->start(nullptr, &progress);
    Check(r == 1, "the final scan did not start");
    windows.Reading(true);
    for (SInt32 top = 0; r == 1 && top < std::min(kLines, stopAt);) {
      LONGRECT want{0, top, kPixels, std::min(top + strip, kLines)}, rows{};
      IMAGEBUF band{};
      r = seq->cont(&want, &rows, &band, &progress);
      if (r != 1 || rows.bottom <= top) {
        Check(false, "a strip of the scan did not arrive");
        break;
      }
      for (SInt32 y = 0; y < rows.bottom - rows.top; ++y) {
        const UInt8* row = reinterpret_cast<UInt8*>(band.planes[0]) + std::size_t(y) * std::size_t(band.rowBytes);
        got.insert(got.end(), row, row + 3 * kPixels);
      }
      top = rows.bottom;
    }
    windows.Reading(false);
    seq->finish();
  }
  if (seq) {
    seq->unlockBuffers();
    if (list) seq->deallocation(list);
    seq->term();
    delete seq;
  }
  if (table) SSEQ::disposeSequence(table);
  DisposeSettingBlocks(uisb, uipb);
  return scanned;
}

void ScansInBlocks() {
  std::string folder = (std::filesystem::temp_directory_path() / "pipeline-stress-XXXXXX").string();
  const char* root = mkdtemp(folder.data());
  if (!root || setenv("SUITE_HOME", root, 1) != 0 || setenv("SUITE_USB", "simulated", 1) != 0 ||
      setenv("SUITE_SIM_ORIGINAL", "stripes", 1) != 0) {
    Check(false, "no scratch folder for the scans");
    return;
  }
  const std::string resources = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
  const SInt16 resFile = TBOpenResFilePath(resources.c_str(), fsRdPerm);
  Check(resFile > 0, "no framework resources");
  BaseModule_Init(nullptr, nullptr, resFile, 0, nullptr);
  TBClockSetManual(true);
  if (OpenScanner(root)) {
    WindowsAsking windows;
    const std::vector<UInt8> page = simscanner::TestPage(kPixels, kLines, 3, 8);
    for (int round = 0; round < 4; ++round) {
      // A scan ended while the task reads ahead, then whole scans again
      // through the same sequence.
      const auto scans = ScanInBlocks(1 + round, 5 + 7 * round, 3, windows);
      Check(scans.size() == 3, "a sequence did not scan again");
      for (const auto& part : scans)
        Check(part.size() >= std::size_t(3 * kPixels * std::min(kLines, 5 + 7 * round)) && part.size() <= page.size() &&
                  std::equal(part.begin(), part.end(), page.begin()),
              "a scan ended early differs from the test page");
      for (const auto& whole : ScanInBlocks(1 + round % 4, kLines, 2, windows))
        Check(whole == page, "a whole scan in blocks differs from the test page");
    }
  } else {
    Check(false, "the simulated scanner did not open");
  }
  SInt16 status = 0;
  if (IsScanner()) SEFncCall(kSEFncCloseDevice, 0, 0, &status);
  SEM2_Term();
  TermExpertMgr();
  TermSEGlue();
  SCM_Term();
  KILMSetScannerExpertArray(nullptr);
  KILMSetScannerExpertNumber(0);
  TBClockSetManual(false);
  TBUSBSetBackend(nullptr);
  if (resFile > 0) CloseResFile(resFile);
  std::filesystem::remove_all(root);
}

}  // namespace

int main() {
  RotationsTogether();
  ScansInBlocks();
  if (gFailures == 0) std::puts("pipeline_stress: all checks passed");
  return gFailures == 0 ? 0 : 1;
}
