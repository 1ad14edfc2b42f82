// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing settings blocks group by group, as the settings menus and the
// tool dialog do to tell whether a tool still holds a stored setting.
#include <servicore/SettingsBlocks.h>
#include <servicore/ServiceHooks.h>

#include "CurveBlock.h"

#include <pixelmill/PString.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace uisb;

// Decides whether two settings blocks agree on the groups a caller selects by flag bits.
// CompareUISB works out which colour channels count, then runs a table of tests and stops at the
// first selected group that differs. Plain fields are compared as raw bytes, while curves,
// filters, external blocks and automatic flags have their own rules for what counts as equal.
// Nothing is modified.
bool Same(const UISB* a, const UISB* b, std::size_t offset, std::size_t length) {
  return std::memcmp(a->at(offset), b->at(offset), length) == 0;
}

bool SameWords(const UISB* a, const UISB* b, std::initializer_list<std::size_t> offsets) {
  for (std::size_t off : offsets)
    if (!Same(a, b, off, 2)) return false;
  return true;
}

bool SameCurve(const UISB* a, const UISB* b, std::size_t offset) {
  return CompareT3CurveHandleFields(a->at(offset), b->at(offset)) == 1;
}

// The channels compared by the white/black and curve groups.
enum ChannelSet : unsigned { kRGBSet = 1, kCMYKSet = 2, kLabSet = 4 };

// Every type other than 5 and 6 falls to the RGB set, unknown values included.
unsigned ChannelsOf(SInt16 type) {
  if (type == 5) return kCMYKSet;
  if (type == 6) return kLabSet;
  return kRGBSet;
}

// Only the requested sets are looked at, so differing CMYK values do not matter between two RGB
// blocks.
bool SameWhiteBlack(const UISB* a, const UISB* b, unsigned sets) {
  if ((sets & kRGBSet) && !(Same(a, b, kShadow, 8) && Same(a, b, kHighlight, 8))) return false;
  if ((sets & kCMYKSet) && !(Same(a, b, kCMYKShadow, 10) && Same(a, b, kCMYKHighlight, 10))) return false;
  if ((sets & kLabSet) && !SameWords(a, b, {kLabShadow, kLabHighlight})) return false;
  return true;
}

bool SameCurves(const UISB* a, const UISB* b, unsigned sets) {
  if (!Same(a, b, kCurveMethod, 2)) return false;
  struct Channel {
    std::size_t gamma, curve;
  };
  // Gammas are consecutive words, master first, each paired with its own curve; a channel matches
  // only when both do.
  static constexpr Channel kRGB[] = {
      {kGamma, kCurveMaster}, {kGamma + 2, kCurveRed}, {kGamma + 4, kCurveGreen}, {kGamma + 6, kCurveBlue}};
  static constexpr Channel kCMYK[] = {{kCMYKGamma, kCurveCMYKMaster},
                                      {kCMYKGamma + 2, kCurveCyan},
                                      {kCMYKGamma + 4, kCurveMagenta},
                                      {kCMYKGamma + 6, kCurveYellow},
                                      {kCMYKGamma + 8, kCurveBlack}};
  static constexpr Channel kLab[] = {{kLabGamma, kCurveLightness}};
  auto same = [&](const auto& channels) {
    for (const Channel& c : channels)
      if (!Same(a, b, c.gamma, 2) || !SameCurve(a, b, c.curve)) return false;
    return true;
  };
  if ((sets & kRGBSet) && !same(kRGB)) return false;
  if ((sets & kCMYKSet) && !same(kCMYK)) return false;
  if ((sets & kLabSet) && !same(kLab)) return false;
  return true;
}

