// SPDX-License-Identifier: GPL-3.0-or-later
// A person's road with a colour negative in the film holder: the material
// button set to Negative Film (the calibration reminder put off at the
// start does not come again; the negative scan settings window comes up),
// the settings window opened out, Preview (the holder with its two
// strips), a scan frame drawn over one frame, another film type chosen in
// the negative scan settings window, Scan into a TIFF. The TIFF shows that
// frame's scene, positive (its light and dark go the scene's way, not the
// film's). The film chosen is kept as a preset, which brings it back after
// Quasset is started again. On a second road the holder's template scans two
// frames of the first strip in one go, each into its own file, positive.
// With a lamp just switched on, the preview's status says that the scanner
// waits for it.
#include "XvfbSession.h"

#include <simscanner/originals/Film.h>
#include <xdesktop/XScreen.h>
#include <testsupport/GroundTruth.h>
#include <testsupport/ScopedEnv.h>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace xvfbroad;
using simscanner::originals::Film;
using simscanner::originals::FilmKind;

// The negative scan settings window's film-type pop-up.
constexpr int kPresetItem = 1, kFilmTypeItem = 3;
// Where a job's settings file keeps its film: the film-table index and the
// brand and film type named (the settings block from byte 336).
constexpr std::size_t kFilmIndexAt = 336 + 732, kFilmNamesAt = 336 + 2968, kFilmNamesSize = 64;

// The film of the negative job stored in the settings folder (empty when
// there is none): its index and names as bytes.
std::string FilmOfJob(const std::string& folder) {
  for (const auto& [name, bytes] : JobFiles(folder))
    if ((name.find(".nsj") != std::string::npos || name.find("Negative") != std::string::npos) &&
        bytes.size() >= kFilmNamesAt + kFilmNamesSize)
      return bytes.substr(kFilmIndexAt, 2) + bytes.substr(kFilmNamesAt, kFilmNamesSize);
  return {};
}
// Where a job's settings file keeps its colour temperature in kelvin: a
// big-endian 16-bit word of the settings block.
constexpr std::size_t kTemperatureAt = 336 + 2894;

// The colour temperature of the negative job stored in the settings
// folder; 0 when there is none.
unsigned TemperatureOfJob(const std::string& folder) {
  for (const auto& [name, bytes] : JobFiles(folder))
    if ((name.find(".nsj") != std::string::npos || name.find("Negative") != std::string::npos) &&
        bytes.size() >= kTemperatureAt + 2)
      return unsigned(std::uint8_t(bytes[kTemperatureAt])) << 8 | std::uint8_t(bytes[kTemperatureAt + 1]);
  return 0;
}
// The frame chosen: the second of the top strip.
constexpr int kChosenFrame = 1;
// The settings context menu's Templates... item, the scan-job window's Mark
// button, and the frames of the holder's first strip that the template's
// first line variant gives a job each, all marked for scanning.
constexpr int kContextMenu = 0, kTemplatesItem = 5;
constexpr SInt16 kMarkButton = 19007;
constexpr int kTemplateJobs = Film::kFramesPerStrip, kFramesScanned = 2;

// The luminance of the film's scene (its linear reflectance brought to a
// display's gamma) over the holder at `dpi`, `width` pixels a row.
std::vector<float> HolderAt(double dpi, int* width) {
  const Film film(FilmKind::ColourNegative);
  const auto bounds = film.Bounds();
  const auto w = std::uint32_t(bounds.right() * dpi), h = std::uint32_t(bounds.bottom() * dpi);
  std::vector<std::uint16_t> scene(std::size_t(w) * h * 3);
  simscanner::originals::Strip strip;
  strip.count = h;
  strip.scene = scene.data();
  EXPECT_TRUE(film.Render({0, 0, dpi, dpi, w, h}, strip));
  std::vector<float> luminance(std::size_t(w) * h);
  for (std::size_t i = 0; i < luminance.size(); ++i) {
    const double y = (0.25 * scene[3 * i] + 0.5 * scene[3 * i + 1] + 0.25 * scene[3 * i + 2]) / 65535.0;
    luminance[i] = float(std::pow(y, 1 / 2.2));
  }
  *width = int(w);
  return luminance;
}

