// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of a stored colour icon's colour table, read and rewritten.
#include <utilkit/ColorIconTables.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <optional>

namespace {

// Colour-icon record (big-endian): where the sizes of the two bit maps lie
// and where their data starts.
constexpr Size kMaskRowBytesAt = 54;
constexpr Size kMaskBottomAt = 60;
constexpr Size kIconRowBytesAt = 68;
constexpr Size kIconBottomAt = 74;
constexpr Size kBitMapDataAt = 82;
// Colour table: header, then entries of value and red, green, blue.
constexpr Size kTableCountAt = 6;
constexpr Size kTableHeaderSize = 8;
constexpr Size kEntrySize = 8;
constexpr Size kEntryRedAt = 2;

// Offset of the colour table in the block, or -1 when the record is too
// short to say or puts the table outside it.
Size ColorTableOffset(const UInt8* p, Size blockSize) {
  if (blockSize < kBitMapDataAt) return -1;
  const Size mask = Size(be::GetS16(p + kMaskRowBytesAt)) * be::GetS16(p + kMaskBottomAt);
  const Size icon = Size(be::GetS16(p + kIconRowBytesAt)) * be::GetS16(p + kIconBottomAt);
  if (mask < 0 || icon < 0) return -1;
  const Size table = kBitMapDataAt + mask + icon;
  return table + kTableHeaderSize <= blockSize ? table : -1;
}

// Restores a block's state (locked, purgeable) however the scope is left.
class LockedBlock {
 public:
  explicit LockedBlock(Handle h) : h_(h), state_(HGetState(h)) { HLock(h); }
  ~LockedBlock() { HSetState(h_, state_); }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

 private:
  Handle h_;
  SignedByte state_;
};

// The entry's red, green and blue in the loaded, locked block of the icon,
// or the error; `locked` keeps the block locked for the caller.
OSErr FindCIconEntry(Handle icon, SInt16 index, std::optional<LockedBlock>& locked, UInt8** rgb) {
  LoadResource(icon);
  if (OSErr err = ResError(); err != noErr) return err;
  if (!*icon) return paramErr;
  locked.emplace(icon);
  auto* p = reinterpret_cast<UInt8*>(*icon);
  const Size blockSize = GetHandleSize(icon);
  const Size table = ColorTableOffset(p, blockSize);
  if (table < 0 || index < 0 || index > be::GetS16(p + table + kTableCountAt)) return paramErr;
  const Size entry = table + kTableHeaderSize + Size(index) * kEntrySize;
  if (entry + kEntrySize > blockSize) return paramErr;
  *rgb = p + entry + kEntryRedAt;
  return noErr;
}

}  // namespace


OSErr SetCIconTableColor(Handle icon, SInt16 index, const RGBColor* color) {
  if (!icon || !color) return paramErr;
  std::optional<LockedBlock> locked;
  UInt8* rgb = nullptr;
  if (OSErr err = FindCIconEntry(icon, index, locked, &rgb); err != noErr) return err;
  be::Put16(rgb, color->red);
  be::Put16(rgb + 2, color->green);
  be::Put16(rgb + 4, color->blue);
  auto* p = reinterpret_cast<UInt8*>(*icon);
  be::Put32(p + ColorTableOffset(p, GetHandleSize(icon)), UInt32(GetCTSeed()));
  return noErr;
}

OSErr GetCIconTableColor(Handle icon, SInt16 index, RGBColor* color) {
  if (!icon || !color) return paramErr;
  std::optional<LockedBlock> locked;
  UInt8* rgb = nullptr;
  if (OSErr err = FindCIconEntry(icon, index, locked, &rgb); err != noErr) return err;
  *color = RGBColor{be::Get16(rgb), be::Get16(rgb + 2), be::Get16(rgb + 4)};
  return noErr;
}
