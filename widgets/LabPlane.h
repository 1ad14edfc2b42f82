// SPDX-License-Identifier: GPL-3.0-or-later
// The Lab image of the computed colour planes (lightness gradient,
// colour-cast pane), kept in the tail of their 32-bit off-screen world's
// own pixel memory: described and placed there, converted in place to
// display RGB, then expanded into the world's 0RGB pixels.
#pragma once

#include <widgetry/LabConverter.h>

#include <toolbox/QDOffscreen.h>

namespace labplane {

// Describes a width x height Lab image (depth 24, format 8, rows padded to
// 4 bytes) and places its plane at the end of the world's pixels. False
// when the world has no pixels or is too small.
bool Place(GWorldPtr world, short width, short height, IMAGEBUF* lab);
// Lab2DisplayRGB in place, then each converted row into the world's row.
// Each RGB row is copied out before its world row is written, so no byte
// is overwritten before it is read. False when the conversion fails (the
// world is left as it was).
bool ConvertToWorld(QLabConverter* converter, GWorldPtr world, IMAGEBUF* lab);

}  // namespace labplane
