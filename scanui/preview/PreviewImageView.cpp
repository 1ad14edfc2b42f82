// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's image in its window: the part of the display buffer shown
// at the zoom level and scroll position, the bed outside the job frames
// smoked, the scroll bars and the zoom.
#include <glimmerset/PreviewWindow.h>

#include "PreviewWindowParts.h"

#include <glimmerset/LongRectList.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>

#include <toolbox/Menus.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pw_image {

// Shows the display buffer in the window at the current zoom and scroll position. GetSrcDestRect
// derives the visible buffer part and its place in the window from the bars, and NewDrawImage
// copies it, darkening the pieces outside the job frames. A scroll changes a bar first and then
// redraws, since the drawing reads the bars. A zoom stores the old level in gPWPreZoomLevel, sets
// the new one in gPWZoomLevel and lets WMPWDoZoomPWImage find the new scroll position from both.
// Drawing the image also resets the state of the cross-hair lines.
constexpr SInt16 kZoomMenu = 16132;
constexpr SInt16 kArrowStep = 5;

SInt16 HValue() { return PWRec() && gPreviewWindow->horizontalBar ? GetControlValue(gPreviewWindow->horizontalBar) : 0; }
SInt16 VValue() { return PWRec() && gPreviewWindow->verticalBar ? GetControlValue(gPreviewWindow->verticalBar) : 0; }
SInt16 Zoom() { return gPWZoomLevel < 1 ? 1 : gPWZoomLevel; }

// A smoked piece: the display buffer's pixels darkened to 64..191, copied
// through a pixel map of its own.
void DrawSmoked(const PixMap& display, const Rect& src, const Rect& dst, RgnHandle clip) {
  const SInt16 w = SInt16(src.right - src.left), h = SInt16(src.bottom - src.top);
  if (w <= 0 || h <= 0) return;
  std::vector<UInt32> pixels(size_t(w) * size_t(h));
  // The top two bits of rowBytes are flags in a pixel map, not part of the length.
  const long rowBytes = display.rowBytes & 0x3FFF;
  for (SInt16 y = 0; y < h; ++y) {
    // The source rectangle is used directly as an offset, which holds because NewDrawImage gives
    // the map bounds that start at 0, 0.
    const auto* row = reinterpret_cast<const UInt8*>(display.baseAddr) + (src.top + y) * rowBytes + src.left * 4;
    auto* out = reinterpret_cast<UInt8*>(pixels.data() + size_t(y) * size_t(w));
    for (SInt16 x = 0; x < w; ++x, row += 4, out += 4) {
      out[0] = 0;
      // Halving and adding 64 maps 0 to 64, 100 to 114 and 255 to 191.
      out[1] = UInt8(row[1] / 2 + 64);
      out[2] = UInt8(row[2] / 2 + 64);
      out[3] = UInt8(row[3] / 2 + 64);
    }
  }
  PixMap smoked = display;
  smoked.baseAddr = reinterpret_cast<Ptr>(pixels.data());
  smoked.rowBytes = SInt16(0x8000 | (w * 4));
  // With the source rectangle as its bounds, the small map answers to the same coordinates as the
  // full one.
  smoked.bounds = src;
  CGrafPtr port = GetWindowPort(gPreviewWindow->window);
  CopyBits(reinterpret_cast<const BitMap*>(&smoked), GetPortBitMapForCopyBits(port), &src, &dst, srcCopy | ditherCopy,
           clip);
}

// Counts the halvings down to 1: level 8 goes through 4 and 2, which makes item 4. Levels 1 to 16
// map to items 1 to 5.
SInt16 ZoomItem(SInt16 level) {
  SInt16 item = 1;
  for (SInt16 z = level; z > 1; z = SInt16(z / 2)) ++item;
  return item;
}

