// The built-in table of menu-command owners: the scanner dialogs and the
// preview window; the others stay empty until their windows and dialogs
// install them.
#include "MenuOwners.h"

#include <glimmerset/PreviewWindow.h>
#include <glimmerset/ScannerDialogs.h>

namespace {

MenuOwners Builtin() {
  MenuOwners owners{};
  owners.DLGScannerProbe = DLGScannerProbe;
  owners.ScanInfoDlg = ScanInfoDlg;
  owners.SEM2_DoScannerDriverManager = SEM2_DoScannerDriverManager;
  PreviewMenuOwners(owners);
  return owners;
}

MenuOwners& Table() {
  static MenuOwners owners = Builtin();
  return owners;
}

}  // namespace

MenuOwners& GetMenuOwners() { return Table(); }

void ResetMenuOwners() { Table() = Builtin(); }
