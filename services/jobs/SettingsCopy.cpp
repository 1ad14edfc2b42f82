// SPDX-License-Identifier: GPL-3.0-or-later
// Copying settings blocks: the whole record with its external blocks, or
// the field groups of the tools chosen by change flags.
#include <servicore/SettingsBlocks.h>

#include "CurveBlock.h"

#include <toolbox/Errors.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace uisb;

struct Range {
  UInt16 offset;
  UInt16 length;
};

// The fields each change-flag bit copies. Lists end at the first zero.
struct GroupFields {
  UInt32 bit;
  Range ranges[5];
  UInt16 curves[10];
  UInt16 name;
  SInt8 block;  // external block whose handle travels with the group, or -1
};

constexpr GroupFields kGroups[] = {
    {0x2, {{kBrightness, 4}}, {}, kNameBrightness, -1},
    {0x4, {{kThreshold, 2}}, {}, kNameBrightness, -1},
    {0x8, {{kShadow, 16}, {kCMYKShadow, 20}, {kLabShadow, 4}, {kWhiteBlackAuto, 2}}, {}, kNameWhiteBlack, -1},
    {0x10,
     {{kCurveMethod, 2}, {kGamma, 8}, {kCMYKGamma, 10}, {kLabGamma, 2}, {kCurveAuto, 2}},
     {kCurveMaster, kCurveRed, kCurveGreen, kCurveBlue, kCurveCMYKMaster, kCurveCyan, kCurveMagenta, kCurveYellow,
      kCurveBlack, kCurveLightness},
     kNameToneCurve,
     -1},
    {0x100, {{kDCRSwitch, 2}}, {}, 0, -1},
    {0x200, {{kAutoFlags, 2}}, {}, 0, -1},
    {0x400, {{kRadius, 2}, {kAngle, 2}, {kColorCorrectionMode, 2}}, {}, kNameColorCorrection, -1},
    {0x800, {{kSaturation, 2}, {kColorCorrectionMode, 2}}, {}, kNameColorCorrection, -1},
    {0x1000, {{kFilterSpec, kFSSpecStoredSize}}, {}, kNameFilter, kBlockFilterSettings},
    {0x8000, {{kDescreen, 2}}, {}, kNameDescreen, -1},
    {0x10000, {{kAutoFlags, 18}, {kDensityExtra, 16}}, {}, kNameDensityRange, -1},
    {0x20000, {{kNegFilmType, 2}}, {}, 0, -1},
    {0x40000, {{kPaletteMethod, 2}, {kDithering, 2}}, {}, 0, kBlockPalette},
    {0x100000, {{kProfileSetRef, 4}, {kScannerProfile, kFSSpecStoredSize}}, {}, 0, -1},
    {0x400000, {{kNegCastAuto, 8}}, {}, 0, -1},
    {0x800000, {{kNegCurveOn, 2}}, {kCurveNegative}, 0, -1},
    {0x1000000, {{kLchWBAuto, 24}}, {}, kNameLchWhiteBlack, -1},
    {0x2000000, {{kGradAuto, 6}, {kGradFlags, 6}}, {kCurveGradation}, kNameLchGradation, -1},
    {0x4000000, {{kSatAuto, 4}, {kSatRange, 2}}, {kCurveSaturation}, kNameLchSaturation, -1},
    {0x8000000, {{kCastAuto, 10}}, {}, kNameLchCast, -1},
    {0x10000000, {}, {}, kNameSelective, -1},
    {0x20000000, {{kRestoreAuto, 18}}, {}, 0, -1},
};

void Move(const UISB* src, UISB* dst, std::size_t offset, std::size_t length) {
  std::memmove(dst->at(offset), src->at(offset), length);
}

// A setting name: the length byte and its characters, never more than the
// 31 its field holds.
void CopyName(const UISB* src, UISB* dst, std::size_t offset) {
  const UInt8 length = std::min<UInt8>(src->u8(offset), kStr31Size - 1);
  dst->set8(offset, length);
  std::memmove(dst->at(offset + 1), src->at(offset + 1), length);
}

void CopySelectiveSets(const UISB* src, UISB* dst) {
  Move(src, dst, kSelCount, 2);
  // A stored count can claim more sets than the record holds.
  const std::size_t sets = std::min<std::size_t>(src->u16(kSelCount), kSelectiveSets);
  for (std::size_t i = 0; i < sets; ++i) {
    Move(src, dst, kSelColor + 2 * i, 2);
    for (std::size_t triple : {kSelTriple1, kSelTriple2, kSelTriple3, kSelTriple4})
      Move(src, dst, triple + 6 * i, 6);
  }
}

