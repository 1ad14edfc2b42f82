// SPDX-License-Identifier: GPL-3.0-or-later
// The display buffer recomputed piece by piece: the cache of preview
// sequences, the update lists and the one update thread.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/WindowBodies.h>

#include "FamilyLinks.h"
#include "FilterUI.h"
#include "PreviewPalette.h"
#include "PreviewWindowParts.h"

#include <servicore/AutoDensityRange.h>
#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FilterModule.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/LutModules.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/SequenceSelection.h>

#include <pixelmill/ExtractBits.h>
#include <pixelmill/FilmTables.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>
#include <toolbox/Windows.h>
#include <utilkit/Units.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr ResType kDelayResType = FourCC("dmpT");
constexpr SInt16 kDelayResID = 128;
constexpr SInt32 kDefaultDelay = 15;
constexpr int kFourthBlock = 3;
// The job's automatic density range is still to be found.

DListID gScenarioList = nullptr;
MUpdatePWThread* gUpdateThread = nullptr;

// The unfinished pieces of the last update thread that was stopped, kept
// for its successor (the thread object is gone by the time it starts).
struct Leftover {
  bool stopped = false;     // the thread ended before its last piece
  bool hadRects = false;    // it was made for given rectangles
  std::vector<LONGRECT> rects;
} gLeftover;

UIPB* Prefs() { return BaseGetUIPB(); }

// Each job's frame shown as its own scan will come out, and the bed around
// the frames as scanned: when the user asks the preview to show the jobs'
// effects, or the bed outside the frames is shown darkened. Otherwise the
// whole preview shows the current job.
bool PerJobDisplay() {
  const UIPB* p = Prefs();
  return p && (p->s16(uipb::kPreviewEffect) == 1 || p->s16(uipb::kFrameToolWord) == 1);
}

// A negative has no "as scanned" a person can read: the bed outside the
// frames is shown through the current job's film.
UInt32 ShownAs(UInt32 job, const UIPB* prefs) {
  return job == 0 && prefs && prefs->s16(uipb::kMaterial) == kMaterialNegative ? UInt32(SJDBGetCur()) : job;
}

// The whole preview image on the bed, in internal units.
LONGRECT WholePreview() {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  LONGRECT units{};
  if (!image) return units;
  Rect bounds{};
  PRVMGetUnrotatedBounds(image, &bounds);
  Rect2IURect(image->resolution, &bounds, &units);
  return units;
}

UISB** JobSettings(UInt32 job, Handle* handle) {
  Handle h = nullptr;
  if (!job || !SJDBGetUISB(job, nullptr, &h) || !h || !*h) return nullptr;
  if (handle) *handle = h;
  return reinterpret_cast<UISB**>(h);
}

// The piece copied as scanned into the display buffer.
void CopyUnprocessed(const LONGRECT& piece) {
  IMAGEBUF source{}, display{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &source)) return;
  if (PRVMLockPreviewBuffer(kPreviewDisplayBuffer, &display)) {
    SInt16 material = kMaterialReflective;
    PRVMGetPreviewInfo(nullptr, nullptr, &material, nullptr, nullptr);
    const SInt32 width = piece.right - piece.left, height = piece.bottom - piece.top;
    if (Policy_PreviewHoldsDensityBytes(material) && source.depth == 24 && source.format == kIBFormatcrgb &&
        width > 0 && height > 0) {
      // Bytes of density steps shown as the scanner's levels they stand
      // for: the negative as it was scanned.
      UInt8 levels[256];
      for (int step = 0; step < 256; ++step) levels[step] = UInt8(NEG_PreviewLevel(UInt8(step), 8));
      const std::size_t rowBytes = std::size_t(width) * 3;
      std::unique_ptr<UInt8[]> rows(new (std::nothrow) UInt8[rowBytes * std::size_t(height)]);
      if (rows) {
        for (SInt32 y = 0; y < height; ++y) {
          const auto* from = reinterpret_cast<const UInt8*>(source.planes[0]) + Size(piece.top + y) * source.rowBytes +
                             Size(piece.left) * 3;
          UInt8* to = rows.get() + std::size_t(y) * rowBytes;
          for (std::size_t i = 0; i < rowBytes; ++i) to[i] = levels[from[i]];
        }
        IMAGEBUF scanned = source;
        scanned.rowBytes = SInt32(rowBytes);
        scanned.width = width;
        scanned.height = height;
        scanned.planes[0] = reinterpret_cast<Ptr>(rows.get());
        const LONGRECT all{0, 0, width, height};
        IPExtractBits(&scanned, &display, &all, &piece);
      }
    } else {
      IPExtractBits(&source, &display, &piece, &piece);
    }
    PRVMUnlockPreviewBuffer(kPreviewDisplayBuffer);
  }
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
}

