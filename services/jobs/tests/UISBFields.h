// SPDX-License-Identifier: GPL-3.0-or-later
// The settings block's fields as the tests check them: byte offset, width,
// the value of the defaults without a scanner, and the change-flag groups
// that copy the field (0: only a whole copy). Curve blocks are checked by
// their first point (output in the high half, input in the low), setting
// names by their length byte and text.
#pragma once

#include <servicore/UISB.h>

#include <vector>

namespace uisbtest {

// Lays out an expected table of the settings block and the two helpers that compare a real block
// with it. Fields builds the rows: most as literals, the repeated per-channel words in loops, then
// curves and names. A test walks the rows, reads the block through Read and compares with
// Expected, which cuts the default to the same width so that both sides are unsigned. The bit
// lists at the end let a test try change flags one at a time against each row's groups.
enum Kind { kValue, kCurve, kName };

// One row of the table. The kind comes last and has a default, so plain numeric rows can leave it
// out.
struct Field {
  std::size_t offset;
  int width;  // 1, 2 or 4 bytes; names: their field size
  // Signed and wider than the block's fields, so a row may give -1 or 65535 for the same two
  // bytes; Expected makes both 0xFFFF.
  SInt64 defaultValue;
  // A mask: with several bits set, as in 0x400 | 0x800, either bit alone copies the field.
  UInt32 groups;
  Kind kind = kValue;
};

// Returns a fresh vector on each call. The rows are in order of kind, not of offset, so nothing
// may rely on them being sorted.
inline std::vector<Field> Fields() {
  // Offsets are byte positions without alignment: the 4-byte value at 662 ends just before the
  // single byte at 666.
  std::vector<Field> f = {
      {0, 2, 3508, 0},          {4, 4, 6, 0},          {40, 2, 3, 0},         {42, 2, 8, 0},
      {44, 2, 0, 0},            {46, 2, 0, 0},         {48, 4, 0, 0},         {52, 4, 0, 0},
      {56, 4, 432000, 0},       {60, 4, 720000, 0},    {64, 4, 432000, 0},    {68, 4, 720000, 0},
      {72, 2, 0, 0},            {74, 2, 1, 0},         {76, 2, 1, 0},         {80, 4, 0, 0},
      {84, 2, 0, 0},            {86, 2, 1, 0x200 | 0x10000},
      {120, 2, 0, 0x2},         {122, 2, 0, 0x2},      {124, 2, 1, 0x10},     {126, 2, 35, 0},
      {648, 2, 0, 0x400},       {650, 2, 0, 0x800},    {652, 2, 0, 0x400},    {654, 2, 0, 0x8000},
      {656, 4, 0, 0},           {660, 2, 0, 0x1000},   {662, 4, 0, 0x1000},   {666, 1, 0, 0x1000},
      {728, 2, 0, 0x1000},      {730, 2, 1, 0x100},    {732, 2, -1, 0x20000}, {734, 2, 0, 0},
      {736, 2, 0, 0},           {738, 2, 0, 0},        {740, 2, 2, 0x40000},  {742, 2, 103, 0x40000},
      {744, 2, 128, 0x4},       {1416, 2, 0, 0x8},     {1418, 2, 65535, 0x8}, {1420, 2, 100, 0x10},
      {2034, 2, 0, 0},          {2036, 4, 0, 0x100000}, {2040, 2, 0, 0x100000}, {2042, 4, 0, 0x100000},
      {2046, 1, 0, 0x100000},   {2108, 2, 0, 0x100000}, {2128, 4, 300, 0},    {2166, 2, 0, 0x400 | 0x800},
      {2168, 2, 0, 0x1000000},  {2170, 2, 0, 0x1000000}, {2172, 2, 65535, 0x1000000}, {2174, 2, 0, 0x1000000},
      {2176, 2, 0, 0x1000000},  {2178, 2, 0, 0x1000000}, {2180, 2, 0, 0x1000000}, {2182, 2, 3, 0x1000000},
      {2184, 2, 100, 0x1000000}, {2186, 2, 100, 0x1000000}, {2188, 2, 0, 0x1000000}, {2190, 2, 0, 0x1000000},
      {2192, 2, 0, 0x2000000},  {2194, 2, 1, 0x2000000}, {2196, 2, 100, 0x2000000}, {2326, 2, 0, 0x2000000},
      {2328, 2, 0, 0x2000000},  {2330, 2, 65535, 0x2000000}, {2332, 2, 0, 0x8000000}, {2334, 2, 0, 0x8000000},
      {2336, 2, 32767, 0x8000000}, {2338, 2, 0, 0x8000000}, {2340, 2, 0, 0x8000000}, {2342, 2, 0, 0x4000000},
      {2344, 2, 1, 0x4000000},  {2474, 2, 0, 0x4000000}, {2476, 2, 0, 0x10000000}, {2478, 2, 0, 0},
      {2480, 2, 0, 0},          {2482, 2, 0, 0x10000000}, {2496, 2, 0, 0x10000000}, {2498, 2, 0, 0x10000000},
      {2544, 2, 0, 0x10000000}, {2546, 2, 0, 0x10000000}, {2594, 2, 0, 0x10000000}, {2642, 2, 0, 0x10000000},
      {2688, 2, 0, 0x10000000}, {2884, 4, 0, 0},       {2888, 4, 0, 0},       {2894, 2, 5000, 0},
      {2900, 2, 0, 0},          {2902, 2, 0, 0x20000000}, {2904, 2, 0, 0x20000000}, {2910, 2, 0, 0x20000000},
      {2912, 2, -1, 0x20000000}, {2918, 2, -1, 0x20000000}, {2920, 2, 0, 0},   {2922, 2, 0, 0},
      {2924, 2, 0, 0},          {2928, 4, 0, 0},       {2932, 4, 0, 0},       {2968, 1, 0, 0},
      {3000, 1, 0, 0},          {3032, 2, 100, 0},     {3036, 4, 0, 0},       {3040, 2, 0, 0x400000},
      {3042, 2, 0, 0x400000},   {3046, 2, 0, 0x400000}, {3048, 2, 1, 0x800000}, {3178, 2, 0, 0x8},
      {3180, 2, 0, 0x10},       {3182, 2, 0, 0},       {3184, 2, 0, 0},       {3188, 4, -1, 0},
      {3192, 4, -1, 0},         {3196, 4, 0, 0},       {3208, 4, 0, 0},
  };
  // Per-channel words: master, R, G, B and the five CMYK channels.
  for (int i = 0; i < 4; ++i) {
    // Each loop step moves 2 bytes on, so this row covers 88, 90, 92 and 94. The cast is needed
    // because braces refuse the narrowing from a signed int.
    f.push_back({std::size_t(88 + 2 * i), 2, 40000, 0x10000});
    f.push_back({std::size_t(96 + 2 * i), 2, 500, 0x10000});
    f.push_back({std::size_t(104 + 2 * i), 2, 0, 0x8});
    f.push_back({std::size_t(112 + 2 * i), 2, 65535, 0x8});
    f.push_back({std::size_t(128 + 2 * i), 2, 100, 0x10});
    f.push_back({std::size_t(2110 + 2 * i), 2, 0, 0x10000});
    f.push_back({std::size_t(2118 + 2 * i), 2, 65535, 0x10000});
  }
  // Three runs of five words that follow on from each other: 746 to 754, 756 to 764 and 766 to
  // 774.
  for (int i = 0; i < 5; ++i) {
    f.push_back({std::size_t(746 + 2 * i), 2, 0, 0x8});
    f.push_back({std::size_t(756 + 2 * i), 2, 65535, 0x8});
    f.push_back({std::size_t(766 + 2 * i), 2, 100, 0x10});
  }
  // Width 4 reads one point as a whole: 0x0000FFFF is output 0 at input 65535, so these curves
  // start inverted.
  for (std::size_t curve : {136, 264, 392, 520, 776, 904, 1032, 1160, 1288, 1422})
    f.push_back({curve, 4, 0x0000FFFF, 0x10, kCurve});
  f.push_back({2198, 4, 0x0000FFFF, 0x2000000, kCurve});
  f.push_back({2346, 4, 0x0000FFFF, 0x4000000, kCurve});
  // This curve differs from the others: its first point is 0 in both halves.
  f.push_back({3050, 4, 0, 0x800000, kCurve});
  // Local shorthand, as names share the width of 32 and the default length of 0. The first list
  // entry spells out the type so that the rest can be bare braces.
  struct Name {
    std::size_t offset;
    UInt32 groups;
  };
  for (Name n : {Name{1550, 0x10000}, {1582, 0x8}, {1614, 0x10}, {1646, 0x2 | 0x4}, {1678, 0x400 | 0x800},
                 {1710, 0x1000}, {1742, 0x8000}, {2690, 0x1000000}, {2722, 0x2000000}, {2754, 0x8000000},
                 {2786, 0x4000000}, {2818, 0x10000000}, {2850, 0}, {2936, 0}})
    f.push_back({n.offset, 32, 0, n.groups, kName});
  return f;
}

// The bits that select field groups, and the bits that copy nothing.
inline constexpr UInt32 kGroupBits[] = {0x2,      0x4,      0x8,       0x10,      0x100,      0x200,     0x400,
                                        0x800,    0x1000,   0x8000,    0x10000,   0x20000,    0x40000,   0x100000,
                                        0x400000, 0x800000, 0x1000000, 0x2000000, 0x4000000,  0x8000000, 0x10000000,
                                        0x20000000};
// Shares no bit with kGroupBits; together they cover bits 0 to 30. A group added to the table has
// to move its bit from this list to the other.
inline constexpr UInt32 kEmptyBits[] = {0x1, 0x20, 0x40, 0x80, 0x2000, 0x4000, 0x80000, 0x200000, 0x40000000};

// The field's value as its width reads it (names: the length byte).
inline UInt32 Read(const UISB& s, const Field& f) {
  // A name has width 32, so its kind must be tested before the width; otherwise it would fall
  // through to the 4-byte read.
  if (f.kind == kName || f.width == 1) return s.u8(f.offset);
  return f.width == 2 ? s.u16(f.offset) : s.u32(f.offset);
}

// Must cut to the same width as Read. A 2-byte default of -1 becomes 65535 here, as u16 returns
// it; left at 32 bits it would be 4294967295 and never match.
inline UInt32 Expected(const Field& f) {
  if (f.width == 2) return UInt16(f.defaultValue);
  if (f.width == 1 || f.kind == kName) return UInt8(f.defaultValue);
  return UInt32(f.defaultValue);
}

}  // namespace uisbtest