// The destination takes the source's block handle, duplicated when any
// block is asked for. A failed duplicate leaves the slot empty.
OSErr CopyGroupBlock(const UISB* src, UISB* dst, int block, UInt32 mask) {
  const UInt32 srcID = src->blockID(block);
  const UInt32 dstID = dst->blockID(block);
  if (dstID != 0 && dstID != srcID) {
    if (Handle old = dst->blockHandle(block)) DisposeHandle(old);
    dst->setBlockHandle(block, nullptr);
  }
  Handle h = src->blockHandle(block);
  if (!h) {
    dst->setBlockHandle(block, nullptr);
    return noErr;
  }
  if (mask != 0) {
    const OSErr err = HandToHand(&h);
    if (err != noErr) {
      dst->setBlockHandle(block, nullptr);
      return err;
    }
  }
  dst->setBlockHandle(block, h);
  return noErr;
}

// A copy of the source's block, made byte by byte when HandToHand cannot
// (keeping the source's lock state); null with the error when neither works.
Handle DuplicateBlock(Handle source, OSErr* err) {
  Handle copy = source;
  *err = HandToHand(&copy);
  if (*err == noErr) return copy;
  const OSErr duplicateErr = *err;
  const Size size = GetHandleSize(source);
  if (size < 1) {
    *err = noErr;
    return nullptr;
  }
  Handle made = NewHandle(size);
  if (!made) {
    *err = duplicateErr;
    return nullptr;
  }
  const SignedByte state = HGetState(source);
  HLock(source);
  std::memcpy(*made, *source, size_t(size));
  HSetState(source, state);
  *err = noErr;
  return made;
}

OSErr CopyWhole(const UISB* src, UISB* dst, UInt32 mask) {
  for (int i = 0; i < kExternalBlockCount; ++i) {
    const UInt32 dstID = dst->blockID(i);
    if (dstID != 0 && dstID != src->blockID(i))
      if (Handle old = dst->blockHandle(i)) DisposeHandle(old);
  }
  std::memmove(dst->bytes, src->bytes, kUISBSize);
  OSErr result = noErr;
  for (int i = 0; i < kExternalBlockCount; ++i) {
    Handle source = src->blockHandle(i);
    if (!source) {
      // A slot naming a disposed handle must not travel on.
      dst->clearBlock(i);
      continue;
    }
    if (!(mask & (1u << i))) continue;  // shared with the source
    if (result != noErr) {
      dst->clearBlock(i);
      continue;
    }
    OSErr err = noErr;
    Handle copy = DuplicateBlock(source, &err);
    if (err != noErr) {
      dst->setBlockHandle(i, nullptr);
      result = err;
    } else if (!copy) {
      dst->clearBlock(i);
    } else {
      dst->setBlockHandle(i, copy);
    }
  }
  return result;
}

OSErr CopyGroups(const UISB* src, UISB* dst, UInt32 flags, UInt32 mask) {
  OSErr result = noErr;
  for (const GroupFields& g : kGroups) {
    if (!(flags & g.bit)) continue;
    for (const Range& r : g.ranges)
      if (r.length) Move(src, dst, r.offset, r.length);
    for (UInt16 curve : g.curves)
      if (curve) CopyT3CurveHandleFields(src->at(curve), dst->at(curve));
    if (g.bit == 0x10000000) CopySelectiveSets(src, dst);
    if (g.name) CopyName(src, dst, g.name);
    if (g.block >= 0) {
      const OSErr err = CopyGroupBlock(src, dst, g.block, mask);
      if (result == noErr) result = err;
    }
  }
  return result;
}

}  // namespace

SInt16 CopyT3CurveHandleFields(const UInt8* src, UInt8* dst) {
  std::memmove(dst, src, 4);
  if (CurveInput(src, 0) != 0) return 1;
  for (std::size_t i = 0;; ++i) {
    std::memmove(dst + 4 * (i + 1), CurvePoint(src, i + 1), 4);
    if (i + 2 >= kCurvePoints) break;  // the block holds 32 points
    if (CurveInput(src, i + 1) >= CurveInput(src, i + 2)) break;
  }
  return 1;
}

OSErr CopyUISB2UISB(const UISB* src, UISB* dst, SInt32 flags, UInt32 mask) {
  // Copying a record onto itself changes nothing (and must not duplicate
  // the blocks it owns).
  if (!src || !dst || src == dst) return noErr;
  if (flags < 0) return CopyWhole(src, dst, mask);
  return CopyGroups(src, dst, UInt32(flags), mask);
}

OSErr CopyUISB2UISB(const UISB* src, UISB* dst, SInt32 flags) { return CopyUISB2UISB(src, dst, flags, kAllBlocksMask); }
