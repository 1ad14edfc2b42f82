// SPDX-License-Identifier: GPL-3.0-or-later
// Text encodings: UTF-8, ASCII and ISO Latin 1 here; the system's 8-bit Mac
// Roman through the File Manager's converter.

#include "TextEncoding.h"

#include <toolbox/Files.h>
#include <toolbox/UTF8.h>

namespace cf {
namespace {

// Leniently, each byte of a malformed sequence becomes U+FFFD.
bool DecodeUTF8(const UInt8* b, std::size_t n, std::u16string* out, bool lenient = false) {
  // The view borrows the caller's bytes, so nothing is copied and the buffer must outlive the
  // loop.
  const std::string_view s(reinterpret_cast<const char*>(b), n);
  for (std::size_t i = 0; i < n;) {
    char32_t c;
    // NextUTF8 moves i itself, on failure too; nothing else in the loop advances it, so a
    // malformed byte would otherwise be met forever.
    if (!unicode::NextUTF8(s, &i, &c)) {
      if (!lenient) return false;
      c = 0xFFFD;
    }
    // Values past U+FFFF need two units. U+1F600 leaves 0xF600: the top ten bits, 0x3D, give
    // 0xD83D and the low ten, 0x200, give 0xDE00.
    if (c >= 0x10000) {
      c -= 0x10000;
      out->push_back(char16_t(0xD800 + (c >> 10)));
      out->push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out->push_back(char16_t(c));
    }
  }
  return true;
}

// On failure, out keeps the text converted before the bad unit, so callers must go by the result.
bool EncodeUTF8(const char16_t* s, std::size_t n, std::string* out) {
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      // The length test comes first, so a high surrogate in last place is refused without reading
      // past the end.
      if (i + 1 >= n || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
      // The ++i consumes the low half, and the loop's own step then moves past the pair. 0xD83D
      // 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
    unicode::AppendUTF8(c, out);
  }
  return true;
}

}  // namespace

bool DecodeText(const UInt8* bytes, std::size_t count, CFStringEncoding encoding, std::u16string* out) {
  out->clear();
  switch (encoding) {
    case kCFStringEncodingUTF8:
      return DecodeUTF8(bytes, count, out);
    case kCFStringEncodingMacRoman: {
      const std::string utf8 = TBMacRomanToUTF8(bytes, count);
      return DecodeUTF8(reinterpret_cast<const UInt8*>(utf8.data()), utf8.size(), out);
    }
    case kCFStringEncodingISOLatin1:
      // Each Latin 1 byte has the value of its code point, so widening it is the whole conversion
      // and no byte can fail.
      for (std::size_t i = 0; i < count; ++i) out->push_back(bytes[i]);
      return true;
    case kCFStringEncodingASCII:
      for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] >= 0x80) return false;
        out->push_back(bytes[i]);
      }
      return true;
    default:
      return false;
  }
}

std::u16string DecodeUTF8Leniently(const std::string& utf8) {
  std::u16string out;
  DecodeUTF8(reinterpret_cast<const UInt8*>(utf8.data()), utf8.size(), &out, true);
  return out;
}

bool EncodeText(const char16_t* chars, std::size_t count, CFStringEncoding encoding, std::string* out) {
  out->clear();
  if (encoding == kCFStringEncodingUTF8) return EncodeUTF8(chars, count, out);
  if (encoding == kCFStringEncodingMacRoman) {
    std::string utf8;
    // Surrogate pairs are checked on the way to UTF-8; the second conversion runs only on text
    // that passed.
    return EncodeUTF8(chars, count, &utf8) && TBUTF8ToMacRoman(utf8, out);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t c = chars[i];
    switch (encoding) {
      case kCFStringEncodingISOLatin1:
        // Surrogates lie above this limit as well, so they are refused here without a pairing
        // check.
        if (c > 0xFF) return false;
        out->push_back(char(c));
        break;
      case kCFStringEncodingASCII:
        if (c > 0x7F) return false;
        out->push_back(char(c));
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace cf
