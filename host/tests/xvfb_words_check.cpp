// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows say and where they say it, as a person meets them with
// real clicks and keys on a virtual X server: the Information window for a
// colour, a grey and a line-art job (each names its densities as its colour
// values, its headings and separators whole), the host's menus from the
// keyboard (a greyed menu is passed over), the new job's name dialog
// centred on the scan-job list whose Add button opened it, and the settings
// window of a slide after a negative (the profile's row, no film type).
#include "XvfbSession.h"

#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace xdesktop;
using namespace xvfbroad;

constexpr SInt16 kAddButton = 19003, kMaterialButton = 18005;
constexpr const char* kNewJobTitle = "New Scan Job";
// The settings window's image-type pop-up (its menu opens with the current
// item over it; the keys move from there, round the menu).
constexpr Point2 kImageTypePopup{157, 42};
// The material button's menu drops below it, an item 16 rows high.
constexpr int kMenuItemRows = 16, kPositiveFilmItem = 2, kNegativeFilmItem = 3;
// The Information window's layout: the density heading's box and the
// separator above it (rows 33 to 51 left of the magnifier), and the label
// places of the first two densities, the first colour value and the
// fourth (no kind here has a fourth: blank).
constexpr Area kDensityHeading{8, 33, 110, 52};
constexpr Area kDensityLabels[2] = {{10, 53, 30, 63}, {10, 66, 30, 76}};
constexpr Area kColourLabel{10, 116, 30, 126}, kBlankLabel{10, 155, 30, 165};
// The settings window's profile row, where a negative's film type shows,
// and its caption there and a slide's.
constexpr Area kProfileRow{0, 298, 250, 322};
constexpr const char* kFilmTypeCaption = "Film Type";
constexpr const char* kProfileCaption = "Profile";
// The host's menu bar: the File title (greyed: Quasset has no document
// window to close) between Quasset and Edit.
constexpr Area kFileTitle{85, 1, 112, kMenuBarRows - 1};

std::vector<std::uint8_t> Pixels(const DesktopWindow& w, const Area& a) {
  return ContentPixels(w, a.left, a.top, a.right, a.bottom);
}

// The pointer rests on a point of a window, as a hand does.
void Hover(const DesktopWindow& w, Point2 at) {
  RunProgram({"xdotool", "mousemove", "--window", w.Id(), "--sync", std::to_string(at.h), std::to_string(at.v)});
}

// The image type chosen with the keyboard in the pop-up's open menu; the
// pop-up names the type chosen.
void ChooseImageType(Session& session, const char* key, int presses, const char* picture) {
  const DesktopWindow& settings = session.Settings();
  constexpr int kHalfWidth = 60, kHalfHeight = 5;
  const std::vector<std::uint8_t> named = ShownAround(settings, kImageTypePopup, kHalfWidth, kHalfHeight);
  settings.Click(kImageTypePopup.h, kImageTypePopup.v);
  ExpectMenuOpen();
  // The keys move the menu's chosen row.
  const std::vector<std::uint8_t> opened = MenuShown();
  for (int i = 0; i < presses; ++i) Key(key);
  EXPECT_TRUE(WaitFor([&] { return MenuShown() != opened; })) << picture << ": the keys did not move in the menu";
  session.Picture(picture);
  Key("Return");
  ExpectMenuClosed();
  EXPECT_TRUE(WaitFor([&] { return ShownAround(settings, kImageTypePopup, kHalfWidth, kHalfHeight) != named; }))
      << picture << ": the image type stayed as it was";
}

// The pointer on a point of the overview, moved onto it from beside it:
// the Information window reads it out (its first density's value shows).
void ReadAt(Session& session, Point2 at) {
  Hover(session.Preview(), Point2{at.h + 2, at.v});
  Hover(session.Preview(), at);
  EXPECT_TRUE(WaitFor([&] { return ContentColours(session.Information(), 32, 53, 100, 63) > 2; }))
      << "the Information window reads out nothing";
}

// Where the open menu's left edge lies across the preview's content; -1
// when none is open.
int MenuLeft(const Session& session) {
  int x = 0, y = 0, width = 0, height = 0, px = 0, py = 0, pw = 0, ph = 0;
  if (!XMenuRect(&x, &y, &width, &height) || !XClientRect(std::stoul(session.Preview().Id()), &px, &py, &pw, &ph))
    return -1;
  return x - px;
}