// The automatic functions' records of one run: set on the sequence before
// it runs, taken off and freed after it (the cached sequence keeps no
// pointer to a freed record).
class AutoCallbacks {
 public:
  AutoCallbacks(SSEQ* seq, UISB* s, UIPB* prefs) : seq_(seq) {
    const SInt16 stage = AUTMPreviewStage();
    if (AUTMCheckAllAutoCallbacks(seq, s, prefs, stage)) {
      all_ = AUTMNewAutoCallbackRef();
      result_ = all_ ? AUTMSetAllAutoCallbacks(seq, s, prefs, stage, nullptr, all_) : SInt16(0);
      if (result_ == 0) ReleaseAll();
    } else {
      AUTMClearAllAutoCallbacks(seq);
    }
    if (AUTMCheckPickerNegColorCastCallback(seq, s, prefs, 0)) {
      picker_ = AUTMNewPickerNegColorCastCallbackRef();
      result_ = picker_ ? AUTMSetPickerNegColorCastCallback(seq, s, prefs, 0, nullptr, picker_) : SInt16(0);
      if (result_ == 0) ReleasePicker();
    } else {
      AUTMClearPickerNegColorCastCallback(seq);
    }
  }
  ~AutoCallbacks() {
    if (all_) {
      AUTMClearAllAutoCallbacks(seq_);
      ReleaseAll();
    }
    if (picker_) {
      AUTMClearPickerNegColorCastCallback(seq_);
      ReleasePicker();
    }
  }
  AutoCallbacks(const AutoCallbacks&) = delete;
  AutoCallbacks& operator=(const AutoCallbacks&) = delete;
  // What the last set answered (0 when nothing was set).
  SInt16 result() const { return result_; }

 private:
  void ReleaseAll() {
    AUTMDisposeAutoCallbackRef(all_);
    DisposeHandle(all_);
    all_ = nullptr;
  }
  void ReleasePicker() {
    AUTMDisposePickerNegColorCastCallbackRef(picker_);
    picker_ = nullptr;
  }
  SSEQ* seq_;
  Handle all_ = nullptr;
  Handle picker_ = nullptr;
  SInt16 result_ = 0;
};

UInt16 PreviewResolution() {
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  return resolution;
}

// Film shows its negative lookup display when the switch is 255, or when
// it is 1 and the preview is finer than 600 dpi.
SInt16 NegativeDisplay(const UIPB* prefs) {
  if (!prefs || prefs->s16(uipb::kMaterial) != kMaterialNegative) return 0;
  const SInt16 word = prefs->s16(uipb::kNoiseLevel);
  return word == 255 || (word == 1 && PreviewResolution() > 600) ? 1 : 0;
}

bool NegativeWithoutFilm(const UISB* s, const UIPB* prefs) {
  return prefs && prefs->s16(uipb::kMaterial) == kMaterialNegative && s->u32(uisb::kNegProfileRef) == 0;
}

