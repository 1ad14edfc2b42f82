// SPDX-License-Identifier: GPL-3.0-or-later
// The readout window base and the tag window.
#include "TagWindows.h"

#include "ReadoutDrawing.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "ReadoutFormats.h"
#include "WindowLinks.h"
#include "WindowRecords.h"

#include <glimmerset/FrameworkBundle.h>
#include <glimmerset/DropperUtils.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewMaps.h>
#include <glimmerset/TagWindowList.h>
#include <glimmerset/WindowManager.h>

#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/CoordManager.h>
#include <utilkit/DisplayUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr SInt16 kTagLayoutRects = 26050;  // black icon, white icon, swatch, neutral icon
constexpr SInt16 kReadoutPopupID = 26001, kResetButtonID = 26002, kResetMenuID = 253;
constexpr SInt16 kAddCastIcon = 26052, kRemoveCastIcon = 26053;
constexpr UInt16 kOptionKeyCode = 58;
constexpr UInt32 kSwatchShown = 0x100;  // mask bit 8: display values present

// The dropper icons, icon files of the bundle's resources registered under
// the framework's creator: white point, black point, add cast, remove cast.
constexpr OSType kIconCreator = FourCC("zrQ5");
struct DropperIconFile {
  const char* name;
  OSType type;
};
// The index in this table is also the slot in mIcons, and kIconOfKind translates DrawIcon's kinds
// into it: kind 0 (black) goes to slot 1, the black point's file. Reordering the rows means
// changing kIconOfKind as well.
constexpr DropperIconFile kDropperIcons[4] = {{"TagWindow_White.icns", FourCC("twh0")},
                                              {"TagWindow_Black.icns", FourCC("tws0")},
                                              {"TagWindow_CastPlus.icns", FourCC("twa0")},
                                              {"TagWindow_CastMinus.icns", FourCC("twr0")}};
// DrawIcon's kinds (black, white, add cast, remove cast) as icon slots.
constexpr int kIconOfKind[4] = {1, 0, 2, 3};

bool ColourSpaceLCH(const UIPB* p) { return p && p->s16(uipb::kAutoCorrectionMode) != 0; }
// Bits 4 to 7 of the word carry the popup's choice, while printOutputValues reads bits 0 to 3 as a
// separate setting, so the two must be masked apart. Without preferences the answer is false.
bool LCHBits(const UIPB* p) { return p && (p->u16(uipb::kColorMeter) & 0xF0) != 0; }

}  // namespace

// ---- InfoWindowBase -------------------------------------------------------------------------

long InfoWindowBaseActivateHandler(WindowRef, Boolean) { return 0; }

// If the window can't be made, mWindow stays null and the rest of the setup is skipped, so a
// caller gets an object without a window rather than an error. Methods that draw test mWindow
// first. Calls to getActivateHandler and getInfoWindow from here reach the base versions even when
// a derived class has its own, because the derived part doesn't exist yet.
InfoWindowBase::InfoWindowBase(SInt16 windowResID, SInt16 rectBaseID, WindowRef owner, long coordRef, Point where,
                               const LPoint* pixel) {
  mActivate = getActivateHandler();
  if (getInfoWindow(&mWindow, windowResID, reinterpret_cast<WindowRef>(-1), mActivate) != noErr || !mWindow) {
    mWindow = nullptr;
    return;
  }
  mOwner = owner;
  mCoordRef = coordRef;
  if (pixel) mPixel = *pixel;
  mWhere = where;
  mRectBase = rectBaseID;
  MoveWindow(mWindow, where.h, where.v, false);
  // This resource is a rectangle in form only: its four numbers are the y positions of four
  // separator lines, taken in the order top, left, bottom, right. The tag window later hangs its
  // controls below entries 1 and 2.
  const Rect separators = LoadLayoutRect(rectBaseID);
  mSeparators[0] = separators.top;
  mSeparators[1] = separators.left;
  mSeparators[2] = separators.bottom;
  mSeparators[3] = separators.right;
  // The layout resources must be numbered without gaps from the base: +0 separators, +1 and +2
  // location, +3 to +5 input values, +6 to +9 output values.
  for (int i = 0; i < 2; ++i) mLocationRects[i] = LoadLayoutRect(SInt16(rectBaseID + 1 + i));
  for (int i = 0; i < 3; ++i) mInputRects[i] = LoadLayoutRect(SInt16(rectBaseID + 3 + i));
  for (int i = 0; i < 4; ++i) mOutputRects[i] = LoadLayoutRect(SInt16(rectBaseID + 6 + i));
}

// A derived destructor runs before this one, so T3_TagWindow can still remove its event handler
// while the window exists.
InfoWindowBase::~InfoWindowBase() {
  if (mWindow) DisposeWindowReference(mWindow);
}

OSErr InfoWindowBase::getInfoWindow(WindowRef* window, SInt16 windowResID, WindowRef, KVsaActivateProcPtr handler) {
  // Always in front of all windows, whatever place was asked.
  return GetNewWindowReference(window, windowResID, reinterpret_cast<WindowRef>(-1), handler);
}

