// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in for the framework's windows and the save dialog's answer
// when nobody is at the keyboard.
#include <quasset/Unattended.h>

#include <quasset/Failures.h>
#include <quasset/HostMain.h>

#include <glimmerset/AcquireHooks.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/NewJobs.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <utilkit/CommandLine.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr SInt16 kLeaveLoop = 0x1;
constexpr SInt16 kLeaveAndScan = 0x11;
constexpr double kUnitsPerInch = 144000.0;
constexpr SInt16 kFolderNoLongerKnownMessage = 26;
constexpr SInt16 kNotStartedMessage = 30, kNameOnlyInPartMessage = 36;

UnattendedScan gScan;
int gInterfaceRuns = 0;
bool gScanPressed = false;
// The names of the jobs the run found: once it has scanned, every other job
// (those it added) goes again, with its files. The framework reads its job
// list afresh between runs of the interface, so names, not identifiers,
// tell them apart.
std::vector<std::string> gFoundJobs;
// The unattended stand-in has noted the jobs it found: only then may it
// take away the others.
bool gFoundNoted = false;

std::vector<std::pair<SJDBJobID, std::string>> JobNames() {
  std::vector<std::pair<SJDBJobID, std::string>> jobs;
  for (SJDBJobID job = SJDBFirst(); job; job = job == SJDBLast() ? 0 : SJDBNext(job, 1)) {
    Str255 name{};
    if (!SJDBGetUISB(job, name, nullptr)) break;
    jobs.emplace_back(job, std::string(reinterpret_cast<const char*>(name + 1), name[0]));
  }
  return jobs;
}

// The jobs beyond those the run found go. Added jobs follow the found ones
// in the list and may share a name with one of them, so each found name
// keeps only as many jobs as were found under it.
void RemoveAddedJobs() {
  std::vector<std::string> found = gFoundJobs;
  for (const auto& [job, name] : JobNames()) {
    if (const auto at = std::find(found.begin(), found.end(), name); at != found.end()) {
      found.erase(at);
      continue;
    }
    SJFMDeleteJobFile(job);
    SJDBDelete(job);
  }
}

// The marked state of every job for which `clear` says so becomes "not
// marked"; the count of such jobs.
template <typename Clear>
SInt16 ClearJobs(Clear clear) {
  SInt16 count = 0;
  for (SJDBJobID job = SJDBFirst(); job; job = job == SJDBLast() ? 0 : SJDBNext(job, 1)) {
    Handle settings = nullptr;
    if (!SJDBGetUISB(job, nullptr, &settings) || !settings || !*settings) break;
    auto* s = reinterpret_cast<UISB*>(*settings);
    if (!clear(s->s16(uisb::kMarked))) continue;
    s->setS16(uisb::kMarked, kJobNotMarked);
    ++count;
  }
  return count;
}

bool Waiting(SInt16 state) { return state == kJobMarked || state == kJobQueued; }

// Whether a job is queued behind the one just scanned (a scanned job is
// marked again).
bool JobsQueued() {
  bool queued = false;
  ClearJobs([&](SInt16 state) {
    queued = queued || state == kJobQueued;
    return false;
  });
  return queued;
}

// Jobs still queued at the first run were left by an earlier run that was
// scanning them: a person is asked once whether to scan them now. A job a
// person only ticked stays ticked: the tick is the person's choice, shown
// in the job list. Unattended, marked and queued jobs are cleared, so a run
// scans only what it was asked for.
void TakeLeftJobs() {
  const auto left = [](SInt16 state) { return gScan.person ? state == kJobQueued : Waiting(state); };
  SInt16 count = 0;
  ClearJobs([&](SInt16 state) {
    count += left(state) ? 1 : 0;
    return false;
  });
  if (count == 0) return;
  if (gScan.person && QuassetConfirm(QuassetMessage(12, {std::to_string(count)}), kAlertStdAlertOKButton)) return;
  ClearJobs(left);
}

SInt16 ShowJobs(SInt16, UIPB*) {
  gScanPressed = false;
  // After a scan its jobs are done: those the scan ended whole are marked
  // again, and cleared; a job it left queued stays for the next run's offer.
  if (++gInterfaceRuns > 1) {
    EndUnattendedRun();
    return 0;
  }
  TakeLeftJobs();
  for (const auto& job : JobNames()) gFoundJobs.push_back(job.second);
  gFoundNoted = true;
  for (SInt16 i = 0; i < gScan.jobs; ++i) {
    Handle job = nullptr;
    Str255 name{};
    if (CIMCreateNewOneJob(&job, name) != 1 || !job) return kNewJobErr;
    auto* s = reinterpret_cast<UISB*>(*job);
    s->setS16(uisb::kImageType, gScan.imageType);
    s->setS16(uisb::kBitsPerChannel, gScan.bitsPerChannel);
    s->setS16(uisb::kMarked, 1);
    // The frame from the scan area's top left, delivered at its own size
    // (the default output size would stretch it).
    const LONGRECT frame{0, 0, SInt32(std::lround(gScan.widthInches * kUnitsPerInch)),
                         SInt32(std::lround(gScan.heightInches * kUnitsPerInch))};
    s->setRect(uisb::kScanFrame, frame);
    s->setS32(uisb::kOutputWidth, frame.right);
    s->setS32(uisb::kOutputHeight, frame.bottom);
    const SJDBJobID id = SJDBAdd(job, name, nullptr);
    DisposeUISBHandle(job, 0xFFFFFFFF);
    if (!id) return kNewJobErr;
  }
  return 0;
}