// The filter module's part of a job's display: the resolutions its preview
// simulates, the host's parameter callback, and the job's filter kept out
// of the display when the parameter block says so (switched on again when
// the object goes).
class FilterDisplay {
 public:
  FilterDisplay(SSEQ* seq, const UISB* s, const UIPB* prefs) : seq_(seq) {
    SInt16 preview = 0, effective = 0;
    if (prefs && prefs->s16(uipb::kFilterPreview) == 1) {
      preview = SInt16(std::min<UInt32>(PreviewResolution(), 0x7FFF));
      const LONGRECT frame = s->rect(uisb::kScanFrame);
      const double width = double(frame.right) - frame.left;
      if (width > 0)
        effective = SInt16(std::clamp(double(s->u32(uisb::kResolution)) * s->s32(uisb::kOutputWidth) / width + 0.5,
                                      0.0, 32767.0));
    }
    seq->setModule(nullptr, kFilterModuleType, kObjPreviewSimulationParams, preview, effective, 0, 0);
    FilterCallbackBlock callbacks{};
    if (T3_WMFUI_GetDefaultFilterCallbackSet(&callbacks) == 1) {
      // Only the parameter callback: a display run shows no filter dialog.
      callbacks.processEvent = nullptr;
      callbacks.displayPixels = nullptr;
      seq->setModule(nullptr, kFilterModuleType, kObjFilterCallback, 0, 0, reinterpret_cast<std::intptr_t>(&callbacks),
                     0);
    }
    if (s->u8(uisb::kFilterName) != 0 && prefs && prefs->s16(uipb::kFilterFlag2) == 0)
      switchedOff_ = seq->setModule(nullptr, kFilterModuleType, kObjEnable, 0, 0, 0, 0) >= 0;
  }
  ~FilterDisplay() {
    if (switchedOff_) seq_->setModule(nullptr, kFilterModuleType, kObjEnable, 1, 0, 0, 0);
  }
  FilterDisplay(const FilterDisplay&) = delete;
  FilterDisplay& operator=(const FilterDisplay&) = delete;

 private:
  SSEQ* seq_;
  bool switchedOff_ = false;
};

// One job's piece through its preview sequence.
SInt16 RunPiece(SSEQ* seq, Handle job, LONGRECT piece, ProgBase* progress) {
  UISB* s = reinterpret_cast<UISB*>(*job);
  UIPB* prefs = Prefs();
  if (s->u16(uisb::kAutoFlags) & uisb::kAutoRecompute) DoADRForAJob(reinterpret_cast<UISB**>(job));
  const AutoCallbacks callbacks(seq, s, prefs);
  SInt16 result = callbacks.result();
  if (result < 0) return result;
  const PreviewPaletteProc palette(seq, reinterpret_cast<UISB**>(job), &piece);
  seq->setModule(nullptr, kLutModuleType, kObjNoiseRemovalParams, NegativeDisplay(prefs), 0, 0, 0);
  if (PFLM_SetProfileSet2Job(s, prefs) == 0) return -1;
  NEGCFPM_SetNegProfileRef2Job(s, prefs);
  if (NegativeWithoutFilm(s, prefs)) {
    // No film chosen yet (the overview offers the film type): the negative
    // is shown as scanned until one is.
    CopyUnprocessed(piece);
    return 1;
  }
  result = seq->parameters(s, prefs, prefs ? prefs->s16(uipb::kModelCode) : 0);
  if (result < 0) return result;
  if (Handle fourth = s->blockHandle(kFourthBlock)) {
    DisposeHandle(fourth);
    s->clearBlock(kFourthBlock);
  }
  result = seq->updateParameters(s, -1, prefs, -1);
  if (result < 0) return result;
  const FilterDisplay filter(seq, s, prefs);
  ImageInfo info{};
  result = seq->bufferInfo(&info);
  if (result >= 0) result = seq->setJobRect(&piece);
  if (result < 0) return result;
  result = seq->lockBuffers();
  if (result < 0) return result;
  result = seq->start(nullptr, progress);
  if (result >= 0) {
    const SInt32 height = piece.bottom - piece.top;
    LONGRECT band{};
    while (result == 1 && band.bottom < height) {
      LONGRECT want{0, band.bottom, piece.right - piece.left, height}, got{};
      IMAGEBUF rows{};
      result = seq->cont(&want, &got, &rows, progress);
      if (got.bottom <= band.bottom) break;
      band = got;
    }
    const SInt16 finished = seq->finish();
    if (result == 1) result = finished;
  }
  seq->unlockBuffers();
  return result;
}

}  // namespace