// A file lies within this many inches of where its job's frame was set, at
// each edge and in each size (its placement on the scene falls within two
// pixels at 300 dpi); a frame drawn on the preview, within two of the
// preview's pixels more.
constexpr double kPlacedWithin = 0.02;

// The file shows the holder's scene positive (its luminance matches the
// scene's, not the film's), taken from `left, top` and `width` by `height`
// inches of the holder, each within `within` inches.
void ExpectSceneAt(const Picture& picture, double left, double top, double width, double height, double within,
                   const std::string& what) {
  int holderWidth = 0;
  const std::vector<float> holder = HolderAt(picture.dpi, &holderWidth);
  const Placement at = Place(picture, holder, holderWidth);
  ASSERT_GT(at.correlation, 0.8) << what << " does not show the scene positive";
  EXPECT_NEAR(at.x / picture.dpi, left, within) << what << ": its left edge";
  EXPECT_NEAR(at.y / picture.dpi, top, within) << what << ": its top edge";
  EXPECT_NEAR(picture.width / picture.dpi, width, within) << what << ": its width";
  EXPECT_NEAR(picture.height / picture.dpi, height, within) << what << ": its height";
}

// The mean level the preview shows inside a frame of the film (a little
// within its edges, where no frame line is drawn).
double FrameShown(Session& session, int index) {
  const auto frame = Film::Frame(index);
  const Ruled rulers = session.Rulers();
  const Point2 from = rulers.At(frame.left + frame.width / 4, frame.top + frame.height / 4);
  const Point2 to = rulers.At(frame.right() - frame.width / 4, frame.bottom() - frame.height / 4);
  return ContentMean(session.Preview(), from.h, from.v + kMenuBarRows, to.h, to.v + kMenuBarRows);
}

// The colours inside a job's thumbnail (the middle of the scan-job list's
// thumbnail column in that row): a picture of film has many, the stock
// picture of a job without one two.
int ThumbnailColours(Session& session, int row) {
  constexpr int kThumbnailColumn = 221, kHalfWidth = 14, kHalfHeight = 8;
  const Point2 name = JobRow(row);
  return ContentColours(session.Jobs(), kThumbnailColumn - kHalfWidth, name.v - kHalfHeight,
                        kThumbnailColumn + kHalfWidth, name.v + kHalfHeight);
}

// The colours of the text part of the settings window's film-type pop-up
// (it takes the scanner profile pop-up's place): a film's name brings the
// grey levels of its letters, a blank one only the pop-up's shading.
int FilmTypeColours(Session& session) {
  constexpr int kTextLeft = 50, kTextRight = 40, kHalfHeight = 5;
  const Point2 popup = session.Layout().Control(kFilmTypePopup);
  return ContentColours(session.Settings(), popup.h - kTextLeft, popup.v - kHalfHeight, popup.h + kTextRight,
                        popup.v + kHalfHeight);
}

// What the preview shows over a scan frame drawn from `from` to `to` (in
// its content, the menu bar's rows not counted), kept as a TIFF tagged
// with the display's profile (the colours the window shows), at the
// preview's scale.
struct Shown {
  std::string path;
  std::array<int, 3> levels{};  // the levels each channel takes there
};
Shown KeepShown(Session& session, Point2 from, Point2 to, double dpi, const std::string& path) {
  Shown shown;
  const int width = to.h - from.h, height = to.v - from.v;
  const std::vector<std::uint8_t> pixels =
      ContentPixels(session.Preview(), from.h, from.v + kMenuBarRows, to.h, to.v + kMenuBarRows);
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height) * 3) return shown;
  for (int c = 0; c < 3; ++c) {
    std::array<bool, 256> seen{};
    for (std::size_t i = std::size_t(c); i < pixels.size(); i += 3) seen[pixels[i]] = true;
    shown.levels[std::size_t(c)] = int(std::count(seen.begin(), seen.end(), true));
  }
  const char* stage = std::getenv("SUITE_STAGE");
  const std::string profile =
      ReadAll(std::string(stage ? stage : "") + "/share/scanner-suite/System/ColorSync/Profiles/Display.PF");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif || profile.empty()) return shown;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi));
  TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tif, TIFFTAG_ICCPROFILE, std::uint32_t(profile.size()), profile.data());
  bool written = true;
  for (int y = 0; y < height && written; ++y)
    written = TIFFWriteScanline(tif, const_cast<std::uint8_t*>(pixels.data()) + std::size_t(y) * std::size_t(width) * 3,
                                std::uint32_t(y)) == 1;
  TIFFClose(tif);
  if (written) shown.path = path;
  return shown;
}

