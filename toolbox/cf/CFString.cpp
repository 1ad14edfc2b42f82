// SPDX-License-Identifier: GPL-3.0-or-later
// Immutable strings of UTF-16 code units.

#include "CFObject.h"
#include "TextEncoding.h"

#include <cstring>
#include <map>
#include <mutex>

// Holds text as UTF-16 code units that do not change after creation, and converts, compares and
// searches it. Creation from bytes decodes through FromBytes and gives null for malformed input,
// while creation from characters takes the units as they are. The functions that read a string
// first pass the reference through As, so a null or foreign object ends in an empty or failing
// result. Comparing and finding share Compare, with its optional case folding and numeric order.
// Because the text is fixed, a copy is just one more reference and constant strings can be shared.
struct __CFString : cf::Object {
  static constexpr CFTypeID kType = cf::kStringType;
  explicit __CFString(std::u16string chars) : Object(kType), chars(std::move(chars)) {}
  // The cast relies on the rule in Object that both sides have the same type. Equality is exact,
  // unit by unit, without folding, and Hash covers the same units, so equal strings hash alike.
  bool Equals(const Object& other) const override { return chars == static_cast<const __CFString&>(other).chars; }
  CFHashCode Hash() const override { return std::hash<std::u16string>()(chars); }
  const std::u16string chars;
};

namespace cf {

using String = __CFString;

CFStringRef MakeString(const std::string& utf8) {
  std::u16string chars;
  if (!DecodeText(reinterpret_cast<const UInt8*>(utf8.data()), utf8.size(), kCFStringEncodingUTF8, &chars))
    return nullptr;
  return new String(std::move(chars));
}

CFStringRef MakeStringLeniently(const std::string& utf8) { return new String(DecodeUTF8Leniently(utf8)); }

bool ToUTF8(CFStringRef s, std::string* out) {
  const String* str = As<String>(s);
  return str && EncodeText(str->chars.data(), str->chars.size(), kCFStringEncodingUTF8, out);
}

}  // namespace cf

namespace {

using cf::As;
using cf::String;

CFStringRef FromBytes(const UInt8* bytes, std::size_t count, CFStringEncoding encoding) {
  std::u16string chars;
  if (!cf::DecodeText(bytes, count, encoding, &chars)) return nullptr;
  return new String(std::move(chars));
}

// Simple case folding to lower case: ASCII, Latin 1, Latin Extended-A,
// basic Greek and Cyrillic. Other characters compare as they are.
char16_t Fold(char16_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : c;
  // Here the small letter lies 32 above the capital, as 0x410 goes to 0x430. The two exceptions
  // sit inside the ranges but are not letters: 0xD7 is the multiplication sign and 0x3A2 is
  // unassigned.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
    return char16_t(c + 32);
  // This Cyrillic row lies 80 below its small letters: 0x401 goes to 0x451.
  if (c >= 0x400 && c <= 0x40F) return char16_t(c + 80);
  if (c >= 0x100 && c <= 0x17F) {
    // These have no small partner right beside them, so the odd and even rule below would pair
    // them wrongly.
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    // Capitals and small letters alternate in this block. Mostly the capital is even, as in 0x100
    // and 0x101, but in these two runs it is odd, as in 0x139 and 0x13A.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // The one capital here whose small letter lies outside the block, in Latin 1.
    if (c == 0x178) return 0xFF;
    if (oddUpper) return (c & 1) ? char16_t(c + 1) : c;
    return (c & 1) ? c : char16_t(c + 1);
  }
  return c;
}

bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Compares the runs of digits that start at a[*i] and b[*j] by value and
// moves past them.
int CompareDigitRuns(const char16_t* a, std::size_t na, std::size_t* i, const char16_t* b, std::size_t nb,
                     std::size_t* j) {
  while (*i < na && a[*i] == '0' && *i + 1 < na && IsDigit(a[*i + 1])) ++*i;
  while (*j < nb && b[*j] == '0' && *j + 1 < nb && IsDigit(b[*j + 1])) ++*j;
  // Leading zeros have been skipped, but the last digit of a run stays, so "000" still counts as a
  // single 0.
  std::size_t ea = *i, eb = *j;
  while (ea < na && IsDigit(a[ea])) ++ea;
  while (eb < nb && IsDigit(b[eb])) ++eb;
  int result = 0;
  // Without leading zeros the longer run is the larger number: 10 beats 9 by length alone. Digits
  // are compared as text, so a run of any length cannot overflow.
  if (ea - *i != eb - *j) {
    result = ea - *i < eb - *j ? -1 : 1;
  } else {
    for (std::size_t k = 0; k < ea - *i && result == 0; ++k)
      if (a[*i + k] != b[*j + k]) result = a[*i + k] < b[*j + k] ? -1 : 1;
  }
  *i = ea;
  *j = eb;
  // Zero means equal values, even when written differently: "007" and "7" tie, and the comparison
  // goes on after both runs.
  return result;
}

CFComparisonResult Compare(const char16_t* a, std::size_t na, const char16_t* b, std::size_t nb,
                           CFStringCompareFlags options) {
  const bool fold = options & kCFCompareCaseInsensitive;
  const bool numeric = options & kCFCompareNumerically;
  // Two indexes are needed because equal numbers may take up different lengths in the two strings.
  std::size_t i = 0, j = 0;
  while (i < na && j < nb) {
    if (numeric && IsDigit(a[i]) && IsDigit(b[j])) {
      // Each run has at least one digit, so both indexes advance and the loop ends. The -1 or 1 is
      // returned as the comparison result, so it must agree with the less and greater constants.
      if (int r = CompareDigitRuns(a, na, &i, b, nb, &j)) return r;
      continue;
    }
    const char16_t ca = fold ? Fold(a[i]) : a[i];
    const char16_t cb = fold ? Fold(b[j]) : b[j];
    // The order is that of code units, not of any language. Surrogates therefore sort before the
    // units from 0xE000 up.
    if (ca != cb) return ca < cb ? kCFCompareLessThan : kCFCompareGreaterThan;
    ++i;
    ++j;
  }
  // One string is used up without a difference, so the one with text left is greater: "abc" comes
  // after "ab".
  if (i < na) return kCFCompareGreaterThan;
  if (j < nb) return kCFCompareLessThan;
  return kCFCompareEqualTo;
}

// Subtracts instead of adding location and length, which could overflow; the location test before
// it keeps the difference from wrapping. With 5 units, location 3 and length 3 fail because 3
// exceeds 2, while an empty range at 5 passes.
bool ValidRange(const String& s, CFRange r) {
  return r.location >= 0 && r.length >= 0 && std::size_t(r.location) <= s.chars.size() &&
         std::size_t(r.length) <= s.chars.size() - std::size_t(r.location);
}

}  // namespace

