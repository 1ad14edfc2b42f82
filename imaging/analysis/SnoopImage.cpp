// SPDX-License-Identifier: GPL-3.0-or-later
// The snoop window: an image buffer or a picture shown in a movable modal
// window with zoom, scroll bars and drag scrolling, for inspecting them by
// eye.
#include <pixelmill/SnoopImage.h>

#include <toolbox/Events.h>
#include <toolbox/Memory.h>

#include "PixelAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Shows an IMAGEBUF or a picture in a modal window and lets the user zoom and scroll it.
// ShowAndWait builds a CSnoopImage, Init prepares the pixels and the window, Run waits in the
// modal loop, and the destructor frees what was made. Toolbox events reach winEventHandler and
// ScrollBarEventHandler, which change the zoom or the bar values. After a zoom change the bars are
// laid out first and the picture is drawn next, because drawing takes its position from the bars.
// In the paired arrays index 0 is horizontal and index 1 vertical.
constexpr SInt32 kScrollUnit = 20;       // pixels of the zoomed image per scroll step
constexpr SInt16 kMenuBarSpace = 43;     // the window's top edge on the screen
constexpr SInt16 kWindowFrameSpace = 83; // screen height the window cannot use
constexpr SInt16 kBarWidth = 15;
constexpr double kMaxZoom = 10.0, kMinZoom = 0.01;
// The top two bits of a PixMap's rowBytes are flags, which limits the pitch; at 4 bytes a pixel,
// 0x3FFE = 16382 allows a width of 4095.
constexpr SInt32 kMaxPixMapRowBytes = 0x3FFE;
constexpr OSType kSnoopSignature = FourCC("SImg");

const unsigned char kNoTitle[] = "\x08No Title";
const unsigned char kWindowTitle[] = "\x11SnoopImage Window";
const unsigned char kEmptyTitle[1] = {0};

int gWheelEvents = 0;  // every second wheel event zooms, whichever window

// A reversed grey ramp: pixel value 0 shows black.
CTabHandle InvertCTable(CTabHandle table) {
  const int n = (**table).ctSize;
  for (int i = 0; i < (n + 1) / 2; ++i) std::swap((**table).ctTable[i].rgb, (**table).ctTable[n - i].rgb);
  CTabChanged(table);
  return table;
}

// Rect coordinates have 16 bits, so a large zoomed position is held at the limit instead of
// wrapping: 40000.7 becomes 32767.
SInt16 Trunc16(double v) { return SInt16(std::clamp(std::trunc(v), -32768.0, 32767.0)); }

template <class T>
T Param(EventRef e, EventParamName name, EventParamType type, T fallback) {
  T v = fallback;
  GetEventParameter(e, name, type, nullptr, sizeof v, nullptr, &v);
  return v;
}

}  // namespace

// The name is copied but the image is only borrowed: it is read while the window is in use and
// must outlive this object.
CSnoopImage::CSnoopImage(const unsigned char* name, IMAGEBUF* image) : fromImage_(true), image_(image) {
  const unsigned char* n = name ? name : kNoTitle;
  std::memcpy(name_, n, std::size_t(n[0]) + 1);
}

// The typed null picks the image constructor for the shared set-up. The picture belongs to this
// object from here on, and the destructor kills it.
CSnoopImage::CSnoopImage(const unsigned char* name, PicHandle picture)
    : CSnoopImage(name, static_cast<IMAGEBUF*>(nullptr)) {
  fromImage_ = false;
  picture_ = picture;
}

// The window goes first, as its event handler and bars point at this object and draw from the data
// freed below. The members are tested because Init can fail part-way. A PixMap does not own its
// pixels, so converted_ is freed separately and rows borrowed from the image stay with the caller.
CSnoopImage::~CSnoopImage() {
  if (window_ && IsValidWindowPtr(window_)) DisposeWindow(window_);
  if (pixMap_) DisposePixMap(pixMap_);
  if (converted_) DisposePtr(converted_);
  if (picture_) KillPicture(picture_);
}