SInt16 (*gPersonShowUI)(SInt16, UIPB*) = nullptr;

SInt16 OfferLeftJobs(SInt16 mode, UIPB* uipb) {
  if (++gInterfaceRuns == 1) TakeLeftJobs();
  return gPersonShowUI ? gPersonShowUI(mode, uipb) : SInt16(0);
}

// The first turn of the first run presses Scan; anything else leaves.
SInt16 PressScan(EventRecord*) {
  if (gInterfaceRuns == 1 && !gScanPressed) {
    gScanPressed = true;
    const UIStartScanProc startScan = UIGetStartScanCallback();
    if (startScan && startScan(0, 0)) return kLeaveAndScan;
    // The save dialog's answer refused the scan: the run ends before it
    // began, and its jobs go while the framework still holds them.
    EndUnattendedRun();
  }
  return kLeaveLoop;
}

bool Answer(const QSSETHeader& working, const IEFM_ShowUI* formats, SaveDialogAnswer* answer) {
  answer->save = true;
  answer->fromArguments = true;
  if (!gScan.folder.empty()) {
    FSSpec folder{};
    if (const OSErr err = FolderContents(gScan.folder, &folder); err != noErr) {
      QuassetFailure(QuassetMessage(10, {gScan.folder}), err);
      return false;
    }
    answer->file.vRefNum = folder.vRefNum;
    answer->file.parID = folder.parID;
  } else if (FSSpec last{}; FSMakeFSSpec(answer->file.vRefNum, answer->file.parID, nullptr, &last) == dirNFErr) {
    // The folder the last save went to is known by its number in the folder
    // catalogue; a number no entry holds (the catalogue lost, the folder
    // removed) names no folder, and only the arguments can.
    QuassetFailure(QuassetMessage(kFolderNoLongerKnownMessage), dirNFErr);
    return false;
  }
  if (gScan.format) {
    bool known = false;
    for (SInt32 i = 0; i < ShowUICount(formats); ++i) known = known || ShowUIType(formats, i) == gScan.format;
    if (!known) {
      char type[4];
      be::Put32(type, gScan.format);
      QuassetFailure(QuassetMessage(14, {std::string(type, 4)}), paramErr);
      return false;
    }
    answer->format = gScan.format;
  }
  // Numbered names only when the arguments ask for them (several jobs are
  // always numbered), whatever an earlier run left in the settings.
  answer->numbering = gScan.numbering > 0 ? 1 : 0;
  if (gScan.startNumber > 0) answer->startNumber = gScan.startNumber;
  answer->nextFree = gScan.startNumber == 0;
  answer->send = gScan.send ? 1 : 0;
  answer->replaceAnswer = gScan.replace ? 1 : -1;
  // The name as given, in UTF-8 in any script, or else the last run's as it
  // was given then. One the settings keep only in part, which the file of
  // names beside them could not give back, is not made up from that part:
  // only the arguments can give it.
  if (LostSaveName lost; gScan.name.empty() && QSSETSaveNameLost(working, &lost)) {
    QuassetFailure(QuassetMessage(kNameOnlyInPartMessage, {lost.names, lost.why}), lost.error);
    return false;
  }
  answer->name = gScan.name.empty() ? QSSETSaveName(working) : gScan.name;
  FSSpec folder{};
  std::string path;
  FSSpec named{};
  // Named as the file would be: the name, numbered and with the format's
  // extension, which must fit one name on the disk too.
  QSSETHeader applied = working;
  ApplySaveAnswer(&applied, formats, *answer);
  const std::string first = FirstNameToBeWritten(applied, answer->name);
  OSErr err = first.size() > kMaxDiskName ? OSErr(pathTooLongErr) : OSErr(noErr);
  if (err == noErr) err = FSMakeFSSpec(answer->file.vRefNum, answer->file.parID, nullptr, &folder);
  if (err == noErr) err = FSSpecToPath(&folder, &path);
  if (err == noErr) err = PathToFSSpec((path + "/" + answer->name).c_str(), &named);
  // A folder that may not be entered refuses the file as one that may not
  // be written does.
  if (err == accessRefusedErr) err = permErr;
  if (err != noErr && err != fnfErr) {
    QuassetFailure(QuassetMessage(kNotStartedMessage, {first}), err);
    return false;
  }
  return true;
}

}  // namespace

