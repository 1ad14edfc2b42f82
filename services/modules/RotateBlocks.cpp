// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation module's block manager and its preemptive task: the source
// image cut into square blocks, each rotated on the task as soon as it is
// complete, and the rotated blocks read back out band by band.
#include <servicore/RotateModule.h>

#include "ModuleGeometry.h"

#include <pixelmill/ExtractBits.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <new>

using modules::RowBytes4;
using modules::Width;

namespace {

// Turns an image in square blocks, with the cutting done by the caller and the turning by one
// task. SendChunkToRotate fills a row of blocks strip by strip and posts complete blocks to the
// work queue, where SQRotateThreadEntry picks them up for RotateOne. Once WaitRotationToBeFinished
// has seen the task end, GetRotatedChunk reads the blocks in output order. Blocks and the
// ROTATEINFO are shared without a lock, so this order of calls must be kept.
constexpr Duration kWorkWait = 100;  // milliseconds; bounds how long a stop request waits

// Copies a rectangle between two images; IPExtractBits sets the
// destination's size, so it works on a copy of the destination record.
SInt32 CopyRect(IMAGEBUF* from, const IMAGEBUF& to, const LONGRECT& fromRect, const LONGRECT& toRect) {
  IMAGEBUF target = to;
  return IPExtractBits(from, &target, &fromRect, &toRect);
}

}  // namespace

OSStatus SQRotateThreadEntry(void* param) {
  auto* t = static_cast<RotateTaskParams*>(param);
  OSStatus last = 1;
  SInt32 rotated = 0;
  while (last == 1 && rotated < t->blockCount && !(t->control.load() & 1)) {
    void* message = nullptr;
    if (MPWaitOnQueue(t->work, &message, nullptr, nullptr, kWorkWait) != noErr || !message) continue;
    auto* block = static_cast<RotateBlock*>(message);
    if (!(block->state & RotateBlock::kQueued)) continue;
    last = t->manager->RotateOne(*block);
    if (last == 1) ++rotated;
  }
  return last;
}

SInt16 RotateBlockMgr::Init(ROTATEINFO* info, SInt16 side) {
  // Has to run before fAcross and fDown change, because it walks the old block array by them.
  Term();
  fInfo = info;
  fSide = side;
  fSrcLinesLeft = side;
  const SInt32 w = info->srcImage.width, h = info->srcImage.height;
  // Rounds up so that a partial edge gets its own block: 1000 x 600 pixels with side 256 give 4
  // across and 3 down, and on the output side of a 90 degree turn 3 across and 4 down.
  fAcross = SInt16((w + side - 1) / side);
  fDown = SInt16((h + side - 1) / side);
  const bool turned = info->angle == 90 || info->angle == 270;
  fOutAcross = turned ? fDown : fAcross;
  fOutDown = turned ? fAcross : fDown;
  fBlockRowBytes = SInt16(RowBytes4(info->srcImage.depth, side));
  // Edge blocks get a full square too, so a turned block fits the same size and RotateOne can swap
  // any block buffer with fSpare.
  fBlockBytes = SInt32(side) * fBlockRowBytes;
  const SInt32 count = SInt32(fAcross) * fDown;
  fBlocks = count > 0 ? new (std::nothrow) RotateBlock[std::size_t(count)]() : nullptr;
  fSpare = fBlockBytes > 0 ? NewPtr(fBlockBytes) : nullptr;
  bool made = fBlocks && fSpare;
  fTask.control = 0;
  fTask.manager = this;
  fTask.blockCount = count;
  fTask.depth = info->srcImage.depth;
  fTask.format = info->srcImage.format;
  // The chain stops at the first failure and Term takes down what exists. The task is created last
  // because it may run at once and reads the fields of fTask set above.
  made = made && MPCreateQueue(&fTask.termination) == noErr;
  made = made && MPCreateQueue(&fTask.work) == noErr;
  made = made && MPCreateTask(SQRotateThreadEntry, &fTask, 0, fTask.termination, nullptr, nullptr, 0, &fTask.task) ==
                     noErr;
  if (made) return 1;
  Term();
  return kRotateErr;
}

SInt16 RotateBlockMgr::Term() {
  // The task must have ended before its queues and blocks are freed. A null task also means that
  // its termination message has already been taken, and a second wait for it would never return.
  if (fTask.task) {
    fTask.control |= 1;
    MPWaitOnQueue(fTask.termination, nullptr, nullptr, nullptr, kDurationForever);
    fTask.task = nullptr;
  }
  for (MPQueueID* q : {&fTask.termination, &fTask.work}) {
    if (*q) MPDeleteQueue(*q);
    *q = nullptr;
  }
  if (fBlocks) {
    for (SInt32 i = 0; i < SInt32(fAcross) * fDown; ++i)
      if (fBlocks[i].image.planes[0]) DisposePtr(fBlocks[i].image.planes[0]);
    delete[] fBlocks;
    fBlocks = nullptr;
  }
  if (fSpare) DisposePtr(fSpare);
  fSpare = nullptr;
  return 1;
}

