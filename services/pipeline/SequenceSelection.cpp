// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence selection and the sequence cache: identifiers from the purpose
// and the job, the module-table resource type, the job's sequence image
// type, the scanner policy answers and the cache of built sequences.
#include <servicore/EngineCalls.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <toolbox/Endian.h>

#include <new>

namespace {

// Packs a request's image type, depths, action and screen into a 16-bit resource identifier, while
// the colour space picks the resource type. SCListGetSC first walks the list for a node that fits
// the request; only on a miss does it load the module table, build and initialise an SSEQ on it
// and add both as a node. From then on the list owns the pair, and the dispose and flush calls
// free it. The policy half answers from the scanner where it can, else from a resource, else from
// constants, and reaches other code through the table set by SQID_InstallScanPolicy. The last
// depth word is the one value kept between calls outside a list.
constexpr long kSourceReadyTicks = 1200;
constexpr UInt16 kIDImageTypeMask = 0x000F;

// Base of the identifier by source.
UInt16 SourceBase(SQSC_Source source) {
  switch (source) {
    case kSQSCFinalScan: return 0x1000;
    case kSQSCPreviewWindow: return 0x2000;
    case kSQSCScanJobWindow: return 0x3000;
    case kSQSCInfoWindow: return 0x4000;
    case kSQSCToolScreen: return 0x6000;
    default: return 0;
  }
}

// The engine's last depth word, kept for the process.
UInt16 gPreviewDepthFlags = 0x80;

// Values of the resolution-policy resource, by index.
enum : SInt16 { kPolicyMaxPreview = 0, kPolicyMaxScan = 1, kPolicyMinPreview = 2, kPolicyMinScan = 3, kPolicyScaling = 5 };

// The fallback covers a missing or too short resource only; a stored zero is returned as zero.
UInt32 PolicyValue(SInt16 index, UInt32 fallback) {
  UInt32 v = 0;
  return getValueFromFrameResource(index, &v) == 1 ? v : fallback;
}

// The engine's optical resolution (capability 99), 0 when not offered.
UInt32 OpticalResolution() {
  UInt32 answer[4] = {};
  SInt16 status = 0;
  if (SECapAvail(kSECmdOpticalRes, 0, SEData(answer), &status) != 1 || status != 1) return 0;
  return answer[0];
}

// The pointer leads into a handle's block, so it must not be used once that handle is disposed of.
SCNode* NodeOf(KVsaNode** node) { return reinterpret_cast<SCNode*>(*node); }

// The list walk passes its callbacks a single long, so the key's address travels in it; the key
// has to outlive the walk.
SInt16 MatchKey(KVsaNode** node, long key) {
  return FindSCNode(reinterpret_cast<SCNodeHdl>(node), reinterpret_cast<const SCNode*>(key));
}

SInt16 MatchSequence(KVsaNode** node, long sequence) {
  return FindSCNodeSSEQ(reinterpret_cast<SCNodeHdl>(node), reinterpret_cast<const SSEQ*>(sequence));
}

// The wildcard works one way. A key of -1 accepts any node value, but a node stored with -1 is
// found only by a key of -1.
bool KeyMatches(SInt32 key, SInt32 value) { return key == -1 || key == value; }

// A sequence and its table that no node holds.
void DisposeUncached(SSEQ* sequence, ModuleTableHdl table) {
  if (sequence) sequence->term();
  delete sequence;
  SSEQ::disposeSequence(table);
}

}  // namespace

// ---- Identifiers ---------------------------------------------------------------

UInt16 SQID_GetGeneralID(SQSC_ColorSpace, SQSC_ImageType type, SQSC_AICScreen screen, SQSC_Depth depth,
                         SQSC_Depth depth2, SQSC_Action action) {
  UInt16 id = 0;
  if (type != -1) id |= UInt16(type) & kIDImageTypeMask;
  if (action != 0) id |= UInt16((action & 7) << 4);
  if (depth != -1) id |= UInt16((depth & 1) << 7);
  if (screen != -1) id |= UInt16((screen & 0xF) << 8);
  if (depth2 != -1) id |= UInt16((depth2 & 1) << 8);
  return id & 0x0FFF;
}