const char* UnattendedUsage() {
  return "Usage: Quasset [argument...]\n"
         "Scans through the scanning framework into image files. With a display and\n"
         "neither --folder nor --name, a person answers the save dialog; without a\n"
         "display and without them, the scan goes into the last run's folder and name\n"
         "(Scan.tif in the working folder at first), which is said.\n"
         "  --folder DIR       the folder the files are written to\n"
         "  --name BASE        the base name of the files\n"
         "  --format TYPE      the export format's four-character file type (TIFF)\n"
         "  --type KIND        lineart, grey, grey16, color, color16, cmyk, lab or indexed\n"
         "  --jobs N           scan N jobs (1 to 99), into numbered files\n"
         "  --numbered         numbered file names (BASE_N), from the name's next free N\n"
         "  --start N          the first number (1 to 999)\n"
         "  --replace          write over existing numbered files\n"
         "  --send             hand the files to the receiving application\n"
         "  --width Q          the frame's width in quarter inches (1 to 40)\n"
         "  --height Q         the frame's height in quarter inches (1 to 40)\n"
         "  --help, -h         this list\n"
         "  --version          the version\n"
         "An argument's value follows it or an '=' (--folder=DIR); given twice, the\n"
         "last one counts.\n";
}

void InstallUnattendedScan(const UnattendedScan& scan) {
  gScan = scan;
  gInterfaceRuns = 0;
  gFoundJobs.clear();
  gFoundNoted = false;
  AcquireHooks& hooks = GetAcquireHooks();
  if (scan.person) {
    // The person works in the framework's own windows: the stand-in only
    // offers the jobs an earlier run left, before the first of them shows.
    gPersonShowUI = hooks.showUI;
    hooks.showUI = OfferLeftJobs;
  } else {
    hooks.showUI = ShowJobs;
    hooks.processEvent = PressScan;
    // A start that ends with no scan (a signal in the lamp's warm-up, a
    // scanner failing to start) ends the run, and so do the finish of its
    // last job and a signal, which may come while a scan is being
    // finished: each leaves the job list as the run found it.
    hooks.jobsPutAway = [](SInt16 afterScan) {
      if (!afterScan || QuassetStopSignal() || !JobsQueued()) EndUnattendedRun();
    };
  }
  SetSaveDialogProc(scan.person ? nullptr : Answer);
  SetQuassetUnattended(!scan.person);
  SetTargetConfirmed(scan.send);
}

void EndUnattendedRun() {
  // A person's run, or one that never showed its jobs, keeps every job.
  if (gScan.person || !gFoundNoted) return;
  ClearJobs([](SInt16 state) { return state == kJobMarked; });
  RemoveAddedJobs();
}

bool ParseUnattendedArguments(int argc, char** argv, UnattendedScan* scan, std::string* error) {
  static constexpr struct {
    const char* name;
    SInt16 type;
    SInt16 bits;
  } kTypes[] = {{"lineart", 0, 1}, {"grey", 2, 8},  {"grey16", 2, 16}, {"color", 3, 8},
                {"color16", 3, 16},  {"cmyk", 5, 8}, {"lab", 6, 8},      {"indexed", 7, 8},
                // The spelling of earlier versions, still understood.
                {"colour", 3, 8},    {"colour16", 3, 16}};
  CommandLine args(argc, argv);
  std::string text;
  long n = 0;
  while (args.Next()) {
    if (args.Help()) {
      scan->help = true;
    } else if (args.Flag("--version")) {
      scan->version = true;
    } else if (args.Flag("--replace")) {
      scan->replace = true;
    } else if (args.Flag("--send")) {
      scan->send = true;
    } else if (args.Flag("--numbered")) {
      scan->numbering = 1;
    } else if (args.Text("--folder", &text)) {
      // An empty folder (a variable not set) is no answer: the folder of an
      // earlier run would be written instead.
      if (text.empty()) args.Refuse("a folder");
      else scan->folder = text, scan->answered = true;
    } else if (args.Text("--name", &text)) {
      if (!IsValidNameComponent(text) || text.size() > 255)
        args.Refuse("a file name of 1 to 255 bytes without '/' or ':'");
      else
        scan->name = text, scan->answered = true;
    } else if (args.Text("--format", &text)) {
      if (text.size() != 4) args.Refuse("a four-character file type");
      else scan->format = be::Get32(text.data());
    } else if (args.Number("--jobs", 1, 99, &n)) {
      scan->jobs = SInt16(n);
    } else if (args.Number("--start", 1, kLastStartNumber, &n)) {
      scan->startNumber = SInt16(n);
    } else if (args.Text("--type", &text)) {
      const auto* type =
          std::find_if(std::begin(kTypes), std::end(kTypes), [&](const auto& t) { return text == t.name; });
      if (type == std::end(kTypes)) args.Refuse("lineart, grey, grey16, color, color16, cmyk, lab or indexed");
      else scan->imageType = type->type, scan->bitsPerChannel = type->bits;
    } else if (args.Number("--width", 1, 40, &n)) {
      scan->widthInches = double(n) / 4.0;
    } else if (args.Number("--height", 1, 40, &n)) {
      scan->heightInches = double(n) / 4.0;
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) *error = args.Error();
  return !args.Failed();
}

bool OpensDesktopByItself(const UnattendedScan& scan) {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return !scan.answered && !std::getenv("SUITE_DISPLAY") && (set("DISPLAY") || set("WAYLAND_DISPLAY"));
}
