// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner probe dialog: asks the connection manager which devices
// answer on the bus chosen in the pop-up and lists their number, product
// and revision. The scanner's own connection is closed while it is up.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/ConnectionManager.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/ScannerList.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {
// The probe dialog's items and steps (item numbers are per dialog).
namespace probe {

constexpr SInt16 kProbeDialog = 1320;
constexpr SInt16 kColumnTitles = 17101;
enum : SInt16 { kDoneItem = 1, kBusItem = 3, kProbeItem = 4, kListItem = 5, kHelpItem = 6 };

struct ProbeState {
  DialogRef dialog = nullptr;
  DialogList list;
  std::unique_ptr<SCMBusDeviceInfo[]> devices;  // gProbeData
  SInt16 count = 0;
  bool useSCSI = false;                            // gUseSCSI
  SInt16 previousItem = 0;                         // gPreviousItem
};

ControlRef ItemControl(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  GetDialogItemAsControl(dialog, item, &control);
  return control;
}

std::string PascalText(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// One pop-up item per interface, or per bus of an interface with several;
// the names are set after insertion so they are never read as menu
// metacharacters. The initial value: the last bus of the first USB
// interface, else the first item.
MenuRef FillBusMenu(ControlRef popup) {
  MenuRef menu = NewMenu(kProbeDialog, reinterpret_cast<ConstStr255Param>("\0"));
  if (!menu) return nullptr;
  SInt16 initial = 0, total = 0;
  for (SInt16 i = 0; i < SCM_GetInterfaceNumber(); ++i) {
    const SCMInterfaceEntry* entry = SCM_GetInterfaceInfo(i);
    const SInt16 buses = entry->busCount < 2 ? SInt16(1) : entry->busCount;
    for (SInt16 k = 0; k < buses; ++k) {
      std::string name = PascalText(entry->name);
      if (entry->busCount >= 2) name += std::to_string(k);
      Str255 text{};
      text[0] = UInt8(std::min<std::size_t>(name.size(), 255));
      std::memcpy(text + 1, name.data(), text[0]);
      AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01x"));
      SetMenuItemText(menu, CountMenuItems(menu), text);
    }
    total = SInt16(total + entry->busCount);
    if (entry->kind == kSCMInterfaceUSB && initial == 0) initial = total;
  }
  SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
  SetControlValue(popup, CountMenuItems(menu) == 0 ? 0 : initial > 0 ? initial : 1);
  return menu;
}

std::vector<std::string> ColumnTitles(bool scsi) {
  std::vector<std::string> titles;
  for (SInt16 i = 1; i <= 3; ++i) {
    Str255 text{};
    GetIndString(text, kColumnTitles, i);
    titles.push_back(i == 1 && !scsi ? "#" : PascalText(text));
  }
  return titles;
}

void showProbeInfo(ProbeState* s) {
  ResetDialogListRows(&s->list, s->count);
  for (SInt16 r = 0; r < s->count; ++r) {
    const SCMBusDeviceInfo& d = s->devices[r];
    std::string number = std::to_string(r + 1);
    if (s->useSCSI) number = d.valid ? std::to_string(d.deviceRef) : "";
    SetDialogListText(&s->list, r, 0, number);
    SetDialogListText(&s->list, r, 1, d.valid ? PascalText(d.product) : "--");
    SetDialogListText(&s->list, r, 2, d.valid ? PascalText(d.revision) : "--");
  }
  RetitleDialogList(&s->list, ColumnTitles(s->useSCSI));
}

// The pop-up's value counts the buses of every interface in table order.
void busProbe(ProbeState* s) {
  KDSP_SetWatchCursor();
  SInt16 flat = SInt16(GetControlValue(ItemControl(s->dialog, kBusItem)) - 1);
  for (SInt16 i = 0; i < SCM_GetInterfaceNumber() && flat >= 0; ++i) {
    const SCMInterfaceEntry* entry = SCM_GetInterfaceInfo(i);
    const SInt16 buses = entry->busCount < 1 ? SInt16(1) : entry->busCount;
    if (flat >= buses) {
      flat = SInt16(flat - buses);
      continue;
    }
    const SInt16 bus = entry->kind == kSCMInterfaceSCSI ? flat : SInt16(0);
    SInt16 count = 0;
    if (SCM_GetDeviceInfo(entry->kind, bus, kSCMMaxDevices, &count, s->devices.get()) == 1) {
      s->useSCSI = entry->kind == kSCMInterfaceSCSI;
      s->count = count;
      showProbeInfo(s);
    }
    break;
  }
  InitCursor();
}

QKvsaHelpMgr gProbeHelpMgr(nullptr, kHelpButtons);
constexpr SInt16 kHelpIndex = 11;

OSStatus ScannerProbeDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* s = static_cast<ProbeState*>(data);
  switch (CommandOf(event)) {
    case kDoneItem: QuitAppModalLoopForWindow(GetDialogWindow(s->dialog)); break;
    case kProbeItem: busProbe(s); break;
    case kHelpItem: gProbeHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    case kBusItem: {
      // The bus chosen from the pop-up, probed unless it was the last one probed.
      const SInt16 item = GetControlValue(ItemControl(s->dialog, kBusItem));
      if (item != 0 && item != s->previousItem) {
        s->previousItem = item;
        busProbe(s);
      }
      break;
    }
    default: break;
  }
  return noErr;
}

// Steps 3 to 9 of the run, with the connection manager up; false when the
// dialog could not be shown.
bool RunProbeDialog() {
  DialogResourceScope file(CFSTR("T3_DLGScannerProbeDialog"));
  ProbeState s;
  s.dialog = file.IsOpen() ? NewFrameworkDialog(kProbeDialog) : nullptr;
  if (!s.dialog) {
    ErrorMessage(FourCC("PROB"), 0, 1, kMissingPartErr, 0);
    return false;
  }
  SetPortWindowPort(GetDialogWindow(s.dialog));
  MenuRef menu = FillBusMenu(ItemControl(s.dialog, kBusItem));
  s.devices.reset(new (std::nothrow) SCMBusDeviceInfo[kSCMMaxDevices]);
  if (s.devices && MakeDialogList(s.dialog, kListItem, 3, nullptr, &s.list)) {
    RetitleDialogList(&s.list, ColumnTitles(false));
    busProbe(&s);
  }
  SetUpHelpButton(s.dialog, kHelpItem, gProbeHelpMgr, kHelpIndex);
  SetItemCommands(s.dialog, {kDoneItem, kBusItem, kProbeItem});
  SetDialogDefaultItem(s.dialog, kDoneItem);
  SetDialogCancelItem(s.dialog, kDoneItem);  // Escape and the close box: Done
  RunDialogModally(s.dialog, ScannerProbeDlg_EventHandler, &s);
  DisposeDialogList(&s.list);
  DisposeDialog(s.dialog);
  gProbeHelpMgr.Term();
  if (menu) DisposeMenu(menu);
  return true;
}

}  // namespace probe
}  // namespace

SInt16 DLGScannerProbe() {
  SEM2_UnSetScanner();
  if (SCM_Init() != 1) {
    SCM_Term();
    SEM2_SetScanner();
    return 0;
  }
  const bool ran = probe::RunProbeDialog();
  SCM_Term();
  SEM2_SetScanner();
  return ran ? 1 : 0;
}
