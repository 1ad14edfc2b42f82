// SPDX-License-Identifier: GPL-3.0-or-later
// The gamma command: the gamma capability, linear default tables, and the
// host's tables copied into the download buffer that goes to the scanner
// with the next start; and the engine's per-plane lookup tables.
#include "../BAS.h"
#include "Requests.h"

#include "../Util.h"

#include <toolbox/Endian.h>

#include <cstring>

namespace {

// Accepted {entries, depth code} shapes; bit i of the support word enables
// shape i.
constexpr struct {
  UInt32 entries;
  UInt16 depth;
} kShapes[] = {{256, 128},    {1024, 128},  {1024, 512},    {4096, 128},   {4096, 2048},
               {16384, 128},  {16384, 8192}, {65536, 128},  {65536, 32768}};

// Up to 16384 the ratio is entries / 256, so 4096 gives 16; 65536 has its own value of 128.
UInt16 GammaRatio(UInt32 entries) {
  switch (entries) {
    case 1024: return 4;
    case 4096: return 16;
    case 16384: return 64;
    case 65536: return 128;
    default: return 1;
  }
}

// Entry i of an 8-bit or 16-bit (native) table.
void PutEntry(UInt8* table, SInt16 width, UInt32 i, UInt32 v) {
  if (width == 1)
    table[i] = UInt8(v);
  else
    reinterpret_cast<UInt16*>(table)[i] = UInt16(v);
}

UInt8* TableAt(const ELUT& lut, int i) { return reinterpret_cast<UInt8*>(lut.table[i]); }

}  // namespace

SInt16 EBase::Check_ConverGammaEctry(UInt32 entries, UInt16 depth) const {
  // Depths below 128 are matched as 128, so a depth of 1 takes the same table shapes as 8-bit
  // samples.
  const UInt16 d = depth < 128 ? UInt16(128) : depth;
  for (int i = 0; i < 9; ++i)
    if ((gammaSupport_ & (1u << i)) && kShapes[i].entries == entries && kShapes[i].depth == d) return 1;
  return kEGammaMismatch;
}

// Entry i is maximum * i / entries rounded down, so the last entry stays below the maximum: with
// 256 and 1024 entries, entry 1023 gives 255. The product is formed in 64 bits, and an entry count
// of 0 writes nothing.
void EBase::SetLinearLUT(UInt32 entries, SInt16 width, UInt8* table, UInt32 maximum) {
  for (UInt32 i = 0; i < entries; ++i) PutEntry(table, width, i, UInt32(UInt64(maximum) * i / entries));
}

SInt16 EBase::DoGamma(ECDB* b) {
  auto* lut = DataAs<ELUT>(b);
  switch (b->operation) {
    case kSEOpAvailable: PutData<UInt32>(b, gammaCap_); return 1;
    case kSEOpGetDefault: {
      if (!lut) return kEGammaMismatch;
      const UInt32 levels = DepthMax() + 1;
      const SInt16 width = depth_ <= 128 ? 1 : 2;
      // With no tables given, the call is a question about size: the host learns the shape,
      // allocates the tables and calls again.
      if (!lut->table[0] && !lut->table[1] && !lut->table[2]) {
        lut->entries = levels;
        lut->bytesPerEntry = width;
        return 1;
      }
      if (Check_ConverGammaEctry(lut->entries, depth_) != 1) return kEGammaMismatch;
      // Bits 16 to 18 of the value choose the tables; 5 there fills tables 0 and 2.
      const UInt32 selected = UInt32(b->value >> 16) & 7;
      // The chosen tables are checked before the first is filled, so a refusal leaves the host's
      // memory untouched.
      for (int i = 0; i < 3; ++i)
        if ((selected & (1u << i)) && !lut->table[i]) return kEGammaMismatch;
      for (int i = 0; i < 3; ++i)
        if (selected & (1u << i)) SetLinearLUT(lut->entries, lut->bytesPerEntry < 2 ? 1 : 2, TableAt(*lut, i), levels);
      return 1;
    }
    case kSEOpSet: {
      changed_ |= 0x08;
      if (!lut) return 0;
      // The table goes to the device as it stands, so its shape must be
      // one the scanner takes at the current depth, and entries as wide as
      // the depth's samples.
      const SInt16 width = depth_ <= 128 ? 1 : 2;
      if (Check_ConverGammaEctry(lut->entries, depth_) != 1 || lut->bytesPerEntry != width)
        return kEGammaMismatch;
      // Without colour just the first table is needed, and the other pointers are not looked at.
      const int planes = Colour() ? 3 : 1;
      for (int i = 0; i < planes; ++i)
        if (!lut->table[i]) return kEGammaMismatch;
      gammaRatio_ = GammaRatio(lut->entries);
      // The old buffer goes after the checks, so a refused table keeps the previous download. If
      // the allocation below fails, the size stays 0.
      FreeGammaDownload();
      // The planes lie end to end: 4096 entries of 2 bytes make 8192 bytes a plane, so the third
      // starts at 16384 and three take 24576.
      const UInt32 plane = lut->entries * UInt32(width);
      gammaDownload_.address = static_cast<UInt8*>(AllocateMemory(&gammaDownload_.handle, long(plane) * planes));
      if (!gammaDownload_.address) return kSEErrNoMemory;
      gammaDownload_.size = plane * planes;
      // The scanner's tables hold big-endian entries.
      for (int i = 0; i < planes; ++i) {
        UInt8* to = gammaDownload_.address + std::size_t(i) * plane;
        if (width == 1) {
          std::memcpy(to, TableAt(*lut, i), plane);
        } else {
          const auto* from = reinterpret_cast<const UInt16*>(TableAt(*lut, i));
          for (UInt32 e = 0; e < lut->entries; ++e) be::Put16(to + 2 * e, from[e]);
        }
      }
      return 1;
    }
    default: return 0;
  }
}