// ---- The automatic density range -------------------------------------------------------

SInt16 DoADRForAJob(UISB** job) {
  if (!job || !*job) return 0;
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return 0;
  const LONGRECT frame = (*job)->rect(uisb::kScanFrame);
  LONGRECT area{};
  PRVM_IURect2PWRect(&frame, &area, nullptr, 1);
  SInt16 result = 0;
  if (area.right > area.left && area.bottom > area.top) {
    ADRData data{job, Prefs(), {}, {}};
    SInt16 material = kMaterialReflective;
    PRVMGetPreviewInfo(nullptr, nullptr, &material, nullptr, nullptr);
    if (Policy_PreviewHoldsDensityBytes(material) && image.depth == 24 && area.left >= 0 && area.top >= 0 &&
        area.right <= image.width && area.bottom <= image.height) {
      // The frame's bytes of density steps as the 16-bit levels they stand for.
      IMAGEBUF frame = image;
      frame.planes[0] = image.planes[0] + Size(area.top) * image.rowBytes + Size(area.left) * 3;
      frame.width = area.right - area.left;
      frame.height = area.bottom - area.top;
      std::unique_ptr<UInt16[]> store;
      IMAGEBUF levels = NEG_PreviewBytesWidened(frame, 16, store);
      LONGRECT whole{0, 0, frame.width, frame.height};
      if (levels.planes[0]) result = FindAutoDRange(&data, &whole, &whole, &levels);
    } else {
      result = FindAutoDRange(&data, &area, &area, &image);
    }
  }
  if (result != 0) (*job)->set16(uisb::kAutoFlags, UInt16((*job)->u16(uisb::kAutoFlags) & ~uisb::kAutoRecompute));
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  return result;
}

namespace {

LongRectNode* NewNode(const LONGRECT& rect) {
  auto* node = reinterpret_cast<LongRectNode*>(NewPtrClear(sizeof(LongRectNode)));
  if (node) node->rect = rect;
  return node;
}

bool Listed(const LongRectNode* list, const LONGRECT& rect) {
  for (; list; list = list->next)
    if (list->rect.left == rect.left && list->rect.top == rect.top && list->rect.right == rect.right &&
        list->rect.bottom == rect.bottom)
      return true;
  return false;
}

}  // namespace

SInt16 DoADRForAllJobs(LongRectNode** list) {
  UInt32 flags = 0;
  PRVMGetPreviewInfo(nullptr, nullptr, nullptr, nullptr, &flags);
  const UInt32 kind = flags & kPVKindMask;
  if (kind != kPVKindOverview && kind != kPVKindPrescan) return 0;
  const PreviewHooks& hooks = GetPreviewHooks();
  const bool overview = hooks.WMPWGetViewMode() == 1;
  LongRectNode* last = list ? *list : nullptr;
  while (last && last->next) last = last->next;
  const SJDBJobID current = SJDBGetCur();
  SInt16 result = 0;
  for (SJDBJobID job = SJDBFirst(), prev = kSJDBNoJob; job != kSJDBNoJob && job != prev;
       prev = job, job = SJDBNext(job, 1)) {
    Handle h = nullptr;
    if (!SJDBGetUISB(job, nullptr, &h) || !h || !*h) continue;
    auto** settings = reinterpret_cast<UISB**>(h);
    if (!((*settings)->u16(uisb::kAutoFlags) & uisb::kAutoRecompute) || (job != current && !overview)) continue;
    const LONGRECT frame = (*settings)->rect(uisb::kScanFrame);
    if (list && job != current) {
      if (LongRectNode* node = NewNode(frame)) {
        (last ? last->next : *list) = node;
        last = node;
      }
    } else if (list && *list && !Listed(*list, frame)) {
      // The current job's frame counts as listed only when a rectangle of
      // the list is that frame: one sharing a side with it is another area.
      if (LongRectNode* node = NewNode(frame)) {
        node->next = *list;
        *list = node;
      }
    }
    const SInt16 found = DoADRForAJob(settings);
    if (found != 0) hooks.CIMEvent(kCIMSettingsEdited, kCIMTargetPreview, 0x10000, long(job));
    result = SInt16(result | found);
  }
  return result;
}

