// SPDX-License-Identifier: GPL-3.0-or-later
// The steps a person's roads through Quasset share, on a virtual X server
// with a window manager (openbox): Quasset started in a throw-away home on
// the simulated scanner, the calibration reminder answered with Later, the
// windows waited for, the overview taken, a frame dragged, menus chosen
// with the pointer, buttons of the scan-job window pressed, a scan named in
// the save dialog and waited for, Quasset ended with Control-Q; clicks and
// keys go through the X server at the controls' places (read from the
// layouts Quasset shows where they are fixed), and each step leaves a
// picture of the screen. The files written are read back as a person's
// image program would read them, a settings context's job files byte for
// byte.
#pragma once

#include <toolbox/Folders.h>

#include <toolbox/MacTypes.h>
#include <testsupport/OwnFolders.h>
#include <xdesktop/XDesktop.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xvfbroad {

// Every wait of a step ends on what it waits for (Quasset's end, a window,
// its words, what the screen shows), with one ceiling against a hang.
using xdesktop::kHung;
using xdesktop::WaitFor;

// Rows of the host's menu bar that ride on top of the preview window's
// content (it is the backmost document window, which carries the bar).
constexpr int kMenuBarRows = 20;
// The preview's material pop-up, the last control of its tool bar.
constexpr SInt16 kMaterialButton = 18005;

