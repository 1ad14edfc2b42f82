// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the real-window test of the file dialogs: runs a save
// dialog with a custom check box on the display the environment chose, in
// the folder given as its argument; reports the dialog's title, where the
// name field, the Save button and the check box lie (in the dialog's
// content), each tracked click on the check box, and finally the result with
// the chosen name. Its display gone, it ends (status 1), as Quasset does.

#include "ProbeEnding.h"

#include <testsupport/DialogResources.h>

#include <toolbox/Display.h>
#include <toolbox/Navigation.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void Report(const char* what, ControlRef c) {
  Rect r{};
  GetControlBounds(c, &r);
  std::printf("%s %d %d\n", what, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  std::fflush(stdout);
}

void Callback(NavEventCallbackMessage message, NavCBRecPtr rec, void*) {
  DialogRef d = GetDialogFromWindow(rec->window);
  SInt16 first = 0;
  switch (message) {
    case kNavCBCustomize:
      if (rec->customRect.bottom - rec->customRect.top < 30) rec->customRect.bottom = SInt16(rec->customRect.top + 30);
      break;
    case kNavCBStart: {
      Handle items = dlgtest::BytesHandle(dlgtest::Ditl({{kCheckBoxDialogItem, Rect{4, 0, 24, 160}, "Keep"}}));
      NavCustomControl(rec->context, kNavCtlAddControlList, items);
      DisposeHandle(items);
      NavCustomControl(rec->context, kNavCtlGetFirstControlID, &first);
      Str255 title;
      GetWTitle(rec->window, title);
      std::printf("title %s\n", dlgtest::FromPStr(title).c_str());
      for (DialogItemIndex n = 1; n <= first; ++n) {
        DialogItemType type;
        Handle h;
        Rect box;
        GetDialogItem(d, n, &type, &h, &box);
        if ((type & ~itemDisable) == kEditTextDialogItem) Report("name", reinterpret_cast<ControlRef>(h));
      }
      ControlRef c = nullptr;
      GetDialogItemAsControl(d, GetDialogDefaultItem(d), &c);
      Report("save", c);
      GetDialogItemAsControl(d, SInt16(first + 1), &c);
      Report("custom", c);
      break;
    }
    case kNavCBEvent: {
      EventRecord* e = rec->eventData.eventDataParms.event;
      if (e->what != mouseDown) break;
      NavCustomControl(rec->context, kNavCtlGetFirstControlID, &first);
      ControlRef box = nullptr;
      GetDialogItemAsControl(d, SInt16(first + 1), &box);
      Point local = e->where;
      SetPortWindowPort(rec->window);
      GlobalToLocal(&local);
      ControlPartCode part = kControlNoPart;
      if (FindControlUnderMouse(local, rec->window, &part) == box &&
          HandleControlClick(box, local, e->modifiers, nullptr) != kControlNoPart) {
        SetControlValue(box, SInt16(1 - GetControlValue(box)));
        std::printf("custom %d\n", GetControlValue(box));
        std::fflush(stdout);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FSSpec folder{};
  if (PathToFSSpec(argv[1], &folder) != noErr) return 3;
  AEDesc location{typeNull, nullptr};
  AECreateDesc(typeFSS, &folder, sizeof folder, &location);
  NavDialogOptions options;
  NavGetDefaultDialogOptions(&options);
  NavReplyRecord reply{};
  const OSErr err = NavPutFile(&location, &reply, &options, Callback, FourCC("TIFF"), FourCC("zrQ5"), nullptr);
  FSSpec chosen{};
  if (err == noErr) AEGetNthPtr(&reply.selection, 1, typeFSS, nullptr, nullptr, &chosen, sizeof chosen, nullptr);
  std::printf("reply %d %s\n", err, dlgtest::FromPStr(chosen.name).c_str());
  std::fflush(stdout);
  NavDisposeReply(&reply);
  AEDisposeDesc(&location);
  return probe::Ended();
}
