// SPDX-License-Identifier: GPL-3.0-or-later
// capiscan [--type lineart|grey|color|cmyk|lab] [--depth 8|16] [--resolution dpi]
//          [--frame width,height] [--brightness n] [--contrast n]
//          [--uncompressed] out.tif   (and --help, -h, --version)
// Scans through the command API into a TIFF file: opens a run, sets the
// job, installs a progress procedure (Ctrl-C, SIGTERM or SIGHUP cancels the
// scan through it, exit 130, 143 or 129; one that comes once the file is
// whole cancels nothing), scans band by band into the TIFF file module
// (LZW-packed unless --uncompressed), and closes the run (waiting a few
// seconds at most for a scanner busy once the file is whole). The frame is in
// thousandths of an inch from the bed's corner. Prints what it wrote, or the
// failure in words (the setting refused, the file's reason) with the error's
// number, exit 1. The progress line shows on a terminal only; a lamp still
// warming is said now and then while the scan waits for it.
#include <glimmerset/BatchEntry.h>
#include <glimmerset/CommandAPI.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>
#include <servicore/JobFiles.h>
#include <servicore/ScannerCapabilities.h>

#include <pixelmill/ImageBuf.h>

#include <utilkit/CommandLine.h>
#include <utilkit/ProgramStart.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/TerminalText.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr SInt32 kUnitsPerInch = 144000;
constexpr SInt32 kMemory = 64 * 1024 * 1024;

volatile std::sig_atomic_t gInterrupted = 0;
// The engine said the lamp was warming while it waited for the image.
std::atomic<bool> gLampWarming{false};

void LampNotice(std::int16_t notice, const char* seconds) {
  if (notice == kSENoticeScannerBusy)
    std::fprintf(stderr, "capiscan: the scanner is busy: waiting up to %s more seconds\n", seconds);
  if (notice != kSENoticeLampWarming) return;
  gLampWarming = true;
  std::fprintf(stderr, "capiscan: the lamp is warming up: the scan waits up to %s more seconds\n", seconds);
}

struct Options {
  SInt16 typeBit = 1 << 3;
  std::string typeName = "color";
  SInt16 depth = 8;
  SInt16 resolution = 150;
  SInt32 frameWidth = 2000, frameHeight = 1500;  // thousandths of an inch
  bool brightnessSet = false, contrastSet = false;
  SInt16 brightness = 0, contrast = 0;
  UInt16 fileOptions = 0;  // the TIFF module's second option word
  std::string output;
  bool help = false, version = false;
};

class Client {
 public:
  SInt16 Call(SInt16 selector, void* data = nullptr) {
    SInt16 result = 0;
    ScannerServiceCAPIEntry(selector, &rec_, static_cast<long*>(data), &result);
    return result;
  }
  SInt16 Command(SInt16 code, SInt16 action, SInt16 value = 0, SInt16 value2 = 0, UInt32 data = 0, SInt32 data2 = 0) {
    CAPIParamBlock block{};
    block.setS16(capiblock::kCommand, code);
    block.setS16(capiblock::kAction, action);
    block.setS16(capiblock::kValue, value);
    block.setS16(capiblock::kValue2, value2);
    block.set32(capiblock::kData, data);
    block.setS32(capiblock::kData2, data2);
    const SInt16 answer = Call(kCAPICommand, &block);
    // A refusal may come through the status alone.
    return answer ? answer : block.s16(capiblock::kStatus) == 1 ? SInt16(0) : block.s16(capiblock::kStatus);
  }
  // The last result and its text.
  std::string LastError() {
    BatchErrorInfo info{};
    SInt16 result = 0;
    ScannerServiceBatchEntry(kBatchErrorInfo, &rec_, reinterpret_cast<long*>(&info), &result);
    // The text lies length-prefixed after the number. A scanner still busy
    // past the time-out while its lamp was warming failed for the lamp.
    const SInt16 code = info.s16(0);
    const std::string words =
        gLampWarming && code == kSEErrBusy ? "the lamp did not warm up in time" : MessageLine(info.bytes + 2);
    return words + " (" + std::to_string(code) + ")";
  }
  AcquireRecord rec_{};
};

