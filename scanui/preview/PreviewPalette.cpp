// SPDX-License-Identifier: GPL-3.0-or-later
// The palette procedure of the preview's indexed runs.
#include "PreviewPalette.h"

#include <glimmerset/PreviewManager.h>

#include <servicore/ColorModules.h>
#include <servicore/SequencePacket.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>

#include <algorithm>

namespace {
// The palette procedure's answer without its record.
constexpr Size kPaletteBytes = 768;

// The part of the image that the job's frame covers, cut to the image; the
// whole image when the frame misses it. The image's first pixel lies at
// (left, top) of the preview: a piece of the display run for the job alone
// starts where its frame does, not at the preview's corner.
IMAGEBUF CoveredPart(UISB* job, IMAGEBUF* image, SInt32 left, SInt32 top) {
  const LONGRECT frame = job->rect(uisb::kScanFrame);
  LONGRECT pixels{};
  Rect screen{};
  IMAGEBUF part{};
  if (PRVM_IURect2PWRect(&frame, &pixels, &screen, 0)) {
    const LONGRECT cut{std::max<SInt32>(pixels.left - left, 0), std::max<SInt32>(pixels.top - top, 0),
                       std::min<SInt32>(pixels.right - left, image->width),
                       std::min<SInt32>(pixels.bottom - top, image->height)};
    if (cut.right > cut.left && cut.bottom > cut.top && ImageBufRect2ImageBuf(image, &cut, &part) == 1) return part;
  }
  return *image;
}

// The palette of the job's kind from the part of the image its frame
// covers, the image lying at (left, top) of the preview.
SInt16 MakePalette(ICMPaletteContext* c, IMAGEBUF* image, SInt32 left, SInt32 top) {
  UISB* job = *c->job;
  IMAGEBUF part = CoveredPart(job, image, left, top);
  Handle palette = NewHandleClear(kPaletteBytes);
  if (!palette) return memFullErr;
  if (ICMCreatePalette(UInt16(job->s16(uisb::kPaletteMethod)), &part, palette) != 1) {
    c->palette = nullptr;
    DisposeHandle(palette);
    return kSSEQPaletteCallbackErr;
  }
  c->palette = palette;
  if (!(c->flags & 0x1)) {
    if (Handle old = job->blockHandle(kBlockPalette)) DisposeHandle(old);
    job->clearBlock(kBlockPalette);
    Handle copy = palette;
    if (HandToHand(&copy) == noErr) job->setBlock(kBlockPalette, copy, kPaletteBytes);
  }
  return 1;
}

bool Usable(const ICMPaletteContext* c, const LONGRECT* area, const IMAGEBUF* image) {
  return c && image && area && c->job && *c->job;
}

}  // namespace

SInt16 ICM256ColorPalettePreview(long context, LONGRECT* area, LONGRECT*, IMAGEBUF* image) {
  auto* c = reinterpret_cast<ICMPaletteContext*>(context);
  return Usable(c, area, image) ? MakePalette(c, image, 0, 0) : SInt16(kSSEQPaletteCallbackErr);
}

SInt16 PreviewPaletteProc::Proc(long refCon, LONGRECT* area, LONGRECT*, IMAGEBUF* image) {
  auto* p = reinterpret_cast<Record*>(refCon);
  if (!p || !Usable(&p->context, area, image)) return kSSEQPaletteCallbackErr;
  const SInt16 result = MakePalette(&p->context, image, p->left, p->top);
  p->record.palette = result == 1 && p->context.palette ? HandleToID(p->context.palette) : 0;
  return result;
}

PreviewPaletteProc::PreviewPaletteProc(SSEQ* seq, UISB** settings, const LONGRECT* piece) : seq_(seq) {
  if (!seq || !settings || !*settings) return;
  const SInt16 type = (*settings)->s16(uisb::kImageType);
  if (type != 4 && type != 7) return;
  palette_.context = ICMPaletteContext{nullptr, settings, 0};
  if (piece) {
    palette_.left = piece->left;
    palette_.top = piece->top;
  }
  set_ = seq->setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0, reinterpret_cast<std::intptr_t>(&Proc),
                        reinterpret_cast<std::intptr_t>(&palette_)) >= 0;
}

PreviewPaletteProc::~PreviewPaletteProc() {
  if (set_) seq_->setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0, 0, 0);
}
