// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the real-window test: opens a document window ("Scan
// Preview") and in front of it a dialog ("Save Scan") with a text field and
// an OK button on the display the environment chose, reports where they lie
// (in their window's content), then runs the dialog modally, reporting the
// field's text each time it changed and has been shown, and finally the item
// that ended it with the text. With the argument "refused-request", once the
// dialog shows, it makes a request the X server refuses (an event sent to a
// window already gone), which must not end it. With "woken", before the
// dialog it waits with no time-out for an event another thread posts a
// second into the wait, and reports what ended the wait. Its display gone,
// it ends (status 1), as Quasset does.

#include "ProbeEnding.h"
#include "x11/RefusedRequest.h"

#include <testsupport/DialogResources.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Display.h>
#include <toolbox/QuickDraw.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr DialogItemIndex kOK = 1, kField = 3;
std::optional<std::string> gShown;  // the text last reported
WindowRef gPreview = nullptr;
bool gRefuse = false;  // a refused request is still to be made

// The preview window's content: a grey field with its name.
void DrawPreview() {
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(gPreview);
  BeginUpdate(gPreview);
  Rect all;
  GetWindowPortBounds(gPreview, &all);
  const RGBColor grey{0xD8D8, 0xDCDC, 0xE0E0}, ink{0x3030, 0x3030, 0x3030};
  RGBForeColor(&grey);
  PaintRect(&all);
  RGBForeColor(&ink);
  TextSize(14);
  MoveTo(20, 30);
  DrawString(dlgtest::PStr("Preview"));
  EndUpdate(gPreview);
  SetPort(saved);
}

std::string FieldText(DialogRef d) {
  DialogItemType type;
  Handle item = nullptr;
  Rect box;
  GetDialogItem(d, kField, &type, &item, &box);
  Str255 text;
  GetDialogItemText(item, text);
  return dlgtest::FromPStr(text);
}

Point Centre(DialogRef d, DialogItemIndex i) {
  DialogItemType type;
  Handle item = nullptr;
  Rect box;
  GetDialogItem(d, i, &type, &item, &box);
  return Point{SInt16((box.top + box.bottom) / 2), SInt16((box.left + box.right) / 2)};
}

// Null events come after the display showed the screen and slept, so a
// change reported here is on the screen.
Boolean Filter(DialogRef d, EventRecord* event, DialogItemIndex* hit) {
  if (event->what == updateEvt && reinterpret_cast<WindowRef>(event->message) == gPreview) DrawPreview();
  if (event->what == nullEvent) {
    const std::string text = FieldText(d);
    if (text != gShown) {
      gShown = text;
      std::printf("text %s\n", text.c_str());
      std::fflush(stdout);
    }
    if (gRefuse) {
      gRefuse = false;
      std::printf("refused request %s\n", probe::SendToAWindowAlreadyGone() ? "sent" : "not sent");
      std::fflush(stdout);
    }
  }
  return StdFilterProc(d, event, hit);
}

// What ended a wait, with no time-out of its own, for an event another
// thread posts: "the post" when it was that event; otherwise the wait's
// result. A post that did not wake the wait leaves it waiting for ever,
// which the test takes for a hang.
std::string WokenBy() {
  static constexpr EventTypeSpec kPosted{FourCC("prob"), FourCC("post")};
  std::thread poster([] {
    // Not a wait for anything: the post is meant to come while the main
    // thread waits, which it does long before a second on an idle machine
    // (on a busy one it may post first, and the wait ends at once as well).
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EventRef e = nullptr;
    if (CreateEvent(nullptr, kPosted.eventClass, kPosted.eventKind, 0, kEventAttributeNone, &e) != noErr) return;
    PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
    ReleaseEvent(e);
  });
  EventRef got = nullptr;
  const OSStatus err = ReceiveNextEvent(1, &kPosted, kEventDurationForever, true, &got);
  poster.join();
  if (got) ReleaseEvent(got);
  return err == noErr && got ? "the post" : "result " + std::to_string(err);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<dlgtest::Item> items = {
      {kButtonDialogItem, Rect{110, 250, 132, 330}, "OK"},
      {statText, Rect{20, 16, 40, 330}, "Name of the scan:"},
      {kEditTextDialogItem, Rect{50, 16, 74, 330}, ""},
      {kCheckBoxDialogItem, Rect{84, 16, 104, 200}, "Keep the preview"},
  };
  const Rect previewBounds{60, 60, 360, 500};
  WindowRef preview = gPreview = NewCWindow(nullptr, &previewBounds, dlgtest::PStr("Scan Preview"), true, documentProc,
                                 reinterpret_cast<WindowRef>(-1), true, 0);
  if (!preview) return 3;
  gRefuse = argc > 1 && std::strcmp(argv[1], "refused-request") == 0;
  if (argc > 1 && std::strcmp(argv[1], "woken") == 0) std::printf("woken by %s\n", WokenBy().c_str());
  std::printf("preview %d %d\n", (previewBounds.right - previewBounds.left) / 2,
              (previewBounds.bottom - previewBounds.top) / 2);
  const Rect bounds{80, 100, 222, 446};
  DialogRef d = NewDialog(nullptr, &bounds, dlgtest::PStr("Save Scan"), true, movableDBoxProc,
                          reinterpret_cast<WindowRef>(-1), false, 0, dlgtest::BytesHandle(dlgtest::Ditl(items)));
  if (!d) return 3;
  SetDialogDefaultItem(d, kOK);
  const Point field = Centre(d, kField), ok = Centre(d, kOK);
  std::printf("field %d %d\nok %d %d\n", field.h, field.v, ok.h, ok.v);
  std::fflush(stdout);
  // With the display gone the dialog answers at once, with no item.
  DialogItemIndex hit = 0;
  do {
    ModalDialog(Filter, &hit);
  } while (hit != kOK && hit != 2 && !TBDisplayLost());
  std::printf("hit %d %s\n", hit, FieldText(d).c_str());
  std::fflush(stdout);
  DisposeDialog(d);
  DisposeWindow(preview);
  return probe::Ended();
}
