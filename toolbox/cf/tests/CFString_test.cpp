// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CoreFoundation.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Releases a reference when the test ends.
template <class T>
struct Ref {
  // Owned by this struct: the destructor releases it once, with no null check. A copied Ref would
  // release the same reference twice, so each one is built in place from the result of a Create
  // call.
  T ref;
  // The tests write Ref without a template argument; T is deduced from the type of the reference
  // passed here.
  explicit Ref(T r) : ref(r) {}
  ~Ref() { CFRelease(ref); }
  operator T() const { return ref; }
};

// Counts UTF-16 units, not characters: U+1F4F7 arrives as a surrogate pair of two units, just as
// the u"" literals store it, so the two can be compared directly.
std::u16string Chars(CFStringRef s) {
  std::u16string out(std::size_t(CFStringGetLength(s)), u'\0');
  CFStringGetCharacters(s, CFRangeMake(0, CFStringGetLength(s)), reinterpret_cast<UniChar*>(out.data()));
  return out;
}

struct Encoded {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  // Built from a literal, so it would end at a zero byte. The way back is compared as a C string,
  // which could not carry one either.
  std::string bytes;
  CFStringEncoding encoding;
  std::u16string text;
};

// Bytes that decode to text, and the same text encoded back to those bytes.
const Encoded kEncoded[] = {
    {"MacRomanAccents", "caf\x8E \xA5 \x80", kCFStringEncodingMacRoman, u"caf\u00E9 \u2022 \u00C4"},
    {"MacRomanEuroAndLigature", "\xDB\xDE", kCFStringEncodingMacRoman, u"\u20AC\uFB01"},
    {"MacRomanLastByte", "\xFF", kCFStringEncodingMacRoman, u"\u02C7"},
    {"UTF8TwoThreeFourBytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xB7", kCFStringEncodingUTF8, u"\u00E9\u20AC\U0001F4F7"},
    {"Latin1", "\xE9", kCFStringEncodingISOLatin1, u"\u00E9"},
    {"ASCII", "plain", kCFStringEncodingASCII, u"plain"},
};

class StringEncodings : public ::testing::TestWithParam<Encoded> {};

TEST_P(StringEncodings, DecodeAndEncodeBack) {
  const Encoded& e = GetParam();
  // The final false says the bytes are not an external representation, so no byte order mark is
  // expected in front of them.
  Ref s(CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(e.bytes.data()),
                                CFIndex(e.bytes.size()), e.encoding, false));
  ASSERT_NE(s.ref, nullptr);
  EXPECT_EQ(Chars(s), e.text);
  // Has to hold the longest row and its terminator: the UTF-8 row takes 2 + 3 + 4 bytes, so 10
  // with the zero.
  char buffer[64];
  ASSERT_TRUE(CFStringGetCString(s, buffer, sizeof buffer, e.encoding));
  EXPECT_EQ(std::string(buffer), e.bytes);
}

INSTANTIATE_TEST_SUITE_P(Text, StringEncodings, ::testing::ValuesIn(kEncoded),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CFString, InvalidBytesMakeNoString) {
  // The UTF-8 rows each break a different rule. C3 announces a continuation byte that never comes,
  // C0 AF would spell 2F in two bytes, ED A0 80 works out to D800, and F4 90 80 80 to 110000. The
  // ASCII row fails on E9, which is above 7F.
  const std::pair<std::string, CFStringEncoding> kInvalid[] = {
      {"\xC3", kCFStringEncodingUTF8},              // truncated sequence
      {"\xC0\xAF", kCFStringEncodingUTF8},          // overlong '/'
      {"\xED\xA0\x80", kCFStringEncodingUTF8},      // a surrogate
      {"\xF4\x90\x80\x80", kCFStringEncodingUTF8},  // past U+10FFFF
      {"caf\xE9", kCFStringEncodingASCII},
      {"x", 0x12345},  // unknown encoding
  };
  // The expected result is null, so there is no reference to hold in a Ref.
  for (const auto& [bytes, encoding] : kInvalid)
    EXPECT_EQ(CFStringCreateWithCString(kCFAllocatorDefault, bytes.c_str(), encoding), nullptr) << bytes;
}