bool SameFilter(const UISB* a, const UISB* b) {
  if (a->s16(kFilterVolume) != b->s16(kFilterVolume) || a->s32(kFilterFolder) != b->s32(kFilterFolder)) return false;
  if (Pstrcmp(a->at(kFilterName), b->at(kFilterName)) != 0) return false;
  // The names are equal by now, so an empty one means neither block names a filter and the
  // settings blocks are not consulted.
  if (a->u8(kFilterName) == 0 || b->u8(kFilterName) == 0) return true;
  if (auto level = Hooks().UF_GetASEAutoLevelFlag) {
    const SInt16 la = level(a), lb = level(b);
    // Two nonzero levels settle the answer by themselves. If either is zero, the filter settings
    // are compared byte for byte.
    if (la != 0 && lb != 0) return la == lb;
  }
  return CompareTwoHandles(a->blockHandle(kBlockFilterSettings), b->blockHandle(kBlockFilterSettings)) == 1;
}

bool SameSelective(const UISB* a, const UISB* b) {
  if (!Same(a, b, kSelCount, 2)) return false;
  // A stored count can claim more sets than the record holds.
  const std::size_t sets = std::min<std::size_t>(a->u16(kSelCount), kSelectiveSets);
  // Sets beyond the count are ignored, so leftovers there make no difference. Colours lie 2 bytes
  // apart and triples 6: set 2 reads its colour at offset 4 and its triples at offset 12 from
  // their bases.
  for (std::size_t i = 0; i < sets; ++i) {
    if (!Same(a, b, kSelColor + 2 * i, 2)) return false;
    for (std::size_t triple : {kSelTriple1, kSelTriple2, kSelTriple3, kSelTriple4})
      if (!Same(a, b, triple + 6 * i, 6)) return false;
  }
  return true;
}

// The automatic flags take part here too, so this group can differ even when the density and
// exposure fields match.
bool SameDensityRange(const UISB* a, const UISB* b) {
  return Same(a, b, kDMax, 16) && Same(a, b, kDensityExtra, 8) && Same(a, b, kExposure, 8) &&
         CompareADRSettings(a->s16(kAutoFlags), b->s16(kAutoFlags)) == 1;
}

}  // namespace

// Bit 0x2 is masked out of the difference: 0x5 and 0x7 compare equal, 0x5 and 0x4 do not.
SInt16 CompareADRSettings(SInt16 x, SInt16 y) { return ((x ^ y) & ~0x2) == 0 ? 1 : 0; }

SInt16 CompareTwoHandles(Handle h1, Handle h2) {
  // Two null handles are equal through this test; one null against a real handle fails on the next
  // line.
  if (h1 == h2) return 1;
  if (!h1 || !h2 || !IsHandleValid(h1) || !IsHandleValid(h2)) return 0;
  const Size size = GetHandleSize(h1);
  if (size != GetHandleSize(h2)) return 0;
  // Two empty blocks are equal, and this must come before the null data check, which would call
  // them different.
  if (size == 0) return 1;
  if (!*h1 || !*h2) return 0;
  return std::memcmp(*h1, *h2, size_t(size)) == 0 ? 1 : 0;
}

SInt16 CompareT3CurveHandleFields(const UInt8* a, const UInt8* b) {
  if (std::memcmp(a, b, 4) != 0) return 0;
  // A first input other than 0 ends the comparison as equal once the leading four bytes match.
  if (CurveInput(a, 0) != 0) return 1;
  for (std::size_t j = 1; j < kCurvePoints; ++j) {
    // The points in use end where the inputs of a stop rising. With inputs 0, 128, 255, 0, points
    // 1 and 2 are compared and the walk stops at point 3, so whatever follows is ignored.
    if (CurveInput(a, j) <= CurveInput(a, j - 1)) break;
    if (std::memcmp(CurvePoint(a, j), CurvePoint(b, j), 4) != 0) return 0;
  }
  return 1;
}

