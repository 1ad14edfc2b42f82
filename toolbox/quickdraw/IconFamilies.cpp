// SPDX-License-Identifier: GPL-3.0-or-later
// Icon families: elements found, replaced and added in the stored 'icns'
// form, checked against the handle's size as they are walked.
#include "IconPixels.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <cstring>

namespace {

// Finds, reads and replaces elements in an icon family held as one block: an eight-byte header of
// type and total length, then elements that each start with the same kind of header. Both lengths
// include their header. FindIconElement walks and checks the block, and the get and set calls work
// from the offset and size it reports.
constexpr OSType kFamilyType = FourCC("icns");
constexpr Size kHeader = 8;

bool FindElement(Handle family, OSType type, Size* at, Size* size) {
  if (!IsHandleValid(family) || !*family) return false;
  std::size_t offset = 0, length = 0;
  if (!qd::FindIconElement(reinterpret_cast<const UInt8*>(*family), std::size_t(GetHandleSize(family)), type, &offset,
                           &length))
    return false;
  *at = Size(offset);
  *size = Size(length);
  return true;
}

}  // namespace

namespace qd {

bool FindIconElement(const UInt8* p, std::size_t length, OSType type, std::size_t* at, std::size_t* size) {
  if (length < kHeader || be::Get32(p) != kFamilyType || be::Get32(p + 4) != length) return false;
  std::size_t offset = kHeader;
  while (offset < length) {
    if (length - offset < kHeader) return false;
    const std::size_t element = be::Get32(p + offset + 4);
    // A length below eight is refused because a zero would keep the walk in place forever.
    if (element < kHeader || element > length - offset) return false;
    if (be::Get32(p + offset) == type) {
      *at = offset;
      *size = element;
      return true;
    }
    // A walk that ends without a match reports the end and size 0, so SetIconFamilyData appends
    // there with the same arithmetic it uses to replace.
    offset += element;
  }
  *at = length;
  *size = 0;
  return true;
}

}  // namespace qd

IconFamilyHandle TBNewIconFamily() {
  Handle family = NewHandle(kHeader);
  if (!family) return nullptr;
  be::Put32(*family, kFamilyType);
  be::Put32(*family + 4, UInt32(kHeader));
  return family;
}

OSErr SetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h) {
  Size at = 0, old = 0;
  if (!IsHandleValid(h) || !FindElement(iconFamily, iconType, &at, &old)) return paramErr;
  const Size data = GetHandleSize(h), total = GetHandleSize(iconFamily);
  // Checked by subtraction before the sizes are added, so the sum cannot overflow.
  if (data > 0x7FFFFFF0 - (total - old)) return memFullErr;
  const Size element = kHeader + data, grown = total - old + element;
  // The elements after the replaced one move to its new end.
  if (grown > total) {
    // Growth comes before the move and shrinking after it, so the tail is always inside the block.
    // With total 100 and 20 old bytes at 8, 32 bytes of data make an element of 40: the block
    // grows to 120 and 72 bytes move from 28 to 48.
    SetHandleSize(iconFamily, grown);
    if (MemError() != noErr) return memFullErr;
  }
  auto* p = reinterpret_cast<UInt8*>(*iconFamily);
  std::memmove(p + at + element, p + at + old, std::size_t(total - at - old));
  if (grown < total) SetHandleSize(iconFamily, grown);
  // Resizing may move the block, so the pointer is fetched again.
  p = reinterpret_cast<UInt8*>(*iconFamily);
  be::Put32(p + at, iconType);
  be::Put32(p + at + 4, UInt32(element));
  std::memcpy(p + at + kHeader, *h, std::size_t(data));
  be::Put32(p + 4, UInt32(grown));
  return noErr;
}

OSErr GetIconFamilyData(IconFamilyHandle iconFamily, OSType iconType, Handle h) {
  Size at = 0, size = 0;
  if (!IsHandleValid(h) || !FindElement(iconFamily, iconType, &at, &size)) return paramErr;
  // A stored element is at least eight bytes long, so 0 can only mean it is absent.
  if (size == 0) return noSuchIconErr;
  SetHandleSize(h, size - kHeader);
  if (MemError() != noErr) return memFullErr;
  std::memcpy(*h, *iconFamily + at + kHeader, std::size_t(size - kHeader));
  return noErr;
}
