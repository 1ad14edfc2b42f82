// SPDX-License-Identifier: GPL-3.0-or-later
// The dust-removal scan module: the library of the model family, the
// extended download, start with the library's begin, the visible and the
// infrared pass into work files with the registration sample, the
// library's processing and the delivery of its output.
#include <devicecodes/ModelCodes.h>

#include <servicore/Contexts.h>
#include <servicore/EngineCalls.h>
#include <servicore/FolderUtils.h>
#include <servicore/ProgBar.h>
#include <servicore/RegistrationOffset.h>
#include <servicore/ScanICEModule.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"

#include <pixelmill/ApplyLut.h>
#include <pixelmill/PString.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using pipeline::Arg;
using pipeline::kScannerAppliesLut;

// Ties up to three model codes to one bundle file and the generation of its calls. Unused model
// slots hold 0, so initICE_SHLB must refuse a model code of 0, which would otherwise match a
// padded row.
struct LibraryRow {
  SInt16 models[3];
  const char* file;
  SInt16 generation;
};
constexpr LibraryRow kLibraries[] = {
    {{kW73Model, 0, 0}, "DICEw73_C", 2},
    {{kYv20Model, 0, 0}, "DICEYv20_C", 3},
    {{kFilmHolderModel, kDualFrameModelA, kDualFrameModelB}, "DICEw67_C", 3},
};

constexpr SInt32 kUnitsPerInch = 144000;
// Both margins are tied to other code: doScan2File keeps resolution * 375 / 1000 rows, the same
// 0.375 inch, as its registration sample, and adjustRequest adds half an inch of lines, the sum of
// the two. Changing one without the others shifts the picture in the work files or leaves them
// short of rows.
constexpr SInt32 kMarginAbove = 54000;  // 0.375 inch
constexpr SInt32 kMarginBelow = 18000;  // 0.125 inch
constexpr SInt16 kDustRemovalCommand = kSECmdDustRemoval;

// The library's result as the module's status.
SInt16 LibraryStatus(SInt32 result) {
  // The stop and infrared-unusable results are dealt with in processPasses before this is reached.
  // A result of -1 is also what runLibrary itself gives when the library has no process call.
  if (result == -1) return kICELibraryErr;
  if (result == -3) return kICEBeginErr;
  return kICEProcessErr;
}

// The second and third channels take the first channel's table when they
// have none. Only the pointers are filled: the record is a copy, and the
// handles stay the owner's.
void GreyTableAsColour(LUT* table) {
  for (int c = 1; c < 3; ++c)
    if (!table->tables[c]) table->tables[c] = table->tables[0];
}

// A spec that cannot be turned into a path gives an empty string, so a caller sees a failure only
// by testing for that.
std::string PathOf(const FSSpec& spec) {
  std::string path;
  return FSSpecToPath(&spec, &path) == noErr ? path : std::string();
}

// The name is placed in the parent directory of the given spec, so passing a file's spec names a
// sibling of that file, as SetICEIOFile and the destructor do. The result of FSMakeFSSpec is
// dropped because it reports fnfErr for a file that is yet to be created while still filling in
// the spec.
FSSpec InFolder(const FSSpec& folder, const char* name) {
  Str255 pname;
  C2Pcopy(name, pname);
  FSSpec spec{};
  FSMakeFSSpec(folder.vRefNum, folder.parID, pname, &spec);
  return spec;
}

}  // namespace

// The result of loading is not kept. A failed load shows later as fLibraryLoaded being false,
// which doPreStart and doPreContinue turn into kICEProcessErr.
ScanICEModule::ScanICEModule(const ModuleDesc* entry, KVsaNode** node) : ScanModule(entry, node) {
  fModelCode = SEM2_GetCurrentModelCode();
  initICE_SHLB();
}

// The order matters: the library's end call runs while its code is still loaded, the output is
// closed before it is deleted, and the bundle is unloaded last. The files are touched only once a
// pass file has been named or the processing has finished.
ScanICEModule::~ScanICEModule() {
  endLibrary();
  if (fOutputRef) FSClose(fOutputRef);
  if (fProcessed || fFirstPath.size()) {
    for (const FSSpec* f : {&fFirst, &fSecond, &fOutput}) FSpDelete(f);
    // These are the names SetICEIOFile gives the intermediate files of the detect and correct
    // route. They are rebuilt here from the folder of the first pass, and deleting one that was
    // never made does no more than return an error.
    for (const char* name : {"BaseImage.raw", "DefectMap.raw", "TempDefectMap.raw"}) {
      const FSSpec derived = InFolder(fFirst, name);
      FSpDelete(&derived);
    }
  }
  if (fLibrary) {
    CFBundleUnloadExecutable(fLibrary);
    CFRelease(fLibrary);
  }
}

