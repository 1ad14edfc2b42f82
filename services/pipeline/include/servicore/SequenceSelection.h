// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence selection: the 16-bit sequence identifier (also the resource
// identifier of the module table) computed from what a sequence is for and
// from the job, the module-table resource type, the sequence image type of
// a job, the scanner policy questions the windows and the scan manager ask
// (preview depth, scan source, resolution and scaling limits), and the
// sequence cache that lets the preview and the dropper reuse built
// sequences.
#pragma once

#include <servicore/ScanSequence.h>

#include <utilkit/DList.h>

#include <toolbox/MacTypes.h>

struct UISB;
struct UIPB;

using SQSC_Source = SInt32;      // 1 final scan, 2 preview, 3 scan-job window, 4 information window, 6 tool screen
using SQSC_ColorSpace = SInt32;  // 0 native, 1 LCH
using SQSC_ImageType = SInt32;   // -1: not part of the identifier
using SQSC_Depth = SInt32;       // one-bit flag; -1: not part of the identifier
using SQSC_Action = SInt32;
using SQSC_AICScreen = SInt32;   // -1: none

enum : SQSC_Source {
  kSQSCFinalScan = 1,
  kSQSCPreviewWindow = 2,
  kSQSCScanJobWindow = 3,
  kSQSCInfoWindow = 4,
  kSQSCToolScreen = 6,
};

enum : ResType { kResolutionPolicyType = FourCC("polR") };
enum : SInt16 { kResolutionPolicyID = 16300 };

UInt16 SQID_GetGeneralID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_AICScreen screen, SQSC_Depth depth,
                         SQSC_Depth depth2, SQSC_Action action);
UInt16 SQID_GetFinalScanID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth, SQSC_Depth depth2,
                           SQSC_Action action);
UInt16 SQID_GetPreviewWindID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth, SQSC_Depth depth2,
                             SQSC_Action action);
UInt16 SQID_GetScanJobWindID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth, SQSC_Depth depth2,
                             SQSC_Action action);
UInt16 SQID_GetInfoWindID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_AICScreen screen, SQSC_Depth depth,
                          SQSC_Action action);
UInt16 SQID_GetAICScreenID(SQSC_ColorSpace space, SQSC_ImageType type, SQSC_AICScreen screen, SQSC_Depth depth,
                           SQSC_Action action);
UInt16 SQID_GetSpecialID(SQSC_Action action);
UInt16 GetSequenceID(SQSC_Source source, SQSC_ColorSpace space, SQSC_ImageType type, SQSC_AICScreen screen,
                     SQSC_Depth depth, SQSC_Depth depth2, SQSC_Action action);
ResType GetSequenceResType(SQSC_ColorSpace space);
SInt16 GetSequenceImageType(const UISB* uisb, const UIPB* uipb);

// ---- Policy --------------------------------------------------------------
SInt16 Policy_AllocPreviewMemory(char* uisb, char* uipb, SInt16* depth);
// 16, 14, 12, 10 or 8 from the engine's depth word; the last answer is
// remembered for the process (0x80 before any).
SInt16 Policy_PreviewDepth(char* uisb, char* uipb);
// True when a preview of this material is kept in bytes of equal density
// steps (NEG_PreviewCode), not in bytes of equal level: a negative read by a
// scanner deeper than a byte. Whatever reads the preview image's bytes as
// levels widens them back first (NEG_PreviewBytesWidened).
bool Policy_PreviewHoldsDensityBytes(SInt16 material);
// The engine status; with 1 the source (1 flatbed, 4 transparency, 260
// negative film, 2 or 8 document feeders). A job whose image type has no
// feeder source gets no source and -21603, never 1 with source 0.
SInt16 Policy_ScanFrom(const UISB* uisb, const UIPB* uipb, SInt16* source);
// 0 for no block or the same type; 1 with `changed` 4096 when the filter
// was switched off (going to or from line art), else 0.
SInt16 Policy_ChangeUISBType(UISB* uisb, const UIPB* uipb, SInt16 type, long* changed);
UInt32 Policy_MaxPreviewRes();
UInt32 Policy_MaxScanRes();
UInt32 Policy_MinPreviewRes();
UInt32 Policy_MinScanRes();
UInt32 Policy_MaxScaling();
// Value `index` (0-5) of the resolution-policy resource; 0 when missing.
SInt16 getValueFromFrameResource(SInt16 index, UInt32* value);
// Installs these functions as the system's scan policy (ScanPolicy.h).
void SQID_InstallScanPolicy();

// ---- Sequence cache -------------------------------------------------------
struct SCNode {
  KVsaNode link;
  ModuleTableHdl table;
  SSEQ* sequence;
  SInt16 id;
  ResType resType;
  SQSC_Source source;
  SQSC_ColorSpace space;
  SQSC_ImageType imageType;
  SQSC_Depth depth;
  SQSC_Depth depth2;
  SQSC_Action action;
  SQSC_AICScreen screen;
};
using SCNodeHdl = SCNode**;
using SCNodeProc = SInt16 (*)(KVsaNode** node, long value);

DListID NewSCList();
// The cached sequence of these keys, or a new one built, initialised and
// cached; null with status -21603 (no list, no table), init's result, or
// memFullErr (no node; the new sequence is disposed).
SSEQ* SCListGetSC(DListID list, SQSC_Source source, SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth,
                  SQSC_Depth depth2, SQSC_Action action, SQSC_AICScreen screen, SInt16* status);
SInt16 AddSCNode(DListID list, ModuleTableHdl table, SSEQ* sequence, SInt16 id, ResType resType, SQSC_Source source,
                 SQSC_ColorSpace space, SQSC_ImageType type, SQSC_Depth depth, SQSC_Depth depth2, SQSC_Action action,
                 SQSC_AICScreen screen);
// 1 when the node matches the key: -1 keys match anything, the action
// exactly.
SInt16 FindSCNode(SCNodeHdl node, const SCNode* key);
SInt16 FindSCNodeSSEQ(SCNodeHdl node, const SSEQ* sequence);
SInt16 DisposeSCNode(KVsaNode** node, long);
SInt16 DeattachAndDisposeSCNode(KVsaNode** node, long);
SInt16 DisposeSCSSEQ(DListID list, SSEQ* sequence);
SInt16 FlushSCList(DListID list, SCNodeProc each = nullptr, long value = 0);
void DisposeSCList(DListID list);