KVsaActivateProcPtr InfoWindowBase::getActivateHandler() { return InfoWindowBaseActivateHandler; }

// The user may have dragged the window since it was placed, so the position is read back from the
// content region. In a QuickDraw Point the vertical part comes first, hence top before left.
void InfoWindowBase::updateScreenLocation() {
  if (!mWindow) return;
  Rect content{};
  GetWindowBounds(mWindow, kWindowContentRgn, &content);
  mWhere = Point{content.top, content.left};
}

SInt16 InfoWindowBase::getPixelLocation(LPoint* out) const {
  if (!out) return 0;
  *out = mPixel;
  return 1;
}

SInt16 InfoWindowBase::setPixelLocation(LPoint pixel) {
  mPixel = pixel;
  return 1;
}

// Each field erases its own rectangle before writing, so no full erase is needed here and the
// steps can be repeated at any time.
void InfoWindowBase::drawWindow() {
  updateScreenLocation();
  for (SInt16 y : mSeparators) drawSeparator(y);
  drawCursorLocation();
  drawInputValues();
  drawOutputValues();
}

void InfoWindowBase::drawSeparator(SInt16 y) {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  Rect bounds{};
  GetWindowPortBounds(mWindow, &bounds);
  // A position on or outside the port's top or bottom edge draws nothing, so a zero entry in the
  // layout resource leaves its line out when the port starts at 0. The line stops 8 pixels short
  // of both sides.
  if (y > bounds.top && y < bounds.bottom) DrawReadoutSeparator(y, SInt16(bounds.left + 8), SInt16(bounds.right - 8));
}

void InfoWindowBase::drawCursorLocation() {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  for (SInt16 which = 0; which < 2; ++which) {
    // Erasing comes before the test for negative coordinates, so that a tag without a valid pixel
    // shows blank fields instead of the last position.
    EraseRect(&mLocationRects[which]);
    // Row and column 0 are pixels of the image like any other.
    if (mPixel.h < 0 || mPixel.v < 0) continue;
    Str255 text{};
    printCursorLocation(text, which == 0 ? mPixel.h : mPixel.v, which);
    drawDataText(&mLocationRects[which], text);
  }
}

// The result is a Pascal string, with the length in byte 0 and no terminator: 1234 gives a 4
// followed by the four digits. The 24 byte buffer has room for the longest 64-bit value with its
// sign.
void InfoWindowBase::printCursorLocation(unsigned char* text, long value, SInt16) {
  char c[24];
  std::snprintf(c, sizeof c, "%ld", value);
  text[0] = UInt8(std::strlen(c));
  std::memcpy(text + 1, c, text[0]);
}

void InfoWindowBase::drawInputValues() {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  for (int i = 0; i < 3; ++i) {
    EraseRect(&mInputRects[i]);
    // Mask bits 0 to 2 say which input values are present. T3_TagWindow::updateValuesTagWindow
    // sets bits from 4 up only, so after it these three fields are erased and stay empty.
    if (!(mMask & (1u << i))) continue;
    Str255 text{};
    printInputValue(text, mInput[i]);
    drawDataText(&mInputRects[i], text);
  }
}

void InfoWindowBase::printInputValue(unsigned char* text, UInt16 value) { FormatDensity(value, text); }

void InfoWindowBase::printOutputValues(unsigned char* text, UInt16 before, UInt16 after, SInt16 channel,
                                       SInt16 depth) {
  const UISB* job = mUISB && *mUISB ? reinterpret_cast<const UISB*>(*mUISB) : nullptr;
  // Without a job the formatting falls back to image type 3, so the text can still be built.
  const SInt16 type = job ? job->s16(uisb::kImageType) : SInt16(3);
  const bool percent = mUIPB && (mUIPB->u16(uipb::kColorMeter) & 0xF) == 1;
  FormatBeforeAfter(text, before, after, channel, type, depth, percent, IsLCHReadout(mUIPB));
}

void InfoWindowBase::drawOutputValues() {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  for (int i = 0; i < 4; ++i) {
    EraseRect(&mOutputRects[i]);
    // Bits 4 to 7 stand for the four output channels. A channel whose bit is clear is left erased,
    // which removes a fourth value when the image changes to three channels.
    if (!(mMask & (1u << (4 + i)))) continue;
    Str255 text{};
    printOutputValues(text, mBefore[i], mAfter[i], SInt16(i), mOutputDepth);
    drawDataText(&mOutputRects[i], text);
  }
}

void InfoWindowBase::updateWindow() {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  // BeginUpdate limits drawing to the part that needs it and clears the update region. It has to
  // be paired with EndUpdate, or later drawing in the window stays clipped.
  BeginUpdate(mWindow);
  drawWindow();
  EndUpdate(mWindow);
}

