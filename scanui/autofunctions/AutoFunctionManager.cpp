// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic-function manager: the switches in the settings blocks, the
// question whether a preview run must compute, and the records that attach
// the analyses to the image taps of a job's preview sequence.
#include "AutoWords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceUtils.h>

#include <utilkit/LongRect.h>

using namespace autofn;

namespace {

// Decides from the words of a settings block which automatic analyses a preview run needs, and
// attaches them to the sequence's image taps. A check asks whether a function is switched on or
// due, then whether the sequence has exactly one tap of its type. The set call relies on that
// check, fills a record and installs a thunk whose reference value is the record's handle, so the
// record must outlive the tap: clear first, then dispose. A table drives four families together,
// while the picker cast has only its own calls. Switches are changed in a block directly or
// through the job database.
struct AutoWord {
  UInt32 flag;
  std::size_t offset;
};
// In the order reset and clear walk them.
constexpr AutoWord kWords[] = {
    {kAutoLchWhiteBlack, uisb::kLchWBAuto}, {kAutoLchGradation, uisb::kGradAuto},
    {kAutoColorRestoration, uisb::kRestoreAuto}, {kAutoNegColorCast, uisb::kNegCastAuto},
    {kAutoLchColorCast, uisb::kCastAuto}, {kAutoCurves, uisb::kCurveAuto},
    {kAutoWhiteBlack, uisb::kWhiteBlackAuto},
};
// Any one of these selects the joint shadow/highlight/midtone check, which looks at both words of
// the tool mode in force. Asking for curves alone can therefore answer 1 because of the
// white/black word.
constexpr UInt32 kSHMidtoneFlags = kAutoLchWhiteBlack | kAutoLchGradation | kAutoCurves | kAutoWhiteBlack;

// The mask is cut to 32 bits before the comparison, so a sign-extended long still matches. "All
// functions" becomes all ones, so it selects whatever flags the table holds.
UInt32 Selected(long mask) { return UInt32(mask) == kAutoAllFunctions ? 0xFFFFFFFFu : UInt32(mask); }

// The two words shadow/highlight/midtone keeps in the tool mode in force.
struct SHWords {
  std::size_t whiteBlack, midtone;
};
// Each tool mode has its own pair of words. Reading and writing must both choose through here, or
// a stage would be changed in the pair that is not in force.
SHWords SHWordsFor(const UIPB* uipb) {
  if (LchToolMode(uipb)) return {uisb::kLchWBAuto, uisb::kGradAuto};
  return {uisb::kWhiteBlackAuto, uisb::kCurveAuto};
}

// Runs `visit` on the settings block of a job of the database with its
// handle locked; 0 when the job is not there.
template <class Visit>
SInt16 WithJobUISB(unsigned long job, Visit visit) {
  Handle settings = nullptr;
  if (SJDBGetUISB(SJDBJobID(job), nullptr, &settings) != 1 || !settings || !*settings) return 0;
  // The visitor's pointer goes into the handle's block and holds only under this lock, so it must
  // not be kept. The lock lasts until the visitor has returned.
  HandleStateLock lock(settings);
  return visit(reinterpret_cast<UISB*>(*settings));
}

// A count of -1 means every job in the database, -2 the current one, and otherwise `jobs` lists
// that many. The operation is a template argument so that the captureless lambda given to
// SJDBDoAll can call it.
template <SInt16 (*One)(unsigned long, long)>
SInt16 ForJobs(short count, unsigned long* jobs, long mask) {
  if (count == -1) {
    SJDBDoAll([](SJDBJobID job, long m) -> SInt16 {
      One(job, m);
      return 0;
    }, mask, nullptr);
    // Answers 1 whatever the single jobs returned; only the list form below combines their
    // results.
    return 1;
  }
  if (count == -2) return One(SJDBGetCur(), mask);
  SInt16 result = 0;
  // A null list or a count of 0 does nothing and answers 0. One job that answers non-zero is
  // enough for a non-zero result.
  for (short i = 0; jobs && i < count; ++i) result = SInt16(result | One(jobs[i], mask));
  return result;
}

// ---- One family of callbacks ----------------------------------------------------
// The thunk a tap calls: its reference value is the record handle.
template <class Record, SInt16 (*Analysis)(Record**, LONGRECT*, LONGRECT*, IMAGEBUF*)>
SInt16 Tap(long refCon, LONGRECT image, LONGRECT band, IMAGEBUF bandImage) {
  // The rectangles and the image arrive by value, so the analysis works on copies and its changes
  // do not reach the caller. One such function is made for each record type and analysis, which
  // fixes the handle's type without a lookup.
  return Analysis(reinterpret_cast<Record**>(refCon), &image, &band, &bandImage);
}

// The counter's address travels as an integer argument. A failed query counts as no taps, whatever
// it left in the counter.
SInt16 CountTaps(SSEQ* seq, OSType type) {
  SInt16 count = 0;
  if (seq->getModule(nullptr, type, kObjCountMe, 0, 0, 0, reinterpret_cast<std::intptr_t>(&count)) != 1) return 0;
  return count;
}

// Exactly one tap is required, so with none or two nothing gets installed. The null test stands
// first because CountTaps uses the sequence unchecked.
SInt16 CheckCallback(SSEQ* seq, bool on, OSType type) { return seq && on && CountTaps(seq, type) == 1 ? 1 : 0; }

// Does not test the sequence; its caller gets here only after CheckCallback has refused a null
// one.
SInt16 InstallTap(SSEQ* seq, OSType type, ImageDataCallback tap, Handle ref) {
  return seq->setModule(nullptr, type, kObjCallBacks, 0, 0, reinterpret_cast<std::intptr_t>(tap),
                        reinterpret_cast<std::intptr_t>(ref));
}
// Removal is the same call as installation with a null callback and a null reference value. A null
// sequence answers 0.
SInt16 RemoveTap(SSEQ* seq, OSType type) {
  return seq ? seq->setModule(nullptr, type, kObjCallBacks, 0, 0, 0, 0) : 0;
}

template <class Record>
Handle NewRecord(OSType family) {
  // The block starts zeroed, so fields nobody sets are 0, and the tag is what RecordOf is later
  // asked to match.
  Handle h = NewHandleClear(Size(sizeof(Record)));
  if (h) reinterpret_cast<Record*>(*h)->family = family;
  return h;
}
template <class Record>
void DisposeRecord(Handle h, OSType family) {
  // The family tag is checked before disposal, so a handle RecordOf does not accept for this
  // family is left alone.
  if (RecordOf<Record>(h, family)) DisposeHandle(h);
}

// The common part of every set: the record's links and rectangle.
template <class Record>
void FillLinks(Record* r, SSEQ* seq, UISB* uisb, UIPB* uipb, const LONGRECT* rect) {
  r->uisb = uisb;
  r->uipb = uipb;
  r->sequence = seq;
  // Without a rectangle the record gets an empty one, which AnalysedImage takes as a request to
  // use the job's scan frame.
  if (rect)
    r->rect = *rect;
  else
    SetLongRect(&r->rect, 0, 0, 0, 0);
}

// Fills a record of `family` and installs its analysis on the tap when the
// function is due (`due`); `more` fills the family's own fields.
template <class Record, SInt16 (*Analysis)(Record**, LONGRECT*, LONGRECT*, IMAGEBUF*), class More>
SInt16 SetCallback(OSType family, SInt16 due, SSEQ* seq, UISB* uisb, UIPB* uipb, const LONGRECT* rect, Handle ref,
                   More more) {
  // `r` is a bare pointer into the handle's block, so `more` must not do anything that could move
  // memory. The record is complete before the tap goes in, because the sequence may call the tap
  // from then on.
  Record* r = RecordOf<Record>(ref, family);
  if (!r || !due) return 0;
  FillLinks(r, seq, uisb, uipb, rect);
  more(r);
  return InstallTap(seq, family, &Tap<Record, Analysis>, ref);
}

// The fallback applies only when the lookup fails. An entry that is present with the value 0 is
// used as 0.
SInt16 CastTuning(CFStringRef key, SInt16 fallback) {
  SInt16 value = 0;
  return AUTMGetParameterFromPList(key, &value, nullptr, 0) == 1 ? value : fallback;
}

Handle NewCastRecord(OSType family) {
  Handle h = NewRecord<AutoCCData>(family);
  if (!h) return nullptr;
  // The tuning is read before the handle is dereferenced, so a lookup that moves memory cannot
  // leave a stale pointer. Lightness and chroma are on the 8-bit scale here, and the analysis
  // widens them to 16 bits. The hue limit is not set and stays 0.
  const SInt16 minL = CastTuning(CFSTR("KVSA_ACCR_MinLightness"), 127);
  const SInt16 maxC = CastTuning(CFSTR("KVSA_ACCR_MaxChroma"), 16);
  const SInt16 mask = CastTuning(CFSTR("KVSA_ACCR_AvgMaskSize"), 3);
  const SInt16 areas = CastTuning(CFSTR("KVSA_ACCR_AvgAreaNumber"), 3);
  AutoCCData* r = reinterpret_cast<AutoCCData*>(*h);
  r->minLightness = minL;
  r->maxChroma = maxC;
  r->maskSize = mask;
  r->areaNumber = areas;
  return h;
}

}  // namespace

