// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen's record and the settings blocks.
#include <glimmerset/CurveData.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <algorithm>

namespace {

// Carries curves, gammas and the chosen channel between a curves screen's record and the settings
// blocks, in both directions. The job's image type picks a table of offsets that says how many
// channels there are and where each gamma and curve sits; both directions use the same tables, so
// they stay in step. No length is stored with a curve: it ends at the first point whose input
// fails to rise, and copying keeps that ending.
struct ChannelPlaces {
  int channels;
  std::size_t gamma[kCurveChannels];
  std::size_t curve[kCurveChannels];
};

// Only the first "channels" entries of a table count; the rest are zero. Types outside 2 to 7 give
// null, which callers must test for.
const ChannelPlaces* PlacesFor(SInt16 imageType) {
  static constexpr ChannelPlaces grey{1, {uisb::kGamma}, {uisb::kCurveMaster}};
  static constexpr ChannelPlaces rgb{
      4,
      {uisb::kGamma, uisb::kGamma + 2, uisb::kGamma + 4, uisb::kGamma + 6},
      {uisb::kCurveMaster, uisb::kCurveRed, uisb::kCurveGreen, uisb::kCurveBlue}};
  static constexpr ChannelPlaces cmyk{
      5,
      {uisb::kCMYKGamma, uisb::kCMYKGamma + 2, uisb::kCMYKGamma + 4, uisb::kCMYKGamma + 6, uisb::kCMYKGamma + 8},
      {uisb::kCurveCMYKMaster, uisb::kCurveCyan, uisb::kCurveMagenta, uisb::kCurveYellow, uisb::kCurveBlack}};
  static constexpr ChannelPlaces lab{1, {uisb::kLabGamma}, {uisb::kCurveLightness}};
  switch (imageType) {
    case 2: return &grey;
    case 3: case 4: case 7: return &rgb;
    case 5: return &cmyk;
    case 6: return &lab;
    default: return nullptr;
  }
}

void ReadCurve(const UISB& job, std::size_t at, UPOINT* curve) {
  for (std::size_t i = 0; i < kCurvePoints; ++i) curve[i] = UPOINT{job.u16(at + 4 * i), job.u16(at + 4 * i + 2)};
}

void WriteCurve(UISB& job, std::size_t at, const UPOINT* curve) {
  for (std::size_t i = 0; i < kCurvePoints; ++i) {
    job.set16(at + 4 * i, curve[i].output);
    job.set16(at + 4 * i + 2, curve[i].input);
  }
}

}  // namespace

// Inputs 0, 64, 255, 0 count as 3 points, since the last one does not rise. A null curve, or one
// whose first input is not 0, counts as 0.
int CurvePointCount(const UPOINT* curve) {
  if (!curve || curve[0].input != 0) return 0;
  int n = 1;
  while (n < kMaxCurvePoints && curve[n].input > curve[n - 1].input) ++n;
  return n;
}

int CopyCurveValues(const UPOINT* from, UPOINT* to) {
  if (!from || !to) return 0;
  const int n = std::max(CurvePointCount(from), 1);
  std::copy(from, from + n, to);
  // Input 0 cannot rise above the point before it, so this point ends the count. A full curve
  // needs no end mark.
  if (n < kMaxCurvePoints) to[n] = UPOINT{0, 0};
  return 1;
}

SInt32 GetMaxZoomLevel(SInt16 depth) {
  // Depth 8 shifts by 2, giving 400 / 3 = 133. Depths up to 6 give 33, and the shift stops growing
  // at depth 22.
  const int shift = std::clamp<int>(depth - 6, 0, 16);
  return SInt32((100LL << shift) / 3);
}

int CurveChannelCount(SInt16 imageType) {
  const ChannelPlaces* places = PlacesFor(imageType);
  return places ? places->channels : 0;
}

SInt16 CurveScreenData2SettingBlocks(const CurveData* record, UISB* job, UIPB* params) {
  if (!record || !job || !params) return 0;
  params->setS16(uipb::kToneChannel, record->channel);
  job->setS16(uisb::kCurveMethod, record->method);
  job->setS16(uisb::kCurveMethodValue, record->tool);
  const ChannelPlaces* places = PlacesFor(job->s16(uisb::kImageType));
  // By now the channel, method and tool are already stored, even though the result is 0.
  if (!places) return 0;
  for (int c = 0; c < places->channels; ++c) {
    job->setS16(places->gamma[c], record->gamma[c]);
    UPOINT stored[kMaxCurvePoints];
    // The job's points are read first so that those beyond the new curve's end mark are written
    // back unchanged.
    ReadCurve(*job, places->curve[c], stored);
    CopyCurveValues(record->curves[c], stored);
    WriteCurve(*job, places->curve[c], stored);
  }
  return 1;
}

SInt16 SettingBlocks2CurveScreenData(const UISB* job, const UIPB* params, CurveData* record) {
  if (!record || !job || !params) return 0;
  record->method = job->s16(uisb::kCurveMethod);
  record->tool = job->s16(uisb::kCurveMethodValue);
  const ChannelPlaces* places = PlacesFor(job->s16(uisb::kImageType));
  const int channels = places ? places->channels : 1;
  // A channel of 4 saved with type 5 becomes 3 for type 3. An unknown type leaves channel 0 as the
  // one choice.
  record->channel = std::clamp<SInt16>(params->s16(uipb::kToneChannel), 0, SInt16(channels - 1));
  if (!places) return 0;
  for (int c = 0; c < places->channels; ++c) {
    record->gamma[c] = job->s16(places->gamma[c]);
    UPOINT stored[kMaxCurvePoints];
    ReadCurve(*job, places->curve[c], stored);
    CopyCurveValues(stored, record->curves[c]);
  }
  return 1;
}
