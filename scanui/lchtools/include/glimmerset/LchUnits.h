// The LCH screens' units and their stored form. On the screens lightness,
// chroma and saturation are thousandths of full scale (0 to 1000, shown as
// per cent with one decimal) and hue is tenths of a degree (0 to 3600, a
// full turn). The settings blocks hold 16 bits: lightness, chroma and
// saturation at full scale (1000 is 65535), hue in 65536 steps a turn as
// the LCH samples and the LCH modules count it, so 360.0 degrees is stored
// as 0; a hue width of a whole turn, which 16 bits cannot hold as 65536, is
// stored as 65535.
#pragma once

#include <toolbox/MacTypes.h>

// (value x 65535 + 500) / 1000, and (stored x 1000 + 32767) / 65535.
UInt16 LCHScreenToStored(UInt16 value);
UInt16 LCHStoredToScreen(UInt16 stored);
// Hue angles, rounded to the nearest step (a full turn or more wraps).
UInt16 LCHHueToStored(UInt16 hue);
UInt16 LCHStoredToHue(UInt16 stored);
// Hue widths, 0 to a full turn.
UInt16 LCHHueWidthToStored(UInt16 width);
UInt16 LCHStoredToHueWidth(UInt16 stored);
