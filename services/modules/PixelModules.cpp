// SPDX-License-Identifier: GPL-3.0-or-later
// The invert, mirror and saturation modules: one setting each, read at start.
#include <servicore/PixelModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleGeometry.h"

#include <pixelmill/Invert.h>
#include <pixelmill/Mirror.h>
#include <pixelmill/Saturation.h>

namespace {

const SSEQContinueInfo* ContinueInfo(const SSEQPacket* p) {
  return reinterpret_cast<const SSEQContinueInfo*>(p->data);
}

}  // namespace

// ---- SettingModule -----------------------------------------------------------------

SettingModule::SettingModule(const ModuleDesc* entry, KVsaNode** node, UInt32 weight, Block block,
                             std::size_t offset, InPlaceOp op)
    : TransferModule(entry, node), fBlock(block), fOffset(offset), fOp(op) {
  fBufferUse = kInPlace;
  fWeight = weight;
}

// The setting is read once here and held for the run, so a later change to the block counts from
// the next start. A missing block gives 0, which turns the module off. The block pointers come
// from doPreScanParams, which must have run before.
SSEQPacket* SettingModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransferModule::doPreStart(p, spare, result);
  if (fBlock == Block::kJob)
    fSetting = fUISB ? fUISB->s16(fOffset) : 0;
  else
    fSetting = fUIPB ? fUIPB->s16(fOffset) : 0;
  return next;
}

// A zero setting sends TransferModule::doPostContinue down its plain copy, so the strip still
// moves on, unchanged.
bool SettingModule::isModuleEnable() { return (fStateFlags & kEnabled) != 0 && fSetting != 0; }

// The base brings the strip into the output buffer, or finds it there already, and fOp then
// changes it in place. That is why fOp needs just one image and one rectangle.
SInt16 SettingModule::doProcessing(SSEQPacket* p) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  const SSEQContinueInfo* info = ContinueInfo(p);
  if (!info || !own()) return TestRetVal(kSSEQParamErr);
  // A failed copy leaves the downstream strip stale: working on it would
  // hand on rows of an earlier strip as if processed.
  SInt16 result = TransferModule::doProcessing(p);
  if (result != 1) return result;
  const LONGRECT strip = modules::AtOrigin(info->returned);
  lockXactionDescs();
  result = SInt16(fOp(&out()->image, &strip));
  unlockXactionDescs();
  return TestRetVal(result);
}

InvertModule::InvertModule(const ModuleDesc* entry, KVsaNode** node)
    : SettingModule(entry, node, 2, Block::kGlobal, uipb::kInvertSetting, IPNotBWImage) {}

MirrorModule::MirrorModule(const ModuleDesc* entry, KVsaNode** node)
    : SettingModule(entry, node, 2, Block::kJob, uisb::kMirror, IPMirror) {}

// ---- SatModule ---------------------------------------------------------------------

SatModule::SatModule(const ModuleDesc* entry, KVsaNode** node)
    : SettingModule(entry, node, 5, Block::kJob, uisb::kSaturation, nullptr) {}

// Reads the input and writes the output in one call, so no copy comes first. This class passes a
// null fOp, so SettingModule's version must not run for it. Invert and mirror merely need a
// non-zero setting; here the value itself goes to the call.
SInt16 SatModule::doProcessing(SSEQPacket* p) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  const SSEQContinueInfo* info = ContinueInfo(p);
  if (!info || !own()) return TestRetVal(kSSEQParamErr);
  const LONGRECT strip = modules::AtOrigin(info->returned);
  lockXactionDescs();
  const SInt16 result = SInt16(IPApplySat(&own()->image, &out()->image, &strip, &strip, fSetting));
  unlockXactionDescs();
  return TestRetVal(result);
}