struct Point2 {
  int h = 0, v = 0;
};
// A part of a window's content: its left, top, right and bottom.
struct Area {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Places in the settings window's content: the button that opens its tool
// rows out (the window starts folded) and the button of a tool row (0 the
// density range, 2 the tone curve, 3 brightness and contrast).
constexpr Point2 kSettingsExpandButton{15, 387};
constexpr Point2 SettingsToolButton(int row) { return Point2{57, 423 + 24 * row}; }
constexpr int kSettingsToolRows = 4;

// The middle of the name column of a row (1 first) of the scan-job list.
Point2 JobRow(int row);

// Not a wait for anything Quasset does: a person's hand (the pointer
// resting before a press), the time a test gives Quasset to do what it must
// not (and then checks that nothing happened), or the interval of a wait
// that looks more often than WaitFor. Each use says which.
void Pause(double seconds);
// An xdotool key (as "ctrl+a", "Return") or text typed, as a person does,
// into the window that has the keyboard.
void Key(const std::string& keys);
void Type(const std::string& text);
// Selects everything in the focused text field and types `text` over it.
void Retype(const std::string& text);
// Brings a window behind others to the front by a click on its empty top
// left corner (a click on a control of a window behind acts as well), and
// waits until it has the keyboard.
void Activate(const xdesktop::DesktopWindow& w);
// The same by a click on the window's title bar, for the window that
// carries the menu bar: a press on the bar leaves the window in front
// where it is.
void ActivateByTitle(const xdesktop::DesktopWindow& w);
// Waits until the window has the keyboard (a failure when it does not
// within kHung seconds).
void ExpectKeyboard(const xdesktop::DesktopWindow& w);
// Whether a menu is open (its pop-up window shows), and waits until one
// is, or none is any more (each a failure when it does not come within
// kHung seconds).
bool MenuOpen();
void ExpectMenuOpen();
void ExpectMenuClosed();
// The pixels of the open menu as the screen shows them, red, green and
// blue bytes row by row; empty when none is open.
std::vector<std::uint8_t> MenuShown();
// Whether the window's content shows anything drawn: three colours at
// least, where a window mapped a moment ago shows the one it lies on.
bool Drawn(const xdesktop::DesktopWindow& w);
// Selects a field's text and types over it, then Tab to the next field.
void TypeInto(const xdesktop::DesktopWindow& w, Point2 field, const std::string& text);
// Clicks at a point of a window's content twice in quick succession.
void DoubleClick(const xdesktop::DesktopWindow& w, int h, int v);
// Waits until no window of that title shows; false when one still does
// after `seconds`.
bool WaitUntilGone(const std::string& title, double seconds = kHung);
// The windows of that whole title that show now, by their ids, and how
// many they are.
std::vector<std::string> ShowingIds(const std::string& title);
int Showing(const std::string& title);
// The size of a window's content on the screen.
Point2 ContentSize(const xdesktop::DesktopWindow& w);
// The share of the pixels of a window's content from (left, top) to
// (right, bottom) drawn in the selection's colour (which is also the colour
// of a ticked box, a field's focus ring and an open menu's chosen row).
double AccentShare(const xdesktop::DesktopWindow& w, int left, int top, int right, int bottom);
// Whether the scan-job list shows a job's row (1 first): its name column
// there holds text (more colours than an empty row's one).
bool RowShows(const xdesktop::DesktopWindow& jobs, int row);
// The share of a row of the scan-job list, across its number and type
// columns, drawn in the selection's colour.
double SelectedShare(const xdesktop::DesktopWindow& jobs, int row);
// Whether a row's mark column shows the tick of a job marked for scanning.
bool MarkShows(const xdesktop::DesktopWindow& jobs, int row);

// The resources of one of the suite's resource files as Quasset reads them,
// by its path in the stage.
class Layouts {
 public:
  explicit Layouts(const std::string& path = Framework());
  // The framework's and the host's resources, and the resource file of one
  // of the framework's dialogs ("T3_DLGMorePrefs").
  static std::string Framework() { return TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc"); }
  static std::string Host() { return TBInstalledPath(kTBInstallData, "Quasset.rsrc"); }
  static std::string FrameworkDialog(const std::string& name) {
    return TBInstalledPath(kTBInstallBundles, "GlimmersetCore.framework/Contents/Resources/" + name + ".rsrc");
  }
  ~Layouts();
  Layouts(const Layouts&) = delete;
  Layouts& operator=(const Layouts&) = delete;
  bool Open() const { return file_ > 0; }
  // The centre of a control in its window's content.
  Point2 Control(SInt16 id) const;
  // The centre of a dialog item (1 first) in its dialog's content, and its
  // rectangle (top, left, bottom, right).
  Point2 Item(SInt16 list, int item) const;
  Rect ItemRect(SInt16 list, int item) const;
  // The row (0 first) of item `item` of menu `title` (0 first) of the
  // preview window's menu bar, as its menu shows it.
  int MenuRow(int title, int item) const;

 private:
  SInt16 file_ = -1;
};

// The shares of dark pixels (each channel below `darkBelow`) and light ones
// (each above 200) among those of the window's content from (left, top) to
// (right, bottom).
struct Shares {
  double dark = 0, light = 0;
};
Shares ContentShares(const xdesktop::DesktopWindow& w, int left, int top, int right, int bottom,
                     unsigned darkBelow = 80);
// The mean level of all channels there; -1 when the screen cannot be read.
double ContentMean(const xdesktop::DesktopWindow& w, int left, int top, int right, int bottom);
// The number of different colours there; -1 when the screen cannot be read.
int ContentColours(const xdesktop::DesktopWindow& w, int left, int top, int right, int bottom);
// The pixels there as the screen shows them, red, green and blue bytes row
// by row; empty when the screen cannot be read.
std::vector<std::uint8_t> ContentPixels(const xdesktop::DesktopWindow& w, int left, int top, int right, int bottom);
// How a window draws a text in the system font: its size, whether bold,
// and the grey it lies on (its glyphs' soft edges take some of it).
struct TextLook {
  int points;
  bool bold;
  UInt16 ground = 0xFFFF;
};
// An alert's message; a dialog's other words; the preview's status line;
// the words in a field of the four windows, on a pop-up of theirs, on a
// dialog's pop-up, and in the scan-job list.
constexpr TextLook kAlertText{12, true}, kDialogText{12, false}, kStatusText{11, false, 0xDDDD};
constexpr TextLook kFieldText{11, false}, kPopUpText{11, false, 0xEEEE}, kDialogPopUpText{12, false, 0xEEEE},
    kListText{10, false};
// Whether the content of the window with X identifier `windowId` shows
// `text` on one line as `look` draws it, dark on a light ground, glyph for
// glyph.
bool ShowsText(const std::string& windowId, const std::string& text, TextLook look = kAlertText);
// The same within a part of a window's content, which takes far less time
// to search.
bool ShowsTextIn(const xdesktop::DesktopWindow& w, const Area& a, const std::string& text, TextLook look);

using xdesktop::ReadAll;
// The job files of a settings context folder, by name, with their bytes;
// the identifiers a job file keeps of its job and of its blocks (which name
// memory of the run that wrote it) read as 0.
std::map<std::string, std::string> JobFiles(const std::string& folder);
// The files a scan left in a folder, temporaries included (not the
// folders there): their names, sorted.
std::vector<std::string> FilesIn(const std::string& folder);
// The byte ranges where two files differ, "offset+length: old>new ..." a
// line each; empty when they are the same.
std::string Differences(const std::string& was, const std::string& is);

// A throw-away home for Quasset's files, with the folder the save dialog
// opens in, and the simulated scanner carrying `original`.
struct Home {
  explicit Home(const char* original);
  ~Home();
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  std::string path;
  std::string Documents() const { return path + "/Documents"; }
  // The settings context the simulated scanner's jobs live in at first.
  std::string ScannerContext() const { return path + "/data/Korvessa/Scanner Engine R26QT"; }

