// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH screens' units and their stored form. On the screens lightness,
// chroma and saturation are thousandths of full scale (0 to 1000, shown as
// per cent with one decimal) and hue is tenths of a degree (0 to 3600, a
// full turn). The settings blocks hold 16 bits at full scale: 1000 is
// 65535, and a hue (or a hue width) of a full turn is 65535, read back as
// 3600. The LCH samples count hue in 65536 steps a turn instead, so that
// 360.0 degrees is the sample 0.
#pragma once

#include <toolbox/MacTypes.h>

// (value x 65535 + 500) / 1000, and (stored x 1000 + 32767) / 65535.
UInt16 LCHScreenToStored(UInt16 value);
UInt16 LCHStoredToScreen(UInt16 stored);
// Hue angles and widths in the stored form, rounded to the nearest step:
// (hue x 65535 + 1800) / 3600 (at most a full turn) and
// (stored x 3600 + 32767) / 65535.
UInt16 LCHHueToStored(UInt16 hue);
UInt16 LCHStoredToHue(UInt16 stored);
// Hue angles as LCH samples of 16 bits (a full turn or more wraps).
UInt16 LCHHueToSample(UInt16 hue);
UInt16 LCHSampleToHue(UInt16 sample);
