// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog's thumbnails: the job's area of the preview scaled once
// per screen into the source buffer, and the screen's second stage run from
// there into the display buffer for every redraw (the before-thumbnail with
// the backup job's settings, the after-thumbnail with the job's).
#include "ToolDialogParts.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewBuffer.h>

#include <servicore/ColorModules.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobProfiles.h>
#include <servicore/MThread.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequencePacket.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <widgetry/DialogResourceFiles.h>

#include <pixelmill/ImageMode.h>
#include <pixelmill/ScaleBits.h>

#include <toolbox/Resources.h>

#include <cstring>

namespace {

constexpr BufferType kSourceBuffer = FourCC("tsrc"), kDisplayBuffer = FourCC("tdsp");
// The LCH tool set's: the first stage's Lab and LCH copies, the LCH pixels
// the second stage edits.
constexpr BufferType kLabBuffer = FourCC("tlab"), kLchBuffer = FourCC("tlch"), kLchEditBuffer = FourCC("tlc2"),
                     kLchRGBBuffer = FourCC("trgb");
// Grey and bilevel jobs' samples and their tone; a CMYK job's colours and
// their display colours.
constexpr BufferType kGreyBuffer = FourCC("tgry"), kGreyToneBuffer = FourCC("tgr2"), kCMYKBuffer = FourCC("tcmy"),
                     kCMYKDisplayBuffer = FourCC("tcm2");
// Actions of the thumbnails' module tables.
constexpr SInt16 kStageSource = 2, kStageFirst = 3, kStageSecond = 4;
// The density-range screen keeps the job's bit depth for its first stage.
constexpr SInt16 kDensityRangeScreen = 11;

BufferLayoutRec* LayoutOf(BufferListRef list, BufferType type) {
  long refCon = 0;
  if (!list || BUFMGetBufferInfo(list, type, nullptr, nullptr, nullptr, &refCon) != 0) return nullptr;
  return reinterpret_cast<BufferLayoutRec*>(refCon);
}

bool IsIndexedJob(SInt16 type) { return type == 4 || type == 7; }

// The job's colour profile set and negative-film profile, which the colour
// modules of a run need: false without a profile set.
bool JobHasProfiles(UISB* job, UIPB* uipb) {
  if (PFLM_SetProfileSet2Job(job, uipb) != 1) return false;
  NEGCFPM_SetNegProfileRef2Job(job, uipb);
  return true;
}

// Lays a buffer out for an image of width x height; false when it does not
// hold one.
bool Layout(BufferListRef list, BufferType type, SInt32 width, SInt32 height, SInt16 bytes, SInt16 format) {
  BufferLayoutRec* layout = LayoutOf(list, type);
  const SInt64 rowBytes = (SInt64(width) * bytes + 3) / 4 * 4;
  if (!layout || rowBytes * height > BUFMGetBufferSize(list, type)) return false;
  layout->bitsPerPixel = format == kIBFormat0rgb ? SInt16(24) : SInt16(8 * bytes);
  layout->pixelFormat = format;
  layout->width = width;
  layout->height = height;
  layout->rowBytes = SInt32(rowBytes);
  layout->stamp = 0x80000000u | 1;
  return true;
}

// The dialog's buffers: those every job has, and those only some jobs'
// tables name.
struct ThumbnailBuffer {
  BufferType type;
  SInt16 bytes, format;
  bool always;
};
constexpr ThumbnailBuffer kThumbnailBuffers[] = {
    {kSourceBuffer, 3, kIBFormatcrgb, true},   {kDisplayBuffer, 4, kIBFormat0rgb, true},
    {kLabBuffer, 3, kIBFormatLAB, true},       {kLchBuffer, 3, kIBFormatLCH, true},
    {kLchEditBuffer, 3, kIBFormatLCH, true},   {kLchRGBBuffer, 3, kIBFormatcrgb, true},
    {kGreyBuffer, 1, kIBFormatRGB, false},     {kGreyToneBuffer, 1, kIBFormatRGB, false},
    {kCMYKBuffer, 4, kIBFormatCMYK, false},    {kCMYKDisplayBuffer, 3, kIBFormatcrgb, false}};

// Grey and bilevel jobs are shown from grey samples.
bool IsGreyJob(SInt16 type) { return type >= 0 && type <= 2; }

// `use` given the source buffer's image (w x h), locked for the call;
// false when there is none or `use` answers false.
template <class Use>
bool WithSource(BufferListRef list, SInt32 w, SInt32 h, Use use) {
  const BufferLayoutRec* layout = LayoutOf(list, kSourceBuffer);
  BufferRef node = layout ? BUFMGetBufferHandle(list, kSourceBuffer) : nullptr;
  Ptr base = node ? BUFMLock(node) : nullptr;
  if (!base) return false;
  IMAGEBUF source{};
  source.depth = 24;
  source.format = kIBFormatcrgb;
  source.width = w;
  source.height = h;
  source.rowBytes = layout->rowBytes;
  source.planes[0] = base;
  const bool done = use(source);
  BUFMUnlock(node);
  return done;
}

// The source copy as grey samples (the composite of its colours) in the
// grey buffer; false when the buffers do not hold it.
bool CopySourceAsGrey(BufferListRef list, const IMAGEBUF& source) {
  const BufferLayoutRec* layout = LayoutOf(list, kGreyBuffer);
  BufferRef node = BUFMGetBufferHandle(list, kGreyBuffer);
  Ptr base = layout && node ? BUFMLock(node) : nullptr;
  if (!base) return false;
  IMAGEBUF grey{};
  grey.depth = 8;
  grey.format = kIBFormatRGB;
  grey.width = source.width;
  grey.height = source.height;
  grey.rowBytes = layout->rowBytes;
  grey.planes[0] = base;
  IMAGEBUF from = source;
  const bool done = IPImageMode(kIPModeCompositeGray, 0, 0, &from, &grey, nullptr, nullptr) == 1;
  BUFMUnlock(node);
  return done;
}

// The job's settings locked for a run of a stage, its image type and bit
// depth as the run needs them; all put back when the object goes.
class StageRunSettings {
 public:
  explicit StageRunSettings(Handle settings) : settings_(settings), state_(HGetState(settings)) {
    HLock(settings_);
    type_ = job()->s16(uisb::kImageType);
    depth_ = job()->s16(uisb::kBitsPerChannel);
  }
  ~StageRunSettings() {
    job()->setS16(uisb::kImageType, type_);
    job()->setS16(uisb::kBitsPerChannel, depth_);
    HSetState(settings_, state_);
  }
  StageRunSettings(const StageRunSettings&) = delete;
  StageRunSettings& operator=(const StageRunSettings&) = delete;
  UISB* job() const { return reinterpret_cast<UISB*>(*settings_); }
  SInt16 type() const { return type_; }

