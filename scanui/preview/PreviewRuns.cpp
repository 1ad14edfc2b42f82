// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's sequence runs: overview and prescan into the preview
// buffers, the background prescan into the job's stored preview, the
// stored preview read back, and the stored image turned and mirrored.
#include <devicecodes/ModelCodes.h>

#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>

#include "PreviewPalette.h"

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/EngineInterface.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/PreviewBuffers.h>
#include <servicore/ScanModule.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIStrings.h>

#include <pixelmill/ExtractBits.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Sound.h>
#include <utilkit/Units.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kResolutionX = uisb::kResolution;  // s16 pair the runs read back
constexpr std::size_t kResolutionY = uisb::kResolution + 2;
constexpr SInt16 kOverviewBit = 1, kPrescanBit = 2;
// The alert that the stored preview is too large to read.
constexpr SInt16 kPreviewTooLargeMessage = -9310;

// A cleared settings block for one run, disposed of with the object.
class RunBlock {
 public:
  RunBlock() : h_(NewUISBHandleClear()) {}
  ~RunBlock() {
    if (h_) DisposeUISBHandle(h_, kAllBlocksMask);
  }
  RunBlock(const RunBlock&) = delete;
  RunBlock& operator=(const RunBlock&) = delete;
  explicit operator bool() const { return h_ != nullptr; }
  UISB* operator->() const { return reinterpret_cast<UISB*>(*h_); }
  UISB** settings() const { return reinterpret_cast<UISB**>(h_); }

 private:
  Handle h_;
};

// Replaces the UIPB's preview option word for the length of a run.
class OptionWord {
 public:
  OptionWord(UIPB* prefs, SInt16 value) : prefs_(prefs) {
    if (!prefs_) return;
    saved_ = prefs_->s16(uipb::kPreviewMode);
    prefs_->setS16(uipb::kPreviewMode, value);
  }
  ~OptionWord() {
    if (prefs_) prefs_->setS16(uipb::kPreviewMode, saved_);
  }
  OptionWord(const OptionWord&) = delete;
  OptionWord& operator=(const OptionWord&) = delete;

 private:
  UIPB* prefs_;
  SInt16 saved_ = 0;
};

SInt16 Material(const UIPB* prefs) { return prefs ? prefs->s16(uipb::kMaterial) : SInt16(kMaterialReflective); }
SInt16 Model(const UIPB* prefs) { return prefs ? prefs->s16(uipb::kModelCode) : 0; }

LONGRECT MaterialPreviewFrame(const UIPB* prefs) {
  LONGRECT frame{-1, 0, 0, 0};
  const SInt16 material = Material(prefs);
  if (prefs) frame = prefs->rect(UIPB::previewFrameAt(material));
  if (frame.left == -1) GetDefaultPreviewFrame(&frame, material);
  return frame;
}

// The engine's resolution for a run that must fit the preview buffer: the
// engine rounds a resolution below its smallest one up, and the image at
// that resolution would not fit. The highest engine resolution at or below
// the one that fits; 0 when the engine offers none.
UInt16 EngineResolutionWithin(UInt16 fits) {
  for (UInt32 wanted = fits; wanted > 0; --wanted) {
    const UInt32 engine = SEMAdjustValue(kSECmdResolution, wanted);
    if (engine <= fits) return UInt16(engine);
  }
  return 0;
}

// The resolution a preview run (and the blank page before an overview) is
// laid out at, of the highest that fits the display: an even one.
UInt16 EvenResolution(UInt16 fits) { return UInt16(fits & ~1u); }

bool EmptyFrame(const LONGRECT& f) { return SInt64(f.right) - f.left <= 0 || SInt64(f.bottom) - f.top <= 0; }

// Shows status line `text`, its ^0 replaced by `value`.
void ShowStatus(ProgBase* progress, SInt16 text, const std::string& value = {}) {
  if (!progress) return;
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(text, 0, &length, &found, BaseGetPIResFileRef());
  if (!s || !found) return;
  std::string line(reinterpret_cast<const char*>(s + 1), s[0]);
  if (const auto at = line.find("^0"); at != std::string::npos) line.replace(at, 2, value);
  Str255 shown{};
  shown[0] = UInt8(std::min<std::size_t>(line.size(), 255));
  std::memcpy(shown + 1, line.data(), shown[0]);
  prvmSetProgressBarStatus(progress, shown);
}

}  // namespace

