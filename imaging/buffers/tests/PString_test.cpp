// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/PString.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace pstring_test {

// A Str255 holding text, for building cases.
struct P {
  Str255 s{};
  explicit P(const std::string& text) {
    // Byte 0 holds the length and the text starts at byte 1, with no terminator. The text must be
    // at most 255 characters: the length byte holds no more and the copy below is not bounded.
    s[0] = static_cast<unsigned char>(text.size());
    std::memcpy(s + 1, text.data(), text.size());
  }
  std::string str() const { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }
};

// The neighbours of the small letters, '`' just before 'a' and '{' just after 'z', catch a range
// that is one too wide. 0xE9 shows that bytes above ASCII stay as they are.
TEST(PString, UpperCasesOnlyAsciiSmallLetters) {
  EXPECT_EQ(kvsatoupper('a'), 'A');
  EXPECT_EQ(kvsatoupper('z'), 'Z');
  EXPECT_EQ(kvsatoupper('A'), 'A');
  EXPECT_EQ(kvsatoupper('{'), '{');
  EXPECT_EQ(kvsatoupper('`'), '`');
  EXPECT_EQ(kvsatoupper(0xE9), 0xE9);
}

struct CompareCase {
  const char* name;
  std::string a, b;
  SInt16 caseSensitive;
  SInt16 expected;
};

// Unequal lengths give 1 whichever string is longer, so the result is not an ordering. With equal
// lengths the first differing character decides, taken as signed: 0xE9 is -23, below 'e' at 101,
// which gives -1.
TEST(PString, ComparesByLengthThenSignedCharacters) {
  const CompareCase cases[] = {
      {"equal", "abc", "abc", 1, 0},
      {"case folded equal", "abc", "ABC", 0, 0},
      {"capital smaller than small", "abc", "ABC", 1, 1},
      {"small bigger than capital", "ABC", "abc", 1, -1},
      {"shorter first", "ab", "abc", 1, 1},
      {"longer first", "abc", "ab", 1, 1},
      {"high byte is negative", "\xE9", "e", 1, -1},
      {"high byte not folded", "\xE9", "E", 0, -1},
      {"first difference decides", "abz", "aca", 1, -1},
      {"empty strings", "", "", 1, 0},
  };
  for (const auto& c : cases) {
    P a(c.a), b(c.b);
    EXPECT_EQ(PstrcmpCase(a.s, b.s, c.caseSensitive), c.expected) << c.name;
    if (c.caseSensitive) {
      EXPECT_EQ(Pstrcmp(a.s, b.s), c.expected) << c.name;
    }
  }
  P x("x");
  // Null does not compare equal, not even to null.
  EXPECT_EQ(Pstrcmp(nullptr, x.s), 1);
  EXPECT_EQ(Pstrcmp(x.s, nullptr), 1);
  EXPECT_EQ(Pstrcmp(nullptr, nullptr), 1);
}

TEST(PString, CopyAndLength) {
  // The old text is longer, 13 characters against 5, so the copy must also shorten the length byte
  // or str() would show left-over characters.
  P src("hello"), dst("previous text");
  EXPECT_EQ(Pstrcpy(dst.s, src.s), dst.s);
  EXPECT_EQ(dst.str(), "hello");
  EXPECT_EQ(Pstrlen(dst.s), 5);
  EXPECT_EQ(Pstrlen(nullptr), 0);

  Pstrcpy(dst.s, nullptr);
  Pstrcpy(nullptr, src.s);
  EXPECT_EQ(dst.str(), "hello");
}

TEST(PString, CatAppendsAndInsertPrepends) {
  P cat("cd"), ins("cd"), ab("ab");
  Pstrcat(cat.s, ab.s);
  Pstrinsert(ins.s, ab.s);
  EXPECT_EQ(cat.str(), "cdab");
  EXPECT_EQ(ins.str(), "abcd");

  Pstrcat(cat.s, nullptr);
  Pstrinsert(ins.s, nullptr);
  EXPECT_EQ(Pstrcat(nullptr, ab.s), nullptr);
  EXPECT_EQ(Pstrinsert(nullptr, ab.s), nullptr);
  EXPECT_EQ(cat.str(), "cdab");
  EXPECT_EQ(ins.str(), "abcd");
}

