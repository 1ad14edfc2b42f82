// SPDX-License-Identifier: GPL-3.0-or-later
// The information window: static parts, the readouts at the pixel under
// the pointer, the magnifier and the meter menu; and the window manager's
// entries of the information window and the tag windows.
#include <glimmerset/InfoWindow.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "InfoWindowRecord.h"
#include "MenuOwners.h"
#include "ReadoutDrawing.h"
#include "ReadoutFormats.h"
#include "WindowLinks.h"
#include "WindowMenus.h"

#include <glimmerset/DropperUtils.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewMaps.h>
#include <glimmerset/TagWindowList.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/PreviewFiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/DisplayUtils.h>

#include <algorithm>

// Shows position, density and colour values for one preview pixel, with a magnified 9 x 9 patch
// around it. On idle, DrawColorMeter asks the preview for the pixel and hands it to
// DrawColorMeterBufferPoint, which samples the values into the shared record and draws from there.
// gMeterPoint remembers the last pixel so that an unmoved pointer costs no redraw; code that wipes
// the window or changes the sampling resets it. InitInfoWindow must have filled the record's boxes
// before drawing. The last two functions install these entries, and those of the tag windows, in
// tables of callbacks.
InfoWindowRecord* gInfoWindow = nullptr;

// The pixel the readouts were last drawn for. A horizontal -1 means they are already blank, and -2
// means the next call must draw or blank whatever the pixel is.
LPoint gMeterPoint{-1, -1};