// ---- The cache ------------------------------------------------------------------------

SInt16 InitPreviewScenarioList() {
  if (gScenarioList) return 1;
  gScenarioList = NewSCList();
  return gScenarioList ? 1 : 0;
}

void TermPreviewScenarioList() {
  if (!gScenarioList) return;
  StopPreviewUpdateThread();
  // A thread that did not stop keeps running its sequence: the cache is
  // then left to the process's end rather than disposed of under it.
  if (gUpdateThread) return;
  DisposeSCList(gScenarioList);
  gScenarioList = nullptr;
}

SSEQ* GetPreviewScenario(SQSC_ColorSpace space, SQSC_Action action, SQSC_ImageType imageType, SQSC_Depth depth) {
  BufferListRef buffers = PRVMGetPreviewBuffers();
  if (!buffers) return nullptr;
  SInt16 status = 0;
  SSEQ* seq = SCListGetSC(gScenarioList, kSQSCPreviewWindow, space, imageType, depth, -1, action, -1, &status);
  if (!seq || status <= 0) return nullptr;
  // The buffers may have been made again since the sequence was cached.
  if (seq->assignBuffers(buffers) != 1) return nullptr;
  return seq;
}

SInt16 FlushPreviewScenarioCache() {
  if (!gScenarioList) return 0;
  const SInt16 stopped = StopPreviewUpdateThread();
  if (stopped != 1) return stopped;
  return SInt16(FlushSCList(gScenarioList, nullptr, 0));
}

// ---- Update lists -------------------------------------------------------------------

LongRectNode* NewLongRectUpdateList(const LONGRECT* rects, SInt16 count) {
  const SJDBJobID current = SJDBGetCur();
  UISB** currentSettings = JobSettings(current, nullptr);
  LongRectNode* list = nullptr;
  const LONGRECT whole = WholePreview();
  if (!PerJobDisplay()) {
    LongRectArray2LongRectList(&whole, 1, &list);
    if (list) list->job = currentSettings ? current : 0;
  } else {
    // Without memory for the rectangles' list the whole preview is updated.
    if (!rects || count < 1 || LongRectArray2LongRectList(rects, count, &list) != 0)
      LongRectArray2LongRectList(&whole, 1, &list);
    DisjointLongRectList(&list);
    LongRectNode* marker = nullptr;
    CheckJobWithLongRectList(currentSettings, &list, &marker);
    if (GetPreviewHooks().WMPWGetViewMode() == 1) {
      // Every other job's frame in list order, while unclaimed pieces remain.
      struct Claim {
        LongRectNode** list;
        LongRectNode** marker;
        SJDBJobID current;
      } claim{&list, &marker, current};
      SJDBDoAll(
          [](SJDBJobID job, long param) -> SInt16 {
            auto* c = reinterpret_cast<Claim*>(param);
            if ((*c->marker ? (*c->marker)->next : *c->list) == nullptr) return 1;
            if (job != c->current) CheckJobWithLongRectList(JobSettings(job, nullptr), c->list, c->marker);
            return 0;
          },
          reinterpret_cast<long>(&claim), nullptr);
    }
    CleanUpLongRectList(&list, &marker);
  }
  if (GetPreviewHooks().WMPWGetViewMode() == 1) WMPW_FixRectListForAutoFunctions(&list);
  return list;
}