// Returns 0 both when the library is ready and when the model has no row in the table, so 0 alone
// does not mean that a library is present; fLibraryLoaded does. A second call after success
// returns at once.
SInt16 ScanICEModule::initICE_SHLB() {
  if (fLibraryLoaded) return 0;
  const LibraryRow* row = nullptr;
  for (const LibraryRow& r : kLibraries)
    if (std::find(std::begin(r.models), std::end(r.models), fModelCode) != std::end(r.models) && fModelCode) row = &r;
  if (!row) return 0;
  fGeneration = row->generation;
  // Only the system's own copy of a library is loaded, by absolute path.
  SInt16 found = 0;
  const char* maker = reinterpret_cast<const char*>(GetUIString(kUIStrMakerFolder, 1, nullptr, &found));
  if (!found) return fnfErr;
  const std::string path = TBInstalledPath(kTBInstallBundles, std::string("Application Support/") + maker +
                                                            "/Support Bundles/Others/" + row->file + ".shl");
  // The last argument is true because the .shl item is a bundle, which is a directory rather than
  // a plain file.
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                         CFIndex(path.size()), true);
  if (!url) return fnfErr;
  fLibrary = CFBundleCreate(nullptr, url);
  CFRelease(url);
  // If loading the code fails here, fLibrary still holds the created bundle, and the destructor
  // releases it.
  if (!fLibrary || !CFBundleLoadExecutable(fLibrary)) return cfragNoLibraryErr;
  auto entry = [&](CFStringRef name) { return CFBundleGetFunctionPointerForName(fLibrary, name); };
  fBegin = reinterpret_cast<DICEBeginProc>(entry(CFSTR("DICEBegin")));
  // The set of calls depends on the model: kW73Model gets no detect and correct pair, and
  // kYv20Model gets no process call. The pointers not looked up are left alone, and the
  // completeness test below excuses just those.
  if (fModelCode != kW73Model) {
    fDetect = reinterpret_cast<DICEDetectProc>(entry(CFSTR("DICEDetect")));
    fCorrect = reinterpret_cast<DICECorrectProc>(entry(CFSTR("DICECorrect")));
  }
  if (fModelCode != kYv20Model) fProcess = reinterpret_cast<DICEProcessProc>(entry(CFSTR("DICEProcess")));
  fEnd = reinterpret_cast<DICEEndProc>(entry(CFSTR("DICEEnd")));
  fSetProgress = reinterpret_cast<DICESetProgressProc>(entry(CFSTR("DICESetProgress")));
  // The progress setter is left out of this test because it is optional: runLibrary checks it for
  // null before each use.
  const bool complete = fBegin && fEnd && (fModelCode == kW73Model || (fDetect && fCorrect)) && (fModelCode == kYv20Model || fProcess);
  if (!complete) return cfragNoSymbolErr;
  fLibraryLoaded = true;
  return 0;
}

// Start and continue drop their post handler. The first continue runs both passes and the library,
// and the pre handlers have by then filled in the descriptor and the progress themselves.
SInt16 ScanICEModule::entry(SSEQPacket* packet) {
  PreHandler pre = nullptr;
  PostHandler forward = &BaseModule::callModule, post = nullptr;
  prepareEntry(packet, &pre, &forward, &post);
  if (packet->action == kActStart || packet->action == kActContinue) post = nullptr;
  return doPacket(packet, pre, forward, post);
}

// Image type 2 is the grey job. translateJob changes it to 3 in its copy alone, so this test on
// the job's own block keeps answering true while the scanner delivers colour.
bool ScanICEModule::greyJob() const { return fUISB && fUISB->s16(uisb::kImageType) == 2; }

// ---- Download ---------------------------------------------------------------------

void ScanICEModule::beforeDownload() {
  // Each value is taken only when the scanner answers the capability with 1. Otherwise the member
  // keeps what it had, and translateJob clamps the frame only if both members are above zero.
  SInt32 optical[4] = {};
  SInt16 status = 0;
  if (SECapAvail(kSECmdOpticalRes, 0, SEData(optical), &status) == 1 && status == 1) fOpticalRes = optical[0];
  ESCANFRAMECAP frame{};
  if (SECapAvail(kSECmdScanFrame, 0, SEData(&frame), &status) == 1 && status == 1) fScanAreaBottom = frame.bottom;
}

void ScanICEModule::adjustRequest(ScanSettings* s) {
  // Half the resolution is half an inch of lines, the two margins together: at 300 per inch the
  // request grows by 150 lines. The base class calls this when the settings are already in the
  // engine or the download is disabled, so translateJob does not widen the frame on that route.
  if (fUISB) s->request.lines += SInt32(fUISB->u32(uisb::kResolution) / 2);
}