// ---- Switches ----------------------------------------------------------------
SInt16 AUTMInit(long*) { return 1; }
// The manager keeps no state of its own between calls, so there is nothing to release.
void AUTMTerm() {}

SInt16 AUTMResetAutoFlagsUisb(UISB* uisb, long mask) {
  if (!uisb) return 0;
  const UInt32 selected = Selected(mask);
  UInt16 result = 0;
  for (const AutoWord& w : kWords) {
    if (!(selected & w.flag) || !IsOn(uisb, w.offset)) continue;
    // The mask drops bits 1 to 4 and keeps the rest: 0x001F becomes 0x0001. Words that are off
    // were skipped above, so a reset never switches a function on.
    const UInt16 cleared = UInt16(uisb->u16(w.offset) & 0xFFE1);
    result = UInt16(result | cleared);
    uisb->set16(w.offset, UInt16(cleared | kOn));
  }
  // Answers 1 when some bit survived in a word that was on, so 0 also covers the case where
  // nothing selected was on.
  return result ? 1 : 0;
}

SInt16 AUTMResetAutoFlagsJobID(unsigned long job, long mask) {
  return WithJobUISB(job, [mask](UISB* uisb) { return AUTMResetAutoFlagsUisb(uisb, mask); });
}

SInt16 AUTMResetAutoFlagsForJobs(short count, unsigned long* jobs, long mask) {
  return ForJobs<AUTMResetAutoFlagsJobID>(count, jobs, mask);
}

