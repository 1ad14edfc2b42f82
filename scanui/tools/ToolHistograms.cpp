// SPDX-License-Identifier: GPL-3.0-or-later
// The screens' histograms: storage, the callbacks that count each strip of
// the job's area of the preview, and the density-range level tables.
#include "ToolDialogParts.h"

#include <glimmerset/PreviewBuffer.h>

#include <servicore/DensityTables.h>
#include <servicore/MThread.h>
#include <servicore/SequencePacket.h>
#include <servicore/PreviewImage.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/DensityRange.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/Histogram.h>

#include <toolbox/Memory.h>
#include <toolbox/Time.h>

namespace {

// Used both as the shift that sizes the density-range tables (1 << 8 = 256 entries) and as the
// depth handed to GenerateDRangeHistoTables, so the two cannot drift apart.
constexpr SInt16 kPreviewImageDepth = 8;

// The LCH white/black points count lightness: the area through the job's
// input profile into Lab, whose L is the LCH lightness. Without the
// conversion the counts stay empty and the screen shows no histogram.
SInt16 CountLightness(QLabConverter* converter, IMAGEBUF* area, Handle storage) {
  // Failure also answers 1: the storage was cleared when it was made, so an early return leaves
  // zero counts rather than an error.
  if (!converter || area->width <= 0 || area->height <= 0) return 1;
  const SInt32 rowBytes = area->width * 3;
  Ptr pixels = NewPtr(Size(rowBytes) * area->height);
  if (!pixels) return 1;
  // The Lab copy is packed, three bytes a pixel and no padding: an area 100 pixels wide gets rows
  // of 300 bytes, whatever the row length of the preview.
  IMAGEBUF lab{24, kIBFormatLAB, rowBytes, area->width, area->height, {pixels, nullptr, nullptr}, {}};
  if (converter->InputRGB2Lab(area, &lab)) {
    // A relocatable block may move, so *storage is turned into a pointer only while locked, after
    // the conversion has finished.
    HLock(storage);
    const LONGRECT all{0, 0, area->width, area->height};
    IP2_ExtractHistoData(&lab, &all, 1, 256, nullptr, reinterpret_cast<UInt32*>(*storage), nullptr, nullptr,
                         nullptr);
    HUnlock(storage);
  }
  DisposePtr(pixels);
  return 1;
}

bool ColourJob(const HistoSetupStruct* setup) {
  // Without settings the type counts as 0, which makes the job grey.
  const SInt16 type = setup->settings ? setup->settings->s16(uisb::kImageType) : 0;
  return type >= 3 && type <= 7;
}

// The density-correction channel code of table t: red, green, blue for a
// colour job, green for a grey one.
SInt16 DensityChannelCode(bool colour, SInt16 t) {
  static constexpr SInt16 kCodes[3] = {1, 2, 4};
  return colour ? kCodes[t] : 2;
}

// Holds the storage locked for one callback. The destructor undoes only a lock that succeeded, so
// each early return in the callbacks stays balanced. Entries of c beyond setup->channels are null.
struct LockedChannels {
  explicit LockedChannels(HistoSetupStruct* setup) : storage(setup->storage) {
    ok = LockHistogram256Storage(storage, setup->channels, &c[0], &c[1], &c[2], &c[3]) != 0;
  }
  ~LockedChannels() {
    if (ok) UnlockHistogram256Storage(storage);
  }
  Handle storage;
  UInt32* c[4] = {};
  bool ok;
};

// The strip relative to its own image, and whether it is the first one.
LONGRECT StripRect(const LONGRECT* strip) { return {0, 0, strip->right - strip->left, strip->bottom - strip->top}; }

// Display value of a density on the scale dmax (0) to dmin (255).
SInt32 DensityToDisplay(SInt32 density, SInt32 dmax, SInt32 dmin) {
  // These two tests also guard the division: it is reached only with dmin < density < dmax. Equal
  // bounds therefore give 0 or 255 and never divide by zero. With dmax 300 and dmin 0, density 100
  // gives 200 * 255 / 300 = 170.
  if (density >= dmax) return 0;
  if (density <= dmin) return 255;
  return SInt32(SInt64(dmax - density) * 255 / (dmax - dmin));
}
// The inverse of DensityToDisplay at both ends: 0 gives dmax and 255 gives dmin. With dmax 300 and
// dmin 0, display 170 gives 300 - 200 = 100. Divisions truncate, so not every value survives a
// round trip.
SInt32 DisplayToDensity(SInt32 display, SInt32 dmax, SInt32 dmin) { return dmax - SInt32(SInt64(display) * (dmax - dmin) / 255); }

}  // namespace

