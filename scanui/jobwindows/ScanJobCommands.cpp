// SPDX-License-Identifier: GPL-3.0-or-later
// The job commands of the scan-job window's buttons: add, delete,
// duplicate, mark for scanning, select all and the job manager. The
// commands change the job database only through the window manager's
// messages, which write and delete the job files; they rebuild the list
// and choose the row selected afterwards.
#include <glimmerset/MessageBus.h>
#include <glimmerset/ScanJobManager.h>
#include <glimmerset/ScanJobWindow.h>

#include "ScanJobWindowRecord.h"

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobFiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/NewJobs.h>
#include <servicore/PreviewFiles.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
namespace sjcmd {

constexpr SInt16 kSuffixLength = 4;
constexpr SInt16 kMaxStoredName = 31;
constexpr SInt16 kMaxUniqueBase = 19;    // the longest name the job database makes unique
constexpr SInt16 kMaxDuplicateName = 64;
enum : SInt16 { kLastJobErr = -2, kDuplicateFailedErr = -6, kNameTooLongErr = -8 };

// The rows the list has selected, in row order.
std::vector<DataBrowserItemID> SelectedRows() {
  std::vector<DataBrowserItemID> rows;
  Handle h = NewHandle(0);
  if (h && GetDataBrowserItems(gSJQWDataBrowser, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, h) == noErr) {
    const auto* items = reinterpret_cast<const DataBrowserItemID*>(*h);
    rows.assign(items, items + GetHandleSize(h) / Size(sizeof(DataBrowserItemID)));
  }
  if (h) DisposeHandle(h);
  return rows;
}

UISB* SettingsOf(SJDBJobID job, Handle* h = nullptr) {
  Handle block = nullptr;
  if (!job || SJDBGetUISB(job, nullptr, &block) != 1) return nullptr;
  if (h) *h = block;
  return UISBFromHandle(block);
}

// A job's name as the window shows and edits it.
void DisplayedName(SJDBJobID job, Str255 out) {
  Str255 stored{};
  SJDBGetUISB(job, stored, nullptr);
  if (IsThisX()) SJDB_GetDisplayedJobNameFromJobFileName(stored, out);
  else std::memcpy(out, stored, std::size_t(stored[0]) + 1);
}

void AppendSuffix(Str255 name) {
  if (IsThisX()) SJDB_AppendSuffixToJobName(GetCurrentMaterial(), name);
}

// Rebuilds the rows and makes `row` the selection and its job the only
// selected job; that job becomes the current job, which every window then
// shows.
void RebuildAndSelect(DataBrowserItemID row) {
  SJWRebuildRows();
  if (SJWJobOfRow(row) != SJDBGetCur())
    UpdateBulletRow(SInt16(row - 1), 1);
  else
    SJWSelectRowQuietly(row);
}

}  // namespace sjcmd
}  // namespace

SInt16 WMSJWAcceptJobEdit() {
  if (gSJQWDataBrowser) SetDataBrowserEditItem(gSJQWDataBrowser, kDataBrowserNoItem, kDataBrowserItemNoProperty);
  return 1;
}

SInt16 SJWDuplicateName(Str255 name, SInt16* counter) {
  using namespace sjcmd;
  if (!SJDBNameExist(name)) return 1;
  RemoveDigitsFromName(name);
  // The job database makes names of up to 19 characters unique, and the
  // number and the material's suffix must still fit the stored name: a
  // longer name is shortened first, so the copy never takes the name (and
  // the file) of the job it copies.
  const SInt16 room = SInt16(kMaxStoredName - (IsThisX() ? kSuffixLength : 0) - 4);  // " 999"
  name[0] = UInt8(std::min<SInt16>(name[0], std::min(room, kMaxUniqueBase)));
  return SJDBUniqName(name, counter);
}

void AddNewJob() {
  using namespace sjcmd;
  WMSJWAcceptJobEdit();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  DeactivateFloatersAndFirstDocumentWindow();
  const SInt32 n = SJDBGetTotal();
  // The default names are kept as shown, without a suffix to drop.
  Str255 name{};
  DefaultJobName(GetCurrentMaterial(), name);
  SInt16 counter = 1;
  SJDBUniqName(name, &counter);
  const SInt16 accepted = GetFileName(0, name);
  if (accepted) AppendSuffix(name);
  ActivateFloatersAndFirstDocumentWindow();
  SetPortWindowPort(gScanJobWindow->window);
  if (accepted) {
    Handle block = NewDefaultUISB();
    UISB* fresh = UISBFromHandle(block);
    if (const UISB* current = SettingsOf(SJDBGetCur()); fresh && current) {
      std::memcpy(fresh->bytes + uisb::kFilmBrand, current->bytes + uisb::kFilmBrand, kStr31Size);
      std::memcpy(fresh->bytes + uisb::kFilmType, current->bytes + uisb::kFilmType, kStr31Size);
      fresh->setS16(uisb::kFilmSpeed, current->s16(uisb::kFilmSpeed));
    }
    SInt16 confirmed = fresh ? 1 : 0;
    if (auto confirm = JobHooks().PFLM_ScannerPFConfirm; fresh && confirm) {
      FSSpec profile = fresh->fsspec(uisb::kScannerProfile);
      SInt16 notice = 0;  // no alert
      confirmed = confirm(&profile, &profile, GetCurrentModelCode(), &notice);
      fresh->setFSSpec(uisb::kScannerProfile, profile);
    }
    if (confirmed == 1) {
      CIMEvent(CIM_NewJob, kCIMScanJob, long(block), long(name));
      RebuildAndSelect(DataBrowserItemID(n + 1));
    }
    if (block) DisposeUISBHandle(block, kAllBlocksMask);
  }
  SetPort(saved);
}

