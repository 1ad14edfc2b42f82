// SPDX-License-Identifier: GPL-3.0-or-later
// Gestalt: what the platform reports about itself, one 32-bit answer per
// four-character selector.
//
// The answers describe this port: a system version late enough that callers
// take their current code paths, a present Thread Manager, colour QuickDraw,
// virtual memory, FSSpec calls with volumes over 4 GB, and the Folder Manager
// with domains. All calls are thread-safe.
#pragma once

#include <toolbox/MacTypes.h>

// Selectors.
enum : OSType {
  gestaltSystemVersion = FourCC("sysv"),   // BCD version: major, minor and bug-fix digits
  gestaltThreadMgrAttr = FourCC("thds"),
  gestaltQuickdrawVersion = FourCC("qd  "),
  gestaltVMAttr = FourCC("vm  "),
  gestaltFSAttr = FourCC("fs  "),
  gestaltFindFolderAttr = FourCC("fold"),
};

// Bit numbers within the answers.
enum {
  gestaltThreadMgrPresent = 0,     // 'thds'
  gestaltVMPresent = 0,            // 'vm  '
  gestaltHasFSSpecCalls = 1,       // 'fs  '
  gestaltFSSupports4GBVols = 4,    // 'fs  '
  gestaltFSSupports2TBVols = 5,    // 'fs  '
  gestaltFindFolderPresent = 0,    // 'fold'
  gestaltFolderMgrSupportsDomains = 4,  // 'fold'
};

enum : SInt32 {
  gestalt32BitQD13 = 0x0230,  // 'qd  ': colour QuickDraw with 32-bit pixel maps
};

// The answer for selector into *response: noErr, gestaltUndefSelectorErr for
// a selector nobody defined (*response is then left alone), paramErr for a
// null response.
OSErr Gestalt(OSType selector, SInt32* response);

// Defines or replaces the answer for selector. Tests use it to stand in for
// another system (an older version, a missing manager).
OSErr SetGestaltValue(OSType selector, SInt32 newValue);
// Removes selector, so that Gestalt answers gestaltUndefSelectorErr for it;
// gestaltUndefSelectorErr when it was not defined.
OSErr DeleteGestaltValue(OSType selector);
