// SPDX-License-Identifier: GPL-3.0-or-later
// The preview manager: the preview image record, the full-page preview,
// the update flag, the preview resolution and frame, and the jobs against
// the preview frame.
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/NewJobs.h>
#include <servicore/SettingsBlocks.h>

#include <toolbox/Memory.h>
#include <utilkit/LongRect.h>
#include <utilkit/Units.h>

#include <vector>

namespace {

// Geometry here moves between pixels at a given resolution and resolution-free units, so frames
// taken at different resolutions can be compared. The full-page resolution and rectangle saved by
// one call are what zoom mirroring later measures against, so saving has to come first. The job
// functions share one path: they copy the job list, look up each job's settings block, skip jobs
// without one, then test or change what is left. The frame tests measure against the preview frame
// stored for the current material.
PREVIEWIMAGE gImage{};
SInt16 gFullPageRes = 0;
Rect gFullPageRect{};
SInt16 gPreviewUpdateEnable = 0;

constexpr SInt16 kMsgJobDeleted = 171;
constexpr SInt16 kMsgNewJob = 170;

// Returns a pointer straight into the handle's block, so it holds only while that block stays in
// place. A caller that needs to lock the block asks for the handle too.
UISB* SettingsOf(SJDBJobID job, Handle* handle) {
  Handle h = nullptr;
  if (!SJDBGetUISB(job, nullptr, &h) || !h || !*h) return nullptr;
  if (handle) *handle = h;
  return reinterpret_cast<UISB*>(*h);
}

// The jobs in database order, taken before any of them is deleted.
std::vector<SJDBJobID> AllJobs() {
  std::vector<SJDBJobID> jobs;
  SJDBDoAll(
      [](SJDBJobID job, long list) -> SInt16 {
        reinterpret_cast<std::vector<SJDBJobID>*>(list)->push_back(job);
        return 0;
      },
      reinterpret_cast<long>(&jobs), nullptr);
  return jobs;
}

LONGRECT CurrentPreviewFrame() {
  const UIPB* prefs = BaseGetUIPB();
  // Without preferences the callers compare against an all-zero frame.
  if (!prefs) return LONGRECT{};
  return prefs->rect(UIPB::previewFrameAt(prefs->s16(uipb::kMaterial)));
}

}  // namespace

void PRVMInitPreviewManager() { PRVMInitBasePreviewImage(&gImage); }

void PRVMTermPreviewManager() {
  // The base pointer is cleared only if it still points at this record; a record installed by
  // someone else stays in place.
  if (PRVMGetPreviewImage() == &gImage) PRVMInitBasePreviewImage(nullptr);
  gImage = PREVIEWIMAGE{};
  gPreviewUpdateEnable = 0;
}

void PRVMAdjustPreviewFrame(UInt16* res, LONGRECT* frame, const Rect* displayRect) {
  if (!res || !frame) return;
  UInt32 highest[4] = {};
  SInt16 status = 0;
  if (SECapAvail(kSECmdOpticalRes, 0, SEData(highest), &status) != 1 || status != 1 || highest[0] == 0) return;
  // A resolution within the optical limit returns here, so the frame is neither resized nor pushed
  // into the scan area.
  if (*res <= highest[0]) return;
  *res = UInt16(highest[0]);
  // 64-bit: a frame of several feet at the highest resolution overflows
  // 32 bits in the product.
  const SInt64 frameWidth = SInt64(frame->right) - frame->left;
  const SInt64 frameHeight = SInt64(frame->bottom) - frame->top;
  // The display width at the lowered resolution becomes the new frame width, and the height
  // follows in proportion. A frame of 1000 by 500 units with w = 1200 gets h = 600, dx = 100 and
  // dy = 50. It grows about its centre to -99..1100 by -49..550, one unit short of w and h because
  // of the -1 on the left and top.
  if (frameWidth > 0 && displayRect) {
    const SInt64 w = Pixels2InterUnits(*res, SInt32(displayRect->right) - displayRect->left);
    const SInt64 h = frameHeight * w / frameWidth;
    const SInt64 dx = (w - frameWidth) >> 1, dy = (h - frameHeight) >> 1;
    frame->left = SInt32(frame->left - (dx - 1));
    frame->right = SInt32(frame->right + dx);
    frame->top = SInt32(frame->top - (dy - 1));
    frame->bottom = SInt32(frame->bottom + dy);
  }
  ESCANFRAMECAP area{};
  if (SECapAvail(kSECmdScanFrame, 0, SEData(&area), &status) != 1 || status != 1 || area.baseResolution <= 0) return;
  // The area's right and bottom count as last pixel indexes, hence the +1 to get a width and
  // height.
  const SInt64 areaWidth = Pixels2InterUnits(UInt32(area.baseResolution), SInt32(area.right) + 1);
  const SInt64 areaHeight = Pixels2InterUnits(UInt32(area.baseResolution), SInt32(area.bottom) + 1);
  // Moves the frame instead of cropping it, so its size is kept: -99..1100 becomes 0..1199.
  auto push = [](SInt32* low, SInt32* high, SInt64 limit) {
    if (*low < 0) {
      *high = SInt32(*high - SInt64(*low));
      *low = 0;
    }
    if (*high > limit) {
      *low = SInt32(*low - (*high - limit));
      *high = SInt32(limit);
    }
  };
  push(&frame->left, &frame->right, areaWidth);
  push(&frame->top, &frame->bottom, areaHeight);
}