SInt16 AUTMClearAutoFlagsUisb(UISB* uisb, long mask) {
  if (!uisb) return 0;
  const UInt32 selected = Selected(mask);
  // Unlike a reset this also treats words that are off, and it keeps only the tool bits.
  for (const AutoWord& w : kWords)
    if (selected & w.flag) uisb->set16(w.offset, UInt16(uisb->u16(w.offset) & kToolBits));
  return 0;
}

SInt16 AUTMClearAutoFlagsJobID(unsigned long job, long mask) {
  return WithJobUISB(job, [mask](UISB* uisb) {
    AUTMClearAutoFlagsUisb(uisb, mask);
    // The clearing call itself returns 0 even when it worked, so 1 is given here and 0 is left to
    // mean that the job was not found.
    return SInt16(1);
  });
}

SInt16 AUTMClearAutoFlagsForJobs(short count, unsigned long* jobs, long mask) {
  return ForJobs<AUTMClearAutoFlagsJobID>(count, jobs, mask);
}

SInt16 AUTMCheckAutoFlagsUisb(UISB* uisb, long mask, SInt16 stage) {
  if (!uisb) return 0;
  UIPB* uipb = BaseGetUIPB();
  const UInt32 selected = Selected(mask);
  // The first function found due settles the answer and later ones are not asked. The picker cast
  // is not part of this question.
  if ((selected & kSHMidtoneFlags) && AUTMCheckAutoSHMidtoneOn(uisb, uipb, stage)) return 1;
  if ((selected & kAutoColorRestoration) && AUTMCheckAutoColorRestorationOn(uisb, uipb, stage)) return 1;
  if ((selected & kAutoNegColorCast) && AUTMCheckAutoNegColorCastOn(uisb, uipb, stage)) return 1;
  if ((selected & kAutoLchColorCast) && AUTMCheckAutoColorCastOn(uisb, uipb, stage)) return 1;
  return 0;
}