// Dims the button that has no level left in its direction. The window record is used unchecked, so
// a window must be open.
void SetZoomButtons() {
  PreviewWindowRecord* pw = gPreviewWindow;
  for (auto [button, inactive] : {std::pair{pw->zoomOutButton, gPWZoomLevel == 1},
                                  std::pair{pw->zoomInButton, gPWZoomLevel == 16}}) {
    if (!button) continue;
    if (inactive) {
      DeactivateControl(button);
      Rect r{};
      GetControlBounds(button, &r);
      InvalWindowRect(pw->window, &r);
    } else {
      ActivateControl(button);
    }
  }
}

void InvalZoomLevel() {
  Rect r{};
  WMPWGetRect(&r, kPWPartZoomLevel);
  InvalWindowRect(gPreviewWindow->window, &r);
}

Point AreaCentre() {
  Rect area{};
  GetDisplayArea(&area);
  return Point{SInt16((area.top + area.bottom) >> 1), SInt16((area.left + area.right) >> 1)};
}

void Zoom(SInt16 zoomIn, Point centre) {
  if (!PWRec()) return;
  DecideZoomLevel(zoomIn);
  // Equal levels mean the zoom was already at its end, and nothing is redrawn.
  if (gPWZoomLevel == gPWPreZoomLevel) return;
  PWPortScope port;
  WMPWDoZoomPWImage(centre);
  InvalZoomLevel();
}

// The zoom-level menu, read and installed the first time.
MenuRef ZoomMenu() {
  if (MenuRef installed = GetMenuHandle(kZoomMenu)) return installed;
  MenuRef menu = GetMenu(kZoomMenu);
  if (menu) InsertMenu(menu, kInsertHierarchicalMenu);
  return menu;
}

void RedrawAfterScroll() {
  NewDrawImage(2, 0);
  DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
  DrawRuler();
}

}  // namespace pw_image

using namespace pw_image;

// Without a window the area falls back to 560 wide and 400 high, so callers get a usable size
// either way.
void GetDisplayArea(Rect* area) {
  if (!area) return;
  if (!PWRec() || !WMPWGetRect(area, kPWPartImage)) *area = Rect{0, 0, 400, 560};
}

void GetBufferBounds(Rect* bounds) {
  if (!bounds) return;
  *bounds = Rect{};
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &image)) return;
  // The lock serves to read the size, so it is released at once. Without a buffer the bounds stay
  // empty.
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  *bounds = Rect{0, 0, SInt16(image.height), SInt16(image.width)};
}

// Gives the shown buffer part in src and its window rectangle in dst; either may be null. Without
// a centre the bars decide the position. A given centre is converted in place, so the caller's
// point is changed.
void GetSrcDestRect(Rect* src, Rect* dst, Point* center, Boolean) {
  Rect bounds{}, area{};
  GetBufferBounds(&bounds);
  GetDisplayArea(&area);
  const SInt16 z = Zoom();
  // Every buffer pixel that shows at least in part.
  const SInt16 width = SInt16((area.right - area.left + z - 1) / z), height = SInt16((area.bottom - area.top + z - 1) / z);
  Rect s{};
  if (!center) {
    s = Rect{VValue(), HValue(), SInt16(VValue() + height), SInt16(HValue() + width)};
  } else {
    // The centre was picked at the old zoom with the old scroll values, so the conversion needs
    // the previous level and must run before the bars change.
    UI2BufferPoint(center, 0, gPWPreZoomLevel, 1);
    s.left = SInt16(center->h - width / 2);
    s.top = SInt16(center->v - height / 2);
    s.right = SInt16(s.left + width);
    s.bottom = SInt16(s.top + height);
    if (s.left < bounds.left) OffsetRect(&s, SInt16(bounds.left - s.left), 0);
    if (s.top < bounds.top) OffsetRect(&s, 0, SInt16(bounds.top - s.top));
    // The view is shifted, not cut, so it keeps its size: 420 to 620 in a buffer 500 wide becomes
    // 300 to 500.
    if (s.right > bounds.right) OffsetRect(&s, SInt16(bounds.right - s.right), 0);
    if (s.bottom > bounds.bottom) OffsetRect(&s, 0, SInt16(bounds.bottom - s.bottom));
  }
  // Only the image is shown; what lies beyond it stays background.
  s.right = std::min(s.right, bounds.right);
  s.bottom = std::min(s.bottom, bounds.bottom);
  // A scroll position beyond the image, or no image at all, gives an empty rectangle instead of a
  // reversed one.
  if (s.right < s.left) s.right = s.left;
  if (s.bottom < s.top) s.bottom = s.top;
  if (src) *src = s;
  if (dst)
    *dst = Rect{area.top, area.left, SInt16(area.top + (s.bottom - s.top) * z),
                SInt16(area.left + (s.right - s.left) * z)};
}

