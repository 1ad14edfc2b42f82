// SPDX-License-Identifier: GPL-3.0-or-later
// Big-endian access to stored records. Every file, resource and record that
// the system stores is big-endian; these helpers are the only place that
// knows the host is not.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace be {

inline std::uint16_t Get16(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::uint16_t((b[0] << 8) | b[1]);
}
inline std::uint32_t Get32(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) |
         std::uint32_t(b[3]);
}
inline std::uint64_t Get64(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return (std::uint64_t(Get32(b)) << 32) | Get32(b + 4);
}
inline std::int16_t GetS16(const void* p) { return std::int16_t(Get16(p)); }
inline std::int32_t GetS32(const void* p) { return std::int32_t(Get32(p)); }

inline void Put16(void* p, std::uint16_t v) {
  auto* b = static_cast<unsigned char*>(p);
  b[0] = static_cast<unsigned char>(v >> 8);
  b[1] = static_cast<unsigned char>(v);
}
inline void Put32(void* p, std::uint32_t v) {
  auto* b = static_cast<unsigned char*>(p);
  b[0] = static_cast<unsigned char>(v >> 24);
  b[1] = static_cast<unsigned char>(v >> 16);
  b[2] = static_cast<unsigned char>(v >> 8);
  b[3] = static_cast<unsigned char>(v);
}
inline void Put64(void* p, std::uint64_t v) {
  auto* b = static_cast<unsigned char*>(p);
  Put32(b, std::uint32_t(v >> 32));
  Put32(b + 4, std::uint32_t(v));
}

// IEEE 754 doubles stored big-endian.
inline double GetDouble(const void* p) { return std::bit_cast<double>(Get64(p)); }
inline void PutDouble(void* p, double v) { Put64(p, std::bit_cast<std::uint64_t>(v)); }

// Reverses a value held in host order that was read raw from big-endian
// storage (or is about to be written raw). An involution.
inline std::uint16_t Swap16(std::uint16_t v) { return __builtin_bswap16(v); }
inline std::uint32_t Swap32(std::uint32_t v) { return __builtin_bswap32(v); }

// Converts a 16- or 32-bit field lying raw in memory from big-endian storage
// order to host order, in place.
inline void FixField16(void* p) { std::uint16_t v = Get16(p); std::memcpy(p, &v, 2); }
inline void FixField32(void* p) { std::uint32_t v = Get32(p); std::memcpy(p, &v, 4); }

// Sequential reader over a bounded byte range; every read checks the bounds
// and a failed read leaves ok() false and yields zeros.
class Reader {
 public:
  Reader(const void* data, std::size_t size)
      : p_(static_cast<const unsigned char*>(data)), size_(size) {}
  bool ok() const { return ok_; }
  std::size_t offset() const { return off_; }
  std::size_t remaining() const { return ok_ ? size_ - off_ : 0; }
  bool Seek(std::size_t off) {
    if (off > size_) return ok_ = false;
    off_ = off;
    return ok_;
  }
  const unsigned char* Take(std::size_t n) {
    if (!ok_ || n > size_ - off_) { ok_ = false; return nullptr; }
    const unsigned char* r = p_ + off_;
    off_ += n;
    return r;
  }
  std::uint8_t U8() { auto* b = Take(1); return b ? b[0] : 0; }
  std::uint16_t U16() { auto* b = Take(2); return b ? Get16(b) : 0; }
  std::uint32_t U32() { auto* b = Take(4); return b ? Get32(b) : 0; }
  std::int16_t S16() { return std::int16_t(U16()); }
  std::int32_t S32() { return std::int32_t(U32()); }
  bool Bytes(void* out, std::size_t n) {
    auto* b = Take(n);
    if (b) std::memcpy(out, b, n);
    return b != nullptr;
  }

 private:
  const unsigned char* p_;
  std::size_t size_;
  std::size_t off_ = 0;
  bool ok_ = true;
};

}  // namespace be
