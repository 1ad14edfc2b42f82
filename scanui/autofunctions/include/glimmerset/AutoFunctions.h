// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic functions computed on the preview image of a job: LCH colour
// cast, colour restoration, colour cast of negatives, the colour picked on a
// negative, and shadow/highlight/midtone. Each is switched on by a word of
// the job's settings block (bit 0 on, bits 1-4 the preview stage of the last
// computation, bits 5-15 the tool's own); while on, the display update
// attaches its analysis to the image taps of the job's preview sequence, the
// analysis writes the result into the settings block and hands it to the
// running sequence, so the same run shows the corrected image.
//
// The analyses see the image through the band the tap hands them (an image
// description and its rectangle in preview-buffer pixels) and the job
// through its settings block; nothing else of the preview is read, except
// the registered preview image record when a job's frame has to be turned
// into preview pixels.
//
// Records are Memory Manager handles of one family each, tagged with the
// module type they attach to; an operation given a handle of another
// family or size ignores it.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/MacTypes.h>

struct UISB;
struct UIPB;
class SSEQ;

// Function flags: the settings block's tool-flag bits.
enum : UInt32 {
  kAutoWhiteBlack = 0x00000008,
  kAutoCurves = 0x00000010,
  kAutoNegColorCast = 0x00400000,
  kAutoLchWhiteBlack = 0x01000000,
  kAutoLchGradation = 0x02000000,
  kAutoLchColorCast = 0x08000000,
  kAutoColorRestoration = 0x20000000,
  kAutoAllFunctions = 0x80000000,  // as a mask: every function
};

// Preview stages: an overview, or a job's prescan (or no image).
enum : SInt16 { kAutoStageOverview = 2, kAutoStagePrescan = 3 };

// ---- Records ---------------------------------------------------------------
struct AutoCallbackRef {
  OSType family;
  Handle colorRestoration;
  Handle negColorCast;
  Handle colorCast;
  Handle shMidtone;
};

// Colour cast ('alcc') and negative colour cast ('ancc'). Limits on an 8-bit
// scale; results on the 16-bit LCH scale.
struct AutoCCData {
  OSType family;
  UISB* uisb;
  UIPB* uipb;
  SSEQ* sequence;
  LONGRECT rect;  // preview-buffer pixels; empty: the job's frame
  SInt16 maskSize;
  SInt16 areaNumber;
  SInt16 minLightness;
  SInt16 maxChroma;
  SInt16 hueLimit;
  UInt16 lightness;
  UInt16 chroma;
  UInt16 hue;
};
using AutoNegCCData = AutoCCData;

struct AutoColorRestoreData {
  OSType family;  // 'acrl'
  UISB* uisb;
  UIPB* uipb;
  SSEQ* sequence;
  SInt16 stage;
  LONGRECT rect;
  UInt16 shadow[5];     // combined, red, green, blue (the fifth unused)
  UInt16 highlight[5];
};

struct PickerNegCCData {
  OSType family;  // 'nlcc'
  UISB* uisb;
  UIPB* uipb;
  SSEQ* sequence;
  LONGRECT rect;     // not read
  SInt32 pickH;      // preview-buffer pixels; -1 nothing picked
  SInt32 pickV;
  UInt16 sample[3];
};

struct AutoSHMidtoneData {
  OSType family;  // 'ashm'
  UISB* uisb;
  UIPB* uipb;
  SSEQ* sequence;
  SInt16 stage;
  LONGRECT rect;
  UInt16 shadow;
  UInt16 highlight;
  UInt16 blackClip;  // hundredths of a percent
  UInt16 shadowChroma;
  UInt16 shadowHue;
  UInt16 shadowNeutral;  // percent
  UInt16 whiteClip;
  UInt16 highlightChroma;
  UInt16 highlightHue;
  UInt16 highlightNeutral;
  SInt16 midtone;  // gamma in hundredths
};

// ---- Switches ----------------------------------------------------------------
SInt16 AUTMInit(long* unused);
void AUTMTerm();
// Re-arms the selected functions that are on (stage cleared); nonzero when
// at least one selected function is on.
SInt16 AUTMResetAutoFlagsUisb(UISB* uisb, long mask);
SInt16 AUTMResetAutoFlagsJobID(unsigned long job, long mask);
// count -1: every job (answers 1); -2: the current job; else the jobs listed.
SInt16 AUTMResetAutoFlagsForJobs(short count, unsigned long* jobs, long mask);
// Switches the selected functions off.
SInt16 AUTMClearAutoFlagsUisb(UISB* uisb, long mask);
SInt16 AUTMClearAutoFlagsJobID(unsigned long job, long mask);
SInt16 AUTMClearAutoFlagsForJobs(short count, unsigned long* jobs, long mask);
// 1 when a selected function needs a computation at this preview stage.
SInt16 AUTMCheckAutoFlagsUisb(UISB* uisb, long mask, SInt16 stage);
SInt16 AUTMCheckAutoFlagsJobID(unsigned long job, long mask, SInt16 stage);
SInt16 AUTMIsAutoUpdateNeeded(UISB* uisb, SInt16 isOverview);
// The stage of the preview image now registered: 2 for an overview, else 3.
SInt16 AUTMPreviewStage();

