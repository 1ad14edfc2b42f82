// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CoreFoundation.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Checks the conversion, equality and refusal rules of CFNumber, then the constant CFBoolean
// objects and the byte storage of CFData. Numbers are built through this template, which passes
// the address of its local copy as an untyped pointer, so T must have the size and kind that the
// type constant names. Reading a number back gives two results that the tests check separately:
// the value written out, and a return value that is false when the conversion lost something.
template <class T>
CFNumberRef Make(CFNumberType type, T value) {
  return CFNumberCreate(kCFAllocatorDefault, type, &value);
}

TEST(CFNumber, IntegersConvertAndReportLoss) {
  CFNumberRef big = Make(kCFNumberSInt64Type, std::int64_t(0x123456789));
  std::int32_t i32 = 0;
  // The value needs 33 bits. False reports the loss, yet the output is still written.
  EXPECT_FALSE(CFNumberGetValue(big, kCFNumberSInt32Type, &i32));
  EXPECT_EQ(i32, 0x23456789);  // cut to the type's bits
  std::int64_t i64 = 0;
  EXPECT_TRUE(CFNumberGetValue(big, kCFNumberLongType, &i64));
  EXPECT_EQ(i64, 0x123456789);
  double d = 0;
  EXPECT_TRUE(CFNumberGetValue(big, kCFNumberDoubleType, &d));
  EXPECT_EQ(d, 4886718345.0);
  float f = 0;
  // A float keeps 24 significant bits, so this odd 33-bit value cannot be exact.
  EXPECT_FALSE(CFNumberGetValue(big, kCFNumberFloatType, &f));  // 33 significant bits
  CFRelease(big);
  // Past a double's 53 bits of mantissa, and the largest integer: each
  // rounds, whatever the processor's long double.
  for (const std::int64_t wide : {(std::int64_t(1) << 53) + 1, std::numeric_limits<std::int64_t>::max()}) {
    CFNumberRef n = Make(kCFNumberSInt64Type, wide);
    // 2^53 + 1 rounds to 9007199254740992. The largest integer rounds up to 2^63, which no longer
    // fits in 64 signed bits, so loss cannot be detected there by simply casting the double back.
    EXPECT_FALSE(CFNumberGetValue(n, kCFNumberDoubleType, &d)) << wide;
    EXPECT_EQ(d, double(wide)) << wide;
    CFRelease(n);
  }

  CFNumberRef negative = Make(kCFNumberShortType, std::int16_t(-300));
  std::int8_t i8 = 0;
  // -300 lies below -128, the lowest value of 8 signed bits.
  EXPECT_FALSE(CFNumberGetValue(negative, kCFNumberSInt8Type, &i8));
  EXPECT_TRUE(CFNumberGetValue(negative, kCFNumberSInt32Type, &i32));
  EXPECT_EQ(i32, -300);
  // The number reports the fixed-size type, not the C-named one it was created with.
  EXPECT_EQ(CFNumberGetType(negative), kCFNumberSInt16Type);
  EXPECT_FALSE(CFNumberIsFloatType(negative));
  CFRelease(negative);
}

TEST(CFNumber, FloatsTruncateAndClampIntoIntegers) {
  CFNumberRef half = Make(kCFNumberFloat64Type, -2.5);
  std::int32_t i32 = 0;
  EXPECT_FALSE(CFNumberGetValue(half, kCFNumberSInt32Type, &i32));
  // Truncation goes toward zero: -2.5 gives -2, where rounding down would give -3.
  EXPECT_EQ(i32, -2);
  float f = 0;
  EXPECT_TRUE(CFNumberGetValue(half, kCFNumberFloat32Type, &f));
  EXPECT_EQ(f, -2.5f);
  CFRelease(half);

  CFNumberRef huge = Make(kCFNumberDoubleType, 1e30);
  std::int16_t i16 = 0;
  EXPECT_FALSE(CFNumberGetValue(huge, kCFNumberSInt16Type, &i16));
  // An out-of-range float stops at the nearest limit, here 32767, unlike an integer source, whose
  // upper bits are cut off.
  EXPECT_EQ(i16, std::numeric_limits<std::int16_t>::max());
  std::int64_t i64 = 0;
  EXPECT_FALSE(CFNumberGetValue(huge, kCFNumberSInt64Type, &i64));
  EXPECT_EQ(i64, std::numeric_limits<std::int64_t>::max());
  CFRelease(huge);

  CFNumberRef notANumber = Make(kCFNumberDoubleType, std::nan(""));
  EXPECT_FALSE(CFNumberGetValue(notANumber, kCFNumberSInt32Type, &i32));
  // i32 still held -2 from the first conversion, so the zero shows that the output is written for
  // a NaN as well.
  EXPECT_EQ(i32, 0);
  CFRelease(notANumber);
}

