// SPDX-License-Identifier: GPL-3.0-or-later
// The system's two error-diffusion kernels, as its callers keep them.
#pragma once

#include <pixelmill/Diffusion.h>

namespace testkernels {

inline constexpr SInt16 kFloydEven[] = {0, 0, 7, 3, 5, 1};
inline constexpr SInt16 kFloydOdd[] = {0, 0, 8, 3, 4, 1};
inline constexpr SInt16 kJarvisEven[] = {0, 0, 0, 7, 5, 3, 5, 7, 5, 3, 1, 3, 5, 3, 1};
inline constexpr SInt16 kJarvisOdd[] = {0, 0, 0, 8, 4, 2, 4, 8, 4, 2, 1, 2, 4, 2, 1};

inline constexpr DiffPattern kFloydSteinberg = {
    0, "Floyd and Steinberg", 3, 2, {4, 4}, 16, kFloydEven, kFloydOdd, 128, 255, 0};
inline constexpr DiffPattern kJarvisJudiceNinke = {
    0, "Jarvis, Judice, and Ninke", 5, 3, {4, 4}, 45, kJarvisEven, kJarvisOdd, 128, 255, 0};

}  // namespace testkernels
