// SPDX-License-Identifier: GPL-3.0-or-later
// ScaleModule ('scal'): resamples the sequence's image from the job's scan
// frame at the job resolution to the job's output size, by one factor taken
// from the settings block. It pulls its whole input into its input buffer
// and scales it into the output buffer in one processing step.
#pragma once

#include <servicore/ModuleBases.h>

#include <pixelmill/LPointType.h>

class ScaleModule : public TransformModule {
 public:
  ScaleModule(const ModuleDesc* entry, KVsaNode** node);

  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreJobRect(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SInt16 doPostBufferInfo(SSEQPacket* p) override;
  // With bit 0 of the init flags: the factor and the frame from the settings
  // block. An empty frame or output size is refused (-21603) and leaves the
  // factor as it was.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  void calRequestImageInfo(ImageInfo* requested, ImageInfo* upstreamRequest) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override { return true; }

  SInt16 doPostJobRect(SSEQPacket* p);
  // Conversions between input pixels (the scanned frame) and output pixels:
  // c x factor + 0.5 (or c / factor + 0.5) cut to a whole number; with
  // `origin` the frame origin is taken off before (added after). 0 when a
  // pointer is missing; source and destination may be the same.
  SInt16 in2OutRect(const LONGRECT* src, LONGRECT* dst, SInt16 origin) const;
  SInt16 out2InRect(const LONGRECT* src, LONGRECT* dst, SInt16 origin) const;
  SInt16 in2OutPoint(const LPoint* src, LPoint* dst, SInt16 origin) const;
  SInt16 out2InPoint(const LPoint* src, LPoint* dst, SInt16 origin) const;

  double factor() const { return fFactor; }
  SInt32 outputWidth() const { return fOutputWidth; }
  SInt32 outputHeight() const { return fOutputHeight; }

 private:
  SInt32 toOut(SInt32 c, SInt32 originOff) const;
  SInt32 toIn(SInt32 c, SInt32 originOn) const;

  // Without bit 0 of the init flags the module passes the image at its size.
  double fFactor = 1.0;
  SInt32 fOriginX = 0, fOriginY = 0;
  SInt32 fFrameWidth = 0, fFrameHeight = 0;
  SInt32 fOutputWidth = 0, fOutputHeight = 0;
  SSEQPacket fSavedContinue{};
  SSEQContinueInfo fContinueCopy{};
  LONGRECT fSavedJobRect{};
};
