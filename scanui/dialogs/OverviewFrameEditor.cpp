// SPDX-License-Identifier: GPL-3.0-or-later
// The overview frame editor: the frame in window pixels and in internal
// units, its marching ants, the mouse in the pane, and the edit boxes.
#include "OverviewFrameEditor.h"

#include "PrefDialogItems.h"

#include <utilkit/DisplayUtils.h>
#include <utilkit/RubberBand.h>
#include <utilkit/Units.h>
#include <widgetry/Rulers.h>

#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace psw {

using namespace prefitems;

namespace {

// Keeps one frame in step between the mouse, four edit boxes and its picture in a pane. The shared
// state is the single FrameEditor from Editor(), which holds the frame twice: in window pixels and
// in internal units. A drag runs from TrackPane through DoPSWFrame to the rubber band, whose
// callback updates frame and boxes; typing is picked up by EditorTick, which reads the boxes and
// moves the frame. The resolution has to be set before the area, and the area before setupPSWFrame
// and setupPSWCoord; termPSW ends the editor's use.
constexpr SInt16 kNoDrag = 102;
// About three seconds, at some 60 ticks a second.
constexpr UInt32 kResyncTicks = 180;
constexpr SInt16 kTextCursor = 1;

// A missing control gives an empty rectangle at 0, 0.
Rect ItemRect(DialogRef dialog, SInt16 item) {
  Rect r{};
  if (ControlRef c = Control(dialog, item)) GetControlBounds(c, &r);
  return r;
}

SInt32 PixelsToUnits(SInt32 pixels) { return Pixels2InterUnits(Editor().resolution, pixels); }
SInt32 UnitsToPixels(SInt32 units) { return InterUnits2Pixels(Editor().resolution, units); }

// Units count from the area's top left corner, window pixels from the window's, so the corner is
// added after the conversion. LONGRECT lists left, top, right, bottom, whereas Rect lists top,
// left, bottom, right; the initialisers depend on it.
Rect ScreenOf(const LONGRECT& u) {
  const Rect& a = Editor().area;
  return Rect{SInt16(a.top + UnitsToPixels(u.top)), SInt16(a.left + UnitsToPixels(u.left)),
              SInt16(a.top + UnitsToPixels(u.bottom)), SInt16(a.left + UnitsToPixels(u.right))};
}

// Undoes ScreenOf except for rounding, so units sent through both come back on the display's pixel
// grid.
LONGRECT UnitsOf(const Rect& s) {
  const Rect& a = Editor().area;
  return LONGRECT{PixelsToUnits(s.left - a.left), PixelsToUnits(s.top - a.top), PixelsToUnits(s.right - a.left),
                  PixelsToUnits(s.bottom - a.top)};
}

// The edit box with the keyboard focus, 0 for none.
SInt16 TypedBox(DialogRef dialog) {
  ControlRef focus = nullptr;
  GetKeyboardFocus(GetDialogWindow(dialog), &focus);
  for (SInt16 item = kLeftBox; item <= kHeightBox; ++item)
    if (focus && focus == Control(dialog, item)) return item;
  return 0;
}

// Writes position and size, not the right and bottom edges. The box given as keep is left alone; 0
// means none is.
void WriteBoxes(DialogRef dialog, const LONGRECT& u, SInt16 keep) {
  const SInt16 unit = DisplayUnit(Editor().uipb);
  // The order must match the box items from kLeftBox on, since the loop pairs them by index.
  const SInt32 values[4] = {u.left, u.top, u.right - u.left, u.bottom - u.top};
  for (SInt16 i = 0; i < 4; ++i) {
    const SInt16 item = SInt16(kLeftBox + i);
    if (item == keep) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%-.2f", double(float(CalcUserUnits(values[i], unit))));
    SetText(dialog, item, text);
  }
}

// The rubber band and the editor's own drawing both come through here and share one phase.
SInt16 myDrawMarchingAnts(WindowRef window, Rect frame, Point anchor, SInt16 mode, long) {
  return DRRDrawMarchingAnts(window, frame, anchor, mode, &Editor().antsPhase);
}

// While dragging: the frame follows, and a new size makes it a custom one.
SInt16 myUpdatePSWFrame2Text2(WindowRef, CoordID coord, LONGRECT current, LONGRECT* proposed, long) {
  FrameEditor& e = Editor();
  e.touched = kTouched;
  if (proposed->right - proposed->left != current.right - current.left ||
      proposed->bottom - proposed->top != current.bottom - current.top) {
    if (MenuRef menu = PopupMenu(e.dialog, kSizePopup)) {
      const SInt16 last = SInt16(CountMenuItems(menu));
      if (Value(e.dialog, kSizePopup) != last) SetValue(e.dialog, kSizePopup, last);
    }
  }
  Rect screen{};
  CMICRect2WCRect(coord, proposed, &screen, 0, 0);
  e.frame = screen;
  updatePSWFrame2Text(e.dialog, &e.frame, &e.units);
  return 0;
}

// The overview image on the bed, one pixel inside the pane's corner.
void ShowPSWprescanImage(WindowRef window) {
  const FrameEditor& e = Editor();
  PixMap map{};
  map.baseAddr = e.buf.planes[0];
  // The high bit of rowBytes tells QuickDraw that this is a PixMap; without it CopyBits would read
  // the structure, passed as a BitMap, as a one-bit image.
  map.rowBytes = SInt16(0x8000 | e.buf.rowBytes);
  map.bounds = Rect{0, 0, SInt16(e.buf.height), SInt16(e.buf.width)};
  map.pixelType = RGBDirect;
  map.pixelSize = 32;
  map.cmpCount = 3;
  map.cmpSize = 8;
  map.pixelFormat = k32ARGBPixelFormat;
  // Both rectangles have the same size, so the image is copied without scaling.
  const Rect to{e.area.top, e.area.left, SInt16(e.area.top + e.buf.height - 1), SInt16(e.area.left + e.buf.width - 1)};
  const Rect from{0, 0, SInt16(e.buf.height - 1), SInt16(e.buf.width - 1)};
  CopyBits(reinterpret_cast<const BitMap*>(&map), GetPortBitMapForCopyBits(GetWindowPort(window)), &from, &to,
           srcCopy | ditherCopy, nullptr);
}

// Draws from the back forwards: the erased and framed pane, the white bed, the overview if there
// is one, then the ants.
void drawPreviewSetupWindow(ControlRef pane, SInt16) {
  FrameEditor& e = Editor();
  Rect r{};
  GetControlBounds(pane, &r);
  EraseRect(&r);
  FrameRect(&r);
  drawPSWFrameRect(GetControlOwner(pane), e.frame, 0);
  e.antsShown = 0;  // the erase took them away
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&white);
  PaintRect(&e.area);
  // Black goes back in before the image is copied, because CopyBits tints what it copies with the
  // port's foreground and background colours.
  const RGBColor black{0, 0, 0};
  RGBForeColor(&black);
  if (e.overview) ShowPSWprescanImage(GetControlOwner(pane));
  // While an overview runs the pane is inactive and the frame not shown.
  if (IsControlActive(pane)) drawPSWFrameRect(GetControlOwner(pane), e.frame, 1);
}

