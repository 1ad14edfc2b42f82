// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel access, colour mapping and pattern fills.

#include "Raster.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <array>
#include <climits>
#include <mutex>
#include <utility>
#include <vector>

namespace qd {

// Turns a BitMap or PixMap into a Surface, then reads, writes, fills and blends its pixels.
// SurfaceOf checks the map and picks depth and colour table; MakeInk uses a ColorMapper to turn
// colours into pixel values of that Surface, and FillBands lays the ink down band by band, while
// BlendBands mixes by coverage. Both fills note their area in a shared record behind a mutex
// before they write, and TakeDrawnPixels hands that record over and starts an empty one. A Surface
// borrows its pixels and table, so it must not outlive them.
RGB24 ToRGB24(const RGBColor& c) { return (RGB24(c.red >> 8) << 16) | (RGB24(c.green >> 8) << 8) | (c.blue >> 8); }

RGBColor FromRGB24(RGB24 c) {
  // The mask lets callers pass a shifted colour with higher components still in it. ToRGB24 keeps
  // the high byte, so a colour survives the trip there and back unchanged.
  auto widen = [](UInt32 v) { return UInt16((v & 0xFF) * 0x101); };
  return RGBColor{widen(c >> 16), widen(c >> 8), widen(c)};
}

UInt32 Surface::InvertMask() const {
  // At 4 bits the mask is 15, so exclusive-or turns value 3 into 12. This complements the index,
  // not the colour the table shows for it.
  if (!direct) return (1u << depth) - 1;
  return depth == 16 ? 0x7FFFu : 0xFFFFFFu;
}

namespace {

// Storage for a built-in colour table of up to 256 entries.
struct TableStore {
  // Raw bytes, because a ColorTable record is followed by as many entries as its size field says;
  // the alignment makes the cast in table() valid.
  alignas(ColorTable) unsigned char bytes[ColorTableSize(256)];
  ColorTable* table() { return reinterpret_cast<ColorTable*>(bytes); }
};

void SetEntry(ColorTable* t, int i, UInt16 r, UInt16 g, UInt16 b) {
  t->ctTable[i].value = SInt16(i);
  t->ctTable[i].rgb = RGBColor{r, g, b};
}

// Needs at least two entries, as the step divides by entries - 1. With four, the levels are
// 0xFFFF, 0xAAAA, 0x5555 and 0.
void FillGreyRamp(ColorTable* t, int entries) {
  t->ctSeed = entries;
  t->ctFlags = 0;
  // ctSize holds the last index, not the count; DescribeIndexedTable adds the one back.
  t->ctSize = SInt16(entries - 1);
  for (int i = 0; i < entries; ++i) {
    auto v = UInt16(0xFFFF - UInt32(i) * 0xFFFF / UInt32(entries - 1));
    SetEntry(t, i, v, v, v);
  }
}

void FillStandard8(ColorTable* t) {
  t->ctSeed = 8;
  t->ctFlags = 0;
  t->ctSize = 255;
  // The 6 x 6 x 6 cube from white, without its black corner.
  for (int i = 0; i < 215; ++i) {
    auto level = [](int l) { return UInt16(l * 0x3333); };
    // Blue changes fastest and red slowest. Entry 0 has level 5 in each component, which is white;
    // entry 214 has levels 0, 0, 1, the darkest blue of the cube. Entry 215 would be black, which
    // goes to 255 instead.
    SetEntry(t, i, level(5 - i / 36), level(5 - (i / 6) % 6), level(5 - i % 6));
  }
  // Ramps of the levels between the cube's: 0xEE, 0xDD, 0xBB, ... 0x11.
  static constexpr std::array<UInt16, 10> kRamp = {0xEEEE, 0xDDDD, 0xBBBB, 0xAAAA, 0x8888,
                                                   0x7777, 0x5555, 0x4444, 0x2222, 0x1111};
  // Four ramps of ten fill 215 to 254 and leave exactly the last slot for black.
  int i = 215;
  for (UInt16 v : kRamp) SetEntry(t, i++, v, 0, 0);
  for (UInt16 v : kRamp) SetEntry(t, i++, 0, v, 0);
  for (UInt16 v : kRamp) SetEntry(t, i++, 0, 0, v);
  for (UInt16 v : kRamp) SetEntry(t, i++, v, v, v);
  SetEntry(t, 255, 0, 0, 0);
}

inline UInt8* PixelRow(const Surface& s, int y) { return s.base + long(y - s.bounds.top) * s.rowBytes; }

}  // namespace

const ColorTable* GreyTable(int depth) {
  static std::array<TableStore, 4> stores;
  // Initialising a static local runs the fill once, even when threads arrive together, and later
  // calls only read the tables.
  static const bool built = [] {
    // Halving the depth gives slots 0, 1 and 2 for 1, 2 and 4 bits; 8 would give 4, so it is sent
    // to slot 3.
    for (int d : {1, 2, 4, 8}) FillGreyRamp(stores[std::size_t(d == 8 ? 3 : d / 2)].table(), 1 << d);
    return true;
  }();
  (void)built;
  switch (depth) {
    case 1: return stores[0].table();
    case 2: return stores[1].table();
    case 4: return stores[2].table();
    case 8: return stores[3].table();
    default: return nullptr;
  }
}

const ColorTable* StandardTable(int depth) {
  static TableStore standard8;
  static const bool built = (FillStandard8(standard8.table()), true);
  (void)built;
  return depth == 8 ? standard8.table() : GreyTable(depth);
}

namespace {

// The standard table is set first, so each early return below leaves a complete, usable
// description.
void DescribeIndexedTable(CTabHandle table, int depth, Surface* out) {
  out->table = StandardTable(depth);
  out->entries = 1 << depth;
  Handle h = reinterpret_cast<Handle>(table);
  if (!table || !IsHandleValid(h) || !*h) return;
  Size size = GetHandleSize(h);
  if (size < ColorTableSize(1)) return;
  // Eight bytes of header, then eight bytes an entry. A block of 88 bytes holds 10 entries, so a
  // ctSize of 255 still yields only 10, and lookups stay inside the block.
  long held = (size - 8) / 8;
  long claimed = long((**table).ctSize) + 1;
  long usable = std::min(held, claimed);
  // A negative ctSize claims no entries and leaves the standard table in place.
  if (usable <= 0) return;
  // This is the block's address, not the handle: the Surface is good only while the block stays
  // where it is.
  out->table = *table;
  out->entries = int(std::min<long>(usable, 1L << depth));
}

}  // namespace

// Sets only the format fields; base, rowBytes and bounds remain the caller's to fill.
bool FormatOf(const PixMap& pm, Surface* out) {
  out->depth = pm.pixelSize;
  out->direct = false;
  switch (pm.pixelSize) {
    case 1: case 2: case 4: case 8:
      DescribeIndexedTable(pm.pmTable, pm.pixelSize, out);
      return true;
    case 16: case 32:
      out->direct = true;
      out->table = nullptr;
      out->entries = 0;
      return true;
    default:
      return false;
  }
}

namespace {

constexpr std::size_t kDrawnKept = 32;
// Rectangles kept a buffer before they become the one around them all, and
// the spans a drawing may have before it is noted as its bounds.
constexpr std::size_t kAreasKept = 16, kSpansApart = 4;

struct DrawnNotes {
  std::mutex lock;
  DrawnPixels drawn;
};

// The record is allocated once and not freed, so no destructor at exit can take it from under late
// drawing.
DrawnNotes& Drawn() {
  static DrawnNotes* notes = new DrawnNotes;  // drawing goes on during exit
  return *notes;
}

// The buffer's entry, made if new; null once every buffer counts as drawn.
DrawnPixels::Buffer* Entry(DrawnPixels& drawn, const void* base) {
  if (drawn.all) return nullptr;
  // Find is const, but the record passed in is not, so writing through the result is allowed. The
  // caller must hold the lock and use the pointer before the next Entry call, since adding a
  // buffer can move the others.
  if (const DrawnPixels::Buffer* b = drawn.Find(base)) return const_cast<DrawnPixels::Buffer*>(b);
  // The 33rd distinct buffer gives up the list: from then until the next TakeDrawnPixels nothing
  // more is stored.
  if (drawn.buffers.size() == kDrawnKept) {
    drawn.buffers.clear();
    drawn.all = true;
    return nullptr;
  }
  drawn.buffers.push_back(DrawnPixels::Buffer{base, {}, false});
  return &drawn.buffers.back();
}

// A rectangle inside one already held adds nothing. The 17th that is not merges with the 16 held
// into one, and collecting goes on from there.
void AddArea(std::vector<Rect>& areas, Rect r) {
  for (const Rect& a : areas)
    if (r.top >= a.top && r.left >= a.left && r.bottom <= a.bottom && r.right <= a.right) return;
  if (areas.size() < kAreasKept) {
    areas.push_back(r);
    return;
  }
  for (const Rect& a : areas) UnionRect(&a, &r, &r);
  areas.assign(1, r);
}

}  // namespace

DrawnPixels TakeDrawnPixels() {
  DrawnNotes& n = Drawn();
  std::lock_guard<std::mutex> guard(n.lock);
  // The swap happens under the lock, so a drawing is noted either in the record returned or in the
  // fresh one, and `all` starts false again.
  return std::exchange(n.drawn, DrawnPixels{});
}

void NoteDrawn(const Surface& s) {
  DrawnNotes& n = Drawn();
  std::lock_guard<std::mutex> guard(n.lock);
  if (DrawnPixels::Buffer* b = Entry(n.drawn, s.base)) {
    b->whole = true;
    // Once `whole` is set the rectangles are ignored, and later area notes for this buffer return
    // early.
    b->areas.clear();
  }
}

void NoteDrawn(const Surface& s, const Bands& area) {
  if (area.empty()) return;
  std::vector<Rect> rects;
  std::size_t spans = 0;
  // The edges in xs come in pairs, left then right, so half their number is the span count.
  for (const Band& band : area.bands()) spans += band.xs.size() / 2;
  // Clips to the surface, then makes coordinates relative to its first pixel. With bounds.left 10,
  // a span from 12 to 20 becomes 2 to 10. What clips away to nothing is dropped.
  const auto local = [&](int top, int left, int bottom, int right) {
    Rect r{SInt16(std::max(top, int(s.bounds.top)) - s.bounds.top),
           SInt16(std::max(left, int(s.bounds.left)) - s.bounds.left),
           SInt16(std::min(bottom, int(s.bounds.bottom)) - s.bounds.top),
           SInt16(std::min(right, int(s.bounds.right)) - s.bounds.left)};
    if (r.top < r.bottom && r.left < r.right) rects.push_back(r);
  };
  if (spans > kSpansApart) {
    const Rect b = area.Bounds();
    local(b.top, b.left, b.bottom, b.right);
  } else {
    for (const Band& band : area.bands())
      for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) local(band.top, band.xs[i], band.bottom, band.xs[i + 1]);
  }
  // Leaves before the lock, so drawing wholly outside the surface makes no entry and uses up none
  // of the 32 places.
  if (rects.empty()) return;
  DrawnNotes& n = Drawn();
  std::lock_guard<std::mutex> guard(n.lock);
  DrawnPixels::Buffer* b = Entry(n.drawn, s.base);
  if (!b || b->whole) return;
  for (const Rect& r : rects) AddArea(b->areas, r);
}

