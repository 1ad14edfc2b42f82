// SPDX-License-Identifier: GPL-3.0-or-later
// Icon Services: the registry of icon families by creator and type, counted
// references, and drawing through the element that fits the size asked.
#include "IconPixels.h"

#include <toolbox/Endian.h>
#include <toolbox/IconServices.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

struct OpaqueIconRef {
  std::vector<UInt8> family;  // a whole family, checked at registration
  UInt16 owners = 1;
};

namespace {

constexpr long kMaxIconFile = 16L << 20;
constexpr int kMaxPlotSize = 1024;
constexpr UInt8 kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// An element this manager draws: its type, its pixel size and, for the
// 32-bit ones, the type of its mask.
struct Element {
  OSType type;
  int size;
  OSType mask;  // 0: a PNG element
};
constexpr Element kElements[] = {
    {FourCC("icp4"), 16, 0},   {FourCC("is32"), 16, FourCC("s8mk")}, {FourCC("icp5"), 32, 0},
    {FourCC("ic11"), 32, 0},   {FourCC("il32"), 32, FourCC("l8mk")}, {FourCC("ih32"), 48, FourCC("h8mk")},
    {FourCC("icp6"), 64, 0},   {FourCC("ic12"), 64, 0},              {FourCC("ic07"), 128, 0},
    {FourCC("it32"), 128, FourCC("t8mk")},                           {FourCC("ic08"), 256, 0},
    {FourCC("ic13"), 256, 0},  {FourCC("ic09"), 512, 0},             {FourCC("ic14"), 512, 0},
    {FourCC("ic10"), 1024, 0},
};

using Key = std::pair<OSType, OSType>;

struct Registry {
  std::map<Key, IconRef> registered;
  std::set<IconRef> live;
};

// Never destroyed: windows disposed of by exit handlers still release
// their controls' icons after static objects are gone.
Registry& R() {
  static auto* registry = new Registry;
  return *registry;
}

bool Live(IconRef ref) { return ref && R().live.count(ref) != 0; }

void Drop(IconRef ref) {
  if (--ref->owners > 0) return;
  R().live.erase(ref);
  delete ref;
}

// The element's data in the family, or null.
const UInt8* ElementData(const std::vector<UInt8>& family, OSType type, std::size_t* length) {
  std::size_t at = 0, size = 0;
  if (!qd::FindIconElement(family.data(), family.size(), type, &at, &size) || size == 0) return nullptr;
  *length = size - 8;
  return family.data() + at + 8;
}

// One channel of a 32-bit element: runs (control byte n >= 0x80: the next
// byte n - 0x80 + 3 times) and literals (n < 0x80: the next n + 1 bytes)
// until count samples are out. False when the data ends first or a run
// overshoots.
bool UnpackChannel(const UInt8*& in, const UInt8* end, std::size_t count, UInt8* out) {
  std::size_t done = 0;
  while (done < count) {
    if (in >= end) return false;
    const UInt8 control = *in++;
    if (control >= 0x80) {
      const std::size_t run = std::size_t(control - 0x80 + 3);
      if (in >= end || run > count - done) return false;
      for (std::size_t i = 0; i < run; ++i) out[(done + i) * 4] = *in;
      ++in;
      done += run;
    } else {
      const std::size_t run = std::size_t(control) + 1;
      if (run > std::size_t(end - in) || run > count - done) return false;
      for (std::size_t i = 0; i < run; ++i) out[(done + i) * 4] = in[i];
      in += run;
      done += run;
    }
  }
  return true;
}

// RGBA pixels of a 32-bit element and its mask (opaque without one).
bool Decode32(const std::vector<UInt8>& family, const Element& e, std::vector<UInt8>* rgba) {
  std::size_t length = 0;
  const UInt8* data = ElementData(family, e.type, &length);
  if (!data) return false;
  const std::size_t count = std::size_t(e.size) * std::size_t(e.size);
  rgba->assign(count * 4, 0xFF);
  if (length == count * 4) {  // plain: one filler byte and R, G, B a pixel
    for (std::size_t i = 0; i < count; ++i) std::memcpy(rgba->data() + i * 4, data + i * 4 + 1, 3);
  } else {
    const UInt8* in = data;
    const UInt8* end = data + length;
    if (e.type == FourCC("it32")) {  // four bytes of zeros before its channels
      if (length < 4) return false;
      in += 4;
    }
    for (int channel = 0; channel < 3; ++channel)
      if (!UnpackChannel(in, end, count, rgba->data() + channel)) return false;
  }
  std::size_t maskLength = 0;
  if (const UInt8* mask = ElementData(family, e.mask, &maskLength); mask && maskLength == count) {
    for (std::size_t i = 0; i < count; ++i) (*rgba)[i * 4 + 3] = mask[i];
  }
  return true;
}

// The element's pixels; false when the family lacks it or it does not decode.
bool DecodeElement(const std::vector<UInt8>& family, const Element& e, std::vector<UInt8>* rgba, std::size_t* width,
                   std::size_t* height) {
  std::size_t length = 0;
  const UInt8* data = ElementData(family, e.type, &length);
  if (!data) return false;
  if (length >= sizeof kPNGSignature && std::memcmp(data, kPNGSignature, sizeof kPNGSignature) == 0)
    return qd::DecodePNGData(data, length, rgba, width, height);
  if (!e.mask) return false;  // another encoding (JPEG 2000) is not drawn
  *width = *height = std::size_t(e.size);
  return Decode32(family, e, rgba);
}

// An inactive control's icon: its colours two thirds of the way to a light
// grey, its outline kept.
void Fade(std::vector<UInt8>* rgba) {
  constexpr int kFadeGrey = 0xE8;
  for (std::size_t i = 0; i < rgba->size(); ++i)
    if (i % 4 != 3) (*rgba)[i] = UInt8(((*rgba)[i] + 2 * kFadeGrey) / 3);
}

bool HasDrawnElement(const std::vector<UInt8>& family) {
  std::size_t length = 0;
  return std::any_of(std::begin(kElements), std::end(kElements),
                     [&](const Element& e) { return ElementData(family, e.type, &length) != nullptr; });
}

OSErr ReadFamily(const FSSpec* file, std::vector<UInt8>* family) {
  SInt16 ref = 0;
  if (OSErr err = FSpOpenDF(file, fsRdPerm, &ref); err != noErr) return err;
  long size = 0;
  OSErr err = GetEOF(ref, &size);
  if (err == noErr && (size < 8 || size > kMaxIconFile)) err = noSuchIconErr;
  if (err == noErr) {
    family->resize(std::size_t(size));
    long count = size;
    err = FSRead(ref, &count, family->data());
    if (err == noErr && count != size) err = eofErr;
  }
  FSClose(ref);
  if (err != noErr) return err;
  std::size_t at = 0, length = 0;
  if (!qd::FindIconElement(family->data(), family->size(), 0, &at, &length) || !HasDrawnElement(*family))
    return noSuchIconErr;
  return noErr;
}

}  // namespace

