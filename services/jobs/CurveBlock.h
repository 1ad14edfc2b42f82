// SPDX-License-Identifier: GPL-3.0-or-later
// Points of a curve block inside a stored settings record: 32 points of
// (output, input), big-endian unsigned 16-bit values.
#pragma once

#include <servicore/UISB.h>

inline UInt16 CurveInput(const UInt8* curve, std::size_t point) { return be::Get16(curve + 4 * point + 2); }
inline const UInt8* CurvePoint(const UInt8* curve, std::size_t point) { return curve + 4 * point; }
