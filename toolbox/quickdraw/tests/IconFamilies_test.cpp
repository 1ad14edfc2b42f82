// SPDX-License-Identifier: GPL-3.0-or-later
// Icon families in their stored form: elements added, replaced in place and
// read back; a damaged family is refused.
#include <toolbox/Icons.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(Handle h) { return std::string(*h, std::size_t(GetHandleSize(h))); }

Handle Data(const std::string& bytes) {
  Handle h = NewHandle(Size(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), *h);
  return h;
}

TEST(IconFamilies, ElementsAreAddedReplacedAndReadBack) {
  IconFamilyHandle family = TBNewIconFamily();
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(Bytes(family), std::string("icns\0\0\0\x08", 8));
  Handle picture = Data("abc"), mask = Data("mm"), longer = Data("abcdef");
  ASSERT_EQ(SetIconFamilyData(family, FourCC("PICT"), picture), noErr);
  ASSERT_EQ(SetIconFamilyData(family, FourCC("s8mk"), mask), noErr);
  EXPECT_EQ(Bytes(family), std::string("icns\0\0\0\x1D" "PICT\0\0\0\x0B" "abc" "s8mk\0\0\0\x0A" "mm", 29));
  // Replaced in place: the element after it moves.
  ASSERT_EQ(SetIconFamilyData(family, FourCC("PICT"), longer), noErr);
  EXPECT_EQ(Bytes(family), std::string("icns\0\0\0\x20" "PICT\0\0\0\x0E" "abcdef" "s8mk\0\0\0\x0A" "mm", 32));
  Handle out = NewHandle(0);
  ASSERT_EQ(GetIconFamilyData(family, FourCC("s8mk"), out), noErr);
  EXPECT_EQ(Bytes(out), "mm");
  EXPECT_EQ(GetIconFamilyData(family, FourCC("il32"), out), noSuchIconErr);
  // A length that does not match the handle: no whole family.
  (*family)[7] = 0x21;
  EXPECT_EQ(GetIconFamilyData(family, FourCC("s8mk"), out), paramErr);
  EXPECT_EQ(SetIconFamilyData(family, FourCC("s8mk"), mask), paramErr);
  for (Handle h : {family, picture, mask, longer, out}) DisposeHandle(h);
}

}  // namespace