namespace {

constexpr SInt16 kMeterButtonID = 16251, kLayoutID = 16252, kFirstBoxID = 16253;
constexpr MenuID kMeterMenuID = 16138;
constexpr SInt16 kGlyphHeight = 10;
constexpr SInt16 kMagnifierCells = 9;
constexpr long kTagValuesRefresh = 0x200000;
const RGBColor kMagnifierOutline{0xAFC8, 0xAFC8, 0xAFC8}, kPickerRed{0xFFFF, 0, 0}, kBlack{0, 0, 0},
    kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// Gives null unless both the record and its window exist, so this one test guards the entry points
// below.
InfoWindowRecord* Info() { return gInfoWindow && gInfoWindow->window ? gInfoWindow : nullptr; }

// Takes in 10 more pixels on the left, up to the label box, so drawing and erasing a value cover
// the same area.
Rect Widened(Rect r) {
  r.left = SInt16(r.left - kGlyphHeight);
  return r;
}

// The label box of a position or density value.
Rect LabelBox(const Rect& value) {
  // Ends where the widened value box begins: for a value at left 60 the label runs from 30 to 50
  // and the value from 50, so erasing one leaves the other whole.
  return Rect{value.top, SInt16(value.left - 30), value.bottom, SInt16(value.left - 10)};
}

bool PreviewHoldsImage() {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  return image && (PRVMCheckFlag(image->flags, 3, 1) || PRVMCheckFlag(image->flags, 3, 2));
}

bool ReadoutsPossible() { return Info() && PreviewHoldsImage() && IsWindowVisible(Info()->window); }

// Readout drawing: the font and the readout background, given back after.
struct ReadoutPen {
  // The port member is declared first and so is constructed before this body runs; the colours and
  // size read here are those of the window's port, not of the port that was current before.
  explicit ReadoutPen(WindowRef window) : port(window) {
    GetForeColor(&fore);
    GetBackColor(&back);
    size = GetPortTextSize(GetWindowPort(window));
    SInt16 s = 10;
    UTIL_SetMyFont(2, &s);
    RGBForeColor(&kBlack);
    RGBBackColor(&swbackcolor);
  }
  // This body runs before the port member is destroyed, so the colours and size go back while that
  // scope still holds.
  ~ReadoutPen() {
    RGBForeColor(&fore);
    RGBBackColor(&back);
    TextSize(size);
  }
  ReadoutPortScope port;
  RGBColor fore{}, back{};
  SInt16 size = 0;
};

void DrawValue(const Rect& box, const unsigned char* text) { DrawReadoutText(Widened(box), text); }

void EraseChannelBox(const Rect& r) {
  const Rect e{SInt16(r.top - 3), SInt16(r.left - 20), SInt16(r.bottom + 3), SInt16(r.right + 3)};
  EraseRect(&e);
}

// Draws what the record holds and samples nothing itself. DrawColorMeterBufferPoint fills the
// record and keeps a ReadoutPen open around the call, as the font and colours are taken from the
// current port.
void drawInputBeforeAfterValues() {
  InfoWindowRecord* iw = Info();
  if (!iw) return;
  Handle job = CurrentJobSettings();
  // Only the values' own boxes: the heading and the separators stay.
  SInt16 channels[3] = {}, labels[3] = {};
  const SInt16 shown = DensityReadouts(ReadoutImageType(job), channels, labels);
  for (int i = 0; i < 3; ++i) {
    // Densities are shown when all three were read, since channels[i] may pick any of them for row
    // i; otherwise the row's box is cleared.
    if (iw->densityCount == 3 && i < shown) {
      Str255 text{};
      FormatDensity(iw->densities[channels[i]], text);
      DrawValue(iw->densityBoxes[i], text);
    } else {
      const Rect box = Widened(iw->densityBoxes[i]);
      EraseRect(&box);
    }
  }
  if (!job) return;
  const UIPB* prefs = ReadoutPrefs();
  // The low four bits of the meter setting choose the units: 0x11 & 0xF is 1 and gives percent.
  // The high four bits play no part here.
  const bool percent = prefs && (prefs->u16(uipb::kColorMeter) & 0xF) == 1;
  for (int i = 0; i < 4; ++i) {
    if (i < iw->channelCount) {
      Str255 text{};
      FormatBeforeAfter(text, iw->before[i], iw->after[i], SInt16(i), ReadoutImageType(job), iw->valueDepth, percent,
                        IsLCHReadout(prefs));
      DrawValue(iw->channelBoxes[i], text);
    } else {
      // Boxes beyond the channel count are cleared, so going from four channels to three leaves no
      // old fourth value behind.
      EraseChannelBox(iw->channelBoxes[i]);
    }
  }
}

// The 9 x 9 display pixels of `source`, one cell each.
void DrawMagnifier(const Rect& source) {
  InfoWindowRecord* iw = Info();
  IMAGEBUF display{};
  // A failed lock returns at once; past this point the buffer must be unlocked before leaving.
  if (!iw || !PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display)) return;
  const Rect& box = iw->magnifierBox;
  // Whole pixels per cell: a box 95 wide gives cells of 10 and leaves 5 pixels over at the right.
  const SInt16 cell = SInt16((box.right - box.left) / kMagnifierCells);
  for (SInt16 v = 0; v < kMagnifierCells; ++v)
    for (SInt16 h = 0; h < kMagnifierCells; ++h) {
      const SInt32 x = source.left + h, y = source.top + v;
      // Near the image's edge part of the square lies outside the buffer; those cells are skipped
      // before an address is formed from them.
      if (x < 0 || y < 0 || x >= display.width || y >= display.height) continue;
      // Four bytes to a pixel, with red, green and blue in bytes 1 to 3. The row offset is worked
      // out as Size, the type wide enough for memory offsets.
      const UInt8* p = reinterpret_cast<const UInt8*>(display.planes[0]) + Size(y) * display.rowBytes + x * 4;
      // Multiplying by 257 spreads a byte over the full 16-bit range: 255 becomes 65535 and 0
      // stays 0.
      const RGBColor c{UInt16(p[1] * 257), UInt16(p[2] * 257), UInt16(p[3] * 257)};
      RGBForeColor(&c);
      const Rect r{SInt16(box.top + v * cell), SInt16(box.left + h * cell), SInt16(box.top + (v + 1) * cell),
                   SInt16(box.left + (h + 1) * cell)};
      PaintRect(&r);
    }
  PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  RGBForeColor(&kBlack);
  // The cells have just painted over the frame, so it is drawn again on top.
  DrawColorPickerRect();
}

