// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic colour cast and colour restoration on a band of the preview, the
// detection area both share with shadow/highlight, and the histogram object
// with its clip-position search.
#include "AutoWords.h"

#include <glimmerset/PreviewMaps.h>


#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>

#include <pixelmill/Histogram.h>
#include <pixelmill/LchAnalysis.h>
#include <utilkit/LongRect.h>

#include <new>
#include <vector>

namespace autofn {

namespace {

// The job's scan frame in preview-buffer pixels: the frame at the preview's
// resolution, cut to the preview image and placed in the buffer as the
// image's quarter turns and mirror put it. Empty without a preview image.
LONGRECT JobFrameInPreview(const UISB* uisb) {
  LONGRECT pixels{};
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  if (!uisb || !preview || preview->resolution == 0) return pixels;
  const LONGRECT frame = uisb->rect(uisb::kScanFrame);
  PRVM_IURect2PWRect(preview, &frame, &pixels, nullptr, 1);
  return pixels;
}

}  // namespace

IMAGEBUF AnalysedImage(const LONGRECT& recordRect, const UISB* uisb, const LONGRECT* band, IMAGEBUF* bandImage) {
  IMAGEBUF whole = *bandImage;
  LONGRECT area = EmptyLRect(&recordRect) ? JobFrameInPreview(uisb) : recordRect;
  if (EmptyLRect(&area) || !band) return whole;
  // The band image starts at the band's top left corner; only the part of
  // the area inside this band can be viewed.
  OffsetLongRect(&area, -band->left, -band->top);
  const LONGRECT bounds{0, 0, bandImage->width, bandImage->height};
  LONGRECT inside{};
  const SInt32 overlap = SectLongRect(&bounds, &area, &inside, nullptr);
  if (overlap == 0 || overlap == -1 || overlap == 2) return whole;
  IMAGEBUF view{};
  if (ImageBufRect2ImageBuf(bandImage, &inside, &view) != 1) return whole;
  return view;
}

}  // namespace autofn

using namespace autofn;

namespace {

// The colour cast of the analysed image into the record and the settings
// block (three words from `fields`), handed to the sequence with `flag`.
SInt16 DetectColorCast(AutoCCData** data, OSType family, LONGRECT* band, IMAGEBUF* bandImage, std::size_t fields,
                       UInt32 flag) {
  AutoCCData* r = RecordOf<AutoCCData>(reinterpret_cast<Handle>(data), family);
  if (!r || !bandImage) return 0;
  HandleStateLock lock(reinterpret_cast<Handle>(data));
  IMAGEBUF image = AnalysedImage(r->rect, r->uisb, band, bandImage);
  // The detection works on the 16-bit scale; the record keeps its 8-bit
  // limits, so a second band (or a second run) starts from the same ones.
  const LCHColor limits{Scale8To16(UInt16(r->minLightness)), Scale8To16(UInt16(r->maxChroma)),
                        Scale8To16(UInt16(r->hueLimit))};
  LCHColor cast{r->lightness, r->chroma, r->hue};
  const SInt16 answer = SInt16(LCH_AutoColorCastDetects(&image, &cast, limits, r->areaNumber, r->maskSize));
  if (!answer) return 0;
  r->lightness = cast.L;
  r->chroma = cast.C;
  r->hue = cast.H;
  if (r->uisb) {
    r->uisb->set16(fields, cast.L);
    r->uisb->set16(fields + 2, cast.C);
    r->uisb->set16(fields + 4, cast.H);
    if (r->sequence) r->sequence->updateParameters(r->uisb, long(flag), r->uipb, 0);
  }
  return answer;
}

}  // namespace

SInt16 doAutoColorCast(AutoCCData** data, LONGRECT*, LONGRECT* band, IMAGEBUF* bandImage) {
  return DetectColorCast(data, kFamilyColorCast, band, bandImage, uisb::kCastLightness, kAutoLchColorCast);
}

SInt16 doAutoNegColorCast(AutoNegCCData** data, LONGRECT*, LONGRECT* band, IMAGEBUF* bandImage) {
  return DetectColorCast(data, kFamilyNegColorCast, band, bandImage, uisb::kNegCast, kAutoNegColorCast);
}

SInt16 doAutoColorRestoration(AutoColorRestoreData** data, LONGRECT*, LONGRECT* band, IMAGEBUF* bandImage) {
  AutoColorRestoreData* r = RecordOf<AutoColorRestoreData>(reinterpret_cast<Handle>(data), kFamilyRestoration);
  if (!r || !bandImage || !r->uisb) return 0;
  HandleStateLock lock(reinterpret_cast<Handle>(data));
  IMAGEBUF image = AnalysedImage(r->rect, r->uisb, band, bandImage);
  if (image.format != kIBFormatcrgb) return 0;
  const int bits = image.depth / 3;
  if (bits < 8 || bits > 16) return 0;
  const UInt32 bins = 1u << bits;
  HistogramObject histograms{};
  histograms.bins = bins;
  histograms.channels = 3;
  histograms.storage = NewHandleClear(Size(7) * Size(bins) * Size(sizeof(UInt32)));
  if (!histograms.storage) return 0;
  LONGRECT whole{0, 0, image.width, image.height};
  SInt16 result = 0;
  if (getHistogramData(&histograms, &whole, &whole, &image) == 1) {
    const UIPB* params = r->uipb;
    UInt16 shadow[4] = {}, highlight[4] = {};
    for (int c = 0; c < 4; ++c)
      result = getAutoClipPosition(histograms.cumulative[c], bins, &shadow[c], SInt16(ClipAmount(params, ClipOfChannel(kShadowClips, c))),
                                   &highlight[c], SInt16(ClipAmount(params, ClipOfChannel(kHighlightClips, c))));
    for (int c = 0; c < 4; ++c) {
      r->shadow[c] = WidenTo16(shadow[c], bits);
      r->highlight[c] = WidenTo16(highlight[c], bits);
      r->uisb->set16(uisb::kRestoreValues + 2 * std::size_t(c), r->shadow[c]);
      r->uisb->set16(uisb::kRestoreValues + 8 + 2 * std::size_t(c), r->highlight[c]);
    }
    if (r->sequence) r->sequence->updateParameters(r->uisb, long(kAutoColorRestoration), r->uipb, 0);
    SetStage(r->uisb, uisb::kRestoreAuto, r->stage);
  }
  DisposeHandle(histograms.storage);
  return result;
}

