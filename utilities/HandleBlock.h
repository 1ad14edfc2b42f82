// SPDX-License-Identifier: GPL-3.0-or-later
// Reaching the block of a handle that a caller passed in as an identifier.
#pragma once

#include <toolbox/MacTypes.h>

namespace utilkit {

// The block of h when h is a live, unpurged handle whose block holds at least
// minSize bytes (exactly minSize when exact); otherwise null. A stale or
// foreign handle is refused by the Memory Manager before anything is read
// through it.
char* CheckedBlock(Handle h, Size minSize, bool exact);

}  // namespace utilkit
