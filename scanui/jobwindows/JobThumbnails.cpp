// SPDX-License-Identifier: GPL-3.0-or-later
// Job thumbnails: pictures made from an image buffer, stock pictures copied
// into jobs, and the thumbnail of a running prescan built band by band in a
// work handle of its own.
#include <glimmerset/JobThumbnails.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewMaps.h>
#include <glimmerset/ScanJobWindow.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "ScanJobWindowRecord.h"

#include <pixelmill/ExtractBits.h>
#include <pixelmill/Fill.h>
#include <pixelmill/ScaleBits.h>

#include <servicore/BaseGlobals.h>
#include <servicore/BufferManager.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/PreviewImage.h>
#include <servicore/ScanSequence.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/DisplayUtils.h>
#include <utilkit/SmartMem.h>
#include <utilkit/Units.h>

#include <toolbox/Memory.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cstdint>

namespace {
namespace thumbs {

// Both ways of making a thumbnail, the sequence run over a preview and the bands of a running
// prescan, fit their result into this box and end in WMSJWDoThumbnailPICT. At four bytes a pixel
// the full box takes 42 * 28 * 4 = 4704 bytes, which the work handle of 6000 holds.
constexpr SInt32 kMaxWidth = 42, kMaxHeight = 28;
constexpr SInt32 kWorkBytes = 6000;
// The thumbnail sequences: their special ids by the preview's depth, the
// bytes a share of their buffers, the run's steps (parameters, buffer
// information, job rectangle, resolution, the pass) and the tone of the run.
constexpr SQSC_Action kThumbnailSeq = 0x80, kThumbnailDeepSeq = 0x81;
constexpr long kShareBytes = 1500;
constexpr long kRunFlags = kSeqParameters | kSeqBufferInfo | kSeqJobRect | kSeqResolution | kSeqRun;
constexpr SInt16 kNoBuffersErr = -18206;
constexpr SInt16 kGreyType = 2, kRGBType = 3;
constexpr SInt16 kThumbnailCurveMethod = 3, kThumbnailGamma = 180;

void ReportNoBuffers() {
  SysBeep(10);
  ErrorMessage(FourCC("SJW1"), 0, 1, kNoBuffersErr, 1);
}

// The thumbnail table for the preview's depth; null when there is none.
ModuleTableHdl LoadTable() {
  const SInt16 depth = Policy_PreviewDepth(nullptr, nullptr);
  return SSEQ::getSequence(SInt16(SQID_GetSpecialID(depth > 8 ? kThumbnailDeepSeq : kThumbnailSeq)));
}

// One run's table, sequence and settings block, released in reverse.
struct ThumbnailRun {
  ModuleTableHdl table = nullptr;
  SSEQ* seq = nullptr;
  Handle block = nullptr;
  // Set once init has succeeded, so a sequence that failed earlier is deleted without a call to
  // term.
  bool initialised = false;
  ~ThumbnailRun() {
    if (seq && initialised) seq->term();
    delete seq;
    SSEQ::disposeSequence(table);
    if (block) DisposeUISBHandle(block, kAllBlocksMask);
  }
};

// Gives null for no job and for a job that cannot be read; the callers test for it before they
// touch the job.
UISB* SettingsOf(SJDBJobID job) {
  Handle h = nullptr;
  return job && SJDBGetUISB(job, nullptr, &h) == 1 ? UISBFromHandle(h) : nullptr;
}

// The job's picture is replaced: the old one goes first.
void StorePicture(UISB* settings, Handle picture) {
  // The job owns its picture, so the old one is disposed of here, unless the same handle is being
  // stored again. A caller must not pass a handle that something else still owns.
  if (Handle old = settings->blockHandle(kBlockThumbnail); old && old != picture) DisposeHandle(old);
  settings->setBlock(kBlockThumbnail, picture, picture ? SInt32(GetHandleSize(picture)) : 0);
}

}  // namespace thumbs
}  // namespace

// Fits the width first and falls back to the height. An image of 300 by 200 gives 42 by 28; one of
// 200 by 300 would be 63 high, so it becomes 18 by 28. A very long strip, such as 4200 by 50,
// rounds down to a side of 0, which callers must refuse as they do an empty image.
void SJWThumbnailSize(SInt32 w, SInt32 h, SInt32* width, SInt32* height) {
  using namespace thumbs;
  *width = *height = 0;
  if (w <= 0 || h <= 0) return;
  *width = kMaxWidth;
  *height = SInt32(std::int64_t(h) * kMaxWidth / w);
  if (*height > kMaxHeight) {
    *height = kMaxHeight;
    *width = SInt32(std::int64_t(w) * kMaxHeight / h);
  }
}