bool SurfaceOf(const BitMap* bits, Surface* out) {
  if (!bits || !bits->baseAddr) return false;
  // Filled as a local and copied out at the end, so a failure leaves *out as it was.
  Surface s;
  s.base = reinterpret_cast<UInt8*>(bits->baseAddr);
  s.bounds = bits->bounds;
  // The high bit of rowBytes marks a PixMap. The flag bits must be masked off before the number is
  // used: 0x8050 means 80 bytes a row.
  const bool isPixMap = (bits->rowBytes & 0x8000) != 0;
  s.rowBytes = bits->rowBytes & (isPixMap ? 0x3FFF : 0x7FFF);
  if (isPixMap) {
    if (!FormatOf(*reinterpret_cast<const PixMap*>(bits), &s)) return false;
  } else {
    s.depth = 1;
    s.table = StandardTable(1);
    s.entries = 2;
  }
  long width = long(s.bounds.right) - s.bounds.left;
  // A row must hold its pixels rounded up to whole bytes: 10 pixels of 1 bit need 2 bytes, of 4
  // bits 5. An empty width passes, as there is nothing to read.
  if (width > 0 && s.rowBytes < (width * s.depth + 7) / 8) return false;
  *out = s;
  return true;
}

bool SurfaceOf(PixMapHandle pm, Surface* out) {
  if (!pm || !IsHandleValid(reinterpret_cast<Handle>(pm)) || !*pm) return false;
  // A PixMap begins with the same fields as a BitMap, and the flag in rowBytes tells the other
  // overload which it has.
  return SurfaceOf(reinterpret_cast<const BitMap*>(*pm), out);
}