void ScanICEModule::translateJob(ScanSettings* s, bool finalScan) {
  if (!finalScan || !fUISB) return ScanModule::translateJob(s, finalScan);
  // The passes scan a margin above and below the job: a copy of the job
  // with the frame widened (and the output with it, so the resolution
  // stays) is translated; the job itself is unchanged.
  UISB* copy = NewUISBPtrClear();
  // Without memory for the copy the job is translated as it stands, without the margins.
  if (!copy) return ScanModule::translateJob(s, finalScan);
  std::memcpy(copy->bytes, fUISB->bytes, sizeof(UISB));
  LONGRECT frame = copy->rect(uisb::kScanFrame);
  const SInt64 oldHeight = frame.bottom - frame.top;
  frame.top -= kMarginAbove;
  frame.bottom += kMarginBelow;
  const SInt64 resolution = fUISB->u32(uisb::kResolution);
  if (fOpticalRes > 0 && fScanAreaBottom > 0) {
    const SInt64 areaBottom = SInt64(fScanAreaBottom) * kUnitsPerInch / fOpticalRes;
    // When less than one whole line would remain between the widened frame and the end of the scan
    // area, or the frame runs past it, the bottom is set to the end of the area. At 300 per inch a
    // line is 480 units, so a gap of 479 gives 0 and is closed.
    if ((areaBottom - frame.bottom) * resolution / kUnitsPerInch < 1) frame.bottom = SInt32(areaBottom);
  }
  copy->setRect(uisb::kScanFrame, frame);
  // The output height grows in the ratio of the frames. A frame of 576000 units, 4 inches, becomes
  // 648000, so an output of 1200 rows becomes 1350. A frame without height is left out, as it
  // would divide by zero.
  if (oldHeight > 0)
    copy->setS32(uisb::kOutputHeight,
                 SInt32(SInt64(copy->s32(uisb::kOutputHeight)) * (frame.bottom - frame.top) / oldHeight));
  if (greyJob()) copy->setS16(uisb::kImageType, 3);
  TranslateUI2Scan(s, copy, fUIPB, 1);
  DisposePtr(reinterpret_cast<Ptr>(copy));
}

// For the dust-removal models the engine gets no table, so the library works on rows without the
// tone curve; applyToneCurve puts the remembered table on when the rows are delivered.
LUTHdl ScanICEModule::tableForEngine(LUTHdl found) {
  // The download before the infrared pass asks for no table: the one found
  // first stays the tone curve.
  if (found) fToneTable = found;
  return IsDustRemovalModel(fModelCode) ? nullptr : found;
}

// A grey job is scanned in colour: its one table serves all three channels.
void ScanICEModule::adjustEngineTable(LUT* table) {
  if (greyJob()) GreyTableAsColour(table);
}

// Keeps the engine's true colour geometry for the work files, then reports one channel to the base
// class for a grey job. With 1000 pixels of 8 bits the engine's rows of 3000 bytes are saved and
// 1000 goes on; with 16 bits 2000 goes on.
void ScanICEModule::engineImageReported(long* width, long* lines, long* rowBytes) {
  fSavedWidth = SInt32(*width);
  fSavedLines = SInt32(*lines);
  fSavedRowBytes = SInt32(*rowBytes);
  if (greyJob()) *rowBytes = fUISB->s16(uisb::kBitsPerChannel) > 8 ? 2 * *width : *width;
}

// ---- Start ----------------------------------------------------------------------------

SInt16 ScanICEModule::endLibrary() {
  // Makes a repeated call harmless: the flag falls before the library is called, so the error
  // paths, the normal end and the destructor may each call this, and the library is ended once for
  // each begin.
  if (!fBegun) return 0;
  fBegun = false;
  return SInt16(fEnd());
}