// Must succeed before a thumbnail sequence can run, since the run takes its buffers from the
// window record. The record holds the table and the list until WMSJWDisposeThumbnailBuffer, which
// has to come before another call because the fields are simply set.
BufferListRef WMSJWNewThumbnailBuffer() {
  using namespace thumbs;
  if (!gScanJobWindow) return nullptr;
  ModuleTableHdl table = LoadTable();
  if (!table) return nullptr;  // no thumbnails, and nothing to say
  BufferListRef list = BUFMAllocateBuffers(table, kShareBytes, 0, 0);
  if (!list) {
    ReportNoBuffers();
    SSEQ::disposeSequence(table);
    return nullptr;
  }
  gScanJobWindow->thumbnailSequence = table;
  gScanJobWindow->thumbnailBuffers = list;
  return list;
}

// Undoes WMSJWNewThumbnailBuffer. The table gives up its buffer setup before the list is freed,
// and each field is cleared, so a second call finds nothing left to release.
SInt16 WMSJWDisposeThumbnailBuffer() {
  if (!gScanJobWindow) return 0;
  if (ModuleTableHdl table = gScanJobWindow->thumbnailSequence) {
    SQUTILUnsetUpBuffers(table);
    SSEQ::disposeSequence(table);
    gScanJobWindow->thumbnailSequence = nullptr;
  }
  if (BufferListRef list = gScanJobWindow->thumbnailBuffers) {
    BUFMFreeBuffers(list);
    gScanJobWindow->thumbnailBuffers = nullptr;
  }
  return 0;
}

namespace {

// Runs the thumbnail sequence over `area` of the preview image (pixels of
// its buffer) for the job's image type; `out` then describes the result.
SInt16 RunThumbnailSequence(UISB* settings, Rect area, IMAGEBUF* out) {
  using namespace thumbs;
  // Declared ahead of everything it holds, so each early return below releases whatever has been
  // made so far.
  ThumbnailRun run;
  run.block = NewUISBHandleClear();
  if (!run.block) {
    ReportNoBuffers();
    return 0;
  }
  UIPB* prefs = BaseGetUIPB();
  if (NEGCFPM_SetNegProfileRef2Job(settings, prefs) != 1) return 0;
  UISB* block = UISBFromHandle(run.block);
  // The run gets a settings block of its own, filled with defaults; the values set further down
  // replace some of them, and the job's settings are not used for the run directly.
  GetDefaultUISB(block, prefs->s16(uipb::kModelCode), prefs->s16(uipb::kMaterial));
  run.table = LoadTable();
  if (!run.table) return 0;
  run.seq = new (std::nothrow) SSEQ(run.table);
  if (!run.seq || run.seq->constructResult() != 1) return 0;
  if (run.seq->init() != 1) return 0;
  run.initialised = true;
  SInt16 resolution = 0;
  // The preview's list goes last: its image buffer is the one read.
  if (run.seq->assignBuffers(gScanJobWindow->thumbnailBuffers) != 1 ||
      run.seq->assignBuffers(PRVMGetPreviewBuffers()) != 1 ||
      run.seq->getModule(nullptr, kMemInModuleType, kObjResolution, 0, 0, 0,
                         reinterpret_cast<std::intptr_t>(&resolution)) != 1 ||
      resolution <= 0)
    return 0;
  // The area, trimmed along the side scaled to the thumbnail's full width
  // or height to the whole thumbnail pixels it makes.
  const SInt32 w = area.right - area.left, h = area.bottom - area.top;
  // The size comes from the untrimmed area, and a side that rounds to 0 ends the run before any
  // scaling.
  SInt32 width = 0, height = 0;
  SJWThumbnailSize(w, h, &width, &height);
  if (width <= 0 || height <= 0) return 0;
  Rect source = area;
  // An area of 1000 by 510 gives a thumbnail of 42 by 21. Those 21 rows stand for 21 * 1000 / 42 =
  // 500 source rows, so the last 10 are left out and both directions keep the same scale.
  if (width == kMaxWidth) source.bottom = SInt16(area.top + std::int64_t(height) * w / kMaxWidth);
  else source.right = SInt16(area.left + std::int64_t(width) * h / kMaxHeight);
  // The job's type is reduced to two cases: above 2 the run is in RGB, otherwise in grey.
  block->setS16(uisb::kImageType, settings->s16(uisb::kImageType) > kGreyType ? kRGBType : kGreyType);
  // A negative is shown positive through the job's film, as the preview
  // shows it.
  block->set32(uisb::kNegProfileRef, settings->u32(uisb::kNegProfileRef));
  block->setS16(uisb::kColorTemperature, settings->s16(uisb::kColorTemperature));
  block->setS16(uisb::kCurveMethod, kThumbnailCurveMethod);
  block->setS16(uisb::kGamma, kThumbnailGamma);
  block->set32(uisb::kResolution, UInt32(resolution));
  LONGRECT frame{};
  // The source is in pixels of the preview buffer, so it is converted with that buffer's
  // resolution. The output size below uses the same resolution, which makes the ratio of the two
  // the scale of the thumbnail.
  Rect2IURect(UInt32(resolution), &source, &frame);
  block->setRect(uisb::kScanFrame, frame);
  block->setS32(uisb::kOutputWidth, Pixels2InterUnits(UInt32(resolution), width));
  block->setS32(uisb::kOutputHeight, Pixels2InterUnits(UInt32(resolution), height));
  // A LONGRECT goes left, top, right, bottom, unlike a Rect, which starts with the top. This one
  // is in thumbnail pixels.
  LONGRECT jobRect{0, 0, width, height};
  ImageInfo info{};
  *out = IMAGEBUF{};
  return run.seq->doSequence(kRunFlags, nullptr, block, prefs, 0, nullptr, &info, &jobRect, out);
}

}  // namespace

