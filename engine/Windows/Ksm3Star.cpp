// SPDX-License-Identifier: GPL-3.0-or-later
// The start-scan sequence: scan settings, system status, gamma tables,
// halftone, the scan window and the image information that prepares line
// reading and interpolation.
#include "KsdEntry.h"
#include "KiiSCmd.h"
#include "RtnHalft.h"
#include "RtnInter.h"
#include "RtnMem.h"

#include <algorithm>
#include <cstring>

namespace {

// Codes outside the four listed count as 256 entries. DownLoadGamma multiplies the result by the
// sample width to step from one plane to the next.
UInt32 EntriesForCode(UInt16 code) {
  switch (code) {
    case 4: return 1024;
    case 16: return 4096;
    case 64: return 16384;
    case 128: return 65536;
    default: return 256;
  }
}

// Index 0, 1, 2 of the record's per-channel arrays for a single-channel scan.
bool GammaGiven(const stScannerAttri* r) { return (r->options & 8) && r->gammaTable; }

// Image information limits: a raw line of at most 64 MB and delays of at
// most 4096 lines, so every buffer size below stays far inside 64 bits.
constexpr UInt32 kMaxRawLineBytes = 1u << 26;
constexpr UInt32 kMaxDelay = 4096;

}  // namespace

// Each step stores its own error code in the header and returns 0, which ends the chain before the
// scan is marked as prepared. SetScanSettings has to come first, because the later steps depend on
// its colour, bit depth, window resolution and software halftoning choices.
void CKsdScanner::vScannerStartScan(stScannerAttri* r) {
  cmd_->ReadImage(nullptr, 0);
  if (!SetScanSettings(r) || !Calibrate(r) || !SetSystemStatus(r) || !DownLoadGamma(r) || !DownLoadHalftone(r) ||
      !SetScanWindow(r) || !SetImageInfo(r))
    return;
  firstRead_ = 1;
  scanPrepared_ = 1;
  r->header.result = cmd_->ReadImageStatus();
}

int CKsdScanner::SetScanSettings(stScannerAttri* r) {
  colour_ = r->channel == 14;
  const int mode = (r->source & 4) ? 2 : (r->source & 2) ? 1 : 0;
  // The two codes are crossed: mode 2 is stored as 1 and mode 1 as 2. Source bit 4 wins over bit 2
  // when both are set.
  sourceMode_ = mode == 2 ? 1 : mode == 1 ? 2 : 0;
  const SInt16 p = SetParameters(mode, nullptr, 0);
  if (p != 1) {
    r->header.result = p;
    return 0;
  }
  if (colour_ && !colourCapable_) {
    r->header.result = kKsdNoColour;
    return 0;
  }
  resolution_ = r->resolution;
  bitDepth_ = r->bitDepth;
  mirrorThisScan_ = mirror_;
  const SInt32 B = baseResolution_;
  if (bitDepth_ == 1) {
    singleBit_ = 1;
    lineArt_ = r->singleBitKind == 1;
    const bool able = lineArt_ ? (attr_[13] & 1) : ((attr_[13] & 2) && (attr_[17] & 0x80));
    // Halftoning moves to the host when the attributes lack the wanted kind, or when the
    // resolution exceeds what the device offers horizontally.
    softwareSingleBit_ = !able || resolution_ > maxXResolution_;
    singleBitXLimit_ = maxXResolution_;
    singleBitYLimit_ = maxYResolution_;
  } else {
    singleBit_ = lineArt_ = softwareSingleBit_ = 0;
    singleBitXLimit_ = singleBitYLimit_ = B;
  }
  const SInt32 R = resolution_;
  if (R > B / 2) {
    // With B = 600 the border is 375: a request for 350 scans at 300 and is resampled, while 400
    // scans at 600 with resampled_ left at 0.
    windowX_ = windowY_ = R > B / 2 + B / 8 ? B : B / 2;
    resampled_ = R <= B / 2 + B / 8;
  } else if (R > singleBitYLimit_) {
    // Only single-bit scans get here: for other depths both limits equal B, and R is at most B / 2
    // by now.
    windowX_ = singleBitXLimit_;
    windowY_ = singleBitYLimit_;
    resampled_ = 1;
  } else if (R > singleBitXLimit_) {
    windowX_ = singleBitXLimit_;
    windowY_ = R;
    resampled_ = 1;
  } else {
    windowX_ = windowY_ = R;
    resampled_ = 0;
  }
  // Multi-sampling allows only B, B / 2 or B / 4, rounded up from the chosen window: with B = 600,
  // 200 becomes 300 and 150 stays 150.
  if (sampleCount_ > 1) windowX_ = windowY_ = windowX_ > B / 2 ? B : windowX_ > B / 4 ? B / 2 : B / 4;
  return 1;
}