SSEQPacket* ScanICEModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* progress = Arg<ProgBase>(p->data2);
  XactionDesc* o = out();
  // Four heights of weight stand for the visible pass, the infrared pass, the library's work and
  // the delivery, each of which reports its own rows.
  if (progress && o) progress->add2TotalWeight(UInt32(4 * (o->startRect.bottom - o->startRect.top)));
  if (!fLibraryLoaded || !o || !fUISB || !fUIPB) {
    result = TestRetVal(kICEProcessErr);
    return p;
  }
  SInt32 bits = 0, pixels = 0;
  if (greyJob()) {
    bits = fUISB->s16(uisb::kBitsPerChannel);
    pixels = fInput.rowBytes / std::max(1, bits / 8);
  } else {
    const SInt32 perChannel = o->image.depth / 3;
    // Any other depth leaves bits and pixels at 0 in the block handed to the library. For 16 bits
    // a channel, rows of 6000 bytes give 6000 * 8 / 16 / 3 = 1000 pixels.
    if (perChannel == 8 || perChannel == 14 || perChannel == 16) bits = perChannel;
    if (bits) pixels = fInput.rowBytes * 8 / bits / 3;
  }
  const SInt16 material = fUIPB->s16(uipb::kMaterial), level = fUISB->s16(uisb::kDustRemoval);
  // Level 1 gives strength 3 and level 2 gives 9 on either route. The routes differ for other
  // levels: a generation 3 library with reflective material gets 3, the rest get 9. Only film on
  // generation 3 sends its material along, with medium 5.
  SInt32 medium = 6, materialField = 0, strength = level == 1 ? 3 : 9;
  if (fGeneration == 3 && material == kMaterialReflective) strength = level == 2 ? 9 : 3;
  if (fGeneration == 3 && material != kMaterialReflective) medium = 5, materialField = material;
  UInt8 block[dice::kBeginBlockBytes] = {};
  const SInt32 words[] = {dice::kBeginBlockBytes, fRequested.height, pixels, fResolution, bits, medium,
                          materialField, strength, 3};
  // The block is nine big-endian 32-bit words whatever the host's byte order, and the first word
  // is the size of the block itself. The height in it is the requested one without margins, which
  // is also the number of rows doScan2File aims to write.
  for (std::size_t i = 0; i < 9; ++i) be::Put32(block + 4 * i, UInt32(words[i]));
  if (fBegin(block, 0) != 0) {
    result = TestRetVal(kICEBeginErr);
    return p;
  }
  fBegun = true;
  SInt16 status = 0;
  // Value 0 selects the visible pass; processPasses sends 1 before the infrared one. The library
  // has begun by now, so from here on each failure has to end it before returning.
  SESet(kDustRemovalCommand, 0, 0, &status);
  if (status != 1) {
    endLibrary();
    result = TestRetVal(status);
    return p;
  }
  SESet(kSECmdFirstScanFlags, gFirstScanFlag, 0, &status);
  // Both low bits fall once they have been sent, so a later start in the same process does not
  // send them again.
  gFirstScanFlag &= ~3u;
  // Calls the base module directly and passes over ScanModule::doPreStart, which would send the
  // first-scan flags and start the engine a second time.
  BaseModule::doPreStart(p, spare, result);
  long w = 0, l = 0, rb = 0;
  result = TestRetVal(STScanStart(fTask, &w, &l, &rb));
  if (result == kSEErrFunctionButton) {
    SEMSetFunctionButton(0, 1);
    result = kSSEQUserStopErr;
  } else if (result == 1 && (w < fSavedWidth || l < fSavedLines || rb != fSavedRowBytes)) {
    result = TestRetVal(kScanImageChangedErr);
  }
  if (result != 1) {
    endLibrary();
    return p;
  }
  fInput.width = std::min(SInt32(w), fRequested.width);
  fInput.height = std::min(SInt32(l), fRequested.height);
  fLinesDone = LONGRECT{0, 0, fInput.width, 0};
  return p;
}

// ---- Passes ----------------------------------------------------------------------------

SInt16 ScanICEModule::doPrepareScanFile(const FSSpec& folder, const char* name, FSSpec* file, SInt16* refNum) {
  *file = InFolder(folder, name);
  // Removes a file left by an earlier scan, since FSpCreate refuses a name that exists.
  FSpDelete(file);
  OSErr err = FSpCreate(file, 0, 0, smSystemScript);
  if (err == noErr) err = FSpOpenDF(file, fsRdWrPerm, refNum);
  return err;
}

void ScanICEModule::closeAndDelete(SInt16* refNum, const FSSpec& file) {
  // A reference number of 0 means the file was not opened. It is set back to 0 so that a second
  // call does not close a number that may since belong to another file.
  if (*refNum) FSClose(*refNum);
  *refNum = 0;
  FSpDelete(&file);
}