UInt16 SQID_GetFinalScanID(SQSC_ColorSpace s, SQSC_ImageType t, SQSC_Depth d, SQSC_Depth d2, SQSC_Action a) {
  return UInt16(SQID_GetGeneralID(s, t, 0, d, d2, a) + 0x1000);
}
UInt16 SQID_GetPreviewWindID(SQSC_ColorSpace s, SQSC_ImageType t, SQSC_Depth d, SQSC_Depth d2, SQSC_Action a) {
  return UInt16(SQID_GetGeneralID(s, t, 0, d, d2, a) + 0x2000);
}
UInt16 SQID_GetScanJobWindID(SQSC_ColorSpace s, SQSC_ImageType t, SQSC_Depth d, SQSC_Depth d2, SQSC_Action a) {
  return UInt16(SQID_GetGeneralID(s, t, 0, d, d2, a) + 0x3000);
}
// The screen takes bits 8-11 here, so the second depth is passed as 0.
UInt16 SQID_GetInfoWindID(SQSC_ColorSpace s, SQSC_ImageType t, SQSC_AICScreen sc, SQSC_Depth d, SQSC_Action a) {
  return UInt16(SQID_GetGeneralID(s, t, sc, d, 0, a) + 0x4000);
}
UInt16 SQID_GetAICScreenID(SQSC_ColorSpace s, SQSC_ImageType t, SQSC_AICScreen sc, SQSC_Depth d, SQSC_Action a) {
  return UInt16(SQID_GetGeneralID(s, t, sc, d, 0, a) + 0x6000);
}
// The action is not shifted: its low byte is the whole identifier, which stays below every source
// base.
UInt16 SQID_GetSpecialID(SQSC_Action action) { return UInt16(action & 0xFF); }

UInt16 GetSequenceID(SQSC_Source source, SQSC_ColorSpace space, SQSC_ImageType type, SQSC_AICScreen screen,
                     SQSC_Depth depth, SQSC_Depth depth2, SQSC_Action action) {
  switch (source) {
    case kSQSCFinalScan:
    case kSQSCPreviewWindow:
    case kSQSCScanJobWindow:
      return UInt16(SQID_GetGeneralID(space, type, 0, depth, depth2, action) + SourceBase(source));
    case kSQSCInfoWindow:
    case kSQSCToolScreen:
      return UInt16(SQID_GetGeneralID(space, type, screen, depth, 0, action) + SourceBase(source));
    default: return SQID_GetSpecialID(action);
  }
}

// Both types use the same identifiers, so one identifier can name a different table in each.
ResType GetSequenceResType(SQSC_ColorSpace space) { return space == 1 ? kLCHSequenceType : kNativeSequenceType; }

// lchFilter needs colour space 1, which also makes colourPath true, so a filter variant never
// meets the non-colour path. For type 3, no colour path gives 9; with it, option bit 3 gives 8, or
// 13 with the filter, and without that bit the answer is 3, or 9 with the filter. The mapped
// results stay at 13 or below, so they fit the identifier's four type bits.
SInt16 GetSequenceImageType(const UISB* uisb, const UIPB* uipb) {
  if (!uisb || !uipb) return 8;
  const SInt16 colourSpace = uipb->s16(uipb::kAutoCorrectionMode);
  const UInt16 options = uipb->u16(uipb::kCMSFlags);
  const bool lchFilter = uisb->u8(uisb::kFilterName) != 0 && colourSpace == 1 && uipb->s16(uipb::kFilterFlag2) != 0;
  const bool colourPath = (options & 1) || colourSpace == 1 || uipb->s16(uipb::kMaterial) == kMaterialNegative;
  const SInt16 type = uisb->s16(uisb::kImageType);
  switch (type) {
    case 2: return colourPath ? 2 : 10;
    case 3:
      if (!colourPath) return 9;
      if (options & 8) return lchFilter ? 13 : 8;
      return lchFilter ? 9 : 3;
    case 4: return lchFilter ? 10 : 4;
    case 5: return lchFilter ? 11 : 5;
    case 7: return lchFilter ? 12 : 7;
    default: return type;
  }
}

