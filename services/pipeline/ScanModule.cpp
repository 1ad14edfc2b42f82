// SPDX-License-Identifier: GPL-3.0-or-later
// The scan module ('scan'): settings download, the engine's image, start,
// the three line paths (block task, chunks, one read), finish and term, the
// scanner sub-codes, and the block manager the block task fills.
#include <servicore/BufferManager.h>
#include <servicore/EngineCalls.h>
#include <servicore/LutModules.h>
#include <servicore/MThread.h>
#include <servicore/ProgBar.h>
#include <servicore/ScanModule.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleGeometry.h"
#include "PacketArgs.h"

#include <pixelmill/ExtractBits.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/Lut.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

// Runs one engine scan task through the steps of a sequence. Image info downloads the translated
// job and fixes the geometry that start checks again and continue reads by; finish and term stop
// the reading thread and put the job's exposure and the table module back. Continue either reads
// on the caller's thread or takes blocks from a thread that reads ahead, two lists and two
// semaphores joining the sides. The flag word below is shared by all scans of the process: it
// starts at 3, and each start sends and clears bits of it.
UInt16 gFirstScanFlag = 3;

namespace {

using pipeline::Arg;
using pipeline::LayoutOf;
using pipeline::kScannerAppliesLut;

// Set for the real scan rather than a preview: it is passed on to the translation and decides
// whether the job's exposure words are saved and overwritten around the download.
constexpr UInt32 kFinalScan = 1;        // init-flag bit 0
// Init-flag bit 2: a negative is read in bytes of equal density steps (the
// preview of a scanner deeper than a byte).
constexpr UInt32 kNegativeDensityBytes = 4;
constexpr SInt16 kDensityBytesDepth = 24;  // a byte for each of three channels
constexpr long kDefaultBlockKB = 1024;
constexpr long kDefaultBlockLines = 64;
constexpr long kFewestBlocksAhead = 2, kMostBlocksAhead = 16;
// How long the sequence waits for a block before it yields to the other
// threads and looks again (milliseconds).
constexpr Duration kBlockWait = 20;

using modules::Height;

// Falls back when the key is missing or its number is below 1, so the block size and line count
// built from it stay positive.
long PListNumber(const char* key, long fallback) {
  long n = 0;
  CFStringRef k = CFStringCreateWithCString(nullptr, key, kCFStringEncodingMacRoman);
  const SInt16 found = SQUTILGetParameterFromPList(k, &n, nullptr, 0);
  CFRelease(k);
  return found == 1 && n >= 1 ? n : fallback;
}

// The exposure words of the job (master, red, green, blue).
constexpr std::size_t ExposureAt(int i) { return uisb::kExposure + 2 * std::size_t(i); }

// Holds a critical region for the length of a scope, so the early exits and breaks in the block
// code cannot leave it entered.
class Region {
 public:
  explicit Region(MPCriticalRegionID r) : r_(r) { MPEnterCriticalRegion(r_, kDurationForever); }
  ~Region() { MPExitCriticalRegion(r_); }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

 private:
  MPCriticalRegionID r_;
};

// The scanner sends samples deeper than a byte as big-endian words; the
// pipeline's modules read them in host order. Turns the first `rows` rows
// of a 16-bit grey, 48-bit colour or 64-bit CMYK image round in place.
void WordsToHostOrder(const IMAGEBUF& image, SInt32 rows) {
  if constexpr (std::endian::native == std::endian::big) return;
  // Other depths, such as 24-bit colour, give 0 channels and are left alone, because their samples
  // are single bytes.
  const int channels = image.depth == 16 ? 1 : image.depth == 48 ? 3 : image.depth == 64 ? 4 : 0;
  if (!channels || !image.planes[0] || image.width <= 0) return;
  const std::size_t words = std::size_t(image.width) * std::size_t(channels);
  for (SInt32 y = 0; y < rows; ++y) {
    auto* row = reinterpret_cast<UInt8*>(image.planes[0]) + std::size_t(y) * std::size_t(image.rowBytes);
    for (std::size_t i = 0; i < words; ++i) {
      const UInt16 v = be::Get16(row + 2 * i);
      // Copied bytewise, so a row may start at an odd address. The bytes 12 34 (hex) are read as
      // 0x1234 and stored as 34 12 on a little-endian host.
      std::memcpy(row + 2 * i, &v, 2);
    }
  }
}

// The first `rows` colour rows of 16-bit big-endian words in `words` as the
// bytes of equal density steps the preview keeps a negative in
// (NEG_PreviewCode), into `bytes` at its own row bytes.
void WordsToDensityBytes(const IMAGEBUF& words, const IMAGEBUF& bytes, SInt32 rows) {
  if (!words.planes[0] || !bytes.planes[0] || words.width <= 0) return;
  // One entry for each possible 16-bit level, built on first use and then kept, so each sample
  // costs a lookup instead of a conversion.
  static const std::vector<UInt8> codes = [] {
    std::vector<UInt8> table(65536);
    for (UInt32 level = 0; level < 65536; ++level) table[level] = NEG_PreviewCode(level, 16);
    return table;
  }();
  const std::size_t samples = std::size_t(words.width) * 3;
  for (SInt32 y = 0; y < rows; ++y) {
    const auto* from = reinterpret_cast<const UInt8*>(words.planes[0]) + std::size_t(y) * std::size_t(words.rowBytes);
    auto* to = reinterpret_cast<UInt8*>(bytes.planes[0]) + std::size_t(y) * std::size_t(bytes.rowBytes);
    for (std::size_t i = 0; i < samples; ++i) to[i] = codes[be::Get16(from + 2 * i)];
  }
}

}  // namespace

