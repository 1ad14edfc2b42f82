// SPDX-License-Identifier: GPL-3.0-or-later
// The diffusion and threshold modules: line art from grey or colour strips.
#include <servicore/HalftoneModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"
#include "ModuleGeometry.h"

#include <pixelmill/ImageMode.h>

using modules::AtOrigin;
using pipeline::Arg;

namespace {

constexpr SInt16 kFloydEven[] = {0, 0, 7, 3, 5, 1};
constexpr SInt16 kFloydOdd[] = {0, 0, 8, 3, 4, 1};
constexpr SInt16 kJarvisEven[] = {0, 0, 0, 7, 5, 3, 5, 7, 5, 3, 1, 3, 5, 3, 1};
constexpr SInt16 kJarvisOdd[] = {0, 0, 0, 8, 4, 2, 4, 8, 4, 2, 1, 2, 4, 2, 1};

// Any of the low 24 bits of the init flags asks for grey input.
bool WantsGrey(UInt32 initFlags) { return (initFlags & 0x00FFFFFFu) != 0; }

// The strip of a continue packet at the origin, or null without a record.
const SSEQContinueInfo* Strip(const SSEQPacket* p, LONGRECT* strip) {
  const auto* info = Arg<SSEQContinueInfo>(p->data);
  if (info) *strip = AtOrigin(info->returned);
  return info;
}

}  // namespace

const DiffPattern diffPatColor = {0, "Floyd and Steinberg", 3, 2, {4, 4}, 16, kFloydEven, kFloydOdd, 128, 255, 0};
const DiffPattern diffPatBW = {0, "Jarvis, Judice, and Ninke", 5, 3, {4, 4}, 45, kJarvisEven, kJarvisOdd, 128, 255, 0};

// ---- DiffusionModule ------------------------------------------------------------

DiffusionModule::DiffusionModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 7;
}

DiffusionModule::~DiffusionModule() { disposeState(); }

SInt16 DiffusionModule::disposeState() {
  // Called without an image, the diffusion disposes of the state it made.
  const SInt16 result = SInt16(IPDoDiffusion(&fState, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr));
  fState = nullptr;
  return result;
}

void DiffusionModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  TransferModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActFinish) *post = AsPost(&DiffusionModule::doPostFinish);
}

SSEQPacket* DiffusionModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  disposeState();
  return TransferModule::doPreInit(p, spare, result);
}

SSEQPacket* DiffusionModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (auto* uisb = Arg<UISB>(p->data)) {
    const bool grey = WantsGrey(fInitFlags);
    IPDepthFormat2SettingBlocks(uisb, Arg<UIPB>(p->data2), grey ? 8 : 24, grey ? 0 : 1);
  }
  TransferModule::doPreScanParams(p, spare, result);
  fMode = 1;
  fKernel = &diffPatBW;
  return p;
}

SSEQPacket* DiffusionModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  result = TestRetVal(disposeState());
  if (result < 0) return p;
  return TransferModule::doPreStart(p, spare, result);
}

SInt16 DiffusionModule::doProcessing(SSEQPacket* p) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  LONGRECT strip{};
  if (!Strip(p, &strip) || !own()) return TestRetVal(kSSEQParamErr);
  lockXactionDescs();
  const SInt32 status =
      IPDoDiffusion(&fState, kDiffTwoLevels, fMode, fKernel, &own()->image, &out()->image, &strip, &strip);
  unlockXactionDescs();
  return TestRetVal(SInt16(status));
}

SInt16 DiffusionModule::doPostFinish(SSEQPacket*) { return TestRetVal(disposeState()); }

// ---- ThresholdModule -------------------------------------------------------------

ThresholdModule::ThresholdModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 2;
}

SSEQPacket* ThresholdModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  const bool grey = WantsGrey(fInitFlags);
  fColourInput = grey ? 0 : 1;
  if (auto* uisb = Arg<UISB>(p->data)) {
    IPDepthFormat2SettingBlocks(uisb, Arg<UIPB>(p->data2), grey ? 8 : 24, grey ? 0 : 1);
    // Line art is never descreened.
    uisb->setS16(uisb::kDescreen, 0);
  }
  return TransferModule::doPreScanParams(p, spare, result);
}

SSEQPacket* ThresholdModule::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SSEQPacket* next = TransferModule::doPreStart(p, spare, result);
  fLevel = fUISB ? fUISB->s16(uisb::kThreshold) : 128;
  // A negative's line art is inverted so that it comes out positive. The
  // parameter block's word at the invert setting's place is the preview's
  // effect preference, which must not change what a scan writes.
  fInvert = fUIPB && fUIPB->s16(uipb::kMaterial) == kMaterialNegative && !(fInitFlags & kPositiveInput) ? 1 : 0;
  return next;
}

SInt16 ThresholdModule::doProcessing(SSEQPacket* p) {
  if (!out()) return TestRetVal(kSSEQNoOutputErr);
  LONGRECT strip{};
  if (!Strip(p, &strip) || !own()) return TestRetVal(kSSEQParamErr);
  const UInt16 level = UInt16(fLevel) | (fInvert ? kIPThresholdInvert : 0);
  lockXactionDescs();
  const SInt32 status =
      IPImageMode(kIPModeText, fColourInput, std::intptr_t(level), &own()->image, &out()->image, &strip, &strip);
  unlockXactionDescs();
  return TestRetVal(SInt16(status));
}