// Does not test the record for null; the caller has done so through ReadoutsPossible and has a
// ReadoutPen open. Labels, headings and separators stay.
void BlankReadouts() {
  InfoWindowRecord* iw = Info();
  for (const Rect* r : {&iw->horizontalBox, &iw->verticalBox}) {
    const Rect w = Widened(*r);
    EraseRect(&w);
  }
  for (const Rect& r : iw->densityBoxes) {
    const Rect w = Widened(r);
    EraseRect(&w);
  }
  for (const Rect& r : iw->channelBoxes) {
    const Rect w = Widened(r);
    EraseRect(&w);
  }
  EraseRect(&iw->magnifierBox);
  // Null puts the picker back on the centre cell, so an empty magnifier shows its frame in the
  // middle.
  SetColorPickerRect(nullptr);
  DrawColorPickerRect();
}

}  // namespace

// ---- Set-up and static drawing -----------------------------------------------------------------

void InitInfoWindow() {
  InfoWindowRecord* iw = Info();
  if (!iw) return;
  ReadoutPortScope port(iw->window);
  SInt16 size = 10;
  UTIL_SetMyFont(0, &size);
  iw->meterButton = GetNewControl(kMeterButtonID, iw->window);
  Rect* boxes[] = {&iw->positionHeading, &iw->colourHeading, &iw->horizontalBox, &iw->verticalBox,
                   &iw->densityBoxes[0], &iw->densityBoxes[1], &iw->densityBoxes[2], &iw->channelBoxes[0],
                   &iw->channelBoxes[1], &iw->channelBoxes[2], &iw->channelBoxes[3], &iw->magnifierBox};
  // The resource IDs follow the order of the array, so entries must not be moved: densityBoxes[0],
  // at index 4, is 16257 and magnifierBox, at index 11, is 16264.
  for (size_t i = 0; i < std::size(boxes); ++i) *boxes[i] = LoadLayoutRect(SInt16(kFirstBoxID + i));
  const Rect layout = LoadLayoutRect(kLayoutID);
  // The rectangle is just a carrier for four separate numbers, the last three being the heights of
  // the separators. Such numbers need not form a proper rectangle, so emptiness alone does not
  // prove them absent; top and left must be 0 as well before the built-in values are used.
  if (EmptyRect(&layout) && layout.top == 0 && layout.left == 0) {
    const SInt16 defaults[4] = {22, 35, 97, 175};
    std::copy(defaults, defaults + 4, iw->layout);
  } else {
    iw->layout[0] = layout.top;
    iw->layout[1] = layout.left;
    iw->layout[2] = layout.bottom;
    iw->layout[3] = layout.right;
  }
  // A region from an earlier call is kept and reused rather than leaked.
  if (!iw->region) iw->region = NewRgn();
  // Clearing the old frame makes SetColorPickerRect below see a change and build the region anew.
  iw->pickerFrame = Rect{};
  ResetInfoWindowMouseLocation();
  const UIPB* prefs = ReadoutPrefs();
  // Must come before SetColorPickerRect, which takes the width of its frame from this rectangle.
  // Without preferences the dropper size is 3.
  T3DU_GetAveragingRect(&iw->averagingRect, 2, 2, prefs ? prefs->s16(uipb::kDropperSize) : SInt16(3));
  SetColorPickerRect(nullptr);
}

// Draws the fixed parts alone. The erase takes the values away too, and they return with the next
// DrawColorMeter because the remembered point is reset at the end.
void DrawInfoWindow() {
  InfoWindowRecord* iw = Info();
  if (!iw) return;
  ReadoutPen pen(iw->window);
  Rect port{};
  GetWindowPortBounds(iw->window, &port);
  // The whole window on the readouts' background, the meter button on it.
  EraseRect(&port);
  if (iw->meterButton) Draw1Control(iw->meterButton);
  DrawReadoutString(LabelBox(iw->horizontalBox), 9);
  DrawReadoutString(LabelBox(iw->verticalBox), 10);
  DrawReadoutSeparator(iw->layout[1], 8, SInt16(port.right - 8));
  DrawReadoutString(iw->positionHeading, 98);
  const SInt16 type = ReadoutImageType(CurrentJobSettings());
  SInt16 channels[3] = {}, densityLabels[3] = {};
  const SInt16 densities = DensityReadouts(type, channels, densityLabels);
  for (int i = 0; i < 3; ++i)
    if (i < densities) DrawReadoutString(LabelBox(iw->densityBoxes[i]), densityLabels[i]);
  DrawReadoutSeparator(iw->layout[2], 8, SInt16(port.right - 8));
  DrawReadoutString(iw->colourHeading, 99);
  SInt16 labels[4] = {};
  const SInt16 n = ChannelLabels(type, IsLCHReadout(ReadoutPrefs()), labels);
  for (int i = 0; i < 4; ++i) {
    const Rect box = LabelBox(iw->channelBoxes[i]);
    // Cleared for all four rows, so a label from an image type with more channels does not linger.
    EraseRect(&box);
    if (i < n) DrawReadoutString(box, labels[i]);
  }
  DrawReadoutSeparator(iw->layout[3], 8, SInt16(port.right - 8));
  Rect outline = iw->magnifierBox;
  // Grown by one pixel, so the outline lies just outside the magnifier and painting the cells does
  // not wipe it.
  InsetRect(&outline, -1, -1);
  RGBForeColor(&kMagnifierOutline);
  FrameRect(&outline);
  ResetInfoWindowMouseLocation();
}

