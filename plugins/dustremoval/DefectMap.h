// SPDX-License-Identifier: GPL-3.0-or-later
// The defect map: one byte a pixel, 1 where dust or a scratch hides the
// picture, 0 elsewhere, written row by row.
//
// A pixel is a defect when its corrected infrared (the leak of the dyes
// taken out, InfraredModel.h) lies well below the local level of the
// plane. The level is a mean over a window of about half a millimetre of
// film, from running column and row totals (constant work per pixel
// whatever the window), taken twice: the second time without the pixels
// the first found dark, so that a long scratch or a hair crossing the
// window does not drag the level down with it. How far below the level
// counts as a defect follows the strength the job asks for, never closer
// than the noise allows. The map is then widened by the blur of the
// scanner's optics, which spreads every defect's shadow over its
// neighbours in both passes.
#pragma once

#include "InfraredModel.h"
#include "Passes.h"

namespace dust {

struct DefectRule {
  std::int32_t window = 0;  // half side of the level's window, in pixels
  std::int32_t widen = 0;   // pixels the map is widened by
  float depth = 0;          // log units below the level a defect lies
};
DefectRule RuleFor(const Geometry& g, const InfraredModel& m);

enum class Outcome { kDone, kReadError, kWriteError, kStopped };

// Streams both passes through the finder into `map`, a strip at a time.
Outcome FindDefects(RowFile& visible, RowFile& infrared, RowFile& map, const Geometry& g, const InfraredModel& m,
                    Progress& progress);

}  // namespace dust