// Uses the whole preview image, with its bounds moved to start at 0, 0 because the area is counted
// in pixels of the buffer. Returns 1 when out describes a finished thumbnail.
SInt16 WMSJWDoThumbnailSSEQ(SJDBJobID job, IMAGEBUF* out) {
  UISB* settings = thumbs::SettingsOf(job);
  if (!settings || !out || !gScanJobWindow) return 0;
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  return RunThumbnailSequence(settings,
                              Rect{0, 0, SInt16(preview->bounds.bottom - preview->bounds.top),
                                   SInt16(preview->bounds.right - preview->bounds.left)},
                              out);
}

namespace {

// The job's thumbnail from its frame's part of the overview the preview
// shows; 0 (the picture kept) for a frame outside it or no overview shown.
SInt16 FromOverview(SJDBJobID job) {
  UISB* settings = thumbs::SettingsOf(job);
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  if (!settings || !gScanJobWindow || !preview || preview->job != 0 ||
      !PRVMCheckFlag(preview->flags, kPVKindMask, kPVKindOverview))
    return 0;
  const LONGRECT frame = settings->rect(uisb::kScanFrame);
  Rect area{};
  // The frame is converted from the job's units to preview pixels; one that comes out empty is
  // dropped before a sequence is set up.
  if (!PRVM_IURect2PWRect(preview, &frame, nullptr, &area, 1) || area.right <= area.left || area.bottom <= area.top)
    return 0;
  IMAGEBUF image{};
  const SInt16 result = RunThumbnailSequence(settings, area, &image);
  if (result == 1) WMSJWDoThumbnailPICT(job, &image);
  return result;
}

}  // namespace

// A job that has been prescanned keeps its picture. WMSJWRemakeJobThumbnail has no such test and
// may replace it from the overview.
SInt16 WMSJWCreateJobOverviewThumbnail(SJDBJobID job) { return SJDB_IsJobPrescaned(job) ? 0 : FromOverview(job); }

// The job's own prescan is used when the preview shows it, otherwise its part of the overview. If
// neither is shown the result is 0 and the old picture stays.
SInt16 WMSJWRemakeJobThumbnail(SJDBJobID job) {
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  if (preview && preview->job != 0 && preview->job == UInt32(job) &&
      PRVMCheckFlag(preview->flags, kPVKindMask, kPVKindPrescan))
    return WMSJWCreateJobPrescanThumbnail(job);
  return FromOverview(job);
}

// Goes through the jobs by their distance from the first one. Whether the preview is an overview
// at all is left to FromOverview, and a job that yields no thumbnail does not stop the rest.
void WMSJWCreateStoredOverviewThumbnails() {
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  if (!preview || !PRVMCheckFlag(preview->flags, kPVStateMask, kPVStateStored)) return;
  for (SInt32 i = 0; i < SJDBGetTotal(); ++i) WMSJWCreateJobOverviewThumbnail(SJDBNext(SJDBFirst(), SInt16(i)));
}

