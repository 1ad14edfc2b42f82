// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows/RtnMem.h"

#include <gtest/gtest.h>

#include <vector>

// Checks small memory helpers: a fill with a repeated word, counting sequences, and allocation
// with release.
TEST(RtnMem, MemResetFillsOddByteThenWordThenLongs) {
  std::vector<UInt8> b(8, 0xEE);
  MyMemReset(b.data(), 7, 0x1234);
  EXPECT_EQ(b, (std::vector<UInt8>{0x34, 0x12, 0x34, 0x12, 0x34, 0x12, 0x34, 0xEE}));
}

TEST(RtnMem, CountingSequences) {
  SInt32 i[3];
  // Start 5, step -2: the three entries are 5, 3 and 1.
  AssignCountIBO(i, 5, -2, 3);
  EXPECT_EQ(i[2], 1);
  SInt16 w[3];
  AssignCountWBO(w, 10, 3, 3);
  EXPECT_EQ(w[2], 16);
  std::vector<char> c(258);
  AssignCountB(c.data(), 258);
  EXPECT_EQ(UInt8(c[257]), 1);  // wraps at 256
}

TEST(RtnMem, AllocFreeClearsThePointer) {
  std::uintptr_t h = 0;
  void* p = lpMyGlobalAlloc(&h, 64);
  ASSERT_NE(p, nullptr);
  vMyGlobalFree(&h, &p);
  EXPECT_EQ(p, nullptr);
  // A request for zero bytes gives null rather than an empty block.
  EXPECT_EQ(lpMyGlobalAlloc(&h, 0), nullptr);
}
