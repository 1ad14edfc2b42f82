// SPDX-License-Identifier: GPL-3.0-or-later
// A job's film as a person meets it in every window. The frames of a strip
// of black-and-white negatives made into jobs by the holder's template, all
// of them selected in the scan-job window, given Black & White 400 in the
// negative scan settings window and scanned in one go: each file is as
// neutral as the preview showed it. A film saved in the film-table editor
// and a favourite chosen in the settings window: the settings window, the
// negative scan settings window and the job file name the same film, and
// after Quasset is started again still do.
#include "XvfbSession.h"

#include <simscanner/originals/Film.h>
#include <testsupport/GroundTruth.h>
#include <xdesktop/XScreen.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace xvfbroad;
using simscanner::originals::Film;

// The settings context menu's Templates... item, the scan-job window's
// Select All button.
constexpr int kContextMenu = 0, kTemplatesItem = 5;
constexpr SInt16 kSelectAllButton = 19008;
// The negative scan settings window's film-type pop-up.
constexpr int kFilmTypeItem = 3;
// Black & White 400 among the shipped films of the Generic brand: the
// colour negatives 100 to 800, then black and white 100 and 400.
constexpr int kBlackAndWhite400 = 6;
// A neutral picture's mean chroma stays below this (a b&w negative through
// a colour negative's table comes out orange, near 70).
constexpr double kNeutralChroma = 8;

// How far the middle of a job's thumbnail (the scan-job list's thumbnail
// column in that row) lies from grey: the mean difference between its
// largest and smallest channel.
double ThumbnailChroma(Session& session, int row) {
  constexpr int kThumbnailColumn = 221, kHalfWidth = 14, kHalfHeight = 8;
  const Point2 name = JobRow(row);
  const std::vector<std::uint8_t> pixels = ContentPixels(session.Jobs(), kThumbnailColumn - kHalfWidth, name.v - kHalfHeight,
                                                         kThumbnailColumn + kHalfWidth, name.v + kHalfHeight);
  double spread = 0;
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3)
    spread += std::max({pixels[i], pixels[i + 1], pixels[i + 2]}) - std::min({pixels[i], pixels[i + 1], pixels[i + 2]});
  return pixels.empty() ? 255.0 : spread / double(pixels.size() / 3);
}
constexpr double kNeutralThumbnail = 12;

// The negative scan settings window opened on the first layout lies in
// sight, over none of the four windows, the window manager's frames
// counted.
void ExpectClearOfTheFourWindows(Session& session, const xdesktop::DesktopWindow& negative) {
  const Area n = WholeWindow(negative);
  int screenWidth = 0, screenHeight = 0;
  ASSERT_TRUE(XScreenSize(&screenWidth, &screenHeight));
  EXPECT_TRUE(n.left >= 0 && n.top >= 0 && n.right <= screenWidth && n.bottom <= screenHeight)
      << "the negative scan settings lie off the screen: " << n.left << "," << n.top << " to " << n.right << ","
      << n.bottom;
  const std::pair<const char*, const xdesktop::DesktopWindow*> windows[] = {{"Preview", &session.Preview()},
                                                                            {"Settings", &session.Settings()},
                                                                            {"Information", &session.Information()},
                                                                            {"Scan Jobs", &session.Jobs()}};
  for (const auto& [name, window] : windows) {
    const Area w = WholeWindow(*window);
    EXPECT_TRUE(n.right <= w.left || w.right <= n.left || n.bottom <= w.top || w.bottom <= n.top)
        << "the negative scan settings at " << n.left << "," << n.top << " to " << n.right << "," << n.bottom
        << " lie over " << name << " at " << w.left << "," << w.top << " to " << w.right << "," << w.bottom;
  }
}

