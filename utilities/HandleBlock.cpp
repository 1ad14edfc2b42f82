// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandleBlock.h"

#include <toolbox/Memory.h>

namespace utilkit {

char* CheckedBlock(Handle h, Size minSize, bool exact) {
  if (!h || !IsHandleValid(h)) return nullptr;
  const Size size = GetHandleSize(h);  // 0 for a purged block
  if (size < minSize || (exact && size != minSize)) return nullptr;
  return *h;
}

}  // namespace utilkit