// The status block is read, altered and written back, so bytes not touched here keep the device's
// values. Bit 0x10 is cleared because byte 4 is to be taken as the off time, as in vSetLampStatus.
int CKsdScanner::SetSystemStatus(stScannerAttri* r) {
  UInt8 s[9] = {};
  SInt16 c = ReadStatus(s, 1);
  if (c == 1) {
    s[1] &= UInt8(~0x10);
    s[4] = UInt8(lampMinutes_ | (lampTimer_ ? 0x80 : 0));
    s[0] = (r->source & 4) ? 2 : 1;
    if (calibrated_) s[0] |= 4;
    if (!singleBit_ && (r->options & 0x80) && largeBuffer_) s[0] |= 8;
    // Without option 0x20 the bit is set whatever the line above decided, so that test matters
    // only when 0x20 is given.
    if (!(r->options & 0x20)) s[0] |= 8;
    c = WriteStatus(s);
  }
  r->header.result = c;
  return c == 1;
}

// Builds the gamma planes in one host buffer owned by gammaHandle_, from the caller's table or a
// linear ramp, applies the exposure, and shrinks the result to 256 entries for depths up to 8
// bits. The previous scan's buffer is released first.
int CKsdScanner::DownLoadGamma(stScannerAttri* r) {
  vMyGlobalFree(&gammaHandle_, &gamma_.table[0]);
  const bool given = GammaGiven(r);
  const UInt32 n = given ? EntriesForCode(r->gammaEntryCode) : 65536;
  const int width = bitDepth_ > 8 ? 2 : 1;
  const int planes = colour_ ? 3 : 1;
  const std::size_t plane = std::size_t(n) * width;
  auto* buffer = static_cast<UInt8*>(lpMyGlobalAlloc(&gammaHandle_, plane * planes));
  if (!buffer) {
    r->header.result = kKsdNoMemory;
    return 0;
  }
  // All three pointers start on the first plane, so a single-channel scan can be looked up through
  // any of them.
  gamma_ = {n, UInt16(width), UInt16(colour_ ? 7 : 2), {buffer, buffer, buffer}};
  if (colour_) {
    gamma_.table[1] = buffer + plane;
    gamma_.table[2] = buffer + 2 * plane;
  }
  for (int p = 0; p < planes; ++p) {
    UInt8* d = gamma_.table[p];
    // Without a table of the caller's, each plane starts linear and is
    // stretched in place.
    const UInt8* s = given ? r->gammaTable + p * plane : d;
    if (!given) LinearGammaPlane(d, n, width);
    const SInt32 e = r->exposure[colour_ ? p : ScannerChannelEntry(r->channel)];
    if (e == 0) {
      if (d != s) std::memmove(d, s, plane);
      continue;
    }
    // Exposure 0 or more reads entries at or above k, so the stretch runs
    // upward; a negative one reads entries below k and runs downward, so no
    // entry is overwritten before it is read.
    auto stretch = [&](UInt32 k) {
      // Exposure 20 makes entry 100 take source entry 120, and -20 makes it take entry 80. The
      // clamp holds reads inside the plane once the scaled index passes n - 1.
      const SInt64 from = std::clamp<SInt64>((SInt64(e) + 100) * k / 100, 0, n - 1);
      PutSample(d, k, width, GetSample(s, std::size_t(from), width));
    };
    // A table of the caller's is a separate source, so either direction works; only the in-place
    // ramp with negative exposure needs the downward pass.
    if (e > 0 || d != s)
      for (UInt32 k = 0; k < n; ++k) stretch(k);
    else
      for (UInt32 k = n; k-- > 0;) stretch(k);
  }
  if (bitDepth_ <= 8 && n > 256) {
    // With n = 1024, g is 4 and entry k takes source entry 4k + 3, so entry 255 gets the last one,
    // 1023. Writes stay behind reads, so the planes can be packed in place.
    const UInt32 g = n / 256;
    for (int p = 0; p < planes; ++p) {
      const UInt8* s = gamma_.table[p];
      UInt8* d = buffer + 256 * p;
      for (UInt32 k = 0; k < 256; ++k) d[k] = s[g * k + g - 1];
    }
    gamma_.entries = 256;
    for (int p = 0; p < 3; ++p) gamma_.table[p] = buffer + (colour_ ? 256 * p : 0);
  }
  r->header.result = 1;
  return 1;
}