void InfoWindowBase::ownerWindowPtToImagePt(Point p, LPoint* out) {
  if (!out) return;
  // Without a coordinate reference, window and image coordinates are taken as the same.
  if (mCoordRef) {
    CMConvert(reinterpret_cast<CoordID>(mCoordRef), kCMWindowToImage, &p, nullptr, nullptr, out, 0);
    return;
  }
  *out = LPoint{p.h, p.v};
}

void InfoWindowBase::imagePtToOwnerWindowPt(const LPoint* in, Point* out) {
  if (!in || !out) return;
  if (mCoordRef) {
    // CMConvert takes a writable point, so it is given a copy and the caller's const point stays
    // untouched.
    LPoint image = *in;
    CMConvert(reinterpret_cast<CoordID>(mCoordRef), kCMImageToWindow, out, nullptr, nullptr, &image, 0);
    // The members swap order here because Point starts with v and LPoint with h. The casts also
    // cut the values to 16 bits, so image coordinates above 32767 don't survive.
    return;
  }
  *out = Point{SInt16(in->v), SInt16(in->h)};
}

Rect* InfoWindowBase::setAveragingRect(Rect* rect, SInt16 h, SInt16 v, SInt16 size) {
  return T3DU_GetAveragingRect(rect, h, v, size);
}

void InfoWindowBase::drawDataText(const Rect* rect, const unsigned char* text) {
  if (rect) DrawReadoutText(*rect, text);
}

// ---- T3_TagWindow -----------------------------------------------------------------------

T3_TagWindow::T3_TagWindow(SInt16 number, SInt16 windowResID, SInt16 rectBaseID, WindowRef owner, long coordRef,
                           Point where, const LPoint* pixel)
    : InfoWindowBase(windowResID, rectBaseID, owner, coordRef, where, pixel) {
  // The base constructor has already run. If it got no window there is nothing to attach handlers,
  // controls or icons to.
  if (!mWindow) return;
  static const EventTypeSpec kEvents[] = {{kEventClassWindow, kEventWindowUpdate},
                                          {kEventClassWindow, kEventWindowActivated},
                                          {kEventClassKeyboard, kEventRawKeyDown},
                                          {kEventClassKeyboard, kEventRawKeyRepeat},
                                          {kEventClassMouse, kEventMouseDown}};
  if (auto handler = GetWindowLinks().WMEventHandler)
    InstallWindowEventHandler(mWindow, NewEventHandlerUPP(handler), 5, kEvents, mWindow, &mHandler);
  // The number has to be stored before the title is built from it.
  mNumber = number;
  setTagWTitle();
  mBlackRect = LoadLayoutRect(kTagLayoutRects);
  mWhiteRect = LoadLayoutRect(kTagLayoutRects + 1);
  mSwatchRect = LoadLayoutRect(kTagLayoutRects + 2);
  mNeutralRect = LoadLayoutRect(kTagLayoutRects + 3);
  mPopup = GetNewControl(kReadoutPopupID, mWindow);
  mResetButton = GetNewControl(kResetButtonID, mWindow);
  if (mPopup) {
    Rect port{}, r{};
    GetWindowPortBounds(mWindow, &port);
    GetControlBounds(mPopup, &r);
    // The control is aligned by its right edge, 19 pixels in from the port's: with a port 200 wide
    // and a control 60 wide it starts at 121 and ends at 181. Widths come from the control
    // resource, so a wider popup grows to the left.
    MoveControl(mPopup, SInt16(port.right - 19 - (r.right - r.left)), SInt16(mSeparators[1] + 6));
    if (mResetButton) {
      GetControlBounds(mResetButton, &r);
      MoveControl(mResetButton, SInt16(port.right - 19 - (r.right - r.left)), SInt16(mSeparators[2] + 8));
    }
  }
  for (int i = 0; i < 4; ++i) T3_TWRegisterDropperIcon(kDropperIcons[i].name, kDropperIcons[i].type, &mIcons[i]);
  // SetPopupState reads the preferences, so the references have to be fetched first.
  RefreshReferences();
  SetPopupState();
}

T3_TagWindow::~T3_TagWindow() {
  // The handler goes first, so that no further window event reaches an object being taken apart.
  // The owner is then marked for redrawing, which clears this tag's indicator from the preview.
  if (mHandler) RemoveEventHandler(mHandler);
  invalIndicatorRect();
  for (int i = 0; i < 4; ++i) T3_TWUnRegisterDropperIcon(kDropperIcons[i].type, &mIcons[i]);
}

// Each window registers the icons afresh and holds a reference of its own;
// a registration replaced by a later window's leaves this one's icon alive.
SInt16 T3_TagWindow::T3_TWRegisterDropperIcon(const char* fileName, OSType type, IconRef* ref) {
  *ref = nullptr;
  // Returns 1 when the icon is registered and 0 otherwise, with the reference already cleared to
  // null. DrawIcon takes a null reference as a missing icon, so a failure costs one picture and
  // not the window.
  FSSpec folder{}, file{};
  if (GetBundleResourceFolderFSSpec(&folder) != 1) return 0;
  Str255 name{};
  name[0] = UInt8(std::min<std::size_t>(std::strlen(fileName), 255));
  std::memcpy(name + 1, fileName, name[0]);
  // The file is looked up by the folder spec's volume and directory numbers; the spec's own name
  // isn't used. A file that doesn't exist also gives an error here and ends in 0.
  if (FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file) != noErr) return 0;
  return RegisterIconRefFromIconFile(kIconCreator, type, &file, ref) == noErr && *ref ? 1 : 0;
}