// The preview kept against the file scanned from the same frame, each read
// through its profile: cells of 8 x 8 preview pixels, the file over the
// same part of the frame (the preview's pixels were kept from `inset`
// inches inside the frame's top left corner).
testsupport::Summary ShownAgainstFile(const std::string& shownPath, const std::string& filePath, double inset) {
  testsupport::TruthImage shown, file;
  EXPECT_TRUE(shown.Read(shownPath)) << shown.Error();
  EXPECT_TRUE(file.Read(filePath)) << file.Error();
  const testsupport::Placement shownAt{inset, inset, shown.XDpi(), shown.YDpi()}, fileAt{0, 0, file.XDpi(), file.YDpi()};
  constexpr int kCell = 8;
  std::vector<testsupport::Pair> pairs;
  for (long y = 1; y + kCell < shown.Height(); y += kCell)
    for (long x = 1; x + kCell < shown.Width(); x += kCell) {
      const simscanner::originals::Rect cell{inset + x / shown.XDpi(), inset + y / shown.YDpi(), kCell / shown.XDpi(),
                                             kCell / shown.YDpi()};
      pairs.push_back({"cell at " + std::to_string(x) + "," + std::to_string(y), file.MeanLab(fileAt.Pixels(cell)),
                       shown.MeanLab(shownAt.Pixels(cell))});
    }
  return testsupport::Summarise(pairs, testsupport::DeltaE00, "ΔE00");
}

// The pixels across the middle of the line that names the film there.
std::vector<std::uint8_t> FilmTypeText(Session& session) {
  constexpr int kMiddleRows = 3;
  const Area a = FilmTypeArea(session);
  return ContentPixels(session.Settings(), a.left, a.top + kMiddleRows, a.right, a.bottom - kMiddleRows);
}

// The far right of the preview's status text, where a line as long as the
// lamp's reaches and "Preparing the preview" does not: whether text shows
// there (dark pixels).
bool LongStatusShows(const xdesktop::DesktopWindow& preview) {
  constexpr int kRightMargin = 20, kWidth = 90, kBottomTop = 17, kBottomEnd = 3;
  const Point2 size = ContentSize(preview);
  return ContentShares(preview, size.h - kRightMargin - kWidth, size.v - kBottomTop, size.h - kRightMargin,
                       size.v - kBottomEnd)
             .dark > 0.02;
}

// Quasset started on a scanner whose lamp was just switched on and warms
// for `seconds` (`again`: started again, in the same folders); false (with
// a test failure) when its windows do not come.
bool StartWithAColdLamp(Session& session, const char* seconds, bool again = false) {
  const testsupport::ScopedEnv cold("SUITE_SIM_LAMP", "cold"), warmUp("SUITE_SIM_WARMUP", seconds);
  return again ? session.Restart() : session.Start();
}

// A lamp just switched on: Preview answers the warm-up question with Ignore,
// and while the scanner waits for the lamp the status says so (a long line,
// in the picture); Stop, clicked as a person clicks it, ends the wait and
// the preview is idle again, with no alert: the lamp warms for an hour, and
// the wait's own end (the scanner's time-out, two minutes into it) would
// have failed the preview.
TEST(XvfbFilm, AColdLampsWaitIsSaidInThePreviewsStatus) {
  Session session("negative", "xvfb-film-lamp");
  ASSERT_TRUE(StartWithAColdLamp(session, "3600"));
  const int alertsBefore = Showing("Quasset");
  constexpr SInt16 kPreviewButton = 143;
  const Point2 preview = session.Layout().Control(kPreviewButton);
  session.Preview().Click(preview.h, preview.v + kMenuBarRows);
  const bool said = WaitFor([&] {
    if (Showing("Scanner Warm-Up") == 1) Key("Return");  // Ignore
    return LongStatusShows(session.Preview());
  });
  session.Picture("lamp-warming");
  ASSERT_TRUE(said) << "the status never said the lamp was warming\n" << session.Said();
  // Stop takes the Preview button's place while the preview runs; the
  // pointer goes a little aside (a move to where it already rests would wait
  // for a motion that never comes).
  constexpr int kAside = 4;
  session.Preview().Click(preview.h + kAside, preview.v + kMenuBarRows);
  // Ended: the status's long line gone in two looks in a row (not a
  // redraw caught half way).
  int quiet = 0;
  const bool ended = WaitFor([&] {
    quiet = LongStatusShows(session.Preview()) ? 0 : quiet + 1;
    return quiet == 2;
  });
  session.Picture("lamp-wait-stopped");
  EXPECT_TRUE(ended) << "Stop did not end the lamp's wait\n" << session.Said();
  EXPECT_EQ(Showing("Quasset"), alertsBefore) << "the wait ended in a failure, not by Stop\n" << session.Said();
  EXPECT_EQ(Showing("Scanner Warm-Up"), 0);
  session.Quit();
}