double CSnoopImage::ImageWidth() const {
  if (fromImage_) return double(image_->width);
  Rect frame{};
  QDGetPictureBounds(picture_, &frame);
  return double(frame.right - frame.left);
}

double CSnoopImage::ImageHeight() const {
  if (fromImage_) return double(image_->height);
  Rect frame{};
  QDGetPictureBounds(picture_, &frame);
  return double(frame.bottom - frame.top);
}

// The order of the tests matters: the handle is proved valid before its size is read, and large
// enough before its frame is. A frame without area is refused because SetToBestWindowView divides
// by both dimensions.
bool CSnoopImage::PictureHasFrame() const {
  Handle h = reinterpret_cast<Handle>(picture_);
  return IsHandleValid(h) && *h && GetHandleSize(h) >= Size(sizeof(Picture)) && ImageWidth() > 0 &&
         ImageHeight() > 0;
}

SInt32 CSnoopImage::SetPixMap() {
  const SInt32 w = image_->width, h = image_->height;
  if (w <= 0 || h <= 0 || w > 32767 || h > 32767 || !image_->planes[0]) return 1;
  pixMap_ = NewPixMap();
  if (!pixMap_) return 1;
  PixMap& pm = **pixMap_;
  pm.bounds = Rect{0, 0, SInt16(h), SInt16(w)};
  pm.pmVersion = 0;
  pm.packType = 0;
  pm.packSize = 0;
  pm.hRes = pm.vRes = 0x480000;
  // Stays null until the pixels are in place; DrawPicToWindow skips the copy while it is null.
  pm.baseAddr = nullptr;
  const IMAGEBUF& img = *image_;
  const int depth = img.depth;
  if (depth == 8 || depth == 16) {
    // One byte a pixel through a reversed grey table; 8-bit rows are shown
    // where they lie when the map can address them.
    const bool direct = depth == 8 && img.rowBytes <= kMaxPixMapRowBytes;
    // A copy is packed to w bytes a row, so an 8-bit image with pitch 20000 and width 16000 is
    // still shown, at pitch 16000.
    const SInt32 rowBytes = direct ? img.rowBytes : w;
    if (rowBytes > kMaxPixMapRowBytes) return 1;
    CTabHandle grey = GetCTable(40);
    if (!grey) return 1;
    pm.pmTable = InvertCTable(grey);
    pm.pixelType = 0;
    pm.pixelSize = 8;
    pm.cmpCount = 1;
    pm.cmpSize = 8;
    pm.pixelFormat = k8IndexedPixelFormat;
    pm.rowBytes = SInt16(0x8000 | rowBytes);
    if (direct) {
      pm.baseAddr = img.planes[0];
      return 0;
    }
    if (!(converted_ = NewPtr(Size(w) * h))) return 1;
    for (SInt32 y = 0; y < h; ++y) {
      const UInt8* in = pixelmill::RowAt(img, 0, y);
      UInt8* out = reinterpret_cast<UInt8*>(converted_) + Size(y) * w;
      for (SInt32 x = 0; x < w; ++x)
        out[x] = depth == 8 ? in[x] : UInt8(pixelmill::Load<UInt16>(in + 2 * x) >> 8);
    }
    pm.baseAddr = converted_;
    return 0;
  }
  if (depth != 24 && depth != 48) return 0;  // shown empty
  if (4 * w > kMaxPixMapRowBytes) return 1;
  pm.pixelType = RGBDirect;
  pm.pixelSize = 32;
  pm.cmpCount = 3;
  pm.cmpSize = 8;
  pm.pixelFormat = k32ARGBPixelFormat;
  pm.rowBytes = SInt16(0x8000 | (4 * w));
  if (!(converted_ = NewPtr(Size(4) * w * h))) return 1;
  // Interleaved samples (three, or a pad and three), or three planes.
  const bool planar = img.format == kIBFormatRGB;
  if (planar && (!img.planes[1] || !img.planes[2])) return 1;
  const int sample = depth == 24 ? 1 : 2;
  const int pixelBytes = planar ? sample : pixelmill::StoredDepth(depth, img.format) / 8;
  // Skips a leading pad: a 24-bit pixel stored in 4 bytes has its samples from byte 4 - 3 = 1, a
  // 48-bit one in 8 bytes from 8 - 6 = 2.
  const int first = planar ? 0 : pixelBytes - 3 * sample;
  for (SInt32 y = 0; y < h; ++y) {
    UInt8* out = reinterpret_cast<UInt8*>(converted_) + Size(y) * 4 * w;
    for (SInt32 x = 0; x < w; ++x) {
      UInt8 rgb[3];
      for (int c = 0; c < 3; ++c) {
        const UInt8* p = planar ? pixelmill::RowAt(img, c, y) + Size(x) * sample
                                : pixelmill::RowAt(img, 0, y) + Size(x) * pixelBytes + first + c * sample;
        rgb[c] = sample == 1 ? *p : UInt8(pixelmill::Load<UInt16>(p) >> 8);
      }
      pixelmill::Store0rgb(out + 4 * x, rgb[0], rgb[1], rgb[2]);
    }
  }
  pm.baseAddr = converted_;
  return 0;
}