void T3_TagWindow::T3_TWUnRegisterDropperIcon(OSType type, IconRef* ref) {
  if (*ref) ReleaseIconRef(*ref);
  *ref = nullptr;
  // This drops the registration for the creator and type pair, whichever window made it. Other
  // open tag windows go on drawing because they plot through their own references.
  UnregisterIconRef(kIconCreator, type);
}

// The current job and preferences can change while the window is open, so they are fetched again
// before drawing, sampling and handling a click instead of being kept from the constructor.
void T3_TagWindow::RefreshReferences() {
  mUISB = CurrentJobSettings();
  mUIPB = ReadoutPrefs();
}

const UISB* T3_TagWindow::Job() const { return mUISB && *mUISB ? reinterpret_cast<const UISB*>(*mUISB) : nullptr; }
SInt16 T3_TagWindow::ImageType() const { return ReadoutImageType(mUISB); }

void T3_TagWindow::SetPopupState() {
  if (!mPopup) return;
  // The popup offers a choice only while the correction mode is nonzero; otherwise it is greyed
  // and keeps its value. Item 2 is LCH and item 1 is the other display, the same numbering that
  // handleEvent uses to write the choice back.
  if (!ColourSpaceLCH(mUIPB)) {
    DeactivateControl(mPopup);
    return;
  }
  ActivateControl(mPopup);
  SetControlValue(mPopup, LCHBits(mUIPB) ? 2 : 1);
}

// Trailing digits, spaces and '#' are stripped before the new number is added, so repeated calls
// don't pile up numbers: "Tag #3" is cut back to "Tag" and becomes "Tag #12". A base title that
// itself ends in a digit loses it.
void T3_TagWindow::setTagWTitle() {
  if (!mWindow) return;
  Str255 title{};
  GetWTitle(mWindow, title);
  SInt16 n = title[0];
  while (n > 0 && (title[n] == ' ' || title[n] == '#' || (title[n] >= '0' && title[n] <= '9'))) --n;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, " #%d", int(mNumber));
  // A Pascal string holds at most 255 characters, so a very long title cuts the suffix short
  // instead of overrunning the buffer.
  const size_t add = std::min<size_t>(std::strlen(suffix), size_t(255 - n));
  std::memcpy(title + 1 + n, suffix, add);
  title[0] = UInt8(n + add);
  SetWTitle(mWindow, title);
}

SInt16 T3_TagWindow::setPixelLocation(LPoint pixel) {
  if (mIndicatorFlags & 1) invalIndicatorRect();
  InfoWindowBase::setPixelLocation(pixel);
  invalIndicatorRect();
  // Sampling reads mPixel, so it must follow the move. The return value is 1 even if no values
  // could be read; the window then keeps the earlier ones.
  updateValuesTagWindow();
  return 1;
}

// The value passed in is ignored. Both ruler offsets are worked out from mPixel on every call,
// since the conversion yields them as a pair, and the field index picks one. Missing preferences
// give unit -1, and a missing job gives resolution 0.
void T3_TagWindow::printCursorLocation(unsigned char* text, long, SInt16 which) {
  long h = 0, v = 0;
  PRVM_BufferPoint2IURulerOffsets(Point{SInt16(mPixel.v), SInt16(mPixel.h)}, &h, &v);
  const UISB* job = Job();
  FormatPosition(text, which == 0 ? h : v, mUIPB ? mUIPB->s16(uipb::kRulerUnit) : SInt16(-1),
                 job ? job->u32(uisb::kResolution) : 0);
}

