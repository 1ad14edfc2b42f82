// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management set-up dialogs' flags word and the callback that
// follows their live changes, shared by the dialogs and the windows that
// open them.
#pragma once

#include <pixelmill/ColorManagement.h>

#include <toolbox/Files.h>

// Flags word bits of the dialogs.
enum : long {
  kCMSCancelDimmed = 0x1,
  kCMSHideMatching = 0x2,
  kCMSRGBFollowsScanner = 0x4,
  kCMSMatching = 0x10,
  kCMSLiveUpdate = 0x40,
  kCMSOption16 = 0x80,
  kCMSConfirmed = 0x100,
  kCMSPleasant = 0x200,
  kCMSModeField = 0xF0000,
  kCMSLCHMode = 0x10000,
};

using CMSUpdateProc = SInt16 (*)(long flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk,
                                 long userData);