// Draws the visible part and returns its buffer rectangle. When the frame tool word is nonzero,
// the bed outside the claimed frames is smoked; mode 3 does not claim the current job's frame.
// Mode 1 claims no frames and smokes the whole view if the word is 1. Without force nothing is
// drawn while a preview update is active.
Rect NewDrawImage(SInt16 mode, SInt16 force) {
  Rect src{}, dst{};
  GetSrcDestRect(&src, &dst, nullptr, false);
  if (!force && IsPreviewUpdateActive()) return src;
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return src;
  PWPortScope port;
  Rect area{};
  GetDisplayArea(&area);
  IMAGEBUF image{};
  if (!pw->bufferHandle || !PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &image)) {
    // Nothing scanned yet: the area is background.
    PWEraseIn(area, swbackcolor);
    return src;
  }
  if (pw->imageFill) {
    PWEraseIn(area, swbackcolor);
    const Rect fill{area.top, area.left, SInt16(area.top + std::min<int>(area.bottom - area.top, image.height)),
                    SInt16(area.left + std::min<int>(area.right - area.left, image.width))};
    PWEraseIn(fill, pw->imageFillColor);
    PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
    return src;
  }
  RgnHandle clip = NewRgn(), portClip = NewRgn();
  Rect shown{};
  SectRect(&dst, &area, &shown);
  RectRgn(clip, &shown);
  GetClip(portClip);
  // The port's clip is kept in the intersection, so after a scroll just the uncovered strip is
  // copied.
  SectRgn(clip, portClip, clip);
  if (dst.right < area.right) PWEraseIn(Rect{area.top, dst.right, area.bottom, area.right}, swbackcolor);
  // This strip ends at the image's right edge because the one above already covers the corner.
  if (dst.bottom < area.bottom) PWEraseIn(Rect{dst.bottom, area.left, area.bottom, dst.right}, swbackcolor);
  const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
  // CopyBits tints its result with the port's colours unless they are black on white.
  RGBForeColor(&black);
  RGBBackColor(&white);

  PixMap& map = pw->displayPixMap;
  map = PixMap{};
  // The address is good while the buffer is locked, so the map is filled anew for each drawing and
  // the buffer is unlocked after the last copy.
  map.baseAddr = image.planes[0];
  map.rowBytes = SInt16(0x8000 | image.rowBytes);
  map.bounds = Rect{0, 0, SInt16(image.height), SInt16(image.width)};
  map.pixelType = RGBDirect;
  map.pixelSize = 32;
  map.cmpCount = 3;
  map.cmpSize = 8;
  map.pixelFormat = k32ARGBPixelFormat;

  // The pieces: the shown source in scan-bed units, split by the job
  // frames that are shown normally; the rest is smoked.
  LONGRECT units{};
  PRVM_PWRect2IURect(&src, &units, 0);
  LongRectNode* list = NewLongRectUpdateList(&units, 1);
  const SJDBJobID current = SJDBGetCur();
  const SInt16 smoked = PWPrefWord(uipb::kFrameToolWord);
  if (list && smoked != 0 && mode != 1) {
    LongRectNode* marker = nullptr;
    auto claim = [&](SJDBJobID job) {
      Handle h = nullptr;
      if (SJDBGetUISB(job, nullptr, &h) && h) CheckJobWithLongRectList(reinterpret_cast<UISB**>(h), &list, &marker);
    };
    // Nodes after the marker belong to no job yet; without a marker that is the whole list.
    auto unclaimed = [&]() { return marker ? marker->next != nullptr : list != nullptr; };
    if (mode != 3) claim(current);
    // View mode 1 leaves the other jobs' frames clear too. The walk ends early when no piece is
    // left to claim, or when SJDBNext returns the same job again.
    if (pw->viewMode == 1)
      for (SJDBJobID job = SJDBFirst(), last = kSJDBNoJob; job != kSJDBNoJob && job != last && unclaimed();
           last = job, job = SJDBNext(job, 1))
        if (job != current) claim(job);
    CleanUpLongRectList(&list, &marker);
  } else {
    // Without smoke every piece is shown as the display holds it (the list
    // is split by the frames when the jobs' effects are shown).
    for (LongRectNode* piece = list; piece; piece = piece->next) piece->job = (mode == 1 && smoked == 1) ? 0 : current;
  }
  CGrafPtr windowPort = GetWindowPort(pw->window);
  for (LongRectNode* piece = list; piece; piece = piece->next) {
    Rect buffer{};
    PRVM_IURect2PWRect(&piece->rect, nullptr, &buffer, 1);
    // Converting from scan-bed units can round outwards, so the piece is held inside the shown
    // source.
    SectRect(&buffer, &src, &buffer);
    Rect window = buffer;
    Buffer2UIRect(&window);
    if (!RectInRgn(&window, clip)) continue;
    // A piece without a job is smoked; the others are copied as they are.
    if (piece->job != 0)
      CopyBits(reinterpret_cast<const BitMap*>(&map), GetPortBitMapForCopyBits(windowPort), &buffer, &window,
               srcCopy | ditherCopy, clip);
    else
      DrawSmoked(map, buffer, window, clip);
  }
  DisposeLongRectUpdateList(list);
  DisposeRgn(clip);
  DisposeRgn(portClip);
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  // The image covers whatever cross-hair lines were on it.
  gDraw = true;
  // Tells DrawAuxLine that its old lines are gone. Otherwise it would draw them again on the fresh
  // image while trying to erase them.
  gPWEraseAlready = 1;
  return src;
}

