// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnail control: fitting the image to the original's aspect, mapping
// its points back to the original area, and drawing it.
#include <widgetry/Thumbnail.h>

#include <servicore/BufferManager.h>
#include <utilkit/DisplayUtils.h>
#include <utilkit/LongRect.h>

#include <toolbox/Appearance.h>

namespace {

// The control's window as the current port, clipped to the control's
// bounds (within the port's own clip) for the span of one drawing step.
// The frame's outline is drawn with a pen as wide as the frame, which would
// otherwise reach that far past the right and bottom edges.
class ControlPortScope {
 public:
  ControlPortScope(ControlRef control, const Rect& bounds) : clip_(NewRgn()) {
    GetPort(&port_);
    SetPortWindowPort(GetControlOwner(control));
    // GetClip acts on the current port, so it has to come after the switch to the control's
    // window.
    GetClip(clip_);
    RgnHandle inside = NewRgn();
    RectRgn(inside, &bounds);
    // The intersection is written into the temporary region, leaving clip_ as the untouched
    // original for the destructor to put back.
    SectRgn(inside, clip_, inside);
    SetClip(inside);
    DisposeRgn(inside);
  }
  // The clip goes back while the control's port is still current; restoring the port first would
  // set this clip on the wrong port.
  ~ControlPortScope() {
    SetClip(clip_);
    DisposeRgn(clip_);
    SetPort(port_);
  }
  // A copy would dispose of the same region twice and restore the port twice.
  ControlPortScope(const ControlPortScope&) = delete;
  ControlPortScope& operator=(const ControlPortScope&) = delete;

 private:
  GrafPtr port_ = nullptr;
  RgnHandle clip_;
};

}  // namespace

ThumbnailCustomControl::ThumbnailCustomControl(short frameWidth)
    : KVSACustomControl(kQFeatureTracking | kQFeatureIdle), frameWidth_(frameWidth) {
  // The buffer starts from zeros and null pointers. Draw returns early while both the node and the
  // first plane are null.
  SetImageBuf(&buffer_, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr);
}

// Gives the area inside the frame: bounds of 100 by 80 with a frame of 2 leave 96 by 76.
int ThumbnailCustomControl::GetImageRect(Rect* rect) {
  if (rect == nullptr || !Bounds(rect)) return 0;
  InsetRect(rect, frameWidth_, frameWidth_);
  return 1;
}

// The longer side of the original spans the area and the other side is scaled and centred. An
// original of 400 by 300 in a 100 by 100 area gets height (100 * 300 + 200) / 400 = 75, with top
// 12 and bottom 87.
int ThumbnailCustomControl::ComputeThumbnailRect() {
  Rect area;
  if (!GetImageRect(&area)) return 0;
  // Taken in 64 bits because the difference of two 32-bit edges, and its product with the area's
  // size, may not fit in 32.
  const SInt64 w = SInt64(original_.right) - original_.left;
  const SInt64 h = SInt64(original_.bottom) - original_.top;
  thumbnail_ = area;
  if (w >= h) {
    // Adding half the divisor rounds to the nearest pixel. An original of zero size gives height
    // 0, an empty rectangle that Draw and ThumbPoint2OrigPoint both refuse.
    const SInt64 height = w > 0 ? ((area.right - area.left) * h + (w >> 1)) / w : 0;
    thumbnail_.top = SInt16((area.top + area.bottom - height) / 2);
    thumbnail_.bottom = SInt16(thumbnail_.top + height);
  } else {
    const SInt64 width = h > 0 ? ((area.bottom - area.top) * w + (h >> 1)) / h : 0;
    thumbnail_.left = SInt16((area.left + area.right - width) / 2);
    thumbnail_.right = SInt16(thumbnail_.left + width);
  }
  return 1;
}

// Tells whether the stored rectangle still lies inside the current image area, which can stop
// being true once the control's bounds change.
int ThumbnailCustomControl::CheckThumbnailRect() {
  Rect area;
  return GetImageRect(&area) && RectInRect(&thumbnail_, &area) ? 1 : 0;
}

// Refusing an empty thumbnail also keeps the divisors in map from being zero. PtInRect leaves out
// the right and bottom edges, so with a thumbnail 100 wide and an original from 0 to 4000, offset
// 25 maps to 1000 and offset 99 to 3960, short of the far edge.
int ThumbnailCustomControl::ThumbPoint2OrigPoint(Point* point, LPoint* imagePoint) {
  if (point == nullptr || imagePoint == nullptr || Control() == nullptr || EmptyRect(&thumbnail_) ||
      !PtInRect(*point, &thumbnail_))
    return 0;
  // Proportional, in 64-bit arithmetic over the full 32-bit original: an
  // original wider than 32767 pixels maps as well as a small one.
  auto map = [](SInt64 p, SInt64 from0, SInt64 from1, SInt64 to0, SInt64 to1) {
    return SInt32(to0 + (p - from0) * (to1 - to0) / (from1 - from0));
  };
  imagePoint->h = map(point->h, thumbnail_.left, thumbnail_.right, original_.left, original_.right);
  imagePoint->v = map(point->v, thumbnail_.top, thumbnail_.bottom, original_.top, original_.bottom);
  return 1;
}

