// Pictures: recording rectangle drawing and pixel transfers into a handle,
// and playing them back scaled into a destination rectangle.
//
// The block after the Picture header: the tag 'tbPc', then operations, each
// an opcode (16 bits) and the length of its body (32 bits), all big-endian.
// A rectangle operation carries the verb, the rectangle and the colours, pen
// and pattern it was drawn with; a pixel operation carries its transfer
// mode, source and destination rectangles, colours and the source pixels
// that lie inside the source (as pad, red, green, blue bytes).

#include "QDState.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace qd {

namespace {

constexpr OSType kStreamTag = FourCC("tbPc");
constexpr Size kHeaderSize = sizeof(Picture) + 4;
enum : UInt16 { kOpRect = 1, kOpBits = 2 };
constexpr std::size_t kOpHeader = 6;
constexpr std::size_t kRectBody = 2 + 8 + 6 + 6 + 4 + 2 + 16;
constexpr std::size_t kBitsFixed = 2 + 8 + 8 + 6 + 6 + 8;
// Widest run of 32-bit pixels a pixel map row can hold.
constexpr int kStripWidth = 0x3FFE / 4;

struct PictureRecording {
  UInt32 picture;  // the handle's ID: a picture killed while recording is never written
  OSErr err = noErr;
};

PictureRecording* PictureOf(CGrafPtr port) { return static_cast<PictureRecording*>(port->picRecorder); }

// Sequential big-endian writer into memory already sized for what it writes.
struct Cursor {
  UInt8* p;
  void U16(UInt16 v) { be::Put16(p, v), p += 2; }
  void U32(UInt32 v) { be::Put32(p, v), p += 4; }
  void Box(const Rect& r) { U16(r.top), U16(r.left), U16(r.bottom), U16(r.right); }
  void Colour(const RGBColor& c) { U16(c.red), U16(c.green), U16(c.blue); }
  void Pat(const PixPat& pp) {
    U16(pp.patType);
    std::memcpy(p, pp.pat1Data.pat, 8), p += 8;
    Colour(pp.patRGB);
  }
};

Rect ReadBox(be::Reader& r) {
  Rect b;
  b.top = r.S16(), b.left = r.S16(), b.bottom = r.S16(), b.right = r.S16();
  return b;
}
RGBColor ReadColour(be::Reader& r) {
  RGBColor c;
  c.red = r.U16(), c.green = r.U16(), c.blue = r.U16();
  return c;
}
PixPat ReadPat(be::Reader& r) {
  PixPat pp{};
  pp.patType = r.S16();
  r.Bytes(pp.pat1Data.pat, 8);
  pp.patRGB = ReadColour(r);
  return pp;
}

// Grows the picture by one operation of `body` bytes and returns where the
// body goes, or null (the recording's error set) when it cannot.
UInt8* Append(PictureRecording* rec, UInt16 opcode, std::size_t body) {
  Handle h = IDToHandle(rec->picture);
  if (!h || rec->err != noErr) return nullptr;
  const Size old = GetHandleSize(h);
  if (body > 0xFFFFFFFFu - kOpHeader || old < kHeaderSize) {
    rec->err = memFullErr;
    return nullptr;
  }
  SetHandleSize(h, old + Size(kOpHeader + body));
  if (MemError() != noErr) {
    rec->err = MemError();
    return nullptr;
  }
  reinterpret_cast<PicPtr>(*h)->picSize = SInt16(UInt16(GetHandleSize(h)));
  Cursor c{reinterpret_cast<UInt8*>(*h) + old};
  c.U16(opcode);
  c.U32(UInt32(body));
  return c.p;
}

// One decoded operation; pixels points into the caller's copy of the block.
struct Op {
  UInt16 opcode = 0;
  RectVerb verb = RectVerb::kFrame;
  SInt16 mode = 0;
  Rect r{}, src{}, have{};
  RGBColor fore{}, back{};
  Point pen{};
  PixPat pat{};
  const UInt8* pixels = nullptr;
};

bool Decode(const std::vector<UInt8>& block, std::vector<Op>* ops) {
  be::Reader in(block.data(), block.size());
  if (!in.Seek(sizeof(Picture)) || in.U32() != kStreamTag) return false;
  while (in.ok() && in.remaining() > 0) {
    Op op;
    op.opcode = in.U16();
    const std::size_t length = in.U32();
    if (!in.ok() || length > in.remaining()) return false;
    be::Reader body(block.data() + in.offset(), length);
    in.Take(length);
    if (op.opcode == kOpRect) {
      if (length != kRectBody) return false;
      const UInt8 verb = body.U8();
      body.U8();
      if (verb > UInt8(RectVerb::kFillC)) return false;
      op.verb = RectVerb(verb);
      op.r = ReadBox(body);
      op.fore = ReadColour(body), op.back = ReadColour(body);
      op.pen.h = body.S16(), op.pen.v = body.S16();
      op.mode = body.S16();
      op.pat = ReadPat(body);
    } else if (op.opcode == kOpBits) {
      op.mode = body.S16();
      op.src = ReadBox(body), op.r = ReadBox(body);
      op.fore = ReadColour(body), op.back = ReadColour(body);
      op.have = ReadBox(body);
      const long w = op.have.right - op.have.left, h = op.have.bottom - op.have.top;
      if (w < 0 || h < 0 || length != kBitsFixed + std::size_t(w) * std::size_t(h) * 4) return false;
      op.pixels = block.data() + in.offset() - length + kBitsFixed;
    } else {
      return false;
    }
    ops->push_back(op);
  }
  return in.ok();
}

// Picture coordinates to destination coordinates along one axis.
struct Axis {
  int from, fromSize, to, toSize;
  SInt16 Map(int v) const {
    const long long d = (long long)(v - from) * toSize;
    const long long q = d >= 0 ? d / fromSize : -((-d + fromSize - 1) / fromSize);
    return SInt16(std::clamp<long long>(to + q, -32767, 32767));
  }
  SInt16 Pen(int size) const {
    if (size <= 0) return SInt16(size);
    return SInt16(std::clamp<long long>((long long)size * toSize / fromSize, 1, 32767));
  }
};

struct Mapping {
  Axis h, v;
  Rect Map(const Rect& r) const { return Rect{v.Map(r.top), h.Map(r.left), v.Map(r.bottom), h.Map(r.right)}; }
};

// The drawing state a played operation changes, put back afterwards.
class SavedState {
 public:
  explicit SavedState(CGrafPtr port)
      : port_(port), fore_(port->rgbFgColor), back_(port->rgbBkColor), pnSize_(port->pnSize),
        pnMode_(port->pnMode), pen_(**port->pnPixPat), bk_(**port->bkPixPat), clip_(port->clipRgn) {}
  ~SavedState() {
    port_->rgbFgColor = fore_, port_->rgbBkColor = back_;
    port_->pnSize = pnSize_, port_->pnMode = pnMode_;
    **port_->pnPixPat = pen_, **port_->bkPixPat = bk_;
    if (port_->clipRgn != clip_) DisposeRgn(std::exchange(port_->clipRgn, clip_));
  }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;
  // Adds r to the clip for the played operations.
  bool ClipTo(const Rect& r) {
    RgnHandle clip = NewRgn();
    if (!clip || WriteRegion(clip, ReadRegion(clip_).Sect(Bands(r))) != noErr) {
      if (clip) DisposeRgn(clip);
      return false;
    }
    port_->clipRgn = clip;
    return true;
  }