SInt32 CSnoopImage::CreateAPicWindow() {
  const Rect bounds{kMenuBarSpace, 0, SInt16(kMenuBarSpace + 300), 300};
  // A movable window with a close box, run application-modally (the
  // toolbox's movable-modal class has no close box).
  if (CreateNewWindow(kDocumentWindowClass,
                      kWindowCloseBoxAttribute | kWindowStandardHandlerAttribute, &bounds,
                      &window_) != noErr)
    return window_ = nullptr, 1;
  SendBehind(window_, nullptr);
  SetWTitle(window_, kWindowTitle);
  SetPortWindowPort(window_);
  static const EventTypeSpec kEvents[] = {
      {kEventClassCommand, kEventCommandProcess},  {kEventClassCommand, kEventCommandUpdateStatus},
      {kEventClassMouse, kEventMouseDown},         {kEventClassMouse, kEventMouseUp},
      {kEventClassMouse, kEventMouseDragged},      {kEventClassMouse, kEventMouseWheelMoved},
      {kEventClassWindow, kEventWindowBoundsChanged}, {kEventClassWindow, kEventWindowClose},
      {kEventClassWindow, kEventWindowDrawContent},
      {kEventClassKeyboard, kEventRawKeyDown}};
  if (InstallWindowEventHandler(window_, NewEventHandlerUPP(winEventHandler),
                                sizeof kEvents / sizeof kEvents[0], kEvents, this, &handler_) != noErr)
    return 1;
  for (int vertical = 0; vertical < 2; ++vertical) {
    const Rect r{0, 0, kBarWidth, kBarWidth};
    ControlRef bar = NewControl(window_, &r, kEmptyTitle, true, 0, 0, 100, kControlScrollBarLiveProc,
                                long(this));
    if (!bar) return 1;
    const ControlID id{kSnoopSignature, vertical};
    SetControlID(bar, &id);
    SetControlCommandID(bar, vertical ? FourCC("VSCR") : FourCC("HSCR"));
    SetControlAction(bar, NewControlActionUPP(ScrollBarEventHandler));
    bars_[vertical] = bar;
  }
  ShowWindow(window_);
  SetToBestWindowView();
  return 0;
}

// The image data is prepared first, so input that cannot be shown opens no window. On failure the
// parts already made are left to the destructor.
SInt32 CSnoopImage::Init() {
  if (fromImage_ ? SetPixMap() != 0 : !PictureHasFrame()) return 1;
  return CreateAPicWindow();
}

// Blocks until a close event or a secondary click quits the modal loop.
OSStatus CSnoopImage::Run() { return window_ ? RunAppModalLoopForWindow(window_) : paramErr; }

