// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's model of the scanner it drives: one dispatch point for the
// command layer's requests, the device parameters read from the attribute
// block, the start-scan sequence with shading calibration, and the delivery
// of finished image lines.
#pragma once

#include "RtnGamma.h"
#include "SCANNER.h"

#include <devicecodes/CommandRecords.h>
#include <devicecodes/DeviceResults.h>

#include <array>
#include <cstdint>

class CInterface;
class CSCSICmd;
struct InterpState;
struct SingleBitState;

constexpr int kAttributeBytes = 50;
constexpr int kWindowBytes = 69;
constexpr int kImageInfoBytes = 26;
constexpr int kMaxShadingLines = 896;

// Shading calibration context; the computation routines take it whole.
struct CaliContext;
using CaliFilter = UInt16 (*)(CaliContext*, UInt32 count);
using CaliRoutine = void (*)(CaliContext*);

struct CaliContext {
  SInt32 whiteLength, yNumerator, darkLines, whiteShift, darkShift;
  UInt16 shift;
  UInt16 targets[3];
  SInt16 colour;
  SInt32 pixels, bytesPerLine, bytesPerColour, lines;
  UInt32 minimumGain, maximumGain;
  // 32- and 64-bit: a target of 1024 or more scaled by 64 passes 16 bits,
  // and its numerator 32.
  UInt64 thresholds[3];
  UInt32 scaledTargets[3];
  UInt64 numerators[3];
  SInt16 reserved;
  std::uintptr_t whiteHandle;
  UInt8* whiteSamples;
  UInt8* whiteBuffer;
  std::uintptr_t darkHandle;
  UInt8* darkSamples;
  UInt8* darkBuffer;
  CaliRoutine white, dark;
  CaliFilter filter, average;
  UInt16 samples[kMaxShadingLines];
  UInt16 initialMinimum;
  UInt8* pass;  // the samples of the pass running
  UInt8* out;   // the start of the pass's buffer: one row of values per channel
  SInt16 sequential;  // line-sequential colour rows (the index routines)
};

// Filters and computation routines (also used by the tests).
// The filters reduce the first count entries of the context's samples.
UInt16 cali_sortMid(CaliContext* c, UInt32 count);
UInt16 cali_average(CaliContext* c, UInt32 count);
UInt16 cali_averageMinusM1m1(CaliContext* c, UInt32 count);
void cali_shadingForWhiteChunky(CaliContext* c);
void cali_shadingForDarkChunkyInWord(CaliContext* c);
void cali_shadingForDarkChunkyInWordToByte(CaliContext* c);
void cali_shadingForWhiteIndex(CaliContext* c);
void cali_shadingForDarkIndexInWordToByte(CaliContext* c);
int compare(const void* a, const void* b);

class CKsdScanner {
 public:
  explicit CKsdScanner(CInterface* transport);
  virtual ~CKsdScanner();
  CKsdScanner(const CKsdScanner&) = delete;
  CKsdScanner& operator=(const CKsdScanner&) = delete;

  virtual void vInitializeScanner(stScannerInit* r);
  virtual void vScannerCapability(stScannerCapab* r);
  virtual void vDefaultAttribute(stScannerAttri* r);
  virtual void vScannerStartScan(stScannerAttri* r);
  virtual void vScannerGetImage(stGetImage* r);
  virtual void vScannerAbortScan(stAbort* r);
  virtual void vScannerMutiLens(stSetLens* r);
  virtual void vGetLampStatus(stLampStatus* r);
  virtual void vSetLampStatus(stLampStatus* r);
  virtual void vScannerGetCompCapab(void* r);
  virtual void vScannerSetCompParam(void* r);
  virtual void vScanner35TACalibrateSupportedStatus(void* r);
  virtual void vScanner35TACalibrate(void* r);
  virtual SInt32 vPaperReady();
  virtual void vScannerGetSupportedButtons(GET_SUPPORTED_BUTTONS* r);
  virtual void vScannerGetCalibrateMode(void* r);
  virtual void vScannerSetCalibrateMode(void* r);
  virtual void vScannerDoCalibrate(void* r);
  virtual void KsdEntry(void* request);
  virtual void vSetSampleLines(IMAGE_SAMPLE_LINES* r);
  virtual void vGetSampleLines(IMAGE_SAMPLE_LINES* r);