SInt16 RotateBlockMgr::SendChunkToRotate(IMAGEBUF* strip, LONGRECT rect) {
  const SInt32 remaining = fInfo->srcImage.height - fSourceLines;
  const SInt32 lines = std::min(rect.bottom - rect.top, remaining);
  SInt32 taken = 0;
  SInt16 result = 1;
  // Splits the strip where a block row ends. With side 256 and strips of 100 lines, the third
  // strip finds 56 lines left, gives 56 to this row and 44 to the next, which then has 212 left.
  while (result == 1 && taken < lines) {
    SInt32 n = lines - taken;
    const SInt16 last = n == remaining - taken ? 1 : 0;
    if (n < fSrcLinesLeft) {
      result = SendChunkBlocksToRotate(strip, SInt16(n), SInt16(taken), rect.right, last);
      // Lowered only after the call, which compares its line count with fSrcLinesLeft to see
      // whether the row is full.
      fSrcLinesLeft = SInt16(fSrcLinesLeft - n);
    } else {
      n = fSrcLinesLeft;
      result = SendChunkBlocksToRotate(strip, SInt16(n), SInt16(taken), rect.right, last);
      fSrcLinesLeft = fSide;
      ++fSrcRow;
    }
    taken += n;
  }
  if (result == 1) fSourceLines += taken;
  return result;
}

SInt16 RotateBlockMgr::SendChunkBlocksToRotate(IMAGEBUF* strip, SInt16 lines, SInt16 firstLine, SInt32 right,
                                               SInt16 lastLines) {
  if (fSrcRow >= fDown) return 0;
  const bool fresh = fAllocatedRow != fSrcRow;
  for (SInt16 i = 0; i < fAcross; ++i) {
    RotateBlock& b = at(fSrcRow, i);
    if (fresh) {
      b.state = RotateBlock::kQueued;
      b.image = *strip;
      b.image.rowBytes = fBlockRowBytes;
      b.image.width = b.image.height = fSide;
      b.image.planes[0] = NewPtr(fBlockBytes);
      b.content = LONGRECT{};
      if (!b.image.planes[0]) return 0;
    }
    const LONGRECT from{i * fSide, firstLine, std::min((i + 1) * fSide, right), firstLine + lines};
    const LONGRECT to{0, b.content.bottom, Width(from), b.content.bottom + lines};
    b.content.right = Width(from);
    b.content.bottom += lines;
    if (!CopyRect(strip, b.image, from, to)) return 0;
    // The row is full or the image has ended. Once notified, the task may be turning the block, so
    // nothing here may touch it afterwards.
    if (lines == fSrcLinesLeft || lastLines) {
      if (MPNotifyQueue(fTask.work, &b, nullptr, nullptr) != noErr) return 0;
      ++fQueued;
    }
  }
  fAllocatedRow = fSrcRow;
  return 1;
}

SInt32 RotateBlockMgr::RotateOne(RotateBlock& b) {
  ROTATEINFO r = *fInfo;
  r.libRotate = nullptr;  // the module's engine stays the module's
  // The whole square is turned, not just its content, so the content of an edge block lands
  // elsewhere in the square; GetRotatedRect works out where.
  r.srcRect = LONGRECT{0, 0, b.image.width, b.image.height};
  r.dstRect = LONGRECT{};
  r.srcBlockBytes = 0;
  r.srcImage = b.image;
  r.srcImage.format = fTask.format;
  r.dstImage = r.srcImage;
  r.dstImage.planes[0] = fSpare;
  // Bilevel rotation only sets bits.
  if (r.srcImage.depth == 1) std::memset(fSpare, 0, std::size_t(fBlockBytes));
  GetRotatedRect(&b.content, b.content, b.image.height);
  SInt32 ok = IPRotateNegotiate(&r);
  if (ok) {
    ok = IPRotateStart(&r);
    if (ok) {
      r.dstImage.rowBytes = RowBytes4(r.dstImage.depth, r.dstImage.width);
      b.image.width = r.dstImage.width;
      b.image.height = r.dstImage.height;
      b.image.rowBytes = r.dstImage.rowBytes;
      ok = IPRotateContinue(&r);
    }
    IPRotateFinish(&r);
  }
  if (ok != 1) return 0;
  b.state = RotateBlock::kRotated;
  // The turned pixels are in fSpare, and the block's old buffer becomes the spare for the next
  // one. One task does all the turning, so the swap needs no lock.
  std::swap(b.image.planes[0], fSpare);
  return 1;
}

SInt16 RotateBlockMgr::WaitRotationToBeFinished() {
  // With blocks missing the task would keep waiting for them, so this fails at once. If the task
  // stopped on a failed block the result is still 1, and the state check during read-out reports
  // it.
  if (fQueued < fTask.blockCount) return kRotateErr;
  if (fTask.task) MPWaitOnQueue(fTask.termination, nullptr, nullptr, nullptr, kDurationForever);
  fTask.task = nullptr;
  return 1;
}

