// SPDX-License-Identifier: GPL-3.0-or-later
// A person's desktop habits in Quasset, with real clicks, keys and wheel
// turns on a virtual X server: a press the moment the pointer lands acts
// where it lands (a new frame, not the frame the pointer rested in a moment
// before), a click in the preview leaves the preview the active window, the
// wheel scrolls the zoomed preview and the save dialog's file list (Shift
// sideways), the settings' fields and the save dialog's name take Control-A,
// Home, End and Control-Z, the menu bar's Left and Right go from menu to
// menu, and a title chosen from is back at rest while its dialog shows.
#include "XvfbSession.h"

#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace xdesktop;
using namespace xvfbroad;
namespace fs = std::filesystem;

// The frame drawn first, the place the pointer then jumps to and presses at,
// and where the drag from there ends, in inches as the rulers show them.
constexpr InchArea kFirstFrame{0.5, 0.6, 2.0, 2.0};
constexpr InchArea kJumpedFrame{3.0, 2.5, 4.6, 4.0};
// Where the first frame would lie, moved by the drag from there.
constexpr InchArea kMovedFrame{2.1, 2.1, 3.6, 3.5};
// The settings window's resolution field; the preview's zoom-in button
// (from the window's bottom left corner).
constexpr SInt16 kResolutionField = 16128, kScanButton = 148;
constexpr Point2 kZoomInFromBottomLeft{81, 10};
// The save dialog's file list (its content, the scroll bar left out).
constexpr Area kSaveList{14, 42, 380, 218};
constexpr const char* kSaveTitle = "Save scanned images as";

// What a part of a window's content shows now.
std::vector<std::uint8_t> Shown(const DesktopWindow& w, const Area& a) {
  return ContentPixels(w, a.left, a.top, a.right, a.bottom);
}

// The marching ants along the top edge of a frame in the preview (in
// inches).
int AntsAlong(const Session& s, const Ruled& r, const InchArea& frame) { return AntsAlong(s.Preview(), r.Over(frame)); }

std::string MoveTo(const DesktopWindow& w, Point2 p) { return "mousemove --window " + w.Id() + " " + std::to_string(p.h) + " " + std::to_string(p.v); }

// One xdotool command line of steps (split at spaces).
void Xdotool(const std::string& steps) {
  std::vector<std::string> args{"xdotool"};
  std::string word;
  for (char c : steps + " ") {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      args.push_back(word);
      word.clear();
    }
  }
  RunProgram(args);
}

// The window the window manager made active.
bool Active(const DesktopWindow& w) { return XFocusWindow() == std::stoul(w.Id()); }

