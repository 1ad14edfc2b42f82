// Row kernels of the layout copies in versions for several instruction sets.
// The plain versions (ExtractBitsRows.cpp) are the reference and the
// fallback; each other version lives in a unit compiled for its instruction
// set and hands the row's tail to the plain version. The level is chosen once
// from what the processor supports.
#pragma once

#include <toolbox/MacTypes.h>

namespace pixelmill {

// One row of `width` pixels; source and destination do not overlap.
using RowKernel = void (*)(const unsigned char* s, unsigned char* d, Size width);
// The same from planar RGB (one plane per sample).
using PlanarKernel = void (*)(const unsigned char* r, const unsigned char* g, const unsigned char* b,
                              unsigned char* d, Size width);

struct CopyKernels {
  RowKernel crgbTo0rgb;
  RowKernel zeroRgbToCrgb;
  PlanarKernel planarTocrgb;
  RowKernel deepTo0rgb[4];  // deep crgb whose samples sit 2, 4, 6 or 8 bits above a byte
};

enum class KernelLevel { kPlain, kAVX2, kCount };

// The kernels of a level; null when this processor cannot run them.
const CopyKernels* CopyKernelsFor(KernelLevel level);

// The kernels the copies use: the best level this processor runs, unless a
// test forced another (ForceKernelLevel).
const CopyKernels& ActiveCopyKernels();

// Makes the copies use `level` from now on; false, changing nothing, when the
// processor cannot run it. For tests that run every version on one band.
bool ForceKernelLevel(KernelLevel level);

// The versions built into this program.
extern const CopyKernels kPlainCopyKernels;
extern const CopyKernels kAVX2CopyKernels;

}  // namespace pixelmill
