// What the real-window scenarios through Quasset share: a throw-away home,
// Quasset started on the virtual desktop up to its four windows, the
// controls' and dialog items' places read from the layouts Quasset shows,
// the menus of the preview window's own menu bar chosen with the pointer,
// and a picture of the screen at each step.
#pragma once

#include <toolbox/MacTypes.h>
#include <xdesktop/XDesktop.h>

#include <map>
#include <string>
#include <vector>

namespace xvfbscenario {

// Rows of the host's menu bar that ride on top of the preview window's
// content (it is the backmost document window, which carries the bar).
constexpr int kHostBarRows = 20;

// The Quasset program the scenarios run (the test program's argument).
extern const char* gQuassetProgram;

struct Point2 {
  int h = 0, v = 0;
};

// The resources of one of the suite's resource files as Quasset reads them,
// by its path in the stage.
class Layouts {
 public:
  explicit Layouts(const std::string& path);
  // The framework's and the host's resources, and the resource file of one
  // of the framework's dialogs ("T3_DLGMorePrefs").
  static std::string Framework() { return "share/scanner-suite/GlimmersetCore.rsrc"; }
  static std::string Host() { return "share/scanner-suite/Quasset.rsrc"; }
  static std::string FrameworkDialog(const std::string& name) {
    return "lib/GlimmersetCore.framework/Contents/Resources/" + name + ".rsrc";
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

 private:
  SInt16 file_ = -1;
};

// The framework's resources, read once for the program.
const Layouts& FrameworkLayouts();

// A throw-away home for Quasset's files, with the folder the save dialog
// opens in; Quasset is told to use the simulated scanner.
struct Home {
  Home();
  ~Home();
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  std::string path;
  std::string Documents() const { return path + "/Documents"; }
  // The settings context the simulated scanner's jobs live in at first.
  std::string ScannerContext() const { return path + "/data/Korvessa/Scanner Engine R26QT"; }
};

std::string ReadAll(const std::string& path);
// The job files of a settings context folder, by name, with their bytes;
// the identifiers a job file keeps of its job and of its blocks (which name
// memory of the run that wrote it) read as 0.
std::map<std::string, std::string> JobFiles(const std::string& folder);
// The byte ranges where two files differ, "offset+length: old>new ..." a
// line each; empty when they are the same.
std::string Differences(const std::string& was, const std::string& is);
// A picture of the whole X screen in the stage's test pictures.
void Picture(const std::string& name);

// Quasset on the desktop, past the calibration reminder (Later), with its
// four windows on the screen.
class Quasset {
 public:
  Quasset(const std::string& program, const Home& home);
  // Ends it when a failed step left it running.
  ~Quasset();
  Quasset(const Quasset&) = delete;
  Quasset& operator=(const Quasset&) = delete;
  // Finds the four windows again once they came back after a scan.
  void FindWindows();
  // Whether it came up with its four windows.
  bool Up() const { return preview.Found() && jobs.Found() && settings.Found(); }
  std::string Log() const;
  // Control-Q in the preview window; its exit status (or -1 and a failure
  // when it does not end within a minute).
  int Quit();
  // Whether it is still running.
  bool Running() const;

  // Clicks the title of menu `title` (0 first) of the preview window's own
  // menu bar and then item `item` of the menu that opens.
  void ChooseMenu(int title, int item) const;
  // The same in the host's menu bar above it (Quasset, File, Edit).
  void ChooseHostMenu(int title, int item) const;
  // Clicks a button of the scan-job window (by its control resource): across
  // from its layout, up from the window's bottom edge.
  void PressJobButton(SInt16 id) const;
  // Waits until a window of that title shows and gives it; empty when it
  // does not within `seconds`.
  xdesktop::DesktopWindow Wait(const std::string& title, double seconds = 30) const;
  // Waits until no window of that title shows (true) or `seconds` passed.
  bool WaitGone(const std::string& title, double seconds = 30) const;

  xdesktop::Child child;
  xdesktop::DesktopWindow preview, settings, information, jobs;

 private:
  std::string log_;
};

// Waits until the window manager has placed the window and it is drawn.
void Settle(const xdesktop::DesktopWindow& w);

// Lets the program draw what a step changed.
void Pause(int milliseconds);

// Clicks at a point of a window's content twice in quick succession.
void DoubleClick(const xdesktop::DesktopWindow& w, int h, int v);
// Types text, or presses keys ("Return", "ctrl+a"), into the window that
// has the keyboard.
void Type(const std::string& text);
void Key(const std::string& keys);
// Selects everything in the focused text field and types `text` over it.
void Retype(const std::string& text);

// The content rectangle of a window on the screen: its size.
Point2 ContentSize(const xdesktop::DesktopWindow& w);

}  // namespace xvfbscenario