UInt32 ReadValue(const Surface& s, int x, int y) {
  const UInt8* row = PixelRow(s, y);
  long col = x - s.bounds.left;
  switch (s.depth) {
    case 32: {
      const UInt8* p = row + col * 4;
      return (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3];
    }
    case 16: return be::Get16(row + col * 2) & 0x7FFFu;
    case 8: return row[col];
    default: {
      long bit = col * s.depth;
      // Pixels are packed from the high bits down. At 2 bits, column 5 starts at bit 10: byte 1,
      // two bits in, so the shift is 4.
      int shift = 8 - s.depth - int(bit & 7);
      return (row[bit >> 3] >> shift) & ((1u << s.depth) - 1);
    }
  }
}

// Does not note the pixel as drawn; FillBands and BlendBands do that once for their whole area.
void WriteValue(const Surface& s, int x, int y, UInt32 v) {
  UInt8* row = PixelRow(s, y);
  long col = x - s.bounds.left;
  switch (s.depth) {
    case 32: {
      UInt8* p = row + col * 4;
      p[1] = UInt8(v >> 16);
      p[2] = UInt8(v >> 8);
      p[3] = UInt8(v);
      return;
    }
    case 16: {
      UInt8* p = row + col * 2;
      // The top bit is not colour and is carried over from the old pixel, as the 32-bit case
      // leaves byte 0 alone.
      be::Put16(p, UInt16((be::Get16(p) & 0x8000u) | (v & 0x7FFFu)));
      return;
    }
    case 8: row[col] = UInt8(v); return;
    default: {
      long bit = col * s.depth;
      int shift = 8 - s.depth - int(bit & 7);
      // Neighbours in the same byte must survive. At 4 bits, column 1 has shift 0 and mask 0x0F,
      // so the high half is kept; excess bits of v are cut off.
      UInt8 mask = UInt8(((1u << s.depth) - 1) << shift);
      UInt8& b = row[bit >> 3];
      b = UInt8((b & ~mask) | ((v << shift) & mask));
      return;
    }
  }
}