// Prepares halftoning for single-bit scans. The threshold map is always filled; after that either
// a host state is built or a pattern block is sent to the device, depending on softwareSingleBit_.
int CKsdScanner::DownLoadHalftone(stScannerAttri* r) {
  if (!singleBit_) return 1;
  if (GammaGiven(r)) {
    const UInt16 code = r->gammaEntryCode;
    // The step thins the table to 256 thresholds: code 16 means 4096 entries, so every 16th is
    // taken and the last one read is 4080.
    const UInt32 step = code == 16 ? 16 : code == 128 ? 256 : code == 64 ? 64 : code == 4 ? 4 : 1;
    for (UInt32 i = 0; i < 256; ++i) thresholdMap_[i] = r->gammaTable[i * step];
  } else {
    for (int i = 0; i < 256; ++i) thresholdMap_[i] = UInt8(i);
  }
  SingleBitEpilogue(&singleBitHandle_, &singleBitState_);
  // Byte 0 holds the side length and the pattern follows, so an 8 by 8 pattern is sent as 65
  // bytes.
  UInt8 block[1 + kMaxPatternSize * kMaxPatternSize] = {};
  int size = 0;
  if (!(r->singleBitKind & 6)) {
    singleBitState_ = SingleBitProcessPrologue(1, thresholdMap_.data(), -1, nullptr, 0, &singleBitHandle_);
  } else if (r->singleBitKind & 4) {
    size = r->patternSize;
    if (!r->pattern || size < 1 || size > kMaxPatternSize) {
      r->header.result = kKsdUnsupported;
      return 0;
    }
    if (softwareSingleBit_) {
      singleBitState_ = SingleBitProcessPrologue(1, thresholdMap_.data(), -1, r->pattern, size, &singleBitHandle_);
    } else {
      block[0] = UInt8(size);
      std::memcpy(block + 1, r->pattern, std::size_t(size) * size);
    }
  } else {
    singleBitState_ =
        SingleBitProcessPrologue(1, thresholdMap_.data(), r->halftonePattern, block, 0, &singleBitHandle_);
    size = block[0];
  }
  // A null state is an error only when the host does the halftoning; the device path can go on
  // without one.
  if (softwareSingleBit_ && !singleBitState_) {
    r->header.result = kKsdNoMemory;
    return 0;
  }
  if (!softwareSingleBit_ && size > 0) {
    const SInt16 c = cmd_->AccessHalftone(kDataOut, 0xFF, block, size * size + 1);
    r->header.result = c;
    if (c != 1) return 0;
  }
  return 1;
}

