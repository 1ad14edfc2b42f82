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
// whole image when the frame misses it.
IMAGEBUF CoveredPart(UISB* job, IMAGEBUF* image) {
  const LONGRECT frame = job->rect(uisb::kScanFrame);
  LONGRECT pixels{};
  Rect screen{};
  IMAGEBUF part{};
  if (PRVM_IURect2PWRect(&frame, &pixels, &screen, 0)) {
    const LONGRECT cut{std::max<SInt32>(pixels.left, 0), std::max<SInt32>(pixels.top, 0),
                       std::min<SInt32>(pixels.right, image->width), std::min<SInt32>(pixels.bottom, image->height)};
    if (cut.right > cut.left && cut.bottom > cut.top && ImageBufRect2ImageBuf(image, &cut, &part) == 1) return part;
  }
  return *image;
}

}  // namespace

SInt16 ICM256ColorPalettePreview(long context, LONGRECT* area, LONGRECT*, IMAGEBUF* image) {
  auto* c = reinterpret_cast<ICMPaletteContext*>(context);
  if (!c || !image || !area || !c->job || !*c->job) return kSSEQPaletteCallbackErr;
  UISB* job = *c->job;
  IMAGEBUF part = CoveredPart(job, image);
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

SInt16 PreviewPaletteProc::Proc(long refCon, LONGRECT* area, LONGRECT* secondArea, IMAGEBUF* image) {
  auto* p = reinterpret_cast<Record*>(refCon);
  if (!p) return kSSEQPaletteCallbackErr;
  const SInt16 result = ICM256ColorPalettePreview(long(&p->context), area, secondArea, image);
  p->record.palette = result == 1 && p->context.palette ? HandleToID(p->context.palette) : 0;
  return result;
}

PreviewPaletteProc::PreviewPaletteProc(SSEQ* seq, UISB** settings) : seq_(seq) {
  if (!seq || !settings || !*settings) return;
  const SInt16 type = (*settings)->s16(uisb::kImageType);
  if (type != 4 && type != 7) return;
  palette_.context = ICMPaletteContext{nullptr, settings, 0};
  set_ = seq->setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0, reinterpret_cast<std::intptr_t>(&Proc),
                        reinterpret_cast<std::intptr_t>(&palette_)) >= 0;
}

PreviewPaletteProc::~PreviewPaletteProc() {
  if (set_) seq_->setModule(nullptr, kIndexColorModuleType, kObjCallBacks, 0, 0, 0, 0);
}
