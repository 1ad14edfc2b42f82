// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the layout-copy kernels once from what the processor supports.
#include "BandKernels.h"

#include <atomic>

namespace pixelmill {
namespace {

#ifdef PIXELMILL_X86_KERNELS
bool Runs(KernelLevel level) {
  switch (level) {
    case KernelLevel::kPlain: return true;
    case KernelLevel::kAVX2: return __builtin_cpu_supports("avx2");
    case KernelLevel::kAVX512:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512f") &&
             __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    case KernelLevel::kCount: break;
  }
  return false;
}

const BandKernels* VectorKernels(KernelLevel level) {
  // AVX2 has no table lookup of its own (its gathers lose to the plain
  // loop on this kind of processor).
  static const BandKernels avx2 = [] {
    BandKernels k = kAVX2BandKernels;
    k.lut8 = kPlainBandKernels.lut8;
    k.lut16 = kPlainBandKernels.lut16;
    return k;
  }();
  static const BandKernels avx512 = [] {
    BandKernels k = avx2;
    k.lut8 = Lut8AVX512;
    k.lut16 = Lut16AVX512;
    return k;
  }();
  return level == KernelLevel::kAVX2 ? &avx2 : &avx512;
}
#else
// Built for another processor than x86-64: the plain versions alone.
bool Runs(KernelLevel level) { return level == KernelLevel::kPlain; }
const BandKernels* VectorKernels(KernelLevel) { return nullptr; }
#endif

std::atomic<const BandKernels*>& Active() {
  static std::atomic<const BandKernels*> active = [] {
    for (int l = int(KernelLevel::kCount) - 1; l > 0; --l)
      if (const BandKernels* k = BandKernelsFor(KernelLevel(l))) return k;
    return &kPlainBandKernels;
  }();
  return active;
}

}  // namespace

const BandKernels* BandKernelsFor(KernelLevel level) {
  if (!Runs(level)) return nullptr;
  return level == KernelLevel::kPlain ? &kPlainBandKernels : VectorKernels(level);
}

const BandKernels& ActiveBandKernels() { return *Active().load(std::memory_order_relaxed); }

bool ForceKernelLevel(KernelLevel level) {
  const BandKernels* k = BandKernelsFor(level);
  if (k) Active().store(k, std::memory_order_relaxed);
  return k != nullptr;
}

}  // namespace pixelmill
