// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures in their stored form (version 2, extended header): recording
// rectangle drawing and pixel transfers into a handle, and playing stored
// pictures back scaled into a destination rectangle.
//
// The block: picture size (16 bits) and frame, then word-aligned operations,
// each an opcode (16 bits) and its data, all big-endian: the version
// (0x0011 0x02FF), the extended header (0x0C00), the default highlight and
// the clip, then the drawing, and the end (0x00FF). A recording keeps the
// end after its last operation, so the block is a whole picture at any time.
//
// Recorded: the colours (0x001A, 0x001B), pen size and mode (0x0007,
// 0x0008), patterns (0x0002, 0x0009, 0x000A and their colour forms 0x0012,
// 0x0013, 0x0014) and the rectangle verbs (0x0030-0x0034); pixel transfers
// from indexed maps as 0x0098 (the map's pixels, PackBits rows from 8 bytes
// up, with its colour table), from direct maps as 0x009A (32-bit pixels,
// unpacked), in strips no wider than a pixel map row holds. Played back as
// well: round rectangles with the oval size (0x000B, 0x0040-0x0044), ovals
// (0x0050-0x0054), the "same shape" forms, no-ops, the clip and comments.

#include "QDState.h"
#include "Raster.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace qd {

namespace {

enum : UInt16 {
  kOpNop = 0x0000,
  kOpClip = 0x0001,
  kOpBkPat = 0x0002,
  kOpTxFont = 0x0003,
  kOpTxFace = 0x0004,
  kOpPnSize = 0x0007,
  kOpPnMode = 0x0008,
  kOpPnPat = 0x0009,
  kOpFillPat = 0x000A,
  kOpOvSize = 0x000B,
  kOpTxSize = 0x000D,
  kOpVersion = 0x0011,
  kOpBkPixPat = 0x0012,
  kOpPnPixPat = 0x0013,
  kOpFillPixPat = 0x0014,
  kOpRGBFgCol = 0x001A,
  kOpRGBBkCol = 0x001B,
  kOpDefHilite = 0x001E,
  kOpFrameRect = 0x0030,
  kOpFrameSameRect = 0x0038,
  kOpFrameRRect = 0x0040,
  kOpFrameSameRRect = 0x0048,
  kOpFrameOval = 0x0050,
  kOpFrameSameOval = 0x0058,
  kOpPackBitsRect = 0x0098,
  kOpDirectBitsRect = 0x009A,
  kOpShortComment = 0x00A0,
  kOpLongComment = 0x00A1,
  kOpEnd = 0x00FF,
  kOpHeader = 0x0C00,
};
constexpr UInt16 kVersion2 = 0x02FF;
constexpr std::size_t kHeaderBytes = sizeof(Picture);  // size and frame
// The most rows the ovals and round rectangles of one playback may span, at
// the destination's scale. Each is made row by row over its whole height,
// wherever the clip cuts it, and a two-byte opcode repeats the last one: a
// few kilobytes of ovals scaled to the coordinate plane's height would
// otherwise keep the player for minutes. Half a million rows take well
// under a second; a larger picture is refused (paramErr), drawing
// nothing.
constexpr long long kMostShapeRows = 1 << 19;
constexpr std::size_t kPreambleBytes = 2 + 2 + 2 + 24 + 2 + 2 + 10;
constexpr UInt32 kDirectBaseAddr = 0x000000FF;
constexpr Fixed k72dpi = 72 << 16;
constexpr int kMaxRowBytes = 0x3FFE;

struct PictureRecording {
  UInt32 picture;  // the handle's ID: a picture killed while recording is never written
  OSErr err = noErr;
};

PictureRecording* PictureOf(CGrafPtr port) { return static_cast<PictureRecording*>(port->picRecorder); }

// Sequential big-endian writer into a growing byte vector.
struct Writer {
  std::vector<UInt8> bytes;
  void U8(UInt8 v) { bytes.push_back(v); }
  void U16(UInt16 v) { U8(UInt8(v >> 8)), U8(UInt8(v)); }
  void U32(UInt32 v) { U16(UInt16(v >> 16)), U16(UInt16(v)); }
  void Box(const Rect& r) { U16(r.top), U16(r.left), U16(r.bottom), U16(r.right); }
  void Colour(UInt16 opcode, const RGBColor& c) { U16(opcode), U16(c.red), U16(c.green), U16(c.blue); }
  void Raw(const void* p, std::size_t n) {
    const auto* b = static_cast<const UInt8*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  void Align() {
    if (bytes.size() & 1) U8(0);
  }
  // A pattern: the one-bit form, or the colour form for an RGB pattern.
  void Pat(UInt16 plainOp, UInt16 colourOp, const PixPat& pp) {
    if (pp.patType != kPatTypeRGB) {
      U16(plainOp);
      Raw(pp.pat1Data.pat, 8);
      return;
    }
    U16(colourOp);
    U16(UInt16(pp.patType));
    Raw(pp.pat1Data.pat, 8);
    U16(pp.patRGB.red), U16(pp.patRGB.green), U16(pp.patRGB.blue);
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

// PackBits: runs of 2 to 128 equal bytes as (1 - n, byte), literals of 1 to
// 128 bytes as (n - 1, bytes).
void PackRow(const UInt8* row, std::size_t n, std::vector<UInt8>* out) {
  std::size_t i = 0;
  while (i < n) {
    std::size_t run = 1;
    while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
    if (run >= 2) {
      out->push_back(UInt8(1 - int(run)));
      out->push_back(row[i]);
      i += run;
      continue;
    }
    std::size_t lit = 1;
    while (i + lit < n && lit < 128 && !(i + lit + 1 < n && row[i + lit] == row[i + lit + 1])) ++lit;
    out->push_back(UInt8(lit - 1));
    out->insert(out->end(), row + i, row + i + lit);
    i += lit;
  }
}

bool UnpackRow(be::Reader& in, std::size_t packed, UInt8* row, std::size_t n) {
  be::Reader src(in.Take(packed), packed);
  if (!in.ok()) return false;
  std::size_t at = 0;
  while (src.remaining() > 0) {
    const SInt8 count = SInt8(src.U8());
    if (count >= 0) {
      const std::size_t lit = std::size_t(count) + 1;
      if (at + lit > n || !src.Bytes(row + at, lit)) return false;
      at += lit;
    } else if (count != -128) {
      const std::size_t run = std::size_t(1 - count);
      const UInt8 v = src.U8();
      if (at + run > n || !src.ok()) return false;
      std::memset(row + at, v, run);
      at += run;
    }
  }
  return at == n;
}

// The part of a pixel map record a picture stores after its row bytes and
// bounds.
void PixMapFields(Writer& w, SInt16 packType, SInt16 pixelType, SInt16 pixelSize, SInt16 cmpCount,
                  SInt16 cmpSize) {
  w.U16(0);  // pmVersion
  w.U16(UInt16(packType));
  w.U32(0);  // packSize
  w.U32(UInt32(k72dpi)), w.U32(UInt32(k72dpi));
  w.U16(UInt16(pixelType)), w.U16(UInt16(pixelSize)), w.U16(UInt16(cmpCount)), w.U16(UInt16(cmpSize));
  w.U32(0), w.U32(0), w.U32(0);  // planeBytes, pmTable, pmReserved
}

// One pixel operation: the strip [left, right) of the source's `have`.
void WriteBits(Writer& w, const Surface& src, const Rect& have, int left, int right, const Rect& srcRect,
               const Rect& dstRect, SInt16 mode) {
  const Rect bounds{have.top, SInt16(left), have.bottom, SInt16(right)};
  const int width = right - left;
  if (src.direct || !src.table) {
    const int rowBytes = width * 4;
    w.U16(kOpDirectBitsRect);
    w.U32(kDirectBaseAddr);
    w.U16(UInt16(0x8000 | rowBytes));
    w.Box(bounds);
    PixMapFields(w, 1, RGBDirect, 32, 3, 8);
    w.Box(srcRect), w.Box(dstRect);
    w.U16(UInt16(mode));
    for (int y = have.top; y < have.bottom; ++y)
      for (int x = left; x < right; ++x) w.U32(ValueToRGB(src, ReadValue(src, x, y)));
    return;
  }
  const int depth = src.depth;
  const int rowBytes = (width * depth + 15) / 16 * 2;
  w.U16(kOpPackBitsRect);
  w.U16(UInt16(0x8000 | rowBytes));
  w.Box(bounds);
  PixMapFields(w, 0, 0, SInt16(depth), 1, SInt16(depth));
  w.U32(UInt32(src.table->ctSeed));
  w.U16(UInt16(src.table->ctFlags));
  w.U16(UInt16(src.entries - 1));
  for (int i = 0; i < src.entries; ++i) {
    const ColorSpec& e = src.table->ctTable[i];
    w.U16(UInt16(e.value)), w.U16(e.rgb.red), w.U16(e.rgb.green), w.U16(e.rgb.blue);
  }
  w.Box(srcRect), w.Box(dstRect);
  w.U16(UInt16(mode));
  std::vector<UInt8> row(static_cast<std::size_t>(rowBytes)), packed;
  for (int y = have.top; y < have.bottom; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = left; x < right; ++x) {
      const int bit = (x - left) * depth;
      row[std::size_t(bit / 8)] |= UInt8(ReadValue(src, x, y) << (8 - depth - bit % 8));
    }
    if (rowBytes < 8) {
      w.Raw(row.data(), row.size());
      continue;
    }
    packed.clear();
    PackRow(row.data(), row.size(), &packed);
    if (rowBytes > 250) w.U16(UInt16(packed.size()));
    else w.U8(UInt8(packed.size()));
    w.Raw(packed.data(), packed.size());
  }
  w.Align();
}

// Puts the operations in `w` before the picture's end; false (the
// recording's error set) when it cannot grow.
bool Append(PictureRecording* rec, const Writer& w) {
  Handle h = IDToHandle(rec->picture);
  if (!h || rec->err != noErr) return false;
  const Size old = GetHandleSize(h);
  if (old < Size(kHeaderBytes + kPreambleBytes + 2) || w.bytes.size() > std::size_t(0x7FFFFFFF - old)) {
    rec->err = memFullErr;
    return false;
  }
  SetHandleSize(h, old + Size(w.bytes.size()));
  if (MemError() != noErr) {
    rec->err = MemError();
    return false;
  }
  auto* block = reinterpret_cast<UInt8*>(*h);
  std::memcpy(block + old - 2, w.bytes.data(), w.bytes.size());
  be::Put16(block + old - 2 + w.bytes.size(), kOpEnd);
  be::Put16(block, UInt16(GetHandleSize(h)));
  return true;
}

// ---- Playing ----------------------------------------------------------------

enum class Shape : UInt8 { kRect, kRRect, kOval };

// One decoded drawing operation.
struct Op {
  bool bits = false;
  // Shapes: the verb and shape, and the state they draw with.
  RectVerb verb = RectVerb::kFrame;
  Shape shape = Shape::kRect;
  Point ovSize{};
  // Both: colours, pen, mode, patterns in force.
  RGBColor fore{}, back{};
  Point pen{1, 1};
  SInt16 mode = patCopy;
  PixPat penPat{}, bkPat{}, fillPat{};
  bool fillIsColour = false;
  Rect r{};
  // Pixels: the map's bounds, its form, rows and table.
  Rect src{}, bounds{};
  SInt16 pixelSize = 0;
  bool direct = false;
  int rowBytes = 0;
  std::vector<UInt8> pixels;
  std::vector<ColorSpec> table;
};

PixPat SolidPat(UInt8 byte) {
  PixPat p{};
  std::memset(p.pat1Data.pat, byte, 8);
  return p;
}

bool ReadPixPat(be::Reader& in, PixPat* out) {
  PixPat p{};
  p.patType = in.S16();
  in.Bytes(p.pat1Data.pat, 8);
  if (p.patType == kPatTypeRGB) {
    p.patRGB = ReadColour(in);
  } else if (p.patType != kPatType1Bit) {
    return false;  // full pixel patterns are not drawn here
  }
  *out = p;
  return in.ok();
}

// The pixel map of 0x0098 or 0x009A, its rectangles, mode and pixels.
bool ReadBits(be::Reader& in, bool direct, Op* op) {
  if (direct && in.U32() != kDirectBaseAddr) return false;
  const UInt16 rowWord = in.U16();
  if (!(rowWord & 0x8000)) return false;  // one-bit bitmaps are not written here
  op->rowBytes = rowWord & 0x3FFF;
  op->bounds = ReadBox(in);
  in.U16();
  const SInt16 packType = in.S16();
  in.U32(), in.U32(), in.U32();
  const SInt16 pixelType = in.S16();
  op->pixelSize = in.S16();
  in.U16(), in.U16(), in.U32(), in.U32(), in.U32();
  const int width = op->bounds.right - op->bounds.left, height = op->bounds.bottom - op->bounds.top;
  if (!in.ok() || width < 0 || height < 0 || op->rowBytes > kMaxRowBytes) return false;
  op->direct = direct;
  if (direct) {
    if (pixelType != RGBDirect || op->pixelSize != 32 || (packType != 1 && op->rowBytes >= 8) ||
        op->rowBytes < width * 4)
      return false;
  } else {
    if (pixelType != 0 || (op->pixelSize != 1 && op->pixelSize != 2 && op->pixelSize != 4 && op->pixelSize != 8) ||
        packType != 0 || op->rowBytes * 8 < width * op->pixelSize)
      return false;
    in.U32(), in.U16();
    const int entries = in.S16() + 1;
    if (!in.ok() || entries < 1 || entries > 256) return false;
    op->table.resize(std::size_t(entries));
    for (ColorSpec& e : op->table) {
      e.value = in.S16();
      e.rgb = ReadColour(in);
    }
  }
  op->src = ReadBox(in);
  op->r = ReadBox(in);
  op->mode = in.S16();
  if (!in.ok()) return false;
  const std::size_t rowBytes = std::size_t(op->rowBytes);
  // The rows must be there before their room is made: unpacked rows whole,
  // packed ones at least as runs of 128 bytes with their counts.
  const bool packed = !direct && rowBytes >= 8;
  const std::size_t least = packed ? 1 + (rowBytes + 127) / 128 * 2 : rowBytes;
  if (least * std::size_t(height) > in.remaining()) return false;
  op->pixels.resize(rowBytes * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    UInt8* row = op->pixels.data() + std::size_t(y) * rowBytes;
    if (direct || rowBytes < 8) {
      if (!in.Bytes(row, rowBytes)) return false;
      continue;
    }
    const std::size_t packed = rowBytes > 250 ? in.U16() : in.U8();
    if (!UnpackRow(in, packed, row, rowBytes)) return false;
  }
  return true;
}

// The stored picture's operations; false for anything that is not a whole
// version-2 picture of the opcodes above.
bool Decode(const std::vector<UInt8>& block, std::vector<Op>* ops) {
  be::Reader in(block.data(), block.size());
  if (!in.Seek(kHeaderBytes) || in.U16() != kOpVersion || in.U16() != kVersion2) return false;
  Op state;
  state.fore = RGBColor{0, 0, 0}, state.back = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
  state.penPat = state.fillPat = SolidPat(0xFF);
  state.bkPat = SolidPat(0);
  Rect last[3]{};
  while (in.ok()) {
    if (in.offset() & 1) in.U8();
    const UInt16 opcode = in.U16();
    if (!in.ok()) return false;
    if (opcode == kOpEnd) return true;
    switch (opcode) {
      case kOpNop:
      case kOpDefHilite: break;
      case kOpHeader: in.Take(24); break;
      case kOpClip: {
        const UInt16 size = in.U16();
        if (size < 10) return false;
        in.Take(size - 2u);
        break;
      }
      case kOpBkPat: in.Bytes(state.bkPat.pat1Data.pat, 8), state.bkPat.patType = kPatType1Bit; break;
      case kOpPnPat: in.Bytes(state.penPat.pat1Data.pat, 8), state.penPat.patType = kPatType1Bit; break;
      case kOpFillPat:
        in.Bytes(state.fillPat.pat1Data.pat, 8), state.fillPat.patType = kPatType1Bit;
        state.fillIsColour = false;
        break;
      case kOpBkPixPat: if (!ReadPixPat(in, &state.bkPat)) return false; break;
      case kOpPnPixPat: if (!ReadPixPat(in, &state.penPat)) return false; break;
      case kOpFillPixPat:
        if (!ReadPixPat(in, &state.fillPat)) return false;
        state.fillIsColour = true;
        break;
      case kOpTxFont:
      case kOpPnMode:
      case kOpTxSize:
      case kOpShortComment: {
        const SInt16 v = in.S16();
        if (opcode == kOpPnMode) state.mode = v;
        break;
      }
      case kOpTxFace: in.U8(); break;
      case kOpPnSize: state.pen.v = in.S16(), state.pen.h = in.S16(); break;
      case kOpOvSize: state.ovSize.v = in.S16(), state.ovSize.h = in.S16(); break;
      case kOpRGBFgCol: state.fore = ReadColour(in); break;
      case kOpRGBBkCol: state.back = ReadColour(in); break;
      case kOpLongComment: {
        in.U16();
        in.Take(in.U16());
        break;
      }
      case kOpPackBitsRect:
      case kOpDirectBitsRect: {
        Op op = state;
        op.bits = true;
        if (!ReadBits(in, opcode == kOpDirectBitsRect, &op)) return false;
        ops->push_back(std::move(op));
        break;
      }
      default: {
        // The shapes: frame, paint, erase, invert, fill of a rectangle, a
        // round rectangle or an oval, with its rectangle or the last one.
        const int group = (opcode - kOpFrameRect) >> 4;
        const bool same = opcode & 0x8;
        const int verb = opcode & 0x7;
        if (opcode < kOpFrameRect || opcode > kOpFrameSameOval + 4 || verb > 4) return false;
        Op op = state;
        op.shape = Shape(group);
        op.verb = verb == 4 && state.fillIsColour ? RectVerb::kFillC : RectVerb(verb);
        op.r = same ? last[group] : ReadBox(in);
        last[group] = op.r;
        ops->push_back(std::move(op));
        break;
      }
    }
  }
  return false;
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

void PlayShape(CGrafPtr port, const Op& op, const Mapping& m) {
  port->rgbFgColor = op.fore, port->rgbBkColor = op.back;
  port->pnSize = Point{m.v.Pen(op.pen.v), m.h.Pen(op.pen.h)};
  port->pnMode = op.mode;
  **port->pnPixPat = op.penPat;
  **port->bkPixPat = op.bkPat;
  const Rect r = m.Map(op.r);
  const SInt16 ow = m.h.Pen(op.ovSize.h), oh = m.v.Pen(op.ovSize.v);
  const Pattern* fill = &op.fillPat.pat1Data;
  switch (op.shape) {
    case Shape::kRect:
      switch (op.verb) {
        case RectVerb::kFrame: return FrameRect(&r);
        case RectVerb::kPaint: return PaintRect(&r);
        case RectVerb::kErase: return EraseRect(&r);
        case RectVerb::kInvert: return InvertRect(&r);
        case RectVerb::kFill: return FillRect(&r, fill);
        case RectVerb::kFillC: {
          PixPatHandle pp = NewPixPat();
          if (!pp) return SetError(memFullErr);
          **pp = op.fillPat;
          FillCRect(&r, pp);
          DisposePixPat(pp);
          return;
        }
      }
      return;
    case Shape::kRRect:
      switch (op.verb) {
        case RectVerb::kFrame: return FrameRoundRect(&r, ow, oh);
        case RectVerb::kPaint: return PaintRoundRect(&r, ow, oh);
        case RectVerb::kErase: return EraseRoundRect(&r, ow, oh);
        case RectVerb::kInvert: return InvertRoundRect(&r, ow, oh);
        default: return FillRoundRect(&r, ow, oh, fill);
      }
    case Shape::kOval:
      switch (op.verb) {
        case RectVerb::kFrame: return FrameOval(&r);
        case RectVerb::kPaint: return PaintOval(&r);
        case RectVerb::kErase: return EraseOval(&r);
        case RectVerb::kInvert: return InvertOval(&r);
        default: return FillOval(&r, fill);
      }
  }
}

void PlayBits(CGrafPtr port, const Op& op, const Mapping& m) {
  port->rgbFgColor = op.fore, port->rgbBkColor = op.back;
  const Rect dst = m.Map(op.r);
  PixMap pm{};
  pm.baseAddr = reinterpret_cast<Ptr>(const_cast<UInt8*>(op.pixels.data()));
  pm.rowBytes = SInt16(0x8000 | op.rowBytes);
  pm.bounds = op.bounds;
  pm.pixelSize = op.pixelSize;
  CTabHandle table = nullptr;
  if (op.direct) {
    pm.pixelType = RGBDirect;
    pm.cmpCount = 3;
    pm.cmpSize = 8;
    pm.pixelFormat = k32ARGBPixelFormat;
  } else {
    pm.cmpCount = 1;
    pm.cmpSize = op.pixelSize;
    pm.pixelFormat = OSType(op.pixelSize);
    table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(int(op.table.size()))));
    if (!table) return SetError(memFullErr);
    (**table).ctSize = SInt16(op.table.size() - 1);
    std::copy(op.table.begin(), op.table.end(), (**table).ctTable);
    pm.pmTable = table;
  }
  if (op.pixels.empty()) pm.baseAddr = reinterpret_cast<Ptr>(&pm);  // an empty map: nothing is read
  CopyBits(reinterpret_cast<const BitMap*>(&pm), GetPortBitMapForCopyBits(port), &op.src, &dst, op.mode, nullptr);
  if (table) DisposeHandle(reinterpret_cast<Handle>(table));
}

}  // namespace

bool RecordRect(CGrafPtr port, RectVerb verb, const Rect* r, const Pattern* pat, PixPatHandle pp) {
  PictureRecording* rec = PictureOf(port);
  if (!rec) return false;
  if (!r) return true;
  Writer w;
  w.Colour(kOpRGBFgCol, port->rgbFgColor);
  w.Colour(kOpRGBBkCol, port->rgbBkColor);
  switch (verb) {
    case RectVerb::kFrame:
    case RectVerb::kPaint:
      w.U16(kOpPnSize), w.U16(UInt16(port->pnSize.v)), w.U16(UInt16(port->pnSize.h));
      w.U16(kOpPnMode), w.U16(UInt16(port->pnMode));
      w.Pat(kOpPnPat, kOpPnPixPat, **port->pnPixPat);
      break;
    case RectVerb::kErase: w.Pat(kOpBkPat, kOpBkPixPat, **port->bkPixPat); break;
    case RectVerb::kInvert: break;
    case RectVerb::kFill: {
      if (!pat) return true;
      PixPat plain{};
      plain.pat1Data = *pat;
      w.Pat(kOpFillPat, kOpFillPixPat, plain);
      break;
    }
    case RectVerb::kFillC: {
      if (!pp || !IsHandleValid(reinterpret_cast<Handle>(pp))) return true;
      // A one-bit colour pattern still fills as a colour pattern.
      w.U16(kOpFillPixPat);
      w.U16(UInt16((**pp).patType));
      w.Raw((**pp).pat1Data.pat, 8);
      if ((**pp).patType == kPatTypeRGB) w.U16((**pp).patRGB.red), w.U16((**pp).patRGB.green), w.U16((**pp).patRGB.blue);
      break;
    }
  }
  w.U16(UInt16(kOpFrameRect + UInt16(std::min(UInt8(verb), UInt8(RectVerb::kFill)))));
  w.Box(*r);
  Append(rec, w);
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
  Writer w;
  w.Colour(kOpRGBFgCol, port->rgbFgColor);
  w.Colour(kOpRGBBkCol, port->rgbBkColor);
  // Each strip writes the destination pixels its source columns cover.
  const bool direct = src.direct || !src.table;
  const int stripWidth = direct ? kMaxRowBytes / 4 : (kMaxRowBytes * 8 / src.depth) & ~15;
  int left = have.left;
  do {
    const int right = std::min<int>(have.right, left + stripWidth);
    WriteBits(w, src, have, left, right, srcRect, dstRect, mode);
    left = right;
  } while (left < have.right);
  Append(rec, w);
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
  Writer w;
  w.U16(0);
  w.Box(newHeader->srcRect);
  w.U16(kOpVersion), w.U16(kVersion2);
  w.U16(kOpHeader);
  w.U16(UInt16(newHeader->version)), w.U16(UInt16(newHeader->reserved1));
  w.U32(UInt32(newHeader->hRes)), w.U32(UInt32(newHeader->vRes));
  w.Box(newHeader->srcRect);
  w.U32(UInt32(newHeader->reserved2));
  w.U16(kOpDefHilite);
  w.U16(kOpClip), w.U16(10), w.Box(newHeader->srcRect);
  w.U16(kOpEnd);
  Handle h = NewHandle(Size(w.bytes.size()));
  if (!h) return SetError(memFullErr), nullptr;
  std::memcpy(*h, w.bytes.data(), w.bytes.size());
  be::Put16(*h, UInt16(w.bytes.size()));
  port->picRecorder = new PictureRecording{HandleToID(h)};
  HidePen();
  SetError(noErr);
  return reinterpret_cast<PicHandle>(h);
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
  if (block.size() < kHeaderBytes || !Decode(block, &ops)) return SetError(paramErr);
  SetError(noErr);
  Rect frame{};
  QDGetPictureBounds(myPicture, &frame);
  const int fw = frame.right - frame.left, fh = frame.bottom - frame.top;
  if (fw <= 0 || fh <= 0 || EmptyRect(dstRect)) return;
  const Mapping m{{frame.left, fw, dstRect->left, dstRect->right - dstRect->left},
                  {frame.top, fh, dstRect->top, dstRect->bottom - dstRect->top}};
  long long rows = 0;
  for (const Op& op : ops) {
    if (op.bits || op.shape == Shape::kRect) continue;  // a rectangle is one band
    const Rect r = m.Map(op.r);
    rows += std::max(0, r.bottom - r.top);
  }
  if (rows > kMostShapeRows) return SetError(paramErr);
  CGrafPtr port = CurrentPort();
  SavedState saved(port);
  if (!saved.ClipTo(*dstRect)) return SetError(memFullErr);
  for (const Op& op : ops) {
    if (op.bits) {
      PlayBits(port, op, m);
    } else {
      PlayShape(port, op, m);
    }
  }
}

void KillPicture(PicHandle myPicture) {
  if (myPicture) DisposeHandle(reinterpret_cast<Handle>(myPicture));
}

PicHandle GetPicture(SInt16 pictureID) { return reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), pictureID)); }

OSErr QDGetPictureBounds(PicHandle picH, Rect* outRect) {
  Handle h = reinterpret_cast<Handle>(picH);
  if (!outRect) return paramErr;
  *outRect = Rect{};
  if (!IsHandleValid(h) || !*h || GetHandleSize(h) < Size(sizeof(Picture))) return paramErr;
  be::Reader in(*h + 2, 8);
  *outRect = ReadBox(in);
  return noErr;
}
