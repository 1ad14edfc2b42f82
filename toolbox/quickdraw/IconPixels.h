// SPDX-License-Identifier: GPL-3.0-or-later
// What the icon units share: the element walk of a stored icon family and
// colour icons made from decoded pixels.
#pragma once

#include <toolbox/Icons.h>

#include <cstddef>
#include <vector>

namespace qd {

// The element of `type` in the family's bytes: its offset and its length
// (header included), or the family's end and 0 when it has none. False when
// the bytes are no whole family (header, length, every element in bounds).
bool FindIconElement(const UInt8* family, std::size_t length, OSType type, std::size_t* at, std::size_t* size);

// A size x size colour icon from 8-bit RGBA pixels of width x height, by
// nearest pixel; pixels at least half opaque are the icon's. Null when
// memory is short.
CIconHandle IconFromRGBA(const UInt8* rgba, std::size_t width, std::size_t height, SInt16 size);
// Decodes PNG data held in memory into 8-bit RGBA; false for data that is no
// readable PNG within the loader's limits.
bool DecodePNGData(const void* data, std::size_t length, std::vector<UInt8>* rgba, std::size_t* width,
                   std::size_t* height);

}  // namespace qd