// Reads one pass into its work file in buffer-sized chunks. The first S rows, the upper margin, go
// to the registration sample and not to the file. For the second pass the two samples give the
// offset between the passes, and that many further rows are skipped, so that row n of both files
// shows the same place.
SInt16 ScanICEModule::doScan2File(ProgBase* progress, SInt32 lines, SInt16 refNum, SInt64* bytes, SInt16* status,
                                  bool firstPass) {
  XactionDesc* o = out();
  const SInt32 rb = fSavedRowBytes;
  const SInt32 resolution = SInt32(fUISB->u32(uisb::kResolution));
  // At 300 per inch this is 112 rows, 112.5 cut down. Of the 150 margin rows that leaves 38, which
  // is how far the second pass can skip before its file runs short of the requested height.
  const SInt32 S = SInt32(UInt16(resolution * 375 / 1000));
  std::vector<UInt8>& sample = fSample[firstPass ? 0 : 1];
  *status = 1;
  try {
    sample.assign(std::size_t(S) * std::size_t(rb), 0);
  } catch (const std::bad_alloc&) {
    return *status = TestRetVal(kSSEQMemoryErr);
  }
  // The chunk is limited by the rows that fit the output buffer, which serves as the read buffer
  // here. A buffer smaller than one row gives 0 and is refused.
  const SInt32 capacity = SInt32(std::min<Size>(o->bufferSize / std::max(rb, 1), lines));
  if (capacity <= 0 || SetFPos(refNum, fsFromStart, 0) != noErr) return *status = TestRetVal(kSSEQParamErr);
  auto* buffer = reinterpret_cast<UInt8*>(o->lockedAddress);
  const SInt32 height = fRequested.height;
  SInt32 written = 0, read = 0, collected = 0, skip = 0;
  LONGRECT rect{0, 0, fInput.width, 0};
  *bytes = 0;
  while (written < height) {
    const SInt32 chunk = std::min(capacity, lines - read);
    if (chunk <= 0) break;
    // With a progress object the chunk is read in about sixteen steps, so the bar moves and a stop
    // is noticed within a chunk. Chunks under 16 rows go line by line.
    const SInt32 step = std::max<SInt32>(1, progress ? chunk / 16 : chunk);
    SInt32 got = 0;
    while (got < chunk && *status == 1) {
      IMAGEBUF image{};
      *status = TestRetVal(STScanImage(fTask, buffer + std::size_t(got) * std::size_t(rb), std::min(step, chunk - got),
                                       &image));
      if (*status == kSEErrFunctionButton) SEMSetFunctionButton(0, 1);
      if (*status != 1) break;
      if (fSavedWidth > fRequested.width && image.width < fRequested.width) *status = TestRetVal(kScanImageChangedErr);
      if (image.rowBytes != rb) *status = TestRetVal(kScanImageChangedErr);
      got += image.height;
      rect.top = rect.bottom;
      rect.bottom += image.height;
      if (*status == 1 && progress) {
        *status = TestRetVal(updateProgBar(progress, &rect, &image));
        // A stop in the progress window is given the same code as the scanner's button, and
        // failPass turns that code into kSSEQUserStopErr for the caller.
        if (*status == kSSEQUserStopErr) *status = kSEErrFunctionButton;
      }
      // An image of no rows ends the chunk. If the chunk got nothing at all, the test after the
      // loop ends the pass, which keeps a scanner that has run dry from looping here.
      if (image.height == 0) break;
    }
    if (*status != 1) return *status;
    if (got == 0) break;
    read += got;
    SInt32 start = 0;
    // The sample may need several reads. With S at 112 and reads of 50 rows the takes are 50, 50
    // and 12, and writing starts at row 12 of the third read.
    if (collected < S) {
      const SInt32 take = std::min(S - collected, got);
      std::memcpy(sample.data() + std::size_t(collected) * std::size_t(rb), buffer, std::size_t(take) * std::size_t(rb));
      collected += take;
      start = take;
      if (collected < S) continue;
      if (!firstPass) {
        const SInt16 depth = SInt16(3 * fUISB->s16(uisb::kBitsPerChannel));
        const RegistrationScan scan{resolution, fUIPB->s16(uipb::kMaterial), fModelCode};
        // Depth is three times the bits per channel even for a grey job, because both passes
        // arrive in colour. The sample of the first pass has to survive from the earlier call
        // until this one.
        SInt32 offset = GetRegistrationOffset_ASFICE(fSample[0].data(), fSample[1].data(), S, rb, depth, scan);
        if (offset == kNoRegistrationEdge) offset = 0;
        // A second pass that started late has nothing to skip.
        skip = std::max<SInt32>(offset, 0);
        fSample[0].clear();
        fSample[1].clear();
      }
    }
    // The skip can span reads: with 40 rows to skip and 30 left in this read, 30 go now and 10
    // remain for the next.
    const SInt32 skipped = std::min(skip, got - start);
    skip -= skipped;
    start += skipped;
    // A read the sample or the skip took whole leaves nothing to write yet.
    const SInt32 rows = std::min(got - start, height - written);
    if (rows <= 0) continue;
    long count = long(rows) * rb;
    if (OSErr err = FSWrite(refNum, &count, buffer + std::size_t(start) * std::size_t(rb)); err != noErr)
      return *status = err;
    *bytes += count;
    written += rows;
  }
  // Cuts the file to what was written, so its length is a whole number of rows from this pass.
  SetEOF(refNum, long(*bytes));
  return *status;
}

// Fixes the names for the detect and correct route. The three intermediate files go beside the
// output, and old copies of them and of the output are deleted first; the two pass files are
// inputs and stay. The paths are kept as strings because the library takes C strings.
void ScanICEModule::SetICEIOFile(const FSSpec* firstPass, const FSSpec* secondPass, const FSSpec* output) {
  fFirst = *firstPass;
  fSecond = *secondPass;
  fOutput = *output;
  fBase = InFolder(fOutput, "BaseImage.raw");
  fDefects = InFolder(fOutput, "DefectMap.raw");
  fTempDefects = InFolder(fOutput, "TempDefectMap.raw");
  for (const FSSpec* f : {&fOutput, &fBase, &fDefects, &fTempDefects}) FSpDelete(f);
  fFirstPath = PathOf(fFirst);
  fSecondPath = PathOf(fSecond);
  fOutputPath = PathOf(fOutput);
  fBasePath = PathOf(fBase);
  fDefectPath = PathOf(fDefects);
  fTempDefectPath = PathOf(fTempDefects);
}