SInt16 RotateBlockMgr::GetRotatedChunk(IMAGEBUF* out, LONGRECT* band, SInt32 bytes) {
  if (!out || out->rowBytes <= 0) return 0;
  const SInt32 outHeight = fInfo->dstImage.height;
  const SInt32 lines = std::min(bytes / out->rowBytes, outHeight - fDelivered);
  // -1 means that nothing was read yet. The first output row can be the short one: 600 lines
  // turned by 180 degrees with side 256 come out as 88, 256 and 256 lines.
  if (fOutLinesLeft == -1) fOutLinesLeft = GetFirstBlockImageLines();
  SInt32 taken = 0;
  SInt16 result = 1;
  while (result == 1 && taken < lines) {
    if (fOutLinesLeft <= 0 || fOutRow >= fOutDown) return 0;
    SInt32 n = lines - taken;
    if (n < fOutLinesLeft) {
      result = GetRotatedChunkFromBlocks(out, SInt16(n), SInt16(taken));
      fOutLinesLeft = SInt16(fOutLinesLeft - n);
    } else {
      n = fOutLinesLeft;
      result = GetRotatedChunkFromBlocks(out, SInt16(n), SInt16(taken));
      fOutLinesLeft = SInt16(std::min<SInt32>(fSide, outHeight - fDelivered - taken - n));
      ++fOutRow;
    }
    taken += n;
  }
  if (result != 1) return result;
  // The band's place in the rotated image, so that bands follow each other.
  if (band) *band = LONGRECT{0, fDelivered, fInfo->dstImage.width, fDelivered + taken};
  fDelivered += taken;
  return 1;
}

SInt16 RotateBlockMgr::GetRotatedChunkFromBlocks(IMAGEBUF* out, SInt16 lines, SInt16 firstLine) {
  for (SInt16 i = 0; i < fOutAcross; ++i) {
    SInt16 m = 0, n = 0;
    GetRotatedBlockMN(fOutRow, i, &m, &n);
    RotateBlock& b = at(m, n);
    if (b.state != RotateBlock::kRotated) return 0;
    // Measured from the bottom of the content, wherever that lies in the square: with bottom 256
    // and 88 lines left reading starts at 168, and 40 lines later at 208.
    const SInt32 top = b.content.bottom - fOutLinesLeft;
    const LONGRECT from{b.content.left, top, b.content.right, top + lines};
    const SInt32 w = Width(from);
    if (fFirstColumnWidth == 0) fFirstColumnWidth = SInt16(w);
    // The first column can be narrower than the others: if it is 232 wide and side is 256, the
    // next two start at 232 and 488.
    const SInt32 left = i == 0 ? 0 : fFirstColumnWidth + fSide * (i - 1);
    const LONGRECT to{left, firstLine, left + w, firstLine + lines};
    if (!CopyRect(&b.image, *out, from, to)) return 0;
    if (lines == fOutLinesLeft) {
      DisposePtr(b.image.planes[0]);
      b.image.planes[0] = nullptr;
      b.state = RotateBlock::kEmpty;
    }
  }
  return 1;
}

// Finds the source block, row m and column n, for an output position. With 3 source rows and a 90
// degree turn, the top left output block is the bottom left source block, row 2, column 0.
SInt16 RotateBlockMgr::GetRotatedBlockMN(SInt16 row, SInt16 col, SInt16* m, SInt16* n) const {
  if (!m || !n) return 0;
  switch (fInfo->angle) {
    case 90:
      *m = SInt16(fDown - 1 - col);
      *n = row;
      break;
    case 180:
      *m = SInt16(fDown - 1 - row);
      *n = SInt16(fAcross - 1 - col);
      break;
    default:  // 270
      *m = col;
      *n = SInt16(fAcross - 1 - row);
      break;
  }
  return 1;
}

SInt16 RotateBlockMgr::GetFirstBlockImageLines() const {
  SInt16 m = 0, n = 0;
  GetRotatedBlockMN(0, 0, &m, &n);
  const LONGRECT& c = at(m, n).content;
  return SInt16(c.bottom - c.top);
}

// Expects content in the top left corner of the square. In a 256 square, content 232 wide and 88
// high moves to left 168, top 0, right 256, bottom 232 at 90 degrees.
SInt16 RotateBlockMgr::GetRotatedRect(LONGRECT* result, LONGRECT content, SInt32 side) const {
  if (!result) return 1;
  const SInt32 w = Width(content), h = content.bottom - content.top;
  switch (fInfo->angle) {
    case 90: *result = LONGRECT{side - h, 0, side, w}; break;
    case 180: *result = LONGRECT{side - w, side - h, side, side}; break;
    default: *result = LONGRECT{0, side - w, h, side}; break;  // 270
  }
  return 1;
}
