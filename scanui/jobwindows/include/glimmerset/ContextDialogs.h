// The file dialogs of settings contexts: the folder chooser that loads a
// context (its browser lists folders only; a custom Select button takes the
// selected folder, active for a settings context only when the folder holds
// a preference file of the current scanner model).
#pragma once

#include <toolbox/Files.h>

// The kinds of folder the load dialog asks for.
enum : SInt16 { kCXMAnyFolder = 1000, kCXMSettingsContext = 1002 };

// The load dialog for a settings context (kind kCXMSettingsContext).
OSErr CXMLoadContextDialog(FSSpec* folder);
// 0 and the folder (aliases followed) when the user selected one; otherwise
// the dialog's result (userCanceledErr when the user cancelled, also for a
// selection that is no folder) and the folder is left alone.
OSErr CXMLoadContextDialog(FSSpec* folder, short kind);
OSErr Navi_CXMLoadContextDialog(FSSpec* folder, short kind);