 private:
  Handle settings_;
  SInt8 state_;
  SInt16 type_ = 0, depth_ = 0;
};

// One run of a stage's table over the dialog's buffers (initialised, run
// over the thumbnail's w x h and ended).
SInt16 RunStageOnce(ModuleTableHdl table, BufferListRef buffers, UISB* job, UIPB* uipb, SInt32 w, SInt32 h) {
  auto* sequence = new (std::nothrow) SSEQ(table);
  SInt16 result = sequence ? sequence->constructResult() : SInt16(memFullErr);
  if (result >= 0) {
    LONGRECT rect{0, 0, w, h};
    ImageInfo info{};
    result = sequence->doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqBufferInfo | kSeqJobRect |
                                      kSeqRun | kSeqTerm,
                                  buffers, job, uipb, 0, nullptr, &info, &rect, nullptr);
  }
  delete sequence;
  return result;
}

}  // namespace

// ---- The control -------------------------------------------------------------------------

AICThumbnail::AICThumbnail(long preDraw, long postDraw, long track, long idle)
    : ThumbnailCustomControl(1), mPreDrawMsg(preDraw), mPostDrawMsg(postDraw), mTrackMsg(track), mIdleMsg(idle) {}

void AICThumbnail::ListenToCommand(long command, void* param) {
  if (command == qcmd_DrawSelf) ThumbnailCustomControl::Draw(0);
  else if (command == qcmd_ItemMoved) ComputeThumbnailRect();
  else QMsgBase::ListenToCommand(command, param);
}

void AICThumbnail::Draw(short part) {
  BroadcastMessage(mPreDrawMsg, nullptr);
  ThumbnailCustomControl::Draw(part);
  BroadcastMessage(mPostDrawMsg, nullptr);
}

ControlPartCode AICThumbnail::Tracking(Point where) {
  const ControlPartCode on = ThumbnailCustomControl::Tracking(where);
  LPoint point{};
  if (on && GetBufferPoint(&point)) BroadcastMessage(mTrackMsg, &point);
  return on;
}

