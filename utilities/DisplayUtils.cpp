// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/DisplayUtils.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "UtilkitResources.h"

namespace {

// ---- Colour tables ----------------------------------------------------------

constexpr UInt16 kFull = 0xFFFF;

// How many colours get filled in, and how many bytes are allocated for them. A ColorTable takes 8
// header bytes plus 8 per entry, so 216 entries need 1736 bytes; a block may be larger than its
// filled part.
struct TableShape {
  int entries;
  Size blockSize;
};

// Block sizes are the system's: the 16-entry tables get one spare entry and
// the white-and-black tables a block sized for 256 entries.
bool ShapeOf(SInt16 mode, TableShape* shape) {
  // A false result leaves shape unwritten, so callers test the result before using it.
  switch (mode) {
    case 0: case 1: *shape = {2, 24}; return true;
    case 2: case 5: *shape = {256, 2056}; return true;
    case 3: case 6: *shape = {216, 1736}; return true;
    case 7: case 14: *shape = {16, 144}; return true;
    case 10: case 11: *shape = {2, 2056}; return true;
    default: return false;
  }
}

RGBColor Grey(UInt16 level) { return RGBColor{level, level, level}; }

// Reads i as a three-digit base-6 number: red is the lowest digit, green the middle and blue the
// highest. For i = 47 the digits are red 5, green 1, blue 1. With i below 216 each digit stays in
// 0 to 5, the range the level functions expect.
RGBColor CubeColor(int i, UInt16 (*level)(int)) {
  return RGBColor{level(i % 6), level((i % 36) / 6), level(i / 36)};
}

// Indexed directly by pixel value, so the order matters. Several colours occur twice (entries 2
// and 10 are both red), so a colour does not identify one index.
constexpr RGBColor kTagColors[16] = {
    {0, 0, 0},          {kFull, kFull, kFull}, {kFull, 0, 0},     {0, kFull, 0},
    {0, 0, kFull},      {0, kFull, kFull},     {kFull, 0, kFull}, {kFull, kFull, 0},
    {0, 0, 0},          {0xC000, 0xC000, 0xC000}, {kFull, 0, 0},  {kFull, kFull, 0},
    {0, 0, kFull},      {0, kFull, kFull},     {kFull, 0, kFull}, {kFull, kFull, kFull},
};

// Expects a mode that ShapeOf accepted and an i below that shape's entry count. An unknown mode
// would silently get the colours of 10 and 11, and kTagColors is read without a range check.
RGBColor EntryColor(SInt16 mode, int i) {
  switch (mode) {
    case 0: case 1: return Grey(i == 0 ? 0 : kFull);
    // The level goes in the high byte, so entry 255 gives 0xFF00, not kFull.
    case 2: return Grey(UInt16(i * 256));
    case 3: return CubeColor(i, [](int l) { return UInt16(l * 0x3300); });
    // A ramp squeezed into the middle greys: entry 0 gives 0x4000 and entry 255 gives (127 + 64) *
    // 256 = 0xBF00. Neighbouring pairs share a level because i is halved first.
    case 5: return Grey(UInt16((i / 2 + 64) * 256));
    // The same squeeze applied to the cube: digit 0 gives 0x4000, digit 1 gives 25 + 64 = 89 or
    // 0x5900, and digit 5 gives 0xBF00.
    case 6: return CubeColor(i, [](int l) { return UInt16(((l * 51) / 2 + 64) * 256); });
    // One bit per component, so entry 5 is red plus blue. The fourth bit is ignored, and entries 8
    // to 15 repeat 0 to 7.
    case 7: return RGBColor{(i & 1) ? kFull : UInt16(0), (i & 2) ? kFull : UInt16(0), (i & 4) ? kFull : UInt16(0)};
    case 14: return kTagColors[i];
    default: return Grey(i == 0 ? kFull : 0);  // 10, 11
  }
}

// ---- Pixel maps -----------------------------------------------------------------

// The widest row a pixel map's 14-bit row bytes can describe.
constexpr SInt32 kMaxPixMapRowBytes = 0x3FFE;
// Rect coordinates are signed 16-bit, so larger sizes would not survive the casts in SetPixMap.
constexpr SInt32 kMaxPixMapExtent = 0x7FFF;

// Must pass before SetPixMap narrows the sizes and row bytes to 16 bits. An empty image, with zero
// width or height, is allowed; a row too short for its pixels is not.
bool Describable(const IMAGEBUF& buf) {
  if (!buf.planes[0] || buf.width < 0 || buf.height < 0 || buf.width > kMaxPixMapExtent ||
      buf.height > kMaxPixMapExtent) {
    return false;
  }
  // Negative row bytes are an unresolved alignment request.
  return buf.rowBytes > 0 && buf.rowBytes <= kMaxPixMapRowBytes &&
         buf.rowBytes >= IP2_Pixels2Bytes(buf.depth, buf.format, 1, buf.width);
}

// The field is cleared as well, so the map does not keep a pointer to a freed table when the port
// that holds it is disposed next.
void DisposeMapTable(PixMapHandle pm) {
  Handle table = reinterpret_cast<Handle>((**pm).pmTable);
  if (table && IsHandleValid(table)) DisposeHandle(table);
  (**pm).pmTable = nullptr;
}

// ---- Screens ----------------------------------------------------------------------

// The rows of the main screen that the menu bar takes: the part of it that
// the desktop region leaves out at the top.
SInt16 MenuBarHeight() {
  // With a main screen starting at row 0 and a desktop region starting at row 22, the result is
  // 22. If the desktop does not meet the main screen at all, the result is 0.
  const Rect main = (**GetMainDevice()).gdRect;
  RgnHandle desk = NewRgn();
  RectRgn(desk, &main);
  SectRgn(desk, GetGrayRgn(), desk);
  Rect bounds{};
  GetRegionBounds(desk, &bounds);
  DisposeRgn(desk);
  return EmptyRect(&bounds) ? 0 : SInt16(bounds.top - main.top);
}

long Area(const Rect& r) { return long(r.right - r.left) * long(r.bottom - r.top); }

// Moves 0..255 components into the high byte, so 255 becomes 0xFF00. Larger values wrap in the
// 16-bit result: 256 gives 0.
RGBColor FromBytes(SInt16 red, SInt16 green, SInt16 blue) {
  return RGBColor{UInt16(red * 256), UInt16(green * 256), UInt16(blue * 256)};
}

}  // namespace