void SetScrollValue() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  Rect bounds{}, area{};
  GetBufferBounds(&bounds);
  GetDisplayArea(&area);
  const SInt16 z = Zoom();
  // The maximum is the number of buffer pixels that do not fit: a buffer 1000 wide in an area of
  // 560 at zoom 2 gives 1000 - 280 = 720. An image that fits gives 0.
  const SInt16 h = SInt16(std::max(0, (bounds.right - bounds.left) - (area.right - area.left) / z));
  const SInt16 v = SInt16(std::max(0, (bounds.bottom - bounds.top) - (area.bottom - area.top) / z));
  if (pw->horizontalBar) SetControlMaximum(pw->horizontalBar, h);
  if (pw->verticalBar) SetControlMaximum(pw->verticalBar, v);
}

// Serves both bars, so the up parts also mean left. The value from before the scroll is passed on,
// which lets the arrow routine measure the movement.
void ScrollProc(ControlRef bar, ControlPartCode part) {
  if (!bar) return;
  const SInt16 value = GetControlValue(bar);
  const bool aboveMin = value > GetControlMinimum(bar), belowMax = value < GetControlMaximum(bar);
  switch (part) {
    case kControlUpButtonPart:
      if (aboveMin) HandleScrollByArrow(bar, false, value);
      break;
    case kControlDownButtonPart:
      if (belowMax) HandleScrollByArrow(bar, true, value);
      break;
    case kControlPageUpPart:
      if (aboveMin) HandleScrollByPage(bar, false, value);
      break;
    case kControlPageDownPart:
      if (belowMax) HandleScrollByPage(bar, true, value);
      break;
    default: break;
  }
}

