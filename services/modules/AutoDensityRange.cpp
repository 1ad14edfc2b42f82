// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic density range and the density setters (see the header).
#include <servicore/AutoDensityRange.h>
#include <servicore/BaseGlobals.h>
#include <servicore/DensityTables.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/ScannerList.h>

#include <pixelmill/AutoLevels.h>
#include <pixelmill/DensityRange.h>
#include <pixelmill/NegAutoExposure.h>
#include <toolbox/Memory.h>
#include <utilkit/HandleStateLock.h>

#include <algorithm>
#include <cmath>

namespace {

// Finds the lightest and darkest density in an image region and stores them in the settings as
// densities with matching levels. FindAutoDRange measures either one master range or one range per
// colour channel, widens a range that is too narrow, corrects it for exposure and turns levels
// into densities through a density correction reference. The results go into the caller's data
// and, through the two ADR setters, into the settings, where SetDensityLevel keeps density and
// level in step.
constexpr UInt16 kDMinLowering = 250;  // reflective and positive originals
// On the 16-bit scale, a sixteenth of the whole: 16 steps of an 8-bit sample.
constexpr SInt32 kSmallestRange = 4096;
constexpr SInt16 kMaxChannels = 3;

// The density from which SetDensityLevel takes a maximum as black and stores level 0 without a
// conversion.
UInt16 LargestDensity(SInt16 material) { return material == kMaterialReflective ? 30000 : 40000; }

// Rounded half away from zero, the direction taken from the comparison of
// the two exposures.
SInt16 ExposureCorrection(SInt16 reference, SInt16 exposure) {
  // Both values are percentages relative to 100. Reference 0 and exposure 50 give 50; reference 50
  // and exposure 0 give -33.3, stored as -33. The reference can't be -100, as it would divide by
  // zero.
  const double c = (exposure + 100) * 100.0 / (reference + 100) - 100;
  return SInt16(reference < exposure ? c + 0.5 : c - 0.5);
}

// Channel bit (1, 2, 4) to the index of the corrections (0, 1, 2).
int ChannelIndex(SInt16 bit) { return bit == 4 ? 2 : bit == 2 ? 1 : 0; }

// Lowered for originals other than negatives, never below the white target.
UInt16 AdjustDMin(UInt16 dMin, SInt16 material) {
  // The comparison comes first because the values are unsigned: 1000 becomes 750, but 200 becomes
  // 0 instead of wrapping round.
  if (material != kMaterialNegative) dMin = dMin > kDMinLowering ? UInt16(dMin - kDMinLowering) : UInt16(0);
  return std::max(dMin, IP2_GetWhiteTargetDensity());
}

bool SameRect(const LONGRECT& a, const LONGRECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The density range of negatives per channel, from the film profile.
SInt16 NegativeRanges(UISB* settings, const LONGRECT& r, const IMAGEBUF& image, SInt16 bits, UInt16 highlights[3],
                      UInt16 shadows[3]) {
  // A copy of the header only; the pixels are shared. Moving its first plane and shrinking its
  // size confines the analysis to the rectangle and leaves the caller's image as it was.
  IMAGEBUF region = image;
  const SInt32 pixelBytes = image.depth == 48 ? 6 : 3;
  // With 3-byte pixels and rows of 3000 bytes, top 10 and left 20 give 30000 + 60 bytes.
  region.planes[0] = image.planes[0] + Size(r.top) * image.rowBytes + Size(r.left) * pixelBytes;
  region.width = r.right - r.left;
  region.height = r.bottom - r.top;
  const NegFPRef ref = NEGCFPM_GetNegFPHandleByUisb(settings);
  // Stored before the test, so a failed lookup also replaces the reference of an earlier run.
  settings->set32(uisb::kNegProfileRef, ref);
  if (!ref) return -1;
  double minD[3] = {}, maxD[3] = {};
  const SInt16 status = NEG_AutoDRange(IDToHandle(ref), &region, minD, maxD);
  if (status != 1) return status;
  for (int c = 0; c < 3; ++c) {
    // The smallest density is the lightest tone, hence the highlight level; the largest is the
    // shadow.
    highlights[c] = Density2Level(minD[c], UInt16(bits));
    shadows[c] = Density2Level(maxD[c], UInt16(bits));
  }
  return 1;
}

}  // namespace

// Each full unit of density divides the level by ten. At 8 bits, density 1.05 gives 256 * 0.1 - 1
// = 24.6, cut to 24, and 0.05 gives the top value of 255.
UInt16 Density2Level(double density, UInt16 bits) {
  const double top = std::ldexp(1.0, bits) - 1;
  const double level = std::ldexp(1.0, bits) * std::pow(10.0, 0.05 - density) - 1;
  // Very high densities come out below zero, which has no defined conversion to an unsigned type.
  if (level <= 0) return 0;
  return UInt16(std::min(level, top));  // densities below 0.05 are as white as 0.05
}

// Returns 1 if it had to widen, 0 if the levels stay and -1 for a null array. At 8 bits, shadow 10
// and highlight 20 are 2560 apart after the shift, below 4096, and become 0 and 255.
SInt16 TestDensityLevels(UInt16* shadows, UInt16* highlights, SInt16 count, SInt16 bits) {
  if (!shadows || !highlights) return -1;
  count = std::min(count, kMaxChannels);
  const int shift = 16 - bits;
  for (SInt16 i = 0; i < count; ++i) {
    // Signed arithmetic, so a shadow above its highlight gives a negative range and is widened
    // too.
    if ((SInt32(highlights[i]) << shift) - (SInt32(shadows[i]) << shift) >= kSmallestRange) continue;
    // One narrow channel resets them all, including those already checked.
    for (SInt16 k = 0; k < count; ++k) {
      shadows[k] = 0;
      highlights[k] = UInt16((1u << bits) - 1);
    }
    return 1;
  }
  return 0;
}

// Returns 0 without touching the corrections unless the original is a negative, so callers have to
// preset them to 0.
SInt16 GetExposureCorrection(UISB* settings, UIPB* parameters, IMAGEBUF*, SInt16* corrections) {
  if (!settings || !parameters || !corrections || parameters->s16(uipb::kMaterial) != kMaterialNegative) return 0;
  // The reference set and the job's set come from the same film profile.
  SInt16 reference[3] = {}, exposure[3] = {};
  const SInt16 profile = settings->s16(uisb::kNegFilmType);
  NEGCFPM_GetExposure(profile, reference);
  NEGCFPM_GetExposure(profile, exposure);
  for (int c = 0; c < 3; ++c) corrections[c] = ExposureCorrection(reference[c], exposure[c]);
  return 1;
}

// A correction is a percentage to add: at 8 bits, level 200 with 50 gives 300, clamped to 255, and
// with -50 gives 100. A correction of 0 changes nothing.
SInt16 CorrectLevelsForExposure(SInt16 bits, SInt16 count, UInt16* levels, const SInt16* corrections) {
  const SInt32 top = SInt32((1u << bits) - 1);
  for (SInt16 i = 0; i < count; ++i)
    levels[i] = UInt16(std::clamp<SInt32>(SInt32(levels[i]) * (corrections[i] + 100) / 100, 0, top));
  return 1;
}

// Densities and levels are byte offsets of four 16-bit words each: master, then three channels.
// Channel 0 sets all four, 1 to 3 set their own, and any other writes nothing but still returns 1.
// The bit depth is ignored; stored levels are 16-bit. Kind 1 means the minimum, other kinds the
// maximum.
SInt16 SetDensityLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16, SInt16 channel, UInt16 density,
                       std::size_t densities, std::size_t levels, SInt16 kind) {
  const UIPB* block = parameters ? parameters : BaseGetUIPB();
  const SInt16 material = block ? block->s16(uipb::kMaterial) : SInt16(kMaterialReflective);
  DCRef owned = nullptr;
  // Only a reference fetched here is released at the end. One passed in stays the caller's, and
  // the current one, used when there are no parameters, isn't released either.
  if (!ref && parameters) ref = owned = DCTMGetDensityCorrectionRef(GetCurrentModelCode(), material);
  if (!ref && !parameters) ref = DCTMGetCurrentDensityCorrectionRef();
  const UInt16 maxD = LargestDensity(material);
  const bool dMin = kind == 1;
  auto setLevel = [&](int i, UInt16 v) { settings->set16(levels + 2 * std::size_t(i), v); };
  auto setDensity = [&](int i, UInt16 v) { settings->set16(densities + 2 * std::size_t(i), v); };
  if (channel == 0) {
    setDensity(0, density);
    // Stays 0 for a maximum at or beyond the limit of the material.
    UInt16 level = 0;
    if (dMin)
      level = IP2_CorrectedMasterDensity2MasterLevel(16, density, ref, 0);
    else if (density < maxD)
      level = IP2_CorrectedMasterDensity2MasterLevel(16, density, ref, 1);
    setLevel(0, level);
    for (int i = 1; i <= 3; ++i) {
      // The channels share the master's level, but each density is worked back from it through
      // that channel's own correction, so the densities may differ.
      setLevel(i, level);
      const SInt16 bit = SInt16(1 << (i - 1));
      setDensity(i, !dMin && level == 0 ? maxD : IP2_CorrectedLevel2Density(16, level, bit, ref));
    }
  } else if (channel >= 1 && channel <= 3) {
    const SInt16 bit = SInt16(1 << (channel - 1));
    const bool inRange = dMin || density < maxD;
    // A channel's maximum is capped: 35000 on a reflective original is stored as 30000 with level
    // 0. The master above keeps the density it was given.
    setDensity(channel, inRange ? density : maxD);
    setLevel(channel, inRange ? IP2_CorrectedDensity2Level(16, density, bit, ref) : UInt16(0));
  }
  if (owned) DCTMReleaseDensityCorrectionRef(owned);
  return 1;
}

