// SPDX-License-Identifier: GPL-3.0-or-later
// Image reading and line assembly: raw lines from the scanner, averaged over
// multiple samples, aligned across the sensor's colour rows and even/odd
// rows, through the gamma tables, mirrored, rebuilt from line-sequential
// colour, then resized by the interpolator (and made single-bit by the
// engine when the scanner does not).
#include "KsdEntry.h"
#include "KiiSCmd.h"
#include "RtnHalft.h"
#include "RtnInter.h"
#include "RtnMem.h"
#include "RtnMirro.h"

#include <toolbox/ColourRows.h>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Turns raw scanner lines into the lines the caller asked for. The first vScannerGetImage of a
// scan allocates the buffers. If raw and wanted lines match, ScanRawImage writes straight to the
// caller's memory; otherwise it fills lineBuffer_, and the interpolator consumes lines from there
// until the call is satisfied. rawAvailable_ and currentRaw_ record what is still unused between
// calls, and rawCarried_ counts colour sub-lines waiting for their partners. FreeBuffers ends the
// scan and resets this state after the last line, an abort or a missing interpolator.
constexpr UInt64 kChunkBudget = 0x20000;   // 128 KB per read
constexpr UInt64 kReadBudget = 8388608;    // 8 MB of raw lines for alignment
constexpr int kSubLineTag = 2;             // bytes before a sub-line's samples

int ColourOfTag(UInt8 tag) { return tag == 'R' ? 0 : tag == 'G' ? 1 : tag == 'B' ? 2 : -1; }

}  // namespace

UInt8* CKsdScanner::ReadLine(UInt32 index) const { return readBuffer_ + std::size_t(index) * info_.lineBytes; }

// A read of zero bytes tells the scanner to stop; the buffers go whatever it answers.
void CKsdScanner::vScannerAbortScan(stAbort* r) {
  r->header.result = cmd_->ReadImage(nullptr, 0);
  FreeBuffers();
}

void CKsdScanner::FreeBuffers() {
  vMyGlobalFree(&readHandle_, &readBuffer_);
  vMyGlobalFree(&lineHandle_, &lineBuffer_);
  vMyGlobalFree(&gammaHandle_, &gamma_.table[0]);
  // Clears all table pointers at once, which also turns applyGamma off.
  gamma_ = {};
  assembled_ = singleBitLine_ = currentRaw_ = nullptr;
  for (auto& s : subLines_) s = nullptr;
  // Makes the next vScannerGetImage of a prepared scan allocate afresh.
  firstRead_ = 1;
  // The converters may exist without a prepared scan when a start stopped
  // after making them; they go too.
  InterpEnd(&interpHandle_, &interp_);
  SingleBitEpilogue(&singleBitHandle_, &singleBitState_);
  scanPrepared_ = 0;
}

