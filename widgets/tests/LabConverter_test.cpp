// SPDX-License-Identifier: GPL-3.0-or-later
// Lab converter: refusals before any transform is asked for, and an
// uninitialised converter.
#include <widgetry/LabConverter.h>

#include <gtest/gtest.h>

namespace labconverter_test {

TEST(LabConverter, RefusesWithoutASetOrWithABadSelector) {
  QLabConverter converter;
  IMAGEBUF a{}, b{};
  EXPECT_EQ(converter.MatchingData(&a, &b, 19), 0);
  EXPECT_EQ(converter.MatchingData(nullptr, &b, 4), 0);
  EXPECT_EQ(converter.Lab2SRGB(&a, &b), 0);  // never initialised
  unsigned char text[256] = {3, 'a', 'b', 'c'};
  EXPECT_EQ(converter.GetProfileInfoString(5, text), 0);
  EXPECT_EQ(converter.GetProfileInfoString(4, text), 0);
  EXPECT_EQ(text[0], 3);
}

TEST(LabConverter, InitNeedsBothReferences) {
  QLabConverter converter;
  EXPECT_EQ(converter.Init(7, 3), 1);
  EXPECT_EQ(converter.Init(7, 0), 0);
  EXPECT_EQ(converter.Init(0, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

}  // namespace labconverter_test