// The progress line is redrawn in place, which only a terminal shows as
// one line; elsewhere the closing line says what was scanned.
SInt16 Progress(SInt16 message, UInt32 a, UInt32 b, SInt32) {
  static const bool terminal = isatty(STDERR_FILENO) == 1;
  if (terminal && message == 2 && b > 0 && a <= b)
    std::fprintf(stderr, "\rScanning %3u%%", unsigned(UInt64(a) * 100 / b));
  if (terminal && message == 3) std::fprintf(stderr, "\n");
  return gInterrupted ? SInt16(kSSEQUserStopErr) : SInt16(1);
}

// The text of an error of the platform or the framework, with its number.
std::string Words(SInt16 code) {
  const std::string s = ErrorMessageLine(code);
  return (s.empty() ? std::string() : s + " ") + "(" + std::to_string(code) + ")";
}

// Bits per pixel and layout of the record's image for the file module.
bool FileLayout(const AcquireRecord& r, SInt16* bits, SInt16* format) {
  const SInt16 mode = r.s16(acquirerecord::kImageMode), depth = r.s16(acquirerecord::kDepth);
  const SInt16 planes = r.s16(acquirerecord::kPlanes);
  if (mode != 0 && mode != 1 && mode != 3 && mode != 4 && mode != 9 && mode != 10 && mode != 11) return false;
  *bits = SInt16(depth * planes);
  *format = mode == 4 ? kIBFormatCMYK : mode == 9 ? kIBFormatLAB : planes == 3 ? kIBFormatcrgb : kIBFormatRGB;
  return true;
}

// Names in the line (the output's, an argument) are said with their control
// characters shown.
int Fail(const char* what, const std::string& error) {
  std::fprintf(stderr, "capiscan: %s\n", Printable(std::string(what) + ": " + error).c_str());
  return 1;
}

int Fail(Client& c, const char* what) { return Fail(what, c.LastError()); }

// A run a signal ended before its file was whole, whatever the engine
// answered as the wait it was in ended.
int Cancelled() {
  std::fprintf(stderr, "capiscan: the scan was cancelled\n");
  return 128 + gInterrupted;
}

// What is refused before the scan: the exit status, 0 when nothing is.
int RefusedBeforeScan(const Options& o) {
  // A frame under a pixel at the resolution makes no image.
  if (SInt64(o.frameWidth) * o.resolution < 1000 || SInt64(o.frameHeight) * o.resolution < 1000)
    return Fail("the frame", "it is smaller than a pixel at " + std::to_string(o.resolution) + " dpi");
  // Only a regular file or a new name is written: refused before the scan.
  if (const OSErr refused = TBCheckReplaceable(o.output.c_str()))
    return Fail((o.output + " could not be written").c_str(), Words(refused));
  return 0;
}

// Gives the scanner the scan's settings: the exit status, 0 when it took
// them all.
int SetUpScan(Client& c, const Options& o) {
  UInt8 frame[16]{};
  const SInt32 corner[4] = {0, 0, SInt32(SInt64(o.frameWidth) * kUnitsPerInch / 1000),
                            SInt32(SInt64(o.frameHeight) * kUnitsPerInch / 1000)};
  for (int i = 0; i < 4; ++i) be::Put32(frame + 4 * i, UInt32(corner[i]));
  const UInt32 lent = TBNewPointerToken(frame);
  const struct {
    std::string what;
    std::function<SInt16()> command;
  } settings[] = {
      {"the image type and depth (" + o.typeName + " at " + std::to_string(o.depth) + " bits)",
       [&] { return c.Command(kScnImageTypeDepth, kActionSet, o.typeBit, o.typeBit == 1 ? 1 : o.depth); }},
      {"the frame (" + std::to_string(o.frameWidth) + "," + std::to_string(o.frameHeight) + ")",
       [&] { return c.Command(kScnScanFrame, kActionSet, 0, 0, lent); }},
      {"the resolution (" + std::to_string(o.resolution) + " dpi)",
       [&] { return c.Command(kScnResolution, kActionSet, o.resolution); }},
      {"the scale", [&] { return c.Command(kScnScaling, kActionSet, 0, 0, 1, 1); }},
      {"the brightness", [&] { return o.brightnessSet ? c.Command(kIpsBrightness, kActionSet, o.brightness) : 0; }},
      {"the contrast", [&] { return o.contrastSet ? c.Command(kIpsContrast, kActionSet, o.contrast) : 0; }},
  };
  for (const auto& setting : settings) {
    if (const SInt16 refused = setting.command()) {
      TBReleasePointerToken(lent);
      return Fail(("the scanner refused " + setting.what).c_str(), Words(refused));
    }
  }
  TBReleasePointerToken(lent);
  return 0;
}

