// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics devices: the screens (each a device with 32-bit pixels of its
// own), the device list, the current device, and device records.

#include "QDState.h"

#include <toolbox/Memory.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace qd {

namespace {

// Keeps the list of screens and the current device, and makes, changes and disposes of device
// records. The screens are built on first need: Built() turns each layout rectangle into pixels, a
// pixel map and a device, then puts one port over the first screen. The layout, devices and pixels
// lists run in parallel, so one index names the same screen in all three. A new layout is stored
// only after the old screens are torn down, and the next call that needs a screen builds from it.
struct Screens {
  std::vector<Rect> layout{Rect{0, 0, 1024, 1280}};
  std::vector<GDHandle> devices;  // list order, main first
  std::vector<Ptr> pixels;
  CGrafPtr port = nullptr;
  GDHandle current = nullptr;
  bool exitHookSet = false;
};

Screens& TheScreens() {
  static Screens screens;
  return screens;
}

// A null gdPMap is skipped, which lets a caller detach a pixel map that something else still owns
// before the record goes.
void FreeDevice(GDHandle gd, bool withPixMap) {
  GDevice& d = **gd;
  if (d.gdITable) DisposeHandle(reinterpret_cast<Handle>(d.gdITable));
  if (withPixMap && d.gdPMap) FreePixMap(d.gdPMap, true);
  DisposeHandle(reinterpret_cast<Handle>(gd));
}

bool IsScreen(GDHandle gd) {
  for (GDHandle s : TheScreens().devices) {
    if (s == gd) return true;
  }
  return false;
}

// Pixel blocks go last, after the port and the devices whose maps point into them. Emptying the
// device list is what makes Built() build again; the layout is left alone.
void TearDownScreens() {
  Screens& s = TheScreens();
  if (s.port) {
    ReleasePort(s.port);
    DisposePtr(reinterpret_cast<Ptr>(s.port));
  }
  for (GDHandle gd : s.devices) FreeDevice(gd, true);
  for (Ptr p : s.pixels) DisposePtr(p);
  s.port = nullptr;
  s.devices.clear();
  s.pixels.clear();
  s.current = nullptr;
}

void BuildScreens() {
  Screens& s = TheScreens();
  GDHandle previous = nullptr;
  for (const Rect& r : s.layout) {
    // Four bytes a pixel with no padding: the default 1280 x 1024 screen has rows of 5120 bytes
    // and 5,242,880 bytes in all.
    long rowBytes = long(r.right - r.left) * 4;
    Ptr pixels = NewPtr(rowBytes * (r.bottom - r.top));
    PixMapHandle pm = pixels ? MakePixMap(pixels, rowBytes, r, 32, nullptr) : nullptr;
    GDHandle gd = pm ? MakeDevice(pm) : nullptr;
    if (!gd) {
      // The process cannot draw at all without its screens.
      std::abort();
    }
    std::memset(pixels, 0xFF, std::size_t(rowBytes) * std::size_t(r.bottom - r.top));
    for (SInt16 attr : {screenDevice, screenActive}) SetDeviceAttribute(gd, attr, true);
    // Screens are chained in layout order. The last one keeps the null link it was cleared to,
    // which ends a walk by GetNextDevice.
    if (previous) (**previous).gdNextGD = gd;
    previous = gd;
    s.devices.push_back(gd);
    s.pixels.push_back(pixels);
  }
  SetDeviceAttribute(s.devices[0], mainScreen, true);
  s.current = s.devices[0];

  const PixMap& main = **(**s.devices[0]).gdPMap;
  s.port = reinterpret_cast<CGrafPtr>(NewPtrClear(sizeof(CGrafPort)));
  // The port gets a pixel map of its own over the main screen's pixels, because teardown releases
  // the port and the device separately. The mask drops the top two bits of rowBytes and leaves the
  // byte count.
  PixMapHandle pm = s.port ? MakePixMap(main.baseAddr, main.rowBytes & 0x3FFF, main.bounds, 32, nullptr) : nullptr;
  if (!pm || InitPort(s.port, pm) != noErr) std::abort();
  s.port->portFlags |= kPortScreen;
  // Registered after the port set exists, so the set outlives this hook.
  if (!s.exitHookSet) {
    // Screens can be rebuilt many times in a process, but the hook must be registered once.
    s.exitHookSet = true;
    std::atexit(TearDownScreens);
  }
}

Screens& Built() {
  Screens& s = TheScreens();
  if (s.devices.empty()) BuildScreens();
  return s;
}

// Looks only at where the port's pixels start. It pairs s.pixels[i] with s.layout[i], so it must
// run while the layout still describes the screens that were built.
bool DrawsIntoScreen(CGrafPtr port) {
  const Screens& s = TheScreens();
  Ptr base = (**port->portPixMap).baseAddr;
  for (std::size_t i = 0; i < s.pixels.size(); ++i) {
    const Rect& r = s.layout[i];
    Ptr begin = s.pixels[i];
    Ptr end = begin + long(r.right - r.left) * 4 * (r.bottom - r.top);
    if (base >= begin && base < end) return true;
  }
  return false;
}

}  // namespace