// ---- Text styles ----------------------------------------------------------------------

void UTIL_SetMyFont(SInt16 entry, SInt16* size) {
  // Applies one table entry to the current port. A missing table or an entry out of range changes
  // nothing, and *size then keeps its value.
  Handle table = utilkit::GetUtilkitResource(kFontTableType, kFontTableID);
  if (!table) return;
  // The block is locked because e points into it across Toolbox calls; the old state is put back
  // before the release.
  const SignedByte state = HGetState(table);
  HLock(table);
  // The whole entry must lie inside the block, so its end is compared, not its start. Widening to
  // Size first keeps the product out of 16 bits.
  if (entry >= 0 && (Size(entry) + 1) * kFontTableEntrySize <= GetHandleSize(table)) {
    const auto* e = reinterpret_cast<const UInt8*>(*table) + Size(entry) * kFontTableEntrySize;
    Str255 name{};
    name[0] = std::min<UInt8>(e[0], 31);  // the name field holds 31 characters
    std::memcpy(name + 1, e + 1, name[0]);
    SInt16 font = 0;
    GetFNum(name, &font);
    TextFont(font);
    // After the 32-byte name field come two big-endian 16-bit values, the smallest size and the
    // text mode.
    const SInt16 smallest = be::GetS16(e + 32);
    const SInt16 mode = be::GetS16(e + 34);
    if (size) {
      // The caller's size is raised in place: 9 with a minimum of 12 becomes 12, and the caller
      // sees the change. A null size leaves the port's text size alone.
      if (*size < smallest) *size = smallest;
      TextSize(*size);
    }
    // A negative mode means the port's current text mode stays.
    if (mode >= 0) TextMode(mode);
  }
  HSetState(table, state);
  utilkit::ReleaseUtilkitResource(table);
}

// ---- Colour tables ----------------------------------------------------------------------

CTabHandle NewCTabHandle(SInt16 mode) {
  // Returns null for an unknown mode or when memory runs out. The block starts cleared, so room
  // beyond the filled entries stays zero. The caller owns the table and frees it with
  // DisposCTabHandle, unless it gives it to a pixel map.
  TableShape shape{};
  if (!ShapeOf(mode, &shape)) return nullptr;
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(shape.blockSize));
  if (table) SetupColorTable(table, mode);
  return table;
}

void DisposCTabHandle(CTabHandle table) {
  Handle h = reinterpret_cast<Handle>(table);
  if (h && IsHandleValid(h)) DisposeHandle(h);
}