int CKsdScanner::SetScanWindow(stScannerAttri* r) {
  UInt8 w[kWindowBytes] = {};
  w[7] = 0x3D;
  PutWord(&w[10], UInt32(windowX_));
  PutWord(&w[12], UInt32(windowY_));
  // A mirrored scan measures the left edge from the far side: with a width of 5100 and right =
  // 999, the window starts at 4100.
  if (mirrorThisScan_)
    windowLeft_ = r->right < maxWidth_ ? maxWidth_ - r->right - 1 : 0;
  else
    windowLeft_ = r->left;
  PutLong(&w[14], windowLeft_);
  PutWord(&w[20], r->top);
  // Both ends are inclusive, so 100 to 199 gives 100. The callers test that the start lies below
  // the maximum, since max - from would wrap otherwise.
  auto extent = [](UInt32 from, UInt32 to, UInt32 max) {
    return std::min({to - from + 1, max - from, max});
  };
  PutLong(&w[22], r->left < maxWidth_ ? extent(r->left, r->right, maxWidth_) : 0);
  PutLong(&w[26], r->top < maxLength_ ? extent(r->top, r->bottom, maxLength_) : 0);
  const int ch = ScannerChannelEntry(r->channel);
  // Modulo 256 this adds 128: 0 becomes 0x80 and 10 becomes 138. In colour the overall bytes stay
  // at 0x80 and the adjustments go into the channel groups from byte 51.
  auto less128 = [](SInt32 v) { return UInt8(v - 128); };
  w[30] = colour_ ? 0x80 : less128(r->offset[ch]);
  w[31] = 0x80;
  w[32] = colour_ ? 0x80 : less128(r->contrast[ch]);
  // For host halftoning the device is asked for 8-bit samples instead of single bits, which leaves
  // the thresholding to the host.
  w[33] = softwareSingleBit_ ? 2 : colour_ ? 5 : singleBit_ ? (lineArt_ ? 0 : 1) : 2;
  w[34] = softwareSingleBit_ ? 8 : UInt8(bitDepth_ > 14 && gammaEntries_ == 16384 ? 14 : bitDepth_);
  w[36] = 0x80;
  w[38] = UInt8(lens_);
  w[39] = UInt8(((r->options & 0x80) ? 0x08 : (r->options & 0x100) ? 0x10 : 0) |
                ((r->source & 4) ? 0x02 : (r->source & 2) ? 0x01 : 0));
  w[44] = sampleCount_ > 1 ? UInt8(sampleCount_) : 0;
  // Shadow, midtone and highlight per channel.
  UInt8 smh[3][3];
  for (int c = 0; c < 3; ++c) {
    const SInt16* a = r->shadowMidHigh;
    const int s = a && (r->options & 1) ? a[c] : 0;
    const int h = a && (r->options & 4) ? a[6 + c] : 0xFF;
    // A midtone not given lies halfway: shadow 10 and highlight 200 give 105. With neither given,
    // the result is 128, the same as without an array.
    const int m = a && (r->options & 2) ? a[3 + c] : a ? (s + h + 1) / 2 : 0x80;
    smh[c][0] = UInt8(s);
    smh[c][1] = UInt8(m);
    smh[c][2] = UInt8(h);
  }
  if (colour_) {
    w[48] = 0;
    w[49] = 0x80;
    w[50] = 0xFF;
  } else {
    std::memcpy(&w[48], smh[ch], 3);
  }
  for (int c = 0; c < 3; ++c) {
    UInt8* g = &w[51 + 6 * c];
    if (colour_) {
      g[0] = less128(r->offset[c]);
      g[1] = less128(r->contrast[c]);
      g[2] = 0;
      std::memcpy(g + 3, smh[c], 3);
    } else {
      const UInt8 fixed[6] = {0x80, 0x80, 0, 0, 0x80, 0xFF};
      std::memcpy(g, fixed, 6);
    }
  }
  const SInt16 c = cmd_->SetWindow(w, kWindowBytes);
  r->header.result = c;
  return c == 1;
}

