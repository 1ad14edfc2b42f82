// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management option bits of the parameter block and the bits the
// colour-profile dialogs show them as; the dialogs also learn whether the
// material is negative film and whether the LCH tools are on.
#pragma once

#include "AcquireFields.h"

#include <servicore/UIPB.h>

struct CMSOptionBit {
  UInt16 block;
  long dialog;
};
inline constexpr CMSOptionBit kCMSOptionBits[] = {{0x1, 0x10}, {0x8, 0x20},  {0x10, 0x40},
                                                  {0x40, 0x80}, {0x80, 0x4}, {0x200, 0x200}};

// The dialog flags the parameter block stands for.
inline long CMSDialogFlags(const UIPB& uipb) {
  constexpr long kDialogNegative = 0x2, kDialogLCH = 0x10000;
  constexpr SInt16 kNegativeFilm = 2;
  long flags = (uipb.s16(uipb::kMaterial) == kNegativeFilm ? kDialogNegative : 0) |
               (uipb.s16(aimfield::kColourToolMode) == 1 ? kDialogLCH : 0);
  const UInt16 options = uipb.u16(uipb::kCMSFlags);
  for (const CMSOptionBit& b : kCMSOptionBits)
    if (options & b.block) flags |= b.dialog;
  return flags;
}
