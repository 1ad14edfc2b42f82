// SPDX-License-Identifier: GPL-3.0-or-later
// The registered preview-image record, its flag word, and the largest
// preview resolution that fits a memory budget.
#include <servicore/PreviewImage.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerAccess.h>

#include <pixelmill/ImageBuf.h>
#include <utilkit/Units.h>

#include <algorithm>
#include <cmath>

namespace {

PREVIEWIMAGE* gBasePreviewImage = nullptr;

// A positive pixel count from a floating-point quotient, held to 31 bits.
UInt32 WholePixels(double x) {
  if (!(x > 0)) return 0;
  return x >= 2147483647.0 ? 2147483647u : UInt32(x);
}

}  // namespace

void PRVMInitBasePreviewImage(PREVIEWIMAGE* preview) { gBasePreviewImage = preview; }
PREVIEWIMAGE* PRVMGetPreviewImage() { return gBasePreviewImage; }

void PRVMGetPreviewInfo(UInt16* resolution, SInt16* model, SInt16* material, Rect* bounds, UInt32* flags) {
  const PREVIEWIMAGE* p = gBasePreviewImage;
  if (!p) return;
  if (resolution) *resolution = p->resolution;
  if (model) *model = p->model;
  if (material) *material = p->material;
  if (bounds) *bounds = p->bounds;
  if (flags) *flags = p->flags;
}

SInt16 PRVMCheckFlag(UInt32 word, UInt32 mask, UInt32 value) { return (word & mask) == value ? 1 : 0; }

void PRVMSetPVFlag(UInt32* word, UInt32 mask, UInt32 value) {
  if (word) *word = value | (*word & ~mask);
}

SInt16 PRVMGetUnrotatedBounds(const PREVIEWIMAGE* preview, Rect* rect) {
  if (!preview || !rect) return 0;
  const UInt32 quarters = (preview->flags & kPVRotationMask) >> kPVRotationShift;
  const Rect& b = preview->bounds;
  if (quarters & 1)
    *rect = Rect{b.left, b.top, b.right, b.bottom};  // top, left, bottom, right transposed
  else
    *rect = b;
  return 1;
}

SInt16 PRVMGetMaxPreviewRes(UInt16* resolution, Size budget, const Rect* view, const LONGRECT* frame) {
  if (!resolution || !frame) return kPreviewResEmptyFrame;
  const double w = CalcUserUnits(frame->right, kUnitInch) - CalcUserUnits(frame->left, kUnitInch);
  const double h = CalcUserUnits(frame->bottom, kUnitInch) - CalcUserUnits(frame->top, kUnitInch);
  if (!(w > 0) || !(h > 0)) return kPreviewResEmptyFrame;
  UInt32 candidate = WholePixels(std::sqrt(double(std::max<Size>(budget, 0)) / (w * h)));
  if (view) {
    // The view bounds the resolution down to the engine's smallest only: a
    // view too small for the frame at that resolution shows a part of the
    // image, which scrolls, rather than no image.
    const UInt32 fits = std::min(WholePixels((view->bottom - view->top) / h), WholePixels((view->right - view->left) / w));
    candidate = std::min(candidate, std::max(fits, Scanner().SEMAdjustValue(kCapResolution, 1)));
  }
  bool adjusting = true;
  for (;;) {
    if (adjusting) {
      const UInt32 supported = Scanner().SEMAdjustValue(kCapResolution, candidate);
      if (supported > candidate)
        adjusting = false;
      else
        candidate = supported;
    }
    if (candidate == 0) break;
    const UInt32 rows = WholePixels(candidate * h);
    const UInt32 columns = WholePixels(candidate * w);
    const Size rowBytes = IP2_Pixels2Bytes(8, 1, SInt32(0x80000004), SInt32(columns));
    if (Size(rows) * rowBytes <= budget) break;
    --candidate;
  }
  *resolution = UInt16(std::min<UInt32>({candidate, Policy().Policy_MaxPreviewRes(), 0xFFFF}));
  return adjusting ? 1 : 0;
}