// Finishes the visible pass already started by doPreStart, runs the infrared pass and then the
// library, and leaves fOutputRef open at the first row for deliver. Returns 1 on success, and each
// way out ends the library.
SInt16 ScanICEModule::processPasses(ProgBase* progress) {
  FSSpec folder{};
  if (CXMGetCurrentContext(&folder) != noErr || SJFMMakeDirFSSp(&folder) != noErr) {
    endLibrary();
    return TestRetVal(kSSEQParamErr);
  }
  SInt16 first = 0, second = 0, status = 1;
  SInt64 bytes = 0;
  // For failures while the engine is scanning: it finishes the scan, drops both work files and
  // ends the library. Failures between the two scans clean up separately, as no scan is running
  // then.
  auto failPass = [&](SInt16 s) {
    SEMSetFunctionButton(0, 1);
    if (s == kSEErrFunctionButton) s = kSSEQUserStopErr;
    STScanFinish(fTask);
    closeAndDelete(&first, fFirst);
    closeAndDelete(&second, fSecond);
    endLibrary();
    return s;
  };
  if (SInt16 r = doPrepareScanFile(folder, "ICEImage1.raw", &fFirst, &first); r != noErr) {
    endLibrary();
    return TestRetVal(r);
  }
  fFirstPath = PathOf(fFirst);
  fOutput = InFolder(folder, "ICEOutput.raw");
  fOutputPath = PathOf(fOutput);
  doScan2File(progress, fSavedLines, first, &bytes, &status, true);
  if (status != 1) return failPass(status);
  if (!(fScanFlags & kFinishDisabled)) STScanFinish(fTask);
  SESet(kDustRemovalCommand, 1, 0, &status);
  if (status != 1) {
    closeAndDelete(&first, fFirst);
    endLibrary();
    return status;
  }
  // The infrared pass: the job's exposure back, the settings again.
  restoreExposure();
  // With this bit off, downloadScanSettings does not look for the table module again, so that
  // module is not disabled a second time and fToneTable keeps the table from the first download.
  fInitFlags &= ~kScannerAppliesLut;
  // Were the first two bits left set, the download would only resend the width and height.
  // Clearing the finish bit makes the infrared scan end with a finish call even if the sequence
  // had disabled it.
  fScanFlags &= ~(kSettingsDownloaded | kDownloadDisabled | kFinishDisabled);
  ScanSettings settings{};
  settings.request = EImageInfo{-1, -1, 0};
  if (SInt16 r = downloadScanSettings(&settings); r != 1) {
    closeAndDelete(&first, fFirst);
    endLibrary();
    return r;
  }
  UInt16 qualityBits = 0;
  SInt16 quality = 0;
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  SECapAvail(kSECmdScanQuality, 0, SEData(&qualityBits), &status);
  if ((qualityBits & 0x10) && fModelCode == kYv20Model && fUIPB->s16(uipb::kScanQuality) != 1) quality = 4;
  // For film in the holder the value depends on the material: a negative gets 3 when the job's
  // scan quality is 1 and 2 otherwise, and other film gets 1. A quality still at 0 afterwards
  // means that nothing is sent.
  if ((qualityBits & 0x10) && fModelCode == kFilmHolderModel && material != kMaterialReflective)
    quality = material == kMaterialNegative ? (fUIPB->s16(uipb::kScanQuality) == 1 ? 3 : 2) : 1;
  if (quality) SESet(kSECmdScanQuality, 8, SEData(&quality), &status);
  long w = 0, l = 0, rb = 0;
  status = TestRetVal(STScanStart(fTask, &w, &l, &rb));
  if (status != 1) return failPass(status);
  if (SInt16 r = doPrepareScanFile(folder, "ICEImage2.raw", &fSecond, &second); r != noErr) return failPass(r);
  fSecondPath = PathOf(fSecond);
  doScan2File(progress, fSavedLines, second, &bytes, &status, false);
  if (status != 1) return failPass(status);
  if (!(fScanFlags & kFinishDisabled)) STScanFinish(fTask);
  // Both files are closed before the library runs, because it opens them itself by path.
  FSClose(first);
  FSClose(second);

  SInt32 result = runLibrary(progress);
  if (result == dice::kInfraredUnusable) {
    // Film that blocks infrared with its picture (black-and-white silver):
    // the scan goes on without dust removal rather than smeared.
    std::fprintf(stderr, "Dust removal: the infrared pass is of no use on this film; the scan is delivered uncleaned\n");
    // The first pass becomes the output, so deliver reads the visible rows from it without knowing
    // the difference. The result is set to 0 to take the normal way on.
    fOutput = fFirst;
    fOutputPath = fFirstPath;
    result = 0;
  }
  fLastLibraryResult = result;
  if (result != 0) {
    endLibrary();
    return TestRetVal(result == dice::kStopped ? SInt16(kSSEQUserStopErr) : LibraryStatus(result));
  }
  OSErr err = FSpOpenDF(&fOutput, fsRdPerm, &fOutputRef);
  if (err == noErr) err = SetFPos(fOutputRef, fsFromStart, 0);
  if (err != noErr) {
    endLibrary();
    return TestRetVal(err);
  }
  // The library is ended only after its output has been opened. A warning from the end call still
  // delivers the image, while any other nonzero value fails the scan before fProcessed is set.
  const SInt16 end = endLibrary();
  if (end == dice::kWarning)
    std::fprintf(stderr, "Dust removal: the library ended with a warning (%d); the image is delivered\n", end);
  else if (end != 0)
    return TestRetVal(end == -3 ? SInt16(kICEBeginErr) : end);
  fProcessed = true;
  return 1;
}