SInt16 AUTMCheckAutoColorCastOn(UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMCheckAutoColorRestorationOn(UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMCheckAutoNegColorCastOn(UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMCheckPickerNegColorCastOn(UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMCheckAutoSHMidtoneOn(UISB* uisb, UIPB* uipb, SInt16 stage);

// ---- Callbacks on a preview sequence --------------------------------------------
// check: the function is due and the sequence holds exactly one tap of its
// type. set: fills the record and installs the analysis on that tap (the
// sequence's answer, 0 when refused). clear: removes it. dispose: frees a
// record of the family.
Handle AUTMNewAutoColorCastCallbackRef();
SInt16 AUTMCheckAutoColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetAutoColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref);
SInt16 AUTMClearAutoColorCastCallback(SSEQ* seq);
void AUTMDisposeAutoColorCastCallbackRef(Handle ref);

Handle AUTMNewAutoColorRestorationCallbackRef();
SInt16 AUTMCheckAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                           Handle ref);
SInt16 AUTMSetAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref);
SInt16 AUTMClearAutoColorRestorationCallback(SSEQ* seq);
void AUTMDisposeColorRestorationCallbackRef(Handle ref);

Handle AUTMNewAutoNegColorCastCallbackRef();
SInt16 AUTMCheckAutoNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetAutoNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                       Handle ref);
SInt16 AUTMClearAutoNegColorCastCallback(SSEQ* seq);
void AUTMDisposeAutoNegColorCastCallbackRef(Handle ref);

Handle AUTMNewPickerNegColorCastCallbackRef();
SInt16 AUTMCheckPickerNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetPickerNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                         Handle ref);
SInt16 AUTMClearPickerNegColorCastCallback(SSEQ* seq);
void AUTMDisposePickerNegColorCastCallbackRef(Handle ref);

Handle AUTMNewAutoSHMidtoneCallbackRef();
SInt16 AUTMCheckAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref);
SInt16 AUTMSetAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref);
SInt16 AUTMClearAutoSHMidtoneCallback(SSEQ* seq);
void AUTMDisposeSHMidtoneCallbackRef(Handle ref);

// Every function but the picker, in the order shadow/highlight, colour
// restoration, negative colour cast, colour cast. The container is the
// caller's; dispose frees the records it holds and clears their slots.
Handle AUTMNewAutoCallbackRef();
SInt16 AUTMCheckAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage);
SInt16 AUTMSetAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref);
SInt16 AUTMSetAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref);
SInt16 AUTMClearAllAutoCallbacks(SSEQ* seq);
void AUTMDisposeAutoCallbackRef(Handle ref);

// A tuning value of the services framework's information list: 1 when the
// key has a value (copied into text when given, read as a number into
// *value when given), else 0.
SInt16 AUTMGetParameterFromPList(CFStringRef key, SInt16* value, char* text, SInt16 textSize);

// ---- Analyses (called by the taps) --------------------------------------------
// Each takes its record, the rectangle of the image the sequence processes,
// the rectangle of the band just processed and the band's image, all in
// preview-buffer pixels.
SInt16 doAutoColorCast(AutoCCData** data, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);
SInt16 doAutoColorRestoration(AutoColorRestoreData** data, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);
SInt16 doAutoNegColorCast(AutoNegCCData** data, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);
SInt16 doPickerNegColorCast(PickerNegCCData** data, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);
SInt16 doAutoSHMidtone(AutoSHMidtoneData** data, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);

// ---- Histograms shared by the analyses ------------------------------------------
struct HistogramObject {
  UInt32 bins;
  UInt16 channels;  // 1 to 4
  SInt16 flags;     // bit 0 storage locked, bit 1 cumulative histograms made
  Handle storage;   // (2 x channels + 1) x bins counts, allocated cleared by the caller
  UInt32* histogram[4];
  UInt32* cumulative[5];  // combined first, then one per channel
};

SInt16 LockHistogramStorage(HistogramObject* object);
SInt16 UnlockHistogramStorage(HistogramObject* object);
// Counts the band (accumulating unless it is the image's first band) and
// builds the cumulative histograms.
SInt16 getHistogramData(HistogramObject* object, LONGRECT* image, LONGRECT* band, IMAGEBUF* bandImage);
SInt16 AccumulateHistogramData(HistogramObject* object);
SInt16 DoHistoAccumulate(UInt32* histogram, UInt32* cumulative, UInt32* combined, UInt32 bins);
// The bins at which the clip (hundredths of a percent) of the pixels lies
// below (shadow) and above (highlight); either output may be null.
SInt16 getAutoClipPosition(const UInt32* cumulative, UInt32 bins, UInt16* shadow, SInt16 shadowClip,
                           UInt16* highlight, SInt16 highlightClip);
