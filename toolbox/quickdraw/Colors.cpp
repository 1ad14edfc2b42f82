// SPDX-License-Identifier: GPL-3.0-or-later
// Colours: the port's foreground and background, single pixels, colour
// tables and their seeds, colour <-> index on the current device, inverse
// tables, the highlight colour.

#include "QDState.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <atomic>
#include <cstring>

using namespace qd;

namespace {

// Seeds below this are the ids of the standard tables.
std::atomic<SInt32> gNextSeed{1024};

// One value for the whole program, not one per port: LMSetHiliteRGB replaces it and LMGetHiliteRGB
// reads it back.
RGBColor gHilite{0xB5B5, 0xD5D5, 0xFFFF};

// Any value outside the listed constants, blackColor included, falls to the default and gives
// black.
RGBColor ClassicColor(long color) {
  switch (color) {
    case whiteColor: return {0xFFFF, 0xFFFF, 0xFFFF};
    case yellowColor: return {0xFFFF, 0xFFFF, 0};
    case magentaColor: return {0xFFFF, 0, 0xFFFF};
    case redColor: return {0xFFFF, 0, 0};
    case cyanColor: return {0, 0xFFFF, 0xFFFF};
    case greenColor: return {0, 0xFFFF, 0};
    case blueColor: return {0, 0, 0xFFFF};
    default: return {0, 0, 0};
  }
}

// Copies the whole block, so the copy starts with the same ctSeed as the source and the caller
// must set its own. ctSize holds the entry count minus one, hence the + 1. Returns null when the
// allocation fails.
CTabHandle CopyTable(const ColorTable& t) {
  Size size = ColorTableSize(t.ctSize + 1);
  auto h = reinterpret_cast<CTabHandle>(NewHandle(size));
  if (h) std::memcpy(*h, &t, std::size_t(size));
  return h;
}

// A 'clut' resource: seed, flags, count - 1, then value and red, green, blue
// per entry, all big-endian.
CTabHandle DecodeClut(Handle res) {
  be::Reader r(*res, std::size_t(GetHandleSize(res)));
  // Read only to step past the stored seed; the table gets a fresh one from GetCTSeed below.
  r.U32();
  SInt16 flags = r.S16();
  SInt16 last = r.S16();
  // Checks the length before allocating, so the loop below cannot run off the resource: a last of
  // 255 needs 256 * 8 = 2048 bytes still unread.
  if (!r.ok() || last < 0 || r.remaining() < std::size_t(last + 1) * 8) return nullptr;
  auto h = reinterpret_cast<CTabHandle>(NewHandle(ColorTableSize(last + 1)));
  if (!h) return nullptr;
  ColorTable& t = **h;
  t.ctSeed = GetCTSeed();
  t.ctFlags = flags;
  t.ctSize = last;
  for (int i = 0; i <= last; ++i) {
    t.ctTable[i].value = r.S16();
    t.ctTable[i].rgb.red = r.U16();
    t.ctTable[i].rgb.green = r.U16();
    t.ctTable[i].rgb.blue = r.U16();
  }
  return h;
}

// The colour model of the current device.
Surface DeviceFormat() {
  Surface s;
  // When FormatOf cannot describe the current device's pixel map, the main device's format is used
  // in its place.
  if (!FormatOf(**(**CurrentDevice()).gdPMap, &s)) FormatOf(**(**MainDevice()).gdPMap, &s);
  return s;
}

}  // namespace

void RGBForeColor(const RGBColor* color) {
  if (color) CurrentPort()->rgbFgColor = *color;
}

void RGBBackColor(const RGBColor* color) {
  if (color) CurrentPort()->rgbBkColor = *color;
}

void GetForeColor(RGBColor* color) {
  if (color) *color = CurrentPort()->rgbFgColor;
}

void GetBackColor(RGBColor* color) {
  if (color) *color = CurrentPort()->rgbBkColor;
}

void ForeColor(long color) { CurrentPort()->rgbFgColor = ClassicColor(color); }
void BackColor(long color) { CurrentPort()->rgbBkColor = ClassicColor(color); }

void GetCPixel(SInt16 h, SInt16 v, RGBColor* cPix) {
  if (!cPix) return;
  Surface s;
  *cPix = RGBColor{0, 0, 0};
  // Black stays as the answer when the port has no surface or the point lies outside it.
  if (PortSurface(CurrentPort(), &s) && s.Contains(h, v)) *cPix = FromRGB24(ValueToRGB(s, ReadValue(s, h, v)));
}

void SetCPixel(SInt16 h, SInt16 v, const RGBColor* cPix) {
  if (!cPix) return;
  Pattern black;
  GetQDGlobalsBlack(&black);
  Rect r{v, h, SInt16(v + 1), SInt16(h + 1)};
  // Foreground and background are the same colour, so the pattern's bits make no difference to the
  // result.
  DrawInPort(CurrentPort(), Bands(r), [&](const Surface& s) { return MakeInk(s, patCopy, black, *cPix, *cPix); });
}