// ---- Block manager --------------------------------------------------------------

bool ScanBlockMgr::Init(unsigned long size) {
  // Sets the size of the blocks still to be allocated, so it has to run before the first one is
  // obtained. The manager takes no locks of its own: the callers guard the empty list and the
  // filled list with separate regions.
  fSize = size;
  return true;
}

// Frees only the blocks in the two lists. A block handed out belongs to whoever obtained it, which
// is why endBlockTask deletes fBlockRows itself.
SInt16 ScanBlockMgr::Term() {
  for (UInt8* b : fEmpty) delete[] b;
  for (Filled& f : fFilled) delete[] f.block;
  fEmpty.clear();
  fFilled.clear();
  return 1;
}

// Reuses a returned block when there is one and allocates otherwise. The manager does not limit
// the number; the room semaphore of the task does. Null means that no memory was left.
UInt8* ScanBlockMgr::ObtainEmptyBlock() {
  if (fEmpty.empty()) return new (std::nothrow) UInt8[fSize];
  UInt8* b = fEmpty.back();
  fEmpty.pop_back();
  return b;
}

// Takes from the front while BlockNowFilled adds at the back, which keeps the rows in scan order.
// The caller owns the block until it gives it to BlockNowEmpty.
UInt8* ScanBlockMgr::ObtainFilledBlock(IMAGEBUF* out, SInt16* status) {
  if (fFilled.empty()) return nullptr;
  Filled f = fFilled.front();
  fFilled.pop_front();
  if (out) *out = f.image;
  if (status) *status = f.status;
  return f.block;
}

// On 0 the block was not taken over and still belongs to the caller; the block task then returns
// it to the empty list.
SInt16 ScanBlockMgr::BlockNowFilled(UInt8* block, const IMAGEBUF* image, SInt16 status) {
  try {
    fFilled.push_back(Filled{block, *image, status});
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

// Takes the block over in either case: when the list cannot grow, the block is freed and 0
// returned, so the caller must not touch it again.
SInt16 ScanBlockMgr::BlockNowEmpty(UInt8* block) {
  if (fFreeOnReturn == 1) {
    delete[] block;
    return 1;
  }
  try {
    fEmpty.push_back(block);
  } catch (const std::bad_alloc&) {
    delete[] block;
    return 0;
  }
  return 1;
}

SInt16 ScanBlockMgr::EmptyBlockToBeFreed(SInt16 flag) {
  // Once set, blocks coming back are freed at once, as no task is left to fill them again.
  fFreeOnReturn = flag;
  return 1;
}

// ---- Block task ---------------------------------------------------------------

OSStatus SQScanThreadEntry(void* record) {
  auto& t = *static_cast<ScanBlockTask*>(record);
  SInt16 status = 1;
  while (t.linesDone < t.totalLines && !(t.control.load() & 1)) {
    // The sequence holds as many blocks as the task may read ahead: wait
    // until it returns one (or the scan is stopped, which also gives a unit).
    MPWaitOnSemaphore(t.room, kDurationForever);
    // Looked at again after the wait, because endBlockTask sets the bit before it signals the
    // semaphore, and that signal does not stand for a free block.
    if (t.control.load() & 1) break;
    const SInt32 n = std::min(t.linesPerBlock, t.totalLines - t.linesDone);
    UInt8* block = nullptr;
    {
      Region r(t.emptyRegion);
      block = t.manager->ObtainEmptyBlock();
    }
    // Without block memory the task ends: trying again would spin.
    if (!block) {
      status = kSSEQMemoryErr;
      break;
    }
    IMAGEBUF image{};
    // The scanner is read with neither region held, so the sequence can take filled blocks and
    // return empty ones during a slow read.
    status = STScanImage(t.scanTask, block, n, &image);
    if (status == 1 && image.height > 0) {
      Region r(t.filledRegion);
      if (!t.manager->BlockNowFilled(block, &image, status)) status = kSSEQMemoryErr;
    }
    // Also reached when queueing the block failed just above, since that changes the status. A
    // block is thus either queued or given back, not both.
    if (status != 1 || image.height <= 0) {
      Region r(t.emptyRegion);
      t.manager->BlockNowEmpty(block);
      if (status == kSEErrNoMemory || status == kSSEQMemoryErr) status = kSSEQMemoryErr;
      break;
    }
    t.linesDone += image.height;
    MPSignalSemaphore(t.blockReady);
  }
  {
    Region r(t.emptyRegion);
    // Set under the same region that BlockNowEmpty is called in, so the sequence sees a consistent
    // flag when it returns its last blocks.
    t.manager->EmptyBlockToBeFreed(1);
  }
  // The status is stored before the end flag because readBlocks loads them the other way round:
  // once it sees the end, the status it reads is final. The last signal wakes a sequence that is
  // waiting for a block that will not come.
  t.status.store(status);
  t.ended.store(true);
  MPSignalSemaphore(t.blockReady);
  return status;
}

// ---- Construction and handlers ------------------------------------------------

ScanModule::ScanModule(const ModuleDesc* entry, KVsaNode** node) : InputModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 10;
}

ScanModule::~ScanModule() {
  // The thread uses the scan task, so it has to be ended before the task is disposed of.
  endBlockTask();
  DisposeScanTask(fTask);
}

SInt16 ScanModule::entry(SSEQPacket* packet) {
  PreHandler pre = nullptr;
  PostHandler forward = &BaseModule::callModule, post = nullptr;
  prepareEntry(packet, &pre, &forward, &post);
  return doPacket(packet, pre, forward, post);
}

// The base class makes its choice first and this switch replaces parts of it. Continue and the
// sub-codes listed here clear the post handler, as their pre handler gives the whole answer.
void ScanModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  InputModule::prepareEntry(p, pre, forward, post);
  switch (p->action) {
    case kActInit: *pre = AsPre(&ScanModule::doPreInit); break;
    case kActImageInfo:
      *pre = AsPre(&ScanModule::doPreImageInfo);
      *post = AsPost(&ScanModule::doPostImageInfo);
      break;
    case kActBufferInfo: *pre = AsPre(&ScanModule::doPreBufferInfo); break;
    case kActStart: *pre = AsPre(&ScanModule::doPreStart); break;
    case kActContinue:
      *pre = AsPre(&ScanModule::doPreContinue);
      *post = nullptr;
      break;
    case kActFinish: *pre = AsPre(&ScanModule::doPreFinish); break;
    case kActTerm: *pre = AsPre(&ScanModule::doPreTerm); break;
    case kActObject:
      switch (p->objectType) {
        case kObjScanParams: *pre = AsPre(&ScanModule::doPreScanParams), *post = nullptr; break;
        case kObjResolution: *pre = AsPre(&ScanModule::doPreResolution), *post = nullptr; break;
        case kObjOpticalRes: *pre = AsPre(&ScanModule::doPreOpticalRes), *post = nullptr; break;
        case kObjDeviceRes: *pre = AsPre(&ScanModule::doPreDeviceRes), *post = nullptr; break;
        case kObjScratchBuffer: *pre = AsPre(&ScanModule::doPreScratchBuffer), *post = nullptr; break;
        case kObjMaxOutputDepth: *pre = AsPre(&ScanModule::doPreMaxOutputDepth), *post = nullptr; break;
        case kObjWorkBufferReq: *pre = AsPre(&ScanModule::doPreWorkBufferReq), *post = nullptr; break;
        case kObjDownloadSettingsEnable:
          *pre = AsPre(&ScanModule::doPreDownloadSettingsEnable), *post = nullptr;
          break;
        case kObjFinishScanEnable: *pre = AsPre(&ScanModule::doPreFinishScanEnable), *post = nullptr; break;
        case kObjChunkSizeRequest: *pre = AsPre(&ScanModule::doPreChunkSizeRequest), *post = nullptr; break;
        default: break;
      }
      break;
    default: break;
  }
}