void PRVMShowEngineWait(ProgBase* progress, std::int16_t notice, long seconds) {
  if (notice != kSENoticeLampWarming && notice != kSENoticeScannerBusy) return;
  char left[48];
  std::snprintf(left, sizeof left, "%02ld:%02ld", seconds / 60, seconds % 60);
  ShowStatus(progress, notice == kSENoticeLampWarming ? kPreviewStatusLampWarming : kPreviewStatusScannerBusyWait,
             left);
}

namespace {

// The engine's waits in a run a person watches (its progress shown) are
// said, and ended by the run's Stop, from the run's first command on: the
// scanner may answer busy to the first (one a Stop left busy).
class RunWatch {
 public:
  explicit RunWatch(ProgBase* progress) {
    if (progress) watch_.emplace(progress, PRVMShowEngineWait);
  }

 private:
  std::optional<SEWaitWatch> watch_;
};

// The status before the scanner starts: the dual-frame models focus first.
SInt16 PreparingText(SInt16 model, const UIPB* prefs, bool background) {
  if (!IsDualFrameModel(model)) return kPreviewStatusPreparing;
  UInt32 value = 0;
  SInt16 status = 0;
  SEGet(151, 0, SEData(&value), &status);
  if (status != 1) return kPreviewStatusPreparing;
  const bool focus = background && prefs &&
                     prefs->s16(Material(prefs) == kMaterialReflective ? uipb::kPreviewDisplay1 : uipb::kPreviewDisplay2) == 1;
  if (value == 0) return focus ? 21105 : 21106;
  return focus ? 21107 : 21108;
}

// Fills the settings of one run from the defaults of the model and material.
void FillRunBlock(const RunBlock& b, const UIPB* prefs, const LONGRECT& frame, UInt32 resolution, UInt32 jobID) {
  GetDefaultUISB(b.operator->(), Model(prefs), Material(prefs));
  b->setRect(uisb::kScanFrame, frame);
  b->set32(uisb::kResolution, resolution);
  b->setS32(uisb::kOutputWidth, frame.right - frame.left);
  b->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
  b->set32(uisb::kJobID, jobID);
  b->setS16(uisb::kImageType, PRVMGetPrescanType(b.operator->(), prefs));
  b->setS16(uisb::kBitsPerChannel, 8);
}

void SetScanFrom(const RunBlock& b, UIPB* prefs) {
  SInt16 source = 0;
  if (prefs && Policy_ScanFrom(b.operator->(), prefs, &source) == 1) prefs->setS16(uipb::kMediaCode, source);
}

struct Sequence {
  ModuleTableHdl table = nullptr;
  std::unique_ptr<SSEQ> seq;
  ~Sequence() {
    if (seq) seq->term();
    seq.reset();
    SSEQ::disposeSequence(table);
  }
};

// Builds the sequence; its construction's result, 1 when it can run.
SInt16 Build(Sequence* s, SInt16 id) {
  s->table = SSEQ::getSequence(id);
  if (!s->table) return memFullErr;
  s->seq.reset(new (std::nothrow) SSEQ(s->table));
  if (!s->seq) return memFullErr;
  // A sequence that could not be built is never run.
  return s->seq->constructResult();
}

// The steps both runs share, from the image information to the finish.
struct RunOptions {
  bool scratch;  // the scan module gets the list's scratch buffer
  bool palette;  // indexed settings get the palette procedure
  bool resolutionQuery;
  bool background;
};

// The options of a run into the preview's own buffers in the foreground.
constexpr RunOptions kForegroundRun{true, true, true, false};

// A step that failed while the person's Stop held failed because the Stop
// cut the scanner's wait (a busy one answers busy at once then): the run
// was stopped.
SInt16 StoppedOr(SInt16 status, ProgBase* progress) {
  return status != 1 && progress && progress->testAbort(0) ? SInt16(kSSEQUserStopErr) : status;
}

// One run of a preview sequence over a job's settings, step by step: the
// sequence built and given its buffers and settings, the scan module lent
// the list's scratch buffer, the image started, its strips read, what came
// described, and the sequence finished. The settings stay locked while it
// lives.
class PreviewRun {
 public:
  PreviewRun(UISB** settings, const RunOptions& o, ProgBase* progress)
      : settings_(settings), state_(HGetState(reinterpret_cast<Handle>(settings))), o_(o), progress_(progress) {
    HLock(reinterpret_cast<Handle>(settings_));
  }
  ~PreviewRun() { HSetState(reinterpret_cast<Handle>(settings_), state_); }
  PreviewRun(const PreviewRun&) = delete;
  PreviewRun& operator=(const PreviewRun&) = delete;

