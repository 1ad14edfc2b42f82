// SPDX-License-Identifier: GPL-3.0-or-later
// The snoop window: shows an image buffer or a picture in a window for
// inspection, with
// zoom by keys ('+', '-', '*' actual size, '/' best fit), the mouse wheel
// or a rectangle drawn with Shift held, and scrolling by scroll bars or by
// dragging the image. Runs application-modally until the window is closed
// (close box or a secondary click).
#pragma once

#include <pixelmill/ImageBuf.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

// Shows `image` (depth 8, 16, 24 interleaved or 48 interleaved; other
// depths show an empty window) under the length-prefixed `name` (null:
// "No Title"). -1 for no image; otherwise Init's result: 0 when shown and
// closed, 1 when the pixel map, its pixels or the window could not be made.
SInt32 SnoopImage(const unsigned char* name, IMAGEBUF* image);
// Shows `picture` at the size of its frame, and disposes of it (also when it
// cannot be shown). -1 for no picture; otherwise Init's result: 0 when shown
// and closed, 1 when it is no picture with a frame or the window could not
// be made.
SInt32 SnoopImage(const unsigned char* name, PicHandle picture);

class CSnoopImage {
 public:
  CSnoopImage(const unsigned char* name, IMAGEBUF* image);
  CSnoopImage(const unsigned char* name, PicHandle picture);  // owns the picture from here
  ~CSnoopImage();  // disposes of the window, the converted pixels and the picture
  CSnoopImage(const CSnoopImage&) = delete;
  CSnoopImage& operator=(const CSnoopImage&) = delete;

  // Builds the pixel map (image buffers) and the window; 0 on success, 1
  // when either could not be made or a picture has no frame (nothing is
  // shown then).
  SInt32 Init();
  // The application-modal loop, until the window is closed.
  OSStatus Run();

  WindowRef window() const { return window_; }
  double zoom() const { return zoom_; }
  ControlRef scrollBar(int vertical) const { return bars_[vertical]; }

  // Views and zoom steps.
  void SetToBestWindowView();
  void SetToOriginalSize();
  void ZoomIn();
  void ZoomOut();
  void DrawPicToWindow();
  void AutoCheckAndSetScrollbarHide();

 private:
  SInt32 SetPixMap();
  SInt32 CreateAPicWindow();
  static OSStatus winEventHandler(EventHandlerCallRef call, EventRef event, void* self);
  static void ScrollBarEventHandler(ControlRef control, ControlPartCode part);
  void HandleMouseProcess(EventRef event);
  void HandleKey(char c);
  void MovePicForMouseDrag();
  void ZoomPicForMouseDrag();
  void ConvertToRealPointInPixMap(float& x, float& y) const;
  void ContentSize(SInt32& w, SInt32& h) const;
  bool PictureHasFrame() const;
  // The picture's frame, wherever it lies, is its size.
  double ImageWidth() const;
  double ImageHeight() const;

  WindowRef window_ = nullptr;
  bool fromImage_;  // an image buffer, else a picture
  PixMapHandle pixMap_ = nullptr;
  IMAGEBUF* image_ = nullptr;
  PicHandle picture_ = nullptr;
  Ptr converted_ = nullptr;  // pixels made for the map (none for 8-bit images)
  double zoom_ = 1.0;
  float dragStart_[2] = {};
  float dragNow_[2] = {};
  SInt16 scrollAtStart_[2] = {};
  bool dragging_ = false;
  int mouseMode_ = 0;  // 0 none, 1 zoom rectangle, 2 drag scrolling
  unsigned char name_[256];
  ControlRef bars_[2] = {};
  EventHandlerRef handler_ = nullptr;
};
