// SPDX-License-Identifier: GPL-3.0-or-later
// The command engine: one object per opened scanner, holding every current,
// default and capability value of a scan and the device model that talks to
// the scanner. Entry runs the handler of an engine command and translates
// the device's result codes into the host's.
#pragma once

#include "EngineGlobals.h"
#include "SE API Capabilities/ValueTables.h"

#include <servicore/EngineInterface.h>

#include <devicecodes/DeviceResults.h>

#include "../Windows/SCANNER.h"

#include <array>
#include <cstdint>

class CInterface;
class CSCSICmd;
class CKsdScanner;

// A lookup table held in host memory.
struct stLUT {
  SInt16 spare = 0;
  SInt16 width = 0;  // bytes per entry, 1 or 2
  UInt32 entries = 0;
  std::uintptr_t handle = 0;
  UInt8* table = nullptr;
};

// Shadow/midtone/highlight points of one tone curve.
struct stSHM {
  UInt16 depth, shadowIn, highlightIn, midtoneIn, shadowOut, highlightOut, midtoneOut, points;
};

// Plane indices of the per-plane settings.
enum { kRed = 0, kGreen = 1, kBlue = 2, kMaster = 3 };

// A buffer in host memory (the gamma download and the compressed read).
struct HostBuffer {
  UInt8* address = nullptr;
  std::uintptr_t handle = 0;
  UInt32 size = 0;
};

class EBase {
 public:
  EBase(CInterface* transport, SInt16 id);
  virtual ~EBase();
  EBase(const EBase&) = delete;
  EBase& operator=(const EBase&) = delete;

  SInt16 Entry(ECDB* block);
  static SInt16 TransferErrCodePC2Mac(SInt16 code);
  SInt16 DoSetId(SInt16 id) {
    id_ = id;
    return 1;
  }
  SInt16 DoGetId() const { return id_; }
  // Prepares the header of a device-model request: zero-filled, with the
  // function code in its first word.
  static void FillFunctionHeader(void* request, UInt16 code);
  // Set once the construction read the scanner: 1, or the failing result.
  SInt16 Ready() const { return ready_; }

  // Scanner information (attribute decoding).
  SInt16 GetScannerInformation();
  SInt16 getScannerAttribute(UInt16 source, UInt8* buffer);
  void getScanFrame();
  void getDepthGammaCap(const UInt8* byte);
  void getGammaSupCap(const UInt8* byte);
  void getImageCap(const UInt8* byte);
  static void getUINT16(const UInt8* bytes, UInt16* out);
  void SetMaxResolution(UInt32, UInt32) {}

  // Settings (value tables and setting commands).
  SInt16 DoDepth(ECDB* b);
  SInt16 DoResolution(ECDB* b);
  SInt16 DoPageLength(ECDB* b);
  SInt16 DoScanFrame(ECDB* b);
  SInt16 DoOffset(ECDB* b);
  SInt16 DoContrast(ECDB* b);
  SInt16 DoExposure(ECDB* b);
  SInt16 DoDither(ECDB* b);
  SInt16 DoImage(ECDB* b);
  SInt16 DoBacktrack(ECDB* b);
  SInt16 DoInternalLUT(ECDB* b);
  SInt16 DoOpticalRes(ECDB* b);
  SInt16 ScanQualitySetting(ECDB* b);
  SInt16 DoExpMode(ECDB* b);
  SInt16 DoExpMode_2(ECDB* b);
  SInt16 SetDefaultExpo(UInt16 source);

  // Device state.
  SInt16 DoScannerInfo(ECDB* b);
  SInt16 DoAttached(ECDB* b);
  SInt16 DoAttGet(ECDB* b);
  SInt16 DoAttSet(ECDB* b);
  SInt16 CheckInquiry(const UInt8* status, int kind) const;
  SInt16 DoTestReady(ECDB* b);
  SInt16 DoLampControl(ECDB* b);
  SInt16 DoAutoLamp(ECDB* b);
  SInt16 DoButtonStatus(ECDB* b);
  SInt16 CheckCancelButton();
  SInt16 ClearButtonStatus();
  SInt16 DoCalibrationMode(ECDB* b);
  void PrepareFullCalibration(stScannerAttri* r) const;
  static void Prepare2Ah(UInt8* cdb, UInt32 length);