void DisposeLongRectUpdateList(LongRectNode* list) { DestroyLongRectList(list); }

SInt16 UpdateLongRectList(LongRectNode* list, ProgBase* progress, LongRectNode** next) {
  LongRectNode* scratch = nullptr;
  if (!next) next = &scratch;
  *next = list;
  SInt16 result = 0;
  UIPB* prefs = Prefs();
  while (result >= 0 && *next) {
    LongRectNode* piece = *next;
    LONGRECT bufferRect{};
    PRVM_IURect2PWRect(&piece->rect, &bufferRect, nullptr, 1);
    Handle job = nullptr;
    UISB** settings = bufferRect.right > bufferRect.left && bufferRect.bottom > bufferRect.top
                          ? JobSettings(ShownAs(piece->job, prefs), &job)
                          : nullptr;
    if (settings) {
      const SInt8 state = HGetState(job);
      HLock(job);
      UISB* s = *settings;
      const SQSC_ColorSpace space = prefs && prefs->s16(uipb::kAutoCorrectionMode) != 0 ? 1 : 0;
      SSEQ* seq = GetPreviewScenario(space, 2, GetSequenceImageType(s, prefs),
                                     Policy_PreviewDepth(reinterpret_cast<char*>(s), reinterpret_cast<char*>(prefs)) > 8
                                         ? 1
                                         : 0);
      if (seq)
        result = RunPiece(seq, job, bufferRect, progress);
      else
        CopyUnprocessed(bufferRect);  // no sequence for this kind of job: shown as scanned
      HSetState(job, state);
    } else if (bufferRect.right > bufferRect.left && bufferRect.bottom > bufferRect.top) {
      CopyUnprocessed(bufferRect);
    }
    // A piece the stop interrupted is not done: it stays for the thread
    // that takes over.
    if (result == kSSEQUserStopErr) break;
    *next = piece->next;
  }
  return result;
}

// ---- The update thread -----------------------------------------------------------------

MUpdatePWThread::MUpdatePWThread(const LONGRECT* rects, SInt16 count) {
  if (rects && count > 0) {
    fRequested = reinterpret_cast<LONGRECT*>(NewPtr(Size(count) * Size(sizeof(LONGRECT))));
    if (fRequested) {
      for (SInt16 i = 0; i < count; ++i) fRequested[i] = rects[i];
      fRequestedCount = count;
    }
  }
  fList = NewLongRectUpdateList(fRequested, fRequestedCount);
  fNext = fList;
}

MUpdatePWThread::~MUpdatePWThread() {
  DisposeLongRectUpdateList(fList);
  if (fRequested) DisposePtr(reinterpret_cast<Ptr>(fRequested));
}

SInt16 MUpdatePWThread::completion() {
  if (fResult < 0 && fResult != kSSEQUserStopErr) {
    WindowModality modality = kWindowModalityNone;
    WindowRef front = FrontWindow();
    if (front) GetWindowModality(front, &modality, nullptr);
    ErrorMessage(FourCC("PW  "), 2, 1, fResult, modality != kWindowModalityNone ? 1 : 0);
  }
  GetPreviewHooks().RefreshPreviewImageFromThread(fResult, fValue);
  return MThread::completion();
}

void* MUpdatePWThreadEntry(void* parameter) {
  auto* self = static_cast<MUpdatePWThread*>(parameter);
  MThreadYieldCPU();
  self->fRunning = 1;
  self->fNext = self->fList;
  self->fResult = UpdateLongRectList(self->fList, self->fProgress, &self->fNext);
  gLeftover = Leftover{};
  gLeftover.stopped = self->fNext != nullptr;
  gLeftover.hadRects = self->fRequestedCount > 0;
  for (const LongRectNode* n = self->fNext; n; n = n->next) gLeftover.rects.push_back(n->rect);
  self->completion();
  if (self->fOwnerRef) *static_cast<MUpdatePWThread**>(self->fOwnerRef) = nullptr;
  delete self;
  return nullptr;
}