// Reads the device's description of the image after the window is set, checks it, and derives the
// line counts, the output size and the interpolation setup from it. Members are changed only once
// the description has passed the check.
int CKsdScanner::SetImageInfo(stScannerAttri* r) {
  UInt8 b[kImageInfoBytes] = {};
  const SInt16 c = cmd_->ReadImageInfo(b, kImageInfoBytes);
  if (c != 1) {
    r->header.result = c;
    return 0;
  }
  const UInt32 pixels = GetLong(&b[0]), L = GetLong(&b[4]), T = GetLong(&b[8]);
  const UInt32 m = std::max<UInt32>(sampleCount_, 1);
  ImageInfo i;
  i.lineBytes = L;
  for (int k = 0; k < 3; ++k) i.delay[k] = GetWord(&b[16 + 2 * k]);
  i.maxDelay = std::max({i.delay[0], i.delay[1], i.delay[2]});
  i.evenOdd[0] = GetWord(&b[22]);
  i.evenOdd[1] = GetWord(&b[24]);
  i.kind = colour_ ? 1 : singleBit_ && !softwareSingleBit_ ? 2 : 3;
  const UInt32 delays = i.maxDelay + i.evenOdd[0] + i.evenOdd[1];
  UInt32 samples = colour_ ? L / 3 : L;
  if (bitDepth_ > 8) samples /= 2;
  // The smaller count wins, so later steps never expect more pixels than a raw line holds: 15300
  // bytes of 8-bit colour hold 5100.
  i.rawPixels = std::min(pixels, samples);
  const bool sequential = colour_ && colourFormat_ == 3;
  // The device's description is checked once here: every later size and
  // index of the image path is derived from it.
  const bool valid = L > 0 && L <= kMaxRawLineBytes && i.rawPixels > 0 && (i.kind != 2 || (pixels + 7) / 8 <= L) &&
                     i.maxDelay <= kMaxDelay && i.evenOdd[0] <= kMaxDelay && i.evenOdd[1] <= kMaxDelay &&
                     T / m > delays && (!sequential || L > 6);
  if (!valid) {
    r->header.result = kCommandFailed;
    return 0;
  }
  i.usableBytes = sequential ? L - 6 : L;
  info_ = i;
  // The check above guarantees T / m > delays, so this can't wrap. With 3000 lines and delays of
  // 20, 2980 remain, while the group counters keep all 3000.
  rawLinesToRead_ = T / m - delays;
  groupLinesTotal_ = groupLinesRemaining_ = T / m;
  UInt32 outPixels, outLines;
  const UInt32 B = UInt32(baseResolution_), R = UInt32(resolution_);
  if (computedPixels_) {
    outPixels = computedPixels_;
    outLines = computedLines_;
  } else {
    // The edges are inclusive and the product is 64-bit: 0 to 599 at R = 300 and B = 600 gives 300
    // pixels.
    outPixels = UInt32(UInt64(UInt32(r->right) - r->left + 1) * R / B);
    outLines = UInt32(UInt64(UInt32(r->bottom) - r->top + 1) * R / B);
  }
  if (outPixels == 0 || outLines == 0) {
    r->header.result = kCommandFailed;
    return 0;
  }
  UInt32 outBytes;
  if (softwareSingleBit_) {
    outBytes = (outPixels + 7) / 8;
    // lineWidth counts bytes for single-bit scans but pixels for other depths.
    r->lineWidth = SInt16(outBytes);
  } else if (singleBit_) {
    outBytes = i.usableBytes;
    r->lineWidth = SInt16(outBytes);
    outLines = std::min(outLines, rawLinesToRead_);
  } else {
    // Padding keeps 8-bit lines even in length: 101 pixels take 102 bytes in grey and 306 in
    // colour.
    const bool pad = bitDepth_ <= 8 && (outPixels & 1);
    outBytes = colour_ ? 3 * outPixels + (pad ? 3 : 0) : outPixels + (pad ? 1 : 0);
    if (bitDepth_ > 8) outBytes *= 2;
    r->lineWidth = SInt16(outPixels);
  }
  outputPixels_ = outPixels;
  outputBytesPerLine_ = SInt32(outBytes);
  outputLinesRemaining_ = SInt32(outLines);
  r->lineCount = SInt16(outLines);
  // A width difference of one pixel, as integer division can leave, doesn't count as scaling and
  // keeps method 2.
  SInt16 method = 2;
  if (R > B)
    method = lineArt_ ? 2 : 1;
  else if ((outPixels > i.rawPixels ? outPixels - i.rawPixels : i.rawPixels - outPixels) > 1 &&
           (sampleCount_ <= 1 || SInt32(R) == windowX_))
    method = 1;
  // With host halftoning, interpolation works on 8-bit samples, so the output line takes one byte
  // per pixel here although outBytes is the packed size.
  InterpSetUp u{method,
                UInt16(softwareSingleBit_ ? 8 : bitDepth_),
                colour_,
                i.rawPixels,
                rawLinesToRead_,
                i.usableBytes,
                outPixels,
                outLines,
                softwareSingleBit_ ? outPixels : outBytes};
  InterpEnd(&interpHandle_, &interp_);
  interp_ = InterpStart(&interpHandle_, &u);
  r->header.result = 1;
  return 1;
}
