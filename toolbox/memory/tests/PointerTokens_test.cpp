// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

// Checks that a token gives back its own address until released, that releasing one leaves the
// other working, and that null yields token 0 while 0 and a token never obtained here look up as
// null.
TEST(PointerTokensTest, TokenFindsItsAddressUntilReleased) {
  int a = 0, b = 0;
  const UInt32 ta = TBNewPointerToken(&a);
  const UInt32 tb = TBNewPointerToken(&b);
  ASSERT_NE(ta, 0u);
  ASSERT_NE(ta, tb);
  EXPECT_EQ(TBPointerFromToken(ta), &a);
  EXPECT_EQ(TBPointerFromToken(tb), &b);
  TBReleasePointerToken(ta);
  EXPECT_EQ(TBPointerFromToken(ta), nullptr);
  EXPECT_EQ(TBPointerFromToken(tb), &b);
  TBReleasePointerToken(tb);
}

TEST(PointerTokensTest, NullAndUnknownTokensLookUpAsNull) {
  EXPECT_EQ(TBNewPointerToken(nullptr), 0u);
  EXPECT_EQ(TBPointerFromToken(0), nullptr);
  EXPECT_EQ(TBPointerFromToken(0xFFFFFFF0u), nullptr);
}