SSEQPacket* ScanModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  InputModule::doPreInit(p, spare, result);
  // An existing task is kept on a repeated init, while the scratch buffer and the download state
  // start afresh. Without a task the result is 0.
  if (!fTask) fTask = NewScanTask();
  fScratch = nullptr;
  fScratchSize = 0;
  fScanFlags &= ~(kSettingsDownloaded | kDownloadDisabled | kFinishDisabled);
  result = fTask ? 1 : 0;
  return p;
}

// Sends the job to the engine once and afterwards only a new width and height. It also finds the
// table module, takes its table for the scanner and disables that module, and saves the exposure;
// restoreJob and doPreScanParams undo these changes.
SInt16 ScanModule::downloadScanSettings(ScanSettings* s) {
  beforeDownload();
  if (fScanFlags & (kSettingsDownloaded | kDownloadDisabled)) {
    adjustRequest(s);
    const SInt16 r = STSendRequestWidthAndHeight(fTask, s);
    // Both 1 and 0 count as success for a size request; other values are passed on.
    return r == 1 || r == 0 ? 1 : r;
  }
  BaseModule* lutModule = nullptr;
  LUT table{};
  if (fInitFlags & kScannerAppliesLut) {
    SSEQPacket ask{0, 0, nullptr, kActObject, kObjGet, kObjModuleID, 0, 0, 0, reinterpret_cast<std::intptr_t>(&lutModule)};
    SInt16 r = BaseModule::callModule(&ask);
    if (r < 0) return r;
    if (r == 1 && lutModule) {
      SSEQPacket lut{0, 0, lutModule, kActObject, kObjGet, kObjModuleLUT, 0, 0, reinterpret_cast<std::intptr_t>(&table), 0};
      r = BaseModule::callModule(&lut);
      if (r < 0) return r;
      // A table with more than 256 entries but one byte out makes the job an 8-bit one. This must
      // come before translateJob, which reads the block for the settings it sends.
      if (r == 1 && table.entries > 256 && table.outBytes == 1 && fUISB) fUISB->setS16(uisb::kBitsPerChannel, 8);
    }
  }
  const bool finalScan = fInitFlags & kFinalScan;
  translateJob(s, finalScan);
  // The exposure is cleared only after the translation has read it, and only in the job's block;
  // the translated settings keep their values.
  if (finalScan) saveAndClearExposure();
  LUTHdl tableHandle = nullptr;
  if (lutModule) {
    // The table module answers with its table and change count.
    GetLutStruct answer{};
    SSEQPacket lut{0, 0, lutModule, kActObject, kObjGet, kObjModuleLUT, 0, 0, 0, reinterpret_cast<std::intptr_t>(&answer)};
    const SInt16 r = BaseModule::callModule(&lut);
    if (r < 0) return r;
    tableHandle = r == 1 ? answer.table : nullptr;
    if (tableHandle) {
      // The module is switched off because its table is taken over here; left on, it would put the
      // same curve on the rows again. The flag set below records that it has to be enabled later.
      SSEQPacket off{0, 0, lutModule, kActObject, kObjGet, kObjEnable, 0, 1, 0, 0};
      const SInt16 e = BaseModule::callModule(&off);
      if (e != 1) return e;
      fScanFlags |= kLutModuleDisabled;
    }
  }
  // A subclass may keep the table for itself and return null, in which case the settings go down
  // without one although the module stays disabled.
  tableHandle = tableForEngine(tableHandle);
  SInt16 r = 0;
  if (tableHandle) {
    // A copy of the record, so a subclass can fill in its pointers without changing the module's
    // table. The handle stays locked through the download because the copy points to the same
    // data.
    LUT sent = *IP2_LockLutHdl(tableHandle);
    adjustEngineTable(&sent);
    r = STDownloadUISB(fTask, s, &sent);
    IP2_UnlockLutHdl(tableHandle);
  } else {
    r = STDownloadUISB(fTask, s, nullptr);
  }
  // Set whatever the download returned, because the exposure has been saved by now and this bit is
  // what restoreJob and doPreScanParams look at before putting it back.
  fScanFlags |= kSettingsDownloaded;
  return TestRetVal(r);
}