void AICThumbnail::Idle() {
  ThumbnailCustomControl::Idle();
  LPoint point{};
  if (GetBufferPoint(&point)) BroadcastMessage(mIdleMsg, &point);
}

// ---- The scenario file ------------------------------------------------------------------

SInt16 AICMainDlg::OpenAICScenarioResources() {
  FSSpec folder{};
  if (SJFMGetKorvessaFolder(&folder, 0) != 1) return fnfErr;
  FSSpec settings{}, file{};
  OSErr error = FSMakeFSSpec(folder.vRefNum, folder.parID, InterfaceString(106), &settings);
  if (error == noErr) error = SJFMMakeDirFSSp(&settings);
  if (error == noErr) error = FSMakeFSSpec(settings.vRefNum, settings.parID, UIString(16517), &file);
  if (error != noErr) return error;
  const SInt16 previous = CurResFile();
  error = T3_DLG_OpenFlatResourceFile(&file, &mScenarioResFile, fsRdPerm);
  UseResFile(previous);
  if (error != noErr) mScenarioResFile = 0;
  return error;
}

void AICMainDlg::CloseAICSceanrioResources() {
  if (mScenarioResFile > 0) CloseResFile(mScenarioResFile);
  mScenarioResFile = 0;
}

// ---- Stages ---------------------------------------------------------------------------------

SInt16 AICMainDlg::InitSequences() {
  if (mSequence) {
    mSequence->term();
    delete mSequence;
    mSequence = nullptr;
  }
  mIndexedState = 0;
  if (!PreviewHoldsImage()) return 0;
  return SetUpAICSSeqences(0xB);
}

SInt16 AICMainDlg::SetUpAICSSeqences(SInt16 stages) {
  SInt16 result = 1;
  if ((stages & 0x1) && result == 1) result = SetUpAICOriginal();
  if ((stages & 0x2) && result == 1) result = SetUpAICFirstStage();
  if ((stages & 0x4) && result == 1) result = SetUpAICHistogramSeq();
  if ((stages & 0x8) && result == 1) result = SetUpAICSecondStage();
  return result;
}

// The first and second stages run in the LCH space on the LCH tool set
// (but for line art and halftone), in the native one otherwise.
ModuleTableHdl AICMainDlg::LoadStageTable(SInt16 action) const {
  const SInt16 mode = ToolMode(), type = ImageType();
  const SInt16 space = mode == 1 && type != 0 && type != 1 ? 1 : 0;
  const SInt16 code = ScreenNumberToSCSQScreenNumber(type == 0 || type == 1 ? 0 : mode, mScreenNumber);
  return LoadScenarioTable(space, GetSequenceImageType(Job(), mUIPB), code, action);
}

ModuleTableHdl AICMainDlg::LoadScenarioTable(SInt16 space, SInt16 imageType, SInt16 code, SInt16 action) const {
  const SInt16 previous = CurResFile();
  UseResFile(mScenarioResFile);
  ModuleTableHdl table = SSEQ::getSequence(
      GetSequenceResType(space), SInt16(SQID_GetAICScreenID(space, imageType, code, mPreviewDepth > 8 ? 1 : 0, action)));
  UseResFile(previous);
  return table;
}

// The job's area of the preview image, at the after-thumbnail's size, into
// the source buffer, a negative's turned positive, and as grey samples for
// grey and bilevel jobs; the other buffers laid out alike.
SInt16 AICMainDlg::SetUpAICOriginal() {
  const SInt32 w = mAfterThumbRect.right - mAfterThumbRect.left, h = mAfterThumbRect.bottom - mAfterThumbRect.top;
  if (w <= 0 || h <= 0 || mJobFrame.right <= mJobFrame.left || mJobFrame.bottom <= mJobFrame.top) return 0;
  for (const ThumbnailBuffer& b : kThumbnailBuffers) {
    const bool listed = BUFMGetBufferInfo(mBufferRef, b.type, nullptr, nullptr, nullptr, nullptr) == 0;
    if ((listed || b.always) && !Layout(mBufferRef, b.type, w, h, b.bytes, b.format)) return memFullErr;
  }
  IMAGEBUF preview{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &preview)) return -1;
  const bool copied = WithSource(mBufferRef, w, h, [&](IMAGEBUF& source) {
    LONGRECT to{0, 0, w, h};
    return IPScaleBits(&preview, &source, &mJobFrame, &to) != 0;
  });
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  if (!copied) return -1;
  const SInt16 positive = SetUpAICPositive();
  if (positive != 1) return positive;
  if (IsGreyJob(ImageType()) &&
      !WithSource(mBufferRef, w, h, [&](const IMAGEBUF& source) { return CopySourceAsGrey(mBufferRef, source); }))
    return -1;
  return 1;
}

