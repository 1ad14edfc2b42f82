// SPDX-License-Identifier: GPL-3.0-or-later
// Shading calibration: the device's shading strip is scanned with a special
// window, a white gain (and in one method a dark level) is computed for
// every pixel and colour, and the values are written into the scanner.
#include "KsdEntry.h"
#include "KiiSCmd.h"
#include "RtnGamma.h"
#include "RtnMem.h"

#include "../Mac/EngineGlobals.h"
#include "../Mac/Util.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Computes a gain, and in the two-pass method also a dark level, for each pixel and channel and
// sends them to the scanner. Calibrate fills the shared context cali_ and picks cali_cali11 (white
// only) or cali_cali21 (dark, then white). A pass sets a window, learns the line layout, reads raw
// samples into a buffer, reduces them column by column and downloads the results. Order matters:
// targets and colour must be in the context before an init routine derives its limits, and the
// image information must be read before a buffer is sized.
constexpr int kMinShadingLines = 4;
constexpr UInt32 kShadingSlack = 2048;  // a download rounded up to 2048 stays inside the buffer

// The sample rows of each channel, with the step between a row's samples.
struct Rows {
  std::vector<const UInt8*> row[3];
  // Counted in 16-bit samples, not bytes.
  int stride = 1;
};

Rows cali_getColorAddress(UInt32 count, const CaliContext* c) {
  Rows r;
  const int channels = c->colour ? 3 : 1;
  if (!c->sequential || !c->colour) {
    // Chunky lines keep a pixel's channels side by side, so channel ch starts 2 * ch bytes into
    // the line and its next pixel is three samples on in colour.
    r.stride = channels;
    for (int ch = 0; ch < channels; ++ch)
      for (UInt32 k = 0; k < count; ++k) r.row[ch].push_back(c->pass + std::size_t(k) * c->bytesPerLine + 2 * ch);
    return r;
  }
  // Sub-rows in the order the device sent them, listed by their tag.
  for (UInt32 k = 0; k < 3 * count; ++k) {
    const UInt8* sub = c->pass + std::size_t(k) * c->bytesPerColour;
    // A tag other than R or G counts as blue.
    const int ch = sub[0] == 'R' ? 0 : sub[0] == 'G' ? 1 : 2;
    // The limit keeps Gather inside the context's sample array even if one colour fills the whole
    // buffer; the added 2 steps over the tag bytes.
    if (r.row[ch].size() < kMaxShadingLines) r.row[ch].push_back(sub + 2);
  }
  return r;
}

// Gathers pixel j of every row of a channel into the samples; answers the count.
UInt32 Gather(CaliContext* c, const Rows& rows, int ch, SInt32 j) {
  UInt32 n = 0;
  for (const UInt8* row : rows.row[ch]) c->samples[n++] = GetWord(row + 2 * std::size_t(j) * rows.stride);
  return n;
}

// The gain is 65536 times the scaled target divided by the measured white. With a scaled target of
// 16384, a white of 32768 gives 32768. A white at or below the target would need 65536 or more,
// which does not fit 16 bits, so it takes the maximum; that branch and the one before it also keep
// a zero white away from the division.
void WhiteGains(CaliContext* c) {
  const Rows rows = cali_getColorAddress(UInt32(c->lines), c);
  const int channels = c->colour ? 3 : 1;
  for (int ch = 0; ch < channels; ++ch)
    for (SInt32 j = 0; j < c->pixels; ++j) {
      const UInt32 n = Gather(c, rows, ch, j);
      // The filters divide by the number of samples or index from it, so a channel without rows
      // must not reach them.
      const UInt32 v = n ? c->filter(c, n) : 0;
      UInt32 gain;
      if (v >= c->thresholds[ch])
        gain = c->minimumGain;
      else if (v <= c->scaledTargets[ch])
        gain = c->maximumGain;
      else
        gain = UInt32(std::min<UInt64>(c->numerators[ch] / v, c->maximumGain));
      // Results are grouped by channel, not by pixel: with 100 pixels, pixel 3 of the third
      // channel goes to byte 2 * (200 + 3) = 406.
      PutWord(c->out + 2 * (std::size_t(ch) * c->pixels + j), gain);
    }
}

