// Chooses the layout-copy kernels once from what the processor supports.
#include "CopyKernels.h"

#include <atomic>

namespace pixelmill {
namespace {

bool Runs(KernelLevel level) {
  switch (level) {
    case KernelLevel::kPlain: return true;
    case KernelLevel::kAVX2: return __builtin_cpu_supports("avx2");
    // A bound, not a level: it ends in false, so CopyKernelsFor(kCount) gives null instead of
    // falling through to the plain table.
    case KernelLevel::kCount: break;
  }
  return false;
}

std::atomic<const CopyKernels*>& Active() {
  // Initialised on first call, once even if threads race; ForceKernelLevel later overwrites the
  // same pointer.
  static std::atomic<const CopyKernels*> active = [] {
    // Tries higher levels first and stops before 0, kPlain, which needs no test.
    for (int l = int(KernelLevel::kCount) - 1; l > 0; --l)
      if (const CopyKernels* k = CopyKernelsFor(KernelLevel(l))) return k;
    return &kPlainCopyKernels;
  }();
  return active;
}

}  // namespace

const CopyKernels* CopyKernelsFor(KernelLevel level) {
  if (!Runs(level)) return nullptr;
  return level == KernelLevel::kAVX2 ? &kAVX2CopyKernels : &kPlainCopyKernels;
}

// A reference obtained earlier keeps its table after a level is forced.
const CopyKernels& ActiveCopyKernels() { return *Active().load(std::memory_order_relaxed); }

bool ForceKernelLevel(KernelLevel level) {
  const CopyKernels* k = CopyKernelsFor(level);
  if (k) Active().store(k, std::memory_order_relaxed);
  return k != nullptr;
}

}  // namespace pixelmill