// Takes the whole preview as the job's picture without asking whose prescan it is, so the caller
// has to know that; WMSJWRemakeJobThumbnail tests it first.
SInt16 WMSJWCreateJobPrescanThumbnail(SJDBJobID job) {
  IMAGEBUF image{};
  const SInt16 result = WMSJWDoThumbnailSSEQ(job, &image);
  if (result == 1) WMSJWDoThumbnailPICT(job, &image);
  return result;
}

// Records a copy of the image as a QuickDraw picture and gives it to the job. The window is just
// the port to record in: drawing goes into the open picture and not to the screen. Returns 1
// whether or not a picture was made.
SInt16 WMSJWDoThumbnailPICT(SJDBJobID job, IMAGEBUF* image) {
  UISB* settings = thumbs::SettingsOf(job);
  if (!settings || !image || !gScanJobWindow || !gScanJobWindow->window) return 1;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(gScanJobWindow->window);
  PixMapHandle map = GetPixMap(image);
  if (map) {
    const Rect frame{0, 0, SInt16(image->height), SInt16(image->width)};
    // The resolution is a fixed-point number, so 72 << 16 means 72 dots per inch, and -2 is the
    // version that marks this kind of header.
    OpenCPicParams header{frame, 72 << 16, 72 << 16, -2, 0, 0};
    PicHandle picture = OpenCPicture(&header);
    if (picture) {
      // CopyBits tints what it copies with the port's colours, so the background must be white
      // during the copy. The window's own colour is put back afterwards.
      RGBColor back{};
      GetBackColor(&back);
      const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
      RGBBackColor(&white);
      CopyBits(reinterpret_cast<const BitMap*>(*map), GetPortBitMapForCopyBits(GetWindowPort(gScanJobWindow->window)),
               &frame, &frame, ditherCopy, nullptr);
      // Recorded after the copy, so the border lies over the outermost pixels of the image.
      FrameRect(&frame);
      RGBBackColor(&back);
      ClosePicture();
      thumbs::StorePicture(settings, reinterpret_cast<Handle>(picture));
    }
    ReleasePixMap(map);
  }
  // The cell is redrawn even if no new picture could be made; the job then still has its earlier
  // one.
  SJWUpdateCell(job, kSJWThumbnailColumn);
  SetPort(saved);
  return 1;
}

// Kind 0 picks the window's picture for no thumbnail and kind 1 the alternative one. Other kinds
// leave the job alone, and the result is 1 in every case.
SInt16 WMSJWSetPrescanThumbnail(SJDBJobID job, SInt16 kind) {
  UISB* settings = thumbs::SettingsOf(job);
  if (!settings || (kind != 0 && kind != 1) || !gScanJobWindow) return 1;
  Handle stock = reinterpret_cast<Handle>(kind == 0 ? gScanJobWindow->noThumbnailPicture : gScanJobWindow->altThumbnailPicture);
  Handle copy = stock;
  // HandToHand puts a duplicate in place of the handle it is given. The job needs its own, because
  // StorePicture disposes of it at the next change and would otherwise destroy the stock picture
  // shared by the jobs.
  if (!stock || HandToHand(&copy) != noErr) return 1;
  thumbs::StorePicture(settings, copy);
  return 1;
}

// Comes first, then Continue for each band, then Finish. Returns 1 with a work handle, or 0 with
// the caller's handle set to null.
SInt16 WMSJWCreateThumbnailProgress_Start(Handle* handle) {
  SInt16 status = 0;
  Handle h = SMMNewHandle(thumbs::kWorkBytes, &status);
  // A handle that arrives with a failed status is not used, so it is released here.
  if (status != 1 && h) {
    DisposeHandle(h);
    h = nullptr;
  }
  *handle = status == 1 ? h : nullptr;
  return *handle ? 1 : 0;
}

