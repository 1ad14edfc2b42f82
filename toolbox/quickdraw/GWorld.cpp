// SPDX-License-Identifier: GPL-3.0-or-later
// Off-screen graphics worlds: ports over pixels of their own (or a caller's)
// with a device of their own, and the current world.

#include "QDState.h"

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <cstring>

using namespace qd;

namespace {

// Makes and disposes of off-screen ports and switches the current port together with its device.
// NewGWorld allocates cleared pixels and NewGWorldFromPtr takes the caller's buffer; both check
// their arguments, then MakeWorld joins colour table, pixel map, port and device. The port's
// ownedPixels is set only for allocated pixels, so disposal leaves a caller's buffer alone.
constexpr long kMaxRowBytes = 0x3FFE;

bool IsDepth(long depth) {
  return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16 || depth == 32;
}

// Rounds each row up to a multiple of four bytes: 33 pixels at depth 1 give (33 + 31) / 32 * 4 = 8
// bytes.
long RowBytesFor(long width, long depth) { return (width * depth + 31) / 32 * 4; }

// Makes the world's port over pixels (owned or the caller's).
OSErr MakeWorld(GWorldPtr* world, int depth, const Rect& bounds, CTabHandle cTable, GWorldFlags flags, Ptr pixels,
                long rowBytes, bool ownsPixels) {
  CTabHandle table = nullptr;
  if (depth <= 8) {
    // A purged table (no block) counts as none.
    const bool given = cTable && IsHandleValid(reinterpret_cast<Handle>(cTable)) && *cTable;
    // Either source is copied into a new handle, so the world owns its table and the caller keeps
    // cTable.
    const ColorTable& source = given ? **cTable : *StandardTable(depth);
    Size size = given ? GetHandleSize(reinterpret_cast<Handle>(cTable)) : ColorTableSize(source.ctSize + 1);
    table = reinterpret_cast<CTabHandle>(NewHandle(size));
    if (!table) return memFullErr;
    std::memcpy(*table, &source, std::size_t(size));
  }
  PixMapHandle pm = MakePixMap(pixels, rowBytes, bounds, depth, table);
  auto port = reinterpret_cast<CGrafPtr>(NewPtrClear(sizeof(CGrafPort)));
  if (!pm || !port) {
    if (pm) FreePixMap(pm, false);
    if (port) DisposePtr(reinterpret_cast<Ptr>(port));
    if (table) DisposeHandle(reinterpret_cast<Handle>(table));
    return memFullErr;
  }
  if (OSErr err = InitPort(port, pm); err != noErr) {
    if (table) DisposeHandle(reinterpret_cast<Handle>(table));
    DisposePtr(reinterpret_cast<Ptr>(port));
    return err;
  }
  port->portFlags |= kPortOffscreen | (table ? UInt32(kPortOwnsTable) : 0u);
  if (ownsPixels) port->ownedPixels = pixels;
  if (!(flags & noNewDevice)) {
    port->device = MakeDevice(pm);
    if (!port->device) {
      // NewGWorld frees the pixels itself whenever this returns an error, so the port gives up its
      // claim to them first.
      port->ownedPixels = nullptr;
      ReleasePort(port);
      DisposePtr(reinterpret_cast<Ptr>(port));
      return memFullErr;
    }
  }
  *world = port;
  return noErr;
}

bool IsWorld(GWorldPtr world) { return IsKnownPort(world) && (world->portFlags & kPortOffscreen); }

}  // namespace

OSErr NewGWorld(GWorldPtr* offscreenGWorld, SInt16 pixelDepth, const Rect* boundsRect, CTabHandle cTable,
                GDHandle aGDevice, GWorldFlags flags) {
  if (!offscreenGWorld || !boundsRect || EmptyRect(boundsRect)) return paramErr;
  int depth = pixelDepth;
  // Depth 0 asks for the depth of the deepest screen the bounds meet, or of the main screen when
  // they meet none.
  if (depth == 0) {
    GDHandle gd = GetMaxDevice(boundsRect);
    depth = (**(**(gd ? gd : MainDevice())).gdPMap).pixelSize;
  }
  if (!IsDepth(depth)) return paramErr;
  long rowBytes = RowBytesFor(boundsRect->right - boundsRect->left, depth);
  if (rowBytes > kMaxRowBytes) return cNoMemErr;
  Ptr pixels = NewPtrClear(rowBytes * (boundsRect->bottom - boundsRect->top));
  if (!pixels) return memFullErr;
  OSErr err = MakeWorld(offscreenGWorld, depth, *boundsRect, cTable, flags, pixels, rowBytes, true);
  if (err != noErr) DisposePtr(pixels);
  return err;
}

OSErr NewGWorldFromPtr(GWorldPtr* offscreenGWorld, UInt32 pixelFormat, const Rect* boundsRect, CTabHandle cTable,
                       GDHandle aGDevice, GWorldFlags flags, Ptr buffer, SInt32 rowBytes) {
  if (!offscreenGWorld || !boundsRect || EmptyRect(boundsRect) || !buffer || !IsDepth(long(pixelFormat))) {
    return paramErr;
  }
  int depth = int(pixelFormat);
  // A caller's rows need only hold their pixels, without rounding to four bytes: 10 pixels at
  // depth 1 need (10 + 7) / 8 = 2 bytes. A negative rowBytes fails the same test.
  if (rowBytes > kMaxRowBytes || rowBytes < (long(boundsRect->right - boundsRect->left) * depth + 7) / 8) {
    return paramErr;
  }
  return MakeWorld(offscreenGWorld, depth, *boundsRect, cTable, flags, buffer, rowBytes, false);
}

void DisposeGWorld(GWorldPtr offscreenGWorld) {
  if (!IsWorld(offscreenGWorld)) return SetError(paramErr);
  GWorldPtr world = offscreenGWorld;
  // Device and port share one pixel map handle. Unless it is detached here, DisposeGDevice would
  // free it and the port would dispose of it again.
  if (world->device) {
    (**world->device).gdPMap = nullptr;  // the port disposes of its pixel map
    DisposeGDevice(world->device);
  }
  // The address is taken while the port is intact, but the block is freed only after the port lets
  // go of it.
  Ptr pixels = world->ownedPixels;
  ReleasePort(world);
  if (pixels) DisposePtr(pixels);
  DisposePtr(reinterpret_cast<Ptr>(world));
  SetError(noErr);
}

void GetGWorld(CGrafPtr* port, GDHandle* gdh) {
  if (port) *port = CurrentPort();
  if (gdh) *gdh = CurrentDevice();
}

void SetGWorld(CGrafPtr port, GDHandle gdh) {
  if (!IsKnownPort(port)) return SetError(paramErr);
  SetPort(port);
  // A world's own device wins over gdh. With neither, the current device stays as it was.
  if (port->device) {
    SetCurrentDevice(port->device);
  } else if (gdh) {
    SetGDevice(gdh);
  }
}

PixMapHandle GetGWorldPixMap(GWorldPtr offscreenGWorld) {
  return IsKnownPort(offscreenGWorld) ? offscreenGWorld->portPixMap : nullptr;
}

GDHandle GetGWorldDevice(GWorldPtr offscreenGWorld) {
  if (!IsKnownPort(offscreenGWorld)) return nullptr;
  // Worlds made with noNewDevice have no device and answer with the main screen.
  return offscreenGWorld->device ? offscreenGWorld->device : MainDevice();
}

bool LockPixels(PixMapHandle pm) { return GetPixBaseAddr(pm) != nullptr; }

void UnlockPixels(PixMapHandle) {}
