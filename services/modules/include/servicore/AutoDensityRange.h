// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic density range: finds the shadow and highlight of a region of
// an image and stores them in a job's settings as maximum and minimum
// density (one master range or one per colour channel), and the setters
// every part of the system uses to store one density with its level.
// Densities are in 1/10000 (500 is 0.05); levels are on the 16-bit scale.
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/ImageBuf.h>

// The argument and result record of FindAutoDRange.
struct ADRData {
  UISB** settings;
  UIPB* parameters;
  UInt16 dMax[3];  // red, green, blue; a single range fills entry 0
  UInt16 dMin[3];
};

// 1 when ranges were found and stored, 0 for a refused argument or when
// the analysis found nothing, -1 for negative film without a film profile,
// else the negative-film analysis's code. Both rectangles must be the same
// region of the image (right and bottom exclusive).
SInt16 FindAutoDRange(ADRData* data, const LONGRECT* region, const LONGRECT* analysisRegion, IMAGEBUF* image);

// Store one density and its level: channel 0 the master (which sets the
// channels' levels too), 1 to 3 red, green, blue. `ref` may be null. 1.
SInt16 ADR_SetDMaxLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16 bits, SInt16 channel, UInt16 density);
SInt16 ADR_SetDMinLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16 bits, SInt16 channel, UInt16 density);
// The two above: `densities` and `levels` are the settings fields of four
// values (master, red, green, blue); kind 0 maximum, 1 minimum density.
SInt16 SetDensityLevel(UISB* settings, UIPB* parameters, DCRef ref, SInt16 bits, SInt16 channel, UInt16 density,
                       std::size_t densities, std::size_t levels, SInt16 kind);

// Ranges narrower than 4096 levels on the 16-bit scale (or upside down)
// become the full range for all `count` channels (at most 3): 1 when
// widened, 0 when not, -1 for a missing array.
SInt16 TestDensityLevels(UInt16* shadows, UInt16* highlights, SInt16 count, SInt16 bits);
// The exposure corrections (percent) of a negative-film job's profile: 1,
// or 0 for other materials.
SInt16 GetExposureCorrection(UISB* settings, UIPB* parameters, IMAGEBUF* image, SInt16* corrections);
// level × (correction + 100) / 100, kept on the scale of `bits`. 1.
SInt16 CorrectLevelsForExposure(SInt16 bits, SInt16 count, UInt16* levels, const SInt16* corrections);
// The level of a density (0.05 is the top level), kept on the scale of `bits`.
UInt16 Density2Level(double density, UInt16 bits);
