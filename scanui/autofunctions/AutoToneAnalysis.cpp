// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picked on a negative's preview, and automatic shadow, highlight
// and midtone for the LCH tools or the classic tools.
#include "AutoWords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/ScanSequence.h>

#include <pixelmill/LchAnalysis.h>

#include <cstring>

using namespace autofn;

// Two analyses that run on one band of a preview image and leave their results in the job's
// settings block. Each finds its record through RecordOf, so a handle of another family or size
// gives 0. The picker reads a single pixel and stores its three samples. The tone analysis
// measures shadow, highlight and midtone, then passes the view it measured to StoreLch or
// StoreClassic, which write only for the automatic words that are on. Results go into the settings
// block before updateParameters, because the running sequence is given that same block.
SInt16 doPickerNegColorCast(PickerNegCCData** data, LONGRECT*, LONGRECT* band, IMAGEBUF* bandImage) {
  PickerNegCCData* r = RecordOf<PickerNegCCData>(reinterpret_cast<Handle>(data), kFamilyPicker);
  if (!r || !band || !bandImage || !bandImage->planes[0] || !r->uisb) return 0;
  // r points straight into the handle's block, which the Memory Manager may move while it is
  // unlocked.
  HandleStateLock lock(reinterpret_cast<Handle>(data));
  // The point is in preview-buffer pixels; only the band holding it reads
  // it, at its place inside the band.
  const SInt64 x = SInt64(r->pickH) - band->left, y = SInt64(r->pickV) - band->top;
  // A negative pick means nothing is picked, and the right and bottom edges are exclusive. With a
  // band of rows 20 to 32, a pick at row 25 is row 5 of the band; row 32 gives 12 and is left to
  // the next band.
  if (r->pickH < 0 || r->pickV < 0 || x < 0 || y < 0 || x >= SInt64(band->right) - band->left ||
      y >= SInt64(band->bottom) - band->top || x >= bandImage->width || y >= bandImage->height)
    return 0;
  // Interleaved RGB of 8 or 16 bits a sample is what the negative's
  // colour-correction step sees.
  if (bandImage->format != kIBFormatcrgb || (bandImage->depth != 24 && bandImage->depth != 48) ||
      bandImage->rowBytes <= 0)
    return 0;
  const bool deep = bandImage->depth == 48;
  const Size offset = IPGetPixelOffset(bandImage, SInt32(x), SInt32(y));
  const UInt8* pixel = reinterpret_cast<const UInt8*>(bandImage->planes[0]) + offset;
  for (int c = 0; c < 3; ++c) {
    if (deep) {
      UInt16 v;
      // Copied bytewise, so the sample's address need not be aligned for UInt16.
      std::memcpy(&v, pixel + 2 * c, sizeof v);
      r->sample[c] = v;
    } else {
      r->sample[c] = Scale8To16(pixel[c]);
    }
    r->uisb->set16(uisb::kNegCast + 2 * std::size_t(c), r->sample[c]);
  }
  // One pick, one computation.
  r->uisb->setS32(uisb::kNegCastPoint, -1);
  r->uisb->setS32(uisb::kNegCastPoint + 4, -1);
  if (r->sequence) r->sequence->updateParameters(r->uisb, long(kAutoNegColorCast), r->uipb, 0);
  // The answer is 0 even after a stored pick, so a caller cannot tell success from it.
  return 0;
}