void ScanModule::translateJob(ScanSettings* s, bool finalScan) {
  TranslateUI2Scan(s, fUISB, fUIPB, finalScan ? 1 : 0);
  // A negative's bytes from the scanner's words: the engine's rows are
  // read at 16 bits and each band narrowed as it arrives.
  fDensityBytes = (fInitFlags & kNegativeDensityBytes) && fUIPB &&
                  fUIPB->s16(uipb::kMaterial) == kMaterialNegative && s->bitsPerSample == 8;
  if (fDensityBytes) {
    s->bitsPerSample = 16;
    // The row bytes asked for were meant for 8-bit samples and no longer fit 16-bit ones, so they
    // are not passed on.
    s->request.bytesPerLine = 0;
  }
}

void ScanModule::saveAndClearExposure() {
  // Negatives keep their exposure words. restoreExposure tests for the same material, so both act
  // on the same jobs.
  if (!fUISB || !fUIPB || fUIPB->s16(uipb::kMaterial) == kMaterialNegative) return;
  for (int i = 0; i < 4; ++i) {
    fSavedExposure[i] = fUISB->u16(ExposureAt(i));
    fUISB->set16(ExposureAt(i), 0xFFFF);
  }
}

void ScanModule::restoreExposure() {
  // Must mirror the conditions for saving; without them, values that were never saved would
  // overwrite the job's exposure. Repeating the call does no harm, as the saved words are kept.
  if (!(fInitFlags & kFinalScan) || !fUISB || !fUIPB || fUIPB->s16(uipb::kMaterial) == kMaterialNegative) return;
  for (int i = 0; i < 4; ++i) fUISB->set16(ExposureAt(i), fSavedExposure[i]);
}

// Downloads the settings and asks the engine for the image it will deliver, then works out two
// sets of numbers: fRequested, what the sequence wants, and fInput, that request cut to what the
// engine has. doPreStart measures the started scan against both.
SSEQPacket* ScanModule::doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  result = 0;
  if (!x) return p;
  ScanSettings s{};
  s.request.pixelsPerLine = x->request.width;
  s.request.lines = x->request.height;
  s.request.bytesPerLine = x->request.rowBytes;
  result = downloadScanSettings(&s);
  fResolution = SInt32(STGetScanRes(fTask));
  if (result != 1) return p;
  // The scratch buffer has to be handed over before the engine is asked for the image, so a
  // sequence that gives one sends that sub-code before image info.
  STSetScratchBuffer(fTask, fScratch, fScratchSize);
  long width = 0, lines = 0, rowBytes = 0;
  result = TestRetVal(STScanImageInfo(fTask, &width, &lines, &rowBytes));
  if (result == kSEErrFunctionButton) {
    SEMSetFunctionButton(0, 1);
    result = kSSEQUserStopErr;
  }
  if (result != 1) return p;
  // Called before the values are used, so a subclass can note the engine's own geometry and hand
  // back a different one for the module.
  engineImageReported(&width, &lines, &rowBytes);
  fInput = ImageInfo{SInt32(width), SInt32(lines), SInt32(rowBytes)};
  // A width of 0 or less means that no size was asked for, and the engine's size becomes the
  // request.
  if (x->request.width <= 0) x->request = fInput;
  fRequested = x->request;
  fInput.width = std::min(fInput.width, x->request.width);
  fInput.height = std::min(fInput.height, x->request.height);
  // The engine's exact row bytes are kept apart from the module's, which are rounded up to even:
  // 1001 colour pixels of 8 bits take 3003 bytes in the engine and 3004 in the pipeline. repitch
  // and the block copy move rows from one to the other.
  fEngineRowBytes = SInt32(rowBytes);
  fInput.rowBytes = (fInput.rowBytes + 1) & ~1;
  // Density bytes go out in rows of three bytes a pixel, whatever the
  // engine's words take.
  if (fDensityBytes) fInput.rowBytes = SInt32((3 * fInput.width + 1) & ~1);
  x->result = fInput;
  return p;
}

SInt16 ScanModule::doPostImageInfo(SSEQPacket* p) {
  if (BufferLayoutRec* layout = LayoutOf(out())) layout->resolution = SInt16(fResolution);
  return InputModule::doPostImageInfo(p);
}

SSEQPacket* ScanModule::doPreBufferInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = TestRetVal(kSSEQNotSupportedErr);
  return p;
}