// ---- Policy ------------------------------------------------------------------------

SInt16 Policy_AllocPreviewMemory(char*, char*, SInt16* depth) {
  if (depth) *depth = SEM2_GetMaxScannerDepth();
  return 1;
}

// The highest matching bit wins: 0x0A80 has both 0x0800 and 0x0200 set and gives 12. When the
// query fails, the word from the last good one is used; before any, 0x80 matches no test and gives
// 8.
SInt16 Policy_PreviewDepth(char*, char*) {
  UInt16 answer = 0;
  SInt16 status = 0;
  if (SECapAvail(kSECmdDepth, 0, SEData(&answer), &status) == 1 && status == 1) gPreviewDepthFlags = answer;
  const UInt16 f = gPreviewDepthFlags;
  if (f & 0x8000) return 16;
  if (f & 0x2000) return 14;
  if (f & 0x0800) return 12;
  if (f & 0x0200) return 10;
  return 8;
}

bool Policy_PreviewHoldsDensityBytes(SInt16 material) {
  // The material is tested first, so the scanner is asked for its depth only for negatives.
  return material == kMaterialNegative && Policy_PreviewDepth(nullptr, nullptr) > 8;
}

// Returns 1 with a nonzero source on success. The output is cleared first, so each early return
// leaves it 0. Positive and negative material decide the source without asking for the current
// one.
SInt16 Policy_ScanFrom(const UISB* uisb, const UIPB* uipb, SInt16* source) {
  SInt16 found = 0;
  if (source) *source = 0;
  SEMTestFuncReady(kSourceReadyTicks, nullptr, 0, 0, 0);
  UInt16 attached = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdSource, 0, SEData(&attached), &status);
  if (status != 1) return status;
  const SInt16 material = uipb ? uipb->s16(uipb::kMaterial) : 0;
  if (material == kMaterialPositive) {
    found = 4;
  } else if (material == kMaterialNegative) {
    found = 260;
  } else {
    // Used when neither bit 8 nor bit 2 is both attached and current; bit 1 is preferred, then 8,
    // then 2.
    const SInt16 fallback = (attached & 1) ? 1 : (attached & 8) ? 8 : 2;
    UInt32 current = 0;
    SEGet(kSECmdSource, 0, SEData(&current), &status);
    if (status != 1) return status;
    const UInt16 now = UInt16(current & 0xFFFF);
    const SInt16 type = uisb ? uisb->s16(uisb::kImageType) : 0;
    // A source counts only when it is attached and current. With attached 0x000A and current 2,
    // the first test fails and the second holds: image type 1 gives 2, while type 3 gives 0 and so
    // ends in the parameter error.
    if ((attached & 8) && (now & 8))
      found = 8;
    else if ((attached & 2) && (now & 2))
      found = (type >= 0 && type <= 2) ? 2 : 0;
    else
      found = fallback;
  }
  if (source) *source = found;
  // A feeder that cannot take this image type leaves no source: that is no
  // success.
  return found ? status : TestRetVal(kSSEQParamErr);
}

// Returns 0 and leaves changed untouched for a null block, an unchanged type or one outside 0 to
// 7. Going from 3 to 5 keeps the filter and reports 0; going from 3 to 0 drops it and reports
// 4096.
SInt16 Policy_ChangeUISBType(UISB* uisb, const UIPB*, SInt16 type, long* changed) {
  if (!uisb || type == uisb->s16(uisb::kImageType) || type < 0 || type > 7) return 0;
  if (changed) *changed = 0;
  const SInt16 old = uisb->s16(uisb::kImageType);
  if (old == 0 || type == 0) {
    uisb->set8(uisb::kFilterName, 0);
    // The slot is cleared right after the handle is disposed of, so the block never keeps a stale
    // handle.
    if (Handle h = uisb->blockHandle(kBlockFilterSettings)) DisposeHandle(h);
    uisb->setBlockHandle(kBlockFilterSettings, nullptr);
    if (changed) *changed = 4096;
  }
  uisb->setS16(uisb::kImageType, type);
  return 1;
}

