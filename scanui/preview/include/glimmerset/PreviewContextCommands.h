// SPDX-License-Identifier: GPL-3.0-or-later
// The context menu's commands of the preview window: a new context, load,
// save as, and a new context from a template. Each runs its file dialog,
// has the preview's event handler switch the context (messages 122, 123 and
// 124) and rebuilds what depends on the loaded settings: the scanner's
// material, the menus, the negative scan-settings window, the preview and
// the tool-mode menu.
#pragma once

#include <toolbox/MacTypes.h>

// The context folder chosen holds no preference file of the scanner.
enum : SInt16 { kPWInvalidContextErr = -9600 };

// 1 when a new context was made, else the dialog's non-zero result.
short HandleNewContext();
void HandleLoadContext();
void HandleSaveContext();
// 1 when a template was applied, else the dialog's non-zero result (the
// material the command switched to for the dialog is switched back).
short HandleTemplates();
