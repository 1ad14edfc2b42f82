// SPDX-License-Identifier: GPL-3.0-or-later
// What the automatic-function units share: the automatic words of the
// settings block, the parameter-block values they read, the record families
// and the arithmetic of stages and sample widths.
#pragma once

#include <glimmerset/AutoFunctions.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <utilkit/HandleStateLock.h>

#include <cstddef>

namespace autofn {

// Automatic word bits.
constexpr UInt16 kOn = 0x0001;
constexpr UInt16 kStageBits = 0x001E;
constexpr UInt16 kToolBits = 0xFFE0;

// Parameter block: the tool mode (1 LCH tools) and sixteen clip amounts,
// the shadow clips and then the highlight clips, each group of eight in the
// white/black-point preferences' order: red, green, blue, cyan, magenta,
// yellow, black and last the master (combined) channel.
constexpr std::size_t kToolMode = uipb::kAutoCorrectionMode;
constexpr std::size_t kClipAmounts = uipb::kWhiteBlackPrefs;
enum : int {
  kShadowClips = 0,
  kDefaultWhiteClip = 7,  // the shadow group's master
  kHighlightClips = 8,
  kDefaultBlackClip = 15,  // the highlight group's master
};
// The clip amount of a group for histogram channel c (0 combined, 1 red,
// 2 green, 3 blue).
constexpr int ClipOfChannel(int group, int c) { return group + (c == 0 ? 7 : c - 1); }

// Families (the module type each attaches to).
constexpr OSType kFamilyCallbacks = FourCC("auto");
constexpr OSType kFamilyColorCast = FourCC("alcc");
constexpr OSType kFamilyRestoration = FourCC("acrl");
constexpr OSType kFamilyNegColorCast = FourCC("ancc");
constexpr OSType kFamilyPicker = FourCC("nlcc");
constexpr OSType kFamilySHMidtone = FourCC("ashm");

// The record of `family` behind a handle, or null for any other handle.
template <class Record>
Record* RecordOf(Handle h, OSType family) {
  if (!h || !IsHandleValid(h) || GetHandleSize(h) != Size(sizeof(Record)) || !*h) return nullptr;
  Record* r = reinterpret_cast<Record*>(*h);
  return r->family == family ? r : nullptr;
}

inline bool IsOn(const UISB* uisb, std::size_t word) { return (uisb->u16(word) & kOn) != 0; }
inline SInt16 StageOf(const UISB* uisb, std::size_t word) { return SInt16((uisb->u16(word) & kStageBits) >> 1); }
// On and computed at a lower stage than `stage`.
inline bool IsDue(const UISB* uisb, std::size_t word, SInt16 stage) {
  return IsOn(uisb, word) && stage > StageOf(uisb, word);
}
inline void SetStage(UISB* uisb, std::size_t word, SInt16 stage) {
  uisb->set16(word, UInt16((uisb->u16(word) & 0xFFE1) | ((stage * 2) & kStageBits)));
}
inline bool LchToolMode(const UIPB* uipb) { return uipb && uipb->s16(kToolMode) == 1; }
inline UInt16 ClipAmount(const UIPB* uipb, int index) {
  return uipb ? uipb->u16(kClipAmounts + 2 * std::size_t(index)) : 1;
}

// A sample of `bits` bits (1 to 16) on the 16-bit scale by repeating its
// bits, kept to 16 bits: v x 257 for 8 bits, v itself for 16.
inline UInt16 WidenTo16(UInt32 v, int bits) {
  if (bits <= 0 || bits >= 16) return UInt16(v);
  UInt32 wide = v << (16 - bits);
  if (bits >= 8) wide += v >> (2 * (bits - 8));
  return UInt16(wide);
}
// An 8-bit value on the 16-bit scale, rounded: (v x 65535 + 127) / 255.
inline UInt16 Scale8To16(UInt32 v) { return UInt16((v * 65535u + 127u) / 255u); }

// The image an analysis looks at: the part of the band inside the record's
// rectangle (the job's frame when the rectangle is empty), or the whole
// band when that part is empty, is the whole band, or cannot be viewed.
IMAGEBUF AnalysedImage(const LONGRECT& recordRect, const UISB* uisb, const LONGRECT* band, IMAGEBUF* bandImage);

}  // namespace autofn