RGB24 ValueToRGB(const Surface& s, UInt32 v) {
  if (s.direct) {
    if (s.depth == 32) return v & 0xFFFFFF;
    // Repeating the top bits makes 31 become 255 rather than 248, and 16 become 132. Map truncates
    // back to the same five bits.
    auto widen = [](UInt32 c5) { return (c5 << 3) | (c5 >> 2); };
    return (widen((v >> 10) & 31) << 16) | (widen((v >> 5) & 31) << 8) | widen(v & 31);
  }
  if (long(v) >= s.entries) return 0;  // a value the table does not hold shows black
  return ToRGB24(s.table->ctTable[v].rgb);
}

UInt32 ColorMapper::Map(RGB24 c) {
  if (s_.direct) {
    if (s_.depth == 32) return c & 0xFFFFFF;
    // Keeps the top five bits of each component: 0xFF8000 gives 31, 16 and 0, which is 0x7E00.
    return (((c >> 19) & 31) << 10) | (((c >> 11) & 31) << 5) | ((c >> 3) & 31);
  }
  // The search walks the whole table, so answers are remembered by colour. They hold only while
  // the surface's table stays unchanged.
  if (auto it = cache_.find(c); it != cache_.end()) return it->second;
  int r = int(c >> 16) & 0xFF, g = int(c >> 8) & 0xFF, b = int(c) & 0xFF;
  UInt32 best = 0;
  int bestDist = INT_MAX;
  // An exact match ends the search early. With no entries the result is 0.
  for (int i = 0; i < s_.entries && bestDist != 0; ++i) {
    const RGBColor& e = s_.table->ctTable[i].rgb;
    int dr = r - (e.red >> 8), dg = g - (e.green >> 8), db = b - (e.blue >> 8);
    int d = dr * dr + dg * dg + db * db;
    if (d < bestDist) bestDist = d, best = UInt32(i);
  }
  cache_.emplace(c, best);
  return best;
}

