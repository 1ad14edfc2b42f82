// SPDX-License-Identifier: GPL-3.0-or-later
// Engine-wide values and their loading at open from the bundle's resources.
#include "EngineGlobals.h"

#include "SEPreference.h"
#include "SE API Capabilities/ValueTables.h"

#include <toolbox/CFBundle.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/USB.h>

#include <cstring>

ETimeOutInfo gETimeOutInfo = {7200, 60};
UInt32 gUSBTransferTimeOut = kUSBDefaultTimeout;
UInt16 gCurrentFirmwareRevision = 0;
SInt16 gIsSupportLid = 0;
EngineGlobals gEngine;

namespace {

constexpr SInt16 kMissing = -117;

// Calls use(bytes, size) with the resource of the current map when it
// holds at least `need` bytes; otherwise the resource counts as missing.
template <class Use>
bool WithResource(ResType type, SInt16 id, long need, Use use) {
  Handle h = Get1Resource(type, id);
  if (!h) return false;
  long size = GetHandleSize(h);
  bool ok = size >= need;
  if (ok) use(reinterpret_cast<const UInt8*>(*h), size);
  ReleaseResource(h);
  return ok;
}

// An 'nRct' list: a 16-bit count and entries of four 16-bit words. A count
// of 0 accepts any count of at least one.
bool WithRects(SInt16 id, int count, auto use) {
  Handle h = Get1Resource(FourCC("nRct"), id);
  if (!h) return false;
  const long size = GetHandleSize(h);
  const auto* b = reinterpret_cast<const UInt8*>(*h);
  const int have = size >= 2 ? be::Get16(b) : -1;
  bool ok = have >= 1 && (count == 0 || have == count) && size >= 2 + 8L * have;
  if (ok)
    for (int i = 0; i < have; ++i) {
      const UInt8* e = b + 2 + 8 * i;
      use(i, be::Get16(e), be::Get16(e + 2), be::Get16(e + 4), be::Get16(e + 6));
    }
  ReleaseResource(h);
  return ok;
}

}  // namespace

SInt16 LoadEngineResources() {
  SInt16 result = 1;
  auto need = [&](bool found) {
    if (!found) result = kMissing;
  };
  EngineGlobals& g = gEngine;
  need(WithResource(FourCC("Zpqx"), 128, 2, [&](const UInt8* b, long) { g.lidModelCode = be::Get16(b); }));
  need(WithResource(FourCC("KVMA"), 128, 2, [&](const UInt8* b, long) { g.adapterModelCode = be::Get16(b); }));
  need(WithResource(FourCC("SEif"), 0, kESEINFOSize,
                    [&](const UInt8* b, long) { std::memcpy(g.seInfo.bytes.data(), b, kESEINFOSize); }));
  need(WithRects(16002, 4, [&](int i, UInt16 w0, UInt16 w1, UInt16 w2, UInt16 w3) {
    g.exposureSets[i] = {w0, w1, w2, w3};
  }));
  // A table whose segments cannot be walked (no values, or several values
  // with a zero step) counts as missing and keeps what it had.
  for (int t = 0; t < 6; ++t) {
    std::array<ValueTableSegment, 2> read{};
    const bool found = WithRects(SInt16(16003 + t), 2, [&](int i, UInt16 w0, UInt16 w1, UInt16 w2, UInt16) {
      read[i] = {SInt16(w0), w1, w2};
    });
    const bool valid = found && ValidValueTable(ToValueTable(read));
    if (valid) g.valueTables[t] = read;
    need(valid);
  }
  need(WithRects(16009, 1, [&](int, UInt16 w0, UInt16 w1, UInt16 w2, UInt16) {
    g.smhInput = {UInt8(w0), UInt8(w1), UInt8(w2)};
  }));
  need(WithRects(16010, 1, [&](int, UInt16 w0, UInt16 w1, UInt16 w2, UInt16) {
    g.smhOutput = {UInt8(w0), UInt8(w1), UInt8(w2)};
  }));
  need(WithRects(16011, 0, [&](int i, UInt16 w0, UInt16 w1, UInt16 w2, UInt16) {
    if (i == 0) g.imageAttributes = {w0, w1, w2};
  }));
  g.defaults.fill(0);
  need(WithResource(FourCC("DEFV"), 128, 38, [&](const UInt8* b, long) {
    for (int i = 0; i < 19; ++i) g.defaults[i] = be::GetS16(b + 2 * i);
  }));
  g.shading.fill(0);
  need(WithResource(FourCC("SHAD"), 128, 10, [&](const UInt8* b, long) {
    for (int i = 0; i < 5; ++i) g.shading[i] = be::GetS16(b + 2 * i);
  }));
  need(WithResource(FourCC("SEcf"), 16003, 10,
                    [&](const UInt8* b, long) { std::memcpy(g.config.data(), b, g.config.size()); }));
  // Names longer than a file name can be are taken as missing.
  for (int item = 1; item <= 2; ++item) {
    Str255 name;
    GetIndString(name, 16003, SInt16(item));
    unsigned char* to = item == 1 ? g.prefFolder : g.prefFile;
    std::memcpy(to, name, name[0] <= 63 ? name[0] + 1u : 1u);
    if (name[0] > 63) to[0] = 0;
  }
  GetSEConfig();
  return result;
}

ValueTable ToValueTable(const std::array<ValueTableSegment, 2>& stored) {
  ValueTable table;
  for (const ValueTableSegment& s : stored) {
    if (s.count == 0) break;
    table.segments.push_back({s.minimum, s.maximum, s.count});
  }
  return table;
}

SInt16 InitSomeGlobalVar() {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(ENGINE_BUNDLE_ID));
  if (!bundle) return kMissing;
  SInt16 saved = CurResFile();
  SInt16 map = CFBundleOpenBundleResourceMap(bundle);
  if (map == -1) return kMissing;
  UseResFile(map);
  SInt16 result = LoadEngineResources();
  CFBundleCloseBundleResourceMap(bundle, map);
  UseResFile(saved);
  return result;
}