GDHandle MainDevice() { return Built().devices[0]; }

GDHandle CurrentDevice() {
  Screens& s = Built();
  // A current device that was disposed of elsewhere is noticed here and replaced by the main
  // screen.
  if (!s.current || !IsHandleValid(reinterpret_cast<Handle>(s.current))) s.current = s.devices[0];
  return s.current;
}

void SetCurrentDevice(GDHandle gd) { Built().current = gd; }

CGrafPtr ScreenPort() { return Built().port; }

GDHandle MakeDevice(PixMapHandle pm) {
  GDHandle gd = nullptr;
  if (TBNewPixMapDevice(pm, &gd) != noErr) return nullptr;
  // The devices this layer makes for itself are set up completely at once.
  SetDeviceAttribute(gd, ramInit, true);
  return gd;
}

}  // namespace qd

using namespace qd;

OSErr TBSetScreens(const Rect* globalBounds, SInt16 count) {
  if (!globalBounds || count < 1 || globalBounds[0].top != 0 || globalBounds[0].left != 0) return paramErr;
  for (int i = 0; i < count; ++i) {
    const Rect& r = globalBounds[i];
    // Rows may hold at most 0x3FFE (16382) bytes: a width of 4095 needs 16380 and passes, 4096
    // needs 16384 and is refused.
    if (r.right <= r.left || r.bottom <= r.top || long(r.right - r.left) * 4 > 0x3FFE) return paramErr;
  }
  Screens& s = TheScreens();
  if (!s.devices.empty()) {
    for (CGrafPtr port : LivePorts()) {
      // Teardown would free the pixels under such a port, so the change is refused before anything
      // is touched. The screen port is exempt as it is rebuilt with the screens.
      if (port != s.port && DrawsIntoScreen(port)) return cDevErr;
    }
    TearDownScreens();
  }
  s.layout.assign(globalBounds, globalBounds + count);
  return noErr;
}

GDHandle GetMainDevice() { return MainDevice(); }
GDHandle GetDeviceList() { return MainDevice(); }

GDHandle GetNextDevice(GDHandle curDevice) {
  if (!curDevice || !IsHandleValid(reinterpret_cast<Handle>(curDevice))) return nullptr;
  return (**curDevice).gdNextGD;
}

GDHandle GetGDevice() { return CurrentDevice(); }

void SetGDevice(GDHandle gd) {
  if (gd && IsHandleValid(reinterpret_cast<Handle>(gd))) SetCurrentDevice(gd);
}

GDHandle GetMaxDevice(const Rect* globalRect) {
  if (!globalRect) return nullptr;
  GDHandle best = nullptr;
  for (GDHandle gd : Built().devices) {
    Rect common;
    if (!SectRect(&(**gd).gdRect, globalRect, &common)) continue;
    // Only a strictly deeper screen replaces the best so far, so among equals the earliest in the
    // list wins. A rectangle that meets no screen gives null.
    if (!best || (**(**gd).gdPMap).pixelSize > (**(**best).gdPMap).pixelSize) best = gd;
  }
  return best;
}