Ink MakeInk(const Surface& s, SInt16 mode, const Pattern& pat, const RGBColor& fore, const RGBColor& back) {
  Ink ink;
  static constexpr PatOp kOps[4] = {PatOp::kCopy, PatOp::kOr, PatOp::kXor, PatOp::kBic};
  // The low two bits choose the operation, so kOps must keep this order, and bit 2 inverts the
  // pattern. Mode 13, notPatOr, gives kOr with the pattern inverted; higher bits are ignored.
  ink.op = kOps[mode & 3];
  ink.pat = pat;
  if (mode & 4) {
    for (UInt8& row : ink.pat.pat) row = UInt8(~row);
  }
  ColorMapper map(s);
  ink.fore = map.Map(ToRGB24(fore));
  ink.back = map.Map(ToRGB24(back));
  return ink;
}

namespace {

// The value a pixel under pattern bit `on` becomes, or false to leave it.
inline bool Apply(const Ink& ink, bool on, UInt32 current, UInt32 invert, UInt32* out) {
  // Only kXor looks at `current`, and only kCopy writes under both 0 and 1 bits. *out may be set
  // even when the result is false.
  switch (ink.op) {
    case PatOp::kCopy: *out = on ? ink.fore : ink.back; return true;
    case PatOp::kOr: *out = ink.fore; return on;
    case PatOp::kXor: *out = current ^ invert; return on;
    case PatOp::kBic: *out = ink.back; return on;
  }
  return false;
}

// 32-bit rows are walked with a pointer; the colour bytes are 1 to 3.
void FillRow32(UInt8* p, int x0, int x1, UInt8 patRow, const Ink& ink) {
  // p must start at column x0; it advances in the loop header so that `continue` keeps it in step
  // with x.
  for (int x = x0; x < x1; ++x, p += 4) {
    // The leftmost pixel takes the high bit: x = 10 uses bit 5. Masking also works for negative x,
    // where -1 counts as 7.
    bool on = (patRow >> (7 - (x & 7))) & 1;
    UInt32 current = (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3], v;
    if (!Apply(ink, on, current, 0xFFFFFF, &v)) continue;
    p[1] = UInt8(v >> 16);
    p[2] = UInt8(v >> 8);
    p[3] = UInt8(v);
  }
}

}  // namespace