OSStatus PreviewWheelHandler(EventHandlerCallRef, EventRef event, void*) {
  PreviewWindowRecord* pw = PWRec();
  // An event without these parameters counts as a vertical one with no movement.
  EventMouseWheelAxis axis = kEventMouseWheelAxisY;
  SInt32 delta = 0;
  GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis);
  GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta);
  ControlRef bar = !pw ? nullptr : axis == kEventMouseWheelAxisY ? pw->verticalBar : pw->horizontalBar;
  if (!bar) return eventNotHandledErr;
  const ControlPartCode part = delta > 0 ? kControlUpButtonPart : kControlDownButtonPart;
  // ScrollProc reads the bar again at each step, so the steps left over at the end of the range do
  // nothing.
  for (SInt32 step = 0; step < std::abs(delta) * kTBWheelScrollLines; ++step) ScrollProc(bar, part);
  return noErr;
}

void HandleScrollByPage(ControlRef bar, Boolean forward, SInt16 value) {
  if (!PWRec()) return;
  Rect area{};
  GetDisplayArea(&area);
  const bool vertical = bar == gPreviewWindow->verticalBar;
  // A page is the visible length in buffer pixels: 400 window pixels at zoom 4 make a step of 100.
  const SInt16 step = SInt16((vertical ? area.bottom - area.top : area.right - area.left) / Zoom());
  SetControlValue(bar, SInt16(forward ? value + step : value - step));
  RedrawAfterScroll();
}

void HandleScrollByArrow(ControlRef bar, Boolean forward, SInt16 value) {
  if (!PWRec()) return;
  SetControlValue(bar, SInt16(forward ? value + kArrowStep : value - kArrowStep));
  // The bar stops at its limits, so its real movement is measured. Going up from 3 with a minimum
  // of 0 at zoom 2 gives 2 * 3 = 6, and the image moves down by 6 pixels.
  const SInt16 distance = SInt16(Zoom() * (value - GetControlValue(bar)));
  if (distance == 0) return;
  if (bar == gPreviewWindow->verticalBar)
    WMPWScrollThePWImage(0, distance, nullptr);
  else
    WMPWScrollThePWImage(distance, 0, nullptr);
}

// Shifts the pixels already in the window and draws just the strip that comes free. The bars must
// hold the new position before the call, because the strip is drawn from them. The distances are
// in window pixels; positive ones move the image right and down.
void WMPWScrollThePWImage(SInt16 dh, SInt16 dv, RgnHandle updated) {
  if (!PWRec() || (dh == 0 && dv == 0)) return;
  PWPortScope port;
  RgnHandle saved = NewRgn(), rulers = NewRgn(), uncovered = NewRgn();
  GetClip(saved);
  Rect h{}, v{};
  WMPWGetRect(&h, kPWPartHorizontalRuler);
  WMPWGetRect(&v, kPWPartVerticalRuler);
  // A scroll along one axis changes one ruler, so the clip is set to that one; a diagonal scroll
  // redraws with the full clip.
  if (dh == 0)
    RectRgn(rulers, &v);
  else if (dv == 0)
    RectRgn(rulers, &h);
  Rect src{}, dst{}, area{}, scroll{};
  GetSrcDestRect(&src, &dst, nullptr, false);
  GetDisplayArea(&area);
  // The whole area moves: what was beyond the image before may show it now.
  SectRect(&area, &area, &scroll);
  ClipRect(&scroll);
  ScrollRect(&scroll, dh, dv, uncovered);
  SetClip(uncovered);
  NewDrawImage(2, 0);
  DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
  // The region is disposed below, so the caller gets a copy in a region of its own.
  if (updated) CopyRgn(uncovered, updated);
  if (dh != 0 && dv != 0)
    SetClip(saved);
  else
    SetClip(rulers);
  DrawRuler();
  SetClip(saved);
  DisposeRgn(saved);
  DisposeRgn(rulers);
  DisposeRgn(uncovered);
}

