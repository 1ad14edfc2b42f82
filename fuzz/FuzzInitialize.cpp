// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every libFuzzer entry (not the replay programs): libFuzzer
// calls it once, before the first input.
//
// The toolbox makes its screens on first use and keeps them for the life of
// the process, through handles whose master pointers live outside the heap,
// so a leak check made while the process runs cannot see that they are held.
// libFuzzer makes one after any input that allocates more than it frees, and
// would report the screens as that input's leak. They are made here, with
// leak checking paused, so that only what an input loses is reported.
#include <toolbox/QuickDraw.h>

#include "FuzzSupport.h"

#include <sanitizer/lsan_interface.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Scratch();
  __lsan_disable();
  GetMainDevice();
  __lsan_enable();
  return 0;
}
