// SPDX-License-Identifier: GPL-3.0-or-later
// scanrun <file.tif>: scans the scanner's test page (the simulated scanner
// with SUITE_USB=simulated) through the engine bundle, the scan task and the
// final-scan sequence of a colour job, and writes it band by band through
// the TIFF file module. Prints where it wrote the file.
#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/FolderUtils.h>
#include <servicore/IEFM.h>
#include <servicore/JobFiles.h>
#include <servicore/ProgBar.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/PString.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstdio>
#include <string>

namespace {

// Opens the first scanner of an engine and copies one scan into a file by driving two partners in
// step: a sequence that delivers bands of rows and an export module that writes them. The sequence
// is set up first, because the image size it reports is what the export module is told. In Scan,
// `failed` and `r` carry the first error past the remaining steps, so that the shared clean-up at
// the end still runs. main opens the resource file before all this and closes it last.
constexpr SInt32 kDpi = 300;
// Frames are measured in these units whatever the resolution. At 300 dpi a pixel is 144000 / 300 =
// 480 units, so the 288000 x 216000 frame comes to 600 x 450 pixels.
constexpr SInt32 kUnitsPerInch = 144000;
// A 2 x 1.5 inch piece of the page.
constexpr SInt32 kFrameWidth = 2 * kUnitsPerInch, kFrameHeight = 3 * kUnitsPerInch / 2;

// Counts progress without drawing.
class QuietProgress : public ProgBase {
  OSErr drawProgressBar(UInt32, UInt32, LONGRECT*, IMAGEBUF*) override { return noErr; }
};

// Returns 1 so that a caller can report and fail in one statement; 0 means success in the
// functions here.
int Fail(const char* what, long code) {
  std::fprintf(stderr, "scanrun: %s (%ld)\n", what, code);
  return 1;
}

// The engine of the installed bundles with its first device open.
int OpenScanner() {
  // The glue comes up before the expert manager, and main takes them down in the opposite order.
  InitSEGlue();
  if (SInt16 r = InitExpertMgr(); r != 0) return Fail("no engine folder", r);
  if (SInt16 r = LoadExpert("EngineR26QT"); r != 0) return Fail("the engine did not load", r);
  ECALLBACKS callbacks{};
  GetSECallBacks(&callbacks);
  SEM2_SEJumboInfo info{};
  SInt16 status = 0;
  SEFncCall(kSEFncInfo, SEData(&callbacks), SEData(&info), &status);
  // The call reports through `status`. A good status with no devices is still a failure, and
  // deviceRef[0] is read only once a device is known to exist.
  if (status != kSEStatusOK || info.deviceCount < 1) return Fail("no scanner found", status);
  SEOpenDeviceRecord open{0, info.deviceRef[0]};
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  return status == kSEStatusOK ? 0 : Fail("the scanner did not open", status);
}

int Scan(const char* path) {
  UISB* uisb = NewUISBPtrClear();
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  uisb->setS16(uisb::kImageType, 3);
  uisb->setS16(uisb::kBitsPerChannel, 8);
  uisb->set32(uisb::kResolution, kDpi);
  uisb->setRect(uisb::kScanFrame, LONGRECT{0, 0, kFrameWidth, kFrameHeight});
  uisb->setS32(uisb::kOutputWidth, kFrameWidth);
  uisb->setS32(uisb::kOutputHeight, kFrameHeight);
  uipb->setS16(uipb::kMediaCode, 1);  // the flatbed

  // The sequence is chosen from the settings, so both blocks must be filled in before this line.
  ModuleTableHdl table = SSEQ::getSequence(SQID_GetFinalScanID(0, GetSequenceImageType(uisb, uipb), 0, 0, 1));
  if (!table) return Fail("no final-scan table", 0);
  auto* seq = new SSEQ(table);
  QuietProgress progress;
  BufferListRef list = nullptr;
  ImageInfo info{-1, -1, 0};
  int failed = 0;
  // The sequence's calls return 1 for success, unlike the export calls, which return 0. Each step
  // runs only while r is 1, so r keeps the first error.
  SInt16 r = seq->init();
  if (r == 1) r = seq->parameters(uisb, uipb, 0);
  if (r == 1 && !(list = seq->allocation(0, 0))) r = kSSEQOutOfMemory;
  if (r == 1) r = seq->assignBuffers(list);
  if (r == 1) r = seq->imageInfo(&info);
  if (r != 1) failed = Fail("the sequence did not set up", r);

  FSSpec file{};
  const SInt16 module = failed ? 0 : IEFMFindExportModule("TIFF");
  if (!failed && !module) failed = Fail("no TIFF export module", 0);
  // fnfErr is accepted because the output file need not exist yet. Other errors mean that its
  // place cannot be used.
  if (!failed && PathToFSSpec(path, &file) != noErr && PathToFSSpec(path, &file) != fnfErr)
    failed = Fail("the output folder does not exist", 0);
  UInt32 memory = 64 * 1024 * 1024;
  SInt16 strips = 0;
  // The chain stops at the first call that fails. A row is 3 bytes per pixel rounded up to an even
  // number: 601 pixels give 1803, then 1804.
  if (!failed && (IEFMLoadExport(module) != 0 || IEFMPrepareExport(kSuiteCreator, &memory) != 0 ||
                  IEFMSetImageInfoExport(&file, kDpi, 24, kIBFormatcrgb, info.width, info.height,
                                         (info.width * 3 + 1) & ~1, 0, 0, 0, nullptr, nullptr) != 0 ||
                  IEFMStartExport(&strips) != 0))
    failed = Fail("the TIFF module refused the image", 0);

  // If locking or starting fails, the loop and finish() are skipped, and r holds the code for the
  // report below.
  if (!failed && (r = seq->lockBuffers()) == 1 && (r = seq->start(nullptr, &progress)) == 1) {
    // Each round asks for everything from `top` down, and cont() answers in `rows` with the part
    // it delivered. The bottom of that part is where the next request starts.
    for (SInt32 top = 0; top < info.height && r == 1;) {
      LONGRECT want{0, top, info.width, info.height}, rows{};
      IMAGEBUF band{};
      r = seq->cont(&want, &rows, &band, &progress);
      // A write error is turned into a sequence error, so that the same test of r ends the loop.
      if (r == 1 && IEFMContinueExport(band.planes[0], &rows) != 0) r = kSSEQFileErr;
      top = rows.bottom;
    }
    seq->finish();
  }
  // A scan that broke off has set r but not `failed`, so the export module is finished and
  // unloaded in that case too. The scan's own error is reported ahead of one from finishing.
  if (!failed) {
    seq->unlockBuffers();
    const SInt16 finished = IEFMFinishExport();
    IEFMUnloadExport();
    if (r != 1 || finished != 0) failed = Fail("the scan did not finish", r != 1 ? r : finished);
  }
  IEFMTerm();
  // The list is null when setup stopped before allocation. Buffers go back while the sequence
  // still exists, and the table it was built from is disposed of after it.
  if (list) seq->deallocation(list);
  seq->term();
  delete seq;
  SSEQ::disposeSequence(table);
  DisposeSettingBlocks(uisb, uipb);
  if (!failed) {
    std::string written;
    FSSpecToPath(&file, &written);
    std::printf("Scanned %d x %d pixels at %d dpi into %s\n", int(info.width), int(info.height), int(kDpi),
                written.c_str());
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "scan.tif";
  const std::string resources = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
  const SInt16 resFile = TBOpenResFilePath(resources.c_str(), fsRdPerm);
  if (resFile <= 0) return Fail("the framework's resources are missing", resFile);
  BaseModule_Init(nullptr, nullptr, resFile, 0, nullptr);
  int failed = OpenScanner();
  if (!failed) failed = Scan(path);
  SInt16 status = 0;
  // This clean-up also runs after OpenScanner has failed, perhaps before any device was open,
  // hence the test.
  if (IsScanner()) SEFncCall(kSEFncCloseDevice, 0, 0, &status);
  TermExpertMgr();
  TermSEGlue();
  CloseResFile(resFile);
  return failed;
}