SSEQPacket* ScanModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  const SInt32 width = fInput.width, lines = fInput.height;
  BaseModule::doPreStart(p, spare, result);
  SInt16 status = 0;
  // The first start in a process sends 3 without bit 0, that is 2, and then clears bit 1, so the
  // next start sends 0. Bit 0 stays in the word unsent, for the dust-removal module's start to
  // send.
  SESet(kSECmdFirstScanFlags, gFirstScanFlag & ~1u, 0, &status);
  gFirstScanFlag &= ~2u;
  long w = 0, l = 0, rb = 0;
  SInt16 r = STScanStart(fTask, &w, &l, &rb);
  if (r == kSEErrScanStopped) r = kSSEQUserStopErr;
  result = TestRetVal(r);
  if (result != 1) return p;
  // The engine's own row bytes are compared: the module's are rounded to
  // even, so an odd-width scan would otherwise never start.
  if (w < fRequested.width && w < width) result = TestRetVal(kScanImageChangedErr);
  if (l < lines || rb != fEngineRowBytes) result = TestRetVal(kScanImageChangedErr);
  if (result != 1) return p;
  fInput.width = std::min<SInt32>(SInt32(w), fRequested.width > 0 ? fRequested.width : SInt32(w));
  fInput.height = std::min<SInt32>(SInt32(l), fRequested.height > 0 ? fRequested.height : SInt32(l));
  // Density bytes are made from the engine's rows as each block arrives.
  fNonStop = !fDensityBytes && SECapAvail(kSECmdNonStopScan, 0, 0, &status) && status == 1 ? 1 : 0;
  if (fNonStop) {
    // The engine is given the address of this member and the callback, which is why doPreFinish
    // clears the callback when the scan ends.
    fNonStopData = NonStopScanData{Arg<ProgBase>(p->data2), 0, 1, 0, this, &ScanModule::reportSEProgress};
    SESet(kSECmdNonStopScan, reinterpret_cast<std::uintptr_t>(&fNonStopData),
          reinterpret_cast<std::uintptr_t>(fNonStopData.callback), &status);
  }
  fLinesDone = LONGRECT{0, 0, fInput.width, 0};
  return p;
}

SSEQPacket* ScanModule::doPreScanParams(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  fUISB = Arg<UISB>(p->data);
  fUIPB = Arg<UIPB>(p->data2);
  fChannelSize = doEstimateChannelSize(fUISB, fUIPB);
  result = 1;
  if (fScanFlags & kSettingsDownloaded) {
    restoreExposure();
    if (fScanFlags & kLutModuleDisabled) {
      result = sendEnablePacket();
      fScanFlags &= ~kLutModuleDisabled;
    }
  }
  // The next image info then downloads the whole job again instead of just its size, since the
  // blocks given here may describe a different one.
  fScanFlags &= ~kSettingsDownloaded;
  return p;
}

SInt16 ScanModule::sendEnablePacket() {
  SSEQPacket on{0, 0, nullptr, kActObject, kObjSet, kObjEnable, 1, 1, 0, 0};
  return BaseModule::callModule(&on);
}

// ---- Continue -----------------------------------------------------------------

bool ScanModule::sameImage(const IMAGEBUF& image) const {
  // A wider image is fine because the extra pixels are cut off, but the row bytes must be equal,
  // as the row addresses are computed from them.
  return image.width >= fInput.width && image.rowBytes == fEngineRowBytes;
}

// Changes the row bytes within the output buffer itself. From 3003 to 3004 row 1 starts one byte
// later and row 100 a hundred bytes later, so rows move over their neighbours. Nothing happens
// when the two values are equal.
void ScanModule::repitch(SInt32 rows, const IMAGEBUF& image) {
  XactionDesc* o = out();
  if (!o || rows <= 0 || fEngineRowBytes == fInput.rowBytes) return;
  IMAGEBUF src = image;
  src.height = rows;
  src.planes[0] = o->image.planes[0];
  IMAGEBUF dst = src;
  dst.rowBytes = fInput.rowBytes;
  IPExtractBitsBack(&src, &dst, nullptr, nullptr);
}