 private:
  std::optional<testsupport::OwnFolders> folders_;
};

// The level below which every channel of an overview's dark parts lies: the
// preview shows the scanner's colours through the display's profile, which
// lifts the darkest levels of the chart a little.
constexpr unsigned kOverviewDark = 100;


// How often the screen changes between dark and light along the top edge
// of a part of the preview's content (the menu bar's rows not counted), on
// the rows about it: the marching ants of a frame drawn there change every
// four pixels.
int AntsAlong(const xdesktop::DesktopWindow& preview, const Area& a);

// The whole window on the screen: its content and the window manager's
// frame around it, title bar included (all 0 when it is not there).
Area WholeWindow(const xdesktop::DesktopWindow& w);

// A part of what the preview shows, in inches from its rulers' origin.
struct InchArea {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The preview's scale and origin as its rulers show them (the preview's
// size, and so its scale, follows the screen): the place in its content
// (the menu bar's rows not counted) of the rulers' zero, and the pixels
// between two of their inch marks; dpi 0 when the rulers cannot be read.
struct Ruled {
  double dpi = 0;
  int left = 0, top = 0;
  Point2 At(double h, double v) const;
  Area Over(const InchArea& a) const;
};

// Where the preview shows the chart once its overview is taken.
constexpr InchArea kChartShown{0, 0.25, 5.3, 4.45};
// Where the preview shows the film holder once its overview is taken: its
// two strips and the dark around them.
constexpr InchArea kHolderShown{0, 0.3, 7.5, 2.8};

struct Picture;

// Quasset on the desktop, from its start to its end; when it still runs as
// the session goes (a step failed), it is killed with it.
class Session {
 public:
  // `prefix` names the pictures: <prefix>-<step>-<what>.
  Session(const char* original, const char* prefix);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Starts Quasset, answers the calibration reminder with Later and waits
  // for its four windows, each on the screen. False (with a test failure)
  // when one never comes.
  bool Start();
  // Only starts Quasset: the calibration reminder is left to the caller.
  bool Launch();
  // Waits for the four windows after the calibration reminder was answered.
  bool AfterReminder();
  // Starts Quasset again in the same home after it ended (the calibration
  // reminder answered then is not due again) and waits for its windows.
  bool Restart();
  // Answers the calibration reminder (it comes at the start) with Later;
  // false (with a test failure) when it never comes within `seconds`.
  bool PutOffCalibration(double seconds);
  // Keeps a picture of the screen as the next step.
  void Picture(const char* what);
  void Picture(const std::string& what) { Picture(what.c_str()); }
  // Presses Preview and waits (at most `seconds`) until the preview window
  // shows the overview over `shown`, as its rulers measure: many dark and
  // many light pixels.
  bool Overview(InchArea shown, double seconds = 180);
  // Whether the preview window shows an overview there within `seconds`
  // (its dark parts below `darkBelow`: higher for a brightened job).
  bool ShowsOverview(InchArea shown, double seconds, unsigned darkBelow = kOverviewDark) const;
  // The preview's scale and origin, read from its rulers as the screen
  // shows them now.
  Ruled Rulers() const;
  // Drags a frame in the preview window's content, as drawn on the screen
  // (the menu bar's rows not counted).
  void DrawFrame(int fromH, int fromV, int toH, int toV);
  // Presses Scan, types `name` into the save dialog and waits until the
  // windows have gone and come back. The path of the file written (empty
  // when the scan never ended); a batch of jobs writes numbered files
  // beside it instead. The lamp is warm unless `lampJustLit` (a change of
  // material lights the other lamp): then the warm-up question may come,
  // and is answered with Ignore.
  std::string Scan(const char* name, const char* extension = ".tif", bool lampJustLit = false);
  // The end of a road that scans: Scan into `name`.tif (as above), the
  // windows back with the overview they showed before over `shown` (its
  // dark parts below `darkBelow`), a picture of them, the file read back
  // into `picture` and Quasset ended with Control-Q. False (with a test
  // failure) when no file came or it is not a TIFF of three samples a pixel
  // with a resolution.
  bool ScanAndQuit(const char* name, InchArea shown, xvfbroad::Picture* picture, bool lampJustLit = false,
                   unsigned darkBelow = kOverviewDark);
  // Waits for the four windows to show again after they went (a scan
  // started); false (with a test failure) when they do not come back within
  // kHung seconds.
  bool WindowsBack();
  // Brings the settings window forward and opens its tool rows out; false
  // (with a test failure) when the window has not grown by the rows, drawn
  // (text and outlines, not an empty background), within kHung seconds.
  bool OpenSettingsOut() const;
  // Clicks the title of menu `title` (0 first) of the preview window's own
  // menu bar and then item `item` (1 first) of the menu that opens.
  void ChooseMenu(int title, int item) const;
  // The same in the host's menu bar above it (Quasset, File, Edit); with a
  // name, a picture of the open menu is kept as a step before the item is
  // clicked.
  void ChooseHostMenu(int title, int item, const char* picture = nullptr);
  // Only clicks the title: the menu stays open until the next click. The
  // title's place across the window (-1, with a test failure, when it does
  // not show).
  int OpenHostMenu(int title);
  // Clicks a button of the scan-job window (by its control resource):
  // across from its layout, up from the window's bottom edge.
  void PressJobButton(SInt16 id) const;
  // Control-Q typed once the keyboard rests on the preview's windows;
  // checks that Quasset ended cleanly.
  void Quit();
  // Waits for Quasset to end by itself, as a close box, an answered
  // question or a signal ends it; its exit status, -1 (with a test
  // failure) when it was still running kHung seconds later and had to be
  // killed.
  int End();
  // Starts Quasset a second time in the same home, beside the one running,
  // and waits for that one to end: its exit status, -1 (with a test
  // failure, and a picture) when it was still running kHung seconds later
  // and had to be killed; what it said goes to `said`.
  int StartBeside(std::string* said);