SInt16 AUTMCheckAutoFlagsJobID(unsigned long job, long mask, SInt16 stage) {
  return WithJobUISB(job, [mask, stage](UISB* uisb) { return AUTMCheckAutoFlagsUisb(uisb, mask, stage); });
}

SInt16 AUTMIsAutoUpdateNeeded(UISB* uisb, SInt16 isOverview) {
  return AUTMCheckAutoFlagsUisb(uisb, long(kAutoAllFunctions), isOverview ? kAutoStageOverview : kAutoStagePrescan);
}

SInt16 AUTMPreviewStage() {
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  // Without a preview image the stage is prescan, as it is for an image of any kind other than
  // overview.
  return preview && (preview->flags & kPVKindMask) == kPVKindOverview ? kAutoStageOverview : kAutoStagePrescan;
}

// The stage is ignored for both casts: once on, they compute in overview and prescan alike.
// Restoration and shadow/highlight go by IsDue and so depend on it.
SInt16 AUTMCheckAutoColorCastOn(UISB* uisb, UIPB*, SInt16) { return uisb && IsOn(uisb, uisb::kCastAuto); }
SInt16 AUTMCheckAutoNegColorCastOn(UISB* uisb, UIPB*, SInt16) { return uisb && IsOn(uisb, uisb::kNegCastAuto); }
SInt16 AUTMCheckAutoColorRestorationOn(UISB* uisb, UIPB*, SInt16 stage) {
  return uisb && IsDue(uisb, uisb::kRestoreAuto, stage);
}
SInt16 AUTMCheckPickerNegColorCastOn(UISB* uisb, UIPB*, SInt16) {
  // Either coordinate at 0 or above counts as a picked point, so both must be negative to mean
  // none: -1, -1 answers 0, but 0, -1 answers 1.
  return uisb && (uisb->s32(uisb::kNegCastPoint) >= 0 || uisb->s32(uisb::kNegCastPoint + 4) >= 0);
}
SInt16 AUTMCheckAutoSHMidtoneOn(UISB* uisb, UIPB* uipb, SInt16 stage) {
  if (!uisb) return 0;
  const SHWords w = SHWordsFor(uipb ? uipb : BaseGetUIPB());
  return IsDue(uisb, w.whiteBlack, stage) || IsDue(uisb, w.midtone, stage);
}

// ---- Colour cast ------------------------------------------------------------------
Handle AUTMNewAutoColorCastCallbackRef() { return NewCastRecord(kFamilyColorCast); }

SInt16 AUTMCheckAutoColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  return CheckCallback(seq, AUTMCheckAutoColorCastOn(uisb, uipb, stage), kFamilyColorCast);
}

SInt16 AUTMSetAutoColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref) {
  // The casts add no fields of their own, and no stage is changed afterwards because their check
  // does not look at one.
  return SetCallback<AutoCCData, doAutoColorCast>(kFamilyColorCast,
                                                  AUTMCheckAutoColorCastCallback(seq, uisb, uipb, stage), seq, uisb,
                                                  uipb, rect, ref, [](AutoCCData*) {});
}

