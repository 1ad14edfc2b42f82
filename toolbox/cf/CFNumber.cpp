// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers (integers up to 64 bits and floating point) and the two booleans.

#include "CFObject.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// The integer part of a floating value, held to the 64-bit range; false when
// anything was dropped.
bool Truncate(double d, std::int64_t* out) {
  // Converting NaN or an out-of-range double to an integer is undefined, so these cases are
  // settled before the cast.
  if (std::isnan(d)) { *out = 0; return false; }
  const double t = std::trunc(d);
  // The bound is 2^63, which a double holds exactly; the largest 64-bit integer, one less, would
  // round up to it. Hence >= here, but < below, where -2^63 itself still fits.
  if (t >= 9223372036854775808.0) { *out = std::numeric_limits<std::int64_t>::max(); return false; }
  if (t < -9223372036854775808.0) { *out = std::numeric_limits<std::int64_t>::min(); return false; }
  *out = std::int64_t(t);
  // 2.0 gives 2 and true; 2.5 gives 2 and false.
  return t == d;
}

}  // namespace

// A number is either an integer in i or a floating value in d, as isFloat says; the other field
// stays 0. The sized type is the one CFNumberGetType reports.
struct __CFNumber : cf::Object {
  static constexpr CFTypeID kType = cf::kNumberType;
  __CFNumber(CFNumberType sized, std::int64_t i) : Object(kType), sized(sized), isFloat(false), i(i) {}
  __CFNumber(CFNumberType sized, double d) : Object(kType), sized(sized), isFloat(true), d(d) {}

  // Whether v is exactly this number's value (NaN is NaN's), compared
  // without a wider type: a long double is no wider than a double on many
  // processors.
  bool Is(double v) const {
    if (isFloat) return v == d || (std::isnan(v) && std::isnan(d));
    std::int64_t whole;
    // Compared as integers because a double can't hold every 64-bit value: 2^53 + 1 turned into a
    // double would wrongly equal 2^53.
    return Truncate(v, &whole) && whole == i;
  }
  bool Equals(const Object& other) const override {
    const auto& o = static_cast<const __CFNumber&>(other);
    if (!isFloat && !o.isFloat) return i == o.i;
    // If the other number is floating, this one tests its value. Otherwise this one is floating,
    // and the integer does the testing.
    return o.isFloat ? Is(o.d) : o.Is(d);
  }
  CFHashCode Hash() const override {
    // Equal numbers hash alike whatever their kind: integral values hash as integers.
    std::int64_t whole = i;
    // The integer 3 and the floating 3.0 are equal, so both hash as the integer 3. Fractions, NaN
    // and values beyond 64 bits go on to the double hash.
    if (!isFloat || Truncate(d, &whole)) return std::hash<std::int64_t>()(whole);
    return std::hash<double>()(d);
  }

  const CFNumberType sized;
  const bool isFloat;
  std::int64_t i = 0;
  double d = 0;
};

namespace {

using Number = __CFNumber;

// The sized type and byte count of each number type; 0 for an unknown type.
struct Layout {
  CFNumberType sized;
  std::size_t bytes;
};

Layout LayoutOf(CFNumberType type) {
  switch (type) {
    case kCFNumberSInt8Type:
    case kCFNumberCharType: return {kCFNumberSInt8Type, 1};
    case kCFNumberSInt16Type:
    case kCFNumberShortType: return {kCFNumberSInt16Type, 2};
    case kCFNumberSInt32Type:
    case kCFNumberIntType: return {kCFNumberSInt32Type, 4};
    case kCFNumberSInt64Type:
    case kCFNumberLongLongType: return {kCFNumberSInt64Type, 8};
    case kCFNumberLongType:
    // long has 4 or 8 bytes depending on the platform, so the sized type follows it.
    case kCFNumberCFIndexType: return {sizeof(long) == 8 ? kCFNumberSInt64Type : kCFNumberSInt32Type, sizeof(long)};
    case kCFNumberFloat32Type:
    case kCFNumberFloatType: return {kCFNumberFloat32Type, 4};
    case kCFNumberFloat64Type:
    case kCFNumberDoubleType: return {kCFNumberFloat64Type, 8};
    default: return {0, 0};
  }
}

std::int64_t ReadInteger(const void* p, std::size_t bytes) {
  switch (bytes) {
    // memcpy is used because the caller's pointer may not be aligned for the type. The return
    // widens with the sign, so the byte 0xFF gives -1.
    case 1: { std::int8_t v; std::memcpy(&v, p, 1); return v; }
    case 2: { std::int16_t v; std::memcpy(&v, p, 2); return v; }
    case 4: { std::int32_t v; std::memcpy(&v, p, 4); return v; }
    default: { std::int64_t v; std::memcpy(&v, p, 8); return v; }
  }
}

// Writes the low bytes of v as a signed integer of that size; false when v
// does not fit.
bool WriteInteger(std::int64_t v, std::size_t bytes, void* p) {
  switch (bytes) {
    // 300 doesn't fit in one byte: 44 is stored (300 - 256) and the result is false.
    case 1: { auto w = std::int8_t(v); std::memcpy(p, &w, 1); return w == v; }
    case 2: { auto w = std::int16_t(v); std::memcpy(p, &w, 2); return w == v; }
    case 4: { auto w = std::int32_t(v); std::memcpy(p, &w, 4); return w == v; }
    default: std::memcpy(p, &v, 8); return true;
  }
}

}  // namespace