  // The sequence built, initialised, given the buffers and the settings
  // (the exposure first when asked); 1 when it can start.
  SInt16 SetUp(long bufRef, SInt16 id, UIPB* prefs, SInt16 model, bool exposure) {
    SInt16 status = Build(&run_, id);
    seq_ = run_.seq.get();
    if (status == 1) status = seq_->init();
    if (status == 1) status = seq_->assignBuffers(reinterpret_cast<BufferListRef>(bufRef));
    if (status == 1 && exposure) status = SEMSetUpPreviewDCRExposure(Settings(), prefs);
    if (status == 1) status = seq_->parameters(Settings(), prefs, model);
    return status;
  }

  // The scan module works in the list's spare buffer, when the run asks
  // for it and it can be locked.
  void LendScratch(long bufRef) {
    if (!o_.scratch || !bufRef) return;
    const auto list = reinterpret_cast<BufferListRef>(bufRef);
    scratch_ = BUFMGetBufferHandle(list, kPreviewSpareBuffer);
    if (Ptr address = scratch_ ? BUFMLock(scratch_) : nullptr)
      seq_->setModule(nullptr, kScanModuleType, kObjScratchBuffer, 0, 0,
                      std::intptr_t(BUFMGetBufferSize(list, kPreviewSpareBuffer)), reinterpret_cast<std::intptr_t>(address));
    else
      scratch_ = nullptr;
  }

  // The image's information, its layout in the preview's own buffers, and
  // the scanner started.
  SInt16 Start(long bufRef, const UIPB* prefs, SInt16 model) {
    if (o_.palette) palette_.emplace(seq_, settings_);
    SInt16 status = seq_->imageInfo(&info_);
    if (status != 1) return status;
    UISB* s = Settings();
    if (o_.resolutionQuery) {
      SInt16 res = 0;
      if (seq_->getModule(nullptr, 0, kObjResolution, 0, 0, 0, reinterpret_cast<std::intptr_t>(&res)) == 1 && res > 0) {
        s->setS16(kResolutionX, res);
        s->setS16(kResolutionY, res);
      }
    }
    // Into the preview's own buffers the image is laid out as this run
    // writes it from the start (the display follows the strips as they
    // come), its rows as long as the sequence makes them where they fit.
    if (bufRef && reinterpret_cast<BufferListRef>(bufRef) == PRVMGetPreviewBuffers() &&
        !PRVMSetPreviewLayout(info_.width, info_.height, s->s16(kResolutionY), std::max<SInt32>(info_.rowBytes, 0)))
      PRVMSetPreviewLayout(info_.width, info_.height, s->s16(kResolutionY));
    locked_ = seq_->lockBuffers() == 1;
    ShowStatus(progress_, PreparingText(model, prefs, o_.background));
    return seq_->start(nullptr, progress_);
  }

  // The image's strips, one after another to its last row or a failure;
  // `rows` (when given) is set to the rows that came from the scanner.
  SInt16 ReadStrips(SInt32* rows) {
    ShowStatus(progress_, kPreviewStatusScanning);
    SInt16 status = 1;
    LONGRECT strip{};
    while (status == 1 && strip.bottom < info_.height) {
      LONGRECT want{0, strip.bottom, info_.width, info_.height}, got{};
      IMAGEBUF band{};
      status = seq_->cont(&want, &got, &band, progress_);
      if (got.bottom <= strip.bottom) break;
      strip = got;
    }
    if (rows) *rows = strip.bottom;
    return status;
  }

  // What came: the file's result and its preview, or the image's place on
  // the bed at the run's resolution.
  void Describe(FILEREADRESULT* result, PREVIEWIMAGE* image, const UIPB* prefs, SInt16 model) {
    if (result) {
      if (seq_->getModule(nullptr, 0, kObjFileInResult, 0, 0, reinterpret_cast<std::intptr_t>(result), 0) == 1 &&
          image)
        *image = result->preview;
      return;
    }
    if (!image) return;
    const UISB* s = Settings();
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    const UInt16 res = UInt16(s->s16(kResolutionY));
    image->material = Material(prefs);
    image->resolution = res;
    image->model = model;
    image->depth = 8;
    const SInt32 top = InterUnits2Pixels(res, frame.top), left = InterUnits2Pixels(res, frame.left);
    image->bounds = Rect{SInt16(top), SInt16(left), SInt16(top + info_.height), SInt16(left + info_.width)};
  }