// -2 matches neither a real pixel nor the -1 of blank readouts, so the next call gets past both
// early returns in DrawColorMeterBufferPoint.
void ResetInfoWindowMouseLocation() { gMeterPoint = LPoint{-2, -2}; }

long InfoWinActivateHandler(WindowRef, Boolean) { return 0; }

// ---- Readouts ------------------------------------------------------------------------------

SInt16 InfoWindowIdle() {
  InfoWindowRecord* iw = Info();
  SInt16 over = 0;
  if (iw && IsWindowVisible(iw->window)) {
    Point mouse{};
    GetGlobalMouse(&mouse);
    WindowRef under = nullptr;
    // FindWindow has to run first, as it fills in the window that the second test compares.
    if (FindWindow(mouse, &under) != inDesk && under == iw->window) {
      InitCursor();
      over = 1;
    }
  }
  // Runs wherever the pointer is: the pixel comes from the preview, not from this window. The
  // result tells the caller just whether the pointer is over this window.
  DrawColorMeter(nullptr);
  return over;
}

// Turns a pointer place into a preview pixel. A given point is in the preview window's local
// coordinates; null sends no point with the request.
void DrawColorMeter(Point* where) {
  if (!ReadoutsPossible()) return;
  // While the preview is being updated the readouts keep their last values.
  if (CIMEvent(CIM_IsPreviewUpdating, kCIMInfo, 0, 0) != 0) return;
  Point global{};
  WindowRef preview = CallHook(GetWindowLinks().MainWindow, SInt16(kCIMPreview));
  if (where && preview) {
    // LocalToGlobal works from the current port, so the preview's port is set for this block and
    // given up before the readouts are drawn.
    ReadoutPortScope port(preview);
    global = *where;
    LocalToGlobal(&global);
  }
  // If the preview gives no answer the pixel stays at -1, which blanks the readouts.
  long answer[2] = {-1, -1};
  LPoint pixel{-1, -1};
  if (CIMEvent(CIM_GetPreviewPoint, kCIMInfo, where ? long(&global) : 0, long(answer)) != 0)
    pixel = LPoint{SInt32(answer[0]), SInt32(answer[1])};
  DrawColorMeterBufferPoint(pixel);
}