OSErr RegisterIconRefFromIconFile(OSType creator, OSType iconType, const FSSpec* iconFile, IconRef* theIconRef) {
  if (!iconFile || !theIconRef) return paramErr;
  *theIconRef = nullptr;
  std::vector<UInt8> family;
  if (OSErr err = ReadFamily(iconFile, &family); err != noErr) return err;
  auto* icon = new OpaqueIconRef{std::move(family), 2};  // the registration's and the caller's
  Registry& r = R();
  r.live.insert(icon);
  IconRef& slot = r.registered[Key{creator, iconType}];
  if (slot) Drop(slot);
  slot = icon;
  *theIconRef = icon;
  return noErr;
}

OSErr UnregisterIconRef(OSType creator, OSType iconType) {
  auto& registered = R().registered;
  const auto found = registered.find(Key{creator, iconType});
  if (found == registered.end()) return noSuchIconErr;
  IconRef icon = found->second;
  registered.erase(found);
  Drop(icon);
  return noErr;
}

OSErr GetIconRef(SInt16, OSType creator, OSType iconType, IconRef* theIconRef) {
  if (!theIconRef) return paramErr;
  *theIconRef = nullptr;
  const auto& registered = R().registered;
  const auto found = registered.find(Key{creator, iconType});
  if (found == registered.end()) return noSuchIconErr;
  ++found->second->owners;
  *theIconRef = found->second;
  return noErr;
}

OSErr AcquireIconRef(IconRef theIconRef) {
  if (!Live(theIconRef)) return invalidIconRefErr;
  ++theIconRef->owners;
  return noErr;
}

OSErr ReleaseIconRef(IconRef theIconRef) {
  if (!Live(theIconRef)) return invalidIconRefErr;
  Drop(theIconRef);
  return noErr;
}

OSErr GetIconRefOwners(IconRef theIconRef, UInt16* owners) {
  if (!owners) return paramErr;
  if (!Live(theIconRef)) return invalidIconRefErr;
  *owners = theIconRef->owners;
  return noErr;
}

bool IsValidIconRef(IconRef theIconRef) { return Live(theIconRef); }

OSErr PlotIconRef(const Rect* theRect, IconAlignmentType, IconTransformType transform, IconServicesUsageFlags,
                  IconRef theIconRef) {
  if (!theRect) return paramErr;
  if (!Live(theIconRef)) return invalidIconRefErr;
  const int size = std::min({theRect->right - theRect->left, theRect->bottom - theRect->top, kMaxPlotSize});
  if (size <= 0) return noErr;
  // The smallest element at least the size, then the larger ones, then the
  // smaller ones from the largest down.
  std::vector<const Element*> order;
  for (const Element& e : kElements)
    if (e.size >= size) order.push_back(&e);
  for (auto e = std::rbegin(kElements); e != std::rend(kElements); ++e)
    if (e->size < size) order.push_back(&*e);
  std::vector<UInt8> rgba;
  std::size_t width = 0, height = 0;
  for (const Element* e : order) {
    if (!DecodeElement(theIconRef->family, *e, &rgba, &width, &height)) continue;
    if (transform == kTransformDisabled) Fade(&rgba);
    CIconHandle icon = qd::IconFromRGBA(rgba.data(), width, height, SInt16(size));
    if (!icon) return memFullErr;
    const SInt16 left = SInt16(theRect->left + (theRect->right - theRect->left - size) / 2);
    const SInt16 top = SInt16(theRect->top + (theRect->bottom - theRect->top - size) / 2);
    const Rect at{top, left, SInt16(top + size), SInt16(left + size)};
    PlotCIcon(&at, icon);
    DisposeCIcon(icon);
    return noErr;
  }
  return noSuchIconErr;
}
