// SPDX-License-Identifier: GPL-3.0-or-later
// FilterModule ('filt'): runs the job's image filter (a plug-in of the
// image-filter host) over the image passing through a sequence. The plug-in
// chooses the input area it wants next and the output area it produces
// next; the module pulls enough input lines from upstream to cover the input
// area, hands strips to the plug-in, and carries the lines that overlap the
// next continue step on both sides in the base's carried-line stores.
//
// Without a filter named in the job, with a filter that cannot be found or
// with the module disabled, strips are copied unchanged.
#pragma once

#include <servicore/ImageFilters.h>
#include <servicore/ModuleBases.h>

class ProgBase;

enum : ModuleType { kFilterModuleType = FourCC("filt") };

// Result codes of the filter module.
enum : SInt16 {
  kFiltAreaErr = -21631,      // an area beyond its memory budget or outside the lines held
  kFiltNoStartErr = -21635,   // the plug-in refused the start without a status of its own
  kFiltScratchErr = -21636,   // a carried-line store could not be made or written
};

// Host values written into the plug-in's parameter block before each run
// (big-endian), and the size a block must have to receive them.
namespace filtparams {
enum : std::size_t {
  kSharpening = 44,       // s16, only for filters whose file name holds "sharp" or "Sharp"
  kSimulating = 71,       // u8, 1 when the first preview-simulation value is above 0
  kSimulation = 72,       // s16, the first preview-simulation value
  kOutputResolution = 74, // s16
  kHostValuesSize = 76,
};
}  // namespace filtparams

class FilterModule : public TransferModule {
 public:
  FilterModule(const ModuleDesc* entry, KVsaNode** node);
  ~FilterModule() override;

  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Runs doProcessing, nothing else.
  SInt16 doPostContinue(SSEQPacket* p) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  // True while a run is open.
  bool isModuleEnable() override;
  // data: three procedure pointers (host, process-event, display-pixels).
  virtual SSEQPacket* doPreFilterCallback(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  // param1 and param2: the two preview-simulation values.
  virtual SSEQPacket* doPrePreviewSimulationParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  // 1 when the area lies inside `bounds` (an empty area counts as inside
  // when it is no wider and no taller than them) and its width x bytes per
  // pixel x height fits the budget, else 0.
  virtual SInt16 checkRequestedRects(const LONGRECT* rect, SInt16 bytesPerPixel, Size budget,
                                     const LONGRECT& bounds);

  SInt16 abortProc();
  void progressProc(SInt32 done, SInt32 total);

  // ---- State (read by tests) ----
  FM2FilterID filterID() const { return fFilterID; }
  bool runOpen() const { return fRun != 0; }
  SInt16 channelCount() const { return fChannels; }

 private:
  // Finds the job's filter, correcting the job's FSSpec of it.
  FM2FilterID findFilter();
  void writeHostValues(Handle parameters);
  void fillImageInfo(FMImageInfo* info, bool trial);
  // Sends the continue packet upstream unless the step needs no new lines.
  SInt16 forwardContinue(SSEQPacket* p);
  // Pulls lines until those held reach the input area's bottom.
  SInt16 gatherInput(SSEQContinueInfo* local);
  SInt16 runFilterLoop(UInt8* inStart, const LONGRECT& held, UInt8* outStart, SInt32 outTopRow);
  SInt16 carryOverlap(UInt8* inStart, const LONGRECT& held, SInt32 outTopRow);
  void closeRun();

  SInt16 fChannels = 1;
  long fEstWidth = 0;
  long fEstHeight = 0;
  Handle fParameters = nullptr;
  SInt32 fParameterSize = 0;
  FM2FilterID fFilterID = 0;
  FM2Run fRun = 0;
  Size fInMemory = 0;
  Size fOutMemory = 0;
  LONGRECT fInArea{};
  LONGRECT fOutArea{};
  LONGRECT fSavedRequest{};
  LONGRECT fOutProduced{};
  LONGRECT fInReceived{};
  long fCarriedInWidth = 0;
  long fCarriedOutWidth = 0;
  bool fSkipUpstream = false;
  ProgBase* fProgress = nullptr;
  SInt32 fProgressReported = 0;
  bool fAbortSeen = false;
  void* fProcessEvent = nullptr;
  void* fHostProc = nullptr;
  void* fDisplayPixels = nullptr;
  SSEQPacket fSavedPacket{};
  SInt16 fSimulation[2] = {0, 0};
};