// Zeroed memory is part of the contract: a screen whose counting fails must find empty counts.
// LockHistogram256Storage hands out 1024 bytes a channel, 256 counts of four bytes, from the start
// of the block.
Handle NewHistogram256Storage(SInt16 channels) {
  return channels < 1 || channels > 4 ? nullptr : NewHandleClear(Size(channels) * 2048 + 1024);
}

// Null out-pointers are skipped, and those for channels the storage lacks receive null. A return
// of 1 leaves the handle locked and obliges the caller to unlock it; 0 leaves no lock behind.
SInt16 LockHistogram256Storage(Handle storage, SInt16 channels, UInt32** c1, UInt32** c2, UInt32** c3, UInt32** c4) {
  if (!storage || !*storage) return 0;
  HLock(storage);
  UInt32** outs[4] = {c1, c2, c3, c4};
  SInt16 stored = 0;
  for (SInt16 k = 0; k < 4; ++k) {
    if (!outs[k]) continue;
    *outs[k] = k < channels ? reinterpret_cast<UInt32*>(*storage + Size(k) * 1024) : nullptr;
    stored += k < channels ? 1 : 0;
  }
  // Nothing was handed out, so the caller will not unlock; the lock is taken back here.
  if (!stored) HUnlock(storage);
  return stored ? 1 : 0;
}

void UnlockHistogram256Storage(Handle storage) {
  if (storage) HUnlock(storage);
}

void DisposeHistogram256Storage(Handle storage) {
  if (storage) DisposeHandle(storage);
}

SInt16 GetThresholdHistogramData(HistoSetupStruct* setup, const LONGRECT* whole, const LONGRECT* strip,
                                 IMAGEBUF* image) {
  // The image passed in holds just this strip, so its rectangle starts at 0,0. Only the comparison
  // of the tops needs the strip's place in the whole area.
  const LONGRECT r = StripRect(strip);
  LockedChannels locked(setup);
  if (locked.ok)
    IP2_ExtractHistoData(image, &r, strip->top == whole->top, 256, setup->levelTables[0], locked.c[0], nullptr,
                         nullptr, nullptr);
  return 1;
}

SInt16 GetWBPointsHistogramData(HistoSetupStruct* setup, const LONGRECT* whole, const LONGRECT* strip,
                                IMAGEBUF* image) {
  const LONGRECT r = StripRect(strip);
  LockedChannels locked(setup);
  if (!locked.ok) return 1;
  // Type 6 counts as colour here although its storage has one channel; the second and third
  // pointers are then null from the lock, and only the first channel is counted.
  const bool colour = ColourJob(setup);
  IP2_ExtractHistoData(image, &r, strip->top == whole->top, 256, setup->levelTables[0], locked.c[0],
                       colour ? locked.c[1] : nullptr, colour ? locked.c[2] : nullptr,
                       colour && setup->channels == 4 ? locked.c[3] : nullptr);
  return 1;
}

SInt16 GetDRangeHistogramData(HistoSetupStruct* setup, const LONGRECT* whole, const LONGRECT* strip,
                              IMAGEBUF* image) {
  const LONGRECT r = StripRect(strip);
  LockedChannels locked(setup);
  if (!locked.ok) return 1;
  const bool colour = ColourJob(setup);
  // The first strip clears the counts and later strips add to them, so strips must arrive from top
  // to bottom.
  const SInt32 clear = strip->top == whole->top;
  if (colour)
    IP2_ExtractHistoDataChannelsDifferent(image, &r, clear, 256, setup->levelTables[0], setup->levelTables[1],
                                          setup->levelTables[2], nullptr, locked.c[0], locked.c[1], locked.c[2],
                                          nullptr);
  else
    IP2_ExtractHistoData(image, &r, clear, 256, setup->levelTables[0], locked.c[0], nullptr, nullptr, nullptr);
  // Smoothing works on finished counts, so it waits for the strip that reaches the bottom of the
  // area. Smoothing earlier would mix smoothed counts with the raw ones of later strips.
  if (strip->bottom == whole->bottom) {
    for (SInt16 k = 0; k < (colour ? 3 : 1); ++k)
      if (setup->levelTables[k])
        IP2_SmoothHistogramData(setup->levelTables[k], setup->tableSize, 256, locked.c[k], nullptr, nullptr, nullptr);
  }
  return 1;
}

