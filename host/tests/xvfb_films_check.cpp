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

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace xvfbroad;
using simscanner::originals::Film;

// The settings context menu's Templates... item, the scan-job window's
// Select All button.
constexpr int kContextMenu = 0, kTemplatesItem = 5;
constexpr SInt16 kSelectAllButton = 19008;
// The negative scan settings window's layout and its film-type pop-up.
constexpr SInt16 kNegativeSettings = 16700;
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

// The frames of the holder's first strip, each a job of the template, all
// selected with the scan-job window's Select All, Black & White
// 400 chosen in the negative scan settings window: every file the batch
// writes is neutral, as the preview shows every frame.
TEST(XvfbFilms, AFilmChosenForAllSelectedJobsReachesEachFile) {
  Session session("bw-negative", "xvfb-films-batch");
  ASSERT_TRUE(session.Start());
  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());

  session.ChooseMenu(kContextMenu, kTemplatesItem);
  ASSERT_TRUE(session.Window("New Settings from a Template").Found()) << "Templates... opened nothing";
  Retype("Strip");
  Key("Return");
  ASSERT_TRUE(WaitUntilGone("New Settings from a Template"));
  Pause(2);
  session.PressJobButton(kSelectAllButton);
  Pause(1);
  session.Picture("all-selected");

  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Point2 filmType = negativeLayout.Item(kNegativeSettings, kFilmTypeItem);
  ActivateFromTheRight(negative);
  // The pop-up's menu opens with the job's film (the first) under the
  // pointer.
  ChooseLooking(session, negative, filmType,
                Point2{filmType.h, filmType.v + (kBlackAndWhite400 - 1) * kMenuItemHeight}, "black-and-white");
  xdesktop::RunProgram({"xdotool", "mousemove", "--sync", "640", "1000"});
  Pause(3);
  session.Picture("preview-grey");
  // Each job's thumbnail shows its frame grey, as the preview does.
  for (int row = 1; row <= Film::kFramesPerStrip; ++row)
    EXPECT_LT(ThumbnailChroma(session, row), kNeutralThumbnail) << "the thumbnail of job " << row << " is not grey";

  ASSERT_FALSE(session.Scan("Batch").empty());
  session.Picture("scanned");
  const std::string documents = session.Folders().Documents();
  session.Quit();

  std::vector<std::string> written;
  for (const auto& e : std::filesystem::directory_iterator(documents))
    if (e.is_regular_file()) written.push_back(e.path().filename().string());
  std::sort(written.begin(), written.end());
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

}  // namespace