SInt16 ScanModule::setUpBlockTask(SInt32 count) {
  const long blockBytes = PListNumber(kScanBlockSizeKey, kDefaultBlockKB) * 1024;
  const long blockLines = PListNumber(kScanBlockLinesKey, kDefaultBlockLines);
  if (fEngineRowBytes <= 0) return TestRetVal(kScanImageChangedErr);
  SInt32 perBlock = SInt32(std::min<long>(blockLines, count));
  // With rows of 30000 bytes, 64 lines would take 1920000 bytes, above the default 1048576, so a
  // block becomes 1048576 / 30000 = 34 lines.
  const long size = std::min<long>(long(perBlock) * fEngineRowBytes, blockBytes);
  // A line longer than a block still makes a block of one line.
  perBlock = std::max<SInt32>(1, std::min<SInt32>(SInt32(size / fEngineRowBytes), perBlock));
  const long bytes = std::max<long>(size, fEngineRowBytes);
  // The blocks read ahead hold at most an eighth of the buffer budget, and
  // never fewer than two, so reading goes on while the sequence works on one.
  const long ahead = std::clamp<long>(long(BUFMGetBudget() / 8) / bytes, kFewestBlocksAhead, kMostBlocksAhead);
  auto* manager = new (std::nothrow) ScanBlockMgr;
  if (!manager) return TestRetVal(kSSEQMemoryErr);
  // Rounded up to a multiple of four bytes.
  manager->Init((unsigned long)(bytes + 3) & ~3ul);
  // The record is filled completely before MPCreateTask, since the thread may start reading it at
  // once. Clearing the control word also takes back the stop bit that an earlier endBlockTask set.
  fBlock.manager = manager;
  fBlock.control = 0;
  fBlock.scanTask = fTask;
  fBlock.linesPerBlock = perBlock;
  fBlock.linesDone = 0;
  fBlock.totalLines = fInput.height;
  fBlock.ended = false;
  fBlock.status = 1;
  fBlock.reaped = false;
  // The ready semaphore starts empty and counts filled blocks; the room semaphore starts full with
  // the number of blocks the thread may read ahead. The task comes last because it uses all the
  // others, and its end is posted to the queue that endBlockTask waits on.
  if (MPCreateQueue(&fBlock.queue) != noErr || MPCreateCriticalRegion(&fBlock.emptyRegion) != noErr ||
      MPCreateCriticalRegion(&fBlock.filledRegion) != noErr ||
      MPCreateSemaphore(0x7FFFFFFF, 0, &fBlock.blockReady) != noErr ||
      MPCreateSemaphore(MPSemaphoreCount(ahead), MPSemaphoreCount(ahead), &fBlock.room) != noErr ||
      MPCreateTask(SQScanThreadEntry, &fBlock, 0, fBlock.queue, nullptr, nullptr, 0, &fBlock.task) != noErr) {
    // Later steps must not wait for a task that never ran.
    fBlock.task = nullptr;
    fBlock.status = kSSEQMemoryErr;
    fBlock.ended = true;
    return TestRetVal(kSSEQMemoryErr);
  }
  return 1;
}

// Delivers rows out of the current block and fetches the next one when there is none. A block can
// serve several steps: of 64 rows a step asking for 50 takes 50, and the next gets the remaining
// 14 even if it asked for 50 again.
SInt16 ScanModule::readBlocks(ProgBase* progress, SInt32* count, IMAGEBUF* image) {
  if (!fBlock.manager && !fBlock.task) {
    const SInt16 r = setUpBlockTask(*count);
    if (r != 1) return r;
  }
  if (!fBlockRows) {
    // Wait for a block; the task signals every block and its own end.
    for (;;) {
      // The end flag is read before the list. The task queues its last block before raising the
      // flag, so a flag already seen together with an empty list proves that nothing more will
      // come.
      const bool ended = fBlock.ended.load();
      {
        Region r(fBlock.filledRegion);
        fBlockRows = fBlock.manager->ObtainFilledBlock(&fBlockImage, nullptr);
      }
      if (fBlockRows) break;
      if (ended) {
        *count = 0;
        const SInt16 s = fBlock.status.load();
        // A task that ended without an error but left no block means that the scanner has no more
        // rows, which is reported as an error of its own and not as success with 0 rows.
        return s == 1 ? SInt16(kSSEQNoRowsErr) : TestRetVal(s);
      }
      MPWaitOnSemaphore(fBlock.blockReady, kBlockWait);
      // The progress window is served while the task waits for the
      // scanner (a busy one keeps it waiting for minutes): a Stop there,
      // or in the preview that watches its run, ends the scanner's wait
      // and the scan.
      if (progress) {
        progress->animateProgressBar();
        SEWaitWatchPoll();
        if (progress->testAbort(1) == 1) {
          *count = 0;
          return TestRetVal(kSSEQUserStopErr);
        }
      }
      MThreadYieldCPU();
    }
    fBlockUsed = 0;
  }
  if (!sameImage(fBlockImage)) {
    *count = 0;
    return TestRetVal(kScanImageChangedErr);
  }
  // At most the rows asked for; the rest of the block waits for the next step.
  const SInt32 take = std::min(*count, fBlockImage.height - fBlockUsed);
  *image = fBlockImage;
  image->height = take;
  image->planes[0] = reinterpret_cast<Ptr>(fBlockRows + std::size_t(fBlockUsed) * std::size_t(fEngineRowBytes));
  if (XactionDesc* o = out()) {
    IMAGEBUF dst = *image;
    dst.planes[0] = o->image.planes[0];
    dst.rowBytes = fInput.rowBytes;
    if (fDensityBytes) {
      WordsToDensityBytes(*image, dst, take);
      // What goes on are the bytes now: taken for the engine's words, their
      // rows would be turned round as words, across the row's end.
      image->depth = kDensityBytesDepth;
    } else {
      IPExtractBits(image, &dst, nullptr, nullptr);
    }
    // The progress is shown the rows as delivered: the block's own rows
    // may be handed back below.
    image->planes[0] = dst.planes[0];
  }
  fBlockUsed += take;
  if (fBlockUsed >= fBlockImage.height) {
    {
      Region r(fBlock.emptyRegion);
      // The block goes back before the room unit is given, so the task finds it in the empty list
      // instead of allocating another.
      fBlock.manager->BlockNowEmpty(fBlockRows);
    }
    fBlockRows = nullptr;
    MPSignalSemaphore(fBlock.room);
  }
  *count = take;
  image->rowBytes = fInput.rowBytes;
  // The rectangle starts at the rows already delivered; fLinesDone itself moves on later, in
  // doPreContinue.
  LONGRECT rect{0, fLinesDone.bottom, fInput.width, fLinesDone.bottom + take};
  return TestRetVal(updateProgBar(progress, &rect, image));
}

