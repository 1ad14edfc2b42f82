// SPDX-License-Identifier: GPL-3.0-or-later
// The about box and start-up splash: the framework's version after the
// version line's own text, and the current scanner's name and version, or
// the start-up step, in the status line.
#include <glimmerset/AboutDialog.h>

#include "DialogSupport.h"

#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ScannerList.h>
#include <servicore/WindowLayers.h>

#include <widgetry/DialogResourceFiles.h>

#include <toolbox/CFBundle.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
namespace about {

#define kFrameworkBundleID "org.scannersuite.GlimmersetCore"
constexpr SInt16 kAboutDialog = 1060;
constexpr SInt16 kScannerString = 236;
enum : SInt16 { kStatusItem = 2, kVersionItem = 3, kCloseItem = 5 };
// The number and the item's own text are clipped separately, so the joined line holds at most 31 +
// 63 = 94 bytes, within both the 127-byte limit and a Str255.
constexpr std::size_t kVersionBytes = 63, kPrefixBytes = 31, kVersionLineBytes = 127;

// Non-null while the box is up: OpenAboutDlg sets it, CloseAboutDlg clears it, and UpdateAboutDlg
// and PutStringOnAboutDialog do nothing without it. The three values below belong to the same
// opening and are needed again when it ends.
DialogRef AboutDlg = nullptr;
SInt16 gSavedResFile = 0;
SInt16 gCurResFile = 0;
GrafPtr mySavePort = nullptr;

void ReportNoDialog() { ErrorMessage(FourCC("ABDG"), 0, 1, kMissingPartErr, 0); }

Handle ItemHandle(SInt16 item) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(AboutDlg, item, &type, &handle, &box);
  return handle;
}

void SetItemText(SInt16 item, const char* text, std::size_t length) {
  // A Pascal string keeps its length in byte 0, which leaves room for 255 characters, so longer
  // text is cut and the source needs no terminator.
  Str255 p{};
  p[0] = UInt8(std::min<std::size_t>(length, 255));
  std::memcpy(p + 1, text, p[0]);
  SetDialogItemText(ItemHandle(item), p);
}

// The version line: the item's own text followed directly by the bundle's
// short version string.
void ShowVersion(CFBundleRef bundle) {
  auto version = static_cast<CFStringRef>(
      bundle ? CFBundleGetValueForInfoDictionaryKey(bundle, CFSTR("CFBundleShortVersionString")) : nullptr);
  char number[kVersionBytes + 1] = {};
  // The conversion fails when the text does not fit 64 bytes with its terminator or has no Mac
  // Roman form; the item then keeps the text it already has.
  if (!version || !CFStringGetCString(version, number, sizeof number, kCFStringEncodingMacRoman)) return;
  Str255 prefix{};
  GetDialogItemText(ItemHandle(kVersionItem), prefix);
  std::string line(reinterpret_cast<const char*>(prefix + 1), std::min<std::size_t>(prefix[0], kPrefixBytes));
  line += number;
  line.resize(std::min(line.size(), kVersionLineBytes));
  SetItemText(kVersionItem, line.data(), line.size());
}

// The status line names the current scanner and its version.
void ShowScanner() {
  unsigned char name[256] = {};
  unsigned long version = 0;
  SEM2_GetCurrentScannerInfo(name, nullptr, &version, nullptr, nullptr, nullptr, nullptr);
  // Without a name or a version the status line stays as it is.
  if (name[0] == 0 || version == 0) return;
  SInt16 length = 0, found = 0;
  const std::string prefix(reinterpret_cast<const char*>(GetUIString(kScannerString, 1, &length, &found)));
  char line[256];
  // The name is a Pascal string, so its length byte bounds %.*s. The version comes in hundredths:
  // 150 is shown as V1.50.
  std::snprintf(line, sizeof line, "%s %.*s V%2.2f", prefix.c_str(), int(name[0]), reinterpret_cast<char*>(name + 1),
                double(version) / 100.0);
  PutStringOnAboutDialog(0, reinterpret_cast<unsigned char*>(line), 1);
}

// Close ends the box; it is the default and the cancel button, so Return,
// Enter and Escape (which the window manager's close box sends) press it.
OSStatus AbtDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  if (CommandOf(event) != UInt32(kCloseItem)) return eventNotHandledErr;
  // The window is the one acquireDoAbout hands to RunDialogModally; ending its loop lets that
  // function go on to CloseAboutDlg.
  QuitAppModalLoopForWindow(static_cast<WindowRef>(data));
  return noErr;
}

}  // namespace about
}  // namespace