GDHandle NewGDevice(SInt16 refNum, long mode) {
  PixMapHandle pm = NewPixMap();
  GDHandle gd = pm ? MakeDevice(pm) : nullptr;
  if (!gd) {
    if (pm) DisposePixMap(pm);
    SetError(memFullErr);
    return nullptr;
  }
  (**gd).gdRefNum = refNum;
  (**gd).gdMode = SInt32(mode);
  SetError(noErr);
  return gd;
}

// The record keeps the pixel map handle itself, not a copy, and FreeDevice later frees it. On
// failure the map is untouched and still the caller's, which is why NewGDevice disposes of it.
OSErr TBNewPixMapDevice(PixMapHandle pm, GDHandle* device) {
  if (!pm || !device || !IsHandleValid(reinterpret_cast<Handle>(pm))) {
    SetError(paramErr);
    return paramErr;
  }
  auto gd = reinterpret_cast<GDHandle>(NewHandleClear(sizeof(GDevice)));
  auto itab = reinterpret_cast<ITabHandle>(NewHandleClear(sizeof(ITab)));
  if (!gd || !itab) {
    if (gd) DisposeHandle(reinterpret_cast<Handle>(gd));
    if (itab) DisposeHandle(reinterpret_cast<Handle>(itab));
    SetError(memFullErr);
    return memFullErr;
  }
  GDevice& d = **gd;
  const PixMap& map = **pm;
  d.gdType = map.pixelSize > 8 ? directType : clutType;
  d.gdITable = itab;
  d.gdResPref = 4;
  d.gdPMap = pm;
  d.gdRect = map.bounds;
  d.gdMode = -1;
  if (map.pixelSize > 1) d.gdFlags = SInt16(d.gdFlags | (1 << gdDevType));
  d.gdFlags = SInt16(d.gdFlags | (1 << noDriver));
  OSErr err = noErr;
  if (map.pixelSize <= 8) {
    // MakeITable returns no result, so its error is read from QDError at once.
    MakeITable(map.pmTable, itab, 4);
    err = QDError();
  }
  if (err != noErr) {
    DisposeHandle(reinterpret_cast<Handle>(itab));
    DisposeHandle(reinterpret_cast<Handle>(gd));
    SetError(err);
    return err;
  }
  *device = gd;
  SetError(noErr);
  return noErr;
}

void DisposeGDevice(GDHandle gdh) {
  if (!gdh || !IsHandleValid(reinterpret_cast<Handle>(gdh)) || IsScreen(gdh)) return SetError(paramErr);
  Screens& s = TheScreens();
  // The current device is moved to the main screen before its record is freed.
  if (s.current == gdh) s.current = s.devices.empty() ? nullptr : s.devices[0];
  FreeDevice(gdh, true);
  SetError(noErr);
}

void SetDeviceAttribute(GDHandle gdh, SInt16 attribute, bool value) {
  if (!gdh || !IsHandleValid(reinterpret_cast<Handle>(gdh)) || attribute < 0 || attribute > 15) return;
  // Working unsigned keeps bit 15 an ordinary flag: setting attribute 15 on zero flags gives
  // 0x8000, stored as -32768 and read back unsigned by TestDeviceAttribute.
  UInt16 flags = UInt16((**gdh).gdFlags);
  flags = value ? UInt16(flags | (1u << attribute)) : UInt16(flags & ~(1u << attribute));
  (**gdh).gdFlags = SInt16(flags);
}

bool TestDeviceAttribute(GDHandle gdh, SInt16 attribute) {
  if (!gdh || !IsHandleValid(reinterpret_cast<Handle>(gdh)) || attribute < 0 || attribute > 15) return false;
  return (UInt16((**gdh).gdFlags) >> attribute) & 1;
}