SInt16 GenerateDensityStepHistoTables(UInt16 dmax, UInt16 dmin, HistoSetupStruct* setup) {
  // The loop below writes 256 entries, one for each preview byte, so a table of another size is
  // refused.
  if (!setup || setup->tableSize != 256) return 0;
  const DCRef correction = DCTMGetCurrentDensityCorrectionRef();
  const bool colour = ColourJob(setup);
  SInt16 built = 0;
  for (SInt16 t = 0; t < (colour ? 3 : 1); ++t) {
    UInt16* table = setup->levelTables[t];
    if (!table) continue;
    // Each preview byte goes through NEG_PreviewLevel to a 16-bit level, then to a corrected
    // density, then to its place on the display scale.
    for (int step = 0; step < 256; ++step)
      table[step] = UInt16(DensityToDisplay(
          IP2_CorrectedLevel2Density(16, NEG_PreviewLevel(UInt8(step), 16), DensityChannelCode(colour, t), correction),
          dmax, dmin));
    ++built;
  }
  return built ? 1 : 0;
}

// Fills each table with the display value of every level without converting each level on its own.
// The walk relies on density falling as the level rises and looks for the level where the next
// display value begins. Each table must hold 1 << depth entries; tableSize is not checked here.
SInt16 GenerateDRangeHistoTables(UInt16 dmax, UInt16 dmin, SInt16 depth, HistoSetupStruct* setup) {
  if (!setup || depth < 1 || depth > 16) return 0;
  const SInt32 levels = SInt32(1) << depth, last = levels - 1;
  const DCRef correction = DCTMGetCurrentDensityCorrectionRef();
  const bool colour = ColourJob(setup);
  SInt16 built = 0;
  for (SInt16 t = 0; t < (colour ? 3 : 1); ++t) {
    UInt16* table = setup->levelTables[t];
    if (!table) continue;
    const SInt16 code = DensityChannelCode(colour, t);
    auto density = [&](SInt32 level) { return SInt32(IP2_CorrectedLevel2Density(depth, UInt16(level), code, correction)); };
    auto displayDensity = [&](SInt32 b) { return DisplayToDensity(b, dmax, dmin); };
    // Level 0 is the densest. If it lies beyond dmax the scale starts at 0, otherwise at the
    // display value of its own density.
    SInt32 b = density(0) > displayDensity(0) ? 0 : DensityToDisplay(density(0), dmax, dmin);
    SInt32 next = 0, value = b;
    for (SInt32 level = 0; level < last; ++level) {
      // Levels before next share the current value. At next the value found earlier takes effect
      // and the search for the following step begins.
      if (level >= next) {
        value = b;
        if (b < 255) {
          const SInt32 d = density(level + 1);
          // One level may jump several display values. With dmax 300, dmin 0, b at 0 and a next
          // density of 297, display values 1 to 3 stand for 299, 298 and 297, so the candidate
          // moves on to 4 and the new run starts at level + 1.
          SInt32 candidate = b + 1;
          if (d < displayDensity(candidate)) {
            next = level + 1;
            // Stops at the top of the scale: with equal bounds every display
            // value lies above d and the search would never end.
            while (candidate < 255 && displayDensity(candidate) >= d) ++candidate;
          } else {
            const SInt32 target = displayDensity(candidate);
            // The inverse lookup is only a first guess, since rounding can put it on either side
            // of the target. It is then corrected by stepping up or by a binary search.
            SInt32 n = IP2_CorrectedDensity2Level(depth, UInt16(target), code, correction);
            if (density(n) > target) {
              while (n < last && density(n) > target) ++n;
            } else {
              SInt32 low = level + 1, high = std::max(n, level + 1);  // the last level still above target
              while (low < high) {
                // Rounding up keeps the search moving: with low 5 and high 6, mid is 6, so either
                // low rises or high falls. Rounding down would repeat 5 forever.
                const SInt32 mid = (low + high + 1) / 2;
                if (density(mid) > target) low = mid;
                else high = mid - 1;
              }
              n = low;
            }
            // At least one level further, so that a run never starts at or before the level just
            // handled.
            next = std::max(n, level + 1);
          }
          b = candidate;
        }
      }
      table[level] = UInt16(value);
    }
    // The loop ends one level early because it reads density(level + 1); the top level takes the
    // value of the one below.
    table[last] = UInt16(value);
    ++built;
  }
  return built ? 1 : 0;
}