int CKsdScanner::AllocateImageBuffers(UInt32 wanted) {
  const UInt64 L = info_.lineBytes, m = std::max<UInt16>(sampleCount_, 1), LA = LookAhead();
  if (LA > 0 || m > 1) {
    // Capacity counts output lines, each needing m raw ones. With L = 15300 and two samples the 8
    // MB budget allows 274.
    UInt64 cap = std::min<UInt64>({kReadBudget / (L * m), groupLinesTotal_, UInt64(wanted) + LA + 4});
    // An aligned line can be built only while more than LA lines are held, so a smaller buffer
    // would never yield one.
    cap = std::max<UInt64>(cap, LA + 4);
    readBuffer_ = static_cast<UInt8*>(lpMyGlobalAlloc(&readHandle_, cap * L * m));
    if (!readBuffer_) return 0;
    readCapacity_ = UInt32(cap);
    nextLine_ = 0;
    linesHeld_ = 0;
  } else {
    groupLinesTotal_ = groupLinesRemaining_ = 0;
  }
  rawAvailable_ = rawCarried_ = 0;
  const bool sequential = LineSequential();
  // A difference in layout, depth, size or line count between raw and wanted data calls for the
  // staging buffer. Without one, vScannerGetImage skips the interpolator.
  const bool reshaped = sequential || resampled_ || softwareSingleBit_ ||
                        UInt32(outputLinesRemaining_) != rawLinesToRead_ ||
                        UInt32(outputBytesPerLine_) != info_.usableBytes ||
                        (!singleBit_ && outputPixels_ != info_.rawPixels);
  if (!reshaped) return 1;
  UInt64 budget = largeBuffer_ ? 4194304 : info_.kind == 1 ? (baseResolution_ < 600 ? 1048576 : 2097152) : 524288;
  UInt64 cap = budget / L;
  if (largeBuffer_) {
    if (cap == 0 || cap > rawLinesToRead_) cap = rawLinesToRead_;
  } else {
    cap = std::min<UInt64>(cap, wanted);
    // Small requests still get room for the colour row spacing. With a spacing of 8 at 300 on a
    // base of 600 the distance is 4 lines, so the minimum is 11 for line-sequential data and 7
    // otherwise.
    UInt64 minimum = 3;
    if (info_.maxDelay == 0) {
      const UInt64 spacing = UInt64(lineSpacing_) * UInt32(windowX_) / UInt32(baseResolution_);
      minimum = (sequential ? 2 * spacing : spacing) + 3;
    }
    cap = std::max(cap, minimum);
  }
  cap = std::max<UInt64>(cap, 1);
  // Every sub-line of the buffer fits the offset arrays, whatever order the
  // device sends the colours in.
  const UInt64 entries = 3 * cap;
  // One allocation holds the raw lines, the single-bit work line, the assembled colour line and
  // the offset arrays, so freeing lineBuffer_ releases them all.
  const UInt64 lines = cap * L + (softwareSingleBit_ ? UInt64(outputPixels_) : 0) +
                      (sequential ? info_.usableBytes : 0);
  // Rounds up to a multiple of 8: 15301 becomes 15304.
  const UInt64 arraysAt = (lines + 7) & ~UInt64(7);  // the offset arrays are aligned
  const UInt64 size = sequential ? arraysAt + 3 * entries * sizeof(SInt32) : lines;
  lineBuffer_ = static_cast<UInt8*>(lpMyGlobalAlloc(&lineHandle_, size));
  if (!lineBuffer_) return 0;
  lineCapacity_ = UInt32(cap);
  UInt8* after = lineBuffer_ + cap * L;
  if (softwareSingleBit_) {
    singleBitLine_ = after;
    after += outputPixels_;
  }
  if (sequential) {
    assembled_ = after;
    subLineEntries_ = UInt32(entries);
    for (int c = 0; c < 3; ++c) subLines_[c] = reinterpret_cast<SInt32*>(lineBuffer_ + arraysAt) + c * entries;
  }
  currentRaw_ = lineBuffer_;
  return 1;
}

