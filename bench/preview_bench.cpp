// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's display buffer recomputed after a tone edit, as a person
// dragging a slider sees it: each pass changes the current job's
// brightness and recomputes the display through the job's preview sequence
// (taken from the preview's cache), over the whole preview or over a small
// changed rectangle, on a 2000 x 3000 and a 600 x 900 preview. After the
// timed passes the display is compared, pixel for pixel, with one pass over
// a cleared display: a pass that skipped part of the area fails the run.
// One case gives the job colour restoration levels as well (one more pass).
// RecomputeAndDraw adds what the window then shows after a frame edit: the
// image at its zoom level, the job frames over it (the edited job's and a
// row of others), the darkest and brightest markers and one step of the
// current frame's marching ants.
#include "PreviewBench.h"

#include "PreviewWindowRecord.h"
#include "WindowMenus.h"

#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewMarkers.h>
#include <glimmerset/PreviewWindow.h>

#include <servicore/UIPB.h>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UInt16 kResolution = 100;
constexpr std::size_t kSmokedGlassWord = 178;
constexpr SInt32 kSmallSide = 64;  // pixels of the changed rectangle
constexpr SInt16 kShowMarkers = 0x2;  // display flag: the darkest and brightest markers

// The preview of a width x height image with one job over all of it, the
// display cache ready.
class Preview {
 public:
  Preview(SInt32 width, SInt32 height, bool smokedGlass)
      : prefs_(Prefs(smokedGlass)), preview_(width, height, kResolution, prefs_) {
    InitPreviewScenarioList();
  }
  ~Preview() { TermPreviewScenarioList(); }
  void Edit(SInt16 brightness) { preview_.Edit(brightness); }
  void Restore() { preview_.Restore(); }
  SJDBJobID AddJob(const LONGRECT& frame) { return preview_.AddJob(frame); }

 private:
  static UIPB Prefs(bool smokedGlass) {
    UIPB prefs{};
    GetDefaultUIPB(&prefs);
    prefs.setS16(kSmokedGlassWord, smokedGlass ? 1 : 0);
    return prefs;
  }
  UIPB prefs_;
  BenchPreview preview_;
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
  if (state.range(3) != 0) preview.Restore();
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

// The preview window over the preview, 640 x 560 at a zoom level.
class Window {
 public:
  explicit Window(SInt16 zoom) {
    gPWZoomLevel = zoom;
    gPreviewWindow = static_cast<PreviewWindowRecord*>(std::calloc(1, sizeof(PreviewWindowRecord)));
    gPreviewWindow->window = GetNewCWindow(128, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!gPreviewWindow->window) return;
    SizeWindow(gPreviewWindow->window, 640, 560, true);
    ShowWindow(gPreviewWindow->window);
    InitPreviewWindow();
    gPreviewWindow->bufferHandle = 1;
    gPreviewWindow->viewMode = 1;
    SetScrollValue();
  }
  ~Window() {
    if (gPreviewWindow->window) {
      TermPreviewWindow();
      TermT3Menu();
      DisposeWindow(gPreviewWindow->window);
    }
    std::free(gPreviewWindow);
    gPreviewWindow = nullptr;
    gPWZoomLevel = 1;
  }
  bool open() const { return gPreviewWindow->window != nullptr; }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
};

void RecomputeAndDraw(benchmark::State& state) {
  const SInt32 width = SInt32(state.range(0)), height = SInt32(state.range(1));
  Preview preview(width, height, true);
  Window window(SInt16(state.range(2)));
  if (!window.open()) {
    state.SkipWithError("no preview window");
    return;
  }
  // The edited area: a 64-pixel square in the middle of the view.
  Rect shown{};
  GetSrcDestRect(&shown, nullptr, nullptr, false);
  const SInt32 left = (shown.left + shown.right) / 2, top = (shown.top + shown.bottom) / 2;
  const LONGRECT changed{Pixels2InterUnits(kResolution, left), Pixels2InterUnits(kResolution, top),
                         Pixels2InterUnits(kResolution, left + kSmallSide),
                         Pixels2InterUnits(kResolution, top + kSmallSide)};
  // Other jobs' frames in a row under the edited one, every other one
  // selected, and the markers shown.
  for (SInt32 i = 0; i < SInt32(state.range(3)); ++i) {
    const SInt32 x = shown.left + 4 + i * (kSmallSide + 8), y = top + kSmallSide + 8;
    const SJDBJobID job = preview.AddJob(LONGRECT{Pixels2InterUnits(kResolution, x), Pixels2InterUnits(kResolution, y),
                                                  Pixels2InterUnits(kResolution, x + kSmallSide),
                                                  Pixels2InterUnits(kResolution, y + kSmallSide)});
    SJDB_SetJobSelection(job, i % 2);
  }
  if (UIPB* prefs = BaseGetUIPB()) prefs->setS16(uipb::kPreviewTool, kShowMarkers);
  WMPWGetDarkestBrightest();
  SetPortWindowPort(gPreviewWindow->window);
  SInt16 brightness = 10;
  for (auto _ : state) {
    preview.Edit(brightness);
    brightness = SInt16(brightness == 10 ? 40 : 10);
    if (Update(&changed) != 1) {
      state.SkipWithError("the display was not recomputed");
      return;
    }
    NewDrawImage(2, 1);
    DrawPreviewWindowNonImageItems(kShowMarkers);
    // One step of the current frame's ants, as the next idle pass draws it.
    gCurrentTime = 0;
    AnimateCurrentFrame();
  }
  // The image was drawn: the window shows the display buffer's pixel in
  // the middle of the frame.
  Rect inside{SInt16(top + kSmallSide / 2), SInt16(left + kSmallSide / 2), 0, 0};
  Buffer2UIRect(&inside);
  RGBColor seen{};
  GetCPixel(inside.left, inside.top, &seen);
  const std::vector<UInt8> pixel = Shown(left + kSmallSide / 2, top + kSmallSide / 2, left + kSmallSide / 2 + 1,
                                         top + kSmallSide / 2 + 1);
  if (pixel.size() != 4 || (seen.red >> 8) != pixel[1] || (seen.green >> 8) != pixel[2]) {
    state.SkipWithError("the window does not show the display");
    return;
  }
  state.SetItemsProcessed(state.iterations() * kSmallSide * kSmallSide);
}

BENCHMARK(RecomputeAndDraw)
    ->ArgNames({"width", "height", "zoom", "frames"})
    ->Args({2000, 3000, 1, 0})
    ->Args({2000, 3000, 1, 8})
    ->Args({2000, 3000, 4, 8})
    ->Args({600, 900, 1, 8})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(Recompute)
    ->ArgNames({"width", "height", "small", "restored"})
    ->Args({2000, 3000, 0, 0})
    ->Args({2000, 3000, 0, 1})
    ->Args({2000, 3000, 1, 0})
    ->Args({600, 900, 0, 0})
    ->Args({600, 900, 1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