// The frames of the holder's first strip, each a job of the template, all
// selected with the scan-job window's Select All, Black & White
// 400 chosen in the negative scan settings window: every file the batch
// writes is neutral, as the preview shows every frame.
TEST(XvfbFilms, AFilmChosenForAllSelectedJobsReachesEachFile) {
  Session session("bw-negative", "xvfb-films-batch");
  ASSERT_TRUE(session.Start());
  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());
  ExpectClearOfTheFourWindows(session, negative);

  session.ChooseMenu(kContextMenu, kTemplatesItem);
  ASSERT_TRUE(session.Window("New Settings from a Template").Found()) << "Templates... opened nothing";
  Retype("Strip");
  Key("Return");
  ASSERT_TRUE(WaitUntilGone("New Settings from a Template"));
  session.PressJobButton(kSelectAllButton);
  EXPECT_TRUE(WaitFor([&] {
    for (int row = 1; row <= Film::kFramesPerStrip; ++row)
      if (SelectedShare(session.Jobs(), row) < 0.5) return false;
    return true;
  })) << "Select All left a frame's job unselected";
  session.Picture("all-selected");

  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Point2 filmType = negativeLayout.Item(kNegativeSettings, kFilmTypeItem);
  ActivateFromTheRight(negative);
  // The pop-up's menu opens with the job's film (the first) under the
  // pointer.
  ChooseLooking(session, negative, filmType,
                Point2{filmType.h, filmType.v + (kBlackAndWhite400 - 1) * kMenuItemHeight}, "black-and-white");
  xdesktop::RunProgram({"xdotool", "mousemove", "--sync", "640", "1000"});
  // Each job's thumbnail shows its frame grey, as the preview does.
  for (int row = 1; row <= Film::kFramesPerStrip; ++row)
    EXPECT_TRUE(WaitFor([&] { return ThumbnailChroma(session, row) < kNeutralThumbnail; }))
        << "the thumbnail of job " << row << " is not grey";
  session.Picture("preview-grey");

  ASSERT_FALSE(session.Scan("Batch").empty());
  session.Picture("scanned");
  const std::string documents = session.Folders().Documents();
  session.Quit();

  const std::vector<std::string> written = FilesIn(documents);
  ASSERT_EQ(written.size(), std::size_t(Film::kFramesPerStrip));
  for (const std::string& name : written) {
    testsupport::TruthImage file;
    ASSERT_TRUE(file.Read(documents + "/" + name)) << name << ": " << file.Error();
    const testsupport::LabD50 mean =
        file.MeanLab({file.Width() / 4, file.Height() / 4, 3 * file.Width() / 4, 3 * file.Height() / 4});
    std::printf("%s: L %.1f a %.1f b %.1f, chroma %.1f\n", name.c_str(), mean.L, mean.a, mean.b, mean.Chroma());
    EXPECT_LT(mean.Chroma(), kNeutralChroma) << name << " is not neutral: Lab " << mean.L << " " << mean.a << " "
                                             << mean.b;
  }
}

// The pixels of the text part of each window's film pop-up: the settings
// window's Film Type and the negative scan settings window's film type.
struct FilmShown {
  std::vector<std::uint8_t> settings, negative;
};
FilmShown FilmNamed(Session& session, const xdesktop::DesktopWindow& negative) {
  constexpr int kTextLeft = 50, kTextRight = 40, kHalfHeight = 5, kArrow = 24;
  const Point2 popup = session.Layout().Control(kFilmTypePopup);
  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Rect type = negativeLayout.ItemRect(kNegativeSettings, kFilmTypeItem);
  const int middle = (type.top + type.bottom) / 2;
  return FilmShown{ContentPixels(session.Settings(), popup.h - kTextLeft, popup.v - kHalfHeight, popup.h + kTextRight,
                                 popup.v + kHalfHeight),
                   ContentPixels(negative, type.left + 4, middle - kHalfHeight, type.right - kArrow, middle + kHalfHeight)};
}

// What both pop-ups show with the preview in front and the pointer off the
// windows (so that both show as they do at rest), once `holds` of it (a
// failure, saying `what`, when it never does); a picture of them.
FilmShown FilmNamedOnce(Session& session, const xdesktop::DesktopWindow& negative, const char* what,
                        const std::function<bool(const FilmShown&)>& holds) {
  ActivateByTitle(session.Preview());
  xdesktop::RunProgram({"xdotool", "mousemove", "--sync", "640", "1000"});
  FilmShown shown;
  EXPECT_TRUE(WaitFor([&] {
    shown = FilmNamed(session, negative);
    return !shown.settings.empty() && !shown.negative.empty() && holds(shown);
  })) << what << ": the windows do not name the film expected";
  session.Picture(what);
  return shown;
}

