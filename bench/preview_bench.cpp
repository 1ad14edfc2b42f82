// The preview's display buffer recomputed after a tone edit, as a person
// dragging a slider sees it: each pass changes the current job's
// brightness and recomputes the display through the job's preview sequence
// (taken from the preview's cache), over the whole preview or over a small
// changed rectangle, on a 2000 x 3000 and a 600 x 900 preview. After the
// timed passes the display is compared, pixel for pixel, with one pass over
// a cleared display: a pass that skipped part of the area fails the run.
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <utilkit/Units.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UInt16 kResolution = 100;
constexpr std::size_t kSmokedGlassWord = 178;
constexpr SInt32 kSmallSide = 64;  // pixels of the changed rectangle

// The preview of a width x height image with one job over all of it.
class Preview {
 public:
  Preview(SInt32 width, SInt32 height, bool smokedGlass) {
    const std::string path = std::string(TBInstallPrefix()) + "/share/scanner-suite/GlimmersetCore.rsrc";
    resFile_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    GetDefaultUIPB(&prefs_);
    prefs_.setS16(kSmokedGlassWord, smokedGlass ? 1 : 0);
    BaseModule_Init(nullptr, &prefs_, resFile_, 0, nullptr);
    SJDBInit();
    PRVMInitPreviewManager();
    PRVM_EnablePreviewUpdate();
    PRVMAllocatePreviewBuffers(SInt64(width) * height);
    PRVMSetPreviewLayout(width, height, kResolution);
    const Rect bounds{0, 0, SInt16(height), SInt16(width)};
    const UInt32 flags = kPVKindOverview;
    PRVMSetPreviewInfo(&kResolution, nullptr, nullptr, &bounds, &flags);
    IMAGEBUF image{};
    if (PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) {
      for (SInt32 y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<UInt8*>(image.planes[0]) + Size(y) * image.rowBytes;
        for (SInt32 x = 0; x < 3 * width; ++x) row[x] = UInt8(x * 7 + y * 3);
      }
      PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    }
    Handle h = NewUISBHandleClear();
    auto* s = reinterpret_cast<UISB*>(*h);
    GetDefaultUISB(s, 0, 0);
    s->setS16(uisb::kImageType, 3);
    s->setS16(uisb::kBitsPerChannel, 8);
    s->setRect(uisb::kScanFrame, LONGRECT{0, 0, Pixels2InterUnits(kResolution, width),
                                          Pixels2InterUnits(kResolution, height)});
    // The job's colour profiles are not what is measured: a set is named.
    s->set32(uisb::kProfileSetRef, 1);
    job_ = SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x03Job")), nullptr);
    DisposeUISBHandle(h, kAllBlocksMask);
    SJDBSetCur(job_);
    InitPreviewScenarioList();
  }
  ~Preview() {
    Handle h = nullptr;
    if (SJDBGetUISB(job_, nullptr, &h)) reinterpret_cast<UISB*>(*h)->set32(uisb::kProfileSetRef, 0);
    TermPreviewScenarioList();
    PRVMFreePreviewBuffers();
    PRVMTermPreviewManager();
    SJDBTerm();
    BaseModule_term();
    if (resFile_ > 0) CloseResFile(resFile_);
  }
  // A tone edit: the brightness moves by one step.
  void Edit(SInt16 brightness) {
    Handle h = nullptr;
    if (SJDBGetUISB(job_, nullptr, &h)) reinterpret_cast<UISB*>(*h)->setS16(uisb::kBrightness, brightness);
  }

 private:
  SInt16 resFile_ = 0;
  UIPB prefs_{};
  SJDBJobID job_ = 0;
};

// The pixels of the display buffer in [left, right) x [top, bottom), row by
// row, or nothing without a display.
std::vector<UInt8> Shown(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  std::vector<UInt8> out;
  IMAGEBUF display{};
  if (!PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display)) return out;
  for (SInt32 y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const UInt8*>(display.planes[0]) + Size(y) * display.rowBytes;
    out.insert(out.end(), row + 4 * left, row + 4 * right);
  }
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  return out;
}

void ClearDisplay() {
  IMAGEBUF display{};
  if (!PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display)) return;
  std::memset(display.planes[0], 0, std::size_t(display.rowBytes) * std::size_t(display.height));
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
}

// Every pixel of the area shown brighter than scanned.
bool AllBrighter(const std::vector<UInt8>& shown, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom) {
  IMAGEBUF source{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &source)) return false;
  bool brighter = true;
  std::size_t at = 0;
  for (SInt32 y = top; y < bottom && brighter; ++y) {
    const auto* s = reinterpret_cast<const UInt8*>(source.planes[0]) + Size(y) * source.rowBytes + 3 * left;
    for (SInt32 x = left; x < right; ++x, s += 3, at += 4) {
      const UInt8* d = &shown[at];
      if (d[0] != 0 || d[1] < s[0] || d[2] < s[1] || d[3] < s[2] || (d[1] == s[0] && d[2] == s[1] && d[3] == s[2])) {
        brighter = false;
        break;
      }
    }
  }
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  return brighter;
}

SInt16 Update(const LONGRECT* changed) {
  LongRectNode* list = NewLongRectUpdateList(changed, changed ? 1 : 0);
  const SInt16 result = UpdateLongRectList(list, nullptr, nullptr);
  DisposeLongRectUpdateList(list);
  return result;
}

void Recompute(benchmark::State& state) {
  const SInt32 width = SInt32(state.range(0)), height = SInt32(state.range(1));
  const bool small = state.range(2) != 0;
  Preview preview(width, height, small);
  const SInt32 left = small ? width / 2 : 0, top = small ? height / 2 : 0;
  const SInt32 right = small ? left + kSmallSide : width, bottom = small ? top + kSmallSide : height;
  const LONGRECT changed{Pixels2InterUnits(kResolution, left), Pixels2InterUnits(kResolution, top),
                         Pixels2InterUnits(kResolution, right), Pixels2InterUnits(kResolution, bottom)};
  // Two brightnesses far enough apart that every pixel changes between
  // them, so a pass that left a part undone shows it.
  SInt16 brightness = 10;
  for (auto _ : state) {
    preview.Edit(brightness);
    brightness = SInt16(brightness == 10 ? 40 : 10);
    if (Update(small ? &changed : nullptr) != 1) {
      state.SkipWithError("the display was not recomputed");
      return;
    }
  }
  // The last timed pass left the whole area as one pass over a cleared
  // display makes it, every pixel brighter than scanned.
  const std::vector<UInt8> timed = Shown(left, top, right, bottom);
  ClearDisplay();
  if (Update(small ? &changed : nullptr) != 1 || Shown(left, top, right, bottom) != timed) {
    state.SkipWithError("the timed passes did not recompute the whole area");
    return;
  }
  if (!AllBrighter(timed, left, top, right, bottom)) {
    state.SkipWithError("the display does not show the edit");
    return;
  }
  state.SetItemsProcessed(state.iterations() * SInt64(right - left) * (bottom - top));
}

BENCHMARK(Recompute)
    ->ArgNames({"width", "height", "small"})
    ->Args({2000, 3000, 0})
    ->Args({2000, 3000, 1})
    ->Args({600, 900, 0})
    ->Args({600, 900, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