void CSnoopImage::ContentSize(SInt32& w, SInt32& h) const {
  Rect r{};
  GetWindowPortBounds(window_, &r);
  w = r.right - r.left;
  h = r.bottom - r.top;
}

// The zoom that fits the whole image into the content the screen gives the
// window, never enlarging it.
void CSnoopImage::SetToBestWindowView() {
  const Rect screen = (**GetMainDevice()).gdRect;
  const SInt16 width = std::max<SInt16>(screen.right, 100);
  const SInt16 height = std::max<SInt16>(SInt16(screen.bottom - kWindowFrameSpace), 100);
  // Init has refused zero sizes, so the divisions hold. With 1440 x 817 of room a 4000 x 3000
  // image gets min(1, 0.272, 0.36) = 0.272, and a 500 x 400 one stays at 1. The zoom is set before
  // the window changes size, as the handler of the bounds event draws with it.
  zoom_ = std::clamp(std::min({1.0, height / ImageHeight(), width / ImageWidth()}), kMinZoom, 1.0);
  MoveWindow(window_, 0, kMenuBarSpace, true);
  SizeWindow(window_, width, height, true);
  AutoCheckAndSetScrollbarHide();
  DrawPicToWindow();
}

void CSnoopImage::AutoCheckAndSetScrollbarHide() {
  SInt32 W, H;
  ContentSize(W, H);
  const double extent[2] = {ImageWidth() * zoom_, ImageHeight() * zoom_};
  const SInt32 room[2] = {W, H};
  for (int v = 0; v < 2; ++v) {
    ControlRef bar = bars_[v];
    if (extent[v] <= room[v]) {
      HideControl(bar);
      // A hidden bar goes back to 0 so that DrawPicToWindow starts this axis without an old
      // offset.
      SetControl32BitValue(bar, 0);
      continue;
    }
    MoveControl(bar, SInt16(v ? W - kBarWidth : 0), SInt16(v ? 0 : H - kBarWidth));
    SizeControl(bar, SInt16(v ? kBarWidth : W - kBarWidth), SInt16(v ? H - kBarWidth : kBarWidth));
    // One step is kScrollUnit pixels: a 2000-pixel extent in 817 gives 1183 / 20 = 59 steps.
    SetControl32BitMaximum(bar, SInt32((extent[v] - room[v]) / kScrollUnit));
    ShowControl(bar);
  }
}

void CSnoopImage::DrawPicToWindow() {
  char text[512];
  char name[256];
  std::memcpy(name, name_ + 1, name_[0]);
  name[name_[0]] = 0;
  const int n = std::snprintf(text, sizeof text, "*Filename:%s Zoom:%3fX Width=%lf Height=%lf", name,
                              zoom_, ImageWidth(), ImageHeight());
  // The leading character becomes the title's length byte; the title keeps
  // what a length-prefixed string can hold.
  text[0] = char(std::clamp(n - 1, 0, 255));
  SetWTitle(window_, reinterpret_cast<const unsigned char*>(text));

  SInt32 W, H;
  ContentSize(W, H);
  const SInt32 room[2] = {W, H};
  const double extent[2] = {ImageWidth() * zoom_, ImageHeight() * zoom_};
  SInt32 lo[2], hi[2];
  bool centred = false;
  for (int v = 0; v < 2; ++v) {
    const SInt32 size = SInt32(std::trunc(extent[v]));
    // lo and hi are the picture's edges in window coordinates; a bar value of 10 puts lo at -200.
    lo[v] = -kScrollUnit * GetControl32BitValue(bars_[v]);
    hi[v] = lo[v] + size;
    if (hi[v] - lo[v] < room[v]) {
      lo[v] = SInt32(std::trunc(room[v] - extent[v])) / 2;
      hi[v] = lo[v] + size;
      centred = true;
    } else {
      // Closes the gap after the far edge: size 1000 in a room of 800 with value 20 gives -400 to
      // 600, moved to -200 to 800.
      if (hi[v] < room[v]) {
        lo[v] += room[v] - hi[v];
        hi[v] = room[v];
      }
      if (lo[v] > 0) {
        lo[v] = 0;
        hi[v] = size;
      }
    }
  }
  SetPortWindowPort(window_);
  Rect content{};
  GetWindowPortBounds(window_, &content);
  // When neither axis is centred the picture covers the whole content, so only a centred one
  // leaves old pixels to clear.
  if (centred) EraseRect(&content);
  const Rect dst{Trunc16(lo[1]), Trunc16(lo[0]), Trunc16(hi[1]), Trunc16(hi[0])};
  if (!fromImage_) {
    Handle h = reinterpret_cast<Handle>(picture_);
    const SignedByte state = HGetState(h);
    HLock(h);
    DrawPicture(picture_, &dst);
    HSetState(h, state);
  } else if ((**pixMap_).baseAddr) {
    const Rect src = (**pixMap_).bounds;
    CopyBits(reinterpret_cast<const BitMap*>(*pixMap_), GetPortBitMapForCopyBits(GetWindowPort(window_)),
             &src, &dst, srcCopy, nullptr);
  }
  // Last, because the picture was painted over the area of the bars.
  DrawControls(window_);
}

