// The darkest and brightest markers over the preview image.
#include <glimmerset/PreviewMarkers.h>

#include "PreviewWindowParts.h"

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewWindow.h>

#include <pixelmill/BufferStats.h>

#include <toolbox/Icons.h>

#include <utility>

namespace pw_markers {

// UIPB words: the shadow and the highlight levels (red, green, blue on a
// 16-bit scale) and the search area (2: the current job's frame).
constexpr std::size_t kShadowLevels = 1174, kHighlightLevels = 1180, kSearchArea = 1190;
constexpr SInt16 kShowMarkers = 0x2;

UInt16 Level(std::size_t at, SInt16 shift) { return UInt16(UInt16(PWPrefWord(at)) >> shift); }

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
  const SInt16 inverted = PWPrefWord(uipb::kPreviewEffect);
  const bool negative = PWPrefWord(uipb::kMaterial) == kMaterialNegative;
  if ((inverted == 1 && !negative) || (inverted == 0 && negative)) WMPWSwapDarkestBrightest();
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
