// The palette procedure of the preview's indexed runs.
#include "PreviewPalette.h"

#include <servicore/UISB.h>

namespace {
// The palette procedure's answer without its record.
constexpr SInt16 kPaletteProcErr = -21626;
}  // namespace

SInt16 PreviewPaletteProc::Proc(long refCon, LONGRECT* area, LONGRECT* secondArea, IMAGEBUF* image) {
  auto* p = reinterpret_cast<Record*>(refCon);
  if (!p) return kPaletteProcErr;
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
