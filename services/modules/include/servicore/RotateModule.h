// SPDX-License-Identifier: GPL-3.0-or-later
// RotateModule ('rota'): turns the sequence's image by a quarter, half or
// three-quarter turn clockwise, as the job's rotation angle asks.
//
// On the first continue step it pulls the whole input from the modules
// before it and cuts it into square blocks (RotateBlockMgr); a preemptive
// task rotates each block as soon as its last line has arrived. That step
// and every later one then hand out the next band of rotated lines.
//
// Threads: a block passes from the sequence's thread to the task only
// through the work queue, after its last write; the sequence's thread
// touches blocks again only after the task has ended (termination queue).
#pragma once

#include <servicore/ModuleBases.h>

#include <pixelmill/Rotate.h>
#include <toolbox/Multiprocessing.h>

#include <atomic>

enum : SInt16 {
  kRotateAngleErr = -21623,  // the job's angle is no multiple of 90 degrees
  kRotateErr = -21624,       // the blocks, their task or their rotation failed
};

// The pixel format handed to the rotation library for a depth: 1 for 8, 24,
// 30, 32, 36 and 48 bits, else 0.
SInt16 GetRotateFormat(SInt16 depth);

class RotateBlockMgr;

// One square block of the source grid.
struct RotateBlock {
  enum : SInt32 { kEmpty = 0, kQueued = 1, kRotated = 2 };
  SInt32 state;
  // Before rotation (0, 0, pixel width, lines filled); after it, where the
  // rotated content lies in the rotated block.
  LONGRECT content;
  IMAGEBUF image;  // plane 0: the block's own buffer
};

// What the rotation task is given.
struct RotateTaskParams {
  MPTaskID task;
  std::atomic<UInt32> control;  // bit 0: stop
  MPQueueID termination;
  MPQueueID work;
  RotateBlockMgr* manager;
  SInt32 blockCount;
  SInt16 depth;
  SInt16 format;
};

// The task's entry: rotates queued blocks until all are done, one fails or
// it is asked to stop; returns its last result.
OSStatus SQRotateThreadEntry(void* params);

class RotateBlockMgr final {
 public:
  RotateBlockMgr() = default;
  ~RotateBlockMgr() { Term(); }
  RotateBlockMgr(const RotateBlockMgr&) = delete;
  RotateBlockMgr& operator=(const RotateBlockMgr&) = delete;

  // Sets up the grid, the block table, the spare buffer, both queues and
  // the task. 1, or -21624 with everything it made released again.
  SInt16 Init(ROTATEINFO* info, SInt16 side);
  // Stops the task, deletes the queues and frees every buffer. 1.
  SInt16 Term();
  // Takes the strip's lines (from line 0 of `strip`) into the blocks.
  SInt16 SendChunkToRotate(IMAGEBUF* strip, LONGRECT rect);
  // Copies lines into every block of the current source block row and
  // queues the blocks it completes; 0 when a block cannot be allocated or
  // queued.
  SInt16 SendChunkBlocksToRotate(IMAGEBUF* strip, SInt16 lines, SInt16 firstLine, SInt32 right, SInt16 lastLines);
  // -21624 when not every block was queued, else waits for the task's end.
  SInt16 WaitRotationToBeFinished();
  // Copies the next rotated lines that fit `bytes` into `out`; `band`
  // receives their place in the rotated image. 0 when a block is not
  // rotated.
  SInt16 GetRotatedChunk(IMAGEBUF* out, LONGRECT* band, SInt32 bytes);
  SInt16 GetRotatedChunkFromBlocks(IMAGEBUF* out, SInt16 lines, SInt16 firstLine);
  // The source block (row m, column n) that becomes output block (row, col).
  SInt16 GetRotatedBlockMN(SInt16 row, SInt16 col, SInt16* m, SInt16* n) const;
  SInt16 GetFirstBlockImageLines() const;
  // Where content (0, 0, w, h) of a block of `side` lies after rotation.
  SInt16 GetRotatedRect(LONGRECT* result, LONGRECT content, SInt32 side) const;

  // The task's work on one block: rotated into the spare buffer, which then
  // becomes the block's. 1 or 0.
  SInt32 RotateOne(RotateBlock& block);

  SInt16 side() const { return fSide; }
  SInt32 blocksQueued() const { return fQueued; }

 private:
  RotateBlock& at(SInt16 row, SInt16 col) { return fBlocks[row * fAcross + col]; }
  const RotateBlock& at(SInt16 row, SInt16 col) const { return fBlocks[row * fAcross + col]; }

  Ptr fSpare = nullptr;
  ROTATEINFO* fInfo = nullptr;
  RotateTaskParams fTask{};
  SInt16 fAcross = 0, fDown = 0;
  SInt16 fOutAcross = 0, fOutDown = 0;
  SInt16 fSide = 0;
  SInt16 fBlockRowBytes = 0;
  SInt32 fBlockBytes = 0;
  SInt16 fSrcRow = 0, fOutRow = 0;
  SInt16 fSrcLinesLeft = -1, fOutLinesLeft = -1;
  SInt16 fFirstColumnWidth = 0;
  SInt16 fAllocatedRow = -1;
  SInt32 fQueued = 0, fSourceLines = 0, fDelivered = 0;
  RotateBlock* fBlocks = nullptr;
};

class RotateModule : public TransformModule {
 public:
  RotateModule(const ModuleDesc* entry, KVsaNode** node);
  ~RotateModule() override;

  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SInt16 doPostBufferInfo(SSEQPacket* p) override;
  // The job's angle: 0 switches the module off, an angle that is no
  // multiple of 90 too, with -21623.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Adds nothing to the buffer requirements.
  SSEQPacket* doPreBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 setUpContinueInXaction(SSEQContinueInfo* info) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override;
  // Pulls and rotates the whole image, then hands out the first band.
  virtual SInt16 doRotate(SSEQPacket* p);

  SInt32 linesPerStrip() const { return fLinesPerStrip; }
  SInt32 outputWidth() const { return fOutWidth; }
  SInt32 outputHeight() const { return fOutHeight; }

 protected:
  // The rotation block's size in kilobytes (KVSA_RotateBlockSize, else 1024).
  virtual long blockKilobytes() const;

 private:
  // Lines per strip and the rotated size for the upstream answer; replaces
  // the answer's geometry. 0 when no strip fits or negotiation fails.
  SInt16 negotiate(ImageInfo* answer);
  // Records the upstream answer; with the angle usable, negotiates it
  // (buffer information first caps its height at the request).
  SInt16 takeAnswer(ImageInfo* answer, bool capHeight);
  SInt16 handOutBand(SSEQPacket* p);
  void reset();

  RotateBlockMgr* fManager = nullptr;
  ROTATEINFO fRot{};
  SInt16 fJobDepth = 0, fJobFormat = 0;
  SInt32 fOutRowBytes = 0, fOutWidth = 0, fOutHeight = 0;
  LONGRECT fSavedRequest{};
  SInt32 fLinesPerStrip = 0;
  SSEQPacket fSavedContinue{};
  SSEQContinueInfo fContinue{};
  SInt16 fUpstreamPending = 1;
  SInt16 fRotationPending = 1;
  SInt16 fAngleUsable = 1;
};
