// SPDX-License-Identifier: GPL-3.0-or-later
// The darkest and brightest markers over the preview image.
#include <glimmerset/PreviewMarkers.h>

#include "PreviewWindowParts.h"

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewWindow.h>

#include <pixelmill/BufferStats.h>

#include <servicore/MThread.h>

#include <toolbox/Icons.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <utility>

namespace pw_markers {

// UIPB words: the shadow and the highlight levels (red, green, blue on a
// 16-bit scale) and the search area (2: the current job's frame).
constexpr std::size_t kShadowLevels = 1174, kHighlightLevels = 1180, kSearchArea = 1190;
constexpr SInt16 kShowMarkers = 0x2;
// UIPB words: the idle blink's switch and its interval in seconds.
constexpr std::size_t kFlashSwitch = 1186, kFlashInterval = 1188;
// Each half of a blink lasts more than this many ticks; the button's blinks
// go on while a show phase starts within kFlashButtonTicks of the click.
constexpr UInt32 kFlashPhaseTicks = 5, kFlashButtonTicks = 39;

UInt16 Level(std::size_t at, SInt16 shift) { return UInt16(UInt16(PWPrefWord(at)) >> shift); }

bool MarkersShown() { return PWRec() && (PWPrefWord(uipb::kPreviewTool) & kShowMarkers) != 0; }

// Lets the cooperative threads run (a prescan or a display update goes on)
// until more than `ticks` ticks have passed since `from`. Each round waits a
// tick, so a stopped clock moves on too.
void YieldPast(UInt32 from, UInt32 ticks) {
  while (TickCount() - from <= ticks) {
    MThreadYieldCPU();
    Delay(1, nullptr);
  }
}

// The hidden half of a blink: the image and the frames drawn over the
// markers (the cross-hair lines taken away first), their places invalidated
// for the next update.
void HideMarkers() {
  const UInt32 from = TickCount();
  WMPWInvalPWMarkerRects();
  DrawAuxLine(1);
  NewDrawImage(2, 0);
  DrawFrame(nullptr);
  YieldPast(from, kFlashPhaseTicks);
}

}  // namespace pw_markers

using namespace pw_markers;

void WMPWLoadMarkerIcons() {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw) return;
  WMPWDisposeMarkerIcons();
  pw->brightest.icon = GetCIcon(kPWBrightestIcon);
  pw->darkest.icon = GetCIcon(kPWDarkestIcon);
}

void WMPWDisposeMarkerIcons() {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw) return;
  for (PWMarker* m : {&pw->brightest, &pw->darkest}) {
    if (m->icon) DisposeCIcon(m->icon);
    m->icon = nullptr;
  }
}

SInt16 WMPWGetDarkestBrightest() {
  PreviewWindowRecord* pw = gPreviewWindow;
  IMAGEBUF image{};
  if (!pw || !PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return 0;
  if (image.format != kIBFormatcrgb) {
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return 0;
  }
  LONGRECT area{};
  const LONGRECT* searched = nullptr;
  if (PWPrefWord(kSearchArea) == 2) {
    if (EditedJob job; job) {
      const LONGRECT frame = job->rect(uisb::kScanFrame);
      if (PRVM_IURect2PWRect(&frame, &area, nullptr, 1)) searched = &area;
    }
  }
  // 24-bit images compare against the levels' top 8 bits, 48-bit ones
  // against all 16.
  const SInt16 shift = SInt16(16 - image.depth / 3);
  LPoint darkest{}, brightest{};
  const SInt32 found = IP2_FindSHPoints(&image, searched, 7, Level(kShadowLevels, shift),
                                        Level(kShadowLevels + 2, shift), Level(kShadowLevels + 4, shift), &darkest,
                                        Level(kHighlightLevels, shift), Level(kHighlightLevels + 2, shift),
                                        Level(kHighlightLevels + 4, shift), &brightest);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  if (found != 1) return 0;
  pw->brightest.h = brightest.h;
  pw->brightest.v = brightest.v;
  pw->darkest.h = darkest.h;
  pw->darkest.v = darkest.v;
  // The points are found on the preview image as scanned: a negative's
  // darkest point is its positive's brightest.
  if (PWPrefWord(uipb::kMaterial) == kMaterialNegative) WMPWSwapDarkestBrightest();
  return 0;
}

void WMPWSwapDarkestBrightest() {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw) return;
  std::swap(pw->brightest.h, pw->darkest.h);
  std::swap(pw->brightest.v, pw->darkest.v);
}

void WMPWGetPWMarkerRect(const PWMarker* marker, Rect* r) {
  if (!marker || !marker->icon || !*marker->icon || !r) return;
  Point p{SInt16(marker->v), SInt16(marker->h)};
  Buffer2UIPoint(&p);
  const SInt16 half = SInt16(WMPWGetPWPixelSize() / 2);
  if (half > 0) {
    p.h = SInt16(p.h + half);
    p.v = SInt16(p.v + half);
  }
  Rect b = (**marker->icon).iconPMap.bounds;
  OffsetRect(&b, SInt16(p.h - (b.left + b.right) / 2), SInt16(p.v - (b.top + b.bottom) / 2));
  *r = b;
}

void WMPWDrawPWMarker(const PWMarker* marker) {
  if (!marker || !marker->icon) return;
  Rect r{};
  WMPWGetPWMarkerRect(marker, &r);
  PlotCIcon(&r, marker->icon);
}

void WMPWDrawDarkestBrightest() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw || !(PWPrefWord(uipb::kPreviewTool) & kShowMarkers)) return;
  PWPortScope port;
  RgnHandle saved = NewRgn();
  GetClip(saved);
  const Rect visible = PWVisibleImage();
  ClipRect(&visible);
  WMPWDrawPWMarker(&pw->brightest);
  WMPWDrawPWMarker(&pw->darkest);
  SetClip(saved);
  DisposeRgn(saved);
}

void WMPWInvalPWMarkerRects() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  for (const PWMarker* m : {&pw->brightest, &pw->darkest}) {
    Rect r{};
    WMPWGetPWMarkerRect(m, &r);
    InvalWindowRect(pw->window, &r);
  }
}

void HandleFlashBWButtonClick() {
  if (!MarkersShown()) return;
  PWPortScope port;
  const UInt32 start = TickCount();
  UInt32 shown = start;
  do {
    HideMarkers();
    shown = TickCount();
    WMPWDrawDarkestBrightest();
    YieldPast(shown, kFlashPhaseTicks);
  } while (shown - start <= kFlashButtonTicks);
}

void HandleFlashBWMarkerIdle(WindowRef window) {
  static UInt32 startTicks = 0;
  if (!MarkersShown() || window != gPreviewWindow->window || PWPrefWord(kFlashSwitch) == 0) return;
  // An interval below a second (an edited preference file) is taken as one
  // second, so the idle time is never spent blinking.
  const UInt32 interval = UInt32(std::max<SInt16>(PWPrefWord(kFlashInterval), 1)) * 60;
  if (TickCount() - startTicks <= interval) return;
  PWPortScope port;
  HideMarkers();
  WMPWDrawDarkestBrightest();
  startTicks = TickCount();
}