  // A window of Quasset by its whole title, waited for at most `seconds`
  // and until the window manager has placed it.
  xdesktop::DesktopWindow Window(const std::string& title, double seconds = kHung) const;
  const xdesktop::DesktopWindow& Preview() const { return preview_; }
  const xdesktop::DesktopWindow& Settings() const { return settings_; }
  const xdesktop::DesktopWindow& Jobs() const { return jobs_; }
  const xdesktop::DesktopWindow& Information() const { return information_; }
  const Layouts& Layout() const { return layouts_; }
  const Home& Folders() const { return home_; }
  // What Quasset said on its output.
  std::string Said() const { return ReadAll(log_); }
  bool Running() const;
  // Sends Quasset a signal, as a terminal, the system or the end of a
  // session does.
  void Send(int signal) const;

 private:
  // Waits for the four windows, drawn and placed on the screen.
  bool FindWindows();
  // Answers the calibration reminder with Later.
  void PressLater(const xdesktop::DesktopWindow& reminder) const;
  // Waits until the keyboard focus has rested for half a second; false
  // when it has not within kHung seconds.
  bool KeyboardSettled() const;
  // Waits for a Quasset run to end; false (with a picture named `picture`)
  // when it was still running kHung seconds later.
  bool Ended(const xdesktop::Child& run, const char* picture);