// The film lamp just switched on: Scan (the save dialog answered) asks for
// the lamp's warm-up, and Cancel there brings the windows back as Stop in
// the progress window does, with nothing written and no failure said (all
// windows closed, the scan "could not start"), the preview at the scale it
// had (its blank page of the holder fitted to the window). `way` answers
// the warm-up (Cancel clicked, or Escape).
void CancelTheWarmUp(Session& session, const char* way) {
  SCOPED_TRACE(way);
  const double scale = session.Rulers().dpi;
  ASSERT_GT(scale, 0) << "the preview's rulers cannot be read";
  constexpr SInt16 kScanButton = 148, kWarmUpDialog = 3600, kCancelItem = 2;
  const Point2 scan = session.Layout().Control(kScanButton);
  session.Preview().Click(scan.h, scan.v + kMenuBarRows);
  ASSERT_TRUE(session.Window("Save scanned images as").Found());
  Type(way);
  Key("Return");
  const xdesktop::DesktopWindow warmUp = session.Window("Scanner Warm-Up");
  ASSERT_TRUE(warmUp.Found()) << "the cold lamp asked for no warm-up";
  session.Picture(std::string("warm-up-") + way);
  if (std::string(way) == "escape") {
    Key("Escape");
  } else {
    const Point2 cancel = Layouts(Layouts::FrameworkDialog("T3_DLGScannerWarmupDlg")).Item(kWarmUpDialog, kCancelItem);
    warmUp.Click(cancel.h, cancel.v);
  }
  EXPECT_TRUE(WaitUntilGone("Scanner Warm-Up")) << way << " left the warm-up open";
  ASSERT_TRUE(session.WindowsBack()) << way << " in the warm-up";
  double back = 0;
  EXPECT_TRUE(WaitFor([&] { return (back = session.Rulers().dpi) > 0; })) << "the preview's rulers cannot be read";
  session.Picture(std::string("back-after-") + way);
  EXPECT_EQ(Showing("Quasset"), 0) << "an alert came with the windows";
  EXPECT_EQ(back, scale) << "the preview's scale changed";
}

// Quasset ended after a cancelled warm-up: no failure said, no file left.
void ExpectEndedCancelled(Session& session) {
  const std::string documents = session.Folders().Documents();
  session.Quit();
  const std::string said = session.Said();
  EXPECT_EQ(said.find("could not start"), std::string::npos) << said;
  EXPECT_NE(said.find("The scan was cancelled"), std::string::npos) << said;
  EXPECT_TRUE(std::filesystem::is_empty(documents)) << "a file was left";
}

// Cancel in the warm-up, and Escape there in the next start (its lamp just
// switched on again: the warm-up is asked for while the lamp's first three
// minutes run, however long a busy machine takes to reach the question),
// each bring the windows back; Quasset ends cleanly, and its next start
// asks about no jobs left marked.
TEST(XvfbFilm, CancelInTheWarmUpBringsTheWindowsBack) {
  Session session("negative", "xvfb-film-warm-up-cancel");
  ASSERT_TRUE(StartWithAColdLamp(session, "60"));
  ASSERT_TRUE(NegativeFilmChosen(session).Found());
  ASSERT_NO_FATAL_FAILURE(CancelTheWarmUp(session, "cancel"));
  ExpectEndedCancelled(session);

  // Started again: the windows come up, on film, with no question about
  // marked jobs (an alert of Quasset's in front of them).
  ASSERT_TRUE(StartWithAColdLamp(session, "60", /*again=*/true));
  EXPECT_EQ(Showing("Quasset"), 0) << "the start asked about jobs left marked";
  ASSERT_TRUE(session.Window("Negative Scan Settings").Found()) << "the film was not kept";
  ASSERT_NO_FATAL_FAILURE(CancelTheWarmUp(session, "escape"));
  ExpectEndedCancelled(session);
}

