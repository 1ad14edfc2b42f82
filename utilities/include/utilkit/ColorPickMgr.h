// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker of the preview window's rulers, and recolouring one
// entry of a colour icon's table to show the colour picked.
#pragma once

#include <toolbox/QuickDraw.h>

// The class holds no data; construct it on the stack where needed.
class QPColorPickMgr {
 public:
  // Shows the colour picker ("Choose a New Color:", centred on the main
  // screen) starting from *color with the caller's picker flags and type.
  // *color becomes the colour chosen when the picker succeeds and a new
  // colour was chosen, else it keeps the starting colour. The picker's
  // status (paramErr for a null colour).
  OSErr DoGetColorDlg(RGBColor* color, SInt32 flags, SInt32 pickerType);
  // Entry `index` of the colour table of a stored colour icon (a 'cicn'
  // resource's handle, utilkit/ColorIconTables.h tells its layout)
  // rewritten with a fresh seed (SetCIconTableColor).
  OSErr ChangeCIconIXColor(Handle icon, SInt16 index, const RGBColor* color);
};