namespace {

// What the library's progress procedure reaches: the progress object and the
// rows of the library's share already counted.
struct LibraryProgress {
  BaseModule* module;
  ProgBase* progress;
  // The first is the whole share of the library in rows, the second what has been reported of it
  // so far; the progress is sent their differences.
  SInt64 rows, counted;
};

// Turns the library's done and total into rows of its share and reports only the increase. With
// 1000 rows and a total of 3 the steps are 333, 333 and 334, so rounding loses nothing. A nonzero
// return asks the library to stop.
std::int32_t ReportLibraryRows(void* refcon, std::int32_t done, std::int32_t total) {
  auto* p = static_cast<LibraryProgress*>(refcon);
  const SInt64 rows = total > 0 ? p->rows * std::min(done, total) / total : 0;
  const SInt16 status = p->module->updateProgBar(p->progress, rows - p->counted);
  p->counted = rows;
  return status == kSSEQUserStopErr ? 1 : 0;
}

}  // namespace

SInt32 ScanICEModule::runLibrary(ProgBase* progress) {
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  // The library's share of the progress is the fourth height start added.
  LibraryProgress report{this, progress, fRequested.height, 0};
  // The library keeps a pointer to a record on this stack frame, so the procedure is taken away
  // again below before the frame ends.
  if (fSetProgress && progress) fSetProgress(&ReportLibraryRows, &report);
  SInt32 result = 0;
  UInt8 work[256] = {};
  // Generation 2 and film go through the single process call. Reflective material on generation 3
  // is done in two steps, detect and then correct, with the base image and the defect map passed
  // between them as files.
  if (fGeneration == 2 || material != kMaterialReflective) {
    result = fProcess ? fProcess(fOutputPath.c_str(), fFirstPath.c_str(), fSecondPath.c_str(), work) : -1;
  } else {
    const FSSpec firstPass = fFirst, secondPass = fSecond, output = fOutput;
    SetICEIOFile(&firstPass, &secondPass, &output);
    const SInt16 level = fUISB->s16(uisb::kDustRemoval);
    if (level == 1 || level == 2)
      result = fDetect(fBasePath.c_str(), fDefectPath.c_str(), fFirstPath.c_str(), fSecondPath.c_str(),
                       level == 2 ? 9 : 3);
    if (result == 0) result = fCorrect(fOutputPath.c_str(), fBasePath.c_str(), fDefectPath.c_str());
  }
  if (fSetProgress && progress) fSetProgress(nullptr, nullptr);
  return result;
}

// ---- Delivery ---------------------------------------------------------------------

SInt16 ScanICEModule::applyToneCurve(IMAGEBUF rows) {
  if (!fToneTable || !IsDustRemovalModel(fModelCode)) return 1;
  const LUT* locked = IP2_LockLutHdl(fToneTable);
  if (!locked) return 1;
  // A copy of the record, so replacing its table pointers below does not touch the table module's
  // own. The handle stays locked until the table has been applied, because the copy still points
  // into it.
  LUT table = *locked;
  if (greyJob()) GreyTableAsColour(&table);
  // 8-bit samples index a table for 16-bit input by their top byte. The
  // reduced tables are a copy: the table stays the table module's own.
  std::vector<UInt8> reduced;
  if (rows.depth == 24 && table.entries > 256) {
    // With 65536 entries the step is 256, so the 8-bit sample 128 takes entry 32768. The vector is
    // declared outside this block because the table points into it until IPApplyLut returns.
    const std::size_t entryBytes = std::size_t(table.outBytes), step = std::size_t(table.entries / 256);
    reduced.resize(3 * 256 * entryBytes);
    for (int c = 0; c < 3; ++c) {
      if (!table.tables[c]) continue;
      UInt8* to = reduced.data() + std::size_t(c) * 256 * entryBytes;
      for (std::size_t i = 0; i < 256; ++i)
        std::memcpy(to + i * entryBytes, table.tables[c] + i * step * entryBytes, entryBytes);
      table.tables[c] = reinterpret_cast<Ptr>(to);
    }
    table.entries = 256;
  }
  const SInt32 applied = IPApplyLut(&rows, &rows, nullptr, nullptr, &table);
  IP2_UnlockLutHdl(fToneTable);
  return applied == 1 ? SInt16(1) : TestRetVal(kICEProcessErr);
}

