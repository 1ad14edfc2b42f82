// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing every window repeats: a line of text drawn through a clip
// region, a rounded rectangle filled and framed, and the boolean operations
// of regions, on a 32-bit off-screen world of a dialog's size (480 x 160).
// The clip is a rounded rectangle's region, so every drawing is cut to bands
// that are not one rectangle. After the timed passes the text must have put
// ink inside the clip and none outside it, and the regions must hold what
// their operation leaves of the two shapes.
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr Rect kBounds{0, 0, 160, 480};
constexpr Rect kClip{10, 10, 150, 470};
constexpr SInt16 kClipCorner = 40;

// A current world erased to white, clipped to a rounded rectangle.
class World {
 public:
  World() {
    GetGWorld(&savedPort_, &savedDevice_);
    if (NewGWorld(&world_, 32, &kBounds, nullptr, nullptr, 0) != noErr) return;
    SetGWorld(world_, nullptr);
    EraseRect(&kBounds);
    clip_ = NewRgn();
    OpenRgn();
    FrameRoundRect(&kClip, kClipCorner, kClipCorner);
    CloseRgn(clip_);
    SetClip(clip_);
  }
  ~World() {
    if (clip_) DisposeRgn(clip_);
    SetGWorld(savedPort_, savedDevice_);
    if (world_) DisposeGWorld(world_);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  bool ok() const { return world_ != nullptr; }
  RgnHandle clip() const { return clip_; }
  bool White(SInt16 h, SInt16 v) const {
    RGBColor c;
    GetCPixel(h, v, &c);
    return c.red == 0xFFFF && c.green == 0xFFFF && c.blue == 0xFFFF;
  }

 private:
  GWorldPtr world_ = nullptr;
  RgnHandle clip_ = nullptr;
  CGrafPtr savedPort_ = nullptr;
  GDHandle savedDevice_ = nullptr;
};

// Inked pixels inside the clip region and outside it.
struct Ink {
  int inside = 0;
  int outside = 0;
};

Ink CountInk(const World& w) {
  Ink ink;
  for (SInt16 v = kBounds.top; v < kBounds.bottom; ++v) {
    for (SInt16 h = kBounds.left; h < kBounds.right; ++h) {
      if (w.White(h, v)) continue;
      (PtInRgn(Point{v, h}, w.clip()) ? ink.inside : ink.outside) += 1;
    }
  }
  return ink;
}

// A line of a dialog's text at 12 points, its first letters in the clip's
// rounded corner.
void BM_DrawTextClipped(benchmark::State& state) {
  World w;
  if (!w.ok()) return state.SkipWithError("no world");
  static const char kText[] = "Resolution 300 dpi, scaling 100 %, 8.5 x 11.7 in";
  TextSize(12);
  for (auto _ : state) {
    MoveTo(12, 22);
    DrawText(kText, 0, SInt16(std::strlen(kText)));
  }
  const Ink ink = CountInk(w);
  if (ink.inside == 0 || ink.outside != 0) state.SkipWithError("the text is not drawn within the clip");
}
BENCHMARK(BM_DrawTextClipped);

// A default button's shape: a rounded rectangle filled, then framed with a
// 3-pixel pen, cut by the clip at the world's corner.
void BM_RoundRectFillFrame(benchmark::State& state) {
  World w;
  if (!w.ok()) return state.SkipWithError("no world");
  const Rect button{8, 8, 48, 208};
  Pattern grey;
  GetQDGlobalsGray(&grey);
  PenSize(3, 3);
  for (auto _ : state) {
    FillRoundRect(&button, 16, 16, &grey);
    FrameRoundRect(&button, 16, 16);
  }
  PenNormal();
  const Ink ink = CountInk(w);
  if (ink.inside == 0 || ink.outside != 0) state.SkipWithError("the button is not drawn within the clip");
}
BENCHMARK(BM_RoundRectFillFrame);

// Union, intersection, difference and exclusive or (argument 0 to 3) of an
// oval's region and the clip's rounded rectangle, over 140 rows each.
void BM_RegionCombine(benchmark::State& state) {
  World w;
  if (!w.ok()) return state.SkipWithError("no world");
  RgnHandle oval = NewRgn(), out = NewRgn();
  const Rect ovalRect{0, 100, 160, 380};
  OpenRgn();
  FrameOval(&ovalRect);
  CloseRgn(oval);
  using CombineFn = void (*)(RgnHandle, RgnHandle, RgnHandle);
  static const CombineFn kOps[] = {UnionRgn, SectRgn, DiffRgn, XorRgn};
  const CombineFn op = kOps[state.range(0)];
  for (auto _ : state) {
    op(w.clip(), oval, out);
    benchmark::DoNotOptimize(**out);
  }
  // The oval's widest row meets the clip's straight sides nowhere, so every
  // operation decides its middle point by the oval and its left end by the clip.
  const bool inMiddle = PtInRgn(Point{80, 240}, out), atLeft = PtInRgn(Point{80, 20}, out);
  static const bool kMiddle[] = {true, true, false, false}, kLeft[] = {true, false, true, true};
  if (inMiddle != kMiddle[state.range(0)] || atLeft != kLeft[state.range(0)])
    state.SkipWithError("the region does not hold the operation's pixels");
  DisposeRgn(out);
  DisposeRgn(oval);
}
BENCHMARK(BM_RegionCombine)->DenseRange(0, 3);

}  // namespace

BENCHMARK_MAIN();