// Delivers up to linesWanted lines, limited by what the scan still owes, and frees the buffers
// with the last one. A failure leaves through an early return, before outputLinesRemaining_ is
// reduced.
void CKsdScanner::vScannerGetImage(stGetImage* r) {
  if (!scanPrepared_ || !r->destination) {
    r->header.result = kKsdNoScan;
    firstRead_ = 1;
    return;
  }
  const SInt32 thisCall = SInt32(std::min<UInt64>(r->linesWanted, UInt64(outputLinesRemaining_)));
  destination_ = r->destination;
  linesThisCall_ = thisCall;
  if (firstRead_) {
    if (!AllocateImageBuffers(r->linesWanted)) {
      r->header.result = kKsdNoMemory;
      return;
    }
    firstRead_ = 0;
    interpStatus_ = 0;
  }
  // Without its interpolator a reshaping scan cannot deliver a line.
  if (lineBuffer_ && !interp_) {
    FreeBuffers();
    r->header.result = kKsdNoMemory;
    return;
  }
  SInt32 delivered = 0;
  const bool sequential = LineSequential();
  if (!lineBuffer_) {
    const SInt16 c = ScanRawImage();
    if (c != 1) {
      r->header.result = c;
      return;
    }
    delivered = lineCounter_;
  } else {
    int idle = 0;
    while (delivered < thisCall) {
      bool read = false;
      // A nonzero interpolator status means that it still needs the assembled line it was given,
      // so line-sequential data is not read until that line is done with.
      if (rawAvailable_ == 0 && (!sequential || interpStatus_ == 0)) {
        const SInt16 c = ScanRawImage();
        if (c != 1) {
          r->header.result = c;
          return;
        }
        read = lineCounter_ > 0;
      }
      const UInt8* source = currentRaw_;
      UInt32 given = UInt32(rawAvailable_);
      if (sequential) {
        // Either offers the same assembled line again or builds the next one; line-sequential data
        // goes to the interpolator one line at a time.
        given = interpStatus_ != 0 || GetCurrentRawImage() ? 1 : 0;
        source = assembled_;
      }
      UInt32 consumed = 0, produced = 0;
      if (given) {
        UInt8* out = softwareSingleBit_ ? singleBitLine_ : destination_;
        // The single-bit work line holds one line, so the interpolator may produce only one before
        // SingleBitProcess converts it.
        const UInt32 room = softwareSingleBit_ ? 1 : UInt32(thisCall - delivered);
        interpStatus_ = Interpolate(interp_, out, room, source, given, &consumed, &produced);
      }
      if (softwareSingleBit_ && produced) {
        SingleBitProcess(singleBitState_, destination_, singleBitLine_, long(outputPixels_));
        destination_ += outputBytesPerLine_;
      } else {
        destination_ += std::size_t(produced) * outputBytesPerLine_;
      }
      delivered += SInt32(produced);
      if (!sequential) {
        rawAvailable_ -= SInt32(consumed);
        currentRaw_ += std::size_t(consumed) * info_.lineBytes;
      }
      // The device sent fewer lines than it described: report it rather
      // than wait for lines that will not come.
      idle = produced || consumed || read ? 0 : idle + 1;
      if (idle > 1) {
        r->header.result = kCommandFailed;
        return;
      }
    }
  }
  outputLinesRemaining_ -= delivered;
  r->linesDelivered = delivered;
  r->linesRemaining = outputLinesRemaining_;
  if (outputLinesRemaining_ <= 0) FreeBuffers();
  r->header.result = 1;
}

// A line of 15300 bytes gives chunks of 8 lines, 122400 bytes; the last chunk may be shorter.
// lineBytes must not be zero.
SInt16 CKsdScanner::ReadChunked(UInt8* buffer, UInt32 lineBytes, UInt64 total, SInt32* result) {
  // Whole lines per chunk, and at least one even when a line is longer than
  // the budget.
  const UInt64 chunk = std::max<UInt64>(kChunkBudget / lineBytes, 1) * lineBytes;
  for (UInt64 done = 0; done < total;) {
    const UInt64 n = std::min(chunk, total - done);
    const SInt16 c = cmd_->ReadImage(buffer + done, long(n));
    if (result) *result = c;
    if (c != 1) return c;
    done += n;
  }
  return 1;
}

// After a read fault, clears the fault bit in the scanner if it is set. The original code is
// answered unless writing the status fails, in which case that code replaces it.
SInt16 CKsdScanner::FailedRead(SInt16 code) {
  UInt8 s[9] = {};
  if (ReadStatus(s, 1) != 1) return code;
  if (code == kKsdReadFault && (s[6] & 0x80)) {
    s[6] &= 0x7F;
    const SInt16 w = WriteStatus(s);
    return w == 1 ? code : w;
  }
  return code;
}

