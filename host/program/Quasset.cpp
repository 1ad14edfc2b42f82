// SPDX-License-Identifier: GPL-3.0-or-later
// Quasset, the standalone host: scans through the framework's acquire entry
// into image files. Arguments (all optional):
//   --folder DIR --name BASE --format TYPE --type lineart|grey|grey16|colour|
//   colour16|cmyk|lab|indexed --jobs N --numbered --start N --replace --send
//   --width Q --height Q (frame size in quarter inches) --help (-h) --version
// With a display and neither --folder nor --name, the windows show and the
// save dialog is a person's: the desktop opens by itself when there is one,
// unless SUITE_DISPLAY chooses (sdl: the desktop, anything else: headless).
// Without a display and without them, the run scans into the last run's
// folder and name (Scan.tif in the working folder at first), and says so.
#include <quasset/HostMain.h>
#include <quasset/HostPrefs.h>
#include <quasset/Unattended.h>
#include <quasset/WindowedRun.h>

#include <utilkit/CommandLine.h>
#include <utilkit/ProgramStart.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Display.h>
#include <toolbox/Folders.h>
#include <toolbox/TerminalText.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Reads the arguments and answers --help and --version: the exit status
// when the run ends here.
std::optional<int> ReadArguments(int argc, char** argv, UnattendedScan* scan) {
  std::string error;
  if (!ParseUnattendedArguments(argc, argv, scan, &error)) {
    std::fprintf(stderr, "Quasset: %s (Quasset --help lists the arguments)\n", Printable(error).c_str());
    return 2;
  }
  if (scan->help || scan->version) {
    if (WriteStandardOutput(scan->help ? UnattendedUsage() : VersionLine("Quasset"))) return 0;
    std::fprintf(stderr, "Quasset: standard output could not be written: %s\n", std::strerror(errno));
    return 1;
  }
  return std::nullopt;
}

// Without its installed files nothing can run, and their texts are missing too.
bool InstalledFilesPresent() {
  if (const std::string missing = TBMissingInstalledItem({{kTBInstallData, "Quasset.rsrc"},
                                                          {kTBInstallBundles, "GlimmersetCore.framework"}});
      !missing.empty()) {
    QuassetSay(missing);
    return false;
  }
  return true;
}

// Started from a menu: the desktop if one can be reached, else headless.
// A desktop SUITE_DISPLAY chose opens now as well, not at the first wait:
// the screens are the monitors before a window is placed (a start that
// asks nothing first would otherwise place stored windows on a default
// screen, and pull those beyond it in). With a display and no answer in
// the arguments, a person answers.
void ChooseWhoAnswers(UnattendedScan* scan) {
  if (OpensDesktopByItself(*scan) || TBGetDisplay() == kTBDisplayDesktop) TBSetDisplay(kTBDisplayDesktop);
  scan->person = TBGetDisplay() == kTBDisplayDesktop && !scan->answered;
}

// One set of windows on a person's settings: a second start with windows
// brings those of the first forward and ends. The exit status when the run
// ends here; `windowed` holds the place for the run's life.
std::optional<int> TakeTheWindowsPlace(const UnattendedScan& scan, std::optional<WindowedRun>* windowed) {
  if (!scan.person) return std::nullopt;
  windowed->emplace(QuassetPreferencesFolder(), TBBringWindowsForward);
  if ((*windowed)->role() == WindowedRun::kBroughtForward) {
    QuassetSay(QuassetMessage(25));
    return 0;
  }
  // Another user could answer there in place of a run of this person's.
  if ((*windowed)->role() == WindowedRun::kPlaceNotPrivate) {
    QuassetSay((*windowed)->refusal());
    return 1;
  }
  return std::nullopt;
}

// The exit status of a run a signal ended, said.
int SignalledStatus(const UnattendedScan& scan, int signal) {
  // Unattended, a signal that came once every file asked for was whole
  // cancelled nothing of the scan: the files are what they would have been
  // without it. A hand-over still to come (--send) was cancelled, which
  // the status says as it says any cancel.
  if (!scan.person && QuassetFilesWritten() >= scan.jobs && QuassetLastFailure() == 0) {
    const SInt32 unsent = QuassetFilesNotHandedOver();
    const std::string kept = unsent == 0 ? "its files are kept"
                             : unsent >= QuassetFilesWritten()
                                 ? "its files are kept and were not handed over"
                                 : "its files are kept; the last " + std::to_string(unsent) + " were not handed over";
    std::fprintf(stderr, "Quasset: the scan was complete when signal %d (%s) came: %s\n", signal, strsignal(signal),
                 kept.c_str());
    return unsent == 0 ? 0 : 128 + signal;
  }
  if (scan.person) {
    QuassetSay(QuassetWindowsEnded(signal));
    return 128 + signal;
  }
  // The files of a batch's jobs finished before the cancel are kept; with
  // --send those the signal kept from the hand-over are said so.
  const SInt32 unsent = QuassetFilesNotHandedOver(), written = QuassetFilesWritten();
  const std::string kept = unsent == 0 ? ""
                           : unsent < written ? "; the files finished before it are kept, the last " +
                                                    std::to_string(unsent) + " not handed over"
                           : written == 1     ? "; the file finished before it is kept and was not handed over"
                                              : "; the " + std::to_string(written) +
                                                " files finished before it are kept and were not handed over";
  std::fprintf(stderr, "Quasset: the scan was cancelled%s\n", kept.c_str());
  return 128 + signal;
}

// The exit status of a run that ended by itself (QuassetMain's `ran`), and
// what an unattended run says of its files.
int FinishedStatus(const UnattendedScan& scan, int ran) {
  if (ran != 0) return 1;
  // Unattended, a run that wrote nothing, or failed on the way, failed;
  // the reason was said.
  if (!scan.person && (QuassetFilesWritten() == 0 || QuassetLastFailure() != 0)) {
    if (QuassetLastFailure() == 0) std::fprintf(stderr, "Quasset: %s\n", QuassetMessage(11).c_str());
    return 1;
  }
  if (!scan.person && TBDeviceWaitsCutShort())
    QuassetSay(QuassetKeptPastBusyScanner());
  // Nothing named the files: said where they went (the last run's folder
  // and name, at first Scan.tif in the working folder).
  if (!scan.person && !scan.answered)
    for (const std::string& path : QuassetPathsWritten())
      QuassetSay("scanned into \"" + path + "\" (without a display, --folder or --name: the last run's folder and name)");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HoldStandardDescriptors();
  UnattendedScan scan;
  if (const std::optional<int> status = ReadArguments(argc, argv, &scan)) return *status;
  if (!InstalledFilesPresent()) return 1;
  ChooseWhoAnswers(&scan);
  InstallUnattendedScan(scan);
  std::optional<WindowedRun> windowed;
  if (const std::optional<int> status = TakeTheWindowsPlace(scan, &windowed)) return *status;
  // Ctrl-C, a polite kill or the end of the session ends the scan cleanly:
  // no half file is left. With windows it ends the run as Quit does.
  if (scan.person) QuassetQuitOnSignals();
  OnEndingSignals(QuassetStopOnSignal, SA_RESTART);
  // Runs without windows take turns; a signal in the wait for the run before
  // ends this one as a signal in a scan does.
  if (!scan.person) LockQuassetRuns();
  const int ran = QuassetStopSignal() ? 0 : QuassetMain(ScannerServiceEntry);
  if (TBDisplayLost()) {
    QuassetSay(QuassetWindowsEnded(0));
    return 1;
  }
  if (const int signal = QuassetStopSignal()) return SignalledStatus(scan, signal);
  return FinishedStatus(scan, ran);
}
