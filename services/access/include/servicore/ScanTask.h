// SPDX-License-Identifier: GPL-3.0-or-later
// The scan task: turns a job's settings into the engine settings block,
// downloads it to the engine in a fixed order, asks for the image the engine
// will deliver, starts the scan, reads image lines in chunks into caller
// buffers and stops the scan. A task is a small handle passed as an
// integer; it remembers what the engine reported and how far the scan got.
#pragma once

#include <servicore/EngineInterface.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

using ScanTaskRef = std::intptr_t;

enum : UInt32 { kScanTaskScanning = 0x100 };
enum : OSErr { kScanNotReadyErr = -9502 };

struct ScanTaskRecord {
  UInt32 flags;
  SInt16 bitsPerPixel;
  SInt16 format;
  SInt32 resolution;
  SInt32 pixelsPerLine;
  SInt32 lines;
  SInt32 bytesPerLine;
  SInt32 linesDelivered;
  unsigned char* scratch;
  SInt32 scratchSize;
};

// Option flag bits of ScanSettings.
enum : UInt32 {
  kScanOptionInternalLut = 1,
  kScanOptionBacktrack = 2,
  kScanOptionCalibrate = 4,
};

// The engine settings block. The frame, the request and the 16-bit quality
// word are handed to the engine by pointer.
struct ScanSettings {
  UInt32 resolution;
  SInt16 source;
  SInt16 bitsPerSample;
  SInt16 imageType;
  UInt16 scanMode;
  SInt16 frame[4];  // left, top, right, bottom; right and bottom inclusive
  SInt16 quality;
  SInt16 exposureMode;
  UInt32 options;
  UInt32 pageLength;
  SInt32 exposure[4];  // master, red, green, blue
  SInt32 brightness;
  SInt32 contrast;
  SInt16 dither;
  UInt16 threshold;
  EImageInfo request;  // requested width, height, row bytes
  SInt16 quality16;
  SInt16 featureWord;
  UInt16 specialFeatures;
};

ScanTaskRef NewScanTask();
void DisposeScanTask(ScanTaskRef task);
SInt16 STSetScratchBuffer(ScanTaskRef task, unsigned char* buffer, long size);
SInt16 STUnsetScratchBuffer(ScanTaskRef task);
// 1, or the first error an engine answered to one of the settings.
SInt16 STDownloadUISB(ScanTaskRef task, ScanSettings* s, const LUT* table);
SInt16 STSendRequestWidthAndHeight(ScanTaskRef task, ScanSettings* s);
SInt16 STScanImageInfo(ScanTaskRef task, long* width, long* lines, long* rowBytes);
SInt16 STScanStart(ScanTaskRef task, long* width, long* lines, long* rowBytes);
SInt16 STScanImage(ScanTaskRef task, unsigned char* buffer, long lines, IMAGEBUF* out);
void STScanFinish(ScanTaskRef task);
SInt16 STGetChunky(ScanTaskRef task, unsigned char* buffer, long lines, long* linesRead);
long STGetScanWorkBuffer(ScanTaskRef task);
long STGetScanRes(ScanTaskRef task);
SInt16 STGetMaxDepth(ScanTaskRef task);
long STGetOpticalRes(ScanTaskRef task);
long STAdjustRes(ScanTaskRef task, long dpi);
SInt16 STSetupInternalBlock(ScanTaskRef task, const ScanSettings* s);
SInt16 SendLUT2Scanner(const ScanSettings* s, const LUT* table);
SInt16 SendLinearLUT(ELUT* lut, UInt32 selector, SInt16 bitsPerSample);
SInt16 STUIDepth2SEDepth(SInt16 bits);
SInt16 STSEDepth2UIDepth(SInt16 mask);

// Translation of a job into engine settings; `final` 0 for a prescan.
SInt16 TranslateUI2Scan(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setResolution(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setMaterial(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setDepth(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setImage(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setScanFrame(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setScanQuality(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setIntLut(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setPageLength(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setExposure(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setBrightness(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setContrast(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setDither(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setThreshold(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setCalibrateMode(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
SInt16 setScannerSpecialFeatures(ScanSettings* s, const UISB* uisb, const UIPB* uipb, SInt16 final);
