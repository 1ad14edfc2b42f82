// SPDX-License-Identifier: GPL-3.0-or-later
// ThumbnailCustomControl: a small image inside a framed user pane, fitted
// to the aspect of the original area it stands for, mapping points of the
// thumbnail back to that area (32-bit original coordinates). A click or an
// idle turn over the image records the original point (GetBufferPoint).
// The pixels, buffer node and colour table stay the owner's.
//
// Drawing frames the control and copies the image, scaled, into the
// thumbnail rectangle (1- and 8-bit indexed images with the colour table,
// 24-bit images of pixel format 2 direct), erasing the rest of the image
// area in the erase colour. A buffer node is locked for one drawing only.
// Everything is clipped to the control's bounds.
#pragma once

#include <widgetry/CustomControl.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LPointType.h>
#include <pixelmill/LongRectType.h>

class ThumbnailCustomControl : public KVSACustomControl {
 public:
  explicit ThumbnailCustomControl(short frameWidth);

  void Draw(short part) override;

  // A click: records the original point under `where`; 0 off the image.
  ControlPartCode Tracking(Point where) override;
  // Records the point under the mouse, or clears it off the image.
  void Idle() override;

  // 1 when the thumbnail rectangle lies within the image area.
  virtual int CheckThumbnailRect();
  // Fits the thumbnail into the image area at the original's aspect.
  virtual int ComputeThumbnailRect();
  // The control's bounds inset by the frame width.
  virtual int GetImageRect(Rect* rect);
  // Carries a point of the thumbnail rectangle onto the original rectangle.
  virtual int ThumbPoint2OrigPoint(Point* point, LPoint* imagePoint);
  virtual int GetBufferPoint(LPoint* imagePoint);
  virtual int GetOriginalRect(LONGRECT* rect);
  virtual int SetOriginalRect(LONGRECT* rect);
  virtual int GetThumbnailRect(Rect* rect);
  // Stores the given colours into the control (each when not null).
  virtual int GetEraseAndFrameColors(RGBColor* erase, RGBColor* frame);
  // Copies the control's colours out (each when not null).
  virtual int SetEraseAndFrameColors(RGBColor* erase, RGBColor* frame);
  virtual short GetFrameWidth() { return frameWidth_; }
  virtual int SetThumbnailBuffer(IMAGEBUF* buffer);
  virtual int SetThumbnailBuffer(short* depth, short* format, long* rowBytes, long* width, long* height,
                                 unsigned char* pixels);
  virtual int GetThumbnailBuffer(IMAGEBUF* buffer);
  virtual int GetThumbnailBuffer(short* depth, short* format, long* rowBytes, long* width, long* height,
                                 unsigned char** pixels);
  // Pixels taken from a buffer node from now on; null is refused.
  virtual int SetThumbnailImageHdl(char** node);
  virtual char** GetThumbnailImageHdl() { return node_; }
  // Refused while a buffer node is set.
  virtual int SetThumbnailImagePtr(char* pixels);
  virtual char* GetThumbnailImagePtr() { return buffer_.planes[0]; }
  virtual int SetThumbnailColorTable(CTabHandle table);
  virtual CTabHandle GetThumbnailColorTable() { return table_; }

  // Frames the bounds in the dialog background colour, with a grey outline
  // on the top and left, both as wide as the frame.
  void FrameThumbnail();
  // With a buffer node: locks it and answers its pixels (null when it cannot
  // be locked). Null without one.
  Ptr LockBuffer();
  void UnlockBuffer();

 private:
  // Maps `where` and records the result (valid bit set) or clears it.
  int Record(Point where);
  // Describes the image in `map`: false when its depth or layout cannot be
  // drawn, or an indexed image has no colour table.
  bool DescribeImage(PixMap* map) const;
  void EraseAroundThumbnail(const Rect& area);

  LONGRECT original_{0, 0, 0, 0};
  Rect thumbnail_{0, 0, 0, 0};
  short frameWidth_;
  RGBColor erase_{65535, 65535, 65535};
  RGBColor frame_{0, 0, 0};
  IMAGEBUF buffer_{};
  char** node_ = nullptr;
  CTabHandle table_ = nullptr;
  bool pointValid_ = false;
  LPoint imagePoint_{0, 0};
};