// Refills an existing table in place, returning 1, or returns 0 with the table untouched. The
// block is not resized, so it must already have room for the mode's entries.
SInt16 SetupColorTable(CTabHandle table, SInt16 mode) {
  Handle h = reinterpret_cast<Handle>(table);
  TableShape shape{};
  if (!h || !IsHandleValid(h) || !ShapeOf(mode, &shape) || GetHandleSize(h) < ColorTableSize(shape.entries)) return 0;
  ColorTable& t = **table;
  // A fresh seed tells QuickDraw that the colours changed; with the old one, cached colour
  // mappings could still be used.
  t.ctSeed = GetCTSeed();
  t.ctFlags = 0;
  // ctSize holds the last index, not the count: 255 for 256 entries.
  t.ctSize = SInt16(shape.entries - 1);
  for (int i = 0; i < shape.entries; ++i) t.ctTable[i] = ColorSpec{SInt16(i), EntryColor(mode, i)};
  return 1;
}

// ---- Pixel maps -----------------------------------------------------------------------------

SInt16 SetPixMap(PixMap* map, const IMAGEBUF* buf) {
  // The map borrows the buffer's pixels, so they must outlive it. A refusal here leaves the map
  // untouched, but an unsupported depth is found only in the switch, after the common fields are
  // written. Use the map only after a result of 1.
  if (!map || !buf || (buf->depth == 24 && buf->format != kIBFormat0rgb) || !Describable(*buf)) return 0;
  map->baseAddr = buf->planes[0];
  // The top bit marks the record as a PixMap rather than a BitMap. Row bytes of 2560 (0x0A00) are
  // stored as 0x8A00; Describable's limit keeps the value clear of the flag bits.
  map->rowBytes = SInt16(0x8000 | buf->rowBytes);
  map->bounds = Rect{0, 0, SInt16(buf->height), SInt16(buf->width)};
  map->pmVersion = 0;
  map->packType = 0;
  map->packSize = 0;
  map->hRes = map->vRes = IntToFixed(72);
  map->pixelFormat = k32ARGBPixelFormat;
  // No colour table is made here. GetPixMap and KDSPNewOffscreenBuffer attach one afterwards.
  map->pmTable = nullptr;
  map->pmExt = nullptr;
  switch (buf->depth) {
    case 1:
    case 8:
      // Type 0 is indexed: the whole pixel is one component that looks up a colour.
      map->pixelType = 0;
      map->pixelSize = buf->depth;
      map->cmpCount = 1;
      map->cmpSize = buf->depth;
      return 1;
    case 24:
      // Depth 24 is stored as 32-bit pixels with three 8-bit components; the remaining byte
      // carries no colour.
      map->pixelType = RGBDirect;
      map->pixelSize = 32;
      map->cmpCount = 3;
      map->cmpSize = 8;
      return 1;
    default:
      return 0;
  }
}

// The caller releases the result with ReleasePixMap. A null buf ends in the failure path, since
// SetPixMap refuses it before buf->depth is read.
PixMapHandle GetPixMap(const IMAGEBUF* buf) {
  PixMapHandle pm = NewPixMap();
  if (!pm) return nullptr;
  // A map left half-described would draw past the buffer's memory.
  bool ok = SetPixMap(*pm, buf) == 1;
  if (ok && buf->depth == 8) {
    (**pm).pmTable = NewCTabHandle(kCTabGreyRamp);
    ok = (**pm).pmTable != nullptr;
  }
  if (!ok) {
    DisposePixMap(pm);
    return nullptr;
  }
  return pm;
}

void ReleasePixMap(PixMapHandle map) {
  if (map) DisposePixMap(map);
}

// ---- Off-screen ports ------------------------------------------------------------------------