  void GetSCSICmdPtr(CSCSICmd** out) const { *out = cmd_; }
  // The host's automatic lamp switch-off, written with the next status.
  void setLampStatus4Mac(UInt16 enable, UInt16 minutes) {
    lampTimer_ = enable ? 1 : 0;
    lampMinutes_ = UInt8(minutes > 127 ? 127 : minutes);
  }
  SInt16 SetParameters(int mode, UInt8* copy, int copyLength);

  // Scan set-up steps: 1 go on, 0 stop (the command result in the record).
  int SetScanSettings(stScannerAttri* r);
  int SetSystemStatus(stScannerAttri* r);
  int DownLoadGamma(stScannerAttri* r);
  int DownLoadHalftone(stScannerAttri* r);
  int SetScanWindow(stScannerAttri* r);
  int SetImageInfo(stScannerAttri* r);

  // Shading calibration.
  int Calibrate(stScannerAttri* r);
  void cali_init14BitSetting(stScannerAttri* r);
  void cali_init12BitSetting(stScannerAttri* r);
  int cali_cali11(stScannerAttri* r);
  int cali_cali21(stScannerAttri* r);
  int cali_setScannerStatus(stScannerAttri* r, UInt8 byte0);
  int cali_shadingSetWindow(stScannerAttri* r, short white);
  int cali_shadingImageInfo(stScannerAttri* r);
  int cali_shadingLinearGamma(stScannerAttri* r);
  int cali_shadingReadData(stScannerAttri* r, UInt8* buffer);
  int cali_shadingDownLoad(stScannerAttri* r, short white);

  // Image reading.
  int AllocateImageBuffers(UInt32 wanted);
  void FreeBuffers();
  SInt16 ScanRawImage();
  void averageMultiSampleLines(UInt8* source, UInt8* destination, UInt32 groups);
  void packCCDGapPixels(UInt8* data, UInt8** output, UInt32 lookAhead);
  void packEvenOddAndCCDGapPixels(UInt8* even, UInt8* odd, UInt8** output, UInt32 lookAhead);
  void applyGamma(UInt8* lines, UInt32 count);
  int GetRGBIndex();
  bool GetCurrentRawImage();  // false when a colour has no sub-line left

  // Set by the engine's image-information command when it has computed the
  // scan size itself (0 pixels: not computed).
  void SetComputedScanSize(UInt32 pixels, UInt32 lines) {
    computedPixels_ = pixels;
    computedLines_ = lines;
  }
  UInt16 CurrentLens() const { return lens_; }
  SInt16 Calibrated() const { return calibrated_; }

 private:
  // How the image information is read and what it says.
  struct ImageInfo {
    UInt32 lineBytes = 0;   // L
    UInt32 rawPixels = 0;   // P
    UInt32 delay[3] = {};   // red, green, blue
    UInt32 maxDelay = 0;    // D
    UInt32 evenOdd[2] = {}; // E1, E2
    UInt32 usableBytes = 0; // U
    SInt32 kind = 0;        // 1 colour, 2 single-bit, 3 grey
  };

  bool SampleSupport(IMAGE_SAMPLE_LINES* r);
  SInt16 ReadStatus(UInt8* status, int retryBusy);
  SInt16 WriteStatus(UInt8* status);
  SInt16 ReadChunked(UInt8* buffer, UInt32 lineBytes, UInt64 total, SInt32* result);
  SInt16 FailedRead(SInt16 code);
  UInt32 LookAhead() const { return info_.maxDelay + info_.evenOdd[0] + info_.evenOdd[1]; }
  int SampleBytes() const { return bitDepth_ > 8 ? 2 : 1; }
  bool LineSequential() const { return info_.kind == 1 && colourFormat_ == 3; }
  UInt8* ReadLine(UInt32 index) const;
  int PreparePass(stScannerAttri* r, short white);
  int RunPass(stScannerAttri* r, short white, bool statusFirst);
  void FreePassBuffers();
  void CarrySubLines();

  CSCSICmd* cmd_;
  SInt32 modelCode_ = 0;
  UInt16 lens_ = 0;