// What writing the started scan's bands into the file came to.
struct Written {
  SInt32 width = 0, height = 0;
  SInt16 bits = 0;
  SInt16 answer = 0;      // the framework's last answer to Continue: 0 once every band came
  OSErr failure = noErr;  // the file's
  std::string error;      // a failed band's words
  std::string why;        // the file's failure in words
  bool Whole() const { return answer == 0 && failure == noErr; }
};

// Writes the bands of the scan under way through the TIFF module, as they
// come.
Written WriteBands(Client& c, const Options& o) {
  Written w;
  const AcquireRecord& r = c.rec_;
  w.width = r.s32(acquirerecord::kWidth32), w.height = r.s32(acquirerecord::kHeight32);
  SInt16 format = 0;
  FSSpec file{};
  OSErr failure = PathToFSSpec(o.output.c_str(), &file);
  if (failure == fnfErr) failure = noErr;
  const SInt16 module = IEFMFindExportModule("TIFF");
  UInt32 memory = kMemory;
  SInt16 strips = 0;
  if (failure == noErr && !FileLayout(r, &w.bits, &format)) failure = paramErr;
  if (failure == noErr && !module) failure = fnfErr;
  if (failure == noErr) failure = IEFMLoadExport(module);
  if (failure == noErr) failure = IEFMPrepareExport(kSuiteCreator, &memory);
  if (failure == noErr)
    failure = IEFMSetImageInfoExport(&file, SInt16(r.s32(acquirerecord::kHRes) >> 16), w.bits, format, w.width,
                                     w.height, r.s32(acquirerecord::kRowBytes), 0, o.fileOptions, 0, nullptr, nullptr);
  if (failure == noErr) failure = IEFMStartExport(&strips);
  SInt16 answer = 0;
  while (failure == noErr && (answer = c.Call(kCAPIContinue)) == 0) {
    auto* band = static_cast<char*>(AcquireRecordBandData(&r));
    if (!band) break;
    LONGRECT rows{r.s32(acquirerecord::kRect32 + 4), r.s32(acquirerecord::kRect32), r.s32(acquirerecord::kRect32 + 12),
                  r.s32(acquirerecord::kRect32 + 8)};
    // The command API delivers CMYK as the complement of the ink; the file
    // stores ink. The module takes Lab's a and b as signed numbers.
    if (r.s16(acquirerecord::kImageMode) == 4)
      IEFMInvertCMYK(band, r.s32(acquirerecord::kRowBytes), rows.right - rows.left, rows.bottom - rows.top,
                     r.s16(acquirerecord::kDepth));
    if (format == kIBFormatLAB)
      IEFMFlipLabSigns(band, r.s32(acquirerecord::kRowBytes), rows.right - rows.left, rows.bottom - rows.top,
                       r.s16(acquirerecord::kDepth));
    failure = IEFMContinueExport(band, &rows);
  }
  // Finishing the run clears the last result: a failed band's is kept first.
  w.error = answer != 0 ? c.LastError() : std::string();
  if (module) {
    // An image given up is not finished: its temporary goes with the module.
    if (failure == noErr && answer == 0) failure = IEFMFinishExport();
    IEFMUnloadExport();
  }
  w.why = failure != noErr ? Words(failure) : std::string();
  IEFMTerm();
  w.answer = answer;
  w.failure = failure;
  return w;
}

// The run's result from what was written: the exit status, said.
int Outcome(const Options& o, const Written& w) {
  // A file whole when the signal came is the run's result, as if none had.
  if (gInterrupted && !w.Whole()) return Cancelled();
  if (w.answer != 0) return Fail("the scan failed", w.error);
  if (w.failure != noErr) return Fail((o.output + " could not be written").c_str(), w.why);
  // The line is the run's result for whoever reads it: one not written is a
  // failure, though the file is whole.
  const std::string said = "Scanned " + std::to_string(w.width) + " x " + std::to_string(w.height) + " pixels, " +
                           std::to_string(w.bits) + (w.bits == 1 ? " bit" : " bits") + " per pixel, into " +
                           Printable(o.output) + "\n";
  if (!WriteStandardOutput(said)) return Fail("standard output could not be written", std::strerror(errno));
  if (const int signal = gInterrupted)
    std::fprintf(stderr, "capiscan: the scan was complete when signal %d (%s) came: %s is kept\n", signal,
                 strsignal(signal), Printable(o.output).c_str());
  else if (TBDeviceWaitsCutShort())
    std::fprintf(stderr, "capiscan: the scanner was still busy after the scan and was not waited for: %s is kept\n",
                 Printable(o.output).c_str());
  return 0;
}