// A warm lamp, the first scan of the run on film (the preview lit no film
// lamp before it): no warm-up dialog, not even one of 00:00 for a moment.
TEST(XvfbFilm, AWarmLampScansWithoutAWarmUp) {
  Session session("negative", "xvfb-film-warm-lamp");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(NegativeFilmChosen(session).Found());
  const std::string file = session.Scan("Warm");
  EXPECT_FALSE(file.empty());
  session.Picture("scanned");
  session.Quit();
}

TEST(XvfbFilm, AColourNegativeComesOutPositive) {
  Session session("negative", "xvfb-film");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.OpenSettingsOut());

  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());
  // A favourite of the job's film, added in the favourites dialog that the
  // settings window's Film Type opens (its fourth item): Settings names it.
  const std::vector<std::uint8_t> filmNamed = FilmTypeText(session);
  ASSERT_TRUE(FavouriteAdded(session, "Daylight"));
  EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(session.Settings(), FilmTypeArea(session), "Daylight", kPopUpText); }))
      << "Settings does not name the favourite";
  session.Picture("favourite-named");
  const std::vector<std::uint8_t> favouriteNamed = FilmTypeText(session);
  // The preview in front again for the frame's drag.
  ActivateByTitle(session.Preview());

  // The chosen frame: a scan frame drawn over it, a little inside its edges
  // (from its top left corner, outside the frame the job starts with).
  const auto frame = Film::Frame(kChosenFrame);
  constexpr double kInset = 0.05;
  const Ruled rulers = session.Rulers();
  ASSERT_GT(rulers.dpi, 0) << "the preview's rulers cannot be read";
  const Point2 from = rulers.At(frame.left + kInset, frame.top + kInset);
  const Point2 to = rulers.At(frame.right() - kInset, frame.bottom() - kInset);
  session.DrawFrame(from.h, from.v, to.h, to.v);

  // Another film type: the item under the one shown.
  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Point2 filmType = negativeLayout.Item(kNegativeSettings, kFilmTypeItem);
  // A few pixels inside the frame's outline, what the preview shows of the
  // frame through the film (the pointer away from it).
  constexpr int kOutline = 3;
  const auto frameShown = [&] {
    return ContentPixels(session.Preview(), from.h + kOutline, from.v + kOutline + kMenuBarRows, to.h - kOutline,
                         to.v - kOutline + kMenuBarRows);
  };
  const std::vector<std::uint8_t> throughTheFirst = frameShown();
  ActivateFromTheRight(negative);
  ChooseLooking(session, negative, filmType, Point2{filmType.h, filmType.v + kMenuItemHeight}, "film-type");
  // Settings now names that film, not the favourite, whole: its end tells
  // it from the first film (its speed).
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<std::uint8_t> named = FilmTypeText(session);
    return named != favouriteNamed && named != filmNamed;
  })) << "Settings names the favourite, or the first film";
  // The preview shows the frame through that film once it is drawn anew (a
  // film's table is worked out for the whole display before it is drawn).
  xdesktop::RunProgram({"xdotool", "mousemove", "--sync", "640", "1000"});
  EXPECT_TRUE(WaitFor([&] { return frameShown() != throughTheFirst; })) << "the preview does not show the other film";
  session.Picture("frame-shown");
  const Shown shown = KeepShown(session, Point2{from.h + kOutline, from.v + kOutline},
                                Point2{to.h - kOutline, to.v - kOutline}, rulers.dpi,
                                session.Folders().path + "/shown.tif");
  ASSERT_FALSE(shown.path.empty()) << "the preview's pixels cannot be kept";

  // What is set now kept as a preset: Add Preset... of the preset pop-up
  // (a line, Custom, a line, Add Preset..., Remove Presets... while there
  // is none), named in the name dialog.
  const Point2 preset = negativeLayout.Item(kNegativeSettings, kPresetItem);
  ChooseLooking(session, negative, preset, Point2{preset.h, preset.v + 2 * kMenuItemHeight}, "add-preset");
  ASSERT_TRUE(session.Window("Save Settings").Found()) << "Add Preset... asked for no name";
  Retype("Studio");
  session.Picture("preset-named");
  Key("Return");
  ASSERT_TRUE(WaitUntilGone("Save Settings"));

  Picture picture;
  ASSERT_TRUE(session.ScanAndQuit("Negative", kHolderShown, &picture, true));
  const std::string scanned = FilmOfJob(session.Folders().ScannerContext());
  ASSERT_FALSE(scanned.empty()) << "no negative job was stored";

  // The preview showed what the file holds: the same colours, and no
  // contour bands (each channel takes as many levels over the frame as a
  // smooth scene does).
  const testsupport::Summary against = ShownAgainstFile(shown.path, session.Folders().Documents() + "/Negative.tif", kOutline / rulers.dpi);
  std::printf("the negative's preview against its file: %s\n", against.text.c_str());
  EXPECT_LE(against.mean, 3) << against.text;
  for (int c = 0; c < 3; ++c) EXPECT_GE(shown.levels[std::size_t(c)], 100) << "channel " << c << " in bands";

  // The frame's scene, the right way round (the file's luminance rises with
  // the scene's; a negative's would fall), from where the frame was drawn.
  ExpectSceneAt(picture, frame.left + kInset, frame.top + kInset, frame.width - 2 * kInset,
                frame.height - 2 * kInset, kPlacedWithin + 2 / rulers.dpi, "the file");

  // Started again: another film type, then the preset (now first in its
  // pop-up, two rows above Custom) gives the job the film it kept.
  ASSERT_TRUE(session.Restart());
  const xdesktop::DesktopWindow again = session.Window("Negative Scan Settings");
  ASSERT_TRUE(again.Found()) << "negative film was not kept";
  // The job shows its frame of the overview the last run stored.
  EXPECT_GT(ThumbnailColours(session, 1), 10) << "the job's thumbnail shows no film after the restart";
  ActivateFromTheRight(again);
  ChooseLooking(session, again, filmType, Point2{filmType.h, filmType.v - kMenuItemHeight}, "other-film");
  ChooseLooking(session, again, preset, Point2{preset.h, preset.v - 2 * kMenuItemHeight}, "apply-preset");
  session.Quit();
  EXPECT_EQ(FilmOfJob(session.Folders().ScannerContext()), scanned) << "the preset did not bring its film back";
}

