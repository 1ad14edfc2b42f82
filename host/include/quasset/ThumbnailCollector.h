// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail collector: samples the bands of an image as they arrive into
// a thumbnail of at most the wanted size (nearest pixel, one whole-number
// step both ways, so the image is never held whole), and makes the finished
// thumbnail an RGB image, through colour management for CMYK and Lab.
#pragma once

#include <glimmerset/AcquireEntry.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Files.h>
#include <toolbox/QuickDraw.h>

class ThumbnailCollector {
 public:
  ThumbnailCollector() : ThumbnailCollector(0, 0, 0) {}
  ThumbnailCollector(SInt16 width, SInt16 height) : ThumbnailCollector(width, height, 0) {}
  ThumbnailCollector(SInt16 width, SInt16 height, SInt16 border);
  virtual ~ThumbnailCollector();
  ThumbnailCollector(const ThumbnailCollector&) = delete;
  ThumbnailCollector& operator=(const ThumbnailCollector&) = delete;

  virtual void SetBorderSize(SInt16 border) { border_ = border; }
  virtual void SetWidthHeight(SInt16 width, SInt16 height);
  virtual SInt16 SetSrcImageInfo(const IMAGEBUF* source);
  virtual SInt16 SetSrcImageInfo(const AcquireRecord* record);
  virtual SInt16 StartCollect();
  virtual SInt16 Collect(const IMAGEBUF* band, const Rect* area);
  virtual SInt16 Collect(const IMAGEBUF* band, LONGRECT* area);
  virtual SInt16 Collect(const AcquireRecord* record);
  virtual SInt16 FinishCollect();
  // The finished thumbnail in a new 0rgb buffer (the caller disposes of its
  // pixels with DisposePtr); 1 when the colour conversion succeeded or was
  // not needed. The third profile is not read.
  virtual SInt16 GetThumbImageBuf(IMAGEBUF* out, FSSpec* cmykProfile, FSSpec* unused, FSSpec* displayProfile);

  const IMAGEBUF& Thumbnail() const { return thumb_; }
  SInt16 Step() const { return step_; }

 protected:
  virtual SInt16 AcquireRecord2IMAGEBUF(const AcquireRecord* record, IMAGEBUF* out, bool wholeImage);
  virtual SInt16 Get8BitPixelFromLine(const UInt8* line, SInt32 x, UInt8* out);
  virtual void ConvertTo8BitIMAGEBUF(IMAGEBUF* image);
  virtual SInt16 CMYKLab2RGB(FSSpec* cmykProfile, FSSpec* displayProfile);
  virtual void DrawFrameInThumb();

 private:
  SInt16 border_ = 0;
  IMAGEBUF source_{};
  IMAGEBUF thumb_{};
  SInt16 step_ = 1;
  SInt16 columns_ = 0, rows_ = 0;
};

// Records the image as a new picture in its stored form (the caller
// disposes of it with KillPicture): frame (0, 0, width, height) at 72 dpi
// and the pixels with a colour table: for depth 1 black and white, for
// depth 8 the 216-entry colour cube (black first, red varying fastest, steps
// of 0x3300) when `indexed` is set and a 256-step grey ramp (0 black)
// otherwise, none for 0rgb images. 1, or 0 (no picture) for an image it
// cannot describe or when memory is short.
SInt16 GeneratePICTFromImageBuffer(const IMAGEBUF* image, PicHandle* picture, UInt8 indexed);

// The finished thumbnail of an indexed image (its indices widened into all
// three samples) given the colours of the record's tables; 0 when an
// argument or the pixels are missing.
SInt16 ApplyIndexedColours(IMAGEBUF* thumbnail, const AcquireRecord* record);