  // The sequence finished, its buffers unlocked and the scratch buffer
  // taken back.
  void Finish() {
    ShowStatus(progress_, kPreviewStatusFinishing);
    seq_->finish();
    if (locked_) seq_->unlockBuffers();
    if (scratch_) {
      BUFMUnlock(scratch_);
      seq_->setModule(nullptr, kScanModuleType, kObjScratchBuffer, 0, 0, 0, 0);
    }
  }

 private:
  UISB* Settings() const { return *settings_; }

  UISB** settings_;
  SInt8 state_;
  RunOptions o_;
  ProgBase* progress_;
  Sequence run_;
  SSEQ* seq_ = nullptr;
  BufferRef scratch_ = nullptr;
  std::optional<PreviewPaletteProc> palette_;
  ImageInfo info_{-1, -1, SInt32(0x80000004)};
  bool locked_ = false;
};

// `rows` (when given) is set to the rows that came from the scanner.
SInt16 RunSteps(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                ProgBase* progress, FILEREADRESULT* result, bool exposure, const RunOptions& o,
                SInt32* rows = nullptr) {
  if (!settings || !*settings) return 0;
  PreviewRun run(settings, o, progress);
  if (const SInt16 status = run.SetUp(bufRef, id, prefs, model, exposure); status != 1)
    return StoppedOr(status, progress);
  run.LendScratch(bufRef);
  SInt16 status = run.Start(bufRef, prefs, model);
  if (status == 1) status = run.ReadStrips(rows);
  status = StoppedOr(status, progress);
  // A preview stopped before its first rows (its start's wait ended by
  // Stop) keeps its image as one stopped later does.
  if (status == 1 || status == kSSEQUserStopErr) run.Describe(result, image, prefs, model);
  run.Finish();
  return status;
}

// How the preview image lies in its buffer; all 0 without one.
struct ImageLayout {
  SInt32 width = 0, height = 0, rowBytes = 0;
  bool operator==(const ImageLayout&) const = default;
};
ImageLayout PreviewImageLayout() {
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return {};
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  return {image.width, image.height, image.rowBytes};
}

// The preview image's bytes as they lay before a run wrote over them, to
// put back when the run is stopped part way: a run into the preview's own
// buffers writes its rows where the earlier image lay.
class EarlierImage {
 public:
  // Kept only for an image that was scanned or read (a blank page needs no
  // copy: blanking again gives it back).
  explicit EarlierImage(const PREVIEWIMAGE& shown) : layout_(PreviewImageLayout()), resolution_(shown.resolution) {
    IMAGEBUF image{};
    if ((shown.flags & kPVStateMask) == 0 || !PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return;
    // Without the memory for a copy the stop blanks the image, as before.
    size_ = std::size_t(image.rowBytes) * std::size_t(image.height);
    bytes_.reset(new (std::nothrow) UInt8[size_]);
    if (bytes_) std::memcpy(bytes_.get(), image.planes[0], size_);
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  }
  // The earlier image laid out and filled again; false when none was kept.
  bool PutBack() const {
    if (!bytes_ || !PRVMSetPreviewLayout(layout_.width, layout_.height, SInt16(resolution_), layout_.rowBytes))
      return false;
    IMAGEBUF image{};
    if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return false;
    std::memcpy(image.planes[0], bytes_.get(), size_);
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return true;
  }

 private:
  ImageLayout layout_;
  UInt16 resolution_;
  std::unique_ptr<UInt8[]> bytes_;
  std::size_t size_ = 0;
};

bool gLastRunKeptImage = false;

// The preview image's bounds on the bed, in internal units.
LONGRECT BoundsInUnits(const PREVIEWIMAGE& image) {
  LONGRECT units{};
  Rect2IURect(image.resolution, &image.bounds, &units);
  return units;
}

}  // namespace

void prvmSetProgressBarStatus(ProgBase* progress, ConstStr255Param text) {
  if (progress) progress->drawStrings(nullptr, nullptr, text, nullptr, nullptr);
}

SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                        ProgBase* progress, FILEREADRESULT* result, SInt16, SInt16, long option) {
  const RunWatch watch(progress);
  return RunSteps(bufRef, id, settings, prefs, model, image, progress, result, (option & 1) == 0, kForegroundRun);
}

SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                        ProgBase* progress, FILEREADRESULT* result, SInt16 a, SInt16 b) {
  return PRVMGetImageSSEQ(bufRef, id, settings, prefs, model, image, progress, result, a, b, 0);
}

SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                        ProgBase* progress, FILEREADRESULT* result) {
  return PRVMGetImageSSEQ(bufRef, id, settings, prefs, model, image, progress, result, 1, 1);
}

namespace {

SInt16 RunInBackground(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                       ProgBase* progress, FILEREADRESULT* result = nullptr) {
  return RunSteps(bufRef, id, settings, prefs, model, image, progress, result, true, RunOptions{false, false, false, true});
}

}  // namespace

SInt16 PRVMDoBKPreviewSSEQ(long bufRef, SInt16 id, UISB** settings, UIPB* prefs, SInt16 model, PREVIEWIMAGE* image,
                           ProgBase* progress, FILEREADRESULT* result) {
  const RunWatch watch(progress);
  return RunInBackground(bufRef, id, settings, prefs, model, image, progress, result);
}

SInt16 PRVMDoPreviewSSEQNew(long bufRef, const Rect* displayRect, const LONGRECT* jobFrame, PREVIEWIMAGE* image,
                            ProgBase* progress, UInt32 jobID) {
  const RunWatch watch(progress);
  UIPB* prefs = BaseGetUIPB();
  const SInt16 word = prefs ? prefs->s16(uipb::kPreviewMode) : 0;
  LONGRECT frame = jobFrame ? *jobFrame : MaterialPreviewFrame(prefs);
  const SInt16 option = SInt16(jobFrame ? (word & kPrescanBit) >> 1 : word & kOverviewBit);
  if (EmptyFrame(frame)) return TestRetVal(kSSEQParamErr);
  UInt16 res = 0;
  PRVMGetMaxPreviewRes(&res, PRVMGetChunkSize(), displayRect, &frame);
  res = EvenResolution(res);
  Rect fullPage{};
  PRVMGetFullPagePreviewInfo(nullptr, &fullPage);
  PRVMAdjustPreviewFrame(&res, &frame, &fullPage);
  if (res == 0) return TestRetVal(kSSEQParamErr);
  // No resolution of the engine's fits the preview buffer: nothing is scanned.
  const UInt16 engineRes = EngineResolutionWithin(res);
  SInt16 status = memFullErr;
  const SInt16 depth = Policy_PreviewDepth(nullptr, nullptr);
  // What the preview shows, and how its image lies in the buffer.
  const PREVIEWIMAGE shown = image ? *image : PREVIEWIMAGE{};
  const ImageLayout before = PreviewImageLayout();
  std::optional<EarlierImage> earlier;
  if (image && reinterpret_cast<BufferListRef>(bufRef) == PRVMGetPreviewBuffers()) earlier.emplace(shown);
  SInt32 rows = 0;
  if (engineRes != 0) {
    OptionWord w(prefs, option);
    RunBlock block;
    if (block) {
      FillRunBlock(block, prefs, frame, engineRes, jobFrame ? jobID : 0);
      SetScanFrom(block, prefs);
      const SInt16 id = SInt16(SQID_GetPreviewWindID(-1, 3, depth > 8 ? 1 : 0, 0, 1));
      status = RunSteps(bufRef, id, block.settings(), prefs, Model(prefs), image, progress, nullptr, true,
                        kForegroundRun, &rows);
    }
  }
  // Stopped: the preview keeps what it showed, untouched when the run
  // stopped before its first rows (the scanner still waiting for its lamp)
  // over the image laid out as it was, else put back as it lay.
  gLastRunKeptImage = status == kSSEQUserStopErr && image &&
                      ((rows == 0 && before == PreviewImageLayout()) || (earlier && earlier->PutBack()));
  if (gLastRunKeptImage) {
    *image = shown;
    return status;
  }
  if (image) image->flags = 0;
  if (status == 1 && image) {
    PRVMSetPVFlag(&image->flags, kPVStateMask, kPVStateScanned);
    if (jobFrame) {
      PRVMSetPVFlag(&image->flags, kPVKindMask, kPVKindPrescan);
      UInt32 reference = 0;
      if (SJDBGetJobRefCon(jobID, &reference)) SJDBSetJobRefCon(jobID, reference | (image->flags & 0xFF));
      image->job = jobID;
      const LONGRECT bounds = BoundsInUnits(*image);
      SJDBSetPvBounds(jobID, &bounds);
    } else {
      PRVMSetPVFlag(&image->flags, kPVKindMask, kPVKindOverview);
      image->job = 0;
      PRVMSaveFullPagePreviewInfo(SInt16(image->resolution), &image->bounds);
    }
  } else if (status != 1) {
    PRVMBlankPreviewImage(Material(prefs));
  }
  return status;
}