// With one buffer as both arguments, the join has to work from the old length: once byte 0 says 6,
// the source would seem to have six characters instead of three.
TEST(PString, SharedStorageWorks) {
  P s("abc");
  Pstrcat(s.s, s.s);
  EXPECT_EQ(s.str(), "abcabc");
  P t("xyz");
  Pstrinsert(t.s, t.s);
  EXPECT_EQ(t.str(), "xyzxyz");
  Pstrcpy(t.s, t.s);
  EXPECT_EQ(t.str(), "xyzxyz");
}

// The destination is a Str255 inside a larger guarded block: nothing past
// 256 bytes may change, and the result is the first 255 characters of the
// unbounded join.
TEST(PString, JoinsStopAt255Characters) {
  struct Guarded {
    Str255 s;
    unsigned char guard[16];
  };
  const std::string a(200, 'a'), b(100, 'b');
  // Of 300 joined characters 255 stay. The append keeps 200 a and 55 b; the insert keeps 100 b and
  // 155 a, so there the old text loses its tail.
  const std::string joinedCat = (a + b).substr(0, 255);
  const std::string joinedIns = (b + a).substr(0, 255);

  Guarded cat{}, ins{};
  std::memset(cat.guard, 0x5A, sizeof cat.guard);
  std::memset(ins.guard, 0x5A, sizeof ins.guard);
  P pa(a), pb(b);
  Pstrcpy(cat.s, pa.s);
  Pstrcpy(ins.s, pa.s);
  Pstrcat(cat.s, pb.s);
  Pstrinsert(ins.s, pb.s);

  EXPECT_EQ(cat.s[0], 255);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(cat.s + 1), 255), joinedCat);
  EXPECT_EQ(ins.s[0], 255);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(ins.s + 1), 255), joinedIns);
  for (unsigned char g : cat.guard) EXPECT_EQ(g, 0x5A);
  for (unsigned char g : ins.guard) EXPECT_EQ(g, 0x5A);
}

TEST(PString, P2CcopyTerminates) {
  P src("name");
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(P2Ccopy(src.s, buf), 4);
  EXPECT_STREQ(buf, "name");

  // An empty string still leaves a valid (empty) C string behind.
  P empty("");
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(P2Ccopy(empty.s, buf), 0);
  EXPECT_EQ(buf[0], '\0');
  EXPECT_EQ(buf[1], 'x');

  // Unlike an empty string, a null source leaves the buffer without a terminator.
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(P2Ccopy(nullptr, buf), 0);
  EXPECT_EQ(P2Ccopy(src.s, nullptr), 0);
  EXPECT_EQ(buf[0], 'x');
}

TEST(PString, P2CcopyInPlace) {
  // The eight characters move down one byte and the terminator lands in byte 8. The length must be
  // read before the first character replaces it.
  P s("in place");
  char* c = reinterpret_cast<char*>(s.s);
  EXPECT_EQ(P2Ccopy(s.s, c), 8);
  EXPECT_STREQ(c, "in place");
}

TEST(PString, C2PcopyConvertsAndBounds) {
  Str255 dst;
  std::memset(dst, 'x', sizeof dst);
  EXPECT_EQ(C2Pcopy("label", dst), 5);
  EXPECT_EQ(dst[0], 5);
  EXPECT_EQ(std::memcmp(dst + 1, "label", 5), 0);

  // Unlike in P2Ccopy, an empty source is treated like null: the call returns 0 and stores no
  // length byte.
  std::memset(dst, 'x', sizeof dst);
  EXPECT_EQ(C2Pcopy("", dst), 0);
  EXPECT_EQ(C2Pcopy(nullptr, dst), 0);
  EXPECT_EQ(C2Pcopy("a", nullptr), 0);
  EXPECT_EQ(dst[0], 'x');

  struct Guarded {
    Str255 s;
    unsigned char guard[16];
  } g;
  std::memset(&g, 0x5A, sizeof g);
  const std::string longText(300, 'q');
  EXPECT_EQ(C2Pcopy(longText.c_str(), g.s), 255);
  EXPECT_EQ(g.s[0], 255);
  EXPECT_EQ(g.s[255], 'q');
  for (unsigned char b : g.guard) EXPECT_EQ(b, 0x5A);
}

TEST(PString, C2PcopyInPlace) {
  // The characters move up one byte, the last one onto the old terminator. The ranges overlap, so
  // a plain forward copy would repeat 'a'.
  char buf[16] = "abc";
  auto* p = reinterpret_cast<unsigned char*>(buf);
  EXPECT_EQ(C2Pcopy(buf, p), 3);
  EXPECT_EQ(p[0], 3);
  EXPECT_EQ(std::memcmp(p + 1, "abc", 3), 0);
}

}  // namespace pstring_test