  Layouts layouts_;
  Home home_;
  std::string prefix_, log_;
  int step_ = 0;
  xdesktop::Child quasset_;
  xdesktop::DesktopWindow preview_, settings_, information_, jobs_;
};

// The pixels of a window's content within `halfWidth` and `halfHeight` of
// `middle`: what a field or a control there shows, waited on to change as a
// step takes effect.
std::vector<std::uint8_t> ShownAround(const xdesktop::DesktopWindow& w, Point2 middle, int halfWidth, int halfHeight);
// The settings window's film-type pop-up (in the scanner profile pop-up's
// place), and the part of it that names the film, to the end of the name
// (the speed that tells two films of one brand apart), short of its arrow.
constexpr SInt16 kFilmTypePopup = 182;
Area FilmTypeArea(const Session& session);
// The settings window's words of the job's size in bytes, by its control
// resource; they change as a value typed into a field is taken.
constexpr SInt16 kJobSizeField = 16134;
// What a field of the settings window (by its control resource) shows in
// its middle, 44 by 10 pixels.
std::vector<std::uint8_t> SettingsField(const Session& session, SInt16 field);

// Whether the preview is as wide as its tool bar: its last control, the
// material pop-up (100 pixels wide), lies whole in it.
bool ShowsWholeToolBar(Session& session);

// The rows of a menu that a pop-up or a button opens.
constexpr int kMenuItemHeight = 16;

// Whether the menu's row under `at` (in the window's content) shows in the
// selection's colour.
bool Highlighted(const xdesktop::DesktopWindow& w, Point2 at);
// Presses on a pop-up at `from` in the window's content, keeps a picture of
// the menu it opens, moves to `to` and keeps one there once the item there
// is highlighted, and lets go.
void ChooseLooking(Session& session, const xdesktop::DesktopWindow& w, Point2 from, Point2 to, const char* what);
// The negative scan settings window brought to the front by a click on
// the empty top right corner of its content: the part of it that the
// preview, in front after a click there, leaves in sight.
void ActivateFromTheRight(const xdesktop::DesktopWindow& w);
// Negative Film chosen with the material button (its menu drops below it,
// Reflective first); the negative scan settings window that comes up, not
// found (with a test failure) when it does not.
xdesktop::DesktopWindow NegativeFilmChosen(Session& session);
// Negative Film chosen and the film holder previewed; the negative scan
// settings window, not found (with a test failure) when a step fails.
xdesktop::DesktopWindow NegativeFilmPreviewed(Session& session);

// The negative scan settings window's layout.
constexpr SInt16 kNegativeSettings = 16700;
// The film-table editor's screen items, and its curve item: 10 to 206
// across (input 0 to 65535), 232 up to 36 (output 0 to 65535). The red
// curve's eighth point of the shipped colour negative lies at input 9930,
// output 13934.
constexpr SInt16 kFilmTableScreen = 26130;
constexpr int kFilmTableSaveButton = 13;
constexpr int kCurveLeft = 10, kCurveBottom = 232, kCurveSpan = 196;
constexpr Point2 kRedPoint{kCurveLeft + kCurveSpan * 9930 / 65535, kCurveBottom - kCurveSpan * 13934 / 65535};
// The film-table editor opened by the negative scan settings window's Film
// Table... button, its red curve chosen; not found (with a test failure)
// when no editor opens.
xdesktop::DesktopWindow FilmTableEditorOnRed(Session& session, const xdesktop::DesktopWindow& negative);
// The red curve's eighth point dragged 20 rows up, and the curve waited for
// where the drag let it go (a failure when it does not come there).
void BendRedCurve(const xdesktop::DesktopWindow& editor);
// The pixels of the editor's curve item, as ContentPixels gives them.
std::vector<std::uint8_t> CurvePixels(const xdesktop::DesktopWindow& editor);
// Where the red curve lies in each column of the curve item's pixels: the
// mean row of its pure red pixels (drawn over the grey of the other
// curves), -1 where it shows none.
std::vector<double> RedRows(const std::vector<std::uint8_t>& pixels);
// Whether the editor shows the red curve (in more than half the item's
// columns), and whether it passes within two rows of a point of the
// editor's content.
bool RedCurveShows(const xdesktop::DesktopWindow& editor);
bool RedCurvePasses(const xdesktop::DesktopWindow& editor, Point2 at);
// The film table of an open film-table editor saved as a film named `name`
// (Save, the name typed in its dialog, Return) and the editor closed with
// OK when the save left it open; false (with a test failure) when the save
// dialog does not open or a window does not close.
bool FilmTableSaved(Session& session, const xdesktop::DesktopWindow& editor, const std::string& name);
// A favourite named `name` added in the favourites dialog that the settings
// window's Film Type opens (its fourth item); false (with a test failure)
// when the dialog does not open or close.
bool FavouriteAdded(Session& session, const std::string& name);

// An image file as a reader takes it: its size, samples a pixel, bits a
// sample, resolution, and each sample scaled to 0..1, pixel by pixel.
struct Picture {
  UInt32 width = 0, height = 0;
  UInt16 samples = 0, bits = 0;
  double dpi = 0;
  std::vector<float> values;
  float At(UInt32 x, UInt32 y, UInt16 sample) const {
    return values[(std::size_t(y) * width + x) * samples + sample];
  }
  // The mean of one sample over the pixels [x0, x1) x [y0, y1).
  double Mean(UInt32 x0, UInt32 y0, UInt32 x1, UInt32 y1, UInt16 sample) const;
};
// False (and a test failure) when the file is not a TIFF of 8- or 16-bit
// samples.
bool ReadTiff(const std::string& path, Picture* picture);

// Where the picture lies on the original: the top left corner, in pixels of
// the picture's resolution, of the place on the reference (one value a
// pixel, `referenceWidth` across) whose pattern matches the picture's
// luminance best, searched over the whole reference. `correlation` is the
// match (1 perfect, of the picture's luminance against the reference's
// values).
struct Placement {
  int x = 0, y = 0;
  double correlation = -1;
};
Placement Place(const Picture& picture, const std::vector<float>& reference, int referenceWidth);

}  // namespace xvfbroad