void CSnoopImage::ScrollBarEventHandler(ControlRef control, ControlPartCode part) {
  auto* self = reinterpret_cast<CSnoopImage*>(GetControlReference(control));
  SInt32 W, H;
  self->ContentSize(W, H);
  // A page moves one step less than is visible, so a strip stays in view: 800 pixels are 40 steps,
  // and a page is 39.
  const SInt32 page = (control == self->bars_[0] ? W : H) / kScrollUnit;
  SInt32 value = GetControl32BitValue(control);
  switch (part) {
    case kControlUpButtonPart: value -= 1; break;
    case kControlUpButtonPart + 1: value += 1; break;
    case kControlPageUpPart: value -= page - 1; break;
    case kControlPageUpPart + 1: value += page - 1; break;
    // Dragging the thumb has already changed the value, so only the redraw is left.
    default: break;
  }
  SetControl32BitValue(control, value);
  self->DrawPicToWindow();
}

void CSnoopImage::SetToOriginalSize() {
  zoom_ = 1.0;
  AutoCheckAndSetScrollbarHide();
  DrawPicToWindow();
}

// Bar values are not rescaled, so the visible part of the image shifts. A step in and a step out
// do not cancel: 1.2 x 0.8 = 0.96.
void CSnoopImage::ZoomIn() {
  zoom_ = std::min(zoom_ * 1.2, kMaxZoom);
  AutoCheckAndSetScrollbarHide();
  DrawPicToWindow();
}

void CSnoopImage::ZoomOut() {
  zoom_ = std::max(zoom_ * 0.8, kMinZoom);
  SetPortWindowPort(window_);
  Rect content{};
  EraseRect(GetWindowPortBounds(window_, &content));
  AutoCheckAndSetScrollbarHide();
  DrawPicToWindow();
}

// Turns a window position into unzoomed image pixels, the inverse of DrawPicToWindow's placement.
// Scrolled, at zoom 2 and bar value 5, position 100 gives (100 + 100) / 2 = 100; centred, a
// 500-pixel extent in 800 puts 250 at (250 - 150) / 2 = 50. The result can lie outside the image.
void CSnoopImage::ConvertToRealPointInPixMap(float& x, float& y) const {
  SInt32 W, H;
  ContentSize(W, H);
  float* p[2] = {&x, &y};
  const double extent[2] = {ImageWidth() * zoom_, ImageHeight() * zoom_};
  const SInt32 room[2] = {W, H};
  for (int v = 0; v < 2; ++v) {
    if (extent[v] >= room[v])
      *p[v] = float((kScrollUnit * GetControl32BitValue(bars_[v]) + *p[v]) / zoom_);
    else
      *p[v] = float((*p[v] - (room[v] - extent[v]) / 2) / zoom_);
  }
}

