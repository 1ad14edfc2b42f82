// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the scan bed (internal units), the unrotated and the
// rotated preview buffer of a preview image.
#pragma once

#include <servicore/PreviewImage.h>

#include <pixelmill/LongRectType.h>

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

// 1, or 0 (nothing written) when a rectangle or point is null; in and out
// may be the same record.
SInt16 PRVMOrigBufferRect2RotatedBufferRect(const PREVIEWIMAGE* image, const Rect* in, Rect* out);
SInt16 PRVMRotatedBufferRect2OrigBufferRect(const PREVIEWIMAGE* image, const Rect* in, Rect* out);
SInt16 PRVMOrigBufferPoint2RotatedBufferPoint(const PREVIEWIMAGE* image, const Point* in, Point* out);
SInt16 PRVMRotatedBufferPoint2OrigBufferPoint(const PREVIEWIMAGE* image, const Point* in, Point* out);
// Internal units to rotated-buffer pixels (clip: cut to the image first).
// 1, or 0 when units is null. Without an image, the manager's.
SInt16 PRVM_IURect2PWRect(const PREVIEWIMAGE* image, const LONGRECT* units, LONGRECT* outLong, Rect* outRect,
                          SInt16 clip);
SInt16 PRVM_IURect2PWRect(const LONGRECT* units, LONGRECT* outLong, Rect* outRect, SInt16 clip);
// Rotated-buffer pixels to internal units; 1, or 0 when pixels is null.
SInt16 PRVM_PWRect2IURect(const PREVIEWIMAGE* image, const Rect* pixels, LONGRECT* units, SInt16 clip);
SInt16 PRVM_PWRect2IURect(const Rect* pixels, LONGRECT* units, SInt16 clip);
// A buffer position (stored orientation) as ruler offsets in internal
// units. 1.
SInt16 PRVM_BufferPoint2IURulerOffsets(Point p, long* x, long* y);