// A favourite ("Daylight") of the job's first film is added in Settings, a
// film ("Studio BW") saved in the film-table editor, then the favourite
// chosen in Settings: after each step the settings window and the negative
// scan settings window name the job's film, and Quasset started again
// shows the same in both.
TEST(XvfbFilms, EveryWindowNamesTheJobsFilmAcrossARestart) {
  Session session("negative", "xvfb-films-names");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.OpenSettingsOut());
  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());
  ExpectClearOfTheFourWindows(session, negative);
  // The job's first film, named in both.
  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Rect type = negativeLayout.ItemRect(kNegativeSettings, kFilmTypeItem);
  const FilmShown first = FilmNamedOnce(session, negative, "first-film", [&](const FilmShown&) {
    return ShowsTextIn(session.Settings(), FilmTypeArea(session), "Generic - Color Negative 100", kPopUpText) &&
           ShowsTextIn(negative, Area{type.left, type.top, type.right, type.bottom}, "Color Negative 100",
                       kDialogPopUpText);
  });

  // The favourite, named and added; Settings ticks it, of the job's film.
  ASSERT_TRUE(FavouriteAdded(session, "Daylight"));
  const FilmShown favourite = FilmNamedOnce(session, negative, "favourite", [&](const FilmShown& now) {
    return now.settings != first.settings && now.negative == first.negative;
  });
  EXPECT_FALSE(favourite.settings == first.settings) << "Settings does not tick the favourite";
  EXPECT_TRUE(favourite.negative == first.negative) << "the favourite is of the job's film";

  // A film saved in the film-table editor (the red curve's eighth point
  // pulled up, so that there is something to save), named in its save
  // dialog; Save (Return) closes the editor and gives the job the film.
  const xdesktop::DesktopWindow editor = FilmTableEditorOnRed(session, negative);
  ASSERT_TRUE(editor.Found());
  BendRedCurve(editor);
  ASSERT_TRUE(FilmTableSaved(session, editor, "Studio BW"));
  const FilmShown saved = FilmNamedOnce(session, negative, "film-saved", [&](const FilmShown& now) {
    return now.negative != first.negative && now.settings != first.settings && now.settings != favourite.settings;
  });
  EXPECT_FALSE(saved.negative == first.negative) << "the negative scan settings window does not name the saved film";
  EXPECT_FALSE(saved.settings == first.settings) << "Settings names the first film, not the saved one";
  EXPECT_FALSE(saved.settings == favourite.settings) << "Settings still ticks the favourite, not the saved film";

  // The favourite chosen in Settings: the first film again in both windows
  // (the pop-up opens with the job's film, its first item, under the
  // pointer; the favourite is its sixth).
  const Point2 filmPopup = session.Layout().Control(kFilmTypePopup);
  ChooseLooking(session, session.Settings(), filmPopup, Point2{filmPopup.h, filmPopup.v + 5 * kMenuItemHeight},
                "favourite-chosen");
  const FilmShown chosen = FilmNamedOnce(session, negative, "favourite-again", [&](const FilmShown& now) {
    return now.settings == favourite.settings && now.negative == first.negative;
  });
  EXPECT_TRUE(chosen.settings == favourite.settings) << "Settings does not tick the favourite chosen";
  EXPECT_TRUE(chosen.negative == first.negative) << "the negative scan settings window kept the saved film";

  session.Quit();
  ASSERT_TRUE(session.Restart());
  const xdesktop::DesktopWindow again = session.Window("Negative Scan Settings");
  ASSERT_TRUE(again.Found()) << "negative film was not kept";
  const FilmShown restarted = FilmNamedOnce(session, again, "restarted", [&](const FilmShown& now) {
    return now.settings == chosen.settings && now.negative == chosen.negative;
  });
  EXPECT_TRUE(restarted.settings == chosen.settings) << "Settings names another film after the restart";
  EXPECT_TRUE(restarted.negative == chosen.negative) << "the job is on another film after the restart";
  session.Quit();
}

}  // namespace