TEST(XvfbPointer, APersonsHandsOnTheWindows) {
  Session session("chart", "xvfb-pointer");
  // More files than the save dialog's list shows at once.
  for (int i = 0; i < 40; ++i) std::ofstream(session.Folders().Documents() + "/old scan " + std::to_string(100 + i) + ".tif") << "x";
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const DesktopWindow& preview = session.Preview();

  // A frame drawn, the pointer resting in it (the cursor offers to move
  // it), then a jump elsewhere and a press at once, and a drag from there.
  const Area first = rulers.Over(kFirstFrame);
  session.DrawFrame(first.left, first.top, first.right, first.bottom);
  const int newBefore = AntsAlong(session, rulers, kJumpedFrame), movedBefore = AntsAlong(session, rulers, kMovedFrame);
  Xdotool(MoveTo(preview, Point2{(first.left + first.right) / 2, (first.top + first.bottom) / 2 + kMenuBarRows}));
  Pause(0.7);  // a hand resting in the frame, the cursor tracking it
  const Area jumped = rulers.Over(kJumpedFrame);
  // The press the moment the pointer lands, the drag at a hand's pace.
  std::string drag = MoveTo(preview, Point2{jumped.left, jumped.top + kMenuBarRows}) + " mousedown 1";
  for (int i = 1; i <= 4; ++i)
    drag += " sleep 0.1 " + MoveTo(preview, Point2{jumped.left + (jumped.right - jumped.left) * i / 4,
                                                   jumped.top + kMenuBarRows + (jumped.bottom - jumped.top) * i / 4});
  Xdotool(drag + " sleep 0.1 mouseup 1");
  // The frame's marching ants run where the press was, not where the
  // first frame would have been moved to (read once the new frame shows).
  EXPECT_TRUE(WaitFor([&] { return AntsAlong(session, rulers, kJumpedFrame) > newBefore + 10; }))
      << "no new frame where the press was";
  session.Picture("jumped-frame");
  EXPECT_LT(AntsAlong(session, rulers, kMovedFrame), movedBefore + 6) << "the first frame was moved";
  // The click in the preview left it the active window.
  EXPECT_TRUE(WaitFor([&] { return Active(preview); })) << "another window took the focus: " << XFocusWindow();

  // The wheel over the zoomed image scrolls it down, Shift with it sideways.
  // The zoom's percentage, left of the zoom-in button, says each zoom.
  const Point2 size = ContentSize(preview);
  const Point2 percentage{kZoomInFromBottomLeft.h - 45, size.v - kZoomInFromBottomLeft.v};
  for (int i = 0; i < 2; ++i) {
    const std::vector<std::uint8_t> said = ShownAround(preview, percentage, 18, 5);
    preview.Click(kZoomInFromBottomLeft.h, size.v - kZoomInFromBottomLeft.v);
    EXPECT_TRUE(WaitFor([&] { return ShownAround(preview, percentage, 18, 5) != said; })) << "zoom " << i + 1 << " not taken";
  }
  const Area image = rulers.Over(InchArea{1.0, 1.0, 3.0, 3.0});
  const Area shownImage{image.left, image.top + kMenuBarRows, image.right, image.bottom + kMenuBarRows};
  const Point2 middle{(image.left + image.right) / 2, (image.top + image.bottom) / 2 + kMenuBarRows};
  const std::vector<std::uint8_t> zoomed = Shown(preview, shownImage);
  Xdotool(MoveTo(preview, middle) + " click 5");
  EXPECT_TRUE(WaitFor([&] { return Shown(preview, shownImage) != zoomed; })) << "the wheel did not scroll the preview";
  const std::vector<std::uint8_t> down = Shown(preview, shownImage);
  session.Picture("preview-wheel");
  Xdotool("keydown shift " + MoveTo(preview, middle) + " click 5 keyup shift");
  EXPECT_TRUE(WaitFor([&] { return Shown(preview, shownImage) != down; }))
      << "Shift and the wheel did not scroll the preview sideways";
  session.Picture("preview-shift-wheel");

  // The resolution field: Control-A, then Home and End around the digits.
  const DesktopWindow& settings = session.Settings();
  Activate(settings);
  const Point2 resolution = session.Layout().Control(kResolutionField);
  settings.Click(resolution.h, resolution.v);
  Key("ctrl+a");
  Type("5");
  Key("Home");
  Type("1");
  Key("End");
  Type("0");
  const Area field{resolution.h - 17, resolution.v - 9, resolution.h + 18, resolution.v + 9};
  EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(settings, field, "150", kFieldText); }))
      << "the resolution field does not show 150";
  session.Picture("resolution-typed");
  Key("Return");
  // From the settings window back to the preview with a click on its
  // status line: the preview becomes the active window, not another.
  preview.Click(size.h / 2, size.v - 10);
  EXPECT_TRUE(WaitFor([&] { return Active(preview); })) << "another window took the focus: " << XFocusWindow();
  session.Picture("preview-clicked");

  // The host's menu bar: Left and Right go from menu to menu while one is
  // open; a title chosen from is back at rest while its dialog shows.
  const Area titles{2, 1, 160, kMenuBarRows - 1};
  const std::vector<std::uint8_t> atRest = Shown(preview, titles);
  session.ChooseHostMenu(0, 3);
  const DesktopWindow prefs = session.Window("Quasset Preferences");
  ASSERT_TRUE(prefs.Found());
  EXPECT_TRUE(WaitFor([&] { return Shown(preview, titles) == atRest; })) << "a title stays highlighted behind the dialog";
  session.Picture("preferences-open");
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone("Quasset Preferences"));
  preview.Click(12, kMenuBarRows / 2);
  ASSERT_TRUE(WaitFor([&] { return MenuOpen() && Shown(preview, titles) != atRest; })) << "the Quasset menu did not open";
  const std::vector<std::uint8_t> quassetOpen = Shown(preview, titles);
  Key("Right");
  EXPECT_TRUE(WaitFor([&] { return MenuOpen() && Shown(preview, titles) != quassetOpen; }))
      << "Right did not open the next menu";
  session.Picture("menu-right");
  EXPECT_NE(Shown(preview, titles), atRest);
  Key("Left");
  EXPECT_TRUE(WaitFor([&] { return Shown(preview, titles) == quassetOpen; })) << "Left did not go back";
  Key("Escape");
  EXPECT_TRUE(WaitFor([&] { return Shown(preview, titles) == atRest; }));

  // The save dialog: the wheel scrolls its list; the name is typed with
  // the editing keys.
  const Point2 scan = session.Layout().Control(kScanButton);
  preview.Click(scan.h, scan.v + kMenuBarRows);
  const DesktopWindow save = session.Window(kSaveTitle);
  ASSERT_TRUE(save.Found());
  // Read once the list shows the folder's files.
  ASSERT_TRUE(WaitFor([&] { return ContentColours(save, kSaveList.left, kSaveList.top, kSaveList.right, kSaveList.bottom) > 2; }))
      << "the save dialog's list does not show the folder's files";
  const std::vector<std::uint8_t> listTop = Shown(save, kSaveList);
  Xdotool(MoveTo(save, Point2{(kSaveList.left + kSaveList.right) / 2, (kSaveList.top + kSaveList.bottom) / 2}) +
          " click 5 click 5");
  EXPECT_TRUE(WaitFor([&] { return Shown(save, kSaveList) != listTop; })) << "the wheel did not scroll the file list";
  session.Picture("save-dialog-wheel");
  Key("ctrl+a");
  Type("Wheel");
  Key("Home");
  Type("My ");
  Key("End");
  Type(" scan");
  Key("ctrl+z");
  Type("1");
  EXPECT_TRUE(WaitFor([&] { return ShowsText(save.Id(), "My Wheel1", kDialogText); }))
      << "the name field does not show My Wheel1";
  session.Picture("save-name-typed");
  Key("Return");

  // The scan ends in the file named so, at the resolution typed.
  const std::string file = session.Folders().Documents() + "/My Wheel1.tif";
  EXPECT_TRUE(WaitFor([&] { return fs::exists(file); })) << "no file " << file;
  ASSERT_TRUE(session.WindowsBack());
  session.Quit();
  if (!fs::exists(file)) return;
  Picture picture;
  ASSERT_TRUE(ReadTiff(file, &picture));
  EXPECT_NEAR(picture.dpi, 150, 0.5);
}

}  // namespace