 private:
  CGrafPtr port_;
  RGBColor fore_, back_;
  Point pnSize_;
  SInt16 pnMode_;
  PixPat pen_, bk_;
  RgnHandle clip_;
};

void PlayRect(CGrafPtr port, const Op& op, const Mapping& m) {
  port->rgbFgColor = op.fore, port->rgbBkColor = op.back;
  port->pnSize = Point{m.v.Pen(op.pen.v), m.h.Pen(op.pen.h)};
  port->pnMode = op.mode;
  const Rect r = m.Map(op.r);
  switch (op.verb) {
    case RectVerb::kFrame: **port->pnPixPat = op.pat; return FrameRect(&r);
    case RectVerb::kPaint: **port->pnPixPat = op.pat; return PaintRect(&r);
    case RectVerb::kErase: **port->bkPixPat = op.pat; return EraseRect(&r);
    case RectVerb::kInvert: return InvertRect(&r);
    case RectVerb::kFill: return FillRect(&r, &op.pat.pat1Data);
    case RectVerb::kFillC: {
      PixPatHandle pp = NewPixPat();
      if (!pp) return SetError(memFullErr);
      **pp = op.pat;
      FillCRect(&r, pp);
      DisposePixPat(pp);
      return;
    }
  }
}

// The recorded pixels go back through CopyBits in strips narrow enough for
// a pixel map row; each strip writes the destination pixels its source
// columns cover.
void PlayBits(CGrafPtr port, const Op& op, const Mapping& m) {
  port->rgbFgColor = op.fore, port->rgbBkColor = op.back;
  const Rect dst = m.Map(op.r);
  const int width = op.have.right - op.have.left, height = op.have.bottom - op.have.top;
  std::vector<UInt8> strip;
  for (int left = 0; left < width; left += kStripWidth) {
    const int w = std::min(kStripWidth, width - left);
    strip.resize(std::size_t(w) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
      std::memcpy(strip.data() + std::size_t(y) * std::size_t(w) * 4,
                  op.pixels + (std::size_t(y) * std::size_t(width) + std::size_t(left)) * 4, std::size_t(w) * 4);
    }
    PixMap pm{};
    pm.baseAddr = reinterpret_cast<Ptr>(strip.data());
    pm.rowBytes = SInt16(0x8000 | (w * 4));
    pm.bounds = Rect{op.have.top, SInt16(op.have.left + left), op.have.bottom, SInt16(op.have.left + left + w)};
    pm.pixelType = RGBDirect;
    pm.pixelSize = 32;
    pm.cmpCount = 3;
    pm.cmpSize = 8;
    pm.pixelFormat = k32ARGBPixelFormat;
    CopyBits(reinterpret_cast<const BitMap*>(&pm), GetPortBitMapForCopyBits(port), &op.src, &dst, op.mode, nullptr);
  }
}

}  // namespace

