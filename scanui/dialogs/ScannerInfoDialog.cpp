// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner information dialog: name, interface, bus identifiers,
// firmware and driver versions and maximum depth of the current scanner;
// and the dialog that shows where the current settings context lives.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/Contexts.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ModalDialogs.h>
#include <servicore/WindowLayers.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Builds and runs two application-modal dialogs: one shows the current scanner's details, the
// other the path of the current settings context. Both entry points follow the same course: create
// the dialog, fill its text items, attach item commands, run the modal loop, then dispose the
// dialog and terminate its help manager. Text reaches the items through SetItemText, which makes a
// Pascal string of at most 255 bytes from a C string. The handlers get the DialogRef as user data,
// and OK only ends the loop; clean-up stays with the entry point.
void SetItemText(DialogRef dialog, SInt16 item, const char* text) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  Str255 p{};
  const std::size_t length = std::min<std::size_t>(std::strlen(text), 255);
  p[0] = UInt8(length);
  std::memcpy(p + 1, text, length);
  SetDialogItemText(handle, p);
}

// The length and found outputs are dropped, so callers depend on the returned text being
// NUL-terminated.
const char* UIText(SInt16 index) {
  SInt16 length = 0, found = 0;
  return reinterpret_cast<const char*>(GetUIString(index, 1, &length, &found));
}

// The information dialog's items and steps (item numbers are per dialog).
namespace info {

constexpr SInt16 kInfoDialog = 1400;
constexpr SInt16 kHelpItem = 17;
constexpr SInt16 kHelpIndex = 21;
QKvsaHelpMgr gInfoHelpMgr(nullptr, kHelpButtons);
// The values count up from 9, which makes kVersionItem 14; depth then restarts at 16, so item 15
// is not written here.
enum : SInt16 { kNameItem = 9, kInterfaceItem, kBusItem, kDeviceItem, kFirmwareItem, kVersionItem, kDepthItem = 16 };
enum : SInt16 { kSCSIText = 145, kUSBText = 146, kFireWireText = 147, kDepthText = 160 };

void showScannerInfo(DialogRef dialog) {
  unsigned char name[256]{};
  SInt16 model = 0, bus = 0, depth = 0;
  unsigned long version = 0, second = 0, first = 0;
  UInt16 firmware = 0;
  SEM2_GetCurrentScannerInfo(name, &model, &version, &bus, &second, &first, &firmware, &depth);
  char text[256];
  // The name arrives as a Pascal string, so its length byte sets the precision; 255 characters and
  // the NUL just fill the buffer.
  std::snprintf(text, sizeof text, "%.*s", int(name[0]), reinterpret_cast<const char*>(name + 1));
  SetItemText(dialog, kNameItem, text);
  // Any bus value other than 2 or 3 is shown as SCSI.
  SetItemText(dialog, kInterfaceItem, UIText(bus == 2 ? kUSBText : bus == 3 ? kFireWireText : kSCSIText));
  // Only the SCSI case has a bus number to show; USB, FireWire and a value of 0xFFFFFFFF get "--"
  // instead.
  if (bus != 2 && bus != 3 && first != 0xFFFFFFFFul)
    std::snprintf(text, sizeof text, "%d", int(SInt16(first & 0xFFFF)));
  else
    std::snprintf(text, sizeof text, "--");
  SetItemText(dialog, kBusItem, text);
  // Only the low 16 bits count, read as signed: 0xFFFF would show as -1.
  std::snprintf(text, sizeof text, "%d", int(SInt16(second & 0xFFFF)));
  SetItemText(dialog, kDeviceItem, text);
  // The high byte is the major part and the low byte the minor, both in hex: 0x0123 shows as "
  // 1.23", padded to two places in front.
  std::snprintf(text, sizeof text, "%2x.%02x", unsigned(firmware >> 8), unsigned(firmware & 0xFF));
  SetItemText(dialog, kFirmwareItem, text);
  // The version is held in hundredths: 250 is printed as "2.500000" before MDUSetEndZero is given
  // the text.
  std::snprintf(text, sizeof text, "%f", double(version) / 100.0);
  MDUSetEndZero(text);
  SetItemText(dialog, kVersionItem, text);
  std::snprintf(text, sizeof text, "%d %s", int(depth), UIText(kDepthText));
  SetItemText(dialog, kDepthItem, text);
}

OSStatus ScannerInfoDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  const UInt32 command = CommandOf(event);
  // The window is only released from its modal loop here; ScanInfoDlg still uses the dialog after
  // the loop and disposes it itself.
  if (command == kStdOkItemIndex) QuitAppModalLoopForWindow(GetDialogWindow(static_cast<DialogRef>(data)));
  if (command == kHelpItem) gInfoHelpMgr.doBtnHelp(kHelpIndex, 0);
  return noErr;
}

}  // namespace info