// When the job has no settings, both outputs keep what the caller put in them.
void PRVMGetPrescanFrame(UInt32 jobID, UInt16 res, Rect bounds, Rect* outRect, LONGRECT* outFrame) {
  const UISB* settings = SettingsOf(jobID, nullptr);
  if (!settings) return;
  const UIPB* prefs = BaseGetUIPB();
  double margin = 0;
  // The margin is in inches and is added on all four sides, so case 3 makes the frame 0.4 inch
  // wider and higher. Other values, and missing preferences, add nothing.
  switch (prefs ? prefs->s16(uipb::kPrefWord106) : 0) {
    case 1: margin = 0.05; break;
    case 3: margin = 0.2; break;
    case 4: margin = 0.45; break;
    case 5: margin = 0.75; break;
    default: break;
  }
  LONGRECT frame = settings->rect(uisb::kScanFrame);
  if (margin > 0) {
    const SInt32 m = CalcInterUnits(margin, kUnitInch);
    frame = LONGRECT{frame.left - m, frame.top - m, frame.right + m, frame.bottom + m};
  }
  LONGRECT px{};
  IURect2LongRect(res, &frame, &px);
  // Clipping is done in pixels and outFrame is converted back from the clipped result, so both
  // outputs describe the same area.
  px.top = std::max<SInt32>(px.top, bounds.top);
  px.left = std::max<SInt32>(px.left, bounds.left);
  px.bottom = std::min<SInt32>(px.bottom, bounds.bottom);
  px.right = std::min<SInt32>(px.right, bounds.right);
  Rect r{};
  LongRect2Rect(&px, &r);
  if (outRect) *outRect = r;
  if (outFrame) LongRect2IURect(res, &px, outFrame);
}

SInt16 PRVMGetPrescanType(const UISB*, const UIPB*) { return 3; }

// Both buffers get the same size and depth, but their row lengths can differ. For type 3 the
// second buffer ignores rowBytes and takes four bytes a pixel: a width of 100 gives 400. An
// unlisted type leaves depth and format as they were.
void PRVMSetImageBufSpecs(IMAGEBUF* a, IMAGEBUF* b, SInt16 width, SInt16 height, SInt16 imageType, long rowBytes) {
  if (a) {
    a->width = width;
    a->height = height;
    a->rowBytes = SInt32(rowBytes);
  }
  if (b) {
    b->width = width;
    b->height = height;
  }
  auto set = [](IMAGEBUF* i, SInt16 depth, SInt16 format, SInt32 rb) {
    if (!i) return;
    i->depth = depth;
    i->format = format;
    // A negative value means the row length set earlier stays.
    if (rb >= 0) i->rowBytes = rb;
  };
  switch (imageType) {
    case 0:
    case 1:
      set(a, 1, 0, -1);
      set(b, 1, 0, SInt32(rowBytes));
      break;
    case 2:
      set(a, 8, 0, -1);
      set(b, 8, 0, SInt32(rowBytes));
      break;
    case 3:
      set(a, 24, kIBFormatcrgb, -1);
      set(b, 24, kIBFormat0rgb, SInt32(width) * 4);
      break;
    default: break;
  }
}

void PRVMSaveFullPagePreviewInfo(SInt16 res, const Rect* rect) {
  gFullPageRes = res;
  // A null rectangle keeps the previous one, although the resolution has already been replaced.
  if (rect) gFullPageRect = *rect;
  BaseModule_UpdateGlobals(nullptr, nullptr, 0, res, rect);
}

void PRVMGetFullPagePreviewInfo(SInt16* res, Rect* rect) {
  if (res) *res = gFullPageRes;
  if (rect) *rect = gFullPageRect;
}