// Adds one band to the thumbnail of the running prescan. What must last between calls, the
// progress, the thumbnail and the count of lines, belongs to the caller, who has to set the right
// side of progress to 0 before the first band. The result is 1 even when nothing was added.
SInt16 WMSJWCreateThumbnailProgress_Continue(LONGRECT band, IMAGEBUF* bandImage, Rect* progress, IMAGEBUF* thumbnail,
                                             Handle work, long* received) {
  using namespace thumbs;
  UInt32 prescanJob = 0;
  UInt16 resolution = 0;
  LONGRECT frame{};
  if (!bandImage || !progress || !thumbnail || !work || !received ||
      !CallHook(GetFamilyLinks().PrescanThreadFrame, &prescanJob, &resolution, &frame))
    return 1;
  if (progress->right == 0) {  // the first band: a white thumbnail of the final size
    Rect pixels{};
    IURect2Rect(resolution, &frame, &pixels);
    SInt32 w = 0, h = 0;
    SJWThumbnailSize(pixels.right - pixels.left, pixels.bottom - pixels.top, &w, &h);
    // Refuses an empty thumbnail and one that the work handle cannot hold. Progress is still 0
    // then, so the next band tries the setup again.
    if (w <= 0 || h <= 0 || w * h * 4 > GetHandleSize(work)) return 1;
    *thumbnail = IMAGEBUF{24, 2, w * 4, w, h, {*work, nullptr, nullptr}, {}};
    const LONGRECT all{0, 0, w, h};
    // Rows not yet reached stay white while the prescan runs.
    IP2_IPFillBuffer(255, 255, 255, 0, thumbnail, &all);
    *progress = Rect{0, 0, 0, SInt16(w)};
    *received = 0;
  }
  const SInt32 bandWidth = band.right - band.left, bandHeight = band.bottom - band.top;
  if (bandWidth <= 0 || bandHeight <= 0) return 1;
  // Rows are counted from all the lines received, never past the thumbnail.
  *received += bandHeight;
  // Working from the total keeps rounding from adding up. With a thumbnail 42 wide and bands 840
  // wide, 20 lines make a row: three bands of 50 lines bring the total to 2, 5 and 7 rows, where
  // counting each band alone would give 6.
  const SInt32 due = SInt32(std::min<std::int64_t>(thumbnail->height, std::int64_t(thumbnail->width) * *received / bandWidth));
  const SInt32 n = due - progress->bottom;
  // A band too thin to complete a row draws nothing, but its lines stay counted and help a later
  // band reach the next row.
  if (n <= 0) return 1;
  // The new rows are scaled in the band's own depth and format first; the extraction below then
  // brings them into the thumbnail's format and position.
  IMAGEBUF scaled{bandImage->depth, bandImage->format, 0, thumbnail->width, n, {}, {}};
  scaled.rowBytes = SInt32(IP2_Pixels2Bytes(bandImage->depth, bandImage->format, 2, thumbnail->width));
  const Size bytes = Size(n) * scaled.rowBytes;
  Handle rows = bytes > 0 ? NewHandle(bytes) : nullptr;
  if (!rows) {  // these lines are tried again with the next band
    *received -= bandHeight;
    return 1;
  }
  // Locked before its address is taken, because a later allocation could move the block and leave
  // the plane pointing elsewhere.
  HLock(rows);
  scaled.planes[0] = *rows;
  const LONGRECT from{0, 0, bandWidth, std::min<SInt32>(bandHeight, bandImage->height)};
  const LONGRECT to{0, 0, thumbnail->width, n};
  const LONGRECT at{0, progress->bottom, thumbnail->width, due};
  HLock(work);
  // The work handle is unlocked between calls and may have moved, so its address is taken afresh
  // for each band.
  thumbnail->planes[0] = *work;
  // If scaling fails, the rows stay white and progress still moves past them.
  if (IPScaleBits(bandImage, &scaled, &from, &to) == 1) IPExtractBits(&scaled, thumbnail, &to, &at);
  DisposeHandle(rows);
  // Progress now spans just the rows added by this band, and its bottom is where the next one
  // starts.
  progress->top = progress->bottom;
  progress->bottom = SInt16(due);
  // The whole thumbnail is recorded again for each band that adds rows. The work handle must stay
  // locked until this returns, since the image points straight into it.
  WMSJWDoThumbnailPICT(SJDBJobID(prescanJob), thumbnail);
  HUnlock(work);
  return 1;
}

// Call it after the last band, because the thumbnail's pixels live in this handle. The handle is
// set to null, so a repeated call does no harm.
SInt16 WMSJWCreateThumbnailProgress_Finish(Handle* handle) {
  if (handle && *handle) DisposeHandle(*handle);
  if (handle) *handle = nullptr;
  return 1;
}