SInt16 AUTMClearAutoColorCastCallback(SSEQ* seq) { return RemoveTap(seq, kFamilyColorCast); }
void AUTMDisposeAutoColorCastCallbackRef(Handle ref) { DisposeRecord<AutoCCData>(ref, kFamilyColorCast); }

// ---- Colour restoration -------------------------------------------------------------
Handle AUTMNewAutoColorRestorationCallbackRef() { return NewRecord<AutoColorRestoreData>(kFamilyRestoration); }

SInt16 AUTMCheckAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  return CheckCallback(seq, AUTMCheckAutoColorRestorationOn(uisb, uipb, stage), kFamilyRestoration);
}

SInt16 AUTMSetAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                           Handle ref) {
  // The stage goes into the record because the word's own is overwritten just below; the analysis
  // writes it back once its histograms are done. The overwrite must wait until after this call,
  // since the due check inside it still reads the old stage.
  const SInt16 result = SetCallback<AutoColorRestoreData, doAutoColorRestoration>(
      kFamilyRestoration, AUTMCheckAutoColorRestorationCallback(seq, uisb, uipb, stage), seq, uisb, uipb, rect, ref,
      [stage](AutoColorRestoreData* r) { r->stage = stage; });
  // Stage 0: the restoration module calls the analysis in this run.
  if (result) SetStage(uisb, uisb::kRestoreAuto, 0);
  return result;
}

SInt16 AUTMSetAutoColorRestorationCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref) {
  return AUTMSetAutoColorRestorationCallback(seq, uisb, uipb, stage, nullptr, ref);
}

SInt16 AUTMClearAutoColorRestorationCallback(SSEQ* seq) { return RemoveTap(seq, kFamilyRestoration); }
void AUTMDisposeColorRestorationCallbackRef(Handle ref) {
  DisposeRecord<AutoColorRestoreData>(ref, kFamilyRestoration);
}

// ---- Negative colour cast -------------------------------------------------------------
Handle AUTMNewAutoNegColorCastCallbackRef() { return NewCastRecord(kFamilyNegColorCast); }

SInt16 AUTMCheckAutoNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  return CheckCallback(seq, AUTMCheckAutoNegColorCastOn(uisb, uipb, stage), kFamilyNegColorCast);
}

SInt16 AUTMSetAutoNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                       Handle ref) {
  return SetCallback<AutoNegCCData, doAutoNegColorCast>(kFamilyNegColorCast,
                                                        AUTMCheckAutoNegColorCastCallback(seq, uisb, uipb, stage), seq,
                                                        uisb, uipb, rect, ref, [](AutoNegCCData*) {});
}

SInt16 AUTMClearAutoNegColorCastCallback(SSEQ* seq) { return RemoveTap(seq, kFamilyNegColorCast); }
void AUTMDisposeAutoNegColorCastCallbackRef(Handle ref) { DisposeRecord<AutoNegCCData>(ref, kFamilyNegColorCast); }

// ---- Picker colour cast ------------------------------------------------------------------
Handle AUTMNewPickerNegColorCastCallbackRef() { return NewRecord<PickerNegCCData>(kFamilyPicker); }

SInt16 AUTMCheckPickerNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  return CheckCallback(seq, AUTMCheckPickerNegColorCastOn(uisb, uipb, stage), kFamilyPicker);
}

SInt16 AUTMSetPickerNegColorCastCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect,
                                         Handle ref) {
  return SetCallback<PickerNegCCData, doPickerNegColorCast>(
      kFamilyPicker, AUTMCheckPickerNegColorCastCallback(seq, uisb, uipb, stage), seq, uisb, uipb, rect, ref,
      [uisb](PickerNegCCData* r) {
        // Reached only when the check found a point, so the settings block is not null here. The
        // record takes a copy, and a point picked later needs another set call.
        r->pickH = uisb->s32(uisb::kNegCastPoint);
        r->pickV = uisb->s32(uisb::kNegCastPoint + 4);
      });
}