TEST(CFNumber, EqualityAndHashFollowTheValue) {
  CFNumberRef a = Make(kCFNumberIntType, 7);
  CFNumberRef b = Make(kCFNumberDoubleType, 7.0);
  CFNumberRef c = Make(kCFNumberDoubleType, 7.5);
  EXPECT_TRUE(CFEqual(a, b));
  // Equal objects must hash alike, or a key stored as the integer 7 could not be found with 7.0.
  EXPECT_EQ(CFHash(a), CFHash(b));
  EXPECT_FALSE(CFEqual(a, c));
  EXPECT_FALSE(CFEqual(a, kCFBooleanTrue));
  CFRelease(a);
  CFRelease(b);
  CFRelease(c);
  // An integer a double cannot hold is not the double it rounds to.
  CFNumberRef odd = Make(kCFNumberSInt64Type, (std::int64_t(1) << 53) + 1);
  CFNumberRef rounded = Make(kCFNumberDoubleType, 9007199254740992.0);
  // Comparing both as doubles would round odd to 9007199254740992 and wrongly match. Both
  // directions are tried because equality has to be symmetric.
  EXPECT_FALSE(CFEqual(odd, rounded));
  EXPECT_FALSE(CFEqual(rounded, odd));
  CFRelease(odd);
  CFRelease(rounded);
}

TEST(CFNumber, UnknownTypesAndWrongObjectsAreRefused) {
  int v = 1;
  EXPECT_EQ(CFNumberCreate(kCFAllocatorDefault, 99, &v), nullptr);
  EXPECT_EQ(CFNumberCreate(kCFAllocatorDefault, kCFNumberIntType, nullptr), nullptr);
  // A boolean passed as a number is refused, and the output must keep its old value of 1.
  EXPECT_FALSE(CFNumberGetValue(reinterpret_cast<CFNumberRef>(kCFBooleanTrue), kCFNumberIntType, &v));
  EXPECT_EQ(v, 1);
}

TEST(CFBoolean, ConstantsAreImmortalAndKeepTheirValues) {
  EXPECT_TRUE(CFBooleanGetValue(kCFBooleanTrue));
  EXPECT_FALSE(CFBooleanGetValue(kCFBooleanFalse));
  EXPECT_EQ(CFGetTypeID(kCFBooleanTrue), CFBooleanGetTypeID());
  // These releases match no retain. An ordinary object would be freed by them, but the constant
  // must still work afterwards.
  CFRelease(kCFBooleanTrue);
  CFRelease(kCFBooleanTrue);
  EXPECT_TRUE(CFBooleanGetValue(CFRetain(kCFBooleanTrue) ? kCFBooleanTrue : kCFBooleanFalse));
  EXPECT_FALSE(CFEqual(kCFBooleanTrue, kCFBooleanFalse));
}

TEST(CFData, CopiesItsBytesAndChecksRanges) {
  UInt8 bytes[] = {1, 2, 3, 4, 5};
  CFDataRef data = CFDataCreate(kCFAllocatorDefault, bytes, sizeof bytes);
  // Changing the source after creation shows whether the data object took its own copy.
  bytes[0] = 99;
  ASSERT_EQ(CFDataGetLength(data), 5);
  EXPECT_EQ(CFDataGetBytePtr(data)[0], 1);
  UInt8 out[3] = {0, 0, 0};
  // Start 3 plus length 3 reaches 6, past the 5 bytes held. The whole request is refused rather
  // than shortened to the two bytes available.
  CFDataGetBytes(data, CFRangeMake(3, 3), out);  // runs past the end: nothing copied
  EXPECT_EQ(out[0], 0);
  // Start 2 plus length 3 ends exactly at the length, the furthest a valid range can reach.
  CFDataGetBytes(data, CFRangeMake(2, 3), out);
  EXPECT_EQ(out[2], 5);
  EXPECT_EQ(CFDataCreate(kCFAllocatorDefault, nullptr, 4), nullptr);
  CFRelease(data);
}

}  // namespace