SInt16 OpenAboutDlg() {
  // An open box is reused, so the port and resource file saved by the first call are not
  // overwritten.
  if (about::AboutDlg) return 1;
  GetPort(&about::mySavePort);
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(kFrameworkBundleID));
  FSSpec spec{};
  T3_DLG_GetResourceFSSpec(&spec, bundle, CFSTR("T3_DLGAbout"), CFSTR("rsrc"));
  about::gSavedResFile = CurResFile();
  about::gCurResFile = 0;
  if (T3_DLG_OpenFlatResourceFile(&spec, &about::gCurResFile, fsRdPerm) == noErr && ResError() == noErr)
    about::AboutDlg = NewFrameworkDialog(about::kAboutDialog);
  // The items are made: the start-up steps that follow find the resource
  // chain as they left it.
  UseResFile(about::gSavedResFile);
  if (!about::AboutDlg) {
    about::ReportNoDialog();
    if (about::gCurResFile > 0) CloseResFile(about::gCurResFile);
    about::gCurResFile = 0;
    SetPort(about::mySavePort);
    return 0;
  }
  WindowRef window = GetDialogWindow(about::AboutDlg);
  SetPortWindowPort(window);
  // The splash runs no modal loop that could answer a button; acquireDoAbout shows the item again
  // before it starts one.
  HideDialogItem(about::AboutDlg, about::kCloseItem);
  SetKvsaModalDialogGroup(window);
  SetWindowModality(window, kWindowModalityAppModal, nullptr);
  ShowWindow(window);
  BringToFront(window);
  about::ShowVersion(bundle);
  about::ShowScanner();
  UpdateAboutDlg();
  SetPort(about::mySavePort);
  return 1;
}

void CloseAboutDlg() {
  if (!about::AboutDlg) {
    about::ReportNoDialog();
    return;
  }
  DisposeDialog(about::AboutDlg);
  about::AboutDlg = nullptr;
  // Has to be read before the file is closed, since closing the current file makes another one
  // current. If other code has meanwhile chosen a different file, that choice is left alone.
  const bool current = CurResFile() == about::gCurResFile;
  if (about::gCurResFile > 0) CloseResFile(about::gCurResFile);
  about::gCurResFile = 0;
  if (current) UseResFile(about::gSavedResFile);
  SetPort(about::mySavePort);
}

void UpdateAboutDlg() {
  if (about::AboutDlg) DrawDialog(about::AboutDlg);
}

// A non-null text wins over index: a C string is read up to 255 bytes, a Pascal string by its
// length byte. With null text the UI string numbered index is looked up. Returns 1 when the status
// line was set; an open box is redrawn either way.
SInt16 PutStringOnAboutDialog(SInt16 index, unsigned char* text, SInt16 isCString) {
  if (!about::AboutDlg) return 0;
  SInt16 set = 0;
  if (text && isCString) {
    about::SetItemText(about::kStatusItem, reinterpret_cast<const char*>(text), strnlen(reinterpret_cast<const char*>(text), 255));
    set = 1;
  } else if (text) {
    about::SetItemText(about::kStatusItem, reinterpret_cast<const char*>(text + 1), text[0]);
    set = 1;
  } else {
    SInt16 length = 0, found = 0;
    const unsigned char* message = GetUIString(index, 0, &length, &found);
    if (found && message && message[0] > 0) {
      about::SetItemText(about::kStatusItem, reinterpret_cast<const char*>(message + 1), message[0]);
      set = 1;
    }
  }
  UpdateAboutDlg();
  return set;
}

SInt16 acquireDoAbout() {
  if (!OpenAboutDlg()) return 0;
  DialogRef dialog = about::AboutDlg;
  ShowDialogItem(dialog, about::kCloseItem);
  SetDialogDefaultItem(dialog, about::kCloseItem);
  SetDialogCancelItem(dialog, about::kCloseItem);
  SetItemCommands(dialog, {about::kCloseItem});
  RunDialogModally(dialog, about::AbtDlg_EventHandler, GetDialogWindow(dialog));
  CloseAboutDlg();
  return 1;
}