// A negative's copy holds the film as the scanner read it (in steps of
// density from a deep preview): the source stage turns it positive in
// place through the job's film, as the preview shows it. Other materials,
// and film before its type is chosen (the preview shows it as scanned),
// are shown as they are.
SInt16 AICMainDlg::SetUpAICPositive() {
  if (mUIPB->s16(uipb::kMaterial) != kMaterialNegative || !JobHasProfiles(Job(), mUIPB) ||
      Job()->u32(uisb::kNegProfileRef) == 0)
    return 1;
  ModuleTableHdl table = LoadScenarioTable(0, ImageType() == 5 ? 5 : 3, 0, kStageSource);
  if (!table) return kAICNoScenarioErr;
  SInt16 result = 0;
  {
    const StageRunSettings run(mUISB);
    run.job()->setS16(uisb::kImageType, 3);
    run.job()->setS16(uisb::kBitsPerChannel, 8);
    result = RunStageOnce(table, mBufferRef, run.job(), mUIPB, mAfterThumbRect.right - mAfterThumbRect.left,
                          mAfterThumbRect.bottom - mAfterThumbRect.top);
  }
  SSEQ::disposeSequence(table);
  return result;
}

// The source buffer prepared for the screen, once per screen: the job's
// image type as the screen's tables expect it for the run.
SInt16 AICMainDlg::SetUpAICFirstStage() {
  ModuleTableHdl table = LoadStageTable(kStageFirst);
  if (!table) return 0;  // a kind of job the thumbnails do not draw: the screen runs without them
  SInt16 result = 0;  // without colour profiles the stage does not run
  {
    const StageRunSettings run(mUISB);
    UISB* job = run.job();
    const SInt16 type = run.type();
    const bool lchScreen = mScreenNumber >= 22 && mScreenNumber <= 26;
    const bool classicScreen = mScreenNumber >= 11 && mScreenNumber <= 16;
    if (type >= 3 && type <= 7 && lchScreen) job->setS16(uisb::kImageType, 8);
    else if ((type == 4 || type == 7) && classicScreen) job->setS16(uisb::kImageType, 3);
    else if (type >= 0 && type <= 2) job->setS16(uisb::kImageType, 3);
    if (mScreenNumber != kDensityRangeScreen) job->setS16(uisb::kBitsPerChannel, 8);
    if (JobHasProfiles(job, mUIPB))
      result = RunStageOnce(table, mBufferRef, job, mUIPB, mAfterThumbRect.right - mAfterThumbRect.left,
                            mAfterThumbRect.bottom - mAfterThumbRect.top);
  }
  SSEQ::disposeSequence(table);
  return result;
}

// The screen's second stage, prepared over the dialog's buffers and kept
// for every redraw.
SInt16 AICMainDlg::SetUpAICSecondStage() {
  ModuleTableHdl table = LoadStageTable(kStageSecond);
  if (!table) return 0;
  auto* sequence = new (std::nothrow) SSEQ(table);
  SInt16 result = sequence ? sequence->constructResult() : SInt16(memFullErr);
  if (result >= 0) {
    const SInt8 state = HGetState(mUISB);
    HLock(mUISB);
    LONGRECT rect{0, 0, mAfterThumbRect.right - mAfterThumbRect.left, mAfterThumbRect.bottom - mAfterThumbRect.top};
    ImageInfo info{};
    result = sequence->doSequence(kSeqInit | kSeqAssignBuffers | kSeqParameters | kSeqBufferInfo | kSeqJobRect,
                                  mBufferRef, Job(), mUIPB, 0, nullptr, &info, &rect, nullptr);
    HSetState(mUISB, state);
  }
  if (result == 1) {
    mSequence = sequence;
  } else {
    if (sequence && result != memFullErr) sequence->term();
    delete sequence;
  }
  SSEQ::disposeSequence(table);
  return result;
}

// ---- Drawing ----------------------------------------------------------------------------------