void PRVMSetPreviewInfo(const UInt16* res, const SInt16* model, const SInt16* material, const Rect* bounds,
                        const UInt32* flags) {
  if (res) gImage.resolution = *res;
  if (model) gImage.model = *model;
  if (material) gImage.material = *material;
  if (bounds) gImage.bounds = *bounds;
  if (flags) gImage.flags = *flags;
}

// Reflects the rectangle about the vertical centre line of the full page, converted to the given
// resolution. With a page of 0..800 the sum is 800, so 100..300 becomes 500..700 and the width is
// unchanged.
void PRVMMirrorZoomFrame(SInt16 res, Rect* rect) {
  if (!rect || res <= 0 || gFullPageRes <= 0) return;
  LONGRECT units{};
  Rect full{};
  Rect2IURect(UInt32(gFullPageRes), &gFullPageRect, &units);
  IURect2Rect(UInt32(res), &units, &full);
  const SInt32 sum = SInt32(full.right) + full.left;
  const SInt16 left = rect->left;
  rect->left = SInt16(sum - rect->right);
  rect->right = SInt16(sum - left);
}

// Returns 1 as soon as one job's frame lies outside the preview frame, and 0 when none does, which
// includes an empty database.
SInt16 PRVMTestAllSFInsidePreviewFrame() {
  const LONGRECT preview = CurrentPreviewFrame();
  for (SJDBJobID job : AllJobs()) {
    const UISB* s = SettingsOf(job, nullptr);
    if (!s) continue;
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    if (!LRectInLRect(&frame, &preview)) return 1;
  }
  return 0;
}

SInt16 PRVMDeleteAllSFOutsidePreviewFrame() {
  const LONGRECT preview = CurrentPreviewFrame();
  const PreviewHooks& hooks = GetPreviewHooks();
  for (SJDBJobID job : AllJobs()) {
    Handle h = nullptr;
    UISB* s = SettingsOf(job, &h);
    if (!s) continue;
    const LONGRECT frame = s->rect(uisb::kScanFrame);
    if (LRectInLRect(&frame, &preview)) continue;
    // The job's file and profile set go first and the event is sent while the job is still in the
    // database; the record is deleted last.
    SJFMDeleteJobFile(job);
    const SInt8 state = HGetState(h);
    // Locked so the block cannot move while the raw pointer into it is in use; the earlier state
    // is then restored.
    HLock(h);
    PFLM_DisposeUISBProfileSet(reinterpret_cast<UISB*>(*h), BaseGetUIPB());
    HSetState(h, state);
    hooks.CIMEvent(kMsgJobDeleted, kCIMTargetPreview, long(job), 0);
    SJDBDelete(job);
  }
  // If no job survives, a new one is created, and the return value is that attempt's result.
  if (SJDBGetTotal() > 0) return 1;
  Handle block = nullptr;
  Str255 name{};
  const SInt16 made = CIMCreateNewOneJob(&block, name);
  if (made == 1) {
    hooks.CIMEvent(kMsgNewJob, kCIMTargetPreview, reinterpret_cast<long>(block), reinterpret_cast<long>(name));
    // The block is freed once the event returns, so a receiver must not keep the handle.
    DisposeUISBHandle(block, kAllBlocksMask);
  }
  return made;
}

SInt16 PRVMTestForBillionsJobs() {
  for (SJDBJobID job : AllJobs()) {
    const UISB* s = SettingsOf(job, nullptr);
    if (s && s->s16(uisb::kBitsPerChannel) > 8) return 1;
  }
  return 0;
}

// Lowers jobs above 8 bits per channel to 8. The result is 1 only if the current job was among
// them, not whenever some job changed.
SInt16 PRVMConvertBillionsJobsToMillions() {
  SInt16 current = 0;
  const SJDBJobID cur = SJDBGetCur();
  for (SJDBJobID job : AllJobs()) {
    UISB* s = SettingsOf(job, nullptr);
    if (!s || s->s16(uisb::kBitsPerChannel) <= 8) continue;
    s->setS16(uisb::kBitsPerChannel, 8);
    if (job == cur) current = 1;
  }
  return current;
}

SInt16 PRVM_DisablePreviewUpdate() {
  // A plain flag, not a counter: one enable undoes any number of disables.
  gPreviewUpdateEnable = 0;
  return 1;
}
SInt16 PRVM_EnablePreviewUpdate() {
  gPreviewUpdateEnable = 1;
  return 1;
}
SInt16 PRVM_IsPreviewUpdateEnable() { return gPreviewUpdateEnable; }