struct __CFBoolean : cf::Object {
  static constexpr CFTypeID kType = cf::kBooleanType;
  constexpr explicit __CFBoolean(bool value) : Object(kType, true), value(value) {}
  const bool value;
};

namespace {
// constinit has the two booleans ready before any run-time initialiser that might use them.
constinit __CFBoolean gTrue(true);
constinit __CFBoolean gFalse(false);
}  // namespace

const CFBooleanRef kCFBooleanTrue = &gTrue;
const CFBooleanRef kCFBooleanFalse = &gFalse;

CFTypeID CFBooleanGetTypeID() { return cf::kBooleanType; }

Boolean CFBooleanGetValue(CFBooleanRef boolean) {
  const auto* b = cf::As<__CFBoolean>(boolean);
  return b && b->value;
}

CFTypeID CFNumberGetTypeID() { return cf::kNumberType; }

CFNumberRef CFNumberCreate(CFAllocatorRef, CFNumberType theType, const void* valuePtr) {
  const Layout layout = LayoutOf(theType);
  if (!layout.sized || !valuePtr) return nullptr;
  if (layout.sized == kCFNumberFloat32Type) {
    float f;
    std::memcpy(&f, valuePtr, sizeof f);
    // Every float is exactly representable as a double, so widening loses nothing.
    return new Number(layout.sized, double(f));
  }
  if (layout.sized == kCFNumberFloat64Type) {
    double d;
    std::memcpy(&d, valuePtr, sizeof d);
    return new Number(layout.sized, d);
  }
  return new Number(layout.sized, ReadInteger(valuePtr, layout.bytes));
}

CFNumberType CFNumberGetType(CFNumberRef number) {
  const Number* n = cf::As<Number>(number);
  return n ? n->sized : 0;
}

Boolean CFNumberIsFloatType(CFNumberRef number) {
  const Number* n = cf::As<Number>(number);
  return n && n->isFloat;
}

// Once the arguments are accepted, a value is always written. False then means that it is not
// exactly the number's own.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType theType, void* valuePtr) {
  const Number* n = cf::As<Number>(number);
  const Layout layout = LayoutOf(theType);
  if (!n || !layout.sized || !valuePtr) return false;
  if (layout.sized == kCFNumberFloat32Type) {
    const float f = n->isFloat ? float(n->d) : float(n->i);
    std::memcpy(valuePtr, &f, sizeof f);
    // The integer 16777217 becomes 16777216 as a float, so the result is false; 0.5 passes
    // unchanged.
    return n->Is(f);
  }
  if (layout.sized == kCFNumberFloat64Type) {
    const double d = n->isFloat ? n->d : double(n->i);
    std::memcpy(valuePtr, &d, sizeof d);
    return n->Is(d);
  }
  std::int64_t v = n->i;
  bool exact = true;
  if (n->isFloat) {
    exact = Truncate(n->d, &v);
    // For one byte this is (1 << 7) - 1 = 127, and the lowest value is -127 - 1 = -128. Eight
    // bytes take the limit directly, since the same sum would overflow.
    const std::int64_t highest =
        layout.bytes == 8 ? std::numeric_limits<std::int64_t>::max() : (std::int64_t(1) << (layout.bytes * 8 - 1)) - 1;
    // Floating values are held to the range: 300.7 read as one byte is cut to 300, then to 127.
    // Integers skip this and keep their low bytes.
    if (v > highest || v < -highest - 1) {
      v = v > highest ? highest : -highest - 1;
      exact = false;
    }
  }
  // WriteInteger stands first because && would skip the write if exact were false.
  return WriteInteger(v, layout.bytes, valuePtr) && exact;
}