void EBase::FreeGammaDownload() {
  FreeMemory(&gammaDownload_.handle, reinterpret_cast<void**>(&gammaDownload_.address));
  gammaDownload_.size = 0;
}

// A table of the same shape is kept with its old contents, and a new one is not filled here, so
// the caller must write the entries after a result of 1.
SInt16 EBase::CheckLUTMem(UInt32 entries, SInt16 width, stLUT* lut) {
  if (lut->table && lut->entries == entries && lut->width == width) return 1;
  FreeMemory(&lut->handle, reinterpret_cast<void**>(&lut->table));
  // The count is cleared before the allocation, so a failure does not leave the old shape recorded
  // without a table.
  lut->entries = 0;
  lut->table = static_cast<UInt8*>(AllocateMemory(&lut->handle, long(entries) * width));
  if (!lut->table) return kSEErrNoMemory;
  lut->entries = entries;
  lut->width = width;
  return 1;
}

SInt16 EBase::SetDefaultLUT(UInt32 entries, SInt16 width, UInt32 maximum) {
  for (stLUT& lut : luts_) {
    // Stops at the first failed allocation; tables handled before it already hold the new ramp.
    if (const SInt16 r = CheckLUTMem(entries, width, &lut); r != 1) return r;
    SetLinearLUT(entries, width, lut.table, maximum);
  }
  return 1;
}

namespace {
// The plane a single-plane request names (master for the master selectors).
int PlaneOf(std::uintptr_t value) {
  // A selector that PlaneToIndex rejects falls back to the master table.
  const SInt16 p = PlaneToIndex(UInt32(value & 0xFFFF));
  return p < 0 ? int(kMaster) : p;
}
}  // namespace

SInt16 EBase::GetGamma(ECDB* b) {
  auto* lut = DataAs<ELUT>(b);
  if (!lut) return kEGammaMismatch;
  if (!lut->table[0] && !lut->table[1] && !lut->table[2]) {
    lut->entries = DepthMax() + 1;
    lut->bytesPerEntry = depth_ <= 128 ? 1 : 2;
    return 1;
  }
  auto copy = [&](int plane, int slot) {
    const stLUT& from = Lut(plane);
    // The host's shape must equal the stored one exactly, because the copy length comes from the
    // stored table.
    if (!lut->table[slot] || !from.table || from.entries != lut->entries || from.width != lut->bytesPerEntry)
      return false;
    std::memcpy(TableAt(*lut, slot), from.table, std::size_t(from.entries) * from.width);
    return true;
  };
  // 7 in the upper half asks for all three planes, each into its own slot; a single plane goes
  // into slot 0.
  if ((b->value >> 16) == 7) {
    for (int p = 0; p < 3; ++p)
      if (!copy(p, p)) return kEGammaMismatch;
    return 1;
  }
  // These image types are answered through the three-plane request alone.
  if (image_[0] == 64 || image_[0] == 56) return kEGammaMismatch;
  return copy(PlaneOf(b->value), 0) ? 1 : kEGammaMismatch;
}

SInt16 EBase::SetGamma(ECDB* b) {
  auto* lut = DataAs<ELUT>(b);
  if (!lut || Check_ConverGammaEctry(lut->entries, depth_) != 1 ||
      (!lut->table[0] && !lut->table[1] && !lut->table[2]))
    return kEGammaMismatch;
  const SInt16 width = lut->bytesPerEntry < 2 ? 1 : 2;
  auto store = [&](int plane, int slot) -> SInt16 {
    if (!lut->table[slot]) return kEGammaMismatch;
    // The master table sits at index 0, so planes 0 to 2 are at 1 to 3.
    stLUT& to = luts_[plane == kMaster ? 0 : plane + 1];
    if (const SInt16 r = CheckLUTMem(lut->entries, width, &to); r != 1) return r;
    std::memcpy(to.table, TableAt(*lut, slot), std::size_t(lut->entries) * width);
    return 1;
  };
  // For other image types a value with 7 on top is still stored as one plane, from slot 0.
  if ((b->value >> 16) == 7 && (image_[0] == 64 || image_[0] == 56)) {
    for (int p = 0; p < 3; ++p)
      if (const SInt16 r = store(p, p); r != 1) return r;
    return 1;
  }
  return store(PlaneOf(b->value), 0);
}