TEST(CFString, CStringRefusesWhatDoesNotFitAndLeavesAnEmptyString) {
  Ref s(CFStringCreateWithCString(kCFAllocatorDefault, "abcdef", kCFStringEncodingASCII));
  // Starts with text in it so that the empty string after the refused call must have been written
  // by that call.
  char buffer[8] = "garbage";
  EXPECT_FALSE(CFStringGetCString(s, buffer, 6, kCFStringEncodingASCII));  // needs 7 with the terminator
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(CFStringGetCString(s, buffer, 7, kCFStringEncodingASCII));
  EXPECT_STREQ(buffer, "abcdef");

  Ref euro(CFStringCreateWithCString(kCFAllocatorDefault, "\xE2\x82\xAC", kCFStringEncodingUTF8));
  // Here the character is refused, not the size: Latin-1 has no euro sign, while the same buffer
  // takes it as the single byte DB in Mac Roman.
  EXPECT_FALSE(CFStringGetCString(euro, buffer, sizeof buffer, kCFStringEncodingISOLatin1));
  EXPECT_TRUE(CFStringGetCString(euro, buffer, sizeof buffer, kCFStringEncodingMacRoman));
  EXPECT_STREQ(buffer, "\xDB");
}

TEST(CFString, PascalStringsRoundTripAndRespectTheBuffer) {
  // The length byte counts encoded bytes: S, c, a, n and 8E make 5. The escape \x05 ends there
  // only because S is not a hexadecimal digit; a name starting with A to F would be swallowed into
  // it.
  const unsigned char name[] = "\x05Scan\x8E";
  Ref s(CFStringCreateWithPascalString(kCFAllocatorDefault, name, kCFStringEncodingMacRoman));
  EXPECT_EQ(Chars(s), u"Scan\u00E9");

  Str255 out;
  ASSERT_TRUE(CFStringGetPascalString(s, out, sizeof out, kCFStringEncodingMacRoman));
  // Six bytes are the length byte and five characters. Nothing is checked after them, as a Pascal
  // string has no terminator.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), std::string(reinterpret_cast<const char*>(name), 6));
  EXPECT_FALSE(CFStringGetPascalString(s, out, 5, kCFStringEncodingMacRoman));  // 5 characters need 6 bytes
  // A refused call leaves a zero length byte, the Pascal form of the empty string, in place of the
  // earlier result.
  EXPECT_EQ(out[0], 0);

  // One more than a length byte can count. The 300-byte buffer would have room for it, so the
  // count alone is the reason to refuse.
  const std::string tooLong(256, 'x');
  Ref longString(CFStringCreateWithCString(kCFAllocatorDefault, tooLong.c_str(), kCFStringEncodingASCII));
  unsigned char big[300];
  EXPECT_FALSE(CFStringGetPascalString(longString, big, sizeof big, kCFStringEncodingASCII));
}

struct Ordering {
  const char* name;
  const char* a;
  const char* b;
  CFStringCompareFlags options;
  CFComparisonResult expected;
};

// Without options the code units decide: 'a' (61) comes after 'B' (42), and '9' after the '1' of
// 10. Ignoring case puts alpha before beta, and comparing numerically takes 9 and 10 as whole
// numbers, so both results turn round.
const Ordering kOrderings[] = {
    {"LiteralIsCaseSensitive", "alpha", "Beta", 0, kCFCompareGreaterThan},
    {"CaseInsensitive", "alpha", "Beta", kCFCompareCaseInsensitive, kCFCompareLessThan},
    {"CaseInsensitiveEqual", "ALPHA", "alpha", kCFCompareCaseInsensitive, kCFCompareEqualTo},
    {"AccentedCaseInsensitive", "\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9", kCFCompareCaseInsensitive, kCFCompareEqualTo},
    {"LiteralDigits", "Film 9", "Film 10", 0, kCFCompareGreaterThan},
    {"NumericDigits", "Film 9", "Film 10", kCFCompareNumerically, kCFCompareLessThan},
    {"NumericLeadingZeros", "v007", "v7", kCFCompareNumerically, kCFCompareEqualTo},
    {"FavouritesSort", "film 10", "Film 9", 0x61, kCFCompareGreaterThan},
    {"PrefixSortsFirst", "Film", "Film 1", 0, kCFCompareLessThan},
};

class StringOrdering : public ::testing::TestWithParam<Ordering> {};