// A material chosen from the material button's menu: the settings window's
// profile row then shows `caption`.
void ChooseMaterial(Session& session, int item, const char* caption, const char* picture) {
  const Point2 material = session.Layout().Control(kMaterialButton);
  session.Preview().Click(material.h, material.v + kMenuBarRows);
  ExpectMenuOpen();
  session.Preview().Click(material.h - 10, material.v + kMenuBarRows + 10 + kMenuItemRows * (item - 1) +
                                               kMenuItemRows / 2);
  EXPECT_TRUE(WaitFor([&] {
    // A lamp just lit may ask to warm up: Ignore, its default, goes on.
    if (Showing("Scanner Warm-Up") == 1) Key("Return");
    return ShowsTextIn(session.Settings(), kProfileRow, caption, kFieldText);
  })) << picture << ": the settings window's profile row does not say " << caption;
  session.Picture(picture);
}

Point2 Centre(const Area& a) { return Point2{(a.left + a.right) / 2, (a.top + a.bottom) / 2}; }

TEST(XvfbWords, ReadoutsMenusAndTheNewJobDialog) {
  Session session("chart", "xvfb-words");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.Overview(kChartShown));
  const DesktopWindow& info = session.Information();
  const Point2 over = session.Rulers().At(2, 2);
  const Point2 at{over.h, over.v + kMenuBarRows};

  ReadAt(session, at);
  session.Picture("info-colour");
  const std::vector<std::uint8_t> heading = Pixels(info, kDensityHeading);
  EXPECT_EQ(Pixels(info, kDensityLabels[0]), Pixels(info, kColourLabel)) << "colour: R under both";
  // A grey job's readouts: one grey density (K) named, as its colour value
  // is, and no second one.
  const auto oneGrey = [&] {
    return Pixels(info, kDensityLabels[0]) == Pixels(info, kColourLabel) &&
           Pixels(info, kDensityLabels[0]) != Pixels(info, kBlankLabel) &&
           Pixels(info, kDensityLabels[1]) == Pixels(info, kBlankLabel);
  };
  const struct {
    const char* name;
    const char* key;
    int presses;
  } kinds[] = {{"grey", "Down", 2}, {"line-art", "Up", 4}};  // Color, Color 16, Greyscale; round to Line Art
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ChooseImageType(session, kind.key, kind.presses, (std::string("type-menu-") + kind.name).c_str());
    ReadAt(session, at);
    EXPECT_TRUE(WaitFor(oneGrey)) << "not one grey density (K), named under both";
    session.Picture((std::string("info-") + kind.name).c_str());
    EXPECT_EQ(Pixels(info, kDensityHeading), heading) << "the heading and its separator whole";
  }

  // Right from the Quasset menu passes the greyed File menu for Edit: the
  // menu that opens lies right of the File title.
  const std::vector<std::uint8_t> fileAtRest = Pixels(session.Preview(), kFileTitle);
  session.Preview().Click(30, kMenuBarRows / 2);
  ExpectMenuOpen();
  const int quassetMenu = MenuLeft(session);
  Key("Right");
  EXPECT_TRUE(WaitFor([&] { return MenuLeft(session) >= kFileTitle.right; }))
      << "Right did not open the Edit menu: a menu at " << MenuLeft(session) << ", the Quasset menu's at " << quassetMenu;
  session.Picture("host-menu-right");
  EXPECT_EQ(Pixels(session.Preview(), kFileTitle), fileAtRest) << "the greyed File menu opened";
  Key("Escape");
  ExpectMenuClosed();
  // Pulled down by a click it opens, its item at the menus' size.
  session.Preview().Click(Centre(kFileTitle).h, Centre(kFileTitle).v);
  ExpectMenuOpen();
  session.Picture("file-menu-clicked");
  Key("Escape");
  ExpectMenuClosed();

  // The new job's name dialog belongs to the list whose Add opened it.
  session.PressJobButton(kAddButton);
  const DesktopWindow named = session.Window(kNewJobTitle);
  ASSERT_TRUE(named.Found());
  session.Picture("new-job-name");
  const Point2 dialog = Centre(WholeWindow(named)), list = Centre(WholeWindow(session.Jobs()));
  EXPECT_LE(std::abs(dialog.h - list.h), 4) << "across";
  EXPECT_LE(std::abs(dialog.v - list.v), 4) << "down";
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone(kNewJobTitle));
  session.Quit();
}

TEST(XvfbWords, ASlideAfterANegativeShowsTheProfile) {
  Session session("negative", "xvfb-words-film");
  ASSERT_TRUE(session.Start());
  ChooseMaterial(session, kPositiveFilmItem, kProfileCaption, "positive");
  const std::vector<std::uint8_t> profile = Pixels(session.Settings(), kProfileRow);
  ChooseMaterial(session, kNegativeFilmItem, kFilmTypeCaption, "negative");
  EXPECT_NE(Pixels(session.Settings(), kProfileRow), profile) << "a negative shows its film type there";
  ChooseMaterial(session, kPositiveFilmItem, kProfileCaption, "positive-again");
  EXPECT_EQ(Pixels(session.Settings(), kProfileRow), profile) << "the slide shows a film type";
  session.Quit();
}

}  // namespace