CFTypeID CFStringGetTypeID() { return cf::kStringType; }

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* cStr, CFStringEncoding encoding) {
  if (!cStr) return nullptr;
  return FromBytes(reinterpret_cast<const UInt8*>(cStr), std::strlen(cStr), encoding);
}

CFStringRef CFStringCreateWithPascalString(CFAllocatorRef, ConstStr255Param pStr, CFStringEncoding encoding) {
  if (!pStr) return nullptr;
  // The first byte is the length, so the text starts one byte later and may itself contain zero
  // bytes.
  return FromBytes(pStr + 1, pStr[0], encoding);
}

CFStringRef CFStringCreateWithBytes(CFAllocatorRef, const UInt8* bytes, CFIndex numBytes, CFStringEncoding encoding,
                                    Boolean) {
  // A negative count must be caught before the cast, which would turn it into a huge size. A null
  // pointer is accepted for an empty string.
  if (numBytes < 0 || (!bytes && numBytes > 0)) return nullptr;
  return FromBytes(bytes, std::size_t(numBytes), encoding);
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* chars, CFIndex numChars) {
  if (numChars < 0 || (!chars && numChars > 0)) return nullptr;
  // The units are not checked, so unpaired surrogates can enter here; ToUTF8 refuses such a string
  // later.
  std::u16string text(std::size_t(numChars), u'\0');
  if (numChars) std::memcpy(text.data(), chars, std::size_t(numChars) * sizeof(UniChar));
  return new String(std::move(text));
}

CFStringRef CFStringCreateCopy(CFAllocatorRef, CFStringRef theString) {
  return As<String>(theString) ? static_cast<CFStringRef>(CFRetain(theString)) : nullptr;
}

CFStringRef __CFStringMakeConstantString(const char* cStr) {
  static std::mutex lock;
  static auto* strings = new std::map<std::string, CFStringRef>;  // kept for the life of the process
  if (!cStr) return nullptr;
  std::lock_guard<std::mutex> hold(lock);
  // The map is keyed by the text, so equal literals share one object. A literal that is not UTF-8
  // keeps its null entry, and later calls return null without trying again.
  auto [it, added] = strings->emplace(cStr, nullptr);
  if (added) {
    it->second = cf::MakeString(cStr);
    // Done while the lock is held and before the reference is handed out, because the flag is a
    // plain bool that other threads will read.
    if (it->second) As<String>(it->second)->MakeImmortal();
  }
  return it->second;
}

CFIndex CFStringGetLength(CFStringRef theString) {
  const String* s = As<String>(theString);
  // Counts code units, so a character beyond U+FFFF counts as two.
  return s ? CFIndex(s->chars.size()) : 0;
}

