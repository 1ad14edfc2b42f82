// SPDX-License-Identifier: GPL-3.0-or-later
// ScanModule ('scan'): the input module of every sequence that reads from
// the scanner. It drives one scan task: downloads the job's settings at
// image-information time, starts the scan, fills the downstream buffer with
// lines on every continue step and stops the scan at finish. Lines come by
// one of three paths chosen per step: a preemptive block task that reads
// ahead (a progress object and no chunk size), chunks read on the
// sequence's thread (a chunk size), or one read per step.
#pragma once

#include <servicore/ModuleBases.h>
#include <servicore/ScanTask.h>

#include <toolbox/Multiprocessing.h>

#include <atomic>
#include <deque>
#include <vector>

class ProgBase;

enum : ModuleType { kScanModuleType = FourCC("scan") };
enum : SInt16 {
  kScanImageChangedErr = -21638,  // the engine's image differs from the one it reported
};

// First-scan flag word sent with command 162 (bit 0 cleared), shared by the
// scan modules; 3 at start.
extern UInt16 gFirstScanFlag;

// Blocks of engine lines passed from the block task to the sequence: the
// filled list first in, first out, the empty list last in, first out. Each
// list is touched only inside its own critical region.
class ScanBlockMgr {
 public:
  ScanBlockMgr() = default;
  ~ScanBlockMgr() { Term(); }
  ScanBlockMgr(const ScanBlockMgr&) = delete;
  ScanBlockMgr& operator=(const ScanBlockMgr&) = delete;

  bool Init(unsigned long size);
  SInt16 Term();
  // A recycled block, or a new one (null when memory is short).
  UInt8* ObtainEmptyBlock();
  // The oldest filled block with its lines and status; null when none.
  UInt8* ObtainFilledBlock(IMAGEBUF* out, SInt16* status);
  SInt16 BlockNowFilled(UInt8* block, const IMAGEBUF* image, SInt16 status);
  // Listed as empty again, or freed once the task has ended.
  SInt16 BlockNowEmpty(UInt8* block);
  unsigned long GetBlockSize(long) const { return fSize; }
  SInt16 EmptyBlockToBeFreed(SInt16 flag);

 private:
  struct Filled {
    UInt8* block;
    IMAGEBUF image;
    SInt16 status;
  };
  unsigned long fSize = 0;
  std::vector<UInt8*> fEmpty;
  std::deque<Filled> fFilled;
  SInt16 fFreeOnReturn = 0;
};

// The parameter of the block task.
struct ScanBlockTask {
  MPTaskID task = nullptr;
  std::atomic<UInt32> control{0};  // bit 0: stop
  MPQueueID queue = nullptr;
  MPCriticalRegionID emptyRegion = nullptr;
  MPCriticalRegionID filledRegion = nullptr;
  MPSemaphoreID blockReady = nullptr;  // signalled for every filled block and at the end
  // A unit for every block the task may still read ahead of the sequence:
  // taken before a block is filled, given back when the sequence returns one.
  MPSemaphoreID room = nullptr;
  ScanTaskRef scanTask = 0;
  SInt32 linesPerBlock = 0;
  SInt32 linesDone = 0;
  SInt32 totalLines = 0;
  ScanBlockMgr* manager = nullptr;
  std::atomic<bool> ended{false};
  std::atomic<SInt16> status{1};  // the task's result once ended
  bool reaped = false;             // its notice was taken from the queue
};
OSStatus SQScanThreadEntry(void* record);

// Handed to the engine with command 148; the engine calls `callback` with
// the record. Native and pointer-wide: it never leaves the process.
struct NonStopScanData {
  ProgBase* progress;
  SInt16 carry;
  SInt16 status;  // of the last progress report
  SInt32 lines;   // reported so far
  class ScanModule* module;
  SInt16 (*callback)(NonStopScanData*, long, long);
};

class ScanModule : public InputModule {
 public:
  // State-flag bits of this class.
  enum : UInt32 {
    kLutModuleDisabled = 1u << 0,
    kSettingsDownloaded = 1u << 2,
    kDownloadDisabled = 1u << 3,
    kFinishDisabled = 1u << 4,
  };

  ScanModule(const ModuleDesc* entry, KVsaNode** node);
  ~ScanModule() override;

  SInt16 entry(SSEQPacket* packet) override;
  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreScratchBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreResolution(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreMaxOutputDepth(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreOpticalRes(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreDeviceRes(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreWorkBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreDownloadSettingsEnable(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreFinishScanEnable(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreChunkSizeRequest(SSEQPacket* p, SSEQPacket* spare, SInt16& result);

  SInt16 downloadScanSettings(ScanSettings* s);
  // Called by the engine in non-stop mode; 1 asks it to stop.
  static SInt16 reportSEProgress(NonStopScanData* d, long linesSoFar, long);

  ScanTaskRef scanTask() const { return fTask; }
  SInt32 engineRowBytes() const { return fEngineRowBytes; }

 protected:
  // Steps of the download the dust-removal module changes: before anything
  // is sent, the request-only form, the translation of the job, and the
  // table the engine receives (the one found, or null).
  virtual void beforeDownload() {}
  virtual void adjustRequest(ScanSettings*) {}
  virtual void translateJob(ScanSettings* s, bool finalScan);
  virtual LUTHdl tableForEngine(LUTHdl found) { return found; }
  // The engine's copy of that table's record, before it is sent.
  virtual void adjustEngineTable(LUT*) {}
  // The image the engine reported, before the module takes it.
  virtual void engineImageReported(long*, long*, long*) {}
  // The scanner applies the exposure: the job's words are kept and set to
  // "no change" for the modules that follow.
  void saveAndClearExposure();
  void restoreExposure();
  // Puts the saved exposure words back into the job and enables the
  // lookup-table module again, where this module changed them.
  SInt16 restoreJob();
  SInt16 sendEnablePacket();
  // The three ways of getting `count` lines into the downstream plane.
  SInt16 readBlocks(ProgBase* progress, SInt32* count, IMAGEBUF* image);
  SInt16 readChunks(ProgBase* progress, SInt32* count, IMAGEBUF* image);
  SInt16 readOnce(ProgBase* progress, SInt32* count, IMAGEBUF* image);
  SInt16 setUpBlockTask(SInt32 count);
  // Rows read at the engine's row bytes placed at the module's.
  void repitch(SInt32 rows, const IMAGEBUF& image);
  bool sameImage(const IMAGEBUF& image) const;
  void endBlockTask();

  UISB* fUISB = nullptr;
  UIPB* fUIPB = nullptr;
  LONGRECT fLinesDone{};
  ScanTaskRef fTask = 0;
  SInt32 fResolution = 0;
  SInt32 fScratchSize = 0;
  // This run reads a negative's words and keeps them as density bytes.
  bool fDensityBytes = false;
  unsigned char* fScratch = nullptr;
  SInt32 fEngineRowBytes = 0;
  UInt16 fSavedExposure[4] = {};
  UInt32 fScanFlags = 0;
  SInt16 fNonStop = 0;
  NonStopScanData fNonStopData{};
  SInt32 fChunkSize = -1;
  ScanBlockTask fBlock;
  // The block being handed out: its lines and how many went already.
  UInt8* fBlockRows = nullptr;
  IMAGEBUF fBlockImage{};
  SInt32 fBlockUsed = 0;
};