void DrawColorMeterBufferPoint(LPoint pixel) {
  if (!ReadoutsPossible()) return;
  InfoWindowRecord* iw = Info();
  if (pixel.h < 0) {
    // Already blank, so idling away from the image does not erase again and again.
    if (gMeterPoint.h == -1) return;
    ReadoutPen pen(iw->window);
    BlankReadouts();
    gMeterPoint = LPoint{-1, -1};
    return;
  }
  if (pixel.h == gMeterPoint.h && pixel.v == gMeterPoint.v) return;
  gMeterPoint = pixel;
  ReadoutPen pen(iw->window);
  UIPB* prefs = ReadoutPrefs();
  Handle job = CurrentJobSettings();
  long h = 0, v = 0;
  PRVM_BufferPoint2IURulerOffsets(Point{SInt16(pixel.v), SInt16(pixel.h)}, &h, &v);
  const UISB* s = job ? reinterpret_cast<const UISB*>(*job) : nullptr;
  for (int which = 0; which < 2; ++which) {
    Str255 text{};
    // Without preferences the ruler unit is -1, and without a job the resolution is 0; the
    // position is still written.
    FormatPosition(text, which == 0 ? h : v, prefs ? prefs->s16(uipb::kRulerUnit) : SInt16(-1),
                   s ? s->u32(uisb::kResolution) : 0);
    DrawValue(which == 0 ? iw->horizontalBox : iw->verticalBox, text);
  }
  // The dropper is handed the addresses of these counts, so they start from 0 rather than from the
  // last pixel's result.
  iw->densityCount = 0;
  iw->channelCount = 0;
  const SInt16 type = ReadoutImageType(job);
  if (!s || !prefs || LacksValueBlock(s)) {
    // Just the position could be shown. Resetting the point makes the next call try again even if
    // the pointer has not moved.
    ResetInfoWindowMouseLocation();
    return;
  }
  const Point p{SInt16(pixel.v), SInt16(pixel.h)};
  Rect patch{}, square{};
  // Comes before SetColorPickerRect, which reads the size of averagingRect.
  T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &patch, &iw->averagingRect, &p,
                                              prefs->s16(uipb::kDropperSize));
  T3DU_GetImageRectForBufferPoint(nullptr, &p, kMagnifierCells, &square);
  // The pixel's cell within the magnified square: with p.h 100 and the square starting at 96 it is
  // cell 4, the middle one. If the square starts at 0 and p.h is 2, the frame sits on cell 2
  // instead.
  Point cell{SInt16(p.v - square.top), SInt16(p.h - square.left)};
  SetColorPickerRect(&cell);
  const bool lch = IsLCHReadout(prefs);
  // LCH goes before the image type: type 5 asks for format 7, but for -1 while LCH is on. The
  // before and after values ask for the same format.
  const SInt16 wanted = lch ? SInt16(-1) : type == 5 ? SInt16(7) : type == 6 ? SInt16(8) : SInt16(1);
  SInt16 beforeCount = 0, beforeDepth = 8, beforeFormat = wanted, afterDepth = 8, afterFormat = wanted;
  SInt16 densityDepth = 0;
  // The request holds pointers, not values: results land straight in the record and in these
  // locals, which must outlive the call below.
  DropperRequest request;
  request.input = DropperGroup{&iw->densityCount, iw->densities, &densityDepth, nullptr};
  request.before = DropperGroup{&beforeCount, iw->before, &beforeDepth, &beforeFormat};
  request.after = DropperGroup{&iw->channelCount, iw->after, &afterDepth, &afterFormat};
  // The dropper gets a bare pointer into the job's block, so the handle is locked for the call.
  // Its earlier state is put back rather than simply unlocked, so a handle that was already locked
  // stays locked.
  const SInt8 state = HGetState(job);
  HLock(job);
  T3DU_GetValuesFromDropper(reinterpret_cast<UISB*>(*job), prefs, GetCurrentModelCode(), T3DU_GetAICScreen(),
                            &patch, &iw->averagingRect, &request);
  HSetState(job, state);
  iw->valueDepth = afterDepth;
  drawInputBeforeAfterValues();
  // Ends by drawing the picker frame, which is why the frame was moved to its new cell earlier.
  DrawMagnifier(square);
}

// ---- The magnifier's frame ------------------------------------------------------------------