SInt16 T3_TagWindow::updateValuesTagWindow() {
  RefreshReferences();
  const UISB* job = Job();
  const SInt16 type = ImageType();
  // Returning 0 here leaves the previous values and mask in place, and nothing is marked for
  // redrawing.
  if (!job || !mUIPB || LacksValueBlock(job)) return 0;
  Rect image{};
  const Point bufferPoint{SInt16(mPixel.v), SInt16(mPixel.h)};
  T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &image, &mAveragingRect, &bufferPoint,
                                              mUIPB->s16(uipb::kDropperSize));
  const bool lch = IsLCHReadout(mUIPB);
  // The wanted format goes in through the request: -1 for an LCH readout, otherwise 7 for image
  // type 5, 8 for type 6 and 1 for the rest.
  SInt16 format = lch ? SInt16(-1) : type == 5 ? SInt16(7) : type == 6 ? SInt16(8) : SInt16(1);
  SInt16 beforeFormat = format, afterFormat = format, beforeDepth = 8, afterDepth = 8;
  SInt16 beforeCount = 0, afterCount = 0, displayCount = 0, displayDepth = 0;
  // The groups hold pointers to the members and locals, so the dropper writes its results straight
  // into them. The counts start at 0, so a group that isn't delivered sets no mask bits.
  DropperRequest request;
  request.before = DropperGroup{&beforeCount, mBefore, &beforeDepth, &beforeFormat};
  request.after = DropperGroup{&afterCount, mAfter, &afterDepth, &afterFormat};
  request.display = DropperGroup{&displayCount, mDisplay, &displayDepth, nullptr};
  T3DU_GetValuesFromDropper(reinterpret_cast<UISB*>(*mUISB), mUIPB, GetCurrentModelCode(), T3DU_GetAICScreen(),
                            &image, &mAveragingRect, &request);
  mOutputDepth = afterDepth;
  mDisplayDepth = displayDepth;
  // The mask is rebuilt from nothing so that channels of an earlier image don't linger. Output
  // values use bits 4 to 7 and display values bits 8 to 10: three of each give 0x70 and 0x700,
  // together 0x770. Larger counts are cut to the array sizes.
  mMask = 0;
  for (SInt16 i = 0; i < afterCount && i < 4; ++i) mMask |= 1u << (4 + i);
  for (SInt16 i = 0; i < displayCount && i < 3; ++i) mMask |= 1u << (8 + i);
  if (mWindow) {
    Rect port{};
    GetWindowPortBounds(mWindow, &port);
    // Nothing is drawn here. The window is marked as a whole, and the new values appear with its
    // next update event.
    InvalWindowRect(mWindow, &port);
  }
  return 1;
}

// An icon at its own size (16 pixels) centred in its rectangle; without
// its icon file the place stays empty.
void T3_TagWindow::DrawIcon(const Rect& r, SInt16 kind) {
  if (EmptyRect(&r)) return;
  EraseRect(&r);
  // An unknown kind or a missing icon leaves the rectangle erased, as the erase has already
  // happened.
  IconRef icon = kind >= 0 && kind < 4 ? mIcons[kIconOfKind[kind]] : nullptr;
  if (!icon) return;
  constexpr SInt16 kSize = 16;
  // A rectangle from 20 to 44 gives (20 + 44 - 16) / 2 = 24, so the icon covers 24 to 40 with 4
  // pixels free on both sides.
  const SInt16 left = SInt16((r.left + r.right - kSize) / 2), top = SInt16((r.top + r.bottom - kSize) / 2);
  const Rect at{top, left, SInt16(top + kSize), SInt16(left + kSize)};
  PlotIconRef(&at, kAlignAbsoluteCenter, kTransformNone, kIconServicesNormalUsageFlag, icon);
}

void T3_TagWindow::drawWindow() {
  if (!mWindow) return;
  ReadoutPortScope port(mWindow);
  // The base drawing formats its values with these references and inherits the font set below, so
  // both must be in place before it is called.
  RefreshReferences();
  SInt16 size = 10;
  UTIL_SetMyFont(2, &size);
  TextSize(10);
  InfoWindowBase::drawWindow();
  auto labelBox = [](const Rect& field) {
    // A label sits in the 20 pixels left of its field and is at least 10 high: a field from 50 to
    // 56 gets a label box from 50 to 60.
    return Rect{field.top, SInt16(field.left - 20), SInt16(field.top + 10 > field.bottom ? field.top + 10 : field.bottom),
                field.left};
  };
  DrawReadoutString(labelBox(mLocationRects[0]), 9);
  DrawReadoutString(labelBox(mLocationRects[1]), 10);
  const Rect& v = mLocationRects[1];
  DrawReadoutString(Rect{SInt16(v.top + 24), SInt16(v.left - 20), SInt16(v.bottom + 28), SInt16(v.left + 40)}, 99);
  Rect bounds{};
  GetWindowPortBounds(mWindow, &bounds);
  SInt16 labels[4] = {};
  // Only the first n rows have a label. The others are erased, because a previous image type or
  // readout may have used more.
  const SInt16 n = ChannelLabels(ImageType(), IsLCHReadout(mUIPB), labels);
  for (SInt16 i = 0; i < 4; ++i) {
    const Rect box{mOutputRects[i].top, SInt16(bounds.left + 10), mOutputRects[i].bottom, mOutputRects[i].left};
    if (i < n) DrawReadoutString(box, labels[i]);
    else EraseRect(&box);
  }
  DrawIcon(mBlackRect, 0);
  if (NeutralButtonActive()) DrawIcon(mNeutralRect, IsPressed(kOptionKeyCode) ? 3 : 2);
  else EraseRect(&mNeutralRect);
  DrawIcon(mWhiteRect, 1);
  if (!EmptyRect(&mSwatchRect)) {
    Rect frame = mSwatchRect;
    // The frame lies one pixel outside the swatch, so painting or erasing the swatch doesn't touch
    // it.
    InsetRect(&frame, -1, -1);
    RGBColor edge{0x8888, 0x8888, 0x8888};
    RGBForeColor(&edge);
    FrameRect(&frame);
    const SInt16 type = ImageType();
    if ((mMask & kSwatchShown) && type != 0 && type != 1) {
      // Multiplying by 257 stretches 0 to 255 over the full 16-bit range: 255 becomes 65535 and
      // 128 becomes 32896. Display values above 255 would wrap.
      const RGBColor c{UInt16(mDisplay[0] * 257), UInt16(mDisplay[1] * 257), UInt16(mDisplay[2] * 257)};
      RGBForeColor(&c);
      PaintRect(&mSwatchRect);
    } else {
      EraseRect(&mSwatchRect);
    }
    const RGBColor black{0, 0, 0};
    // Black is put back before the controls are drawn, and so that later text in this port doesn't
    // take the swatch's colour.
    RGBForeColor(&black);
  }
  SetPopupState();
  DrawControls(mWindow);
}