// The alert that came over the windows titled Quasset (the small Quasset
// window and the alerts) since `before` showed; empty when none did within
// kHung seconds.
std::string NewAlert(const std::vector<std::string>& before) {
  std::string alert;
  WaitFor([&] {
    for (const std::string& id : ShowingIds("Quasset"))
      if (std::find(before.begin(), before.end(), id) == before.end()) {
        alert = id;
        return true;
      }
    return false;
  });
  return alert;
}

// A click at the place of a standard alert's OK: the rightmost button, at
// its bottom right.
void ClickAlertsOK(const std::string& alert) {
  int x = 0, y = 0, width = 0, height = 0;
  ASSERT_TRUE(XClientRect(std::stoul(alert), &x, &y, &width, &height));
  constexpr int kMarginAndHalfButton = 16 + 40, kMarginAndHalfHeight = 16 + 10;
  xdesktop::RunProgram({"xdotool", "mousemove", "--window", alert, "--sync", std::to_string(width - kMarginAndHalfButton),
                        std::to_string(height - kMarginAndHalfHeight), "click", "1"});
}

// Save Film Table under a name too long for a film table: the alert that
// refuses it closes with a click on its OK, with Escape and with Return in
// turn (none of them reaching the save dialog behind it, where Return would
// press Save again), and each time the save dialog stays, the edits in it.
void RefusedNamesAlertCloses(Session& session, const xdesktop::DesktopWindow& editor) {
  const Layouts editorLayout(Layouts::FrameworkDialog("T3_DLGFilmTable"));
  const Point2 save = editorLayout.Item(kFilmTableScreen, kFilmTableSaveButton);
  editor.Click(save.h, save.v);
  ASSERT_TRUE(session.Window("Save Film Table").Found()) << "Save... opened no dialog";
  const struct {
    const char* name;
    void (*hand)(const std::string& alert);
  } closings[] = {{"a click on OK", ClickAlertsOK},
                  {"Escape", [](const std::string&) { Key("Escape"); }},
                  {"Return", [](const std::string&) { Key("Return"); }}};
  for (const auto& closing : closings) {
    const std::vector<std::string> before = ShowingIds("Quasset");
    Retype(std::string(40, 'x'));
    Key("Return");
    const std::string alert = NewAlert(before);
    ASSERT_FALSE(alert.empty()) << "the name too long was not refused";
    session.Picture("film-table-name-refused");
    closing.hand(alert);
    WaitFor([&] { return ShowingIds("Quasset") == before; });
    // Nothing to wait for: the time another alert, or the save dialog
    // closing, would take to show had the key or click reached the dialog.
    Pause(1);
    EXPECT_EQ(ShowingIds("Quasset"), before) << closing.name << " left the alert, or brought another";
    EXPECT_EQ(Showing("Save Film Table"), 1) << closing.name << " closed the save dialog";
  }
  Key("Escape");
  ASSERT_TRUE(WaitUntilGone("Save Film Table"));
}

