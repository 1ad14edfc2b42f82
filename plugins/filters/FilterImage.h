// SPDX-License-Identifier: GPL-3.0-or-later
// What the filters share about the host's record: the image's sample layout,
// the bands they ask for, and the checks on the strip the host passes.
#pragma once

#include "GaussianBlur.h"

#include <servicore/FilterRecord.h>

namespace filterimage {

struct Strip {
  filters::SampleBlock in;  // the input area's pixels
  UInt8* out;
  SInt32 outRowBytes;
  LONGRECT inArea, outArea;
};

// Bytes of one sample in an image mode: one for the 8-bit modes, else two.
int BytesPerSample(SInt16 mode);
// noErr when the record describes an image these filters take.
SInt16 CheckImage(const FilterRecord& r);
// Asks for the first band of rows of the filter area, with `margin` rows and
// columns of context around it within the image.
void FirstBand(FilterRecord& r, int margin, SInt32 rows);
// Asks for the band after `done`; all-zero areas once the filter area is done.
void NextBand(FilterRecord& r, const LONGRECT& done, int margin, SInt32 rows);
// The strip of this continue call, checked: areas inside the image and the
// filter area, the margin present, data and row bytes given.
SInt16 ReadStrip(const FilterRecord& r, int margin, Strip* strip);
void PutSample(const Strip& s, int x, int y, int plane, long value);

}  // namespace filterimage