// Opens the framework's run: the exit status, 0 when it opened.
int OpenRun(Client& c) {
  // The person's settings are kept only in folders of their own (the
  // framework's strings name its folders once it prepared).
  if (const std::string refused = SJFMOwnFoldersRefused(); !refused.empty()) return Fail("no scan run", refused);
  if (c.Call(kCAPIOpenRun) == 0) return 0;
  // A run with no place for its working folder names the places tried.
  const std::vector<std::string> places = CAPIRunFolderPlacesTried();
  if (places.size() == 2)
    return Fail(("no scan run: its working folder could be made neither in \"" + places[0] + "\" nor in \"" +
                 places[1] + "\"").c_str(),
                c.LastError());
  return Fail(c, "no scan run");
}

int Scan(Client& c, const Options& o) {
  if (const int refused = RefusedBeforeScan(o)) return refused;
  if (const int refused = SetUpScan(c, o)) return refused;
  const UInt32 progress = TBNewPointerToken(reinterpret_cast<void*>(&Progress));
  c.Command(kPrfProgressProc, kActionSet, 0, 0, progress, 0);
  if (c.Call(kCAPIStart) != 0) return gInterrupted ? Cancelled() : Fail(c, "the scan did not start");
  const Written written = WriteBands(c, o);
  // The file is whole: the commands that close the scan wait a few seconds
  // at most for a scanner still busy.
  if (written.Whole()) TBBoundDeviceWaits(kSEWindDownTicks);
  c.Call(kCAPIFinish);
  TBReleasePointerToken(progress);
  return Outcome(o, written);
}

// What the command line takes: the framework's least scan resolution up to
// the most its resolution word carries (each scanner refuses what it cannot
// scan), brightness and contrast in the framework's range, and a frame side
// no longer than the frame record holds in its units.
constexpr long kLeastResolution = 10, kMostResolution = 32767;
constexpr long kLeastTone = -100, kMostTone = 100;
constexpr long kMostFrameSide = 0x7FFFFFFF / (kUnitsPerInch / 1000);

const char kUsage[] =
    "Usage: capiscan [argument...] out.tif\n"
    "Scans once through the scanning framework's command interface into a TIFF file.\n"
    "  --type KIND         lineart, grey, color, cmyk or lab (color)\n"
    "  --depth BITS        8 or 16 bits a sample (8; lineart is 1 bit)\n"
    "  --resolution DPI    10 to 32767 dots per inch, as far as the scanner goes (150)\n"
    "  --frame W,H         the frame in thousandths of an inch from the bed's corner,\n"
    "                      1 to 14913080 each, as far as the bed goes (2000,1500)\n"
    "  --brightness N      -100 to 100 (the job's own unless given)\n"
    "  --contrast N        -100 to 100 (the job's own unless given)\n"
    "  --uncompressed      store the samples plain (LZW-packed unless given)\n"
    "  --help, -h          this list\n"
    "  --version           the version\n"
    "An option's value follows it or an '=' (--resolution=300); given twice, the\n"
    "last one counts.\n";

// The frame "W,H": two whole numbers within the frame's range.
bool ParseFrame(const std::string& text, Options* o) {
  const std::size_t comma = text.find(',');
  long width = 0, height = 0;
  if (comma == std::string::npos ||
      !ParseWholeNumber(std::string_view(text).substr(0, comma), 1, kMostFrameSide, &width) ||
      !ParseWholeNumber(std::string_view(text).substr(comma + 1), 1, kMostFrameSide, &height))
    return false;
  o->frameWidth = SInt32(width);
  o->frameHeight = SInt32(height);
  return true;
}