SInt16 AICMainDlg::SetUpAICHistogramSeq() {
  if (mScreenNumber != 10 && mScreenNumber != 11 && mScreenNumber != 12 && mScreenNumber != 22) return 0;
  WaitForPreviewUpdate(false);
  if (!PreviewHoldsImage() || mJobFrame.right <= mJobFrame.left || mJobFrame.bottom <= mJobFrame.top) return 0;
  const SInt16 type = ImageType();
  const bool lch = ToolMode() == 1 && type != 0 && type != 1;
  HistoSetupStruct setup{Job(), mUIPB, nullptr, {}, 0, 0};
  AICHistogramCallback callback = nullptr;
  // The setup keeps bare pointers into these vectors, so they must outlive the callback, which
  // runs before this method returns.
  std::vector<UInt16> tables[3];
  std::vector<UInt16> inverted;
  switch (mScreenNumber) {
    case 10: setup.channels = 1; callback = GetThresholdHistogramData; break;
    case 11: {
      if (type == 0 || type == 1) return kSSEQWrongImageTypeErr;
      setup.channels = type == 2 ? 1 : 3;
      // One entry per level of the preview image, which holds 8 bits a sample.
      setup.tableSize = SInt32(1) << kPreviewImageDepth;
      for (SInt16 k = 0; k < setup.channels; ++k) {
        tables[k].assign(size_t(setup.tableSize), 0);
        setup.levelTables[k] = tables[k].data();
      }
      SInt16 material = kMaterialReflective;
      PRVMGetPreviewInfo(nullptr, nullptr, &material, nullptr, nullptr);
      const UInt16 dmax = GetMaximumDMax(Job(), mUIPB), dmin = GetMinimumDMin(Job(), mUIPB);
      // Preview bytes that already stand for densities need the step table; bytes that are image
      // levels need the level walk. Either one answers 0 when it built no table.
      if (!(Policy_PreviewHoldsDensityBytes(material) ? GenerateDensityStepHistoTables(dmax, dmin, &setup)
                                                      : GenerateDRangeHistoTables(dmax, dmin, kPreviewImageDepth, &setup)))
        return memFullErr;
      callback = GetDRangeHistogramData;
      break;
    }
    case 12:
      if (lch) return kSSEQWrongImageTypeErr;
      if (type == 2 || type == 6) setup.channels = 1;
      else if (type == 3 || type == 4 || type == 7) setup.channels = 3;
      else if (type == 5) {
        setup.channels = 4;
        inverted.resize(256);
        // Type 5 counts its four channels through a reversed scale: level 0 lands in bin 255 and
        // level 200 in bin 55.
        for (int v = 0; v < 256; ++v) inverted[size_t(v)] = UInt16(255 - v);
        for (auto& t : setup.levelTables) t = inverted.data();
        setup.tableSize = 256;
      } else {
        return kSSEQWrongImageTypeErr;
      }
      callback = GetWBPointsHistogramData;
      break;
    case 22:
      // This screen sets no callback; the null sends the count to CountLightness further down.
      if (!lch) return kSSEQWrongImageTypeErr;
      setup.channels = 1;
      break;
    default: return kSSEQWrongImageTypeErr;
  }
  setup.storage = NewHistogram256Storage(setup.channels);
  if (!setup.storage) return memFullErr;
  // Stored before the buffer is locked, so the dialog owns the handle even if the lock fails.
  // TermScreen disposes of it, and until then SetUpScreenData does not try again.
  mHistogramStorage = setup.storage;
  // The preview image's job area in one strip: 8 bits a sample, as the
  // level tables of an 8-bit preview expect.
  IMAGEBUF preview{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview)) return -1;
  IMAGEBUF area = preview;
  area.width = mJobFrame.right - mJobFrame.left;
  area.height = mJobFrame.bottom - mJobFrame.top;
  // A window into the locked preview, not a copy: the row length stays that of the whole preview.
  // With 600-byte rows, top 10 and left 20 give an offset of 6000 + 60 = 6060 bytes.
  area.planes[0] = preview.planes[0] + Size(mJobFrame.top) * preview.rowBytes + Size(mJobFrame.left) * 3;
  // The same rectangle serves as whole and as strip, so this one call is both first and last: it
  // clears, counts and, for the density range, smooths.
  const SInt16 result = callback ? callback(&setup, &mJobFrame, &mJobFrame, &area)
                                 : CountLightness(LabConverter(), &area, setup.storage);
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  return result;
}
