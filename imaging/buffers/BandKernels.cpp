// Chooses the layout-copy kernels once from what the processor supports.
#include "BandKernels.h"

#include <atomic>

namespace pixelmill {
namespace {

bool Runs(KernelLevel level) {
  switch (level) {
    case KernelLevel::kPlain: return true;
    case KernelLevel::kAVX2: return __builtin_cpu_supports("avx2");
    case KernelLevel::kCount: break;
  }
  return false;
}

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
  return level == KernelLevel::kAVX2 ? &kAVX2BandKernels : &kPlainBandKernels;
}

const BandKernels& ActiveBandKernels() { return *Active().load(std::memory_order_relaxed); }

bool ForceKernelLevel(KernelLevel level) {
  const BandKernels* k = BandKernelsFor(level);
  if (k) Active().store(k, std::memory_order_relaxed);
  return k != nullptr;
}

}  // namespace pixelmill