// The context-path dialog: 1 OK, 2 the title, 3 the path, 5 help.
namespace contextpath {

constexpr SInt16 kDialog = 2600;
enum : SInt16 { kTitleItem = 2, kPathItem = 3, kHelpItem = 5 };
constexpr SInt16 kHelpIndex = 17;
constexpr SInt16 kBatchTitle = 137;
QKvsaHelpMgr gHelpMgr(nullptr, kHelpButtons);

// The current context folder's full path without the ':' that ends a
// folder's path; empty when there is no current context.
std::string CurrentContextPath() {
  FSSpec context{};
  Str255 path{};
  // With no context the caller gets an empty string, so the path item is shown blank.
  if (CXMGetCurrentContext(&context) != noErr) return {};
  MDUT3_GetFullPath(&context, path);
  std::string text(reinterpret_cast<const char*>(path + 1), path[0]);
  // The empty test has to come first, since back() on an empty string is undefined. "Disk:Jobs:"
  // becomes "Disk:Jobs".
  if (!text.empty() && text.back() == ':') text.pop_back();
  return text;
}

OSStatus EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  const UInt32 command = CommandOf(event);
  if (command == kStdOkItemIndex) QuitAppModalLoopForWindow(GetDialogWindow(static_cast<DialogRef>(data)));
  if (command == kHelpItem) gHelpMgr.doBtnHelp(kHelpIndex, 0);
  return noErr;
}

}  // namespace contextpath
}  // namespace

// Returns 0 on every path, so the result does not tell whether the dialog was shown.
SInt16 ScanInfoDlg() {
  if (!IsScanner()) {
    ErrorMessage(FourCC("SCAN"), 0, 1, kNoScannerErr, 0);
    return 0;
  }
  // Declared before the dialog and kept to the end of the function, so it outlives the dialog made
  // while it is open.
  DialogResourceScope file(CFSTR("T3_DLGScannerInfoDlg"));
  DialogRef dialog = file.IsOpen() ? NewFrameworkDialog(info::kInfoDialog) : nullptr;
  if (!dialog) {
    ErrorMessage(FourCC("SCAN"), 0, 1, kMissingPartErr, 0);
    return 0;
  }
  WindowRef window = GetDialogWindow(dialog);
  SetUpHelpButton(dialog, info::kHelpItem, info::gInfoHelpMgr, info::kHelpIndex);
  SetKvsaModalDialogGroup(window);
  SetWindowModality(window, kWindowModalityAppModal, nullptr);
  SetPortWindowPort(window);
  // The values are read once, before the loop starts; they are not refreshed while the dialog is
  // up.
  info::showScannerInfo(dialog);
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdOkItemIndex);  // Escape and the close box: OK
  SetItemCommands(dialog, {kStdOkItemIndex});
  // The last argument comes back as the handler's data pointer, so it must be the DialogRef that
  // the handler casts to.
  RunDialogModally(dialog, info::ScannerInfoDlg_EventHandler, dialog);
  DisposeDialog(dialog);
  info::gInfoHelpMgr.Term();
  return 0;
}

void ShowCurrentContextPath() {
  DialogRef dialog = NewFrameworkDialog(contextpath::kDialog);
  if (!dialog) {
    ErrorMessage(FourCC("SCCP"), 0, 1, kMissingPartErr, 0);
    return;
  }
  WindowRef window = GetDialogWindow(dialog);
  SetUpHelpButton(dialog, contextpath::kHelpItem, contextpath::gHelpMgr, contextpath::kHelpIndex);
  SetKvsaModalDialogGroup(window);
  SetWindowModality(window, kWindowModalityAppModal, nullptr);
  SetPortWindowPort(window);
  // Outside batch mode the title item keeps the text it was created with.
  if (UIGetUIRunningMode() == kRunBatch) SetItemText(dialog, contextpath::kTitleItem, UIText(contextpath::kBatchTitle));
  // The temporary string lives until the whole call ends, so its c_str() stays valid while
  // SetItemText copies it.
  SetItemText(dialog, contextpath::kPathItem, contextpath::CurrentContextPath().c_str());
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdOkItemIndex);  // Escape and the close box: OK
  SetItemCommands(dialog, {kStdOkItemIndex});
  RunDialogModally(dialog, contextpath::EventHandler, dialog);
  DisposeDialog(dialog);
  contextpath::gHelpMgr.Term();
}