// The shipped colour negative's film table bent by a drag in the film-table
// editor (Film Table... of the negative scan settings window, the red
// curve, its eighth point pulled up): the preview of the holder follows
// (its frames redder), and Cancel puts the film back. With the colour
// temperature then set to its warmest, a bent table saved from the editor
// as a film of its own leaves the job that temperature, in its file too;
// a name refused before that is said in an alert that closes with a click,
// Escape and Return alike, the edits kept.
TEST(XvfbFilm, TheFilmTableEditorBendsAShippedColourNegative) {
  Session session("negative", "xvfb-film-table");
  ASSERT_TRUE(session.Start());
  const xdesktop::DesktopWindow negative = NegativeFilmPreviewed(session);
  ASSERT_TRUE(negative.Found());
  const auto redOver = [&](int index) {
    const auto frame = Film::Frame(index);
    const Ruled rulers = session.Rulers();
    const Point2 from = rulers.At(frame.left + frame.width / 4, frame.top + frame.height / 4);
    const Point2 to = rulers.At(frame.right() - frame.width / 4, frame.bottom() - frame.height / 4);
    const std::vector<std::uint8_t> pixels =
        ContentPixels(session.Preview(), from.h, from.v + kMenuBarRows, to.h, to.v + kMenuBarRows);
    double red = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 3) red += double(pixels[i]) - pixels[i + 2];
    return pixels.empty() ? 0.0 : red / double(pixels.size() / 3);
  };
  const double before = redOver(0);

  // The red curve's eighth point dragged up.
  const xdesktop::DesktopWindow editor = FilmTableEditorOnRed(session, negative);
  ASSERT_TRUE(editor.Found());
  const Layouts editorLayout(Layouts::FrameworkDialog("T3_DLGFilmTable"));
  const Point2 point = kRedPoint;
  using xdesktop::RunProgram;
  constexpr int kBend = 30;
  editor.Drag(point.h, point.v, point.h, point.v - kBend);
  EXPECT_TRUE(WaitFor([&] { return redOver(0) > before + 3; })) << "the preview did not follow the bent red curve";
  session.Picture("red-bent");

  // Cancel: the film as it was.
  const Point2 cancel = editorLayout.Item(26100, 2);
  editor.Click(cancel.h, cancel.v);
  ASSERT_TRUE(WaitUntilGone("Film Table Editor"));
  EXPECT_TRUE(WaitFor([&] { return std::abs(redOver(0) - before) <= 2; })) << "Cancel left the bent film";
  session.Picture("cancelled");

  // The colour temperature slider's thumb (at the job's 5000 K, on a scale
  // of hundreds of kelvin from 40 to 85) dragged past its warm end.
  constexpr int kTemperatureSlider = 10, kSliderLowest = 40, kSliderHighest = 85, kKelvinAtStart = 5000;
  constexpr unsigned kWarmest = 8500;
  const Layouts negativeLayout(Layouts::FrameworkDialog("NegScanSetting"));
  const Rect slider = negativeLayout.ItemRect(kNegativeSettings, kTemperatureSlider);
  const int thumb = slider.left + (slider.right - slider.left) * (kKelvinAtStart / 100 - kSliderLowest) /
                                      (kSliderHighest - kSliderLowest);
  const int middle = (slider.top + slider.bottom) / 2;
  ActivateFromTheRight(negative);
  // The slider's words (its kelvin, right of it) change as it moves.
  const Point2 kelvin{slider.right + 30, middle};
  const std::vector<std::uint8_t> atStart = ShownAround(negative, kelvin, 25, 6);
  negative.Drag(thumb, middle, slider.right + 20, middle);
  EXPECT_TRUE(WaitFor([&] { return ShownAround(negative, kelvin, 25, 6) != atStart; }))
      << "the colour temperature did not change";
  session.Picture("warmest");
  // A table bent again and saved: named in its save dialog, the editor
  // closed with OK.
  const xdesktop::DesktopWindow saving = FilmTableEditorOnRed(session, negative);
  ASSERT_TRUE(saving.Found());
  BendRedCurve(saving);
  RefusedNamesAlertCloses(session, saving);
  ASSERT_TRUE(FilmTableSaved(session, saving, "Warm Studio"));
  session.Picture("saved-warmest");
  const std::string context = session.Folders().ScannerContext();
  session.Quit();
  EXPECT_EQ(TemperatureOfJob(context), kWarmest) << "saving the table lost the temperature the person set";
}

