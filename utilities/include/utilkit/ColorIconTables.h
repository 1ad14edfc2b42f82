// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of a colour icon's colour table: a 'cicn' resource's handle,
// its block a big-endian image of the stored record. Offsets: the pixel map
// (0, 50 bytes); the mask bit map (50, 14 bytes; row bytes at 54, bounds
// bottom at 60); the icon bit map (64, 14 bytes; row bytes at 68, bottom at
// 74); a 4-byte data handle (78); from 82 the mask data (row bytes x
// bottom), the bit-map data (likewise) and the colour table (32-bit seed,
// 16-bit flags, 16-bit entry count minus one, then 8-byte entries: value,
// red, green, blue).
//
// The handle is the plain Handle here, so that units which also draw
// colour icons (Icons.h) can use these.
#pragma once

#include <toolbox/QuickDraw.h>

// Stores *color in entry `index` (its value field is kept) and gives the
// table a fresh seed so cached colour translations are rebuilt. The block's
// state (locked, purgeable) is as it was on return. noErr; paramErr for a
// null argument, an index outside 0 to the table's count-minus-one field,
// or a table that does not lie within the block (nothing changed); the
// Resource Manager's status when the icon's data cannot be loaded.
OSErr SetCIconTableColor(Handle icon, SInt16 index, const RGBColor* color);
// Reads entry `index` into *color; the same checks and results, and nothing
// written on a failure.
OSErr GetCIconTableColor(Handle icon, SInt16 index, RGBColor* color);
