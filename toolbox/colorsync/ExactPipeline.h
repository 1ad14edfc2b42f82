// SPDX-License-Identifier: GPL-3.0-or-later
// LittleCMS transforms that evaluate their pipeline as it stands, stage by
// stage in LittleCMS's own precision, without its precalculated table, at a
// fraction of the cost of LittleCMS's own unoptimised evaluation.
#pragma once

#include <lcms2.h>

namespace colorsync {

// A LittleCMS context whose transforms, made without cmsFLAGS_NOOPTIMIZE,
// take the place of the ones made with it: the same stages evaluated in
// the same order, in single precision between 16-bit ends. What costs most
// there is done faster here, with the same results:
// - the first stage's curves are tabled for every 16-bit input sample;
// - curves stored as tables are read for every 16-bit sample, as LittleCMS
//   reads them, and curves that change nothing are stepped over;
// - matrices, the XYZ-to-Lab conversion and colour tables are evaluated
//   inline (the cube root by iteration, to double precision).
// Any other stage is handed to LittleCMS as it stands. Profiles may come
// from another context. Null when the context cannot be made.
cmsContext ExactContext();

}  // namespace colorsync