void CSnoopImage::MovePicForMouseDrag() {
  for (int v = 0; v < 2; ++v) {
    // The distance is taken from the start of the drag, so the truncation does not add up over
    // events. Moving 50 pixels left gives 50 / 20, cut to 2 steps more.
    SInt16 value = SInt16(scrollAtStart_[v] + SInt32(std::trunc((dragStart_[v] - dragNow_[v]) / kScrollUnit)));
    SetControl32BitValue(bars_[v], value < 0 ? 0 : value);
  }
  DrawPicToWindow();
}

void CSnoopImage::ZoomPicForMouseDrag() {
  float a[2] = {dragStart_[0], dragStart_[1]}, b[2] = {dragNow_[0], dragNow_[1]};
  // Both corners are converted while zoom_ and the bars still describe what is on screen.
  ConvertToRealPointInPixMap(a[0], a[1]);
  ConvertToRealPointInPixMap(b[0], b[1]);
  const float limit[2] = {float(ImageWidth()), float(ImageHeight())};
  for (int v = 0; v < 2; ++v) {
    a[v] = std::clamp(a[v], 0.0f, limit[v]);
    b[v] = std::clamp(b[v], 0.0f, limit[v]);
  }
  if (a[0] == b[0] || a[1] == b[1]) return;
  const SInt32 left = SInt32(std::min(a[0], b[0])), right = SInt32(std::max(a[0], b[0]));
  const SInt32 top = SInt32(std::min(a[1], b[1])), bottom = SInt32(std::max(a[1], b[1]));
  // Corners less than a pixel apart can truncate to the same value; the divisions below need both
  // sides non-zero.
  if (right == left || bottom == top) return;
  SInt32 W, H;
  ContentSize(W, H);
  // A 200 x 100 selection in an 800 x 600 window gives min(600 / 100, 800 / 200, 10) = 4, so all
  // of it fits.
  zoom_ = std::min({double(H) / (bottom - top), double(W) / (right - left), kMaxZoom});
  AutoCheckAndSetScrollbarHide();
  const SInt16 h = Trunc16(left * zoom_ / kScrollUnit), v = Trunc16(top * zoom_ / kScrollUnit);
  // Set after the layout, which gives the bars the range of the new zoom. At zoom 4 a left edge of
  // 300 needs 1200 / 20 = 60 steps.
  SetControl32BitValue(bars_[0], h < 0 ? 0 : h);
  SetControl32BitValue(bars_[1], v < 0 ? 0 : v);
  DrawPicToWindow();
}

void CSnoopImage::HandleKey(char c) {
  switch (c) {
    case 27:
      if (mouseMode_ == 1) {
        DrawPicToWindow();  // erases the rubber band
      } else if (mouseMode_ == 2) {
        dragNow_[0] = dragStart_[0];
        dragNow_[1] = dragStart_[1];
        MovePicForMouseDrag();
      }
      dragging_ = false;
      // With mode 0 the rest of this gesture neither scrolls nor zooms.
      mouseMode_ = 0;
      break;
    case '*': SetToOriginalSize(); break;
    case '+': ZoomIn(); break;
    case '-': ZoomOut(); break;
    case '/': SetToBestWindowView(); break;
    default: break;
  }
}

