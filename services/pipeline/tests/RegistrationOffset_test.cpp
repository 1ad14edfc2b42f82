// SPDX-License-Identifier: GPL-3.0-or-later
// The registration offset between two samples with a steep fall of
// brightness: equal samples, a shifted one, one without an edge, and
// samples too narrow for the window.
#include <servicore/RegistrationOffset.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr SInt32 kRows = 225;  // 0.375 inch at 600 dpi
const RegistrationScan kReflective600{600, 0, 0};

// A grey sample of `pixels` pixels a row whose brightness falls steeply
// from row `edge` on; edge < 0: no fall.
std::vector<UInt8> Sample(SInt32 pixels, SInt32 edge) {
  const UInt8 fall[] = {150, 120, 60, 20};
  std::vector<UInt8> s(std::size_t(kRows) * std::size_t(pixels) * 3);
  for (SInt32 y = 0; y < kRows; ++y) {
    UInt8 v = 150;
    if (edge >= 0 && y >= edge) v = y - edge < 4 ? fall[y - edge] : 15;
    std::fill_n(s.begin() + std::ptrdiff_t(y) * pixels * 3, pixels * 3, v);
  }
  return s;
}

SInt32 Offset(std::vector<UInt8> a, std::vector<UInt8> b, SInt32 pixels) {
  return GetRegistrationOffset_ASFICE(a.data(), b.data(), kRows, pixels * 3, 24, kReflective600);
}

TEST(RegistrationOffsetTest, TheOffsetIsTheShiftOfTheEdge) {
  EXPECT_EQ(0, Offset(Sample(200, 100), Sample(200, 100), 200));
  EXPECT_EQ(4, Offset(Sample(200, 100), Sample(200, 104), 200));
  EXPECT_EQ(-3, Offset(Sample(200, 100), Sample(200, 97), 200));
}

TEST(RegistrationOffsetTest, NoEdgeGivesNoOffset) {
  EXPECT_EQ(kNoRegistrationEdge, Offset(Sample(200, -1), Sample(200, 100), 200));
}

TEST(RegistrationOffsetTest, ANarrowSampleIsReadOnlyInsideItsRows) {
  // Narrower than the window (16 + 32 + 90 + 1 pixels): the last row's
  // reads would leave the sample.
  EXPECT_EQ(4, Offset(Sample(40, 100), Sample(40, 104), 40));
  EXPECT_EQ(kNoRegistrationEdge, Offset(Sample(1, 100), Sample(1, 104), 1));
}

TEST(RegistrationOffsetTest, ALowResolutionNeverDividesByZero) {
  std::vector<UInt8> a = Sample(50, 100), b = Sample(50, 100);
  const RegistrationScan low{30, 0, 0};
  const SInt32 r = GetRegistrationOffset_ASFICE(a.data(), b.data(), kRows, 150, 24, low);
  EXPECT_TRUE(r == 0 || r == kNoRegistrationEdge) << r;
}

}  // namespace

namespace {

// Film on a w67 model is measured inverted, with an edge distance of at
// most 4 rows at 600 dpi.
TEST(RegistrationOffsetTest, FilmOnW67ModelsIsMeasuredInverted) {
  auto negative = [](SInt32 edge) {
    std::vector<UInt8> s = Sample(200, edge);
    for (UInt8& v : s) v = UInt8(255 - v);
    return s;
  };
  const RegistrationScan film{600, 1, 31};
  struct Case {
    SInt32 shift, expected;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{4, kNoRegistrationEdge}}) {
    std::vector<UInt8> a = negative(100), b = negative(100 + c.shift);
    EXPECT_EQ(c.expected, GetRegistrationOffset_ASFICE(a.data(), b.data(), kRows, 600, 24, film)) << c.shift;
  }
}

}  // namespace
