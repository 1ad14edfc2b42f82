// SPDX-License-Identifier: GPL-3.0-or-later
// Start and end notices to the maker's other applications. No such
// application runs beside the framework here, so a notice goes to the sink
// of the acquisition hooks, which drops it unless a test records it.
#include "AcquireState.h"

SInt16 SendGLWithHostPSNToApp(SInt16 notice, UInt32 code, SInt16 listID) {
  if (notice != 1 && notice != 2) return -1;
  return GetAcquireHooks().sendNotice(notice, code, listID);
}