// A miss clears pointValid_ but leaves the last good imagePoint_ in place, so readers must go by
// the flag, as GetBufferPoint does.
int ThumbnailCustomControl::Record(Point where) {
  LPoint p;
  pointValid_ = ThumbPoint2OrigPoint(&where, &p) == 1;
  if (pointValid_) imagePoint_ = p;
  return pointValid_ ? 1 : 0;
}

// The part code is 1 while the point is on the thumbnail and 0 elsewhere, even when it is inside
// the control.
ControlPartCode ThumbnailCustomControl::Tracking(Point where) { return static_cast<ControlPartCode>(Record(where)); }

void ThumbnailCustomControl::Idle() {
  Point mouse;
  // GetMouse answers in the local coordinates of the current port, so this relies on the control's
  // window being the current port.
  GetMouse(&mouse);
  Record(mouse);
}

int ThumbnailCustomControl::GetBufferPoint(LPoint* imagePoint) {
  if (imagePoint == nullptr || !pointValid_) return 0;
  *imagePoint = imagePoint_;
  return 1;
}

int ThumbnailCustomControl::SetOriginalRect(LONGRECT* rect) {
  if (rect == nullptr) return 0;
  original_ = *rect;
  // Refitted at once, so that point mapping uses the new proportions before the next Draw.
  ComputeThumbnailRect();
  return 1;
}

int ThumbnailCustomControl::GetOriginalRect(LONGRECT* rect) {
  if (rect == nullptr) return 0;
  *rect = original_;
  return 1;
}

int ThumbnailCustomControl::GetThumbnailRect(Rect* rect) {
  if (rect == nullptr) return 0;
  *rect = thumbnail_;
  return 1;
}

// Stores the caller's colours in the control; SetEraseAndFrameColors copies them the other way.
// Either pointer may be null to pass over that colour, but not both.
int ThumbnailCustomControl::GetEraseAndFrameColors(RGBColor* erase, RGBColor* frame) {
  if (erase == nullptr && frame == nullptr) return 0;
  if (erase) erase_ = *erase;
  if (frame) frame_ = *frame;
  return 1;
}

int ThumbnailCustomControl::SetEraseAndFrameColors(RGBColor* erase, RGBColor* frame) {
  if (erase == nullptr && frame == nullptr) return 0;
  if (erase) *erase = erase_;
  if (frame) *frame = frame_;
  return 1;
}

int ThumbnailCustomControl::SetThumbnailBuffer(IMAGEBUF* buffer) {
  if (buffer == nullptr) return 0;
  DuplicateImageBuf(buffer, &buffer_);
  return 1;
}

int ThumbnailCustomControl::GetThumbnailBuffer(IMAGEBUF* buffer) {
  if (buffer == nullptr) return 0;
  DuplicateImageBuf(&buffer_, buffer);
  return 1;
}

// A null argument leaves its field unchanged. The pixel pointer is stored, not copied, so the
// memory must stay valid for as long as the control may draw from it.
int ThumbnailCustomControl::SetThumbnailBuffer(short* depth, short* format, long* rowBytes, long* width,
                                               long* height, unsigned char* pixels) {
  if (depth) buffer_.depth = *depth;
  if (format) buffer_.format = *format;
  if (rowBytes) buffer_.rowBytes = SInt32(*rowBytes);
  if (width) buffer_.width = SInt32(*width);
  if (height) buffer_.height = SInt32(*height);
  if (pixels) buffer_.planes[0] = reinterpret_cast<Ptr>(pixels);
  return 1;
}

int ThumbnailCustomControl::GetThumbnailBuffer(short* depth, short* format, long* rowBytes, long* width,
                                               long* height, unsigned char** pixels) {
  if (depth) *depth = buffer_.depth;
  if (format) *format = buffer_.format;
  if (rowBytes) *rowBytes = buffer_.rowBytes;
  if (width) *width = buffer_.width;
  if (height) *height = buffer_.height;
  // This is the control's own pointer, not a copy of the pixels. With a node set, it is the
  // address from the latest lock in Draw and may no longer hold.
  if (pixels) *pixels = reinterpret_cast<unsigned char*>(buffer_.planes[0]);
  return 1;
}

// Once a node is set it takes precedence: Draw fills the first plane from it and
// SetThumbnailImagePtr refuses. Null is rejected, so this call can't remove a node.
int ThumbnailCustomControl::SetThumbnailImageHdl(char** node) {
  if (node == nullptr) return 0;
  node_ = node;
  return 1;
}

