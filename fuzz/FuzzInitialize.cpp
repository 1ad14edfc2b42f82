// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every libFuzzer entry (not the replay programs, whose main
// does the same): libFuzzer calls it once, before the first input.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::BeforeFirstInput();
  return 0;
}