void DrawRuler(ControlRef ruler, SInt16) {
  FrameEditor& e = Editor();
  Rect r{};
  GetControlBounds(ruler, &r);
  const RGBColor grey{0xFF00, 0xFF00, 0xFF00};
  RGBBackColor(&grey);
  const SInt16 unit = DisplayUnit(e.uipb);
  // One procedure draws both rulers; the reference that InstallEditorPanes stored in the control
  // tells them apart.
  const bool horizontal = GetControlReference(ruler) == kHRuler;
  if (horizontal) {
    DrawHRuler(SInt16(e.resolution), unit, 1, 0, &r);
    Rect f{SInt16(r.top - 1), r.left, SInt16(r.bottom + 1), SInt16(r.right + 1)};
    FrameRect(&f);
  } else {
    DrawVRuler(SInt16(e.resolution), unit, 1, 0, &r);
    Rect f{r.top, SInt16(r.left - 1), SInt16(r.bottom + 1), SInt16(r.right + 1)};
    FrameRect(&f);
  }
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  // The background colour belongs to the port, so the grey must not stay behind for later erasing.
  RGBBackColor(&white);
}

ControlPartCode HitPane(ControlRef pane, Point where) {
  Rect r{};
  GetControlBounds(pane, &r);
  return PtInRect(where, &r) ? kControlButtonPart : kControlNoPart;
}