// The frames of a strip through the holder's template: Templates... of the
// settings menu, the first template ("35mm", its first line variant: the
// first strip) made into new settings, the jobs of all but the first two
// frames unmarked in the scan-job window, and one Scan: two files, each the
// scene of its frame, positive. The lamp lit by the preview asks for no
// warm-up.
TEST(XvfbFilm, TheStripTemplateScansTwoFramesIntoTheirFiles) {
  Session session("negative", "xvfb-film-template");
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(NegativeFilmPreviewed(session).Found());
  const double overview = FrameShown(session, 0);

  session.ChooseMenu(kContextMenu, kTemplatesItem);
  ASSERT_TRUE(session.Window("New Settings from a Template").Found()) << "Templates... opened nothing";
  Retype("Strip");
  session.Picture("template");
  Key("Return");
  ASSERT_TRUE(WaitUntilGone("New Settings from a Template"));
  // The holder's overview stays under the new frames, and each job's
  // thumbnail shows its frame of it.
  double shown = 0;
  EXPECT_TRUE(WaitFor([&] { return std::abs((shown = FrameShown(session, 0)) - overview) <= 12; }))
      << "the preview lost the holder's overview: " << shown << " where it showed " << overview;
  for (int row = 1; row <= kTemplateJobs; ++row)
    EXPECT_TRUE(WaitFor([&] { return ThumbnailColours(session, row) > 10; }))
        << "the thumbnail of job " << row << " shows no film";
  // The settings window names the film of the job the template gave.
  EXPECT_TRUE(WaitFor([&] { return FilmTypeColours(session) > 40; })) << "the settings window's film type is blank";
  session.Picture("template-jobs");

  // Mark over a marked job takes the mark off it.
  for (int row = kFramesScanned + 1; row <= kTemplateJobs; ++row) {
    const Point2 at = JobRow(row);
    session.Jobs().Click(at.h, at.v);
    session.PressJobButton(kMarkButton);
  }
  EXPECT_TRUE(WaitFor([&] {
    for (int row = 1; row <= kTemplateJobs; ++row)
      if (MarkShows(session.Jobs(), row) != (row <= kFramesScanned)) return false;
    return true;
  })) << "not the first two jobs alone marked";
  session.Picture("two-marked");

  ASSERT_FALSE(session.Scan("Frames").empty());
  session.Picture("scanned");
  const std::string documents = session.Folders().Documents();
  session.Quit();

  const std::vector<std::string> written = FilesIn(documents);
  ASSERT_EQ(written, (std::vector<std::string>{"Frames_1.tif", "Frames_2.tif"}));
  for (int i = 0; i < kFramesScanned; ++i) {
    Picture picture;
    ASSERT_TRUE(ReadTiff(documents + "/" + written[std::size_t(i)], &picture)) << written[std::size_t(i)];
    const auto frame = Film::Frame(i);
    ExpectSceneAt(picture, frame.left, frame.top, frame.width, frame.height, kPlacedWithin, written[std::size_t(i)]);
  }
}

}  // namespace