// Places a sample rectangle of the given size around the point, in buffer pixels. The offset says
// where the point sits inside it, by default the middle. A sample larger than the buffer gives 0.
SInt16 GetPreviewImageDropperRect(Point* where, Point* offset, SInt16 width, SInt16 height, Rect* rect) {
  Rect bounds{};
  GetBufferBounds(&bounds);
  if (!where || !rect || bounds.right - bounds.left < width || bounds.bottom - bounds.top < height) return 0;
  Point p = *where;
  UI2BufferPoint(&p, 0, gPWZoomLevel, 1);
  const SInt16 dh = offset ? offset->h : SInt16(width / 2), dv = offset ? offset->v : SInt16(height / 2);
  Rect r{SInt16(p.v - dv), SInt16(p.h - dh), SInt16(p.v - dv + height), SInt16(p.h - dh + width)};
  auto move = [&](SInt16 h, SInt16 v) {
    OffsetRect(&r, h, v);
    if (offset) {
      // Changing the offset against the shift keeps the point on the same pixel. Column 1 with
      // offset 2 starts at -1; shifted by 1, it starts at 0 with offset 1.
      offset->h = SInt16(offset->h - h);
      offset->v = SInt16(offset->v - v);
    }
  };
  if (r.left < bounds.left) move(SInt16(bounds.left - r.left), 0);
  if (r.top < bounds.top) move(0, SInt16(bounds.top - r.top));
  if (r.right > bounds.right) move(SInt16(bounds.right - r.right), 0);
  if (r.bottom > bounds.bottom) move(0, SInt16(bounds.bottom - r.bottom));
  *rect = r;
  return 1;
}

// Components come back as 0 to 255, not spread over 16 bits, and an 8-bit value is repeated in all
// three. A null image or another depth gives black. The pixel is not checked against the size, so
// it must lie inside the image.
RGBColor GetPixelValue(const IMAGEBUF* image, Point pixel) {
  if (!image || !image->planes[0]) return RGBColor{};
  const auto* row = reinterpret_cast<const UInt8*>(image->planes[0]) + long(pixel.v) * image->rowBytes;
  if (image->depth == 8) {
    const UInt16 g = row[pixel.h];
    return RGBColor{g, g, g};
  }
  if (image->depth != 24) return RGBColor{};
  // One format packs three bytes per pixel, the other has four with the first skipped: column 10
  // starts at byte 30 or 41.
  const UInt8* p = image->format == kIBFormatcrgb ? row + 3 * pixel.h : row + 4 * pixel.h + 1;
  return RGBColor{p[0], p[1], p[2]};
}

// The caller owns the returned table and gives it back through ReleaseSmokeGlassPalette. Null
// means there was no memory.
CTabHandle GetSmokeGlassPalette() {
  // The standard 8-bit palette, each component c shown as c / 2 + 64.
  constexpr int kEntries = 256;
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(kEntries)));
  if (!table) return nullptr;
  ColorTable& t = **table;
  // A fresh seed marks the table as different from others, so cached colour lookups are not reused
  // for it.
  t.ctSeed = GetCTSeed();
  t.ctFlags = 0;
  t.ctSize = kEntries - 1;
  for (int i = 0; i < kEntries; ++i) {
    RGBColor c{};
    Index2Color(i, &c);
    // Works on the high byte, so 0xFFFF becomes 191 * 256 = 0xBF00 and 0 becomes 0x4000.
    auto smoke = [](UInt16 v) { return UInt16(((v >> 8) / 2 + 64) * 256); };
    t.ctTable[i].value = SInt16(i);
    t.ctTable[i].rgb = RGBColor{smoke(c.red), smoke(c.green), smoke(c.blue)};
  }
  return table;
}