MUpdatePWThread* PRVMGetUpdateThread() { return gUpdateThread; }

SInt16 IsPreviewUpdateActive() { return gUpdateThread ? 1 : 0; }

SInt16 WaitPreviewUpdateThread() {
  const UInt32 start = TickCount();
  while (gUpdateThread && TickCount() - start < kUpdateThreadWaitTicks) MThreadYieldCPU();
  return gUpdateThread ? kUpdateThreadStuckErr : 1;
}

SInt16 StopPreviewUpdateThread() {
  if (!gUpdateThread) return 1;
  if (gUpdateThread->fRunning != 2 && gUpdateThread->fProgress) gUpdateThread->fProgress->setAbort();
  return WaitPreviewUpdateThread();
}

SInt16 WMPWDoRotationCheck() {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  const SJDBJobID current = SJDBGetCur();
  if (!image || GetPreviewHooks().WMPWGetViewMode() != 2 || current == kSJDBNoJob || image->job != current) return 0;
  Handle h = nullptr;
  if (!SJDBGetUISB(current, nullptr, &h) || !h || !*h) return 0;
  const UISB* s = reinterpret_cast<const UISB*>(*h);
  const SInt16 turned = SInt16(((image->flags & kPVRotationMask) >> kPVRotationShift) * 90);
  const SInt16 mirrored = (image->flags & kPVMirrored) ? 1 : 0;
  return (turned != s->s16(uisb::kRotation) || mirrored != s->s16(uisb::kMirror)) ? 1 : 0;
}

namespace {

// The preview's tags through a turn of its image: their pixels read as
// pixels of the unturned image before the turn and laid on the turned
// image after it, so each tag stays on what it marked. Without memory for
// the pixels the tags stay where they were.
class TagsAcrossTurn {
 public:
  TagsAcrossTurn() {
    const WindowBodies& bodies = GetWindowBodies();
    const PREVIEWIMAGE* image = PRVMGetPreviewImage();
    list_ = PWRec() ? gPreviewWindow->tagWindowList : 0;
    if (!list_ || !image || !bodies.T3_TAGW_GetAllTagWindowPixelLocations || !bodies.T3_TAGW_SetAllTagWindowPixelLocations)
      return;
    const SInt16 count = bodies.T3_TAGW_GetAllTagWindowPixelLocations(list_, nullptr, 0);
    if (count <= 0) return;
    pixels_ = reinterpret_cast<LPoint*>(NewPtrClear(Size(count) * Size(sizeof(LPoint))));
    if (!pixels_) return;
    count_ = bodies.T3_TAGW_GetAllTagWindowPixelLocations(list_, pixels_, count);
    for (SInt16 i = 0; i < count_; ++i) Map(&pixels_[i], image, PRVMRotatedBufferPoint2OrigBufferPoint);
  }
  ~TagsAcrossTurn() {
    if (pixels_) DisposePtr(reinterpret_cast<Ptr>(pixels_));
  }
  TagsAcrossTurn(const TagsAcrossTurn&) = delete;
  TagsAcrossTurn& operator=(const TagsAcrossTurn&) = delete;
  void Lay() {
    const PREVIEWIMAGE* image = PRVMGetPreviewImage();
    if (!pixels_ || !image) return;
    for (SInt16 i = 0; i < count_; ++i) Map(&pixels_[i], image, PRVMOrigBufferPoint2RotatedBufferPoint);
    const WindowBodies& bodies = GetWindowBodies();
    bodies.T3_TAGW_SetAllTagWindowPixelLocations(list_, pixels_);
    if (bodies.T3_TAGW_MarkTagWindowListDirty) bodies.T3_TAGW_MarkTagWindowListDirty(list_);
  }