namespace {

// Bits of one sample of an image in the classic tools: three samples to a
// pixel in RGB and Lab, four in CMYK.
int ClassicSampleBits(const IMAGEBUF& image) {
  // depth counts the whole pixel: 24-bit RGB and 32-bit CMYK both give 8 bits a sample.
  switch (image.format) {
    case kIBFormatcrgb:
    case kIBFormatLAB: return image.depth / 3;
    case kIBFormatCMYK: return image.depth / 4;
    default: return image.depth;
  }
}

// A chroma of the record on the 16-bit scale, shared out by the neutral
// percentage when that is at most 100.
UInt16 NeutralChroma(UInt16 chroma, int bits, UInt16 percentage) {
  UInt32 c = WidenTo16(chroma, bits);
  // Scaling follows widening, so rounding happens on the 16-bit scale: 20 of 8 bits is 5140, and
  // 50 percent of it 2570.
  if (percentage <= 100) c = (c * percentage + 50) / 100;
  return UInt16(c);
}

void Hand(const AutoSHMidtoneData* r, UInt32 flag, std::size_t word) {
  if (r->sequence) r->sequence->updateParameters(r->uisb, long(flag), r->uipb, 0);
  // The stage is recorded even without a sequence. The on bit and the tool's bits stay: 0x0101 at
  // stage 2 becomes 0x0105.
  SetStage(r->uisb, word, r->stage);
}

void StoreLch(const AutoSHMidtoneData* r, const IMAGEBUF& image) {
  UISB* s = r->uisb;
  if (IsOn(s, uisb::kLchWBAuto)) {
    int bits = 0;
    const bool lch = image.format == kIBFormatLCH;
    if (lch)
      bits = image.depth / 3;
    else if (s->s16(uisb::kImageType) == 2 && image.format == kIBFormatRGB)
      bits = image.depth;
    else if (s->s16(uisb::kImageType) == 2 && image.format == kIBFormatcrgb)
      bits = image.depth / 3;
    // With bits still 0 the format is not handled: nothing is stored and the stage stays, so the
    // function remains due.
    if (bits > 0) {
      s->set16(uisb::kLchShadowL, WidenTo16(r->shadow, bits));
      s->set16(uisb::kLchHighlightL, WidenTo16(r->highlight, bits));
      if (lch) {
        s->set16(uisb::kLchShadowC, NeutralChroma(r->shadowChroma, bits, r->shadowNeutral));
        s->set16(uisb::kLchShadowH, WidenTo16(r->shadowHue, bits));
        s->set16(uisb::kLchHighlightC, NeutralChroma(r->highlightChroma, bits, r->highlightNeutral));
        s->set16(uisb::kLchHighlightH, WidenTo16(r->highlightHue, bits));
      }
      Hand(r, kAutoLchWhiteBlack, uisb::kLchWBAuto);
    }
  }
  if (IsOn(s, uisb::kGradAuto)) {
    s->set16(uisb::kGradGamma, UInt16(r->midtone));
    s->set16(uisb::kGradMode, 3);
    Hand(r, kAutoLchGradation, uisb::kGradAuto);
  }
}

void StoreClassic(const AutoSHMidtoneData* r, const IMAGEBUF& image) {
  UISB* s = r->uisb;
  if (IsOn(s, uisb::kWhiteBlackAuto)) {
    const int bits = ClassicSampleBits(image);
    const UInt16 shadow = WidenTo16(r->shadow, bits), highlight = WidenTo16(r->highlight, bits);
    s->set16(uisb::kShadow, shadow);
    s->set16(uisb::kHighlight, highlight);
    s->set16(uisb::kCMYKShadow, shadow);
    s->set16(uisb::kCMYKHighlight, highlight);
    s->set16(uisb::kLabShadow, shadow);
    s->set16(uisb::kLabHighlight, highlight);
    // Word 0 of each group takes the measured level; the single channels go back to the full
    // range, so only the combined word clips.
    for (std::size_t c = 1; c <= 3; ++c) {
      s->set16(uisb::kShadow + 2 * c, 0);
      s->set16(uisb::kHighlight + 2 * c, 65535);
    }
    for (std::size_t c = 1; c <= 4; ++c) {
      s->set16(uisb::kCMYKShadow + 2 * c, 0);
      s->set16(uisb::kCMYKHighlight + 2 * c, 65535);
    }
    Hand(r, kAutoWhiteBlack, uisb::kWhiteBlackAuto);
  }
  if (IsOn(s, uisb::kCurveAuto)) {
    s->set16(uisb::kGamma, UInt16(r->midtone));
    for (std::size_t c = 1; c <= 3; ++c) s->set16(uisb::kGamma + 2 * c, 100);
    s->setS16(uisb::kCurveMethod, 3);
    Hand(r, kAutoCurves, uisb::kCurveAuto);
  }
}

}  // namespace

SInt16 doAutoSHMidtone(AutoSHMidtoneData** data, LONGRECT*, LONGRECT* band, IMAGEBUF* bandImage) {
  AutoSHMidtoneData* r = RecordOf<AutoSHMidtoneData>(reinterpret_cast<Handle>(data), kFamilySHMidtone);
  if (!r || !bandImage || !r->uisb) return 0;
  HandleStateLock lock(reinterpret_cast<Handle>(data));
  IMAGEBUF image = AnalysedImage(r->rect, r->uisb, band, bandImage);
  UInt16 shadow = 0, highlight = 0;
  SInt16 midtone = 0;
  // The clips become fractions: 1, a hundredth of a percent, is passed as 0.0001.
  const SInt16 answer = SInt16(LCH_AutoShadowHiliteMidtone(&image, float(r->blackClip) / 10000.0f,
                                                           float(r->whiteClip) / 10000.0f, &shadow, &highlight,
                                                           &midtone));
  // A failed measurement leaves the record, the settings and the stages as they were.
  if (!answer) return 0;
  r->shadow = shadow;
  r->highlight = highlight;
  r->midtone = midtone;
  if (LchToolMode(r->uipb ? r->uipb : BaseGetUIPB()))
    StoreLch(r, image);
  else
    StoreClassic(r, image);
  return answer;
}