// Produces the next batch of corrected raw lines and leaves their number in lineCounter_. An
// answer of 1 with a count of zero means that there was nothing left to read.
SInt16 CKsdScanner::ScanRawImage() {
  lineCounter_ = 0;
  if (rawLinesToRead_ == 0) return 1;
  const UInt32 L = info_.lineBytes, m = std::max<UInt16>(sampleCount_, 1);
  const bool sequential = LineSequential();
  const UInt32 subLine = L / 3;
  UInt8* target;
  UInt32 n;
  if (lineBuffer_) {
    // Carried sub-lines use up buffer space and are rounded up to whole lines: four of them take
    // the room of two lines. New data starts directly behind the fourth.
    const UInt32 carriedLines = sequential ? (UInt32(rawCarried_) + 2) / 3 : 0;
    n = std::min(lineCapacity_ - std::min(carriedLines, lineCapacity_), rawLinesToRead_);
    target = lineBuffer_ + (sequential ? std::size_t(rawCarried_) * subLine : 0);
  } else {
    n = std::min(UInt32(linesThisCall_), rawLinesToRead_);
    target = destination_;
  }
  rawLinesToRead_ -= n;
  linesWanted_ = n;
  lineCounter_ = 0;
  UInt8* out = target;
  const UInt32 LA = LookAhead();
  const UInt32 E = info_.evenOdd[0] + info_.evenOdd[1];
  if (LA > 0) {
    while (UInt32(lineCounter_) < n) {
      // Too few lines are left to look ahead, so the held ones move to the front and the rest is
      // refilled. With a look-ahead of 8 and a capacity of 40, holding 8 leaves room for 32 more.
      if (linesHeld_ <= LA) {
        if (linesHeld_) std::memmove(readBuffer_, ReadLine(UInt32(nextLine_)), std::size_t(linesHeld_) * L);
        nextLine_ = 0;
        const UInt32 g = std::min(readCapacity_ - linesHeld_, groupLinesRemaining_);
        // The scanner has no further lines to give; the batch ends short and lineCounter_ says by
        // how much.
        if (g == 0) break;
        UInt8* at = ReadLine(linesHeld_);
        const SInt16 c = ReadChunked(at, L, UInt64(g) * L * m, nullptr);
        if (c != 1) return FailedRead(c);
        // Averaging in place works because a result line never lies beyond the raw lines it is
        // made from.
        if (m > 1) averageMultiSampleLines(at, at, g);
        groupLinesRemaining_ -= g;
        linesHeld_ += g;
      }
      UInt8* base = ReadLine(UInt32(nextLine_));
      if (E > 0) {
        const UInt32 pixel = (info_.kind == 1 ? 3 : 1) * UInt32(SampleBytes());
        // The parity of the window's left edge decides which sensor row supplies the first pixel.
        // One stream starts E lines further down, and the odd stream starts one pixel to the
        // right.
        if ((info_.evenOdd[0] > 0) == ((windowLeft_ & 1) != 0))
          packEvenOddAndCCDGapPixels(base + std::size_t(E) * L, base + pixel, &out, LA);
        else
          packEvenOddAndCCDGapPixels(base, base + std::size_t(E) * L + pixel, &out, LA);
      } else {
        packCCDGapPixels(base, &out, LA);
      }
    }
  } else if (m > 1) {
    while (UInt32(lineCounter_) < n) {
      const UInt32 g = std::min(readCapacity_, n - UInt32(lineCounter_));
      const SInt16 c = ReadChunked(readBuffer_, L, UInt64(g) * L * m, nullptr);
      if (c != 1) return FailedRead(c);
      averageMultiSampleLines(readBuffer_, out, g);
      out += std::size_t(g) * L;
      lineCounter_ += SInt32(g);
    }
  } else {
    const SInt16 c = cmd_->ReadImage(target, long(UInt64(n) * L));
    if (c != 1) return FailedRead(c);
    lineCounter_ = SInt32(n);
  }
  const UInt32 produced = UInt32(lineCounter_);
  // Gamma runs on raw samples, before mirroring and before the interpolator mixes neighbours.
  applyGamma(target, produced);
  if (mirrorThisScan_) {
    const int type = info_.kind == 1 ? (sequential ? kMirrorIndexColor : kMirrorRGB)
                                     : info_.kind == 2 ? kMirrorSingleBit : kMirrorGray;
    MirrorImage(type, bitDepth_, long(info_.rawPixels), long(L), long(produced), target);
  }
  if (!lineBuffer_) return 1;
  currentRaw_ = lineBuffer_;
  rawAvailable_ = SInt32(produced);
  if (sequential) return GetRGBIndex();
  return 1;
}

void CKsdScanner::averageMultiSampleLines(UInt8* source, UInt8* destination, UInt32 groups) {
  const UInt32 L = info_.lineBytes, m = std::max<UInt16>(sampleCount_, 1);
  const int w = SampleBytes();
  const std::size_t samples = std::size_t(info_.rawPixels) * (info_.kind == 1 ? 3 : 1);
  for (UInt32 g = 0; g < groups; ++g) {
    const UInt8* s = source + std::size_t(g) * m * L;
    UInt8* d = destination + std::size_t(g) * L;
    for (std::size_t i = 0; i < samples; ++i) {
      UInt64 sum = 0;
      for (UInt32 k = 0; k < m; ++k) sum += GetSample(s + std::size_t(k) * L, i, w);
      // The division cuts off: 100, 101 and 101 average to 100.
      PutSample(d, i, w, UInt32(sum / m));
    }
  }
}