// Without a job the button counts as active, though handleEvent then ignores the click. With a
// job, image types 3 to 7 qualify: every one of them in correction mode 1, all but 5 and 6 in mode
// 0, and none in other modes. Drawing, cursor, menu and click all ask here, so they stay in
// agreement.
bool T3_TagWindow::NeutralButtonActive() const {
  const UISB* job = Job();
  if (!job) return true;
  const SInt16 type = job->s16(uisb::kImageType);
  if (type < 3 || type > 7 || !mUIPB) return false;
  const SInt16 space = mUIPB->s16(uipb::kAutoCorrectionMode);
  if (space == 1) return true;
  return space == 0 && type != 5 && type != 6;
}

void T3_TagWindow::EnableDisableResetMenuItems() {
  if (MenuRef menu = GetMenuHandle(kResetMenuID)) {
    if (NeutralButtonActive()) EnableMenuItem(menu, 2);
    else DisableMenuItem(menu, 2);
  }
}

bool T3_TagWindow::IsPressed(UInt16 keyCode) {
  KeyMap keys{};
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const UInt8*>(keys);
  // The key map is an array of 128 bits. Code 58 lands in byte 7 (58 >> 3), bit 2 (58 & 7). Codes
  // of 128 and up would read past its end.
  return (bytes[keyCode >> 3] >> (keyCode & 7)) & 1;
}

void T3_TagWindow::ownerWindowPtToImagePt(Point p, LPoint* out) {
  if (!out) return;
  // The tag window converts with the preview's hook and current zoom level, not with the base
  // class's coordinate reference. The hook changes the point in place, which is harmless to the
  // caller because p is a copy.
  CallHook(GetFamilyLinks().UI2BufferPoint, &p, SInt16(0), SInt16(gPWZoomLevel), SInt16(1));
  *out = LPoint{p.h, p.v};
}

void T3_TagWindow::imagePtToOwnerWindowPt(const LPoint* in, Point* out) {
  if (!in || !out) return;
  *out = Point{SInt16(in->v), SInt16(in->h)};
  CallHook(GetFamilyLinks().Buffer2UIPoint, out);
}

// ---- The indicator in the preview ----------------------------------------------------------

CIconHandle T3_TagWindow::tagCIcon = nullptr;

void T3_TagWindow::getIndicatorRect(Rect* r) {
  if (!r) return;
  Point p{};
  imagePtToOwnerWindowPt(&mPixel, &p);
  const SInt16 half = SInt16(CallHook(GetFamilyLinks().WMPWGetPWPixelSize) / 2);
  // The hook's result is one corner of an image pixel on screen, so half the pixel's displayed
  // size moves the anchor to its middle. At 8 screen pixels per image pixel, 100 becomes 104. At a
  // size of 1 or less nothing is added.
  if (half > 0) p.h = SInt16(p.h + half), p.v = SInt16(p.v + half);
  *r = Rect{p.v, p.h, p.v, p.h};
  // Without the icon the rectangle stays empty at the anchor point. With it, the anchor is the
  // icon's top left corner.
  if (!tagCIcon) return;
  const Rect& icon = (*tagCIcon)->iconPMap.bounds;
  r->bottom = SInt16(p.v + icon.bottom - icon.top);
  r->right = SInt16(p.h + icon.right - icon.left);
}