// False with the reason in *error for an argument that is not capiscan's or
// a value outside its range; --help and --version are answered by the caller.
bool Parse(int argc, char** argv, Options* o, std::string* error) {
  static constexpr struct {
    const char* name;
    SInt16 bit;
  } kTypes[] = {{"lineart", 1 << 0}, {"grey", 1 << 2}, {"color", 1 << 3}, {"cmyk", 1 << 5}, {"lab", 1 << 6},
                // The spelling of earlier versions, still understood.
                {"colour", 1 << 3}};
  CommandLine args(argc, argv);
  std::string text, output;
  long n = 0;
  bool depthGiven = false;
  while (args.Next()) {
    if (args.Help()) {
      o->help = true;
    } else if (args.Flag("--version")) {
      o->version = true;
    } else if (args.Text("--type", &text)) {
      const auto* type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                      [&](const auto& t) { return text == t.name; });
      if (type == std::end(kTypes)) {
        args.Refuse("lineart, grey, color, cmyk or lab");
      } else {
        o->typeBit = type->bit;
        // Said by its first name: an earlier spelling as today's.
        o->typeName = std::find_if(std::begin(kTypes), type, [&](const auto& t) { return t.bit == type->bit; })->name;
      }
    } else if (args.Text("--depth", &text)) {
      if (text != "8" && text != "16") args.Refuse("8 or 16");
      else o->depth = SInt16(std::stoi(text)), depthGiven = true;
    } else if (args.Number("--resolution", kLeastResolution, kMostResolution, &n)) {
      o->resolution = SInt16(n);
    } else if (args.Text("--frame", &text)) {
      if (!ParseFrame(text, o))
        args.Refuse("WIDTH,HEIGHT, each a whole number from 1 to " + std::to_string(kMostFrameSide));
    } else if (args.Number("--brightness", kLeastTone, kMostTone, &n)) {
      o->brightness = SInt16(n), o->brightnessSet = true;
    } else if (args.Number("--contrast", kLeastTone, kMostTone, &n)) {
      o->contrast = SInt16(n), o->contrastSet = true;
    } else if (args.Flag("--uncompressed")) {
      o->fileOptions |= kTIFFExportUncompressed;
    } else if (output.empty() && args.Operand(&output)) {
    } else {
      args.Unknown();
    }
  }
  if (args.Failed()) return *error = args.Error(), false;
  if (o->help || o->version) return true;
  if (depthGiven && o->depth != 8 && o->typeBit == 1 << 0)
    return *error = "--depth " + std::to_string(o->depth) + " does not go with --type lineart (1 bit a sample)", false;
  if (output.empty()) return *error = "the output file is missing", false;
  // A name ending in '/', "." or ".." is a folder's: never the file written.
  const std::string leaf = output.substr(output.rfind('/') + 1);
  if (leaf.empty() || leaf == "." || leaf == "..")
    return *error = "the output " + output + " names a folder, not a file", false;
  o->output = output;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  HoldStandardDescriptors();
  Options options;
  std::string error;
  if (!Parse(argc, argv, &options, &error)) {
    std::fprintf(stderr, "capiscan: %s (capiscan --help lists the arguments)\n", Printable(error).c_str());
    return 2;
  }
  if (options.help || options.version) {
    if (WriteStandardOutput(options.help ? kUsage : VersionLine("capiscan"))) return 0;
    return Fail("standard output could not be written", std::strerror(errno));
  }
  if (const std::string missing = TBMissingInstalledItem({{kTBInstallBundles, "GlimmersetCore.framework"}});
      !missing.empty())
    return Fail("no scan run", missing);
  struct stat st {};
  if (stat(options.output.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    return Fail(options.output.c_str(), "is a folder, not a file");
  // A run killed while it wrote left its temporary beside the file.
  const std::string& path = options.output;
  const std::size_t slash = path.rfind('/');
  TBRemoveLeftTemporaries(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash).c_str());
  OnEndingSignals(
      [](int signal) {
        gInterrupted = signal;
        TBEndDeviceWaits();
      },
      0);
  SetSENoticeHandler(LampNotice);
  Client client;
  client.rec_.setS32(acquirerecord::kMaxDataSize, kMemory);
  if (client.Call(kCAPIPrepare) != 0) return Fail(client, "the framework did not prepare");
  int failed = OpenRun(client);
  if (!failed) failed = Scan(client, options);
  client.Call(kCAPICloseRun);
  client.Call(kCAPIFinalize);
  SetSENoticeHandler(nullptr);
  return failed;
}
