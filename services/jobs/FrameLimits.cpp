// SPDX-License-Identifier: GPL-3.0-or-later
// Scan frames kept inside the area that may be scanned, and the default
// preview frame of each material.
#include <servicore/BaseGlobals.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScannerAccess.h>
#include <servicore/SettingsDefaults.h>

#include <utilkit/Units.h>

#include "Saturate.h"

#include <algorithm>
#include <cstdint>

namespace {

// Both limits count as inside, so an edge lying exactly on a limit is left alone.
bool Outside(SInt32 v, SInt32 low, SInt32 high) { return v < low || v > high; }

// Moves the frame inside the limits keeping its size where it can: the far
// edges first, then the near ones.
void KeepSizeInside(LONGRECT* f, const LONGRECT& l) {
  // The size is taken before an edge moves, and in 64 bits because the difference of two 32-bit
  // edges can overflow 32 bits.
  const std::int64_t w = std::int64_t(f->right) - f->left, h = std::int64_t(f->bottom) - f->top;
  // With limits 0 to 100, a frame from 60 to 120 becomes 40 to 100. One from -30 to 120 is wider
  // than the limits, so the max stops its left edge at 0 and the width shrinks to 100.
  if (Outside(f->right, l.left, l.right)) {
    f->right = l.right;
    f->left = std::max(Saturate(f->right - w), l.left);
  }
  if (Outside(f->bottom, l.top, l.bottom)) {
    f->bottom = l.bottom;
    f->top = std::max(Saturate(f->bottom - h), l.top);
  }
  // This catches frames that stick out on the near side only: -20 to 50 becomes 0 to 70.
  if (Outside(f->left, l.left, l.right)) {
    f->left = l.left;
    f->right = std::min(Saturate(f->left + w), l.right);
  }
  if (Outside(f->top, l.top, l.bottom)) {
    f->top = l.top;
    f->bottom = std::min(Saturate(f->top + h), l.bottom);
  }
}

// An edge outside on either side goes to its own limit, not to the nearest one. With limits 0 to
// 100, a frame from 120 to 150 becomes the full 0 to 100.
void ClampEdges(LONGRECT* f, const LONGRECT& l) {
  if (Outside(f->left, l.left, l.right)) f->left = l.left;
  if (Outside(f->top, l.top, l.bottom)) f->top = l.top;
  if (Outside(f->right, l.left, l.right)) f->right = l.right;
  if (Outside(f->bottom, l.top, l.bottom)) f->bottom = l.bottom;
}

}  // namespace

// The result tells whether a preview image narrowed the limits, not whether the frame changed.
SInt16 CheckMaxScanFrame(LONGRECT* frame, SInt16 keepSize) {
  const UIPB* parameters = BaseGetUIPB();
  if (!frame || !parameters) return 0;
  // A local copy, so narrowing it below leaves the stored preview frame as it was.
  LONGRECT limits = parameters->rect(UIPB::previewFrameAt(GetCurrentMaterial(parameters)));
  SInt16 fromPreview = 0;
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  const UInt32 kind = preview ? preview->flags & kPVKindMask : kPVKindNone;
  if (kind == kPVKindOverview || kind == kPVKindPrescan) {
    Rect bounds;
    LONGRECT image{};
    PRVMGetUnrotatedBounds(preview, &bounds);
    Rect2IURect(preview->resolution, &bounds, &image);
    limits.left = std::max(limits.left, image.left);
    limits.top = std::max(limits.top, image.top);
    limits.right = std::min(limits.right, image.right);
    limits.bottom = std::min(limits.bottom, image.bottom);
    fromPreview = 1;
  }
  if (keepSize)
    KeepSizeInside(frame, limits);
  else
    ClampEdges(frame, limits);
  return fromPreview;
}

SInt16 CheckMaxScanFrame(LONGRECT* frame) { return CheckMaxScanFrame(frame, 0); }

SInt16 GetDefaultPreviewFrame(LONGRECT* frame, SInt16) {
  ESCANFRAMECAP cap{};
  if (!frame || !ScannerOffers(kCapFrame, &cap)) return 0;
  // The right and bottom values are treated as last pixel indexes, hence the added one: 2549 gives
  // a width of 2550 pixels.
  const UInt32 res = UInt32(cap.baseResolution);
  *frame = LONGRECT{0, 0, Pixels2InterUnits(res, cap.right + 1), Pixels2InterUnits(res, cap.bottom + 1)};
  return 1;
}

SInt16 GetDefaultPreviewFrame(LONGRECT* frame) { return GetDefaultPreviewFrame(frame, 0); }

void LoadCurrentPreviewFrame(UIPB* parameters) {
  if (!parameters) return;
  const std::size_t at = UIPB::previewFrameAt(GetCurrentMaterial(parameters));
  // A first value of -1 marks a frame not set yet; a stored one is kept. If no default can be had,
  // the -1 stays and a later call tries again.
  if (parameters->s32(at) != -1) return;
  LONGRECT frame;
  if (GetDefaultPreviewFrame(&frame)) parameters->setRect(at, frame);
}

void SaveCurrentPreviewFrame(UIPB*) {}
