// SPDX-License-Identifier: GPL-3.0-or-later
// DescreenModule ('desc'): changes the resolution of the image on its way
// from the scanner, in the mode the job's settings choose when the scan
// parameters arrive:
//   2 descreening   the descreen engine chooses the scan resolution and the
//                   blur; every strip is blurred and resampled by the engine
//   1 interpolation dust removal or the user's preference: the scanner reads
//                   at a resolution that suits it and every strip is
//                   resampled to the output resolution
//   0 off           strips pass unchanged
// The module rewrites resolution and output size in the sequence's copy of
// the settings (never the job's own block), so the scan module upstream
// reads at the chosen resolution.
//
// Engine blocks are carried between continue steps: input rows of a block
// not yet complete in the input store, output rows beyond the caller's
// request in the output store.
#pragma once

#include <servicore/DescreenEngine.h>
#include <servicore/ModuleBases.h>

enum : ModuleType { kDescreenModuleType = FourCC("desc") };

// Result codes of the descreen module.
enum : SInt16 {
  kDescBufferErr = -21615,      // a block beyond a buffer, a failed allocation or row store
  kDescNoStartErr = -21616,     // no block fits a strip, or the engine did not start
  kDescImageTypeErr = -21617,   // an image type or depth that cannot be descreened
  kDescOpticalResErr = -21618,  // the scan module did not answer its optical resolution
  kDescEngineErr = -21619,      // engine parameters, smallest block or block agreement refused
  kDescStepErr = -21620,        // an engine step failed, or rows not where the block starts
  kDescInterpolateErr = -21629, // nothing to interpolate, or an interpolation call failed
  kDescInterpStartErr = -21630, // the interpolator did not start
  kDescEmptyAreaErr = -21637,   // an empty output area was requested
};

// data of kObjWorkBufferAssign: the share of the optional work memory a
// module may take.
struct WorkBufferAssignment {
  SInt16 share;  // percent
  UInt8 reserved[18];
};

class DescreenModule : public TransformModule {
 public:
  enum Mode : SInt32 { kOff = 0, kInterpolation = 1, kDescreening = 2 };

  DescreenModule(const ModuleDesc* entry, KVsaNode** node);
  ~DescreenModule() override;

  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreImageInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override;
  // data: two sizes (smallest and preferred) the module adds its needs to.
  virtual SSEQPacket* doPreWorkBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  // data: a WorkBufferAssignment, copied.
  virtual SSEQPacket* doPreWorkBufferAssign(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SInt16 doDescreen(SSEQPacket* p);
  virtual SInt16 doInterpolate(SSEQPacket* p);

  // The scan module's optical resolution; 0 when it does not answer.
  SInt16 GetOpticalResolution(SInt32* optical);
  // The engine's image kind for the settings (0 when it cannot descreen).
  UInt16 GetDscrnImageType() const;
  // The frame's width differs from the output width.
  bool IsImageScaled() const;
  // The resolution the scanner reads at for `resolution` in interpolation
  // mode (from the dust-removal table when dust removal chose the mode).
  SInt32 EvaluateScanRes(SInt32 optical, SInt32 resolution) const;
  // The interpolator's work handle for bands of at most `lines` rows,
  // within the assigned share of the optional work memory; 1 or 0.
  SInt16 AllocateInterpolationBuffer(SInt32 lines, const IMAGEBUF* source, const IMAGEBUF* destination,
                                     UInt16 mode);

  // ---- State (read by tests) ----
  Mode mode() const { return fMode; }
  SInt32 outputWidth() const { return fOutWidth; }
  SInt32 outputHeight() const { return fOutHeight; }
  SInt32 scanWidth() const { return fScanWidth; }
  SInt32 scanHeight() const { return fScanHeight; }
  const DescreenBuffers& engineBuffers() const { return fBuffers; }
  SInt16 rowsPerCall() const { return fRowsPerCall; }

 private:
  // Sends the continue packet upstream unless the step needs no new rows.
  SInt16 forwardContinue(SSEQPacket* p);
  SInt16 scanParamsDescreen(SInt32 optical, SInt32 resolution, SInt16 bytesPerPixel);
  SInt16 scanParamsInterpolation(SInt32 optical, SInt32 resolution, SInt16 bytesPerPixel);
  SInt16 startDescreen(SInt64 inLines, SInt64 outLines);
  SInt16 startInterpolation(SInt64 inLines);
  // Pulls rows until those held reach the engine's input block.
  SInt16 gatherBlock(LONGRECT* delivered);
  IMAGEBUF description(SInt32 width, SInt32 height) const;
  void writeResolution(SInt32 resolution);
  void releaseRun();

  Mode fMode = kOff;
  SInt32 fEngineSizes[4] = {};  // output width, output height, scan width, scan height
  SInt16 fScanResSource = 0;    // 5: from the dust-removal table
  DescreenParam fParam{};
  SInt32 fNextScanRow = 0;
  SInt32 fOutWidth = 0, fOutHeight = 0;
  SInt32 fSrcWidth = 0, fSrcHeight = 0;
  DescreenBuffers fBuffers{};
  LONGRECT fEin{}, fEout{};
  LONGRECT fMinIn{}, fFirstOut{};
  LONGRECT fRequestedOut{};
  LONGRECT fAskedUp{};
  SInt16 fBlocksPerStrip = 0;
  Size fWholeBytes = 0;
  SInt16 fChannelDivisor = 1;
  Size fMinBlockBytes = 0;
  SSEQPacket fSavedPacket{};
  WorkBufferAssignment fAssignment{};
  SInt32 fScanWidth = 0, fScanHeight = 0;
  SInt16 fRowsPerCall = 0;
  SInt32 fInterpMin = 0, fInterpPreferred = 0;
  UInt16 fInterpolationMode = 2;
  long fCarriedInWidth = 0, fCarriedOutWidth = 0;
  Handle fInterpWork = nullptr;  // interpolation mode's work handle
  bool fSkipUpstream = false;
  bool fEngineDone = false;
};