UniChar CFStringGetCharacterAtIndex(CFStringRef theString, CFIndex idx) {
  const String* s = As<String>(theString);
  // Zero is also returned for a bad index, so it cannot be told from a real U+0000 without
  // checking the length.
  return s && idx >= 0 && std::size_t(idx) < s->chars.size() ? s->chars[std::size_t(idx)] : 0;
}

void CFStringGetCharacters(CFStringRef theString, CFRange range, UniChar* buffer) {
  const String* s = As<String>(theString);
  if (!s || !buffer || !ValidRange(*s, range)) return;
  // The buffer must have room for the whole range, and no terminator is added. A bad range leaves
  // the buffer untouched.
  std::memcpy(buffer, s->chars.data() + range.location, std::size_t(range.length) * sizeof(UniChar));
}

Boolean CFStringGetCString(CFStringRef theString, char* buffer, CFIndex bufferSize, CFStringEncoding encoding) {
  if (!buffer || bufferSize <= 0) return false;
  // Set first, so each failure below leaves an empty C string.
  buffer[0] = '\0';
  const String* s = As<String>(theString);
  std::string bytes;
  if (!s || !cf::EncodeText(s->chars.data(), s->chars.size(), encoding, &bytes)) return false;
  // Equal sizes fail too, since the terminator needs a byte: "abcd" needs a buffer of 5. Text is
  // not cut to fit.
  if (bytes.size() >= std::size_t(bufferSize)) return false;
  std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
  return true;
}

Boolean CFStringGetPascalString(CFStringRef theString, StringPtr buffer, CFIndex bufferSize,
                                CFStringEncoding encoding) {
  if (!buffer || bufferSize <= 0) return false;
  buffer[0] = 0;
  const String* s = As<String>(theString);
  std::string bytes;
  if (!s || !cf::EncodeText(s->chars.data(), s->chars.size(), encoding, &bytes)) return false;
  // The length byte can express at most 255 and takes up one byte of the buffer itself.
  if (bytes.size() > 255 || bytes.size() >= std::size_t(bufferSize)) return false;
  buffer[0] = static_cast<unsigned char>(bytes.size());
  std::memcpy(buffer + 1, bytes.data(), bytes.size());
  return true;
}

CFComparisonResult CFStringCompare(CFStringRef theString1, CFStringRef theString2,
                                   CFStringCompareFlags compareOptions) {
  return CFStringCompareWithOptions(theString1, theString2, CFRangeMake(0, CFStringGetLength(theString1)),
                                    compareOptions);
}

CFComparisonResult CFStringCompareWithOptions(CFStringRef theString1, CFStringRef theString2, CFRange rangeToCompare,
                                              CFStringCompareFlags compareOptions) {
  const String* a = As<String>(theString1);
  const String* b = As<String>(theString2);
  // A missing string sorts first, so sorting a list that holds one stays defined.
  if (!a || !b) return a ? kCFCompareGreaterThan : b ? kCFCompareLessThan : kCFCompareEqualTo;
  // The range applies to the first string only; the second is compared whole. A range that does
  // not fit falls back to the entire first string.
  if (!ValidRange(*a, rangeToCompare)) rangeToCompare = CFRangeMake(0, CFIndex(a->chars.size()));
  return Compare(a->chars.data() + rangeToCompare.location, std::size_t(rangeToCompare.length), b->chars.data(),
                 b->chars.size(), compareOptions);
}

CFRange CFStringFind(CFStringRef theString, CFStringRef stringToFind, CFStringCompareFlags compareOptions) {
  const CFRange none = CFRangeMake(kCFNotFound, 0);
  const String* s = As<String>(theString);
  const String* f = As<String>(stringToFind);
  if (!s || !f || f->chars.empty() || f->chars.size() > s->chars.size()) return none;
  const std::size_t n = f->chars.size();
  // The last place where a match can start. The size test above keeps this from wrapping below
  // zero.
  const std::size_t last = s->chars.size() - n;
  const bool backwards = compareOptions & kCFCompareBackwards;
  const bool anchored = compareOptions & kCFCompareAnchored;
  // Only case folding is passed on. Each candidate is a window of exactly n units, so numeric
  // matches of another length could not be found.
  const CFStringCompareFlags match = compareOptions & kCFCompareCaseInsensitive;
  for (std::size_t k = 0; k <= last; ++k) {
    // Searching backwards starts from the last place: "ab" in "abab" has last = 2 and is found at
    // 2, not at 0.
    const std::size_t at = backwards ? last - k : k;
    if (Compare(s->chars.data() + at, n, f->chars.data(), n, match) == kCFCompareEqualTo)
      return CFRangeMake(CFIndex(at), CFIndex(n));
    // An anchored search tries one place only: the start of the string, or its end when searching
    // backwards.
    if (anchored) break;
  }
  return none;
}
