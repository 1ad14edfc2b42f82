// SPDX-License-Identifier: GPL-3.0-or-later
// The grey profile a grey scan is made for: grey images are the scanner's
// green samples on its own tone curve, without colour management, so the
// profile that describes them is a grey profile whose curve is the green
// curve of the job's scanner profile, its white D50.
#pragma once

#include <toolbox/MacTypes.h>

#include <vector>

// The ICC bytes of that grey profile (version 2.1, input class, grey over
// XYZ: a description, the D50 white, the curve and the suite's copyright)
// built from a scanner profile's bytes; empty when they hold no green curve
// ('gTRC' of type 'curv' or 'para') that lies wholly inside them.
std::vector<UInt8> GreyProfileFor(const UInt8* scannerProfile, std::size_t size);