  // Device parameters (SetParameters).
  std::array<UInt8, kAttributeBytes> attr_{};
  UInt8 lineSpacing_ = 0;
  SInt32 baseResolution_ = 0, maxXResolution_ = 0, maxYResolution_ = 0, lensCount_ = 0;
  SInt32 gammaEntries_ = 256;
  SInt32 maxWidthMils_ = 0, maxLengthMils_ = 0;
  UInt32 maxWidth_ = 0, maxLength_ = 0;
  SInt16 largeBuffer_ = 0, colourCapable_ = 0, singleBitCapability_ = 0, mirror_ = 0;
  SInt32 gammaWidth_ = 1, colourFormat_ = 1;
  SInt16 targets_[3] = {};
  UInt32 calibrationMethod_ = 0;
  SInt32 shadingStrip_ = 0;
  UInt16 shadingSteps_ = 0;
  SInt16 skipCalibrationGamma_ = 0;

  // Scan settings of the current scan.
  SInt16 colour_ = 0;
  SInt32 sourceMode_ = 0, resolution_ = 0, bitDepth_ = 8;
  SInt16 singleBit_ = 0, lineArt_ = 0, softwareSingleBit_ = 0, resampled_ = 0;
  SInt32 singleBitXLimit_ = 0, singleBitYLimit_ = 0, windowX_ = 0, windowY_ = 0;
  UInt32 windowLeft_ = 0;
  SInt16 mirrorThisScan_ = 0;
  GammaTable gamma_{};
  std::uintptr_t gammaHandle_ = 0;
  std::array<UInt8, 256> thresholdMap_{};
  SingleBitState* singleBitState_ = nullptr;
  std::uintptr_t singleBitHandle_ = 0;
  InterpState* interp_ = nullptr;
  std::uintptr_t interpHandle_ = 0;
  UInt32 computedPixels_ = 0, computedLines_ = 0;

  UInt16 calibrationMode_ = 1;

  // Lamp.
  UInt8 lampMinutes_ = 0xFF;
  SInt16 lampTimer_ = 0;

  // Calibration memo.
  SInt16 calibrated_ = 0, darkPass_ = 0;
  CaliContext cali_{};
  SInt32 keptChannelMode_ = -2, keptShadingResolution_ = 0, shadingXResolution_ = -1;
  std::array<UInt8, 12> caliStatus_{};
  UInt8 darkStatus_ = 25;  // status byte 0 of the dark-and-white pass

  // Multi-sampling.
  UInt16 sampleCount_ = 1, maxSampleCount_ = 32;
  SInt32 sampleSupport_ = -1;

  // Event polling.
  SInt32 eventSerial_ = 0, pollsSinceEvent_ = 0;

  // Scan state and the buffers of the image path.
  SInt16 scanPrepared_ = 0, firstRead_ = 0;
  ImageInfo info_;
  UInt32 rawLinesToRead_ = 0, outputPixels_ = 0;
  SInt32 outputBytesPerLine_ = 0, outputLinesRemaining_ = 0;
  UInt8* lineBuffer_ = nullptr;
  std::uintptr_t lineHandle_ = 0;
  UInt32 lineCapacity_ = 0;
  UInt8* currentRaw_ = nullptr;
  SInt32 rawAvailable_ = 0, rawCarried_ = 0;
  UInt8* assembled_ = nullptr;
  SInt32* subLines_[3] = {};
  UInt32 subLineEntries_ = 0;
  UInt32 counts_[3] = {}, indexes_[3] = {};  // 32-bit: a buffer may hold more than 65535 sub-lines
  UInt8* singleBitLine_ = nullptr;
  SInt32 interpStatus_ = 0;
  UInt8* destination_ = nullptr;
  SInt32 linesThisCall_ = 0;
  UInt8* readBuffer_ = nullptr;
  std::uintptr_t readHandle_ = 0;
  UInt32 groupLinesTotal_ = 0, groupLinesRemaining_ = 0;
  UInt32 readCapacity_ = 0, linesHeld_ = 0;
  SInt32 nextLine_ = 0, lineCounter_ = 0;
  UInt32 linesWanted_ = 0;  // of the current ScanRawImage step
};
