// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's own menu-command owners, which the window manager installs
// as the built-in table: the scanner dialogs, the preview window and the
// preference dialogs; the others stay empty until their windows and dialogs
// install them.
#include "MenuOwners.h"

#include "AcquireState.h"

#include <glimmerset/AboutDialog.h>
#include <glimmerset/HelpManager.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/PreferenceDialogs.h>
#include <glimmerset/InfoWindow.h>
#include <glimmerset/PreviewContextCommands.h>
#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ProfileCallback.h>
#include <glimmerset/ScannerControl.h>
#include <glimmerset/ScannerDialogs.h>
#include <glimmerset/WBPointManager.h>

#include <servicore/FolderUtils.h>

namespace {

constexpr SInt16 kHelpFolderString = 177;

// Help menu item n opens menu-help entry n - 1.
void OpenMenuHelp(SInt16 entry) {
  QKvsaHelpMgr help(nullptr, kHelpMenus);
  SInt16 length = 0, found = 0;
  SInt16 count = 0;
  if (help.Init(GetUIString(kHelpFolderString, 0, &length, &found)) == noErr &&
      help.GetMenuHelpInfo(&count, nullptr) == 1 && entry < count)
    help.doMenuHelp(entry, 0);
}

// Each change of the white/black-point preferences goes to the preview.
SInt16 T3_WBUpdateCallBack(UIPB*, long) { return CIMEvent(179, 1, 0x2400000, 0); }

void WhiteBlackPointManager(UIPB* uipb) {
  T3_WBPointMgr manager;
  manager.DoT3_WBDialog(T3_WBUpdateCallBack, uipb, 0);
}

}  // namespace

void FrameworkMenuOwners(MenuOwners& owners) {
  owners.DLGScannerProbe = DLGScannerProbe;
  owners.ScanInfoDlg = ScanInfoDlg;
  owners.ShowCurrentContextPath = ShowCurrentContextPath;
  owners.SEM2_DoScannerDriverManager = SEM2_DoScannerDriverManager;
  PreviewMenuOwners(owners);
  owners.HandleNewContext = [] { HandleNewContext(); };
  owners.HandleLoadContext = HandleLoadContext;
  owners.HandleSaveContext = HandleSaveContext;
  owners.HandleTemplates = [] { HandleTemplates(); };
  ReadoutMenuOwners(owners);
  owners.DoScannerControlDialog = [](UIPB* uipb) { DoScannerControlDialog(uipb); };
  owners.acquireDoAbout = [] { acquireDoAbout(); };
  owners.OpenMenuHelp = OpenMenuHelp;
  owners.ColourProfilesDialog = ColourProfilesDialog;
  owners.WhiteBlackPointManager = WhiteBlackPointManager;
  owners.PSDialog = PSDialog;
  owners.PrescanSetupDlg = PrescanSetupDlg;
  owners.MPDialog = MPDialog;
  owners.DLG_DoDefaultPreferenceDialog = [](UIPB* uipb) { DLG_DoDefaultPreferenceDialog(uipb); };
}
