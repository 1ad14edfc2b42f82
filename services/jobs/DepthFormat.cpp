// SPDX-License-Identifier: GPL-3.0-or-later
// Image type and bits per channel of a settings block against the depth
// (bits per pixel) and pixel format of image processing.
#include <servicore/SettingsBlocks.h>

// Translates between an image type with bits per channel and a pair of depth and format, in both
// directions. Two functions work on plain numbers; the two wrappers fetch or store those numbers
// in a block and return 0 for a null one. One way is a table lookup by type, the other a switch on
// depth that may store bits and still return 0 for the format. The directions are not exact
// inverses: types 4 and 7 share one pair, which comes back as 4.
SInt16 UISB2IPDepthFormat(SInt16 bits, SInt16 type, SInt16* depth, SInt16* format) {
  // Depth multiplier and format by image type 0-8; 0 as multiplier means 1 bit.
  struct Row {
    SInt16 channels, format;
  };
  static constexpr Row kRows[] = {{0, 0}, {0, 1}, {1, 0}, {3, 1}, {1, 1}, {4, 7}, {3, 8}, {1, 1}, {3, 9}};
  if (type < 0 || type > 8) return 0;
  const Row& row = kRows[type];
  // Type 5 at 8 bits gives 4 * 8 = 32; types 0 and 1 give 1 whatever bits holds.
  if (depth) *depth = row.channels ? SInt16(row.channels * bits) : 1;
  if (format) *format = row.format;
  return 1;
}

SInt16 SettingBlocks2IPDepthFormat(const UISB* uisb, const UIPB*, SInt16* depth, SInt16* format) {
  if (!uisb) return 0;
  return UISB2IPDepthFormat(uisb->s16(uisb::kBitsPerChannel), uisb->s16(uisb::kImageType), depth, format);
}

SInt16 IPDepthFormat2UISB(SInt16 depth, SInt16 format, SInt16* bits, SInt16* type) {
  auto set = [&](SInt16 b, SInt16 t) {
    if (bits) *bits = b;
    if (type) *type = t;
    return SInt16(1);
  };
  auto bitsOnly = [&](SInt16 b) {
    if (bits) *bits = b;
  };
  switch (depth) {
    case 1:
      bitsOnly(1);
      if (format == 0) return set(1, 0);
      if (format == 1) return set(1, 1);
      return 0;
    case 8:
      bitsOnly(8);
      if (format == 0) return set(8, 2);
      if (format == 1) return set(8, 4);
      return 0;
    case 12:
      // Written as twelve-bit grey, then refused: no module produces it.
      bitsOnly(12);
      if (format == 0 && type) *type = 2;
      return 0;
    case 24:
    case 30:
    case 36:
    case 42:
      bitsOnly(SInt16(depth / 3));
      if (format == 1 || format == 2) return set(SInt16(depth / 3), 3);
      if (format == 8) return set(SInt16(depth / 3), 6);
      if (format == 9) return set(SInt16(depth / 3), 8);
      return 0;
    case 32:
    case 40:
    case 56:
    case 64:
      bitsOnly(SInt16(depth / 4));
      // Depth 32 with format 2 becomes type 3 at 8 bits, which converts forward to depth 24,
      // format 1.
      if (format == 2) return set(SInt16(depth / 4), 3);
      if (format == 7) return set(SInt16(depth / 4), 5);
      return 0;
    // 48 divides by both 3 and 4, so the bits stay unwritten until the format has decided between
    // 16 and 12.
    case 48:
      if (format == 1) return set(16, 3);
      if (format == 7) return set(12, 5);
      if (format == 8) return set(16, 6);
      if (format == 9) return set(16, 8);
      return 0;
    default:
      return 0;
  }
}

SInt16 IPDepthFormat2SettingBlocks(UISB* uisb, const UIPB*, SInt16 depth, SInt16 format) {
  if (!uisb) return 0;
  // Loaded first so that a field the conversion leaves alone is written back unchanged.
  SInt16 bits = uisb->s16(uisb::kBitsPerChannel), type = uisb->s16(uisb::kImageType);
  const SInt16 ok = IPDepthFormat2UISB(depth, format, &bits, &type);
  uisb->setS16(uisb::kBitsPerChannel, bits);
  uisb->setS16(uisb::kImageType, type);
  return ok;
}