TEST_P(StringOrdering, Compares) {
  const Ordering& o = GetParam();
  Ref a(CFStringCreateWithCString(kCFAllocatorDefault, o.a, kCFStringEncodingUTF8));
  Ref b(CFStringCreateWithCString(kCFAllocatorDefault, o.b, kCFStringEncodingUTF8));
  EXPECT_EQ(CFStringCompare(a, b, o.options), o.expected);
  // The results are -1, 0 and 1, so swapping the strings must negate them: less than becomes
  // greater than, and equal stays 0.
  EXPECT_EQ(CFStringCompare(b, a, o.options), -o.expected);
}

INSTANTIATE_TEST_SUITE_P(Options, StringOrdering, ::testing::ValuesIn(kOrderings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CFString, CompareWithOptionsUsesTheRangeOfTheFirstString) {
  Ref s(CFStringCreateWithCString(kCFAllocatorDefault, "xxTIFFyy", kCFStringEncodingASCII));
  // The range picks the four characters from index 2, TIFF. The x and y padding would make the
  // strings differ if the whole of s were compared.
  EXPECT_EQ(CFStringCompareWithOptions(s, CFSTR("tiff"), CFRangeMake(2, 4), kCFCompareCaseInsensitive),
            kCFCompareEqualTo);
}

TEST(CFString, FindLocatesFirstLastAndAnchored) {
  // Offsets used below: NegFilm starts at 10, negfilm at 18 and .cp at 26, in a string of 29
  // characters.
  Ref path(CFStringCreateWithCString(kCFAllocatorDefault, "/Profiles/NegFilm/negfilm1.cp", kCFStringEncodingASCII));
  CFRange r = CFStringFind(path, CFSTR("negfilm"), 0);
  EXPECT_EQ(r.location, 18);
  EXPECT_EQ(r.length, 7);
  EXPECT_EQ(CFStringFind(path, CFSTR("negfilm"), kCFCompareCaseInsensitive).location, 10);
  EXPECT_EQ(CFStringFind(path, CFSTR("negfilm"), kCFCompareCaseInsensitive | kCFCompareBackwards).location, 18);
  // Anchored allows a match only at the start, which is a '/' here. With backwards added it means
  // the end, so .cp is found at 29 - 3 = 26.
  EXPECT_EQ(CFStringFind(path, CFSTR("negfilm"), kCFCompareAnchored).location, kCFNotFound);
  EXPECT_EQ(CFStringFind(path, CFSTR(".cp"), kCFCompareAnchored | kCFCompareBackwards).location, 26);
  EXPECT_EQ(CFStringFind(path, CFSTR("missing"), 0).location, kCFNotFound);
}

TEST(CFString, ConstantStringsAreSharedAndImmortal) {
  CFStringRef a = CFSTR("CFBundleName");
  EXPECT_EQ(a, CFSTR("CFBundleName"));
  const CFIndex count = CFGetRetainCount(a);
  // These releases have no matching retain. An ordinary object would lose references by them; the
  // constant must keep its count.
  CFRelease(a);
  CFRelease(a);
  EXPECT_EQ(CFGetRetainCount(a), count);
  Ref made(CFStringCreateWithCString(kCFAllocatorDefault, "CFBundleName", kCFStringEncodingASCII));
  EXPECT_TRUE(CFEqual(a, made));
  // Equal strings must hash alike however they were made, or a dictionary keyed by one would miss
  // the other.
  EXPECT_EQ(CFHash(a), CFHash(made));
}

TEST(CFString, WrongObjectsAreRefusedNotFollowed) {
  const int value = 42;
  Ref number(CFNumberCreate(kCFAllocatorDefault, kCFNumberIntType, &value));
  char buffer[8] = "x";
  // The cast only quiets the compiler; the object is still a number. The string calls have to
  // notice its type and answer as for no string: length 0, false or null.
  EXPECT_EQ(CFStringGetLength(reinterpret_cast<CFStringRef>(number.ref)), 0);
  EXPECT_FALSE(CFStringGetCString(reinterpret_cast<CFStringRef>(number.ref), buffer, sizeof buffer,
                                  kCFStringEncodingASCII));
  EXPECT_FALSE(CFStringGetCString(nullptr, buffer, sizeof buffer, kCFStringEncodingASCII));
  EXPECT_EQ(CFStringCreateCopy(kCFAllocatorDefault, reinterpret_cast<CFStringRef>(number.ref)), nullptr);
}

}  // namespace