Boolean SetColorPickerRect(Point* cell) {
  // Works out the frame and its region but draws nothing; true means the frame changed and the
  // caller should redraw. A null cell stands for the centre, (4, 4).
  InfoWindowRecord* iw = Info();
  if (!iw || !iw->region) return false;
  const Rect& box = iw->magnifierBox;
  const SInt16 cellSize = SInt16((box.right - box.left) / kMagnifierCells);
  const SInt16 n = SInt16(iw->averagingRect.right - iw->averagingRect.left);
  const Point at = cell ? *cell : Point{4, 4};
  Rect square{};
  T3DU_GetAveragingRect(&square, at.h, at.v, n);
  // With the box at left 10, cells of 10, a size of 3 and square.left 3, the frame runs from 10 +
  // 30 = 40 to 70.
  Rect frame{SInt16(box.top + cellSize * square.top), SInt16(box.left + cellSize * square.left), 0, 0};
  frame.right = SInt16(frame.left + cellSize * n);
  frame.bottom = SInt16(frame.top + cellSize * n);
  // Near the image's edge the averaging square can reach past the magnifier, so the frame is cut
  // to the box.
  SectRect(&frame, &box, &frame);
  if (EqualRect(&frame, &iw->pickerFrame)) return false;
  RgnHandle outline = NewRgn(), inner = NewRgn();
  // Either allocation may fail; the one that succeeded is disposed of, and the old region and
  // frame stay as they were.
  if (!outline || !inner) {
    if (outline) DisposeRgn(outline);
    if (inner) DisposeRgn(inner);
    return false;
  }
  RectRgn(outline, &frame);
  Rect inset = frame;
  InsetRect(&inset, 1, 1);
  RectRgn(inner, &inset);
  // Taking the inset rectangle away leaves a ring one pixel wide. The record's region is then
  // nearly the whole coordinate plane without that ring.
  DiffRgn(outline, inner, outline);
  SetRectRgn(iw->region, -32767, -32767, 32767, 32767);
  DiffRgn(iw->region, outline, iw->region);
  DisposeRgn(outline);
  DisposeRgn(inner);
  // Stored after the region is built, so the early return on an equal frame never skips a region
  // that is still missing.
  iw->pickerFrame = frame;
  return true;
}

void DrawColorPickerRect() {
  InfoWindowRecord* iw = Info();
  // An empty frame means no picker has been set yet.
  if (!iw || EmptyRect(&iw->pickerFrame)) return;
  ReadoutPortScope port(iw->window);
  RgnHandle saved = NewRgn();
  if (!saved) return;
  GetClip(saved);
  // Drawing is held to the magnifier; the clip and the pen colour found on entry are put back
  // below.
  ClipRect(&iw->magnifierBox);
  RGBColor fore{};
  GetForeColor(&fore);
  RGBForeColor(&kPickerRed);
  FrameRect(&iw->pickerFrame);
  RGBForeColor(&fore);
  SetClip(saved);
  DisposeRgn(saved);
}

// ---- The meter menu ----------------------------------------------------------------------

MenuRef EnableDisableCheckMeterMenuItems() {
  MenuRef menu = GetMenuHandle(kMeterMenuID);
  const UIPB* prefs = ReadoutPrefs();
  // Without preferences the menu is returned as it stands, and the result may be null.
  if (!menu || !prefs) return menu;
  const UInt16 meter = prefs->u16(uipb::kColorMeter);
  const bool lchTools = prefs->s16(uipb::kAutoCorrectionMode) != 0;
  for (MenuItemIndex i : {4, 5}) lchTools ? EnableMenuItem(menu, i) : DisableMenuItem(menu, i);
  // In LCH the first two items are locked with item 1 ticked, and the high four bits choose
  // between items 4 and 5: 0x10 ticks item 5.
  if (IsLCHReadout(prefs)) {
    DisableMenuItem(menu, 1);
    DisableMenuItem(menu, 2);
    CheckMenuItem(menu, 1, true);
    CheckMenuItem(menu, 2, false);
    CheckMenuItem(menu, 4, (meter & 0xF0) == 0);
    CheckMenuItem(menu, 5, (meter & 0xF0) != 0);
  } else {
    const SInt16 type = ReadoutImageType(CurrentJobSettings());
    // These two image types leave no choice of units: both items are disabled, with item 2 ticked
    // for type 5 and neither for type 6.
    if (type == 5 || type == 6) {
      DisableMenuItem(menu, 1);
      DisableMenuItem(menu, 2);
      CheckMenuItem(menu, 1, false);
      CheckMenuItem(menu, 2, type == 5);
    } else {
      EnableMenuItem(menu, 1);
      EnableMenuItem(menu, 2);
      CheckMenuItem(menu, 1, (meter & 0xF) == 0);
      CheckMenuItem(menu, 2, (meter & 0xF) == 1);
    }
    CheckMenuItem(menu, 4, true);
    CheckMenuItem(menu, 5, false);
  }
  // Sizes 1 to 5 are items 7 to 11.
  for (SInt16 size = 1; size <= 5; ++size)
    CheckMenuItem(menu, MenuItemIndex(size + 6), prefs->s16(uipb::kDropperSize) == size);
  return menu;
}