// The whole drag takes place inside this call. Returning no part reports that no part of the
// control was pressed.
ControlPartCode TrackPane(ControlRef pane, Point start, ControlActionUPP) {
  DoPSWFrame(Editor().dialog, start);
  return kControlNoPart;
}

}  // namespace

// One instance, made at the first call, so only one editor can be in use at a time.
FrameEditor& Editor() {
  static FrameEditor editor;
  return editor;
}

// A missing block or a unit outside the known range gives inches.
SInt16 DisplayUnit(const UIPB* uipb) {
  const SInt16 unit = uipb ? uipb->s16(uipb::kRulerUnit) : 0;
  return unit >= kUnitInch && unit <= kUnitPica ? unit : SInt16(kUnitInch);
}

// Finds the whole number of pixels per inch at which the bed fits the pane, less one pixel on each
// side. A bed of 2550 by 3300 at 300 per inch is 8.5 by 11 inches; in a pane of 202 by 242 the
// fits are 23.5 and 21.8, so the result is 21. It is at least 1, also for an empty bed.
UInt16 calcPSWResolution(DialogRef dialog, const ESCANFRAMECAP* cap) {
  const Rect pane = ItemRect(dialog, kPane);
  const double capRes = cap->baseResolution > 0 ? cap->baseResolution : 300;
  const double bedW = (cap->right - cap->left + 1) / capRes, bedH = (cap->bottom - cap->top + 1) / capRes;
  if (bedW <= 0 || bedH <= 0) return 1;
  const double fit = std::min((pane.right - pane.left - 2) / bedW, (pane.bottom - pane.top - 2) / bedH);
  return UInt16(std::max(1.0, std::floor(fit)));
}

// Reads the editor's resolution, which must already be set. The product is taken before the
// division to keep the fraction: 2550 * 21 / 300 gives 178 pixels, while dividing 21 by 300 first
// would give 0.
void setupPSWDisplayArea(DialogRef dialog, const ESCANFRAMECAP* cap, Rect* area) {
  const Rect pane = ItemRect(dialog, kPane);
  const SInt32 res = Editor().resolution, capRes = cap->baseResolution > 0 ? cap->baseResolution : 300;
  area->left = SInt16(pane.left + 1);
  area->top = SInt16(pane.top + 1);
  area->right = SInt16(area->left + SInt32(cap->right - cap->left + 1) * res / capRes);
  area->bottom = SInt16(area->top + SInt32(cap->bottom - cap->top + 1) * res / capRes);
}

// The units are taken over as given, not rounded to pixels. The ants are marked as not shown, so
// that the next request to show them really draws.
void setupPSWFrame(const LONGRECT* frame) {
  FrameEditor& e = Editor();
  e.units = *frame;
  e.frame = ScreenOf(e.units);
  e.antsShown = 0;
}