SInt16 AUTMClearPickerNegColorCastCallback(SSEQ* seq) { return RemoveTap(seq, kFamilyPicker); }
void AUTMDisposePickerNegColorCastCallbackRef(Handle ref) { DisposeRecord<PickerNegCCData>(ref, kFamilyPicker); }

// ---- Shadow, highlight and midtone ---------------------------------------------------------
Handle AUTMNewAutoSHMidtoneCallbackRef() { return NewRecord<AutoSHMidtoneData>(kFamilySHMidtone); }

SInt16 AUTMCheckAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  return CheckCallback(seq, AUTMCheckAutoSHMidtoneOn(uisb, uipb, stage), kFamilySHMidtone);
}

SInt16 AUTMSetAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref) {
  // Falls back to the same global block as the due check does, so both choose the same pair of
  // words.
  const UIPB* params = uipb ? uipb : BaseGetUIPB();
  // A clip or neutral percentage of 0 in the job stands for the default.
  auto orDefault = [uisb](std::size_t field, UInt16 fallback) {
    // A stored 50 stays 50, and a stored 0 becomes 100 for the two neutral percentages. It runs
    // only after the check has refused a null settings block.
    const UInt16 v = uisb->u16(field);
    return v ? v : fallback;
  };
  const SInt16 result = SetCallback<AutoSHMidtoneData, doAutoSHMidtone>(
      kFamilySHMidtone, AUTMCheckAutoSHMidtoneCallback(seq, uisb, uipb, stage), seq, uisb, uipb, rect, ref,
      [&](AutoSHMidtoneData* r) {
        r->stage = stage;
        r->blackClip = orDefault(uisb::kLchBlackAutoValue, ClipAmount(params, kDefaultBlackClip));
        r->whiteClip = orDefault(uisb::kLchWhiteAutoValue, ClipAmount(params, kDefaultWhiteClip));
        r->shadowNeutral = orDefault(uisb::kLchShadowAutoValue, 100);
        r->highlightNeutral = orDefault(uisb::kLchHighlightAutoValue, 100);
      });
  if (result) {
    const SHWords w = SHWordsFor(params);
    // Either word may have made the function due. One that is off keeps its stage, and the change
    // waits until the check inside SetCallback has read the old ones.
    for (std::size_t word : {w.whiteBlack, w.midtone})
      if (IsOn(uisb, word)) SetStage(uisb, word, 0);
  }
  return result;
}

SInt16 AUTMSetAutoSHMidtoneCallback(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref) {
  return AUTMSetAutoSHMidtoneCallback(seq, uisb, uipb, stage, nullptr, ref);
}

SInt16 AUTMClearAutoSHMidtoneCallback(SSEQ* seq) { return RemoveTap(seq, kFamilySHMidtone); }
void AUTMDisposeSHMidtoneCallbackRef(Handle ref) { DisposeRecord<AutoSHMidtoneData>(ref, kFamilySHMidtone); }