  // Gamma tables and tone curves.
  SInt16 DoGamma(ECDB* b);
  SInt16 GetGamma(ECDB* b);
  SInt16 SetGamma(ECDB* b);
  SInt16 Check_ConverGammaEctry(UInt32 entries, UInt16 depth) const;
  SInt16 CheckLUTMem(UInt32 entries, SInt16 width, stLUT* lut);
  SInt16 SetDefaultLUT(UInt32 entries, SInt16 width, UInt32 maximum);
  static void SetLinearLUT(UInt32 entries, SInt16 width, UInt8* table, UInt32 maximum);
  SInt16 SetApply(ECDB* b);
  static void ApplyGammaToGamma(UInt8* table, UInt32 entries, SInt16 width, const stLUT& lut);
  void ApplyToTransferGamma(UInt8* out, const UInt16* values, UInt32 count, int plane) const;
  static void DoGammaMapping(UInt8* samples, UInt32 count, UInt32 step, SInt16 width, const UInt8* table);
  SInt16 DoTransferGamma(UInt8* table, UInt32 entries, SInt16 width, UInt32 max, int plane, int mode);
  SInt16 DoTransferDownloadGamma(UInt8* table, UInt32 entries, SInt16 width, UInt32 max, int plane, int mode);
  void FreeGammaDownload();
  const stLUT& Lut(int plane) const { return luts_[plane == kMaster ? 0 : plane + 1]; }

  // Scan commands.
  SInt16 DoGetScanImageInfo(ECDB* b);
  SInt16 DoIntBufferSize(ECDB* b);
  void DoFlipFrame(SInt16* frame) const;
  SInt16 StartScan(ECDB* b);
  SInt16 ScanImage(ECDB* b);
  SInt16 StopScan(ECDB* b);
  SInt16 PrepareStartScan(stScannerAttri* r);
  void PrepareScanImage(stGetImage* r, UInt8* buffer, UInt32 lines) const;

  // Compressed scanning.
  SInt16 DoCompression(ECDB* b);
  void JpegInit();
  SInt16 DecompressFinish();
  static void ConverQtableZ2N(const UInt8* host, UInt8* engine);
  static void ConverQtableN2Z(const UInt8* engine, UInt8* host);
  SInt16 DoScanCompressionImage(ECDB* b);
  UInt32 GetCompressionLineCount(const UInt8* data, UInt32 length) const;
  SInt16 MakeScannerBufferClear();
  SInt16 GetJPEGImageInfo();
  SInt16 ReadRawCompressedImageCmd();
  SInt16 ReadRawCompressedImage(UInt8* buffer, UInt32 length, UInt32* got);
  bool Compressing() const { return compressionMode_ != 0; }

  CKsdScanner* Device() const { return device_; }

 private:
  friend struct EBaseAccess;  // the tests read the kept state

  // Sends a request record to the device model and answers its result.
  SInt16 Send(void* request, UInt16 function);
  SInt16 ReadStatus(UInt8* status);
  SInt16 WriteStatus(UInt8* status);
  // The largest sample value of the current depth.
  UInt32 DepthMax() const;
  bool Colour() const { return image_[0] == 64; }

  SInt16 id_;
  SInt16 ready_ = 1;
  CInterface* transport_;
  CKsdScanner* device_;
  CSCSICmd* cmd_ = nullptr;

  std::array<stLUT, 4> luts_{};  // master, red, green, blue

  // Per-plane tone settings: red, green, blue, master.
  std::array<SInt32, 4> exposure_{}, contrast_{}, offset_{}, brightness_{};
  std::array<std::array<UInt8, 3>, 4> smhIn_{}, smhOut_{};  // shadow, midtone, highlight
  UInt16 smhPoints_ = 3;