// Makes the image buffer, four bytes to a pixel, and the coordinate system that ties it to the
// area. A second call would overwrite both pointers, so termPSW has to come in between. After a
// failure, whatever was obtained stays in the editor for termPSW to release.
SInt16 setupPSWCoord() {
  FrameEditor& e = Editor();
  const SInt32 w = e.area.right - e.area.left, h = e.area.bottom - e.area.top;
  e.buf = IMAGEBUF{24, 2, w * 4, w, h, {}, {}};
  e.buf.planes[0] = NewPtrClear(Size(w) * 4 * h);
  e.coord = NewCoord();
  if (!e.coord || !e.buf.planes[0]) return 0;
  CMSetDocCoord(e.coord, &e.area);
  CMSetImageCoord(e.coord, &e.buf);
  return 1;
}

// The two tests let this follow a set-up that failed halfway.
void termPSW() {
  FrameEditor& e = Editor();
  if (e.coord) DisposeCoord(e.coord);
  if (e.buf.planes[0]) DisposePtr(e.buf.planes[0]);
  e = FrameEditor{};
}

void updatePSWText2Frame(DialogRef dialog, Rect* screenFrame, LONGRECT* frame) {
  FrameEditor& e = Editor();
  // The old ants must go while e.frame still says where they are; screenFrame may point to that
  // same rectangle.
  drawPSWFrameRect(GetDialogWindow(dialog), e.frame, 0);
  const SInt32 maxH = PixelsToUnits(e.area.right - e.area.left), maxV = PixelsToUnits(e.area.bottom - e.area.top);
  // An edge off the bed goes to its own side's limit, not to the nearest one: a top beyond the bed
  // becomes 0, a negative bottom the full height.
  if (frame->top < 0 || frame->top > maxV) frame->top = 0;
  if (frame->bottom < 0 || frame->bottom > maxV) frame->bottom = maxV;
  if (frame->left < 0 || frame->left > maxH) frame->left = 0;
  if (frame->right < 0 || frame->right > maxH) frame->right = maxH;
  Rect s = ScreenOf(*frame);
  // The units are within the bed by now; this holds the edges to the area after rounding to
  // pixels.
  s.left = std::clamp(s.left, e.area.left, e.area.right);
  s.right = std::clamp(s.right, e.area.left, e.area.right);
  s.top = std::clamp(s.top, e.area.top, e.area.bottom);
  s.bottom = std::clamp(s.bottom, e.area.top, e.area.bottom);
  *screenFrame = s;
  drawPSWFrameRect(GetDialogWindow(dialog), *screenFrame, 1);
}

// A null screenFrame writes the units as they stand, without taking them from pixels again.
void updatePSWFrame2Text(DialogRef dialog, const Rect* screenFrame, LONGRECT* frame) {
  if (screenFrame) *frame = UnitsOf(*screenFrame);
  WriteBoxes(dialog, *frame, 0);
}

void updatePSWEditBoxes(DialogRef dialog, const LONGRECT* frame) { WriteBoxes(dialog, *frame, 0); }

// Does nothing when the ants are already in the state asked for, so antsShown has to be true to
// the screen. Code that erases or draws over them must reset it, or the next request is skipped.
SInt16 drawPSWFrameRect(WindowRef window, Rect frame, SInt16 show) {
  FrameEditor& e = Editor();
  if (show == e.antsShown) return 1;
  SetPortWindowPort(window);
  myDrawMarchingAnts(window, frame, Point{}, show ? kDRRDrawStep : kDRRDrawFrame, 0);
  e.antsShown = show;
  return 1;
}