// ---- Histograms -------------------------------------------------------------------------
SInt16 LockHistogramStorage(HistogramObject* o) {
  if (!o || !o->storage || !*o->storage) return 0;
  HLock(o->storage);
  o->flags |= 1;
  UInt32* start = reinterpret_cast<UInt32*>(*o->storage);
  for (UInt16 c = 0; c < 4; ++c) o->histogram[c] = c < o->channels ? start + std::size_t(c) * o->bins : nullptr;
  UInt32* cumulative = start + std::size_t(o->channels) * o->bins;
  for (UInt16 c = 0; c < 5; ++c)
    o->cumulative[c] = c <= o->channels ? cumulative + std::size_t(c) * o->bins : nullptr;
  return 1;
}

SInt16 UnlockHistogramStorage(HistogramObject* o) {
  if (!o || !o->storage) return 0;
  HUnlock(o->storage);
  o->flags &= ~1;
  for (UInt32*& p : o->histogram) p = nullptr;
  for (UInt32*& p : o->cumulative) p = nullptr;
  return 1;
}

SInt16 getHistogramData(HistogramObject* o, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage) {
  if (!o || !o->storage || o->channels < 1 || o->channels > 4 || !band || !bandImage) return 0;
  LONGRECT counted = *band;
  OffsetLongRect(&counted, -band->left, -band->top);
  const SInt32 clear = image && band->top == image->top;
  LockHistogramStorage(o);
  // Four channels (CMYK) are counted inverted.
  std::vector<UInt16> map;
  if (o->channels == 4) {
    try {
      map.resize(o->bins);
    } catch (const std::bad_alloc&) {
      return 0;
    }
    for (UInt32 i = 0; i < o->bins; ++i) map[i] = UInt16(o->bins - 1 - i);
  }
  const UInt16* m = map.empty() ? nullptr : map.data();
  SInt32 counted1;
  if (o->channels > 1)
    counted1 = IP2_ExtractHistoData(bandImage, &counted, clear, SInt32(o->bins), m, o->histogram[0], o->histogram[1],
                                    o->histogram[2], o->histogram[3]);
  else
    counted1 = IP2_ExtractHistoData(bandImage, &counted, clear, SInt32(o->bins), m, o->histogram[0], nullptr,
                                    nullptr, nullptr);
  if (counted1 != 1) return 0;
  AccumulateHistogramData(o);
  return 1;
}

SInt16 AccumulateHistogramData(HistogramObject* o) {
  if (!o || !o->storage) return 0;
  const bool wasLocked = o->flags & 1;
  if (!wasLocked) LockHistogramStorage(o);
  SInt16 accumulated = 0;
  UInt32* combined = o->cumulative[0];
  if (o->histogram[0] && combined) {
    for (UInt32 i = 0; i < o->bins; ++i) combined[i] = 0;
    for (UInt16 c = 0; c < o->channels && c < 4; ++c) {
      if (!o->histogram[c]) continue;
      DoHistoAccumulate(o->histogram[c], o->cumulative[c + 1], combined, o->bins);
      accumulated = 1;
    }
    if (accumulated) o->flags |= 2;
  }
  if (!wasLocked) UnlockHistogramStorage(o);
  return accumulated;
}

SInt16 DoHistoAccumulate(UInt32* histogram, UInt32* cumulative, UInt32* combined, UInt32 bins) {
  if (!histogram || bins == 0) return 1;
  UInt32 running = 0;
  for (UInt32 i = 0; i < bins; ++i) {
    running += histogram[i];
    if (cumulative) cumulative[i] = running;
    // Every bin of the combined histogram sums the channels, the first too,
    // so pixels at 0 count toward the combined shadow.
    if (combined) combined[i] += running;
  }
  return 1;
}

SInt16 getAutoClipPosition(const UInt32* cumulative, UInt32 bins, UInt16* shadow, SInt16 shadowClip,
                           UInt16* highlight, SInt16 highlightClip) {
  if (!cumulative || bins == 0 || (!shadow && !highlight)) return 0;
  const UInt32 total = cumulative[bins - 1];
  auto share = [total](SInt16 clip) { return UInt32(double(total) * double(clip) / 10000.0); };
  if (shadow) {
    const UInt32 threshold = shadowClip > 0 ? share(shadowClip) : 0;
    UInt32 i = 0;
    while (i < bins - 1 && cumulative[i] == 0) ++i;
    while (i < bins - 1 && cumulative[i] < threshold) ++i;
    *shadow = UInt16(i);
  }
  if (highlight) {
    const UInt32 threshold = highlightClip > 0 ? total - share(highlightClip) : total;
    UInt32 i = bins - 1;
    while (i > 0 && cumulative[i - 1] == total) --i;
    while (i > 0 && cumulative[i - 1] > threshold) --i;
    *highlight = UInt16(i);
  }
  return 1;
}