UInt32 Policy_MaxPreviewRes() {
  if (UInt32 optical = OpticalResolution()) return optical;
  return PolicyValue(kPolicyMaxPreview, 9600);
}

// Scans may go to eight times the optical resolution, so 600 gives 4800; previews stop at the
// optical value itself.
UInt32 Policy_MaxScanRes() {
  if (UInt32 optical = OpticalResolution()) return optical * 8;
  return PolicyValue(kPolicyMaxScan, 9600);
}

UInt32 Policy_MinPreviewRes() { return PolicyValue(kPolicyMinPreview, 10); }
UInt32 Policy_MinScanRes() { return PolicyValue(kPolicyMinScan, 10); }
UInt32 Policy_MaxScaling() { return PolicyValue(kPolicyScaling, 1600) & 0xFFFF; }

// A null value pointer only tests that the entry exists.
SInt16 getValueFromFrameResource(SInt16 index, UInt32* value) {
  if (index < 0 || index > 5) return 0;
  Handle h = GetResource(kResolutionPolicyType, kResolutionPolicyID);
  if (!h) return 0;
  SInt16 result = 0;
  // The whole entry must lie inside the resource: index 5 needs at least 24 bytes.
  if (*h && GetHandleSize(h) >= Size(4 * (index + 1))) {
    if (value) *value = be::Get32(reinterpret_cast<const UInt8*>(*h) + 4 * index);
    result = 1;
  }
  ReleaseResource(h);
  return result;
}

void SQID_InstallScanPolicy() {
  // Static, so the address handed over stays valid after this call returns.
  static const ScanPolicy kPipelinePolicy = {Policy_MinScanRes, Policy_MaxScanRes, Policy_MaxPreviewRes,
                                             Policy_MaxScaling, Policy_PreviewDepth};
  SetScanPolicy(&kPipelinePolicy);
}

// ---- Sequence cache ----------------------------------------------------------------

DListID NewSCList() { return NewDList(); }

// The returned sequence belongs to the list; callers release it through DisposeSCSSEQ or a flush,
// not with delete. The status is 1 for a cached sequence and otherwise what building it gave.
SSEQ* SCListGetSC(DListID list, SQSC_Source source, SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth,
                  SQSC_Depth depth2, SQSC_Action action, SQSC_AICScreen screen, SInt16* status) {
  SInt16 scratch = 0;
  if (!status) status = &scratch;
  *status = kSSEQParamErr;
  // The parameter error set above stands for a null list, and also for a table that cannot be
  // loaded.
  if (!list) return nullptr;
  // The second depth takes part as passed, so sequences that differ in it
  // are told apart.
  SCNode key{};
  key.source = source, key.space = space, key.imageType = type, key.depth = depth, key.depth2 = depth2;
  key.action = action, key.screen = screen;
  KVsaNode** hit = nullptr;
  if (DLDoAllNodes(list, MatchKey, reinterpret_cast<long>(&key), &hit) == 0 && hit) {
    *status = 1;
    return NodeOf(hit)->sequence;
  }
  const ResType resType = GetSequenceResType(space);
  SInt16 id = 0;
  if (source == kSQSCInfoWindow)
    id = SInt16(SQID_GetInfoWindID(space, type, screen, depth, action));
  else if (source == kSQSCToolScreen)
    id = SInt16(SQID_GetAICScreenID(space, type, screen, depth, action));
  else
    id = SInt16(GetSequenceID(source, space, type, screen, depth, depth2, action));
  ModuleTableHdl table = SSEQ::getSequence(resType, id);
  if (!table) return nullptr;
  auto* sequence = new (std::nothrow) SSEQ(table);
  if (!sequence) {
    SSEQ::disposeSequence(table);
    *status = kSSEQOutOfMemory;
    return nullptr;
  }
  *status = sequence->constructResult() == 1 ? sequence->init() : sequence->constructResult();
  // Zero counts as failure too. No node holds the pair yet, so it has to be freed here.
  if (*status <= 0) {
    DisposeUncached(sequence, table);
    return nullptr;
  }
  if (AddSCNode(list, table, sequence, id, resType, source, space, type, depth, depth2, action, screen) != 0) {
    DisposeUncached(sequence, table);
    *status = kSSEQOutOfMemory;
    return nullptr;
  }
  return sequence;
}

