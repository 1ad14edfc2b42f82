// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog items by number, as the shared services' dialogs reach them: the
// item's control and the item's handle (null when there is none).
#pragma once

#include <toolbox/Dialogs.h>

inline ControlRef ItemControl(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  GetDialogItemAsControl(dialog, item, &control);
  return control;
}

inline Handle ItemHandle(DialogRef dialog, SInt16 item) {
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect box;
  GetDialogItem(dialog, item, &type, &h, &box);
  return h;
}