SInt16 PRVMDoPreviewSSEQ(long bufRef, const Rect* displayRect, const Rect* jobRect, ProgBase* progress) {
  LONGRECT units{};
  if (jobRect) {
    SInt16 res = 0;
    PRVMGetFullPagePreviewInfo(&res, nullptr);
    Rect2IURect(UInt32(res), jobRect, &units);
  }
  return PRVMDoPreviewSSEQNew(bufRef, displayRect, jobRect ? &units : nullptr, PRVMGetPreviewImage(), progress,
                              SJDBGetCur());
}

bool PRVMLastRunKeptImage() { return gLastRunKeptImage; }

SInt16 PRVMDoBKPreview(long bufRef, UInt32 jobID, const Rect* displayRect, LONGRECT* jobFrame, UInt16* outRes,
                       PREVIEWIMAGE* image, ProgBase* progress) {
  const RunWatch watch(progress);
  UIPB* prefs = BaseGetUIPB();
  RunBlock block;
  if (!block) return memFullErr;
  const SInt16 word = prefs ? prefs->s16(uipb::kPreviewMode) : 0;
  LONGRECT frame = jobFrame ? *jobFrame : MaterialPreviewFrame(prefs);
  if (EmptyFrame(frame)) return TestRetVal(kSSEQParamErr);
  OptionWord w(prefs, SInt16(jobFrame ? (word & kPrescanBit) >> 1 : word & kOverviewBit));
  UInt16 res = 0;
  PRVMGetMaxPreviewRes(&res, PRVMGetChunkSize(), displayRect, &frame);
  res = UInt16(SEMAdjustValue(kSECmdResolution, res));
  PRVMAdjustPreviewFrame(&res, &frame, displayRect);
  if (res == 0) return TestRetVal(kSSEQParamErr);
  if (jobID == 0) jobID = SJDBGetCur();
  FillRunBlock(block, prefs, frame, res, jobFrame ? jobID : 0);
  if (jobFrame) *jobFrame = frame;
  if (outRes) *outRes = res;
  SetScanFrom(block, prefs);
  const SInt16 depth = Policy_PreviewDepth(nullptr, nullptr);
  const SInt16 id = depth > 8 ? kPreviewBackgroundDeepSeq : kPreviewBackgroundSeq;
  SInt16 status = 0;
  if (bufRef) {
    status = RunInBackground(bufRef, id, block.settings(), prefs, Model(prefs), image, progress);
  } else if (ModuleTableHdl table = SSEQ::getSequence(id)) {
    // The run's own buffers, from the first budget down to 16 rows: the
    // budget goes to the buffer manager as the unit of the table's shares;
    // the loaded table is not written into.
    const SInt64 width = InterUnits2Pixels(res, frame.right - frame.left);
    const SInt64 minimum = kBackgroundMinRows * (depth > 8 ? 6 : 3) * width;
    BufferListRef list = nullptr;
    for (long budget = kBackgroundBudget; !list && budget >= minimum; budget -= kBackgroundBudgetStep)
      list = BUFMAllocateBuffers(table, budget / 3, 0, 0);
    if (!list) {
      status = memFullErr;
    } else {
      status = SQUTILSetUpBuffers(table, 8);
      if (status == 0) {
        status = RunInBackground(reinterpret_cast<long>(list), id, block.settings(), prefs, Model(prefs), image,
                                 progress);
        SQUTILUnsetUpBuffers(table);
      }
      BUFMFreeBuffers(list);
    }
    SSEQ::disposeSequence(table);
  }
  if (status == 1 && jobFrame && image) {
    UInt32 reference = 0;
    if (SJDBGetJobRefCon(jobID, &reference))
      SJDBSetJobRefCon(jobID, (reference & ~0xFFu) | kPVKindPrescan | kPVStateStored);
    const LONGRECT bounds = BoundsInUnits(*image);
    SJDBSetPvBounds(jobID, &bounds);
  }
  return status;
}

namespace {

// The layout laid again over the image the buffer holds: its rows stay as
// long as the run that filled it made them, where they fit.
SInt16 LayOutAgain(SInt32 width, SInt32 height, SInt16 resolution) {
  return PRVMSetPreviewLayout(width, height, resolution, PRVMImageRowBytes()) ||
                 PRVMSetPreviewLayout(width, height, resolution)
             ? 1
             : 0;
}

}  // namespace