void FillBands(const Surface& s, const Bands& area, const Ink& ink) {
  NoteDrawn(s, area);
  const UInt32 invert = s.InvertMask();
  for (const Band& band : area.bands()) {
    int top = std::max(band.top, int(s.bounds.top)), bottom = std::min(band.bottom, int(s.bounds.bottom));
    for (int y = top; y < bottom; ++y) {
      const UInt8 patRow = ink.pat.pat[y & 7];
      for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
        int x0 = std::max(band.xs[i], int(s.bounds.left)), x1 = std::min(band.xs[i + 1], int(s.bounds.right));
        if (s.depth == 32) {
          FillRow32(PixelRow(s, y) + long(x0 - s.bounds.left) * 4, x0, x1, patRow, ink);
          continue;
        }
        for (int x = x0; x < x1; ++x) {
          bool on = (patRow >> (7 - (x & 7))) & 1;
          UInt32 v;
          // Reading the old pixel is needed for kXor alone, so other modes skip it.
          if (Apply(ink, on, ink.op == PatOp::kXor ? ReadValue(s, x, y) : 0, invert, &v)) WriteValue(s, x, y, v);
        }
      }
    }
  }
}

// Collects runs row by row, each row closed as a band one pixel high. Coverage 0, 40, 200, 0 with
// left 10 gives 11 to 13 at threshold 1, but 12 to 13 at 128.
Bands Coverage::Area(int threshold) const {
  Bands out;
  for (int y = 0; y < height; ++y) {
    const UInt8* row = alpha.data() + std::size_t(y) * std::size_t(width);
    for (int x = 0; x < width;) {
      if (row[x] < threshold) {
        ++x;
        continue;
      }
      int end = x;
      while (end < width && row[end] >= threshold) ++end;
      out.AddSpan(left + x, left + end);
      x = end;
    }
    out.CloseBand(top + y, top + y + 1);
  }
  return out;
}

void BlendBands(const Surface& s, const Bands& area, const Coverage& mask) {
  if (mask.rowColor.empty()) return;
  NoteDrawn(s, area);
  ColorMapper map(s);
  for (const Band& band : area.bands()) {
    // Clipping to the mask as well keeps At and rowColor within their vectors.
    const int top = std::max({band.top, int(s.bounds.top), mask.top});
    const int bottom = std::min({band.bottom, int(s.bounds.bottom), mask.top + mask.height});
    for (int y = top; y < bottom; ++y) {
      const RGB24 c = mask.rowColor[mask.rowColor.size() == 1 ? 0 : std::size_t(y - mask.top)];
      for (std::size_t i = 0; i + 1 < band.xs.size(); i += 2) {
        const int x0 = std::max({band.xs[i], int(s.bounds.left), mask.left});
        const int x1 = std::min({band.xs[i + 1], int(s.bounds.right), mask.left + mask.width});
        for (int x = x0; x < x1; ++x) {
          const unsigned a = mask.At(x, y);
          if (a == 0) continue;
          // Full coverage needs no old pixel, and an indexed pixel cannot hold a mixture, so both
          // are written outright or left alone.
          if (!s.direct || a == 255) {
            if (a >= 128) WriteValue(s, x, y, map.Map(c));
            continue;
          }
          const RGB24 d = ValueToRGB(s, ReadValue(s, x, y));
          RGB24 out = 0;
          for (int shift = 0; shift <= 16; shift += 8) {
            const unsigned dc = (d >> shift) & 0xFF, sc = (c >> shift) & 0xFF;
            // Adding 127 rounds to the nearest level. Mixing 200 over 100 at coverage 128 gives
            // 38427 / 255 = 150.
            out |= RGB24((sc * a + dc * (255 - a) + 127) / 255) << shift;
          }
          WriteValue(s, x, y, map.Map(out));
        }
      }
    }
  }
}

}  // namespace qd