void T3_TagWindow::drawIndicator() {
  if (!tagCIcon || !(mIndicatorFlags & 1) || !mOwner) return;
  ReadoutPortScope port(mOwner);
  Rect area{}, r{};
  CallHook(GetFamilyLinks().GetDisplayArea, &area);
  getIndicatorRect(&r);
  RgnHandle savedClip = NewRgn();
  if (savedClip) GetClip(savedClip);
  // Clipping to the display area keeps a tag near the edge from being drawn over the rest of the
  // owner window. Clip and colours belong to the owner's port, so they are put back at the end.
  ClipRect(&area);
  RGBColor savedFore{}, savedBack{};
  GetForeColor(&savedFore);
  GetBackColor(&savedBack);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&white);
  PlotCIcon(&r, tagCIcon);
  // The number is laid over the plate: the plate's own colour is the
  // background of its text.
  RGBColor plate{};
  // The pixel is read after the icon is plotted and before any text, so it yields the plate's
  // colour and not the image's or a digit's.
  GetCPixel(SInt16((r.left + r.right) / 2), SInt16((r.top + r.bottom) / 2), &plate);
  RGBBackColor(&plate);
  char c[16];
  std::snprintf(c, sizeof c, "#%d", int(mNumber));
  Str255 text{};
  text[0] = UInt8(std::strlen(c));
  std::memcpy(text + 1, c, text[0]);
  FontInfo info{};
  GetFontInfo(&info);
  // DrawString takes the baseline, so adding the ascent before halving centres the digits
  // vertically: for a plate from 10 to 26 and an ascent of 8 the baseline is 22, and the text
  // spans 14 to 22.
  MoveTo(SInt16((r.left + r.right - StringWidth(text)) / 2), SInt16((r.top + r.bottom + info.ascent) / 2));
  TextMode(srcOr);
  DrawString(text);
  RGBForeColor(&savedFore);
  RGBBackColor(&savedBack);
  if (savedClip) {
    SetClip(savedClip);
    DisposeRgn(savedClip);
  }
}

void T3_TagWindow::showIndicator() {
  mIndicatorFlags |= 1;
  invalIndicatorRect();
}

void T3_TagWindow::hideIndicator() {
  // Clearing the flag doesn't remove what is on screen. The owner's next redraw does, because
  // drawIndicator then returns early.
  mIndicatorFlags &= ~1u;
  invalIndicatorRect();
}

void T3_TagWindow::invalIndicatorRect() {
  if (!tagCIcon || !mOwner) return;
  Rect port{};
  GetWindowPortBounds(mOwner, &port);
  // The owner's whole port is marked and not just the icon's rectangle, so a move needs no record
  // of the old place.
  InvalWindowRect(mOwner, &port);
}

// ---- Idle and clicks -------------------------------------------------------------------------

SInt16 T3_TagWindow::handleIdle(Point* globalMouse) {
  if (!mWindow) return 0;
  const SInt16 wanted = IsPressed(kOptionKeyCode) ? kRemoveCastIcon : kAddCastIcon;
  // The icon is redrawn only when the Option key has changed state since the last idle call, which
  // avoids flicker. The state is recorded even while the button is inactive.
  if (wanted != mNeutralIcon) {
    mNeutralIcon = wanted;
    if (NeutralButtonActive()) {
      ReadoutPortScope port(mWindow);
      EraseRect(&mNeutralRect);
      DrawIcon(mNeutralRect, wanted == kRemoveCastIcon ? 3 : 2);
    }
  }
  Point mouse{};
  if (globalMouse) mouse = *globalMouse;
  else GetGlobalMouse(&mouse);
  WindowRef under = nullptr;
  FindWindow(mouse, &under);
  if (under && under == mOwner) {
    Point local = mouse;
    {
      ReadoutPortScope port(mOwner);
      // GlobalToLocal works in the current port, so the owner's port is made current just for this
      // conversion.
      GlobalToLocal(&local);
    }
    LPoint pixel{};
    ownerWindowPtToImagePt(local, &pixel);
    // One pixel of tolerance each way makes the tag easier to hit: a tag at (100, 50) answers from
    // 99 to 101 across and 49 to 51 down. This highlights the tag window; the mouse over the
    // window highlights the indicator in turn.
    if (std::abs(long(pixel.h) - mPixel.h) <= 1 && std::abs(long(pixel.v) - mPixel.v) <= 1) {
      highlightWindow();
      return 1;
    }
    return 0;
  }
  if (under != mWindow) return 0;
  RefreshReferences();
  Point local = mouse;
  {
    ReadoutPortScope port(mWindow);
    GlobalToLocal(&local);
  }
  SInt16 cursor = 0;
  if (PtInRect(local, &mBlackRect)) cursor = 146;
  else if (PtInRect(local, &mWhiteRect)) cursor = 147;
  else if (NeutralButtonActive() && PtInRect(local, &mNeutralRect)) cursor = 149;
  // Both no target and a cursor that fails to load end in the arrow, so a dropper cursor doesn't
  // stay on after leaving an icon.
  if (CursHandle c = cursor ? GetCursor(cursor) : nullptr) SetCursor(*c);
  else InitCursor();
  highlightIndicator();
  return 1;
}

// The before values at the tag's pixel, taken afresh through the dropper.
SInt16 T3_TagWindow::FreshBeforeValues(SInt16 screen, UInt16 values[4], SInt16* format, SInt16* depth) {
  Rect image{}, avg{};
  const Point p{SInt16(mPixel.v), SInt16(mPixel.h)};
  T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &image, &avg, &p, mUIPB->s16(uipb::kDropperSize));
  SInt16 count = 0;
  DropperRequest request;
  // Just the before group is filled in, so the tag's shown values and mask stay as they are. The
  // callers must already have made sure of a job and preferences.
  request.before = DropperGroup{&count, values, depth, format};
  T3DU_GetValuesFromDropper(reinterpret_cast<UISB*>(*mUISB), mUIPB, GetCurrentModelCode(), screen, &image, &avg,
                            &request);
  return count;
}