// The word flag sets both the size and the spacing of the stored levels, and must agree with the
// bytes per pixel that cali_shadingDownLoad sends.
void DarkLevels(CaliContext* c, bool word) {
  const Rows rows = cali_getColorAddress(UInt32(c->lines), c);
  const int channels = c->colour ? 3 : 1;
  for (int ch = 0; ch < channels; ++ch)
    for (SInt32 j = 0; j < c->pixels; ++j) {
      const UInt32 n = Gather(c, rows, ch, j);
      const UInt32 v = n ? c->average(c, n) : 0;
      const std::size_t at = std::size_t(ch) * c->pixels + j;
      if (word)
        PutWord(c->out + 2 * at, v);
      else
        c->out[at] = UInt8(v);
    }
}

}  // namespace

int compare(const void* a, const void* b) {
  const UInt16 x = *static_cast<const UInt16*>(a), y = *static_cast<const UInt16*>(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

// Sorts the samples in place and takes the fourth largest as reference, so up to three bright
// outliers cannot set it, then averages what lies within 5 percent of it. For 90, 98, 100, 102,
// 103 and 110 the reference is 100, the window 95 to 105, and the result 403 / 4 = 100.
UInt16 cali_sortMid(CaliContext* c, UInt32 count) {
  std::qsort(c->samples, count, sizeof(UInt16), compare);
  const UInt32 r = c->samples[count >= 4 ? count - 4 : 0];
  const UInt32 lo = r * 95 / 100, hi = r * 105 / 100;
  UInt64 sum = 0;
  UInt32 n = 0;
  for (UInt32 i = 0; i < count; ++i)
    if (c->samples[i] >= lo && c->samples[i] <= hi) {
      sum += c->samples[i];
      ++n;
    }
  return UInt16(sum / n);  // r itself is always within its window
}

// The count must not be zero; DarkLevels checks that before calling.
UInt16 cali_average(CaliContext* c, UInt32 count) {
  UInt64 sum = 0;
  for (UInt32 i = 0; i < count; ++i) sum += c->samples[i];
  return UInt16(sum / count);
}

// Leaves out one smallest and one largest sample and divides by shifting, so the result is a mean
// only if the count is two more than a power of two. With a shift of 5 that is 34 samples, 32 of
// which remain.
UInt16 cali_averageMinusM1m1(CaliContext* c, UInt32 count) {
  UInt64 sum = 0;
  UInt32 smallest = c->initialMinimum, largest = 0;
  for (UInt32 i = 0; i < count; ++i) {
    sum += c->samples[i];
    smallest = std::min<UInt32>(smallest, c->samples[i]);
    largest = std::max<UInt32>(largest, c->samples[i]);
  }
  return UInt16((sum - smallest - largest) >> c->shift);
}

// Chunky and index entry points share one body, because cali_getColorAddress chooses the layout
// from the context's sequential flag.
void cali_shadingForWhiteChunky(CaliContext* c) { WhiteGains(c); }
void cali_shadingForWhiteIndex(CaliContext* c) { WhiteGains(c); }
void cali_shadingForDarkChunkyInWord(CaliContext* c) { DarkLevels(c, true); }
void cali_shadingForDarkChunkyInWordToByte(CaliContext* c) { DarkLevels(c, false); }
void cali_shadingForDarkIndexInWordToByte(CaliContext* c) { DarkLevels(c, false); }

namespace {

// Derives the limits WhiteGains compares with. A target of 256 with factors 64 and 8 gives a
// scaled target of 16384, a threshold of 131072 and a numerator of 1073741824. Grey scans use the
// green target for all three channels.
void SetTargets(CaliContext* c, UInt32 factor, UInt32 thresholdFactor) {
  for (int ch = 0; ch < 3; ++ch) {
    const UInt32 scaled = UInt32(c->colour ? c->targets[ch] : c->targets[1]) * factor;
    c->scaledTargets[ch] = scaled;
    c->thresholds[ch] = UInt64(scaled) * thresholdFactor;
    c->numerators[ch] = UInt64(scaled) * 65536;
  }
}

}  // namespace

void CKsdScanner::cali_init14BitSetting(stScannerAttri*) {
  SetTargets(&cali_, 64, 8);
  // Equals 65536 / 8, the gain the formula gives exactly at the threshold, so there is no jump
  // where the limit sets in. The 12-bit setting pairs 2048 with its factor of 32 in the same way.
  cali_.minimumGain = 8192;
  cali_.maximumGain = 0xFFFF;
  cali_.initialMinimum = 0xFFFF;
  cali_.sequential = 0;
  cali_.white = cali_shadingForWhiteChunky;
  cali_.dark = cali_shadingForDarkChunkyInWord;
  cali_.filter = cali_sortMid;
  cali_.average = cali_average;
}

void CKsdScanner::cali_init12BitSetting(stScannerAttri* r) {
  SetTargets(&cali_, 1, 32);
  cali_.minimumGain = 2048;
  cali_.maximumGain = 0xFFFF;
  cali_.initialMinimum = 4096;
  cali_.sequential = colourFormat_ == 3 && cali_.colour;
  cali_.white = cali_.sequential ? cali_shadingForWhiteIndex : cali_shadingForWhiteChunky;
  cali_.dark = cali_.sequential ? cali_shadingForDarkIndexInWordToByte : cali_shadingForDarkChunkyInWordToByte;
  // The trimmed average is chosen only when option 0x80 is set and 0x100 is clear; other
  // combinations sort.
  cali_.filter = (r->options & 0x100) || !(r->options & 0x80) ? cali_sortMid : cali_averageMinusM1m1;
  cali_.average = cali_average;
}

// Answers 0 with the code in the record when a step fails. An answer of 1 does not prove that
// calibration took place: calibrated_ stays 0 when the device's gamma size or method calls for
// none.
int CKsdScanner::Calibrate(stScannerAttri* r) {
  calibrated_ = 0;
  SInt16 c = ReadStatus(caliStatus_.data(), 1);
  if (c != 1) {
    r->header.result = c;
    return 0;
  }
  const bool feeder = sourceMode_ == 2;
  // A feeder scan may reuse the last shading if the status bits allow it and both the colour mode
  // and the shading resolution are those of the last successful run.
  if (feeder && (caliStatus_[5] & 2) && (caliStatus_[6] & 7) == 1 && colour_ == keptChannelMode_ &&
      shadingXResolution_ == keptShadingResolution_) {
    calibrated_ = 1;
    return 1;
  }
  caliStatus_[1] &= UInt8(~0x10);
  // The low seven bits carry the minutes, the top bit says that the timer is on.
  caliStatus_[4] = UInt8(lampMinutes_ | (lampTimer_ ? 0x80 : 0));
  cali_.whiteLength = 68;
  cali_.yNumerator = 34;
  cali_.whiteShift = 5;
  const bool long_dark = !(r->options & 0x80) && (r->options & 0x100);
  cali_.darkLines = long_dark ? 32 : 16;
  cali_.darkShift = long_dark ? 5 : 4;
  cali_.reserved = 0;
  // Feeder shading is measured in colour even for a grey scan, so the scan's own mode is
  // remembered separately for the reuse test above.
  cali_.colour = feeder ? 1 : colour_;
  keptChannelMode_ = feeder ? colour_ : -2;
  for (int ch = 0; ch < 3; ++ch) cali_.targets[ch] = UInt16(targets_[ch]);
  if (gammaEntries_ < 16384) return 1;
  cali_init14BitSetting(r);
  int ok;
  // Methods 1, 5, 33 and 37 replace the device's targets with 256, the other four keep them. Those
  // below 33 run the white pass alone, those from 33 up run the dark pass first.
  switch (calibrationMethod_) {
    case 1:
    case 5:
    case 33:
    case 37:
      for (auto& t : cali_.targets) t = 256;
      // The limits were derived from the old targets and have to be computed again.
      cali_init14BitSetting(r);
      ok = calibrationMethod_ < 33 ? cali_cali11(r) : cali_cali21(r);
      break;
    case 17:
    case 21: ok = cali_cali11(r); break;
    case 49:
    case 53: ok = cali_cali21(r); break;
    default: return 1;
  }
  if (!ok || r->header.result != 1) return 0;
  if (feeder) {
    keptShadingResolution_ = shadingXResolution_;
  } else {
    // These two values differ on purpose, so that the next feeder scan cannot match them and must
    // calibrate.
    keptShadingResolution_ = 0;
    shadingXResolution_ = -1;
  }
  calibrated_ = 1;
  return 1;
}

int CKsdScanner::cali_setScannerStatus(stScannerAttri* r, UInt8 byte0) {
  caliStatus_[0] = byte0;
  const SInt16 c = WriteStatus(caliStatus_.data());
  r->header.result = c;
  return c == 1;
}

int CKsdScanner::cali_shadingSetWindow(stScannerAttri* r, short white) {
  UInt8 w[kWindowBytes] = {};
  w[7] = 0x3D;
  w[30] = w[31] = w[32] = 0x80;
  w[34] = 0x0C;
  w[49] = 0x80;
  w[50] = 0xFF;
  const UInt8 group[6] = {0x80, 0x80, 0, 0, 0x80, 0xFF};
  for (int g = 0; g < 3; ++g) std::memcpy(&w[51 + 6 * g], group, 6);
  const SInt32 B = baseResolution_;
  SInt32 x = B;
  // Uses the coarsest shading resolution that the device offers and that still covers the scan. At
  // a base of 1200 with both step bits set, a scan at 300 or less shades at 300, one up to 600 at
  // 600, and a finer one at 1200.
  if ((shadingSteps_ & 2) && windowX_ <= B / 4)
    x = B / 4;
  else if ((shadingSteps_ & 1) && windowX_ <= B / 2)
    x = B / 2;
  shadingXResolution_ = x;
  PutWord(&w[10], UInt32(x));
  // The white pass runs at 34/68 of the base, so 600 for a base of 1200; the dark pass uses the
  // full base.
  PutWord(&w[12], UInt32(white ? B * cali_.yNumerator / cali_.whiteLength : B));
  PutLong(&w[18], UInt32(shadingStrip_));
  PutLong(&w[22], maxWidth_);
  PutLong(&w[26], UInt32(white ? cali_.whiteLength : cali_.darkLines));
  w[33] = cali_.colour ? 5 : 2;
  w[34] = gammaEntries_ == 4096 ? 12 : gammaEntries_ == 1024 ? 10 : gammaEntries_ == 16384 ? 14 : gammaEntries_ == 65536 ? 16 : 8;
  w[38] = UInt8(lens_);
  w[39] = UInt8((sourceMode_ == 1 ? 0x22 : 0x20) | ((r->options & 0x80) ? 0x08 : (r->options & 0x100) ? 0x10 : 0));
  const SInt16 c = cmd_->SetWindow(w, kWindowBytes);
  r->header.result = c;
  return c == 1;
}

int CKsdScanner::cali_shadingImageInfo(stScannerAttri* r) {
  UInt8 b[16] = {};
  const SInt16 c = cmd_->ReadImageInfo(b, 16);
  r->header.result = c;
  if (c != 1) return 0;
  const UInt32 pixels = GetLong(&b[0]), bytes = GetLong(&b[4]), lines = GetLong(&b[8]);
  const UInt32 channels = cali_.colour ? 3 : 1;
  const bool sequential = cali_.colour && colourFormat_ == 3;
  // Every shading line must hold its pixels, and the samples of one column
  // must fit the context's sample array.
  const UInt64 needed = sequential ? 3 * (2 + 2 * UInt64(pixels)) : 2 * UInt64(pixels) * channels;
  if (pixels == 0 || bytes < needed || bytes > (1u << 26) || lines < kMinShadingLines || lines > kMaxShadingLines) {
    r->header.result = kCommandFailed;
    return 0;
  }
  // Stored only after the checks, since RunPass sizes its buffer and the column loops run from
  // these values.
  cali_.pixels = SInt32(pixels);
  cali_.bytesPerLine = SInt32(bytes);
  cali_.bytesPerColour = SInt32(cali_.colour ? bytes / 3 : bytes);
  cali_.lines = SInt32(lines);
  cali_.sequential = sequential;
  return 1;
}

int CKsdScanner::cali_shadingLinearGamma(stScannerAttri* r) {
  std::uintptr_t handle = 0;
  const std::size_t size = std::size_t(gammaEntries_) * gammaWidth_;
  auto* table = static_cast<UInt8*>(lpMyGlobalAlloc(&handle, size));
  if (!table) {
    r->header.result = kKsdNoMemory;
    return 0;
  }
  LinearGammaPlane(table, UInt32(gammaEntries_), gammaWidth_);
  const UInt8 wide = gammaWidth_ == 2 ? 1 : 0;
  SInt16 c = 1;
  if (cali_.colour) {
    // The same table serves all three channels. The first failure ends the loop and leaves its
    // code in c, and the table is freed either way.
    for (UInt8 channel : {0x00, 0x20, 0x40})
      if ((c = cmd_->AccessGamma(kDataOut, channel, wide, table, long(size))) != 1) break;
  } else {
    c = cmd_->AccessGamma(kDataOut, 0x20, wide, table, long(size));
  }
  vMyGlobalFree(&handle, &table);
  r->header.result = c;
  return c == 1;
}

int CKsdScanner::cali_shadingReadData(stScannerAttri* r, UInt8* buffer) {
  return ReadChunked(buffer, UInt32(cali_.bytesPerLine), UInt64(cali_.bytesPerLine) * UInt32(cali_.lines),
                     &r->header.result) == 1;
}

// Sends one row of values per channel, n bytes apart; a grey scan sends its single row under the
// 0x20 qualifier.
int CKsdScanner::cali_shadingDownLoad(stScannerAttri* r, short white) {
  const UInt32 n = UInt32(cali_.pixels) * (gammaWidth_ == 2 ? 2 : 1);
  const UInt8 qualifier = UInt8((white ? 0 : 2) + (gammaWidth_ == 2 ? 1 : 0));
  // Later firmware gets whole 2048-byte blocks: 5100 bytes become 6144. The bytes past n are
  // whatever follows in the buffer, and the slack in PassBuffer keeps the last row's read inside
  // it.
  const UInt32 length = gCurrentFirmwareRevision <= 0x140 ? n : (n + 2047) / 2048 * 2048;
  UInt8* buffer = white ? cali_.whiteBuffer : cali_.darkBuffer;
  SInt16 c;
  if (cali_.colour) {
    c = cmd_->AccessShading(kDataOut, qualifier, buffer, length);
    if (c == 1) c = cmd_->AccessShading(kDataOut, qualifier | 0x20, buffer + n, length);
    if (c == 1) c = cmd_->AccessShading(kDataOut, qualifier | 0x40, buffer + 2 * n, length);
  } else {
    c = cmd_->AccessShading(kDataOut, qualifier | 0x20, buffer, length);
  }
  r->header.result = c;
  return c == 1;
}

namespace {

// A pass buffer: one line for the results, the shading lines, and room for
// a download rounded up to 2048 bytes.
UInt8* PassBuffer(std::uintptr_t* handle, const CaliContext& c) {
  const std::size_t size = std::size_t(c.lines + 1) * c.bytesPerLine + kShadingSlack;
  auto* b = static_cast<UInt8*>(lpMyGlobalAlloc(handle, size));
  if (b) std::memset(b, 0, size);
  return b;
}

}  // namespace

// The steps a pass shares up to reading its samples: window, image
// information, linear gamma and the status check. 1 go on, 0 stop, -1 the
// device asks to skip the computation (the pass ends successfully).
int CKsdScanner::PreparePass(stScannerAttri* r, short white) {
  if (!cali_shadingSetWindow(r, white) || !cali_shadingImageInfo(r)) return 0;
  if (!skipCalibrationGamma_ && !cali_shadingLinearGamma(r)) return 0;
  SInt16 c = cmd_->ReadImageStatus();
  if (c == 1) c = ReadStatus(caliStatus_.data(), 1);
  r->header.result = c;
  if (c != 1) return 0;
  if (caliStatus_[0] & 0x20) {
    // Ends the scan as vScannerAbortScan does. The result is already 1 and no pass buffer exists
    // yet, so the caller can return at once.
    cmd_->ReadImage(nullptr, 0);
    return -1;
  }
  return 1;
}

// Reads a pass's samples into its buffer, computes its values and writes
// them into the scanner; answers whether every step succeeded. The white
// pass after a dark one asks for the image status first.
int CKsdScanner::RunPass(stScannerAttri* r, short white, bool statusFirst) {
  std::uintptr_t* handle = white ? &cali_.whiteHandle : &cali_.darkHandle;
  UInt8*& buffer = white ? cali_.whiteBuffer : cali_.darkBuffer;
  buffer = PassBuffer(handle, cali_);
  if (!buffer) {
    r->header.result = kKsdNoMemory;
    return 0;
  }
  if (statusFirst && (r->header.result = cmd_->ReadImageStatus()) != 1) return 0;
  // The first line of the buffer is left for the results; they fit because the image information
  // was checked to hold two bytes per pixel and channel in a line.
  UInt8* samples = buffer + cali_.bytesPerLine;
  (white ? cali_.whiteSamples : cali_.darkSamples) = samples;
  if (!cali_shadingReadData(r, samples)) return 0;
  // Flips bits 2 and 4 once the dark samples are in, so 25 becomes 13 and 26 becomes 14, ahead of
  // the white pass.
  if (!white && !cali_setScannerStatus(r, darkStatus_ ^ 0x14)) return 0;
  cali_.shift = UInt16(white ? cali_.whiteShift : cali_.darkShift);
  cali_.pass = samples;
  cali_.out = buffer;
  (white ? cali_.white : cali_.dark)(&cali_);
  return cali_shadingDownLoad(r, white);
}

void CKsdScanner::FreePassBuffers() {
  vMyGlobalFree(&cali_.darkHandle, &cali_.darkBuffer);
  vMyGlobalFree(&cali_.whiteHandle, &cali_.whiteBuffer);
}

int CKsdScanner::cali_cali11(stScannerAttri* r) {
  if (!cali_setScannerStatus(r, sourceMode_ == 1 ? 10 : 9)) return 0;
  darkPass_ = 0;
  const int p = PreparePass(r, 1);
  if (p <= 0) return p < 0;
  // The answer is not needed here: the record holds the result, and the buffer has to be freed
  // after success and failure alike.
  RunPass(r, 1, false);
  FreePassBuffers();
  return r->header.result == 1;
}

int CKsdScanner::cali_cali21(stScannerAttri* r) {
  darkStatus_ = sourceMode_ == 1 ? 26 : 25;
  // Clears the two low bits, which makes 24 of both 25 and 26.
  if (!cali_setScannerStatus(r, darkStatus_ & 0xFC)) return 0;
  darkPass_ = 1;
  const int p = PreparePass(r, 0);
  if (p <= 0) return p < 0;
  ThreadDelay(60, nullptr);
  if (RunPass(r, 0, false)) {
    darkPass_ = 0;
    // Window and image information are repeated because the white strip has its own length and
    // resolution; the linear gamma loaded before the dark pass is not sent again.
    if (cali_shadingSetWindow(r, 1) && cali_shadingImageInfo(r)) RunPass(r, 1, true);
  }
  FreePassBuffers();
  return r->header.result == 1;
}