// Returns -1 for a null block, 0 at the first difference and 1 when all selected groups match.
// With no flags set, two blocks count as the same.
SInt16 CompareUISB(const UISB* a, const UISB* b, SInt32 signedFlags) {
  if (!a || !b) return -1;
  // A negative value selects every group; the sign bit itself is no group.
  const UInt32 flags = signedFlags < 0 ? 0x7FFFFFFFu : UInt32(signedFlags);
  unsigned sets = kRGBSet | kCMYKSet | kLabSet;
  // With different image types and bit 0x1 not selected, all three channel sets stay in force, so
  // the white/black and curve groups must match in RGB, CMYK and Lab alike. Equal types narrow
  // this to the one set in use.
  if (a->s16(kImageType) != b->s16(kImageType)) {
    if (flags & 0x1) return 0;
  } else {
    sets = ChannelsOf(a->s16(kImageType));
  }
  // The shared signature passes the channel sets to each test, though only the white/black and
  // curve tests use them. A new group needs just a table row with its own bit.
  struct Test {
    UInt32 bit;
    bool (*equal)(const UISB*, const UISB*, unsigned);
  };
  static constexpr Test kTests[] = {
      {0x2, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kBrightness, kContrast}); }},
      {0x4, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kThreshold}); }},
      {0x10000, [](const UISB* a, const UISB* b, unsigned) { return SameDensityRange(a, b); }},
      {0x200,
       [](const UISB* a, const UISB* b, unsigned) {
         // Tests the automatic flags alone; the 0x10000 group includes the same check.
         return CompareADRSettings(a->s16(kAutoFlags), b->s16(kAutoFlags)) == 1;
       }},
      {0x8, SameWhiteBlack},
      {0x10, SameCurves},
      {0x400, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kRadius, kAngle}); }},
      {0x800, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kSaturation}); }},
      {0x100, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kDCRSwitch}); }},
      {0x20000, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kNegFilmType}); }},
      {0x1000, [](const UISB* a, const UISB* b, unsigned) { return SameFilter(a, b); }},
      {0x1000000,
       [](const UISB* a, const UISB* b, unsigned) {
         return SameWords(a, b, {kLchHighlightL, kLchHighlightC, kLchHighlightH, kLchPointFlags});
       }},
      {0x2000000,
       [](const UISB* a, const UISB* b, unsigned) {
         return SameWords(a, b, {kGradMode, kGradFlags, kSatRangeLow, kSatRangeHigh}) &&
                SameCurve(a, b, kCurveGradation);
       }},
      {0x8000000,
       [](const UISB* a, const UISB* b, unsigned) {
         return SameWords(a, b, {kCastMode, kCastLightness, kCastChroma, kCastHue});
       }},
      {0x4000000,
       [](const UISB* a, const UISB* b, unsigned) {
         return SameWords(a, b, {kSatMode, kSatRange}) && SameCurve(a, b, kCurveSaturation);
       }},
      {0x10000000, [](const UISB* a, const UISB* b, unsigned) { return SameSelective(a, b); }},
      {0x40000,
       [](const UISB* a, const UISB* b, unsigned) {
         // The palette is an external block, so its contents are compared: separate copies with
         // equal bytes match.
         return SameWords(a, b, {kPaletteMethod, kDithering}) &&
                CompareTwoHandles(a->blockHandle(kBlockPalette), b->blockHandle(kBlockPalette)) == 1;
       }},
      {0x8000, [](const UISB* a, const UISB* b, unsigned) { return SameWords(a, b, {kDescreen}); }},
      {0x20000000, [](const UISB* a, const UISB* b, unsigned) { return Same(a, b, kRestoreAuto, 18); }},
      {0x400000, [](const UISB* a, const UISB* b, unsigned) { return Same(a, b, kNegCastAuto, 8); }},
      {0x800000,
       [](const UISB* a, const UISB* b, unsigned) {
         return SameWords(a, b, {kNegCurveOn}) && SameCurve(a, b, kCurveNegative);
       }},
  };
  // Flag bits without a table row are passed over, so they cannot make the blocks differ.
  for (const Test& t : kTests)
    if ((flags & t.bit) && !t.equal(a, b, sets)) return 0;
  return 1;
}