CGrafPtr KDSPNewOffscreenBuffer(Rect bounds, SInt16 depth, SInt16 format, SInt32 rowBytes, Ptr pixels,
                                CTabHandle table, GDHandle* device, SInt16* status) {
  // Callers may pass a null status; writes then land in a local, and the null result alone reports
  // failure.
  SInt16 unused = 0;
  SInt16& result = status ? *status : unused;
  result = noErr;
  Handle tableHandle = reinterpret_cast<Handle>(table);
  const bool knownDepth = depth == 1 || depth == 4 || depth == 8 || depth == 24;
  // Refused before anything is allocated or the port is changed, so there is nothing to undo. A
  // table that is given must be a valid handle, even for depth 24, which does not use it.
  if (!pixels || !device || !knownDepth || (depth == 8 && format == kIBFormatcrgb && !table) ||
      (table && !IsHandleValid(tableHandle))) {
    result = kOffscreenRefused;
    return nullptr;
  }

  // The port is saved now and restored on success and failure alike.
  GrafPtr savedPort = nullptr;
  GetPort(&savedPort);
  SignedByte tableState = 0;
  if (table) {
    // The allocations below could otherwise purge the caller's table before it is copied.
    tableState = HGetState(tableHandle);
    HNoPurge(tableHandle);
  }

  GDHandle gd = nullptr;
  CGrafPtr port = CreateNewPort();
  OSErr err = port ? OSErr(noErr) : QDError();
  PixMapHandle pm = port ? GetPortPixMap(port) : nullptr;
  if (port) {
    RgnHandle area = NewRgn();
    RectRgn(area, &bounds);
    SetPortVisibleRegion(port, area);
    SetPortBounds(port, &bounds);
    SetPortClipRegion(port, area);
    DisposeRgn(area);

    IMAGEBUF buf{};
    SetImageBuf(&buf, depth, format, rowBytes, SInt32(bounds.right) - bounds.left, SInt32(bounds.bottom) - bounds.top,
                pixels, nullptr, nullptr);
    if (SetPixMap(*pm, &buf) != 1) {
      err = kOffscreenRefused;
    } else if (depth <= 8) {
      // Indexed pixels need the caller's table: a missing one fails the copy.
      Handle copy = tableHandle;
      // HandToHand replaces copy with a handle to a duplicate, so the port owns its own table and
      // the caller keeps the original.
      err = HandToHand(&copy);
      if (err == noErr) (**pm).pmTable = reinterpret_cast<CTabHandle>(copy);
    } else {
      (**pm).pmTable = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(0)));
      if (!(**pm).pmTable) err = MemError();
    }
    // The device comes last, so an earlier failure has only the port and its table to clean up.
    if (err == noErr) err = CreateOffscreenGDevice(pm, &gd);
  }

  SetPort(savedPort);
  if (table) HSetState(tableHandle, tableState);
  if (err != noErr) {
    if (port) {
      // The map belongs to the port, so its table must go while the port still exists.
      DisposeMapTable(pm);
      DisposePort(port);
    }
    result = err;
    return nullptr;
  }
  *device = gd;
  // The caller now owns port and device and gives both to KDSPDisposeOffscreenBuffer; the pixel
  // memory stays the caller's.
  return port;
}

OSErr CreateOffscreenGDevice(PixMapHandle pixMap, GDHandle* device) { return TBNewPixMapDevice(pixMap, device); }

void KDSPDisposeOffscreenBuffer(CGrafPtr port, GDHandle device) {
  GrafPtr current = nullptr;
  GetPort(&current);
  if (port && current == port) {
    if (WindowRef front = FrontWindow()) SetPortWindowPort(front);
  }
  if (device && IsHandleValid(reinterpret_cast<Handle>(device))) {
    // A device about to be disposed must not remain the current one.
    if (GetGDevice() == device) SetGDevice(GetMainDevice());
    (**device).gdPMap = nullptr;  // the port's own map, disposed with the port
    DisposeGDevice(device);
  }
  if (port && IsValidPort(port)) {
    // Frees the table attached at creation, again before the port takes its map away.
    DisposeMapTable(GetPortPixMap(port));
    DisposePort(port);
  }
}

// ---- Windows and screens ----------------------------------------------------------------------

void KDSPAdjustWindowOntoScreenArea(WindowRef window) {
  // Moves the window only when no part of its drag region touches the desktop; one visible pixel
  // of it is enough to leave the window where it is.
  if (!IsValidWindowPtr(window) || !IsWindowVisible(window)) return;
  RgnHandle test = NewRgn();
  if (GetWindowRegion(window, kWindowDragRgn, test) != noErr || EmptyRgn(test)) {
    // No title bar: the top of the frame stands for it.
    Rect frame{};
    GetWindowBounds(window, kWindowStructureRgn, &frame);
    frame.bottom = SInt16(frame.top + 4);
    RectRgn(test, &frame);
  }
  SectRgn(test, GetGrayRgn(), test);
  const bool onScreen = !EmptyRgn(test);
  DisposeRgn(test);
  if (onScreen) return;

  // The content rectangle is measured because MoveWindow places the content's corner, not the
  // frame's.
  Rect content{};
  GetWindowBounds(window, kWindowContentRgn, &content);
  const SInt16 menuBar = MenuBarHeight();
  Point best{0, 0};
  SInt16 bestCost = 0;
  bool found = false;
  for (GDHandle gd = GetDeviceList(); gd; gd = GetNextDevice(gd)) {
    Rect screen = (**gd).gdRect;
    if (gd == GetMainDevice()) screen.top = SInt16(screen.top + menuBar);
    Point offset{};
    FindRectOffset(&screen, &content, &offset);
    const SInt16 cost = EvalOffset(offset);
    // The strict comparison keeps the earlier screen in the device list on a tie; found lets the
    // first screen in whatever its cost.
    if (!found || cost < bestCost) {
      best = offset;
      bestCost = cost;
      found = true;
    }
  }
  MoveWindow(window, SInt16(content.left + best.h), SInt16(content.top + best.v), false);
}