  // Current scan values.
  UInt16 depth_ = 0;
  UInt32 pageLength_ = 0;
  UInt32 resolution_ = 0;
  std::array<SInt16, 4> frame_{};
  std::array<SInt16, 3> image_{};
  UInt16 source_ = 1;
  UInt16 scanQuality_ = 8;
  UInt16 colourFilter_ = 0;
  UInt16 backtrack_ = 0, dither_ = 0, threshold_ = 0, expMode_ = 0, internalLut_ = 0;
  UInt16 expMode2_ = 0;
  std::array<SInt32, 4> defaultExposure_{};  // master, red, green, blue

  // Capabilities.
  UInt16 depthCap_ = 0x8081;
  UInt16 scanQualityCap_ = 1, internalLutCap_ = 1, calibrationCap_ = 0x8005;
  UInt16 attachedCap_ = 261;
  ValueTable brightnessTable_, contrastTable_, exposureTable_, offsetTable_, resolutionTable_, thresholdTable_;
  UInt32 gammaCap_ = 0;
  std::array<UInt16, 3> imageCap_{};
  std::array<UInt32, 3> pageLengthCap_{};
  ESCANFRAMECAP frameCap_{};
  UInt16 gammaSupport_ = 0x181, scannerGammaSupport_ = 0x101;
  UInt32 opticalRes_ = 0;
  UInt16 expMode2Cap_ = 3;

  // Defaults.
  UInt16 defSource_ = 1, defBacktrack_ = 0, defDepth_ = 0, defDither_ = 0, defExpMode_ = 0, defInternalLut_ = 1;
  UInt16 defScanQuality_ = 8, defExpMode2_ = 0;
  SInt32 defOffset_ = 0, defContrast_ = 0;
  UInt32 defResolution_ = 0, defPageLength_ = 0;
  std::array<SInt16, 4> defFrame_{};
  std::array<SInt16, 3> defImage_{};

  UInt16 changed_ = 0x8000;
  UInt16 gammaRatio_ = 1;
  HostBuffer gammaDownload_;

  // Lamp.
  SInt16 lampState_ = 5;
  SInt32 warmUpLeft_ = 0;
  UInt16 autoOffEnable_ = 0, autoOffSeconds_ = 0;
  SInt16 lampTimeFlag_ = 0;
  UInt16 lampMinutes_ = 0;
  UInt32 warmUpStart_ = 0, lampCheck_ = 0;
  SInt16 lampRestart_ = 1, warmUpSet_ = 0;
  SInt32 callerWarmUp_ = 180;
  // The lamp bits (status byte 0) of the lamps the scanner has shown warm
  // since they were lit: a scan started on them past the scanner's own
  // warm-up wait.
  UInt8 warmLamps_ = 0;
  UInt8 LampBit() const { return source_ == 1 ? 0x01 : 0x02; }

  // Sources.
  SInt16 transparencyRequested_ = 0, feederPresent_ = 0;

  // Scanner attributes.
  UInt16 maxXRes_ = 0, maxYRes_ = 0, areaWidth_ = 0, areaLength_ = 0, baseRes_ = 0;
  SInt16 mirror_ = 0, gammaDepth_ = 0;
  UInt16 largestDepth_ = 16;

  // Scan.
  stScannerAttri startRecord_{};
  stGetImage getImage_{};
  std::array<SInt32, 6> imageInfo_{};  // pixels, lines, bytes; compressed-scan words 1-3
  SInt16 callerSetsImageInfo_ = 0;
  SInt16 linesDelivered_ = 0;  // some line of the current scan reached the host

  // Compression.
  UInt16 compressionCap_ = 0, compressionMode_ = 0, quality_ = 50;
  std::array<UInt8, 128> qtables_{};
  HostBuffer readBuffer_;
  UInt32 readCursor_ = 0, readLeft_ = 0;
  SInt16 scannerHoldsData_ = 0, scannerEmpty_ = 0;
  UInt32 runningLines_ = 0;
};
