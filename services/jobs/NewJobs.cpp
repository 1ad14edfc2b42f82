// SPDX-License-Identifier: GPL-3.0-or-later
// New scan jobs from the defaults.
#include <servicore/NewJobs.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/ScannerAccess.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <utilkit/LongRect.h>
#include <utilkit/Units.h>

#include <cstdint>
#include <cstring>

namespace {

// Builds the settings block and name of a new scan job and hands them to the caller or to the job
// database. The block starts from the defaults for the scanner's current model and the current
// material, has its scan frame fitted to the previewed page, then goes through a scanner-profile
// confirmation hook when one is installed. A failure after allocation disposes the block and
// returns an error code.
constexpr SInt16 kUIStrDefaultJobName = 122;  // 122-124 by material
constexpr SInt16 kFrameInsetPixels = 2;

bool Same(const LONGRECT& a, const LONGRECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

Handle NewDefaultUISB() {
  Handle h = NewUISBHandleClear();
  if (h) GetDefaultUISB(reinterpret_cast<UISB*>(*h), Scanner().GetCurrentModelCode(), GetCurrentMaterial());
  return h;
}

// Returns 0 only for a null block; without a usable preview the frame stays as it is and the
// result is still 1.
SInt16 AdjustScanFrame(UISB* settings) {
  if (!settings) return 0;
  const LONGRECT oldFrame = settings->rect(uisb::kScanFrame);
  const SInt32 oldWidth = settings->s32(uisb::kOutputWidth);
  SInt16 res = 0;
  Rect area{};
  BaseGetFullPagePreviewInfo(&res, &area);
  if (res <= 0 || area.right <= area.left || area.bottom <= area.top) return 1;
  LONGRECT full{}, frame = oldFrame;
  Rect2IURect(UInt32(res), &area, &full);
  // With no overlap the frame becomes the page less the inset: a page side running from 0 to 100
  // gives 2 to 98.
  if (SectLongRect(&full, &oldFrame, &frame, nullptr) == 0) {
    Rect inset{SInt16(area.top + kFrameInsetPixels), SInt16(area.left + kFrameInsetPixels),
               SInt16(area.bottom - kFrameInsetPixels), SInt16(area.right - kFrameInsetPixels)};
    Rect2IURect(UInt32(res), &inset, &frame);
  }
  // Runs before the comparison below, so a change made here also recalculates the output size.
  CheckMaxScanFrame(&frame, 0);
  settings->setRect(uisb::kScanFrame, frame);
  if (!Same(frame, oldFrame)) {
    // The scaling comes from the old frame: an output width of 500 over a frame width of 1000
    // gives 50 percent, which is then applied to the new frame. A zero-width frame uses 100.
    const std::int64_t frameWidth = std::int64_t(oldFrame.right) - oldFrame.left;
    const double scaling = frameWidth != 0 ? double(oldWidth) * 100.0 / double(frameWidth) : 100.0;
    SInt32 width = 0, height = 0;
    FECalOutputWidthHeight(frame, scaling, &width, &height);
    settings->setS32(uisb::kOutputWidth, width);
    settings->setS32(uisb::kOutputHeight, height);
  }
  return 1;
}

void DefaultJobName(SInt16 material, Str255 name) {
  // A material word outside 0-2 (a damaged preference file) names the job
  // as reflective, as it reads the reflective frame.
  if (material < 0 || material > 2) material = kMaterialReflective;
  const unsigned char* text = GetUIString(SInt16(kUIStrDefaultJobName + material), 0, nullptr, nullptr);
  std::memcpy(name, text, std::size_t(text[0]) + 1);
}

SInt16 CIMCreateNewOneJob(Handle* job, Str255 name) {
  // Cleared first, so every error return leaves a null job and an empty name.
  if (job) *job = nullptr;
  if (name) name[0] = 0;
  Handle block = NewDefaultUISB();
  if (!block) return kNewJobErr;
  const SignedByte state = HGetState(block);
  // The settings pointer aims into the block, which must not move until the last write through it.
  HLock(block);
  UISB* settings = reinterpret_cast<UISB*>(*block);
  AdjustScanFrame(settings);
  SInt16 confirmed = 1;
  if (auto confirm = JobHooks().PFLM_ScannerPFConfirm) {
    FSSpec profile = settings->fsspec(uisb::kScannerProfile);
    SInt16 notice = 1;
    confirmed = confirm(&profile, &profile, Scanner().GetCurrentModelCode(), &notice);
    settings->setFSSpec(uisb::kScannerProfile, profile);
  }
  HSetState(block, state);
  if (confirmed != 1 || !job || !name) {
    DisposeUISBHandle(block, kAllBlocksMask);
    return kNewJobErr;
  }
  DefaultJobName(GetCurrentMaterial(), name);
  *job = block;
  return 1;
}

SInt16 CIMCreateOneJob() {
  Handle block = nullptr;
  Str255 name;
  const SInt16 result = CIMCreateNewOneJob(&block, name);
  if (result != 1) return result;
  // The database keeps its own copy, external blocks included.
  SJDBSetCur(SJDBAdd(block, name, nullptr));
  DisposeUISBHandle(block, kAllBlocksMask);
  return result;
}