int ThumbnailCustomControl::SetThumbnailImagePtr(char* pixels) {
  // With a node present, Draw would overwrite a pointer stored here.
  if (node_ != nullptr) return 0;
  buffer_.planes[0] = pixels;
  return 1;
}

int ThumbnailCustomControl::SetThumbnailColorTable(CTabHandle table) {
  if (table == nullptr) return 0;
  table_ = table;
  return 1;
}

Ptr ThumbnailCustomControl::LockBuffer() { return node_ ? BUFMLock(node_) : nullptr; }

void ThumbnailCustomControl::UnlockBuffer() {
  if (node_) BUFMUnlock(node_);
}

// Sets up its own port scope, so it works alone as well as nested inside Draw's, and puts back the
// pen and foreground colour it changes.
void ThumbnailCustomControl::FrameThumbnail() {
  Rect bounds;
  if (!Bounds(&bounds)) return;
  ControlPortScope scope(Control(), bounds);
  PenState pen;
  GetPenState(&pen);
  RGBColor fore;
  GetForeColor(&fore);
  PenSize(frameWidth_, frameWidth_);
  CGrafPtr port;
  GetPort(&port);
  if (PixMapHandle pixels = GetPortPixMap(port)) {
    RGBColor background;
    if (GetThemeBrushAsColor(kThemeBrushDialogBackgroundActive, GetPixDepth(pixels), true, &background) == noErr)
      RGBForeColor(&background);
    // Fills the whole frame band with the dialog background, or with the current foreground if the
    // theme colour couldn't be had. The grey lines go on top, so this must come first.
    FrameRect(&bounds);
    const RGBColor grey{45000, 45000, 45000};
    RGBForeColor(&grey);
    MoveTo(bounds.left, bounds.top);
    LineTo(bounds.left, bounds.bottom);
    // The pen hangs right of and below its path, so this line and the next fall outside the bounds
    // and are clipped. Grey remains visible along the left and top.
    LineTo(bounds.right, bounds.bottom);
    LineTo(bounds.right, bounds.top);
    LineTo(bounds.left, bounds.top);
  }
  RGBForeColor(&fore);
  SetPenState(&pen);
}

// Direct-colour images need no colour table. Others take table_, and without one the answer is
// false, so Draw leaves out the image.
bool ThumbnailCustomControl::DescribeImage(PixMap* map) const {
  if (SetPixMap(map, &buffer_) != 1) return false;
  const bool direct = buffer_.format == kIBFormat0rgb || buffer_.depth == 24;
  if (direct) return true;
  map->pmTable = table_;
  return table_ != nullptr;
}

// One pair of strips is enough because ComputeThumbnailRect makes the thumbnail span the area
// along one axis. EraseRect paints with the background colour, so the caller must set that
// beforehand.
void ThumbnailCustomControl::EraseAroundThumbnail(const Rect& area) {
  const Rect& t = thumbnail_;
  if (t.top > area.top) {
    const Rect above{area.top, area.left, t.top, area.right}, below{t.bottom, area.left, area.bottom, area.right};
    EraseRect(&above);
    EraseRect(&below);
  } else if (t.left > area.left) {
    const Rect before{area.top, area.left, area.bottom, t.left}, after{area.top, t.right, area.bottom, area.right};
    EraseRect(&before);
    EraseRect(&after);
  }
}

void ThumbnailCustomControl::Draw(short) {
  Rect bounds;
  if (!Bounds(&bounds) || EmptyRect(&thumbnail_) || (node_ == nullptr && buffer_.planes[0] == nullptr)) return;
  ControlPortScope scope(Control(), bounds);
  FrameThumbnail();
  // The node is locked before the image is described, so that the pixel map
  // takes the address of this lock rather than a stale one of an earlier.
  if (node_) buffer_.planes[0] = LockBuffer();
  PixMap map{};
  if (buffer_.planes[0] != nullptr && DescribeImage(&map)) {
    // The bounds may have changed since the rectangle was computed, so it is refitted before
    // anything is erased or copied.
    if (CheckThumbnailRect() == 0) ComputeThumbnailRect();
    Rect area;
    GetImageRect(&area);
    LONGRECT whole;
    GetImageBufRect(&buffer_, &whole);
    Rect source;
    LongRect2Rect(&whole, &source);
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    RGBBackColor(&erase_);
    EraseAroundThumbnail(area);
    // CopyBits tints its result with the port's foreground and background colours, so black and
    // white are needed to keep the image's own colours.
    ForeColor(blackColor);
    BackColor(whiteColor);
    CGrafPtr port;
    GetPort(&port);
    CopyBits(reinterpret_cast<const BitMap*>(&map), GetPortBitMapForCopyBits(port), &source, &thumbnail_,
             ditherCopy, nullptr);
    RGBForeColor(&fore);
    RGBBackColor(&back);
  }
  // Outside the image test, so that the lock is released even when the image couldn't be
  // described.
  if (node_) UnlockBuffer();
}
