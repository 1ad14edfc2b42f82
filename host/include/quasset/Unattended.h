// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning without a person at the keyboard. The framework's windows are not
// there to mark jobs and press Scan, so the host stands in for them: the
// first interface run adds the jobs asked for, marked, and presses Scan
// (which asks the host's start-scan callback, as the Scan button does);
// every later interface run is left at once, as a user who quits. Jobs an
// earlier run left marked are offered once to a person and otherwise
// cleared, and the jobs of a finished scan are cleared after it. The save
// dialog is answered from the settings and the arguments. A person (a
// display and no answer in the arguments) works in the framework's own
// windows instead and answers the real save dialog; the stand-in then only
// offers the jobs an earlier run left, before the first interface run.
#pragma once

#include <quasset/SaveDialog.h>

#include <string>

struct UnattendedScan {
  SInt16 jobs = 1;
  SInt16 imageType = 3;      // the framework's image types: 0 line art, 2 grey, 3 colour, 5 CMYK, 6 Lab, 7 indexed
  SInt16 bitsPerChannel = 8;
  double widthInches = 1.0;  // the frame from the scan area's top left
  double heightInches = 1.0;
  std::string folder;        // empty: the folder of the settings
  std::string name;          // empty: the base name of the settings
  OSType format = 0;         // 0: the format of the settings
  SInt16 numbering = -1;     // -1: as the settings say
  SInt16 startNumber = 0;    // 0: as the settings say
  bool replace = false;      // confirms replacing existing numbered files
  bool send = false;         // hands the files to the target application without asking
  bool answered = false;     // the arguments name the folder or the base name
  bool person = false;       // a person answers the save dialog and quits
  bool help = false;         // --help: list the arguments and do nothing else
  bool version = false;      // --version: say the version and do nothing else
};

void InstallUnattendedScan(const UnattendedScan& scan);
// Leaves the job list as the unattended run found it: the jobs it marked
// are cleared and those it added go, with their files. Called after each
// scan, and when the run ends early (a file or a scan that failed, a
// signal, a save dialog's answer that refused the scan); a second call
// changes nothing. A person's run, or one whose stand-in never noted the
// jobs it found, keeps every job.
void EndUnattendedRun();
// Whether the program opens the desktop by itself: a display is there
// (DISPLAY or WAYLAND_DISPLAY), SUITE_DISPLAY does not choose, and the
// arguments do not answer the save dialog, as when started from a menu.
bool OpensDesktopByItself(const UnattendedScan& scan);
// The program's arguments, one line each.
const char* UnattendedUsage();
// Parses the program's arguments into `scan`; false with a message in
// *error for an argument it does not know or a bad value.
bool ParseUnattendedArguments(int argc, char** argv, UnattendedScan* scan, std::string* error);