void CKsdScanner::packCCDGapPixels(UInt8* data, UInt8** output, UInt32 lookAhead) {
  const UInt32 L = info_.lineBytes;
  const int w = SampleBytes();
  while (UInt32(lineCounter_) < linesWanted_ && linesHeld_ > lookAhead) {
    if (info_.kind == 2) {
      std::memmove(*output, data + std::size_t(info_.delay[0]) * L, info_.usableBytes);
    } else if (info_.kind == 1) {
      const UInt8* const from[3] = {data + std::size_t(info_.delay[0]) * L, data + std::size_t(info_.delay[1]) * L,
                                    data + std::size_t(info_.delay[2]) * L};
      const std::size_t bytes = std::size_t(info_.rawPixels) * 3 * w;
      if (w == 2)
        colourrows::Interleave<UInt8, 2>(from, *output, bytes);
      else
        colourrows::Interleave<UInt8, 1>(from, *output, bytes);
    } else {
      std::memmove(*output, data + std::size_t(info_.delay[0]) * L, std::size_t(info_.rawPixels) * w);
    }
    ++lineCounter_;
    ++nextLine_;
    --linesHeld_;
    data += L;
    *output += L;
  }
}

void CKsdScanner::packEvenOddAndCCDGapPixels(UInt8* even, UInt8* odd, UInt8** output, UInt32 lookAhead) {
  const UInt32 L = info_.lineBytes, P = info_.rawPixels;
  const int w = SampleBytes(), ch = info_.kind == 1 ? 3 : 1;
  while (UInt32(lineCounter_) < linesWanted_ && linesHeld_ > lookAhead) {
    for (int c = 0; c < ch; ++c) {
      const UInt8* e = even + std::size_t(info_.delay[c]) * L;
      const UInt8* o = odd + std::size_t(info_.delay[c]) * L;
      // S alternates between the streams: even 0, odd 0, even 1, ...; each
      // stream steps two pixels of the raw line per entry.
      auto S = [&](UInt32 k) {
        const UInt8* stream = (k & 1) ? o : e;
        // Entry 3 is the odd stream's second, two pixels into a stream that itself starts one
        // pixel in, so raw pixel 3.
        return GetSample(stream, std::size_t(k / 2) * 2 * ch + c, w);
      };
      UInt32 previous = S(0);
      for (UInt32 k = 0; k < P; ++k) {
        const UInt32 v = S(k);
        // Each pixel is averaged with its left neighbour, which evens out the two sensor rows: 10,
        // 20, 30 become 10, 15, 25. The first has no neighbour and keeps its value.
        PutSample(*output, std::size_t(k) * ch + c, w, (previous + v) / 2);
        previous = v;
      }
    }
    ++lineCounter_;
    ++nextLine_;
    --linesHeld_;
    even += L;
    odd += L;
    *output += L;
  }
}

void CKsdScanner::applyGamma(UInt8* lines, UInt32 count) {
  if (!gamma_.table[0]) return;
  const int w = SampleBytes();
  // Grey and single-bit lines of fewer than 8 bits pack several pixels into a byte, so a lookup
  // per sample does not apply.
  if (info_.kind != 1 && bitDepth_ != 8 && bitDepth_ <= 8) return;
  const UInt32 last = gamma_.entries - 1;
  WithSampleWidth(w, [&](auto width) {
    // Tables of every value the sample width holds need no limit on the
    // index: then each sample is two loads and a store.
    auto apply = [&](auto limited) {
      auto map = [&](UInt8* at, std::size_t i, const UInt8* table) {
        UInt32 v = GetSample(at, i, width);
        // With 4096 entries, a 16-bit sample of 5000 reads entry 4095 and not memory past the
        // table.
        if constexpr (limited) v = std::min(v, last);
        PutSample(at, i, width, GetSample(table, v, width));
      };
      for (UInt32 y = 0; y < count; ++y) {
        UInt8* line = lines + std::size_t(y) * info_.lineBytes;
        if (LineSequential()) {
          // Each tagged sub-line through the table of its own colour.
          for (int s = 0; s < 3; ++s) {
            UInt8* sub = line + s * (info_.lineBytes / 3);
            const int c = ColourOfTag(sub[0]);
            if (c < 0) continue;
            for (UInt32 x = 0; x < info_.rawPixels; ++x) map(sub + kSubLineTag, x, gamma_.table[c]);
          }
        } else if (info_.kind == 1) {
          // Read once: the byte stores may alias them.
          const UInt8* const tables[3] = {gamma_.table[0], gamma_.table[1], gamma_.table[2]};
          const UInt32 pixels = info_.rawPixels;
          for (UInt32 x = 0; x < pixels; ++x)
            for (int c = 0; c < 3; ++c) map(line, std::size_t(x) * 3 + c, tables[c]);
        } else {
          for (UInt32 x = 0; x < info_.rawPixels; ++x) map(line, x, gamma_.table[0]);
        }
      }
    };
    if (last < (width == 2 ? 0xFFFFu : 0xFFu))
      apply(std::true_type{});
    else
      apply(std::false_type{});
  });
}