void ReleaseSmokeGlassPalette(CTabHandle table) {
  if (table) DisposeHandle(reinterpret_cast<Handle>(table));
}

// ---- Zoom -----------------------------------------------------------------------------

SInt16 DecideZoomLevel(SInt16 zoomIn) {
  const SInt16 level = gPWZoomLevel;
  if (level != 1 && level != 2 && level != 4 && level != 8 && level != 16) {
    // A level outside the five valid ones is reset without taking a step; both levels are then
    // equal, which makes Zoom skip the redraw.
    gPWZoomLevel = gPWPreZoomLevel = 1;
    return 1;
  }
  gPWPreZoomLevel = level;
  if (zoomIn && level < 16) gPWZoomLevel = SInt16(level * 2);
  if (!zoomIn && level > 1) gPWZoomLevel = SInt16(level / 2);
  return gPWZoomLevel;
}

void HandleZoomButtonClick(SInt16 zoomIn) { Zoom(zoomIn, AreaCentre()); }

void HandleZoomToolClick(Point where, EventRecord* event) {
  Zoom((event && (event->modifiers & optionKey)) ? 0 : 1, where);
}

// The centre is a window point at the old zoom, so both zoom levels must be set before the call.
void WMPWDoZoomPWImage(Point center) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  Rect area{};
  GetDisplayArea(&area);
  PWEraseIn(area, swbackcolor);
  Rect src{};
  GetSrcDestRect(&src, nullptr, &center, false);
  // The new maxima come before the values, or a bar would hold the new position to its old range.
  // Going from zoom 1 to 2 with a buffer of 1000 and an area of 560 raises the maximum from 440 to
  // 720.
  SetScrollValue();
  if (pw->verticalBar) SetControlValue(pw->verticalBar, src.top);
  if (pw->horizontalBar) SetControlValue(pw->horizontalBar, src.left);
  NewDrawImage(2, 0);
  DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
  DrawRuler();
  SetZoomButtons();
}

void HandlePWZoomLevelClick() {
  MenuRef menu = ZoomMenu();
  if (!menu || !PWRec()) return;
  // The menu can jump several levels and bypasses DecideZoomLevel, so the old level is stored here
  // for the centre conversion.
  gPWPreZoomLevel = gPWZoomLevel;
  const SInt16 current = ZoomItem(gPWZoomLevel);
  for (SInt16 i = 1; i <= 5; ++i) CheckMenuItem(menu, i, i == current);
  Rect r{};
  WMPWGetRect(&r, kPWPartZoomLevel);
  Point corner{r.top, r.left};
  PWPortScope port;
  LocalToGlobal(&corner);
  const long chosen = PopUpMenuSelect(menu, corner.v, corner.h, current);
  const SInt16 item = SInt16(chosen & 0xFFFF);
  // The menu's id is in the high word and is zero when nothing was chosen. Picking the current
  // level again changes nothing either.
  if (chosen < 0x10000 || item < 1 || item > 5 || item == current) return;
  // Reverses ZoomItem: item 4 gives 1 << 3 = 8.
  gPWZoomLevel = SInt16(1 << (item - 1));
  WMPWDoZoomPWImage(AreaCentre());
  InvalZoomLevel();
}

void drawPWZoomLevel() {
  MenuRef menu = ZoomMenu();
  if (!menu || !PWRec()) return;
  PWPortScope port;
  Rect r{};
  WMPWGetRect(&r, kPWPartZoomLevel);
  Str255 text{};
  // The text comes from the menu item itself, so the readout and the menu show the same wording.
  GetMenuItemText(menu, ZoomItem(gPWZoomLevel), text);
  PWEraseIn(r, swbackcolor);
  PWFrameReadout(r, RGBColor{0x8000, 0x8000, 0x8000});
  r.bottom = SInt16(r.bottom - 1);
  OffsetRect(&r, 0, 1);
  pwDrawSystemThemeText(r, text, 1);
}
