// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8: the toolbox's one encoder and decoder, used wherever text crosses
// between the system's encodings, UTF-16 and the disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace unicode {

// Appends code point c (at most U+10FFFF) as one to four bytes.
inline void AppendUTF8(char32_t c, std::string* out) {
  if (c < 0x80) {
    out->push_back(char(c));
  } else if (c < 0x800) {
    out->push_back(char(0xC0 | (c >> 6)));
    out->push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out->push_back(char(0xE0 | (c >> 12)));
    out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(char(0x80 | (c & 0x3F)));
  } else {
    out->push_back(char(0xF0 | (c >> 18)));
    out->push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(char(0x80 | (c & 0x3F)));
  }
}

// Decodes the character at s[*i] (*i < s.size()) and moves past it. False,
// moving one byte on, for a malformed, truncated or overlong sequence, a
// surrogate or a value above U+10FFFF.
inline bool NextUTF8(std::string_view s, std::size_t* i, char32_t* c) {
  const auto b0 = static_cast<unsigned char>(s[*i]);
  const std::size_t n = b0 < 0x80 ? 1 : (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || n > s.size() - *i) {
    ++*i;
    return false;
  }
  char32_t v = n == 1 ? b0 : n == 2 ? (b0 & 0x1F) : n == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (std::size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[*i + k]);
    if ((b & 0xC0) != 0x80) {
      ++*i;
      return false;
    }
    v = (v << 6) | (b & 0x3F);
  }
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (v < kSmallest[n] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    ++*i;
    return false;
  }
  *i += n;
  *c = v;
  return true;
}

}  // namespace unicode