SInt16 PRVMSetupDisplayBuffer(SInt16) {
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  if (!image) return 0;
  return LayOutAgain(SInt32(image->bounds.right) - image->bounds.left,
                     SInt32(image->bounds.bottom) - image->bounds.top, SInt16(image->resolution));
}

SInt16 PRVMSetupOriginalBuffer(SInt16 model, UInt32 jobID) {
  const UIPB* prefs = BaseGetUIPB();
  if (!prefs || (prefs->s16(uipb::kPrescanFlags) & 1) == 0) SJFMDeleteOverview(model, Material(prefs), 1);
  return PRVMReadStoredPreview(model, jobID);
}

namespace {

// The read that laid out a blank page before the preview window was made:
// its scanner model and job.
struct UnfittedPage {
  bool waiting = false;
  SInt16 model = 0;
  UInt32 job = 0;
};
UnfittedPage gUnfittedPage;

// The stored preview read into the preview's buffers; a blank page, when
// there is none, laid out to fit `display` (empty: the window is not made
// yet, and only the buffer limits it).
SInt16 ReadStoredPreview(SInt16 model, UInt32 jobID, const Rect& display) {
  UIPB* prefs = BaseGetUIPB();
  const SInt16 material = Material(prefs);
  RunBlock block;
  if (!block) return memFullErr;
  GetDefaultUISB(block.operator->(), model, material);
  // The frame the stored preview's reading lays a blank page out in.
  LONGRECT frame = MaterialPreviewFrame(prefs);
  UInt16 res = 0;
  PRVMGetMaxPreviewRes(&res, PRVMGetChunkSize(), EmptyRect(&display) ? nullptr : &display, &frame);
  // At the overview's resolution (an even one), so that the frames drawn on
  // the blank page keep their place on the overview that takes its place.
  res = EvenResolution(res);
  block->set32(uisb::kResolution, res);
  block->setRect(uisb::kScanFrame, LONGRECT{});
  block->set32(uisb::kJobID, jobID);
  // The image buffer holds 8 bits a sample whatever the preview's depth (as
  // every run into it): a blank page laid out at the deeper samples wrote
  // rows twice as long as the buffer's, their padding showing as a slanting
  // dotted line across the empty preview.
  const SInt16 depth = Policy_PreviewDepth(nullptr, nullptr);
  block->setS16(uisb::kBitsPerChannel, 8);
  const SInt16 id = SInt16(SQID_GetSpecialID(depth > 8 ? kPreviewReadStoredDeepSeq : kPreviewReadStoredSeq));
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  PREVIEWIMAGE read{};
  FILEREADRESULT result{};
  const SInt16 status = PRVMGetImageSSEQ(reinterpret_cast<long>(PRVMGetPreviewBuffers()), id, block.settings(),
                                         prefs, model, &read, nullptr, &result);
  gUnfittedPage = UnfittedPage{};
  if (status == 1) {
    if (result.read == 1) {
      read.flags = 0;
      PRVMSetPVFlag(&read.flags, kPVKindMask, jobID ? kPVKindPrescan : kPVKindOverview);
      PRVMSetPVFlag(&read.flags, kPVStateMask, kPVStateStored);
      read.flags |= result.preview.flags & kPVFileFlagsMask;
    } else {
      if (result.readStatus == FileInModule::kTooLargeErr) ErrorMessage(FourCC("PRVM"), 2, 1, kPreviewTooLargeMessage, 1);
      read.flags = jobID ? 0u : UInt32(kPVKindOverview);
      // Laid out again once the window is there (a stored preview too
      // large to read is said once, not again then).
      gUnfittedPage = UnfittedPage{EmptyRect(&display) && result.readStatus != FileInModule::kTooLargeErr, model, jobID};
    }
    read.job = jobID;
    if (image) *image = read;
    PRVMSaveFullPagePreviewInfo(SInt16(read.resolution), &read.bounds);
    LayOutAgain(SInt32(read.bounds.right) - read.bounds.left, SInt32(read.bounds.bottom) - read.bounds.top,
                SInt16(read.resolution));
  } else {
    SysBeep(20);
  }
  return status;
}

}  // namespace

SInt16 PRVMReadStoredPreview(SInt16 model, UInt32 jobID) {
  Rect display{};
  GetPreviewHooks().WM_GetPWDisplayRect(&display);
  return ReadStoredPreview(model, jobID, display);
}