// ---- All of them ----------------------------------------------------------------------------
namespace {

struct Family {
  // Names the container's field for this family, so the loops below can store and dispose records
  // without a case for each.
  Handle AutoCallbackRef::*slot;
  SInt16 (*check)(SSEQ*, UISB*, UIPB*, SInt16);
  Handle (*make)();
  // This type has a rectangle parameter, so where a set function is overloaded the table takes the
  // version with one.
  SInt16 (*set)(SSEQ*, UISB*, UIPB*, SInt16, LONGRECT*, Handle);
  SInt16 (*clear)(SSEQ*);
  void (*dispose)(Handle);
};
// The order decides which family answers first in the joint check and in which order the taps are
// installed.
const Family kFamilies[] = {
    {&AutoCallbackRef::shMidtone, AUTMCheckAutoSHMidtoneCallback, AUTMNewAutoSHMidtoneCallbackRef,
     AUTMSetAutoSHMidtoneCallback, AUTMClearAutoSHMidtoneCallback, AUTMDisposeSHMidtoneCallbackRef},
    {&AutoCallbackRef::colorRestoration, AUTMCheckAutoColorRestorationCallback,
     AUTMNewAutoColorRestorationCallbackRef, AUTMSetAutoColorRestorationCallback,
     AUTMClearAutoColorRestorationCallback, AUTMDisposeColorRestorationCallbackRef},
    {&AutoCallbackRef::negColorCast, AUTMCheckAutoNegColorCastCallback, AUTMNewAutoNegColorCastCallbackRef,
     AUTMSetAutoNegColorCastCallback, AUTMClearAutoNegColorCastCallback, AUTMDisposeAutoNegColorCastCallbackRef},
    {&AutoCallbackRef::colorCast, AUTMCheckAutoColorCastCallback, AUTMNewAutoColorCastCallbackRef,
     AUTMSetAutoColorCastCallback, AUTMClearAutoColorCastCallback, AUTMDisposeAutoColorCastCallbackRef},
};

}  // namespace

Handle AUTMNewAutoCallbackRef() { return NewRecord<AutoCallbackRef>(kFamilyCallbacks); }

SInt16 AUTMCheckAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage) {
  if (!uipb) uipb = BaseGetUIPB();
  // Stops at the first family that would install something, so the answer does not tell which one
  // it was.
  for (const Family& f : kFamilies)
    if (SInt16 answer = f.check(seq, uisb, uipb, stage)) return answer;
  return 0;
}

SInt16 AUTMSetAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, LONGRECT* rect, Handle ref) {
  if (!RecordOf<AutoCallbackRef>(ref, kFamilyCallbacks)) return 0;
  SInt16 result = 0;
  for (const Family& f : kFamilies) {
    // Asked before a record is made, so families that are not due cost no memory.
    if (!f.check(seq, uisb, uipb, stage)) continue;
    // A record made here may move memory, so the container is reached anew.
    Handle record = f.make();
    // The slot is simply overwritten, so a container used before must first go through
    // AUTMDisposeAutoCallbackRef. The record stays in its slot even if the set call below answers
    // 0, and is disposed with the others.
    reinterpret_cast<AutoCallbackRef*>(*ref)->*f.slot = record;
    if (record) result = SInt16(result | f.set(seq, uisb, uipb, stage, rect, record));
  }
  return result;
}

SInt16 AUTMSetAllAutoCallbacks(SSEQ* seq, UISB* uisb, UIPB* uipb, SInt16 stage, Handle ref) {
  return AUTMSetAllAutoCallbacks(seq, uisb, uipb, stage, nullptr, ref);
}

SInt16 AUTMClearAllAutoCallbacks(SSEQ* seq) {
  SInt16 result = 0;
  // Runs for families that were never installed too, and with a null sequence each answers 0.
  for (const Family& f : kFamilies) result = SInt16(result | f.clear(seq));
  return result;
}

void AUTMDisposeAutoCallbackRef(Handle ref) {
  AutoCallbackRef* r = RecordOf<AutoCallbackRef>(ref, kFamilyCallbacks);
  if (!r) return;
  // The container's own handle stays allocated and only its slots are emptied, so it can be filled
  // again and a second call finds nothing to dispose. The taps must be off the sequence by then,
  // because they hold these handles.
  for (const Family& f : kFamilies) {
    f.dispose(r->*f.slot);
    r->*f.slot = nullptr;
  }
}

SInt16 AUTMGetParameterFromPList(CFStringRef key, SInt16* value, char* text, SInt16 textSize) {
  long number = 0;
  // A null `value` or `text` means that form is not wanted, and the size is then passed as 0.
  if (SQUTILGetParameterFromPList(key, value ? &number : nullptr, text, text ? textSize : 0) != 1) return 0;
  // Written only on success, so a caller's default survives a failed lookup. The number is cut to
  // 16 bits: an entry of 70000 would come out as 4464.
  if (value) *value = SInt16(number);
  return 1;
}