void DeleteJob() {
  using namespace sjcmd;
  WMSJWAcceptJobEdit();
  const std::vector<DataBrowserItemID> rows = SelectedRows();
  const SInt32 s = SInt32(rows.size()), n = SJDBGetTotal();
  if (s == 0) return;
  if (s >= n) {  // at least one job always remains
    ErrorMessage(FourCC("SJQW"), 1, 1, kLastJobErr, 1);
    return;
  }
  std::vector<SJDBJobID> jobs;
  for (DataBrowserItemID row : rows) jobs.push_back(SJWJobOfRow(row));
  RemoveDataBrowserItems(gSJQWDataBrowser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
  for (SJDBJobID job : jobs) {
    SJDBJobID one[1] = {job};
    CIMEvent(CIM_DeleteJobs, kCIMScanJob, long(one), 1);
  }
  const SInt32 left = SJDBGetTotal();
  const SInt32 chosen = std::clamp<SInt32>(SInt32(rows.back()), 1, std::max<SInt32>(left, 1));
  RebuildAndSelect(DataBrowserItemID(chosen));
}

void DuplicateJob() {
  using namespace sjcmd;
  WMSJWAcceptJobEdit();
  const std::vector<DataBrowserItemID> rows = SelectedRows();
  const SInt32 s = SInt32(rows.size()), n = SJDBGetTotal();
  if (s == 0) return;
  SInt16 counter = 1;
  if (s > 1) CIMEvent(CIM_ViewJobPreview, kCIMScanJob, 0, -1);
  SInt16 answer = 0;
  SInt32 added = 0;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const SJDBJobID job = SJWJobOfRow(*row);
    Handle block = nullptr;
    UISB* settings = SettingsOf(job, &block);
    if (!settings) continue;
    Str255 name{};
    DisplayedName(job, name);
    // The copy owns neither the picture nor the profile set of its source.
    Handle picture = settings->blockHandle(kBlockThumbnail);
    const SInt32 pictureSize = settings->blockSize(kBlockThumbnail);
    settings->clearBlock(kBlockThumbnail);
    settings->set32(uisb::kProfileSetRef, 0);
    const SInt16 unique = SJWDuplicateName(name, &counter);
    if (name[0] > kMaxDuplicateName || !unique) {
      ErrorMessage(FourCC("SJWD"), 2, 1, kNameTooLongErr, 1);
    } else {
      SJDBSetCur(job);
      AppendSuffix(name);
      answer = CIMEvent(CIM_DuplicateJob, kCIMScanJob, long(block), long(name));
      if (answer == 1) ++added;
    }
    if (UISB* again = SettingsOf(job)) again->setBlock(kBlockThumbnail, picture, pictureSize);
  }
  if (answer != 1) {
    ErrorMessage(FourCC("SJWD"), 2, 1, kDuplicateFailedErr, 1);
    // Whatever was added still gets its row.
    if (added > 0) RebuildAndSelect(DataBrowserItemID(n + 1));
    return;
  }
  RebuildAndSelect(DataBrowserItemID(n + 1));
}

void CheckJob() {
  using namespace sjcmd;
  SetPortWindowPort(gScanJobWindow->window);
  const std::vector<DataBrowserItemID> rows = SelectedRows();
  SInt32 marked = 0, unmarked = 0;
  for (DataBrowserItemID row : rows)
    if (const UISB* settings = SettingsOf(SJWJobOfRow(row))) (settings->s16(uisb::kMarked) ? marked : unmarked)++;
  const bool flip = marked == 0 || unmarked == 0;
  for (DataBrowserItemID row : rows) {
    const SJDBJobID job = SJWJobOfRow(row);
    UISB* settings = SettingsOf(job);
    if (!settings) continue;
    settings->setS16(uisb::kMarked, flip ? (settings->s16(uisb::kMarked) == 0 ? 1 : 0) : 1);
    SJWUpdateCell(job, kSJWMarkColumn);
  }
}

void SelectAll() {
  std::vector<DataBrowserItemID> rows;
  for (SInt32 i = 1; i <= SJDBGetTotal(); ++i) rows.push_back(DataBrowserItemID(i));
  if (!rows.empty()) SetDataBrowserSelectedItems(gSJQWDataBrowser, UInt32(rows.size()), rows.data(), kDataBrowserItemsAssign);
}

void SaveTemplate() {
  WMSJWAcceptJobEdit();
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(gScanJobWindow->window);
  const SInt16 model = GetCurrentModelCode();
  SJFMSaveCurrentPreview(nullptr);
  SaveAutoFiles(model);
  InitCursor();
  WindowRef front = KVSAFrontNonFloatingWindow();
  DLGScanJobMgr(model);
  SelectReferencedWindow2(front, 1);
  SJDB_JobSelect(1, SJDBFirst());
  UpdateBulletRow(0, 1);
  WMSJWHandleJobSelect(0);
  SetPort(saved);
}

void MoveUpJob() {}
void MoveDownJob() {}