void LMGetHiliteRGB(RGBColor* hiliteRGBValue) {
  if (hiliteRGBValue) *hiliteRGBValue = gHilite;
}

void LMSetHiliteRGB(const RGBColor* hiliteRGBValue) {
  if (hiliteRGBValue) gHilite = *hiliteRGBValue;
}

// fetch_add returns the value before the increment, so the first seed is 1024, and concurrent
// callers each get a different one.
SInt32 GetCTSeed() { return gNextSeed.fetch_add(1); }

// MakeITable stores a table's seed in iTabSeed, so a new seed here shows that an inverse table
// built earlier no longer matches.
void CTabChanged(CTabHandle ctab) {
  if (ctab && IsHandleValid(reinterpret_cast<Handle>(ctab))) (**ctab).ctSeed = GetCTSeed();
}

// The caller owns the returned table and frees it with DisposeCTable. Built-in tables carry their
// id as seed, which stays below the range GetCTSeed hands out; a decoded resource gets a new seed
// on each call.
CTabHandle GetCTable(SInt16 ctID) {
  CTabHandle table = nullptr;
  switch (ctID) {
    case 1: case 2: case 4: case 8:
      table = CopyTable(*StandardTable(ctID));
      if (table) (**table).ctSeed = ctID;
      break;
    case 33: case 34: case 36: case 40:
      // Grey ids are 32 plus the depth, so 36 asks for the 4-bit grey table.
      table = CopyTable(*GreyTable(ctID - 32));
      if (table) (**table).ctSeed = ctID;
      break;
    default:
      if (Handle res = GetResource(FourCC("clut"), ctID)) {
        table = DecodeClut(res);
        // DecodeClut has copied the entries into a handle of its own, so the resource can go.
        ReleaseResource(res);
      }
      break;
  }
  // Every failure is reported as cResErr, including a failed allocation.
  SetError(table ? noErr : cResErr);
  return table;
}

void DisposeCTable(CTabHandle ctab) {
  if (ctab) DisposeHandle(reinterpret_cast<Handle>(ctab));
}

void Index2Color(long index, RGBColor* aColor) {
  if (!aColor) return;
  Surface s = DeviceFormat();
  *aColor = FromRGB24(ValueToRGB(s, UInt32(index)));
}

long Color2Index(const RGBColor* myColor) {
  if (!myColor) return 0;
  Surface s = DeviceFormat();
  return long(ColorMapper(s).Map(ToRGB24(*myColor)));
}

// A round trip through the device's nearest value: the colour is real if it comes back unchanged.
// The comparison is made on the 24-bit form, after ToRGB24 has reduced the components.
bool RealColor(const RGBColor* color) {
  if (!color) return false;
  Surface s = DeviceFormat();
  RGB24 c = ToRGB24(*color);
  return ValueToRGB(s, ColorMapper(s).Map(c)) == c;
}

void MakeITable(CTabHandle cTab, ITabHandle iTab, SInt16 res) {
  if (res == 0) res = 4;
  if (!iTab || !IsHandleValid(reinterpret_cast<Handle>(iTab)) || res < 3 || res > 5) return SetError(paramErr);
  // The standard 8-bit table is the starting model and remains in use when cTab is null or not a
  // valid handle.
  Surface s;
  s.depth = 8;
  s.table = StandardTable(8);
  s.entries = 256;
  if (cTab && IsHandleValid(reinterpret_cast<Handle>(cTab))) {
    // A temporary pixel map serves only to hand cTab to FormatOf, which fills in the surface.
    PixMap model{};
    model.pixelSize = 8;
    model.pmTable = cTab;
    FormatOf(model, &s);
  }
  // One cell per combination of three res-bit components: 512 for res 3, 4096 for 4, 32768 for 5.
  const std::size_t cells = std::size_t(1) << (3 * res);
  // Resizing may move the block, so iTab is dereferenced only afterwards.
  SetHandleSize(reinterpret_cast<Handle>(iTab), Size(offsetof(ITab, iTTable) + cells));
  if (OSErr err = MemError(); err != noErr) return SetError(err);
  ITab& t = **iTab;
  t.iTabSeed = s.table->ctSeed;
  t.iTabRes = res;
  ColorMapper map(s);
  // Each cell stands for the centre of its range of component values.
  const int shift = 8 - res, half = 1 << (shift - 1);
  // The cell index packs red in the high bits, then green, then blue. With res 4, cell 0xF80 holds
  // 15, 8 and 0, which become the centres 248, 136 and 8.
  for (std::size_t i = 0; i < cells; ++i) {
    RGB24 r = RGB24(((i >> (2 * res)) << shift) | half);
    RGB24 g = RGB24((((i >> res) & ((1u << res) - 1)) << shift) | half);
    RGB24 b = RGB24(((i & ((1u << res) - 1)) << shift) | half);
    t.iTTable[i] = UInt8(map.Map((r << 16) | (g << 8) | b));
  }
  SetError(noErr);
}
