// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows say and where they say it, as a person meets them with
// real clicks and keys on a virtual X server: the Information window for a
// colour, a grey and a line-art job (each names its densities as its colour
// values, its headings and separators whole), the host's menus from the
// keyboard (a greyed menu is passed over), the new job's name dialog
// centred on the scan-job list whose Add button opened it, and the settings
// window of a slide after a negative (the profile's row, no film type).
#include "XvfbSession.h"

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
// The settings window's profile row, where a negative's film type shows.
constexpr Area kProfileRow{0, 298, 250, 322};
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

// The image type chosen with the keyboard in the pop-up's open menu.
void ChooseImageType(Session& session, const char* key, int presses, const char* picture) {
  const DesktopWindow& settings = session.Settings();
  settings.Click(kImageTypePopup.h, kImageTypePopup.v);
  Pause(0.5);
  for (int i = 0; i < presses; ++i) Key(key);
  session.Picture(picture);
  Key("Return");
  Pause(1);
}

// The Information window's readouts at a point of the overview, once drawn.
void ReadAt(Session& session, Point2 at, const char* picture) {
  Hover(session.Preview(), Point2{at.h + 2, at.v});
  Pause(0.3);
  Hover(session.Preview(), at);
  Pause(1);
  session.Picture(picture);
}

void ChooseMaterial(Session& session, int item, const char* picture) {
  const Point2 material = session.Layout().Control(kMaterialButton);
  session.Preview().Click(material.h, material.v + kMenuBarRows);
  Pause(0.5);
  session.Preview().Click(material.h - 10, material.v + kMenuBarRows + 10 + kMenuItemRows * (item - 1) +
                                               kMenuItemRows / 2);
  Pause(1);
  // A lamp just lit may ask to warm up: Ignore, its default, goes on.
  if (Showing("Scanner Warm-Up") == 1) Key("Return");
  Pause(2);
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

  ReadAt(session, at, "info-colour");
  const std::vector<std::uint8_t> heading = Pixels(info, kDensityHeading);
  EXPECT_EQ(Pixels(info, kDensityLabels[0]), Pixels(info, kColourLabel)) << "colour: R under both";
  const struct {
    const char* name;
    const char* key;
    int presses;
  } kinds[] = {{"grey", "Down", 2}, {"line-art", "Up", 4}};  // Color, Color 16, Greyscale; round to Line Art
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ChooseImageType(session, kind.key, kind.presses, (std::string("type-menu-") + kind.name).c_str());
    ReadAt(session, at, (std::string("info-") + kind.name).c_str());
    EXPECT_EQ(Pixels(info, kDensityHeading), heading) << "the heading and its separator whole";
    EXPECT_EQ(Pixels(info, kDensityLabels[0]), Pixels(info, kColourLabel)) << "one grey (K) under both";
    EXPECT_NE(Pixels(info, kDensityLabels[0]), Pixels(info, kBlankLabel)) << "the grey density named";
    EXPECT_EQ(Pixels(info, kDensityLabels[1]), Pixels(info, kBlankLabel)) << "no second density";
  }

  // Right from the Quasset menu passes the greyed File menu for Edit.
  const std::vector<std::uint8_t> fileAtRest = Pixels(session.Preview(), kFileTitle);
  session.Preview().Click(30, kMenuBarRows / 2);
  Pause(0.5);
  Key("Right");
  Pause(0.5);
  session.Picture("host-menu-right");
  EXPECT_EQ(Pixels(session.Preview(), kFileTitle), fileAtRest) << "the greyed File menu opened";
  Key("Escape");
  Pause(0.5);
  // Pulled down by a click it opens, its item at the menus' size.
  session.Preview().Click(Centre(kFileTitle).h, Centre(kFileTitle).v);
  Pause(0.5);
  session.Picture("file-menu-clicked");
  Key("Escape");
  Pause(0.5);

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
  ChooseMaterial(session, kPositiveFilmItem, "positive");
  const std::vector<std::uint8_t> profile = Pixels(session.Settings(), kProfileRow);
  ChooseMaterial(session, kNegativeFilmItem, "negative");
  EXPECT_NE(Pixels(session.Settings(), kProfileRow), profile) << "a negative shows its film type there";
  ChooseMaterial(session, kPositiveFilmItem, "positive-again");
  EXPECT_EQ(Pixels(session.Settings(), kProfileRow), profile) << "the slide shows a film type";
  session.Quit();
}

}  // namespace
