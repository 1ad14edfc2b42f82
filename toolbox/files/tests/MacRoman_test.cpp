// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Files.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Text is taken byte by byte from Mac Roman to UTF-8 and back, then checked against fixed pairs
// and against UTF-8 that Mac Roman can't hold.
TEST(MacRoman, EveryByteSurvivesTheTripThroughUTF8) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
  // never end.
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    std::string utf8 = TBMacRomanToUTF8(&byte, 1);
    std::string back;
    EXPECT_TRUE(TBUTF8ToMacRoman(utf8, &back)) << b;
    ASSERT_EQ(1u, back.size()) << b;
    EXPECT_EQ(byte, static_cast<unsigned char>(back[0])) << b;
  }
}

TEST(MacRoman, HighHalfMapsToItsCharacters) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {0x80, "\u00C4"}, {0x8E, "\u00E9"}, {0xA5, "\u2022"}, {0xB5, "\u00B5"}, {0xC9, "\u2026"},
      {0xCA, "\u00A0"}, {0xD2, "\u201C"}, {0xDB, "\u20AC"}, {0xDE, "\uFB01"}, {0xF0, "\uF8FF"},
      {0xFF, "\u02C7"}, {0x41, "A"},
  };
  // The byte is printed as a number, since a raw char above 0x7F would be unreadable in the
  // failure text.
  for (const Case& c : cases) EXPECT_EQ(c.utf8, TBMacRomanToUTF8(&c.byte, 1)) << int(c.byte);
}

TEST(MacRoman, TextOutsideTheEncodingIsReportedAndReplaced) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string roman;
    bool exact;
  };
  // Malformed input gives one question mark per byte, so ED A0 80 becomes three. A well-formed
  // character outside the set gives one in total, so two three-byte ideographs become two.
  const Case cases[] = {
      {"plain", "Scan 1.tif", "Scan 1.tif", true},
      {"accented", "Caf\u00E9", "Caf\x8E", true},
      {"outside Mac Roman", "\u65E5\u672C", "??", false},
      {"overlong", std::string("a\xC0\x80", 3), "a??", false},
      {"lone continuation byte", "a\x80", "a?", false},
      {"surrogate", "\xED\xA0\x80", "???", false},
      {"cut sequence", "a\xE2\x82", "a??", false},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(c.exact, TBUTF8ToMacRoman(c.utf8, &out)) << c.name;
    EXPECT_EQ(c.roman, out) << c.name;
  }
}

}  // namespace
