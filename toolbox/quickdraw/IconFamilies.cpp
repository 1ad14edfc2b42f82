// Icon families: elements found, replaced and added in the stored 'icns'
// form, checked against the handle's size as they are walked.
#include <toolbox/Icons.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <cstring>

namespace {

constexpr OSType kFamilyType = FourCC("icns");
constexpr Size kHeader = 8;

// The offset of the element of `type` (or the family's end), and its size;
// false when the family is not whole.
bool FindElement(Handle family, OSType type, Size* at, Size* size) {
  if (!IsHandleValid(family) || !*family || GetHandleSize(family) < kHeader) return false;
  const auto* p = reinterpret_cast<const UInt8*>(*family);
  const Size length = Size(be::Get32(p + 4));
  if (be::Get32(p) != kFamilyType || length != GetHandleSize(family)) return false;
  Size offset = kHeader;
  while (offset < length) {
    if (length - offset < kHeader) return false;
    const Size element = Size(be::Get32(p + offset + 4));
    if (element < kHeader || element > length - offset) return false;
    if (be::Get32(p + offset) == type) {
      *at = offset;
      *size = element;
      return true;
    }
    offset += element;
  }
  *at = length;
  *size = 0;
  return true;
}

}  // namespace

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
  if (data > 0x7FFFFFF0 - (total - old)) return memFullErr;
  const Size element = kHeader + data, grown = total - old + element;
  // The elements after the replaced one move to its new end.
  if (grown > total) {
    SetHandleSize(iconFamily, grown);
    if (MemError() != noErr) return memFullErr;
  }
  auto* p = reinterpret_cast<UInt8*>(*iconFamily);
  std::memmove(p + at + element, p + at + old, std::size_t(total - at - old));
  if (grown < total) SetHandleSize(iconFamily, grown);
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
  if (size == 0) return noSuchIconErr;
  SetHandleSize(h, size - kHeader);
  if (MemError() != noErr) return memFullErr;
  std::memcpy(*h, *iconFamily + at + kHeader, std::size_t(size - kHeader));
  return noErr;
}