void CSnoopImage::HandleMouseProcess(EventRef event) {
  Rect content{};
  GetWindowBounds(window_, kWindowContentRgn, &content);
  const Point global = Param(event, kEventParamMouseLocation, typeQDPoint, Point{0, 0});
  const float pt[2] = {float(global.h - content.left), float(global.v - content.top)};
  const UInt32 modifiers = Param<UInt32>(event, kEventParamKeyModifiers, typeUInt32, 0);
  SInt32 W, H;
  ContentSize(W, H);
  switch (GetEventKind(event)) {
    case kEventMouseDown: {
      const EventMouseButton button =
          Param<EventMouseButton>(event, kEventParamMouseButton, typeMouseButton, kEventMouseButtonPrimary);
      if (button == kEventMouseButtonPrimary) {
        if (modifiers & (shiftKey | alphaLock)) {
          mouseMode_ = 1;
        } else if (modifiers & optionKey) {
          SetToBestWindowView();
        } else {
          mouseMode_ = 2;
          for (int v = 0; v < 2; ++v) scrollAtStart_[v] = SInt16(GetControl32BitValue(bars_[v]));
        }
      } else if (button == kEventMouseButtonSecondary) {
        // Closing leaves the window to its owner, who disposes of it.
        QuitAppModalLoopForWindow(window_);
        return;
      } else {
        mouseMode_ = 0;
      }
      dragStart_[0] = pt[0];
      dragStart_[1] = pt[1];
      dragging_ = false;
      break;
    }
    case kEventMouseDragged:
      dragNow_[0] = pt[0];
      dragNow_[1] = pt[1];
      dragging_ = true;
      if (mouseMode_ == 1) {
        if (zoom_ >= kMaxZoom) {
          dragging_ = false;
          break;
        }
        // Redrawing removes the band of the previous event before the next is framed.
        DrawPicToWindow();
        const Rect band{Trunc16(std::min(dragStart_[1], pt[1])), Trunc16(std::min(dragStart_[0], pt[0])),
                        Trunc16(std::max(dragStart_[1], pt[1])), Trunc16(std::max(dragStart_[0], pt[0]))};
        SetPortWindowPort(window_);
        FrameRect(&band);
      } else if (mouseMode_ == 2) {
        // With nothing to scroll this does not count as a drag, which keeps the wheel active.
        if (ImageWidth() * zoom_ <= W && ImageHeight() * zoom_ <= H) dragging_ = false;
        else MovePicForMouseDrag();
      }
      break;
    case kEventMouseUp:
      if (dragging_ && mouseMode_ == 1) ZoomPicForMouseDrag();
      dragging_ = false;
      break;
    case kEventMouseWheelMoved:
      if (dragging_) break;
      if (++gWheelEvents < 2) break;
      gWheelEvents = 0;
      if (Param<SInt32>(event, kEventParamMouseWheelDelta, typeSInt32, 0) >= 1) ZoomIn();
      else ZoomOut();
      break;
    default:
      break;
  }
}

OSStatus CSnoopImage::winEventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* self = static_cast<CSnoopImage*>(data);
  switch (GetEventClass(event)) {
    case kEventClassKeyboard:
      self->HandleKey(Param<char>(event, kEventParamKeyMacCharCodes, typeChar, 0));
      break;
    case kEventClassMouse:
      self->HandleMouseProcess(event);
      break;
    case kEventClassWindow:
      if (GetEventKind(event) == kEventWindowClose) {
        QuitAppModalLoopForWindow(self->window_);
        return noErr;  // the owner disposes of the window
      }
      if (GetEventKind(event) == kEventWindowDrawContent) {
        Rect content{};
        SetPortWindowPort(self->window_);
        EraseRect(GetWindowPortBounds(self->window_, &content));
        self->DrawPicToWindow();
        return noErr;  // an update redraws the picture, not just the controls
      }
      self->AutoCheckAndSetScrollbarHide();
      self->DrawPicToWindow();
      break;
    default:
      break;
  }
  // Lets the standard handler go on with the event, such as a click on a scroll bar.
  return eventNotHandledErr;
}

namespace {

// Returns -1 for a null source, 1 when Init fails and 0 after the window was shown and closed;
// what Run returns is dropped.
template <class Source>
SInt32 ShowAndWait(const unsigned char* name, Source source) {
  if (!source) return -1;
  CSnoopImage snoop(name, source);
  const SInt32 result = snoop.Init();
  if (result == 0) snoop.Run();
  return result;
}

}  // namespace

SInt32 SnoopImage(const unsigned char* name, IMAGEBUF* image) { return ShowAndWait(name, image); }
// The picture is used up: the destructor kills it before this returns, even when Init failed.
SInt32 SnoopImage(const unsigned char* name, PicHandle picture) { return ShowAndWait(name, picture); }