// The menu may be null, which skips the ticks. Choosing the size already set does nothing and
// sends no message.
void HandleCheckDropperSize(MenuRef menu, SInt16 size) {
  UIPB* prefs = ReadoutPrefs();
  if (!prefs || size == prefs->s16(uipb::kDropperSize)) return;
  prefs->setS16(uipb::kDropperSize, size);
  if (menu)
    for (SInt16 s = 1; s <= 5; ++s) CheckMenuItem(menu, MenuItemIndex(s + 6), s == size);
  if (InfoWindowRecord* iw = Info()) {
    const Rect& r = iw->averagingRect;
    // The middle is taken from the old rectangle before the call overwrites it: left 1 and right 4
    // give (1 + 4 - 1) / 2 = 2, so the new square keeps the same centre.
    T3DU_GetAveragingRect(&iw->averagingRect, SInt16((r.left + r.right - 1) / 2), SInt16((r.top + r.bottom - 1) / 2),
                          size);
    if (SetColorPickerRect(nullptr)) {
      ReadoutPen pen(iw->window);
      EraseRect(&iw->magnifierBox);
      DrawColorPickerRect();
    }
    // The same pixel now averages over a different area, so the next call must sample it again.
    ResetInfoWindowMouseLocation();
  }
  CIMEvent(CIM_DisplayOptionsChanged, kCIMInfo, kTagValuesRefresh, 0);
}

void HandleInfoWindowClick(EventRecord* event, Point where) {
  InfoWindowRecord* iw = Info();
  if (!iw) return;
  ControlRef control = nullptr;
  FindControl(where, iw->window, &control);
  // Clicks elsewhere in the window, or on an inactive button, are ignored.
  if (control && control == iw->meterButton && IsControlActive(control)) HandleIWPixelSize(event, where, control);
}

void HandleIWPixelSize(EventRecord* event, Point where, ControlRef button) {
  // The ticks and enabled items are brought up to date before the click can open the menu.
  EnableDisableCheckMeterMenuItems();
  if (HandleControlClick(button, where, event ? event->modifiers : 0, nullptr) != kControlMenuPart) return;
  // Stays 0 if the button reports no choice, and no menu command is then sent.
  SInt16 item = 0;
  GetControlData(button, 0, kControlBevelButtonMenuValueTag, sizeof item, &item, nullptr);
  // The menu ID goes in the high 16 bits and the item in the low 16, the form in which MenuSelect
  // returns a choice.
  if (item > 0) HandleMenuChoice((long(kMeterMenuID) << 16) | item);
  CIMEvent(CIM_DisplayOptionsChanged, kCIMInfo, kTagValuesRefresh, 0);
}

// ---- Installation ----------------------------------------------------------------------------

namespace {

// The preview's tag-window list (0 without one), which the information
// window makes and disposes of.
long PreviewTags() { return CallHook(GetFamilyLinks().PreviewTagWindowList); }

// The stored image file of the preview that `job` names (0: the overview of
// the preview's material), beside which its tags are kept; false while the
// image is not stored.
bool StoredPreviewFile(long job, FSSpec* file) {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  // Without a preview image, the model and material are both passed as 0.
  const SInt16 material = image ? image->material : SInt16(0);
  return SJFMOpenPreviewFSSp(SJDBJobID(job), file, 0, image ? image->model : SInt16(0), material) == noErr;
}

}  // namespace


