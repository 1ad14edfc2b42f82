// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableCurve.h>

#include <toolbox/Errors.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The number of points of a valid list, or -1.
int ValidPoints(const UPOINT* list) {
  if (!list || list[0].input != 0 || list[1].input < kFTMinPointSpacing) return -1;
  int n = 2;
  for (; n < kMaxCurvePoints; ++n) {
    if (list[n].input <= list[n - 1].input) break;
    if (list[n].input - list[n - 1].input < kFTMinPointSpacing) return -1;
  }
  return n;
}

struct FourLists {
  UPOINT lists[4][kMaxCurvePoints];
};

void Save(const FTB_CurveData& data, FourLists& saved) {
  std::memcpy(saved.lists[0], data.master, sizeof data.master);
  std::memcpy(saved.lists[1], data.red, sizeof data.red);
  std::memcpy(saved.lists[2], data.green, sizeof data.green);
  std::memcpy(saved.lists[3], data.blue, sizeof data.blue);
}

void Restore(FTB_CurveData& data, const FourLists& saved) {
  std::memcpy(data.master, saved.lists[0], sizeof data.master);
  std::memcpy(data.red, saved.lists[1], sizeof data.red);
  std::memcpy(data.green, saved.lists[2], sizeof data.green);
  std::memcpy(data.blue, saved.lists[3], sizeof data.blue);
}

// Whether a step from `before` to `after` keeps a list's rules: it still
// starts at input 0 and holds `count` points in rising input, and no two
// neighbours that lay at least the spacing apart come closer than it.
// Neighbours that already lay closer (the dense end of a film's curve) may
// move as long as their order holds.
bool KeepsSpacing(const UPOINT* before, const UPOINT* after, int count) {
  if (after[0].input != 0 || count < 2 || count > kMaxCurvePoints) return false;
  for (int i = 1; i < count; ++i) {
    const int was = int(before[i].input) - int(before[i - 1].input);
    const int now = int(after[i].input) - int(after[i - 1].input);
    if (now <= 0 || (now < kFTMinPointSpacing && was >= kFTMinPointSpacing)) return false;
  }
  return count == kMaxCurvePoints || after[count].input <= after[count - 1].input;
}

bool StepKeepsSpacing(const FourLists& before, const FTB_CurveData& after, int count) {
  const UPOINT* lists[4] = {after.master, after.red, after.green, after.blue};
  for (int c = 0; c < 4; ++c)
    if (!KeepsSpacing(before.lists[c], lists[c], count)) return false;
  return true;
}

}  // namespace

SInt32 CheckAllPoint(const UPOINT* master, const UPOINT* red, const UPOINT* green, const UPOINT* blue,
                     short count) {
  for (const UPOINT* list : {master, red, green, blue})
    if (ValidPoints(list) != count) return -1;
  return 0;
}

unsigned short FilmTableLutC2HndlC(short bits, unsigned short value) {
  if (bits > 16) return 0;
  const int shift = 16 - bits;
  if (shift >= 32) return 0;
  const SInt64 v = SInt64(value) << shift;
  return v > 65535 ? 65535 : static_cast<unsigned short>(v);
}

SInt16 FilmTableChannelMask(SInt16 channel) {
  switch (channel) {
    case kFTChannelRed: return kNegRed;
    case kFTChannelGreen: return kNegGreen;
    case kFTChannelBlue: return kNegBlue;
    default: return kNegAllChannels;
  }
}

UPOINT LimitDragPoint(UPOINT start, UPOINT next, UInt16 previousInput, UInt16 nextInput) {
  if (std::abs(int(next.output) - int(start.output)) > kFTOutputJumpLimit)
    next.output = start.output > kFTOutputJumpLimit ? 65535 : 0;
  // A point that already lies closer to a neighbour than the spacing keeps
  // its input on that side (it may still move up and down).
  const int low = std::min(int(previousInput) + kFTMinPointSpacing + 1, int(start.input));
  const int high = std::max(int(nextInput) - kFTMinPointSpacing - 1, int(start.input));
  if (int(next.input) < int(previousInput) + kFTMinPointSpacing)
    next.input = static_cast<UInt16>(std::max(int(next.input), low));
  if (int(next.input) > int(nextInput) - kFTMinPointSpacing)
    next.input = static_cast<UInt16>(std::min(int(next.input), high));
  return next;
}

SInt32 ApplyFilmTableDragStep(FTB_CurveData& data, SInt16 index, short count, UPOINT start, UPOINT next,
                              bool onePoint) {
  UPOINT* active = ChannelPoints(data, data.channel);
  if (!data.filmTable || !active || index < 0 || index >= kMaxCurvePoints) return paramErr;
  // The lists as they were before the step: a rejected step goes back to
  // them whole.
  FourLists saved;
  Save(data, saved);
  active[index] = next;
  const SInt16 mask = FilmTableChannelMask(data.channel);
  SInt32 err;
  if (onePoint)
    err = NEG_UpdateOneCurvePoint(data.filmTable, mask, index, PackUPoint(start), PackUPoint(next), data.red,
                                  data.green, data.blue, data.master);
  else
    err = NEG_UpdateAllCurvePoints(data.filmTable, mask, PackUPoint(start), PackUPoint(next), data.red,
                                   data.green, data.blue, data.master);
  if (err == noErr && StepKeepsSpacing(saved, data, count)) return 0;
  Restore(data, saved);
  NEG_UpdateFilmTable(data.filmTable, data.red, data.green, data.blue);
  NEG_LoadFilmTable(data.filmTable, data.red, data.green, data.blue, data.master);
  return -1;
}