// Returns 1 when r must move and 0 when it already fits. With a null argument it returns 0 and
// leaves offset unwritten.
SInt16 FindRectOffset(const Rect* screen, const Rect* r, Point* offset) {
  if (!screen || !r || !offset) return 0;
  Point o{0, 0};
  if (r->top < screen->top) o.v = SInt16(screen->top - r->top);
  if (r->left < screen->left) o.h = SInt16(screen->left - r->left);
  // Looked at only if the top needed no correction, so the top edge wins when both stick out. A
  // bottom of 800 on a screen ending at 768 gives -32.
  if (o.v == 0 && r->bottom > screen->bottom) o.v = SInt16(screen->bottom - r->bottom);
  if (o.h == 0 && r->right > screen->right) o.h = SInt16(screen->right - r->right);
  *offset = o;
  return o.v != 0 || o.h != 0;
}

// Horizontal plus vertical distance: an offset of -30 and 12 costs 42.
SInt16 EvalOffset(Point offset) { return SInt16(std::abs(int(offset.h)) + std::abs(int(offset.v))); }

// The result is 1 on every path, so it does not show whether bounds was written; a null bounds or
// an unknown choice writes nothing.
SInt16 UTGetMonitorSize(SInt16 choice, Rect* bounds) {
  if (!bounds) return 1;
  switch (choice) {
    case kMonitorMain:
      *bounds = (**GetMainDevice()).gdRect;
      break;
    case kMonitorLargest: {
      GDHandle largest = GetDeviceList();
      for (GDHandle gd = GetNextDevice(largest); gd; gd = GetNextDevice(gd)) {
        // On equal areas the earlier device in the list stays chosen.
        if (Area((**gd).gdRect) > Area((**largest).gdRect)) largest = gd;
      }
      *bounds = (**largest).gdRect;
      break;
    }
    case kMonitorCurrent:
      *bounds = (**GetGDevice()).gdRect;
      break;
    default:
      break;
  }
  return 1;
}

// Draws three sides with the current port's pen, open at the bottom: up the left, across and down
// the right, from 2 to 13 pixels above r and one pixel outside it on either side.
void drawInfinityWindoidTitleBar(WindowRef, const Rect* r) {
  if (!r) return;
  MoveTo(SInt16(r->left - 1), SInt16(r->top - 2));
  LineTo(SInt16(r->left - 1), SInt16(r->top - 13));
  LineTo(SInt16(r->right + 1), SInt16(r->top - 13));
  LineTo(SInt16(r->right + 1), SInt16(r->top - 2));
}

// ---- Cursors and colours ---------------------------------------------------------------------------

void KDSP_SetWatchCursor() { MySetCursor(watchCursor); }

void MySetCursor(SInt16 id) {
  Handle h = utilkit::GetUtilkitResource(FourCC("CURS"), id);
  if (!h) return;
  // A block too short for a Cursor leaves the cursor as it is. The copy lets SetCursor work from
  // memory that does not depend on the resource handle.
  if (GetHandleSize(h) >= Size(sizeof(Cursor))) {
    Cursor copy{};
    std::memcpy(&copy, *h, sizeof(Cursor));
    SetCursor(&copy);
  }
  utilkit::ReleaseUtilkitResource(h);
}

void MyForeColor(SInt16 red, SInt16 green, SInt16 blue) {
  const RGBColor c = FromBytes(red, green, blue);
  RGBForeColor(&c);
}

void MyBackColor(SInt16 red, SInt16 green, SInt16 blue) {
  const RGBColor c = FromBytes(red, green, blue);
  RGBBackColor(&c);
}