// Keeps the middle of each pixel's three samples and closes the rows up in place. Going forward
// works because the target does not pass the source: with 8 bits, pixel 2 of the first row is read
// from byte 7 and written to byte 2.
void ScanICEModule::RGBToGray(UInt8* rows, SInt32 count) const {
  const std::size_t sample = fUISB->s16(uisb::kBitsPerChannel) > 8 ? 2 : 1;
  for (SInt32 i = 0; i < count; ++i) {
    const UInt8* src = rows + std::size_t(i) * std::size_t(fSavedRowBytes);
    UInt8* dst = rows + std::size_t(i) * std::size_t(fInput.rowBytes);
    for (SInt32 x = 0; x < fInput.width; ++x)
      std::memmove(dst + std::size_t(x) * sample, src + (std::size_t(x) * 3 + 1) * sample, sample);
  }
}

SInt16 ScanICEModule::deliver(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* o = out();
  if (!info || !o) return TestRetVal(kSSEQParamErr);
  const SInt32 height = info->requested.bottom - info->requested.top;
  if (height < 0 || info->requested.top > fLinesDone.bottom) return TestRetVal(kSSEQRowOrderErr);
  const SInt32 lines = fRequested.height;
  const SInt32 capacity = SInt32(o->bufferSize / std::max(fSavedRowBytes, 1));
  // The smallest of the rows asked for, the rows the buffer holds at the engine's row bytes and
  // the rows left. The colour row counts even for a grey job, since the rows are read in colour
  // and reduced afterwards.
  const SInt32 count = std::max<SInt32>(0, std::min({height, capacity, lines, lines - fLinesDone.bottom}));
  long want = long(count) * fSavedRowBytes, got = want;
  // Reads on from the file's current mark, so the rows come out in order and fLinesDone has to
  // move by the same count.
  const OSErr err = FSRead(fOutputRef, &got, o->lockedAddress);
  // The library's output must hold every row it was asked for.
  if (got != want) return TestRetVal(err != noErr && err != eofErr ? err : OSErr(kICEProcessErr));
  IMAGEBUF image = o->image;
  image.planes[0] = o->lockedAddress;
  image.width = fInput.width;
  image.height = count;
  image.rowBytes = fSavedRowBytes;
  IMAGEBUF colour = image;
  if (greyJob()) {  // grey rows arrive in colour
    colour.depth = SInt16(3 * fUISB->s16(uisb::kBitsPerChannel));
    colour.format = kIBFormatcrgb;
  }
  // The curve goes on while the rows are still in colour at the engine's row bytes; reducing to
  // grey or changing the row bytes has to come after it.
  if (const SInt16 toned = applyToneCurve(colour); toned != 1) return toned;
  if (greyJob())
    RGBToGray(reinterpret_cast<UInt8*>(o->lockedAddress), count);
  else
    repitch(count, image);
  image.rowBytes = fInput.rowBytes;
  LONGRECT rect{0, fLinesDone.bottom, fInput.width, fLinesDone.bottom + count};
  SInt16 status = 1;
  if (auto* progress = Arg<ProgBase>(p->data2)) status = TestRetVal(updateProgBar(progress, &rect, &image));
  o->image.width = fInput.width;
  o->image.height = count;
  o->image.rowBytes = fInput.rowBytes;
  o->image.planes[0] = o->lockedAddress;
  fLinesDone.bottom += count;
  info->returned = info->requested;
  info->returned.bottom = std::min(info->requested.top + count, lines);
  if (fLinesDone.bottom >= lines) {
    FSClose(fOutputRef);
    // Zero tells the destructor that the file is already closed. The intermediate files of the
    // detect route remain until the destructor.
    fOutputRef = 0;
    for (const FSSpec* f : {&fFirst, &fSecond, &fOutput}) FSpDelete(f);
  }
  return status;
}

SSEQPacket* ScanICEModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // The first continue step carries the rest of both passes and the whole library run, so it takes
  // far longer than the later ones, which only read rows from the finished file.
  if (!fProcessed) {
    if (!fLibraryLoaded) {
      result = TestRetVal(kICEProcessErr);
      return p;
    }
    result = processPasses(Arg<ProgBase>(p->data2));
    if (result != 1) return p;
  }
  result = deliver(p);
  return p;
}
