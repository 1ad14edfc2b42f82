// Text encodings: UTF-8, ASCII and ISO Latin 1 here; the system's 8-bit Mac
// Roman through the File Manager's converter.

#include "TextEncoding.h"

#include <toolbox/Files.h>

namespace cf {
namespace {

bool DecodeUTF8(const UInt8* b, std::size_t n, std::u16string* out) {
  for (std::size_t i = 0; i < n;) {
    const UInt8 lead = b[i];
    char32_t c;
    std::size_t extra;
    char32_t minimum;
    if (lead < 0x80) { c = lead; extra = 0; minimum = 0; }
    else if ((lead & 0xE0) == 0xC0) { c = lead & 0x1F; extra = 1; minimum = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { c = lead & 0x0F; extra = 2; minimum = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { c = lead & 0x07; extra = 3; minimum = 0x10000; }
    else return false;
    if (extra > n - i - 1) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((b[i + k] & 0xC0) != 0x80) return false;
      c = (c << 6) | (b[i + k] & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (c >= 0x10000) {
      c -= 0x10000;
      out->push_back(char16_t(0xD800 + (c >> 10)));
      out->push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out->push_back(char16_t(c));
    }
    i += extra + 1;
  }
  return true;
}

bool EncodeUTF8(const char16_t* s, std::size_t n, std::string* out) {
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= n || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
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

bool EncodeText(const char16_t* chars, std::size_t count, CFStringEncoding encoding, std::string* out) {
  out->clear();
  if (encoding == kCFStringEncodingUTF8) return EncodeUTF8(chars, count, out);
  if (encoding == kCFStringEncodingMacRoman) {
    std::string utf8;
    return EncodeUTF8(chars, count, &utf8) && TBUTF8ToMacRoman(utf8, out);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t c = chars[i];
    switch (encoding) {
      case kCFStringEncodingISOLatin1:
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