SInt16 ScanModule::readChunks(ProgBase* progress, SInt32* count, IMAGEBUF* image) {
  XactionDesc* o = out();
  if (fChunkSize > 0) *count = std::min(*count, fChunkSize);
  // Steps over 64 rows are split in sixteenths for the progress: 160 rows are read 10 at a time,
  // while 50 are read in one go.
  const SInt32 step = std::max<SInt32>(1, *count > 64 ? *count / 16 : *count);
  *image = o->image;
  image->height = 0;
  SInt32 read = 0;
  SInt16 status = 1;
  LONGRECT rect{0, fLinesDone.bottom, fInput.width, fLinesDone.bottom};
  while (read < *count) {
    const SInt32 n = std::min(step, *count - read);
    IMAGEBUF part{};
    // The parts are laid down at the engine's row bytes, directly after one another, and repitch
    // spaces them out once at the end. Doing so after each part would put the next one at the
    // wrong address.
    status = TestRetVal(STScanImage(fTask, reinterpret_cast<unsigned char*>(o->image.planes[0]) +
                                               std::size_t(read) * std::size_t(fEngineRowBytes),
                                    n, &part));
    if (status == kSEErrNoMemory) status = kSSEQMemoryErr;
    if (status != 1) break;
    if (!sameImage(part)) {
      status = TestRetVal(kScanImageChangedErr);
      break;
    }
    // Counted before the progress is asked, so after a stop the count still covers the rows
    // already in the buffer.
    read += part.height;
    *image = part;
    rect.top = rect.bottom;
    rect.bottom += part.height;
    status = TestRetVal(updateProgBar(progress, &rect, &part));
    if (status != 1 || part.height == 0) break;
  }
  *count = read;
  repitch(read, *image);
  return status;
}

SInt16 ScanModule::readOnce(ProgBase* progress, SInt32* count, IMAGEBUF* image) {
  XactionDesc* o = out();
  *image = o->image;
  image->height = 0;
  SInt16 status = TestRetVal(STScanImage(fTask, reinterpret_cast<unsigned char*>(o->image.planes[0]), *count, image));
  if (status == kSEErrNoMemory) status = kSSEQMemoryErr;
  if (status == 1 && image->height > 0 && !sameImage(*image)) status = TestRetVal(kScanImageChangedErr);
  // During a non-stop scan the engine also calls reportSEProgress, and a negative status left
  // there by the progress replaces the result of the read. A stop by the scanner takes precedence
  // and becomes the user-stop code.
  if (fNonStop) {
    LONGRECT rect{0, fLinesDone.bottom, fInput.width, fLinesDone.bottom + image->height};
    updateProgBar(progress, &rect, image);
    if (status == kSEErrScanStopped)
      status = kSSEQUserStopErr;
    else if (fNonStopData.status < 0)
      status = fNonStopData.status;
  }
  *count = status == 1 ? image->height : 0;
  repitch(*count, *image);
  return status;
}

SSEQPacket* ScanModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* o = out();
  if (!info || !o) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  const SInt32 height = Height(info->requested);
  if (height < 0 || info->requested.top < fLinesDone.bottom) {
    result = TestRetVal(kSSEQRowOrderErr);
    return p;
  }
  // Rows the buffer cannot hold, or that lie past the end of the image, are not read; the caller
  // learns the real number from the returned rectangle. A count of 0 is a success that leaves the
  // engine alone.
  SInt32 count = SInt32(std::min<SInt64>({SInt64(height), o->rows, SInt64(fInput.height - fLinesDone.bottom)}));
  count = std::max<SInt32>(count, 0);
  auto* progress = Arg<ProgBase>(p->data2);
  IMAGEBUF image{};
  if (count == 0)
    result = 1, image = o->image;
  else if (fDensityBytes || (progress && !fNonStop && fChunkSize == -1))
    result = readBlocks(progress, &count, &image);
  else if (progress && !fNonStop)
    result = readChunks(progress, &count, &image);
  else
    result = readOnce(progress, &count, &image);
  image.width = std::min(image.width, fInput.width);
  // A reader may leave depth or format at 0; the descriptor's own values then stay in force.
  if (image.depth == 0) image.depth = o->image.depth;
  if (image.format == 0) image.format = o->image.format;
  o->image.depth = image.depth;
  o->image.format = image.format;
  o->image.width = image.width;
  o->image.height = count;
  o->image.rowBytes = fInput.rowBytes;
  // Done last, when the rows lie at the module's row bytes, which is the spacing the descriptor
  // now gives. Density bytes carry a depth of 24 and pass through unchanged.
  if (result == 1) WordsToHostOrder(o->image, count);
  fLinesDone.bottom += count;
  info->returned = info->requested;
  info->returned.bottom = std::min(info->requested.top + count, fInput.height);
  return p;
}

// ---- Finish and term -----------------------------------------------------------

void ScanModule::endBlockTask() {
  fBlock.control.fetch_or(1);
  // A task waiting for room wakes and sees the stop.
  if (fBlock.room) MPSignalSemaphore(fBlock.room);
  if (fBlock.task && !fBlock.reaped) {
    // The wait must come before the deletions below, because the thread may still be inside the
    // scanner call and will use the manager, the regions and the semaphores when it returns.
    MPWaitOnQueue(fBlock.queue, nullptr, nullptr, nullptr, kDurationForever);
    fBlock.reaped = true;
  }
  if (fBlockRows) {
    // A block only partly delivered is held by the module and is in neither list, so deleting the
    // manager would not free it.
    delete[] fBlockRows;
    fBlockRows = nullptr;
  }
  delete fBlock.manager;
  fBlock.manager = nullptr;
  if (fBlock.queue) MPDeleteQueue(fBlock.queue);
  if (fBlock.emptyRegion) MPDeleteCriticalRegion(fBlock.emptyRegion);
  if (fBlock.filledRegion) MPDeleteCriticalRegion(fBlock.filledRegion);
  if (fBlock.blockReady) MPDeleteSemaphore(fBlock.blockReady);
  if (fBlock.room) MPDeleteSemaphore(fBlock.room);
  fBlock.queue = nullptr;
  fBlock.emptyRegion = fBlock.filledRegion = nullptr;
  fBlock.blockReady = fBlock.room = nullptr;
  fBlock.task = nullptr;
}