SInt16 ADR_SetDMaxLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16 bits, SInt16 channel, UInt16 density) {
  return SetDensityLevel(settings, parameters, ref, bits, channel, density, uisb::kDMax, uisb::kDensityExtra, 0);
}

// The levels of the minimum lie 8 bytes on, just past the four 2-byte levels of the maximum.
SInt16 ADR_SetDMinLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16 bits, SInt16 channel, UInt16 density) {
  return SetDensityLevel(settings, parameters, ref, bits, channel, density, uisb::kDMin, uisb::kDensityExtra + 8, 1);
}

// Returns 1 when the range was found and stored, and 0 for unusable arguments or a failed
// analysis. For negatives analysed per channel, the status of the film analysis is passed on
// unchanged.
SInt16 FindAutoDRange(ADRData* data, const LONGRECT* region, const LONGRECT* analysisRegion, IMAGEBUF* image) {
  if (!data || !region || !analysisRegion || !image || !data->settings || !*data->settings || !data->parameters)
    return 0;
  const LONGRECT& r = *region;
  // The region must be non-empty, lie inside the image and equal the analysis region; the code
  // below then uses it without further bounds checks.
  if (!(r.left < r.right && r.top < r.bottom && r.left >= 0 && r.top >= 0 && r.right <= image->width &&
        r.bottom <= image->height && SameRect(r, *analysisRegion)))
    return 0;
  // The settings are a relocatable block; the lock keeps the plain pointer taken next valid
  // through the calls below.
  HandleStateLock lock(reinterpret_cast<Handle>(data->settings));
  UISB* settings = *data->settings;
  UIPB* parameters = data->parameters;
  const SInt16 material = parameters->s16(uipb::kMaterial);
  const bool negative = material == kMaterialNegative;
  // For negatives these matter only in the master range, since NegativeRanges isn't given them.
  const UInt32 highlightDivisor = negative ? 1000 : 100000;
  const UInt32 shadowDivisor = negative ? 500 : 100000;
  SInt16 corrections[3] = {};
  if (negative) GetExposureCorrection(settings, parameters, image, corrections);
  // Bits per sample: colour images carry three samples a pixel.
  const SInt16 depth = IP2_GetTrueBufferDepth(image);
  // 24 bits become 8 and 48 become 16, while grey depths of 8 or 16 stay as they are.
  const SInt16 bits = depth > 16 ? SInt16(depth / 3) : depth;
  const bool grey = settings->s16(uisb::kImageType) == 2;

  // The master path: one range for the whole image, also taken for grey images whatever the flag
  // says.
  if (!(settings->s16(uisb::kAutoFlags) & uisb::kAutoNegative) || grey) {
    UInt16 highlight = 0, shadow = 0;
    SInt16 highlightChannel = 0, shadowChannel = 0;
    if (IP2_AutoDensityLevelChannelInfo(image, &r, bits, &highlight, &shadow, &highlightChannel, &shadowChannel,
                                        highlightDivisor, shadowDivisor) == 0)
      return 0;
    DCRef ref = DCTMGetDensityCorrectionRef(GetCurrentModelCode(), material);
    TestDensityLevels(&shadow, &highlight, 1, 16);
    // The extremes may come from different channels, so highlight and shadow each use the
    // correction of the channel they were found in.
    if (const SInt16 c = corrections[ChannelIndex(highlightChannel)]) CorrectLevelsForExposure(16, 1, &highlight, &c);
    if (const SInt16 c = corrections[ChannelIndex(shadowChannel)]) CorrectLevelsForExposure(16, 1, &shadow, &c);
    const int shift = 16 - bits;
    data->dMin[0] = IP2_CorrectedLevel2Density(bits, UInt16(highlight >> shift), highlightChannel, ref);
    data->dMax[0] = IP2_CorrectedLevel2Density(bits, UInt16(shadow >> shift), shadowChannel, ref);
    // Must come before the setters below, so the settings receive the adjusted minimum.
    data->dMin[0] = AdjustDMin(data->dMin[0], material);
    ADR_SetDMaxLevel(settings, parameters, ref, bits, 0, data->dMax[0]);
    ADR_SetDMinLevel(settings, parameters, ref, bits, 0, data->dMin[0]);
    if (ref) DCTMReleaseDensityCorrectionRef(ref);
    return 1;
  }

  UInt16 highlights[3] = {}, shadows[3] = {};
  if (negative) {
    const SInt16 status = NegativeRanges(settings, r, *image, bits, highlights, shadows);
    if (status != 1) return status;
  } else if (IP2_AutoDensityLevelRGBChannels(image, &r, bits, highlights, shadows, highlightDivisor, shadowDivisor) ==
             0) {
    return 0;
  }
  // Taken only after the steps that can return early, so none of them has to release it.
  DCRef ref = DCTMGetDensityCorrectionRef(GetCurrentModelCode(), material);
  TestDensityLevels(shadows, highlights, 3, 16);
  if (corrections[0] || corrections[1] || corrections[2]) {
    CorrectLevelsForExposure(16, 3, highlights, corrections);
    CorrectLevelsForExposure(16, 3, shadows, corrections);
  }
  const int shift = 16 - bits;
  // In this path the data's entries 0 to 2 are the three channels, whereas the master path fills
  // entry 0 alone. The setters count channels from 1, and the master words in the settings stay
  // untouched.
  for (int i = 0; i < 3; ++i) {
    const SInt16 bit = SInt16(1 << i);
    data->dMin[i] = AdjustDMin(IP2_CorrectedLevel2Density(bits, UInt16(highlights[i] >> shift), bit, ref), material);
    data->dMax[i] = IP2_CorrectedLevel2Density(bits, UInt16(shadows[i] >> shift), bit, ref);
    ADR_SetDMaxLevel(settings, parameters, ref, bits, SInt16(i + 1), data->dMax[i]);
    ADR_SetDMinLevel(settings, parameters, ref, bits, SInt16(i + 1), data->dMin[i]);
  }
  if (ref) DCTMReleaseDensityCorrectionRef(ref);
  return 1;
}
