// The built-in table of menu-command owners: the scanner dialogs and the
// preference dialogs; the others stay empty until their windows and
// dialogs install them.
#include "MenuOwners.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreferenceDialogs.h>
#include <glimmerset/ScannerDialogs.h>
#include <glimmerset/WBPointManager.h>

namespace {

// Each change of the white/black-point preferences goes to the preview.
SInt16 WhiteBlackPointsChanged(UIPB*, long) { return CIMEvent(179, 1, 0x2400000, 0); }

void WhiteBlackPointManager(UIPB* uipb) {
  T3_WBPointMgr manager;
  manager.DoT3_WBDialog(WhiteBlackPointsChanged, uipb, 0);
}

MenuOwners Builtin() {
  MenuOwners owners{};
  owners.DLGScannerProbe = DLGScannerProbe;
  owners.ScanInfoDlg = ScanInfoDlg;
  owners.SEM2_DoScannerDriverManager = SEM2_DoScannerDriverManager;
  owners.WhiteBlackPointManager = WhiteBlackPointManager;
  owners.PSDialog = PSDialog;
  owners.PrescanSetupDlg = PrescanSetupDlg;
  owners.MPDialog = MPDialog;
  owners.DLG_DoDefaultPreferenceDialog = [](UIPB* uipb) { DLG_DoDefaultPreferenceDialog(uipb); };
  return owners;
}

MenuOwners& Table() {
  static MenuOwners owners = Builtin();
  return owners;
}

}  // namespace

MenuOwners& GetMenuOwners() { return Table(); }

void ResetMenuOwners() { Table() = Builtin(); }
