// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/PString.h>

#include <algorithm>
#include <cstring>

namespace {

// Handles length-prefixed strings: byte 0 holds the character count and up to 255 characters
// follow, with no terminator. Lengths are read before characters move, which lets source and
// destination overlap. A null argument leaves the destination untouched.
constexpr int kMaxPstrLength = 255;

}  // namespace

unsigned char kvsatoupper(unsigned char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

StringPtr Pstrcpy(StringPtr dst, ConstStringPtr src) {
  if (dst && src) std::memmove(dst, src, std::size_t(src[0]) + 1);
  return dst;
}

StringPtr Pstrcat(StringPtr dst, ConstStringPtr src) {
  if (!dst || !src) return dst;
  const int have = dst[0];
  // Characters beyond the limit are dropped from the end of src: 250 held and 10 offered gives add
  // = 5.
  const int add = std::min<int>(src[0], kMaxPstrLength - have);
  std::memmove(dst + 1 + have, src + 1, std::size_t(add));
  dst[0] = static_cast<unsigned char>(have + add);
  return dst;
}

StringPtr Pstrinsert(StringPtr dst, ConstStringPtr src) {
  if (!dst || !src) return dst;
  // src may lie anywhere inside dst, so take its characters out first.
  unsigned char head[kMaxPstrLength];
  const int add = src[0];
  std::memcpy(head, src + 1, std::size_t(add));
  // The inserted text stays whole and the old text loses its tail: add = 10 with 250 held keeps
  // 245.
  const int keep = std::min<int>(dst[0], kMaxPstrLength - add);
  std::memmove(dst + 1 + add, dst + 1, std::size_t(keep));
  std::memcpy(dst + 1, head, std::size_t(add));
  dst[0] = static_cast<unsigned char>(add + keep);
  return dst;
}

SInt16 Pstrlen(ConstStringPtr s) { return s ? s[0] : 0; }

SInt16 PstrcmpCase(ConstStringPtr a, ConstStringPtr b, SInt16 caseSensitive) {
  // Unequal lengths give 1 whichever side is longer, so the result tests equality and cannot sort.
  if (!a || !b || a[0] != b[0]) return 1;
  for (int i = 1; i <= a[0]; ++i) {
    unsigned char ca = a[i];
    unsigned char cb = b[i];
    if (!caseSensitive) {
      ca = kvsatoupper(ca);
      cb = kvsatoupper(cb);
    }
    // Bytes compare as signed, so 0x80 and above rank below ASCII.
    if (ca != cb) return SInt8(cb) < SInt8(ca) ? 1 : -1;
  }
  return 0;
}

SInt16 Pstrcmp(ConstStringPtr a, ConstStringPtr b) { return PstrcmpCase(a, b, 1); }

SInt16 P2Ccopy(ConstStringPtr src, char* dst) {
  if (!src || !dst) return 0;
  const int n = src[0];
  std::memmove(dst, src + 1, std::size_t(n));
  dst[n] = '\0';
  return SInt16(n);
}

SInt16 C2Pcopy(const char* src, StringPtr dst) {
  if (!src || !dst) return 0;
  const std::size_t n = strnlen(src, kMaxPstrLength);
  // An empty source leaves dst as it was, old length byte included.
  if (n == 0) return 0;
  // Move before writing the length byte: dst may be src's own buffer.
  std::memmove(dst + 1, src, n);
  dst[0] = static_cast<unsigned char>(n);
  return SInt16(n);
}
