// SPDX-License-Identifier: GPL-3.0-or-later
// Byte buffers and points in time.

#include "CFObject.h"

#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

// Wraps byte buffers and absolute times as CF objects that compare and hash by value. Creation
// copies the caller's bytes or time into a const member, so the pointer from CFDataGetBytePtr
// holds for as long as the object lives. The getters answer 0 or null, or copy nothing, when
// cf::As yields no object.
struct __CFData : cf::Object {
  static constexpr CFTypeID kType = cf::kDataType;
  explicit __CFData(std::vector<UInt8> bytes) : Object(kType), bytes(std::move(bytes)) {}
  bool Equals(const Object& other) const override { return bytes == static_cast<const __CFData&>(other).bytes; }
  CFHashCode Hash() const override {
    return std::hash<std::string_view>()(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  const std::vector<UInt8> bytes;
};

struct __CFDate : cf::Object {
  static constexpr CFTypeID kType = cf::kDateType;
  explicit __CFDate(CFAbsoluteTime at) : Object(kType), at(at) {}
  bool Equals(const Object& other) const override { return at == static_cast<const __CFDate&>(other).at; }
  CFHashCode Hash() const override { return std::hash<double>()(at); }
  const CFAbsoluteTime at;
};

namespace {
using Data = __CFData;
using Date = __CFDate;
}  // namespace

CFTypeID CFDataGetTypeID() { return cf::kDataType; }

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8* bytes, CFIndex length) {
  // Null bytes are accepted with length 0, which gives an empty buffer.
  if (length < 0 || (!bytes && length > 0)) return nullptr;
  return new Data(std::vector<UInt8>(bytes, bytes + length));
}

CFIndex CFDataGetLength(CFDataRef theData) {
  const Data* d = cf::As<Data>(theData);
  return d ? CFIndex(d->bytes.size()) : 0;
}

const UInt8* CFDataGetBytePtr(CFDataRef theData) {
  const Data* d = cf::As<Data>(theData);
  // May be null for an empty buffer too, so callers should go by the length.
  return d ? d->bytes.data() : nullptr;
}

void CFDataGetBytes(CFDataRef theData, CFRange range, UInt8* buffer) {
  const Data* d = cf::As<Data>(theData);
  // The length is compared with what is left after location, as adding the two could overflow.
  // With 10 bytes, location 8 and length 3 ask for more than the 2 left, and nothing is copied.
  if (!d || !buffer || range.location < 0 || range.length < 0 || std::size_t(range.location) > d->bytes.size() ||
      std::size_t(range.length) > d->bytes.size() - std::size_t(range.location))
    return;
  if (range.length) std::memcpy(buffer, d->bytes.data() + range.location, std::size_t(range.length));
}

CFTypeID CFDateGetTypeID() { return cf::kDateType; }

CFDateRef CFDateCreate(CFAllocatorRef, CFAbsoluteTime at) { return new Date(at); }

CFAbsoluteTime CFDateGetAbsoluteTime(CFDateRef theDate) {
  const Date* d = cf::As<Date>(theDate);
  return d ? d->at : 0;
}
