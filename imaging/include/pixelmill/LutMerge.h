// SPDX-License-Identifier: GPL-3.0-or-later
// Merging and converting lookup tables: composes a chain of tone tables into
// one, so that a chain of corrections costs one pass over the pixels, and
// brings a table between 256 entries and a deep entry count.
//
// Both work channel by channel on the four table positions of a LUT, chosen
// by the channel-flag bits (kLutChannel1..4). A channel is processed only
// when its bit is set and the source table of that position is present;
// other channels of the destination keep their contents. Neither changes a
// destination record's entry count or output width.
//
// Values change width by shifts alone (no rounding): a 16-bit entry of b bits
// narrows by shifting right by b - 8 (an entry above b bits narrows to 255),
// a byte widens by shifting left by b - 8. Deep tables spread from 256
// entries by repeating each entry and thin to 256 by keeping the first of
// each group.
#pragma once

#include <pixelmill/Lut.h>

extern "C" {

// Leaves in `result` the composition of `first` followed by each table of the
// null-terminated list that follows it: out = tn[...t2[t1[first[i]]]]. Each
// listed table has the entry count of the table it follows, or 256 one-byte
// entries. A one-byte entry that indexes a deep table is scaled to it (entry
// 255 reaches entry 4080 of a 4096-entry table); a 16-bit entry beyond the
// next table reads that table's last entry. `result` may be `first` (the
// usual call). When `first` holds more table bytes than `result`, the
// composition is built in a temporary table of first's shape and then brought
// to result's (narrowed to its width, or thinned to 256 entries).
//
// 1 when every listed table was merged. 0, with nothing written, when
// `result` or `first` is null or any step cannot be done: a selected table
// missing where it is read or written, a destination table too small, a pair
// of entry counts or widths the merge does not combine. lutMergeMemErr when
// the temporary cannot be had (nothing changes).
SInt32 IPMergeLuts(LUT* result, SInt16 flags, LUT* first, ...);

// Brings the selected channels of `src` to dst's entry count and output
// width: a copy for equal counts (narrowing or widening the entries to dst's
// width), spreading from 256 entries to a deep count, thinning from a deep
// count to 256. 1 when done; 0, with nothing written, for a deep-to-deep pair
// of different counts, an entry count or width that no table has, or a
// selected destination table that is missing or too small.
SInt32 IPConvertLut(LUT* src, SInt16 flags, LUT* dst);

}  // extern "C"