bool RecordRect(CGrafPtr port, RectVerb verb, const Rect* r, const Pattern* pat, PixPatHandle pp) {
  PictureRecording* rec = PictureOf(port);
  if (!rec) return false;
  if (!r) return true;
  PixPat ink{};
  switch (verb) {
    case RectVerb::kFrame:
    case RectVerb::kPaint: ink = **port->pnPixPat; break;
    case RectVerb::kErase: ink = **port->bkPixPat; break;
    case RectVerb::kInvert: break;
    case RectVerb::kFill:
      if (!pat) return true;
      ink.pat1Data = *pat;
      break;
    case RectVerb::kFillC:
      if (!pp || !IsHandleValid(reinterpret_cast<Handle>(pp))) return true;
      ink = **pp;
      break;
  }
  UInt8* body = Append(rec, kOpRect, kRectBody);
  if (!body) return true;
  Cursor c{body};
  *c.p++ = UInt8(verb);
  *c.p++ = 0;
  c.Box(*r);
  c.Colour(port->rgbFgColor), c.Colour(port->rgbBkColor);
  c.U16(port->pnSize.h), c.U16(port->pnSize.v);
  c.U16(port->pnMode);
  c.Pat(ink);
  return true;
}

bool RecordBits(CGrafPtr port, const Surface& src, const Rect& srcRect, const Rect& dstRect, SInt16 mode,
                RgnHandle maskRgn) {
  PictureRecording* rec = PictureOf(port);
  if (!rec) return false;
  if (maskRgn) {
    SetError(paramErr);
    return true;
  }
  Rect have;
  if (!SectRect(&srcRect, &src.bounds, &have)) have = Rect{srcRect.top, srcRect.left, srcRect.top, srcRect.left};
  const std::size_t w = std::size_t(have.right - have.left), h = std::size_t(have.bottom - have.top);
  UInt8* body = Append(rec, kOpBits, kBitsFixed + w * h * 4);
  if (!body) return true;
  Cursor c{body};
  c.U16(mode);
  c.Box(srcRect), c.Box(dstRect);
  c.Colour(port->rgbFgColor), c.Colour(port->rgbBkColor);
  c.Box(have);
  for (int y = have.top; y < have.bottom; ++y) {
    for (int x = have.left; x < have.right; ++x) c.U32(ValueToRGB(src, ReadValue(src, x, y)));
  }
  return true;
}

void DiscardPicture(CGrafPtr port) {
  delete PictureOf(port);
  port->picRecorder = nullptr;
}

}  // namespace qd

using namespace qd;

PicHandle OpenCPicture(const OpenCPicParams* newHeader) {
  CGrafPtr port = CurrentPort();
  if (!newHeader || PictureOf(port)) return SetError(paramErr), nullptr;
  Handle h = NewHandleClear(kHeaderSize);
  if (!h) return SetError(memFullErr), nullptr;
  auto pic = reinterpret_cast<PicHandle>(h);
  (**pic).picSize = SInt16(kHeaderSize);
  (**pic).picFrame = newHeader->srcRect;
  be::Put32(*h + sizeof(Picture), kStreamTag);
  port->picRecorder = new PictureRecording{HandleToID(h)};
  HidePen();
  SetError(noErr);
  return pic;
}

void ClosePicture() {
  CGrafPtr port = CurrentPort();
  PictureRecording* rec = PictureOf(port);
  if (!rec) return SetError(paramErr);
  const OSErr err = rec->err;
  DiscardPicture(port);
  ShowPen();
  SetError(err);
}

void DrawPicture(PicHandle myPicture, const Rect* dstRect) {
  Handle h = reinterpret_cast<Handle>(myPicture);
  if (!dstRect || !IsHandleValid(h) || !*h) return SetError(paramErr);
  // A copy: playing may record into this very picture, which moves its block.
  std::vector<UInt8> block(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
  std::vector<Op> ops;
  if (block.size() < std::size_t(kHeaderSize) || !Decode(block, &ops)) return SetError(paramErr);
  SetError(noErr);
  Rect frame;
  std::memcpy(&frame, block.data() + offsetof(Picture, picFrame), sizeof frame);
  const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  if (fw <= 0 || fh <= 0 || EmptyRect(dstRect)) return;
  const Mapping m{{frame.left, fw, dstRect->left, dstRect->right - dstRect->left},
                  {frame.top, fh, dstRect->top, dstRect->bottom - dstRect->top}};
  CGrafPtr port = CurrentPort();
  SavedState saved(port);
  if (!saved.ClipTo(*dstRect)) return SetError(memFullErr);
  for (const Op& op : ops) {
    if (op.opcode == kOpRect) {
      PlayRect(port, op, m);
    } else {
      PlayBits(port, op, m);
    }
  }
}

void KillPicture(PicHandle myPicture) {
  if (myPicture) DisposeHandle(reinterpret_cast<Handle>(myPicture));
}