SInt16 PRVMFitBlankPageToWindow(const Rect& display) {
  const UnfittedPage page = gUnfittedPage;
  gUnfittedPage = UnfittedPage{};
  if (!page.waiting || EmptyRect(&display)) return 0;
  return ReadStoredPreview(page.model, page.job, display) == 1 ? 1 : 0;
}

Point PRVMSmallestBlankPage() {
  const LONGRECT frame = MaterialPreviewFrame(BaseGetUIPB());
  // A display a pixel square holds no page: the resolution goes down to
  // the engine's smallest (or below it, for a small buffer).
  const Rect dot{0, 0, 1, 1};
  UInt16 res = 0;
  if (PRVMGetMaxPreviewRes(&res, PRVMGetChunkSize(), &dot, &frame) == kPreviewResEmptyFrame) return Point{};
  res = EvenResolution(res);
  return Point{SInt16(InterUnits2Pixels(res, frame.bottom - frame.top)),
               SInt16(InterUnits2Pixels(res, frame.right - frame.left))};
}

SInt16 PRVMSetupOriginalBuffer(SInt16 model) { return PRVMSetupOriginalBuffer(model, 0); }

SInt16 PRVMRotatePrescan(long bufRef, ProgBase*, PREVIEWIMAGE* image, SInt16 angle, SInt16 mirror) {
  if (!image) image = PRVMGetPreviewImage();
  if (!image || reinterpret_cast<BufferListRef>(bufRef) != PRVMGetPreviewBuffers()) return 0;
  const SInt16 currentMirror = (image->flags & kPVMirrored) ? 1 : 0;
  const SInt16 currentAngle = SInt16(((image->flags & kPVRotationMask) >> kPVRotationShift) * 90);
  SInt16 m = 0, a = 0;
  XFMMFindIntermediateMRXForm(currentMirror, currentAngle, mirror ? 1 : 0, SInt16(((angle % 360) + 360) % 360), &m,
                              &a);
  IMAGEBUF stored{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &stored)) return 0;
  // The stored image is turned as the coordinate maps say: each pixel goes
  // where the map of a preview image turned by (m, a) sends it.
  const bool across = a == 90 || a == 270;
  const SInt32 w = across ? stored.height : stored.width, h = across ? stored.width : stored.height;
  PREVIEWIMAGE turn{};
  turn.flags = (UInt32(a / 90) << kPVRotationShift) | (m ? UInt32(kPVMirrored) : 0u);
  turn.bounds = Rect{0, 0, SInt16(h), SInt16(w)};
  IMAGEBUF copy = stored;
  copy.rowBytes = (w * 3 + 3) / 4 * 4;
  copy.width = w;
  copy.height = h;
  Ptr out = NewPtr(Size(copy.rowBytes) * h);
  if (!out) {
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    return memFullErr;
  }
  copy.planes[0] = out;
  for (SInt32 v = 0; v < stored.height; ++v) {
    const UInt8* row = reinterpret_cast<const UInt8*>(stored.planes[0]) + Size(v) * stored.rowBytes;
    for (SInt32 x = 0; x < stored.width; ++x) {
      const Point from{SInt16(v), SInt16(x)};
      Point to{};
      PRVMOrigBufferPoint2RotatedBufferPoint(&turn, &from, &to);
      UInt8* px = reinterpret_cast<UInt8*>(out) + Size(to.v) * copy.rowBytes + Size(to.h) * 3;
      px[0] = row[3 * x];
      px[1] = row[3 * x + 1];
      px[2] = row[3 * x + 2];
    }
  }
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  SInt16 status = PRVMSetPreviewLayout(w, h, SInt16(image->resolution)) ? 1 : 0;
  if (status == 1 && PRVMLockPreviewBuffer(kPreviewImageBuffer, &stored)) {
    const LONGRECT all{0, 0, w, h};
    IPExtractBits(&copy, &stored, &all, &all);
    PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
    PRVMSetPVFlag(&image->flags, kPVRotationMask | kPVMirrored,
                  (UInt32(((angle % 360) + 360) % 360 / 90) << kPVRotationShift) | (mirror ? UInt32(kPVMirrored) : 0u));
    if (across) {
      const SInt16 top = image->bounds.top;
      image->bounds.top = image->bounds.left;
      image->bounds.left = top;
    }
    image->bounds.right = SInt16(image->bounds.left + w);
    image->bounds.bottom = SInt16(image->bounds.top + h);
  }
  DisposePtr(out);
  return status;
}
