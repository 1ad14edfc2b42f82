// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of settings contexts: the folder chooser that loads a
// context (its browser lists folders only; a custom Select button takes the
// selected folder, active for a settings context only when the folder holds
// a preference file of the current scanner model), the save dialogs that
// name a new context folder (with a material choice for a new context) and
// the template dialog, which makes the new folder from a template of the
// scanner.
#pragma once

#include <toolbox/Files.h>

// The kinds of folder the load dialog asks for.
enum : SInt16 { kCXMAnyFolder = 1000, kCXMSettingsContext = 1002 };
// A save dialog the user cancelled.
enum : OSErr { kCXMDialogCancelled = -1002 };

// The load dialog for a settings context (kind kCXMSettingsContext).
OSErr CXMLoadContextDialog(FSSpec* folder);
// 0 and the folder (aliases followed) when the user selected one; otherwise
// the dialog's result (userCanceledErr when the user cancelled, also for a
// selection that is no folder) and the folder is left alone.
OSErr CXMLoadContextDialog(FSSpec* folder, short kind);
OSErr Navi_CXMLoadContextDialog(FSSpec* folder, short kind);

// Save as: a new folder named in a save dialog. 0 with the folder (made
// when missing; a file of that name is dupFNErr), or kCXMDialogCancelled.
OSErr CXMSaveContextDialog(FSSpec* folder);
// With material (the current one in, the chosen one out; offered the
// materials the scanner offers, bit 1 << material) the new-context dialog,
// else the save-as dialog.
OSErr CXMSaveContextDialog(FSSpec* folder, short* material, short offered);
OSErr Navi_CXMSaveContextDialog(FSSpec* folder, short* material, short offered);

// A new context from a template of the scanner for positive or negative
// film: 0 with the new folder, which holds the template's files, and the
// chosen material; otherwise the dialog's or the copy's error and nothing
// is handed back. The chosen template is kept for the next time.
OSErr CXMTemplateDialog(FSSpec* folder, short* material, short offered);
OSErr Navi_CXMTemplateDialog(FSSpec* folder, short* material, short offered);