// Finds the zone under the mouse and sets the cursor for zones of the frame; elsewhere the cursor
// is left alone. inFrame is only ever set to 1, so the caller must clear it first.
SInt16 changePSWFrameCursor(Point where, const Rect* area, const Rect* frame, SInt16* inFrame) {
  if (!PtInRect(where, area)) return kZoneOutside;
  Rect grown = *frame;
  InsetRect(&grown, -1, -1);
  if (!PtInRect(where, &grown)) return kZoneNewFrame;
  if (inFrame) *inFrame = 1;
  Rect inner = grown;
  InsetRect(&inner, 4, 4);
  // The frame is grown by 1 and its edge zones reach 4 pixels inwards. A frame from 10 to 16 grows
  // to 9 to 17 and has no middle left; it gets one pixel at 13, so both edges can still be
  // grabbed.
  if (inner.right <= inner.left) {
    inner.left = SInt16((grown.left + grown.right) >> 1);
    inner.right = SInt16(inner.left + 1);
  }
  if (inner.bottom <= inner.top) {
    inner.top = SInt16((grown.top + grown.bottom) >> 1);
    inner.bottom = SInt16(inner.top + 1);
  }
  SInt16 zone = kZoneInside;
  const bool right = where.h >= inner.right, left = where.h < inner.left;
  if (where.v >= inner.bottom) zone = right ? kZoneBottomRight : left ? kZoneBottomLeft : kZoneBottom;
  else if (where.v < inner.top) zone = right ? kZoneTopRight : left ? kZoneTopLeft : kZoneTop;
  else if (right) zone = kZoneRight;
  else if (left) zone = kZoneLeft;
  // Opposite edges share a cursor; the zone returned still tells them apart.
  const SInt16 cursor = zone == kZoneRight ? SInt16(kZoneLeft) : zone == kZoneBottom ? SInt16(kZoneTop) : zone;
  MySetCursor(cursor);
  return zone;
}

// A corner is the combination of its two edges. Outside the area there is no drag.
SInt16 getDRRDgraTypefromCursorShape(SInt16 zone) {
  switch (zone) {
    case kZoneInside: return kDRRMove;
    case kZoneLeft: return kDRRLeftEdge;
    case kZoneRight: return kDRRRightEdge;
    case kZoneTop: return kDRRTopEdge;
    case kZoneBottom: return kDRRBottomEdge;
    case kZoneTopLeft: return kDRRLeftEdge | kDRRTopEdge;
    case kZoneTopRight: return kDRRRightEdge | kDRRTopEdge;
    case kZoneBottomLeft: return kDRRLeftEdge | kDRRBottomEdge;
    case kZoneBottomRight: return kDRRRightEdge | kDRRBottomEdge;
    case kZoneNewFrame: return kDRRNewRect;
    default: return kNoDrag;
  }
}

SInt16 DoPSWFrame(DialogRef dialog, Point where) {
  FrameEditor& e = Editor();
  WindowRef window = GetDialogWindow(dialog);
  SInt16 inFrame = 0;
  const SInt16 kind = getDRRDgraTypefromCursorShape(changePSWFrameCursor(where, &e.area, &e.frame, &inFrame));
  drawPSWFrameRect(window, e.frame, 0);
  if (kind != kNoDrag && e.coord) {
    const LONGRECT limits{0, 0, e.buf.width, e.buf.height};
    LONGRECT current{};
    // The rubber band works in image coordinates, so the frame is converted on the way in and its
    // result on the way out. A new frame starts without a rectangle.
    CMWCRect2ICRect(e.coord, &current, &e.frame, 0, 0);
    DRRID drag = DRRInit(window, e.coord, kind, kind == kDRRNewRect ? nullptr : &current, &limits, where, &e.area,
                         nullptr, 0, myDrawMarchingAnts, 0, myUpdatePSWFrame2Text2, 0);
    if (drag) {
      // The rubber band owns the ants until the mouse is released.
      e.dragging = 1;
      const LONGRECT result = DRRDoDrag(drag);
      e.dragging = 0;
      DRRTerm(drag);
      // An empty result is not copied into the frame.
      if (result.right > result.left && result.bottom > result.top) CMICRect2WCRect(e.coord, &result, &e.frame, 0, 0);
    }
  }
  // Without this reset the drawing below could be taken as already done and skipped.
  e.antsShown = 0;
  updatePSWFrame2Text(dialog, &e.frame, &e.units);
  // Over an overview the rubber band can leave traces of the old frame in
  // the image: the pane is drawn anew, the ants with it.
  ControlRef pane = e.overview ? Control(dialog, kPane) : nullptr;
  if (pane) Draw1Control(pane);
  else drawPSWFrameRect(window, e.frame, 1);
  return 1;
}