// Fills the table with plain functions and with lambdas that adapt their arguments. The lambdas
// capture nothing, so what they need comes from their parameters or is looked up when they run.
void ReadoutWindowBodies(WindowBodies& b) {
  b.InitInfoWindow = [] {
    T3_TAGW_Init(nullptr);
    WindowRef preview = CallHook(GetWindowLinks().MainWindow, SInt16(kCIMPreview));
    // The list is made when the preview window exists and has none yet, so a second call does not
    // replace and lose the first list.
    if (preview && !PreviewTags()) CallHook(GetFamilyLinks().SetPreviewTagWindowList, T3_TAGW_NewTagWindowList(preview, 0));
    InitInfoWindow();
  };
  b.TermInfoWindow = [] {
    T3_TAGW_DisposeTagWindowList(PreviewTags());
    // Cleared after the list is disposed of, so no stale list is found later and the next set-up
    // makes a new one.
    CallHook(GetFamilyLinks().SetPreviewTagWindowList, 0L);
    T3_TAGW_Term();
  };
  b.InfoWindowIdle = InfoWindowIdle;
  b.DrawInfoWindow = DrawInfoWindow;
  b.HandleInfoWindowClick = HandleInfoWindowClick;
  b.T3_TAGW_UpdateValuesAllTagWindows = [](long list) { T3_TAGW_UpdateValuesAllTagWindows(list); };
  b.T3_TAGW_DisposeAllTagWindows = [](long list) { T3_TAGW_DisposeAllTagWindows(list); };
  b.T3_TAGW_ShowAll = [](long list, Boolean show) {
    if (show) {
      T3_TAGW_ShowAllTagWindows(list);
      T3_TAGW_ShowAllTagWindowIndicators(list);
    } else {
      T3_TAGW_HideAllTagWindows(list);
      T3_TAGW_HideAllTagWindowIndicators(list);
    }
  };
  b.T3_TAGW_DrawAllTagWindowIndicators = [](long list) { T3_TAGW_DrawAllTagWindowIndicators(list); };
  b.T3_TAGW_WriteTagWindows = [](long list, long job, SInt16) {
    FSSpec file{};
    if (StoredPreviewFile(job, &file)) T3_TAGW_WriteAllTagWindowsToFile(list, &file);
  };
  b.T3_TAGW_ReadTagWindows = [](long list, long job, SInt16) {
    FSSpec file{};
    if (StoredPreviewFile(job, &file)) T3_TAGW_ReadAllTagWindowsFromFile(list, &file);
  };
  b.T3_TAGW_GetAllTagWindowPixelLocations = [](long list, LPoint* pixels, SInt16 count) -> SInt16 {
    const SInt16 n = T3_TAGW_NumTagWindows(list);
    // The locations are written if the array has room for all of them, but the number is returned
    // either way. With 5 tags and room for 3, nothing is written and the result is 5, which tells
    // the caller the size needed.
    if (n > 0 && pixels && count >= n) T3_TAGW_GetAllTagWindowPixelLocations(list, pixels);
    return n;
  };
  b.T3_TAGW_SetAllTagWindowPixelLocations = [](long list, const LPoint* pixels) {
    T3_TAGW_SetAllTagWindowPixelLocations(list, pixels);
  };
  b.T3_TAGW_IsTagWindow = T3_TAGW_IsTagWindow;
  b.T3_TAGW_HandleEventTagWindow = T3_TAGW_HandleEventTagWindow;
  b.T3_TAGW_DrawTagWindow = [](long list, WindowRef window) { T3_TAGW_DrawTagWindow(list, window); };
  b.T3_TAGW_HandleIdle = T3_TAGW_HandleIdle;
  b.T3_TAGW_CloseTagWindow = [](long list, WindowRef window, Boolean all) {
    if (all) T3_TAGW_DisposeAllTagWindows(list);
    else T3_TAGW_DisposeTagWindow(list, window);
    // The list is marked whether one window or all were closed.
    T3_TAGW_MarkTagWindowListDirty(list);
  };
  b.T3_TAGW_MarkTagWindowListDirty = [](long list) { T3_TAGW_MarkTagWindowListDirty(list); };
  b.T3_TAGW_NewTagWindow = T3_TAGW_NewTagWindow;
  b.T3_TAGW_ShowTagWindow = T3_TAGW_ShowTagWindow;
  b.T3_TAGW_ShowTagWindowIndicator = T3_TAGW_ShowTagWindowIndicator;
}

// The menu side calls these without a list, so PreviewTags is asked at each call; a list made
// after installation is therefore found.
void ReadoutMenuOwners(MenuOwners& o) {
  o.EnableDisableCheckMeterMenuItems = [] { EnableDisableCheckMeterMenuItems(); };
  o.DrawInfoWindow = DrawInfoWindow;
  o.HandleCheckDropperSize = HandleCheckDropperSize;
  o.DrawColorMeter = [] { DrawColorMeter(nullptr); };
  o.T3_TAGW_UpdateValuesAllTagWindows = [] { T3_TAGW_UpdateValuesAllTagWindows(PreviewTags()); };
  o.T3_TAGW_HideAllTagWindows = [] { T3_TAGW_HideAllTagWindows(PreviewTags()); };
}