// Records where each colour's sub-lines begin, going by their tags, so the colours may come in any
// order. Carried sub-lines lie at the front of the buffer and are indexed first.
int CKsdScanner::GetRGBIndex() {
  const UInt32 subLine = info_.lineBytes / 3;
  const UInt32 total = UInt32(rawCarried_) + 3 * UInt32(rawAvailable_);
  for (int c = 0; c < 3; ++c) counts_[c] = indexes_[c] = 0;
  for (UInt32 i = 0; i < total; ++i) {
    const int c = ColourOfTag(lineBuffer_[std::size_t(i) * subLine]);
    // An unknown tag ends the index; the rest of the buffer is not used.
    if (c < 0 || counts_[c] >= subLineEntries_) break;
    subLines_[c][counts_[c]++] = SInt32(i * subLine + kSubLineTag);
  }
  // The scarcest colour sets the number of complete lines: 5 red, 4 green and 3 blue make 3.
  rawAvailable_ = SInt32(std::min({counts_[0], counts_[1], counts_[2]}));
  rawCarried_ = 0;
  // Without one complete line, what has arrived is kept for the next read to add to.
  if (rawAvailable_ == 0) CarrySubLines();
  return 1;
}

bool CKsdScanner::GetCurrentRawImage() {
  if (!counts_[0] || !counts_[1] || !counts_[2]) {
    rawAvailable_ = 0;
    return false;
  }
  const int w = SampleBytes();
  const UInt8* sub[3];
  for (int c = 0; c < 3; ++c) {
    sub[c] = lineBuffer_ + subLines_[c][indexes_[c]++];
    --counts_[c];
  }
  --rawAvailable_;
  for (UInt32 x = 0; x < info_.rawPixels; ++x)
    for (int c = 0; c < 3; ++c) PutSample(assembled_, std::size_t(x) * 3 + c, w, GetSample(sub[c], x, w));
  // Must follow the copy above, because carrying overwrites the start of the line buffer. The
  // assembled line has its own memory and stays valid for the interpolator.
  if (!counts_[0] || !counts_[1] || !counts_[2]) CarrySubLines();
  return true;
}

// Sub-lines of the colours still ahead go to the start of the line buffer,
// red first, then green, then blue, each whole with its tag; every one is
// kept, however many there are of each colour.
void CKsdScanner::CarrySubLines() {
  const UInt32 subLine = info_.lineBytes / 3;
  // Source and target both lie in the line buffer and may overlap, so the sub-lines are gathered
  // in a separate vector before they are written back.
  std::vector<UInt8> kept;
  for (int c = 0; c < 3; ++c)
    for (UInt32 k = 0; k < counts_[c]; ++k) {
      const UInt8* from = lineBuffer_ + subLines_[c][indexes_[c] + k] - kSubLineTag;
      kept.insert(kept.end(), from, from + subLine);
    }
  if (!kept.empty()) std::memcpy(lineBuffer_, kept.data(), kept.size());
  // Tells the next ScanRawImage where to append; GetRGBIndex then rebuilds the counts and offsets
  // from the tags.
  rawCarried_ = SInt32(counts_[0] + counts_[1] + counts_[2]);
  rawAvailable_ = 0;
}