void AICMainDlg::UpdateThumbnail(SInt16 drawAfter, SInt16 notify) {
  if (!mDialog) return;
  if (PreviewHoldsImage() && drawAfter && !(mUIPB->u16(uipb::kPrefWord124) & kThumbnailsHidden)) {
    if ((mIndexedState & 0x1) != (mIndexedRequest & 0x1)) {
      mIndexedState = UInt16((mIndexedState & ~0x1) | (mIndexedRequest & 0x1));
      const bool off = mIndexedState & 0x1;
      if (mSequence) mSequence->setModule(nullptr, kIndexColorModuleType, kObjEnable, off ? 0 : 1, 0, 0, 0);
      if (off) mIndexedState |= 0x8000;
    }
    if (!IsIndexedJob(ImageType()) || IsOKToDrawIndexedColor()) {
      if (PreThumbnailDraw(10)) {
        SendCommand(10, qcmd_DrawSelf, nullptr);
        PostThumbnailDraw(10);
      }
    }
  }
  if (notify && (mUIPB->u16(uipb::kPrefWord124) & kPreviewFollows))
    CIMEvent(CIM_SettingsEdited, kCIMToolDialog, long(mToolFlag), 0);
  InvalWholeWindow(GetDialogWindow(mDialog));
}

void AICMainDlg::SetAICModuleDisableRequestFlags(UInt32 flags) {
  if (IsIndexedJob(ImageType()) && (flags & 0x1)) mIndexedRequest = 1;
}

Boolean AICMainDlg::IsOKToDrawIndexedColor() const {
  return (mIndexedState & 0x1) || (Job() && Job()->blockHandle(kBlockPalette));
}

// The final redraw of an indexed job once an event is over: the preview
// window makes the job's palette again from the edited settings, and the
// thumbnail is drawn through it. A palette that does not come within the
// wait's limit leaves the module off, so the thumbnail still shows the tone.
void AICMainDlg::PostUpdateThumbnail(SInt16 redraw, UInt32 flags) {
  if (IsIndexedJob(ImageType()) && (flags & 0x1)) {
    mIndexedRequest &= UInt16(~0x1);
    UISB* job = Job();
    if (Handle palette = job->blockHandle(kBlockPalette)) DisposeHandle(palette);
    job->clearBlock(kBlockPalette);
    CIMEvent(CIM_ToolPreviewRefresh, kCIMToolDialog, 0x40000, 0);
    const UInt32 start = TickCount();
    while (!Job()->blockHandle(kBlockPalette) && TickCount() - start < kPreviewWaitTicks) {
      MThreadYieldCPU();
      Delay(1, nullptr);
    }
    if (!Job()->blockHandle(kBlockPalette)) mIndexedRequest |= 0x1;
    else if (mSequence) mSequence->updateParameters(Job(), -1, mUIPB, -1);
  }
  if (redraw) UpdateThumbnail(1, 0);
}

