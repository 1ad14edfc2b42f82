// capiscan [--type lineart|grey|color|cmyk|lab] [--depth 8|16] [--resolution dpi]
//          [--frame width,height] [--brightness n] [--contrast n]
//          [--uncompressed] out.tif
// Scans through the command API into a TIFF file: opens a run, sets the
// job, installs a progress procedure (Ctrl-C or SIGTERM cancels the scan
// through it, exit 130 or 143), scans band by band into the TIFF file module
// (LZW-packed unless --uncompressed), and closes the run. The frame is in
// thousandths of an inch from the bed's corner. Prints what it wrote, or the
// failure in words (the setting refused, the file's reason) with the error's
// number, exit 1. The progress line shows on a terminal only; a lamp still
// warming is said now and then while the scan waits for it.
#include <glimmerset/BatchEntry.h>
#include <glimmerset/CommandAPI.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>
#include <servicore/JobFiles.h>
#include <servicore/ScannerCapabilities.h>

#include <pixelmill/ImageBuf.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr SInt32 kUnitsPerInch = 144000;
constexpr SInt32 kMemory = 64 * 1024 * 1024;

volatile std::sig_atomic_t gInterrupted = 0;
// The engine said the lamp was warming while it waited for the image.
std::atomic<bool> gLampWarming{false};

void LampNotice(std::int16_t notice, const char* seconds) {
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
  const char* output = nullptr;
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
  return gInterrupted ? kCAPICancelScan : SInt16(1);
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

int Fail(const char* what, const std::string& error) {
  std::fprintf(stderr, "capiscan: %s: %s\n", what, error.c_str());
  return 1;
}

int Fail(Client& c, const char* what) { return Fail(what, c.LastError()); }

int Scan(Client& c, const Options& o) {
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
      {"the frame", [&] { return c.Command(kScnScanFrame, kActionSet, 0, 0, lent); }},
      {"the resolution", [&] { return c.Command(kScnResolution, kActionSet, o.resolution); }},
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
  const UInt32 progress = TBNewPointerToken(reinterpret_cast<void*>(&Progress));
  c.Command(kPrfProgressProc, kActionSet, 0, 0, progress, 0);

  if (c.Call(kCAPIStart) != 0) return Fail(c, "the scan did not start");
  const AcquireRecord& r = c.rec_;
  const SInt32 width = r.s32(acquirerecord::kWidth32), height = r.s32(acquirerecord::kHeight32);
  SInt16 bits = 0, format = 0;
  FSSpec file{};
  OSErr failure = PathToFSSpec(o.output, &file);
  if (failure == fnfErr) failure = noErr;
  const SInt16 module = IEFMFindExportModule("TIFF");
  UInt32 memory = kMemory;
  SInt16 strips = 0;
  if (failure == noErr && !FileLayout(r, &bits, &format)) failure = paramErr;
  if (failure == noErr && !module) failure = fnfErr;
  if (failure == noErr) failure = IEFMLoadExport(module);
  if (failure == noErr) failure = IEFMPrepareExport(kSuiteCreator, &memory);
  if (failure == noErr)
    failure = IEFMSetImageInfoExport(&file, SInt16(r.s32(acquirerecord::kHRes) >> 16), bits, format, width, height,
                                     r.s32(acquirerecord::kRowBytes), 0, o.fileOptions, 0, nullptr, nullptr);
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
  const std::string error = answer != 0 ? c.LastError() : std::string();
  if (module) {
    // An image given up is not finished: its temporary goes with the module.
    if (failure == noErr && answer == 0) failure = IEFMFinishExport();
    IEFMUnloadExport();
  }
  const std::string why = failure != noErr ? Words(failure) : std::string();
  IEFMTerm();
  c.Call(kCAPIFinish);
  TBReleasePointerToken(progress);
  if (gInterrupted) {
    std::fprintf(stderr, "capiscan: the scan was cancelled\n");
    return 128 + gInterrupted;
  }
  if (answer != 0) return Fail("the scan failed", error);
  if (failure != noErr) return Fail((std::string(o.output) + " could not be written").c_str(), why);
  std::printf("Scanned %d x %d pixels, %d bits per pixel, into %s\n", int(width), int(height), int(bits), o.output);
  return 0;
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--type" && next) {
      // "colour", the spelling of earlier versions, still works.
      const std::string t = argv[i + 1] == std::string("colour") ? "color" : argv[i + 1];
      ++i;
      o->typeName = t;
      o->typeBit = t == "lineart" ? 1 << 0
                   : t == "grey"  ? 1 << 2
                   : t == "color" ? 1 << 3
                   : t == "cmyk"  ? 1 << 5
                   : t == "lab"   ? 1 << 6
                                  : 0;
      if (!o->typeBit) return false;
    } else if (a == "--depth" && next) {
      o->depth = SInt16(std::atoi(argv[++i]));
    } else if (a == "--resolution" && next) {
      o->resolution = SInt16(std::atoi(argv[++i]));
    } else if (a == "--frame" && next) {
      if (std::sscanf(argv[++i], "%d,%d", &o->frameWidth, &o->frameHeight) != 2) return false;
    } else if (a == "--brightness" && next) {
      o->brightness = SInt16(std::atoi(argv[++i]));
      o->brightnessSet = true;
    } else if (a == "--contrast" && next) {
      o->contrast = SInt16(std::atoi(argv[++i]));
      o->contrastSet = true;
    } else if (a == "--uncompressed") {
      o->fileOptions |= kTIFFExportUncompressed;
    } else if (a[0] != '-' && !o->output) {
      o->output = argv[i];
    } else {
      return false;
    }
  }
  return o->output != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: capiscan [--type lineart|grey|color|cmyk|lab] [--depth 8|16] [--resolution dpi]\n"
                 "                [--frame width,height] [--brightness n] [--contrast n]\n"
                 "                [--uncompressed] out.tif\n");
    return 2;
  }
  if (const std::string missing = TBMissingInstalledItem(
          {{kTBInstallData, "GlimmersetCore.rsrc"}, {kTBInstallBundles, "GlimmersetCore.framework"}});
      !missing.empty())
    return Fail("no scan run", missing);
  struct stat st {};
  if (stat(options.output, &st) == 0 && S_ISDIR(st.st_mode)) return Fail(options.output, "is a folder, not a file");
  // A run killed while it wrote left its temporary beside the file.
  const std::string path = options.output;
  const std::size_t slash = path.rfind('/');
  TBRemoveLeftTemporaries(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash).c_str());
  struct sigaction cancel {};
  cancel.sa_handler = [](int signal) { gInterrupted = signal; };
  sigemptyset(&cancel.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &cancel, nullptr);
  SetSENoticeHandler(LampNotice);
  Client client;
  client.rec_.setS32(acquirerecord::kMaxDataSize, kMemory);
  if (client.Call(kCAPIPrepare) != 0) return Fail(client, "the framework did not prepare");
  int failed = 0;
  const SInt16 opened = client.Call(kCAPIOpenRun);
  if (opened != 0) failed = Fail(client, "no scan run");
  if (!failed) failed = Scan(client, options);
  client.Call(kCAPICloseRun);
  client.Call(kCAPIFinalize);
  SetSENoticeHandler(nullptr);
  return failed;
}
