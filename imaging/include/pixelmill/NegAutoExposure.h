// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic exposure and density range of negative scans, found from the
// histogram of a band: clipping levels at both ends and the median per
// channel, turned into densities. NEG_AutoExposure picks an exposure
// correction for a film table (FilmTables.h) from the green channel and
// applies it; NEG_AutoDRange finds an image's density range and widens it
// toward the film table's density limits.
//
// Levels are unsigned samples of 12 or 16 bits in 16-bit words. A density is
// D = log10(2^b) - log10(L + 1) + 0.05 for level L of a b-bit channel: the
// brightest level has density 0.05. Nothing keeps state between calls; the
// film-table record must not be used by another thread during a call.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

// Exposure corrections NEG_AutoExposure chooses from, in hundredths of a stop.
constexpr SInt16 kNegAutoExposureMin = -200;
constexpr SInt16 kNegAutoExposureMax = 400;

// The exposure correction applied to the record (-200 to 400), or 0 when
// nothing was done: a depth other than 12, 16 (one channel, format 0), 36 or
// 48 (interleaved RGB, format 1), a dead record, or no memory for the
// histogram. One-channel images are judged by their one channel.
SInt16 NEG_AutoExposure(Handle record, const IMAGEBUF* image);

// The image's minimum and maximum density per channel, each minimum lowered
// toward the film table's density limits when the image's green range is
// narrow (never below 0.05). 1, or 0 when the density search failed (the
// arrays are left as they were); -1 for an image that is not interleaved RGB
// of 12 or 16 bits per channel, or a dead record.
SInt16 NEG_AutoDRange(Handle record, const IMAGEBUF* image, double minDensity[3],
                      double maxDensity[3]);

// Densities of the clipping levels (0.2 % dark, 1 % bright) per channel of an
// interleaved RGB image whose channels have `bits` bits; when every channel
// is flat (its levels within 14 of each other) the full range is given. A
// minimum below 0.05 becomes 0.05. 1, or 0 (nothing written) when the image is
// not interleaved RGB, bits is outside 1 to 16 or the clipping failed.
SInt16 AutoDensity(const IMAGEBUF* image, double minDensity[3], double maxDensity[3],
                   double medianDensity[3], SInt16 bits);

// Clipping levels per channel: the low level (first level at which the
// cumulative share of pixels reaches the low fraction), the high level (one
// below the first level at which it exceeds 1 minus the high fraction, never
// below 0) and the median. Shares are single precision. Depths 12 and 16 go
// with format 0 (one channel, results in element 0), 36 and 48 with format 1.
// Defaults: low 0, high N - 1, median N / 2 (N levels); low and high both 0
// make the high level 2, both N - 1 make the low level N - 3. 1, or 0
// (nothing written) for another depth or format, or no memory.
SInt16 AutoSHClipping(const IMAGEBUF* image, const float lowFraction[4],
                      const float highFraction[4], SInt32 lowLevel[3], SInt32 highLevel[3],
                      SInt32 medianLevel[3]);

// Adds the image's samples to `histogram`: channels × N counts (N = 4096 for
// depths 12 and 36, 65536 for 16 and 48), channel after channel. Format 0
// (depth 12 or 16) counts each sample, format 1 (depth 36 or 48) red, green
// and blue apart; other layouts count nothing. A sample at or above N counts
// at N - 1. 1, or 0 for a null argument or a buffer whose rows are not there.
SInt16 CountHistogram(const IMAGEBUF* image, UInt32* histogram);

double Level2Density(double level, SInt16 bits);
// 10^(log10(2^bits) + 0.05 - density) - 1 truncated toward zero; 0 when that
// is negative.
SInt32 Density2Level(double density, SInt16 bits);