SInt16 AICMainDlg::PreThumbnailDraw(short item) {
  if (EmptyRect(&mAfterThumbRect) || (item != 9 && item != 10)) return 0;
  auto* thumbnail = dynamic_cast<AICThumbnail*>(ItemObject(item));
  if (!thumbnail) {
    PostThumbnailDraw(item);
    return 0;
  }
  if (item == 9) {
    mSavedUISB = mUISB;
    mUISB = SJDBGetBackupJob();
    mSavedSelColorWord = mUIPB->u16(kAICSelColorWord);
    mUIPB->set16(kAICSelColorWord, UInt16(mSavedSelColorWord & 0x7FFF));
    SetUpAICSSeqences(3);
  }
  if (!mSequence || !Job()) return 0;
  const SInt8 state = HGetState(mUISB);
  HLock(mUISB);
  UISB* job = Job();
  SInt16 result = JobHasProfiles(job, mUIPB) ? SInt16(1) : SInt16(0);
  if (result == 1) {
    result = mSequence->parameters(job, mUIPB, mUIPB->s16(uipb::kModelCode));
    if (result >= 0) result = mSequence->updateParameters(job, -1, mUIPB, -1);
  }
  if (result == 1) {
    // A filter looks on the thumbnail as it will on the scan (when the
    // filter screen asks for it; the tables without a filter ignore it).
    std::pair<UInt16, UInt16> resolutions{0, 0};
    if (mUIPB->s16(uipb::kFilterPreview) == 1) {
      UInt16 previewResolution = 0;
      Rect bounds{};
      PRVMGetPreviewInfo(&previewResolution, nullptr, nullptr, &bounds, nullptr);
      const LONGRECT frame = job->rect(uisb::kScanFrame);
      resolutions = ThumbnailFilterResolutions(previewResolution, mAfterThumbRect.right - mAfterThumbRect.left,
                                               bounds.right - bounds.left, job->u32(uisb::kResolution),
                                               job->s32(uisb::kOutputWidth), frame.right - frame.left);
    }
    mSequence->setModule(nullptr, FourCC("filt"), 36, SInt16(resolutions.first), SInt16(resolutions.second), 0, 0);
  }
  if (result == 1) {
    LONGRECT rect{0, 0, mAfterThumbRect.right - mAfterThumbRect.left, mAfterThumbRect.bottom - mAfterThumbRect.top};
    ImageInfo info{};
    result = mSequence->doSequence(kSeqBufferInfo | kSeqJobRect | kSeqRun, mBufferRef, job, mUIPB, 0, nullptr, &info,
                                   &rect, nullptr);
  }
  HSetState(mUISB, state);
  if (result != 1) return 0;
  // One description per thumbnail, over the display buffer: nothing is
  // allocated for a redraw.
  // The after-thumbnail shows the display buffer; the before-thumbnail a
  // copy of it kept in its own block, made once and reused.
  IMAGEBUF& image = item == 9 ? mBeforeImage : mAfterImage;
  const BufferLayoutRec* layout = LayoutOf(mBufferRef, kDisplayBuffer);
  BufferRef node = BUFMGetBufferHandle(mBufferRef, kDisplayBuffer);
  if (!layout || !node) return 0;
  image = IMAGEBUF{};
  image.depth = 24;
  image.format = kIBFormat0rgb;
  image.width = layout->width;
  image.height = layout->height;
  image.rowBytes = layout->rowBytes;
  Ptr pixels = BUFMLock(node);
  if (item == 9) {
    const Size bytes = Size(layout->rowBytes) * layout->height;
    if (!mBeforePixels) mBeforePixels = NewHandle(bytes);
    else if (GetHandleSize(mBeforePixels) != bytes) {
      HUnlock(mBeforePixels);
      SetHandleSize(mBeforePixels, bytes);
    }
    if (!mBeforePixels || MemError() != noErr || GetHandleSize(mBeforePixels) != bytes) {
      BUFMUnlock(node);
      return 0;
    }
    HLock(mBeforePixels);
    std::memcpy(*mBeforePixels, pixels, size_t(bytes));
    pixels = *mBeforePixels;
  }
  image.planes[0] = pixels;
  BUFMUnlock(node);
  thumbnail->SetThumbnailBuffer(&image);
  return 1;
}

SInt16 AICMainDlg::PostThumbnailDraw(short item) {
  if (item != 9 || !mSavedUISB || EmptyRect(&mAfterThumbRect)) return 0;
  mUISB = mSavedUISB;
  mSavedUISB = nullptr;
  mUIPB->set16(kAICSelColorWord, mSavedSelColorWord);
  SetUpAICSSeqences(3);
  return 1;
}

void AICMainDlg::ShowHideThumbnails(SInt16 oldHidden, SInt16 newHidden, SInt16 distance, short first, short last) {
  WindowRef window = GetDialogWindow(mDialog);
  const SInt16 dv = newHidden ? SInt16(-distance) : distance;
  if (first < 1) first = 1;
  if (last < 1 || last > CountDITL(mDialog)) last = CountDITL(mDialog);
  for (short item : {9, 10}) {
    if (newHidden) HideDialogItem(mDialog, item);
    else ShowDialogItem(mDialog, item);
  }
  OffsetDialogItems(mDialog, first, last, 0, dv);
  for (short item = 1; item <= mBaseItemCount; ++item) SendCommand(item, qcmd_ItemMoved, nullptr);
  Point offset{dv, 0};
  SendCommandToScreen(qcmd_MoveScreen, &offset);
  if (oldHidden != newHidden) {
    Rect port{};
    GetWindowPortBounds(window, &port);
    SizeWindow(window, SInt16(port.right - port.left), SInt16(port.bottom - port.top + dv), true);
  }
  SInt32 shown = newHidden ? 0 : 1;
  SendCommand(18, qcmd_SetValue, &shown);
  InvalWholeWindow(window);
}