 private:
  using PointMap = SInt16 (*)(const PREVIEWIMAGE*, const Point*, Point*);
  static void Map(LPoint* p, const PREVIEWIMAGE* image, PointMap map) {
    const Point in{SInt16(p->v), SInt16(p->h)};
    Point out{};
    if (map(image, &in, &out) != 1) return;
    p->h = out.h;
    p->v = out.v;
  }
  long list_ = 0;
  LPoint* pixels_ = nullptr;
  SInt16 count_ = 0;
};

}  // namespace

SInt16 PrepareDisplayBufferWithThread(const LONGRECT* rects, SInt16 count, long delay, long start) {
  const PreviewHooks& hooks = GetPreviewHooks();
  if (hooks.WMPWIsBusy()) {
    hooks.InvalPreviewWindow();
    return 1;
  }
  if (!PRVM_IsPreviewUpdateEnable()) return 0;
  // A request from the update itself (its automatic functions write into a
  // job) cannot wait for its own end: the window is redrawn when it ends.
  ThreadID self = kNoThreadID;
  if (gUpdateThread && GetCurrentThread(&self) == noErr && self == gUpdateThread->fThreadID) {
    hooks.InvalPreviewWindow();
    return 1;
  }
  if (WMPWDoRotationCheck()) {
    // The job was turned since its prescan: the image is turned to match
    // instead (the window redraws after it), no update starts.
    const SJDBJobID current = SJDBGetCur();
    if (current == kSJDBNoJob) return 0;
    const SInt16 stopped = StopPreviewUpdateThread();
    if (stopped != 1) return stopped;
    gLeftover = Leftover{};
    TagsAcrossTurn tags;
    const long record[2] = {0, long(current)};
    hooks.CIMEvent(kCIMRotatePrescan, kCIMTargetPreview, reinterpret_cast<long>(record), 0);
    tags.Lay();
    return 1;
  }
  const bool wasRunning = gUpdateThread != nullptr;
  const bool oldHadRects = wasRunning && gUpdateThread->fRequestedCount > 0;
  gLeftover = Leftover{};
  const SInt16 stopped = StopPreviewUpdateThread();
  if (stopped != 1) return stopped;
  std::vector<LONGRECT> wanted;
  const bool newRects = rects && count > 0;
  if (!wasRunning || (oldHadRects && newRects)) {
    if (wasRunning && gLeftover.stopped) wanted = gLeftover.rects;
    if (newRects) wanted.insert(wanted.end(), rects, rects + count);
  }
  gLeftover = Leftover{};
  if (wanted.size() > 0x7FFF) wanted.clear();
  auto* thread = new (std::nothrow) MUpdatePWThread(wanted.data(), SInt16(wanted.size()));
  auto* progress = thread ? new (std::nothrow) ProgBarFaceless(delay, start) : nullptr;
  if (!progress) {
    delete thread;
    return memFullErr;
  }
  gUpdateThread = thread;
  const OSErr err = thread->makeThread(MUpdatePWThreadEntry, reinterpret_cast<long>(progress), &gUpdateThread, nullptr);
  if (err != noErr && gUpdateThread == thread) {
    gUpdateThread = nullptr;
    delete progress;
    delete thread;
  }
  return err == noErr ? 1 : err;
}

SInt32 DisplayUpdateDelay() {
  SInt32 delay = kDefaultDelay;
  Handle h = GetResource(kDelayResType, kDelayResID);
  if (h && *h && GetHandleSize(h) >= 4) delay = SInt32(be::Get32(reinterpret_cast<const UInt8*>(*h)));
  if (h) ReleaseResource(h);
  return delay;
}

SInt16 PrepareDisplayBuffer(const LONGRECT* rects, SInt16 count) {
  const long delay = DisplayUpdateDelay();
  return PrepareDisplayBufferWithThread(rects, count, delay, long(TickCount()) + delay);
}