SSEQPacket* ScanModule::doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // The task and its blocks end with the scan: a later scan through this
  // sequence starts a task of its own.
  endBlockTask();
  if (!(fScanFlags & kFinishDisabled)) STScanFinish(fTask);
  fScratch = nullptr;
  fScratchSize = 0;
  STUnsetScratchBuffer(fTask);
  restoreJob();
  if (fNonStop) {
    fNonStopData.callback = nullptr;
    fNonStop = 0;
  }
  result = 1;
  return p;
}

// The downloaded bit is left standing, but the table flag is cleared so that the module is enabled
// once.
SInt16 ScanModule::restoreJob() {
  if (fScanFlags & kSettingsDownloaded) restoreExposure();
  SInt16 r = 1;
  if (fScanFlags & kLutModuleDisabled) {
    r = sendEnablePacket();
    fScanFlags &= ~kLutModuleDisabled;
  }
  return r;
}

SSEQPacket* ScanModule::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  BaseModule::doPreTerm(p, spare, result);
  endBlockTask();
  DisposeScanTask(fTask);
  // Cleared so that doPreInit makes a new task if the sequence is initialised again.
  fTask = 0;
  result = 1;
  return p;
}

SInt16 ScanModule::reportSEProgress(NonStopScanData* d, long linesSoFar, long) {
  if (!d || !d->module) return 1;
  // The engine reports a running total, so the increase is taken against the last one stored. A
  // nonzero return, given when the progress answered with a negative status, asks the engine to
  // stop; readOnce picks up the same status.
  const long delta = linesSoFar - d->lines;
  d->lines = SInt32(linesSoFar);
  const long half = (d->carry + delta) >> 1;
  if (half & 1) d->carry = SInt16(1 - d->carry);
  d->status = TestRetVal(d->module->updateProgBar(d->progress, SInt64(half)));
  return d->status < 0 ? 1 : 0;
}

// ---- Sub-codes -----------------------------------------------------------------

SSEQPacket* ScanModule::doPreScratchBuffer(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // Only remembered here: the engine gets the buffer in doPreImageInfo, and doPreFinish forgets
  // it, so each scan has to be given it again.
  fScratchSize = SInt32(p->data);
  fScratch = Arg<unsigned char>(p->data2);
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreResolution(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) *Arg<SInt16>(p->data2) = SInt16(fResolution);
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreOpticalRes(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) *Arg<SInt32>(p->data2) = SInt32(STGetOpticalRes(fTask));
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreDeviceRes(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // The resolution to adjust comes by value in the first argument and the answer goes through the
  // pointer in the second.
  if (p->data2) *Arg<SInt32>(p->data2) = SInt32(STAdjustRes(fTask, long(p->data)));
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreMaxOutputDepth(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (!p->data2) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  const SInt16 depth = STGetMaxDepth(fTask);
  if (depth) *Arg<SInt16>(p->data2) = depth;
  // A depth of 0 leaves the caller's value as it was and answers 0, which the caller can tell from
  // an error.
  result = depth ? 1 : 0;
  return p;
}

// The engine can size its work buffer only once it knows the job, so this downloads the settings
// with an open size of -1 by -1. A full download sets the downloaded bit, so the image info that
// follows sends just the width and height.
SSEQPacket* ScanModule::doPreWorkBufferReq(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* counts = Arg<SInt32>(p->data);
  auto* s = new (std::nothrow) ScanSettings{};
  if (!s) {
    result = TestRetVal(kSSEQOutOfMemory);
    return p;
  }
  s->request.pixelsPerLine = -1;
  s->request.lines = -1;
  s->request.bytesPerLine = 0;
  downloadScanSettings(s);
  delete s;
  const long work = STGetScanWorkBuffer(fTask);
  // Added to what other modules have already put into the two counts, not stored over it.
  if (counts) counts[0] += SInt32(work), counts[1] += SInt32(work);
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreDownloadSettingsEnable(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // A parameter of 1 enables and any other value disables. While disabled, downloadScanSettings
  // sends only the size and leaves the table module and the exposure untouched.
  fScanFlags = p->param1 == 1 ? fScanFlags & ~kDownloadDisabled : fScanFlags | kDownloadDisabled;
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreFinishScanEnable(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // While disabled, doPreFinish still ends the thread and restores the job but leaves out the
  // engine's finish call.
  fScanFlags = p->param1 == 1 ? fScanFlags & ~kFinishDisabled : fScanFlags | kFinishDisabled;
  result = 1;
  return p;
}

SSEQPacket* ScanModule::doPreChunkSizeRequest(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // Any negative value becomes -1, the value doPreContinue tests for the block route. A positive
  // one caps the rows of each step in readChunks, and 0 selects that reader without a cap.
  fChunkSize = p->data < 0 ? -1 : SInt32(p->data);
  result = 1;
  return p;
}
