// SPDX-License-Identifier: GPL-3.0-or-later
// Modules that change what a pixel means:
//   CMSModule        ('cms ') converts between device and colour spaces with a
//                    transform of the job's profile set; the low byte of its
//                    init flags is the kind (which conversion), bit 16 asks
//                    for the linearity check at start
//   IndexColorModule ('indc') reduces 24-bit colour to the 256 colours of the
//                    job's palette, asking the palette callback (sub-code 9)
//                    for one when the job has none
// and the palette callback the scan manager installs.
#pragma once

#include <servicore/ModuleBases.h>
#include <servicore/ProfileSets.h>

enum : ModuleType { kCMSModuleType = FourCC("cms "), kIndexColorModuleType = FourCC("indc") };

class CMSModule : public TransferModule {
 public:
  static constexpr UInt32 kLinearityCheck = 1u << 16;
  // Final scans: the transform is evaluated exactly (CMSM_ContinueExact),
  // not through the table previews and thumbnails keep.
  static constexpr UInt32 kExactTransform = 1u << 17;
  CMSModule(const ModuleDesc* entry, KVsaNode** node);
  ~CMSModule() override;
  // Checks the job's image type against the kind and tells the modules
  // upstream the colour space to produce; -21609 on a mismatch.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return fUsable && (fStateFlags & kEnabled); }
  SInt16 doProcessing(SSEQPacket* p) override;

  CMXformRef transform() const { return fTransform; }
  bool usable() const { return fUsable; }

 private:
  void chooseProfileSet();
  void releaseProfileSet();

  CMXformRef fTransform = 0;
  bool fUsable = true;
  PSGroupRef fGroup = 0;
  PSRef fSet = 0;
  bool fOwnSet = false;  // a pleasant-rendering set made for this run
};

class IndexColorModule : public TransferModule {
 public:
  IndexColorModule(const ModuleDesc* entry, KVsaNode** node);
  ~IndexColorModule() override;
  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Has the modules upstream deliver 24-bit colour; -21609 for an indexed
  // job with the module switched off.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return (fStateFlags & kEnabled) != 0; }
  SInt16 doProcessing(SSEQPacket* p) override;
  SInt16 doPostFinish(SSEQPacket* p);

 private:
  void disposeWork();

  SInt16 fJobDepth = 0;
  SInt16 fJobFormat = 0;
  SInt16 fPaletteType = 1;
  SInt16 fDither = 101;
  SInt16 fColourCount = 8;
  SInt16 fPattern = 206;
  Handle fWork = nullptr;
  bool fStarted = false;
};

// The palette callback's record: handle IDs of the palette (written) and of
// the job's settings block (read).
struct ICMPaletteRecord {
  UInt32 palette;
  UInt32 settings;
};
// The palette callback as installed with sub-code 9.
using PaletteCallback = SInt16 (*)(long refCon, LONGRECT* area, LONGRECT* secondArea, IMAGEBUF* image);

// Fills the 768-byte palette (uniform for type 1, adaptive from the image
// for type 2; any other type counts as 1): 1 when colours were made, else 0.
SInt16 ICMCreatePalette(UInt16 type, IMAGEBUF* image, char** palette);
// Makes the job's palette from the image into a new handle named by the
// record, and a copy into the job's settings block: 1; memFullErr without memory
// for the palette; -21626 for missing arguments or a failed palette.
SInt16 ICM256ColorPaletteScan(long record, LONGRECT* area, LONGRECT* secondArea, IMAGEBUF* image);