// The shadow or highlight point's values at 16 bits: taken afresh as LCH
// while the tool works in LCH but the readout shows RGB, else the shown
// before values widened.
SInt16 T3_TagWindow::PointValues(UInt16 values[4], SInt16* format) {
  const UISB* job = Job();
  const SInt16 type = job->s16(uisb::kImageType), space = mUIPB->s16(uipb::kAutoCorrectionMode);
  if (space == 1 && !LCHBits(mUIPB)) {
    if (LacksValueBlock(job)) return 0;
    SInt16 depth = 16;
    *format = kIBFormatLCH;
    return FreshBeforeValues(T3DU_GetAICScreen(), values, format, &depth);
  }
  // Present channels are packed from index 0, so three set bits give values[0] to values[2] and a
  // count of 3. An empty mask gives 0, and handleEvent then leaves the job alone.
  SInt16 count = 0;
  for (int i = 0; i < 4; ++i)
    if (mMask & (1u << (4 + i))) values[count++] = ChangeSampleDepth(mBefore[i], mOutputDepth, 16);
  *format = space != 0 ? SInt16(kIBFormatLCH) : type == 5 ? SInt16(7) : type == 6 ? SInt16(8) : SInt16(1);
  return count;
}

// The neutral point: the before values as delivered, handed to the job as
// a cast to add (or, with Option, to remove).
void T3_TagWindow::NeutralPoint(bool remove) {
  const UISB* job = Job();
  if (LacksValueBlock(job)) return;
  UInt16 values[4] = {};
  SInt16 format = mUIPB->s16(uipb::kAutoCorrectionMode) != 0 ? SInt16(kIBFormatLCH) : SInt16(kIBFormatcrgb);
  // Depth goes in as -1 and is passed by pointer, so the hook below receives whatever depth and
  // format the dropper left there together with the values.
  SInt16 depth = -1;
  const SInt16 count = FreshBeforeValues(5, values, &format, &depth);
  if (count > 0)
    CallHook(GetFamilyLinks().SetColorCastToJob, nullptr, SInt16(remove ? 0 : 1), format, depth, count, values);
}

SInt16 T3_TagWindow::handleEvent(EventRecord* event) {
  if (!event || event->what != mouseDown || !mWindow) return 0;
  WindowRef under = nullptr;
  if (FindWindow(event->where, &under) != inContent || under != mWindow) return 0;
  ReadoutPortScope port(mWindow);
  Point local = event->where;
  GlobalToLocal(&local);
  ControlRef control = nullptr;
  const ControlPartCode part = FindControl(local, mWindow, &control);
  // Controls are served before the icons, and such a click ends with 0. An inactive control falls
  // through to the icon tests below.
  if (control && part && IsControlActive(control)) {
    // The menu opens inside HandleControlClick, so its items must be enabled or disabled before
    // that call.
    if (control == mResetButton) EnableDisableResetMenuItems();
    const ControlPartCode hit = HandleControlClick(control, local, event->modifiers, nullptr);
    if (control == mPopup && hit) {
      const SInt16 item = GetControlValue(mPopup);
      // Just bits 4 to 7 are replaced, and the rest of the word is kept: 0x21 becomes 0x11 with
      // item 2 and 0x01 with item 1.
      UInt16 word = UInt16(mUIPB->u16(uipb::kColorMeter) & ~0xF0);
      if (item == 2) word |= 0x10;
      mUIPB->set16(uipb::kColorMeter, word);
      HandleChangeToColorPickerDisplay();
    } else if (control == mResetButton && hit == kControlMenuPart) {
      // The item starts at 0, so if the control reports no choice, neither reset is requested.
      SInt16 item = 0;
      GetControlData(mResetButton, 0, kControlBevelButtonMenuValueTag, sizeof item, &item, nullptr);
      const bool lch = ColourSpaceLCH(mUIPB);
      if (item == 1) HandleResetRequest(lch ? 0x1000000 : 8);
      else if (item == 2 && NeutralButtonActive()) HandleResetRequest(lch ? 0x8000000 : 0x400);
    }
    return 0;
  }
  RefreshReferences();
  if (!Job() || !mUIPB) return 1;
  const bool black = PtInRect(local, &mBlackRect), white = PtInRect(local, &mWhiteRect);
  // The neutral icon is tested first. When it is inactive, a click there counts only if it also
  // lies in the black or white rectangle.
  if (NeutralButtonActive() && PtInRect(local, &mNeutralRect)) {
    NeutralPoint((event->modifiers & optionKey) != 0);
  } else if (black || white) {
    UInt16 values[4] = {};
    SInt16 format = 0;
    const SInt16 count = PointValues(values, &format);
    if (count > 0)
      CallHook(GetFamilyLinks().SetShadowHighlightValuesToJob, nullptr, SInt16(white ? 1 : 0), format, SInt16(16), count,
               static_cast<const UInt16*>(values));
  }
  return 1;
}