// Takes over the table and sequence only when it returns 0. On failure it frees just its own node,
// and the caller still has to dispose of the pair.
SInt16 AddSCNode(DListID list, ModuleTableHdl table, SSEQ* sequence, SInt16 id, ResType resType, SQSC_Source source,
                 SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth, SQSC_Depth depth2, SQSC_Action action,
                 SQSC_AICScreen screen) {
  auto node = reinterpret_cast<KVsaNode**>(NewHandleClear(sizeof(SCNode)));
  if (!node) return kSSEQOutOfMemory;
  SCNode* n = NodeOf(node);
  n->table = table, n->sequence = sequence, n->id = id, n->resType = resType;
  n->source = source, n->space = space, n->imageType = type, n->depth = depth, n->depth2 = depth2;
  n->action = action, n->screen = screen;
  if (!DLAddNode(list, node, DLGetLast(list), kDLInsertAfter)) {
    DisposeHandle(reinterpret_cast<Handle>(node));
    return kSSEQOutOfMemory;
  }
  return 0;
}

// The action has no wildcard: even -1 must match exactly.
SInt16 FindSCNode(SCNodeHdl node, const SCNode* key) {
  if (!node || !*node || !key) return 0;
  const SCNode& n = **node;
  return KeyMatches(key->source, n.source) && KeyMatches(key->space, n.space) &&
                 KeyMatches(key->imageType, n.imageType) && KeyMatches(key->depth, n.depth) &&
                 KeyMatches(key->depth2, n.depth2) && KeyMatches(key->screen, n.screen) && key->action == n.action
             ? 1
             : 0;
}

SInt16 FindSCNodeSSEQ(SCNodeHdl node, const SSEQ* sequence) {
  return node && *node && (*node)->sequence == sequence ? 1 : 0;
}

// Leaves the node's links alone, which suits DisposeSCList, where the whole list goes. The node's
// handle is freed last because n points into it.
SInt16 DisposeSCNode(KVsaNode** node, long) {
  if (!node) return 0;
  SCNode* n = NodeOf(node);
  DisposeUncached(n->sequence, n->table);
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

// For lists that live on: the node is unlinked before its memory is freed.
SInt16 DeattachAndDisposeSCNode(KVsaNode** node, long value) {
  DLDeattachNode(node);
  return DisposeSCNode(node, value);
}

// Matches by address, and the caller's pointer is dead once this returns 1. A sequence not in the
// list gives 0 and is not freed.
SInt16 DisposeSCSSEQ(DListID list, SSEQ* sequence) {
  KVsaNode** hit = nullptr;
  if (DLDoAllNodes(list, MatchSequence, reinterpret_cast<long>(sequence), &hit) != 0 || !hit) return 0;
  DeattachAndDisposeSCNode(hit, 0);
  return 1;
}

// With a procedure of the caller's own, nodes leave the list only if that procedure removes them;
// the list itself remains for further use.
SInt16 FlushSCList(DListID list, SCNodeProc each, long value) {
  if (!list) return 0;
  DLDoAllNodes(list, each ? each : DeattachAndDisposeSCNode, value, nullptr);
  return 1;
}

void DisposeSCList(DListID list) {
  if (list) DisposeDList(list, DisposeSCNode, 0);
}