// One round of upkeep, meant to be called again and again: it turns the boxes into a frame,
// redraws it, sets the cursor and advances the delayed rewriting of the boxes.
void EditorTick(DialogRef dialog) {
  FrameEditor& e = Editor();
  if (!e.active || e.dragging) return;
  WindowRef window = GetDialogWindow(dialog);
  drawPSWFrameRect(window, e.frame, 0);
  const SInt16 unit = DisplayUnit(e.uipb);
  LONGRECT typed{};
  typed.top = CalcInterUnits(Number(dialog, kTopBox), unit);
  typed.left = CalcInterUnits(Number(dialog, kLeftBox), unit);
  // The boxes hold width and height, so the far edges are built from the near ones, which must be
  // read first.
  typed.right = typed.left + CalcInterUnits(Number(dialog, kWidthBox), unit);
  typed.bottom = typed.top + CalcInterUnits(Number(dialog, kHeightBox), unit);
  const Rect before = e.frame;
  updatePSWText2Frame(dialog, &e.frame, &typed);
  // A frame changed by typing is the user's frame as much as a dragged one.
  if (!EqualRect(&before, &e.frame) && e.touched == kUntouched) e.touched = kTouched;
  // The frame moves to the display's pixel grid; the box being typed into
  // keeps its text until the typing leaves it.
  e.units = UnitsOf(e.frame);
  WriteBoxes(dialog, e.units, TypedBox(dialog));
  Point mouse{};
  GetMouse(&mouse);
  SInt16 inFrame = 0;
  const SInt16 zone = changePSWFrameCursor(mouse, &e.area, &e.frame, &inFrame);
  bool overBox = false;
  for (SInt16 item = kLeftBox; item <= kHeightBox; ++item) {
    const Rect box = ItemRect(dialog, item);
    overBox = overBox || PtInRect(mouse, &box);
  }
  // Set after the zone's cursor, so an edit box wins. The arrow returns only when the mouse is
  // neither on the frame nor where a new one can be started.
  if (overBox) MySetCursor(kTextCursor);
  else if (!inFrame && zone != kZoneNewFrame) InitCursor();
  // A change starts the clock at the next round. Once more than 180 ticks have passed, all four
  // boxes are rewritten, including the one being typed into. A drag sets kTouched again and so
  // restarts the wait.
  if (e.touched == kTouched) {
    e.touched = kResyncPending;
    e.startTick = TickCount();
  } else if (e.touched == kResyncPending && TickCount() - e.startTick > kResyncTicks) {
    updatePSWText2Frame(dialog, &e.frame, &e.units);
    updatePSWFrame2Text(dialog, nullptr, &e.units);
    e.touched = kResynced;
  }
}

// The pane gets drawing, hit testing and tracking; the rulers only draw. A control the dialog
// lacks is passed over.
void InstallEditorPanes(DialogRef dialog) {
  ControlUserPaneDrawUPP draw = drawPreviewSetupWindow, ruler = DrawRuler;
  ControlUserPaneHitTestUPP hit = HitPane;
  ControlUserPaneTrackingUPP track = TrackPane;
  if (ControlRef pane = Control(dialog, kPane)) {
    SetControlData(pane, 0, kControlUserPaneDrawProcTag, sizeof draw, &draw);
    SetControlData(pane, 0, kControlUserPaneHitTestProcTag, sizeof hit, &hit);
    SetControlData(pane, 0, kControlUserPaneTrackingProcTag, sizeof track, &track);
  }
  for (SInt16 item : {SInt16(kVRuler), SInt16(kHRuler)}) {
    if (ControlRef c = Control(dialog, item)) {
      SetControlReference(c, item);
      SetControlData(c, 0, kControlUserPaneDrawProcTag, sizeof ruler, &ruler);
    }
  }
}

}  // namespace psw
