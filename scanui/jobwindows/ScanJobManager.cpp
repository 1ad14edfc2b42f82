// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job manager: an open dialog whose browser shows the job and
// template files of the current material, with the job list and its command
// buttons beside it. Job files are added to the list, listed jobs saved as
// template files and removed, all tentatively: added jobs enter the job
// database at once and are remembered as added, removed jobs that were there
// before are only marked. OK makes the removals final; Cancel takes the
// additions back. Either way no mark of the dialog stays on a job.
#include <glimmerset/ScanJobManager.h>

#include "DialogSupport.h"
#include "NaviLayout.h"

#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/NewJobs.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UIStrings.h>

#include <toolbox/Aliases.h>
#include <toolbox/DataBrowser.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace navi;

namespace {
namespace sjm {

// The number 2001 serves twice: as kItems it goes to AddItems, as kTexts it names the string list
// GetIndString reads. The window title and the confirming button's label come from list 9601
// instead.
constexpr SInt16 kItems = 2001, kTexts = 2001, kDialogTitles = 9601;
constexpr SInt16 kTitle = 5, kConfirmTitle = 6;
constexpr SInt16 kColumnTitle = 3, kFolderProposal = 4, kNewJobTitle = 5, kCancelTitle = 6;
constexpr SInt16 kWidth = 468, kHeight = 265;
constexpr SInt16 kFolderDialog = 2010;
constexpr DataBrowserPropertyID kNameColumn = 1;
constexpr UInt16 kScrollInset = 15;

// Custom items.
enum : SInt16 {
  // These count from the dialog's own items, not from the browser's: where a real dialog item
  // number is needed, FirstItem is added, as for the hidden placeholder. They must agree with the
  // item list kItems.
  kAddButton = 1,
  kAddAllButton = 2,
  kSaveButton = 3,
  kRemoveAllButton = 4,
  kRemoveButton = 5,
  kListPlace = 6,
  kRenameBox = 7,
  kNewFolderButton = 10,
};
// Items of the folder-name dialog.
enum : SInt16 { kFolderOK = 1, kFolderCancel = 2, kFolderField = 3 };

// Job marks in the reference words while the dialog works.
enum : UInt32 {
  // The marks share the reference word with bits that are not the dialog's. kDialogMarks is the
  // sum of them, 0xF000 + 0x200 + 0x100 = 0xF300, so a new mark must be added there too or it
  // would outlive the dialog.
  kThereAtOpening = 0x100,
  kAddedHere = 0x200,
  kToBeRemoved = 0x1000,
  kRemovalBits = 0xF000,
  kDialogMarks = 0xF300,
};

enum : SInt16 {
  kNameTakenErr = -18202,
  kFileTakenErr = -18203,
  kNoJobLeftErr = -18204,
  kFolderErr = -18205,
  kNoSettingsErr = -18208,
};
// 27 leaves room for the longest index: a 23-character stem, " 999" and the four-character suffix
// make 31.
constexpr SInt16 kLongestUniqName = 27;
constexpr SInt16 kSuffixLength = 4;

// State shared by the event procedure's handlers for one run of the dialog. The controls are null
// until the start event has built them; autoRename follows the rename box and decides whether a
// name conflict is solved or reported.
struct SJMData {
  ControlRef jobList;
  ControlRef addButton;
  ControlRef addAllButton;
  ControlRef saveButton;
  ControlRef removeButton;
  ControlRef removeAllButton;
  Rect listBounds;
  SInt16 autoRename;
  SInt16 entrySelected;
};
SJMData gSJMParam{};

UInt32 MarksOf(SJDBJobID job) {
  UInt32 word = 0;
  SJDBGetJobRefCon(job, &word);
  return word;
}
// Clears first, then sets, so a bit named in both ends up set. Bits in neither mask keep their
// value.
void SetMarks(SJDBJobID job, UInt32 clear, UInt32 set) { SJDBSetJobRefCon(job, (MarksOf(job) & ~clear) | set); }

// The jobs in database order; the walk stops at the last one.
std::vector<SJDBJobID> AllJobs() {
  // The result is a snapshot, so callers may delete jobs while they loop over it. The walk ends on
  // a null job or when SJDBNext hands back the job it was given.
  std::vector<SJDBJobID> jobs;
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1))
    jobs.push_back(job);
  return jobs;
}

// The jobs the list shows: those not marked for removal.
std::vector<SJDBJobID> ListedJobs() {
  // Row n of the list is element n - 1 of this vector. Marking or deleting a job therefore
  // renumbers the rows after it, and FillList has to follow.
  std::vector<SJDBJobID> jobs = AllJobs();
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](SJDBJobID j) { return (MarksOf(j) & kToBeRemoved) != 0; }),
             jobs.end());
  return jobs;
}

// The job of row n; past the end, the last listed job.
SJDBJobID sjmJobNext(DataBrowserItemID row) {
  const std::vector<SJDBJobID> jobs = ListedJobs();
  // Row 0 or an empty list gives no job. Otherwise the row is capped: with three listed jobs, row
  // 7 gives min(7, 3) - 1 = 2, the third job.
  if (jobs.empty() || row < 1) return kSJDBNoJob;
  return jobs[std::min<std::size_t>(row, jobs.size()) - 1];
}

void FillList() {
  ControlRef list = gSJMParam.jobList;
  if (!list) return;
  // No item array with a count of 0 removes all rows. The new ones get the ids 1 to n, because 0
  // is kDataBrowserNoItem; they hold no text, which the browser asks SJMGetSetItemData for by id.
  RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
  std::vector<DataBrowserItemID> rows(ListedJobs().size());
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = DataBrowserItemID(i + 1);
  if (!rows.empty()) AddDataBrowserItems(list, kDataBrowserNoItem, UInt32(rows.size()), rows.data(), kDataBrowserItemNoProperty);
}

std::vector<DataBrowserItemID> SelectedRows() {
  std::vector<DataBrowserItemID> rows;
  UInt32 count = 0;
  // The row count is enough to visit each row, since FillList numbers them 1 to n without gaps.
  // Without a list the count stays 0 and the result is empty.
  if (gSJMParam.jobList) GetDataBrowserItemCount(gSJMParam.jobList, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
  for (DataBrowserItemID row = 1; row <= count; ++row)
    if (IsDataBrowserItemSelected(gSJMParam.jobList, row)) rows.push_back(row);
  return rows;
}

OSStatus SJMGetSetItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                           DataBrowserItemDataRef itemData, Boolean setValue) {
  // The browser calls this both to read and to write a cell. Writes and other properties are
  // accepted without effect, so names cannot be edited in the list.
  if (setValue || property != kNameColumn) return noErr;
  Str255 shown{};
  SJDB_GetJobNameFromJobID(sjmJobNext(item), shown);
  CFStringRef text = CFStringCreateWithPascalString(nullptr, shown, kCFStringEncodingMacRoman);
  SetDataBrowserItemDataText(itemData, text);
  // The string was created here, so the reference is given up here. The test is needed because
  // creation can fail and CFRelease does not take null.
  if (text) CFRelease(text);
  return noErr;
}

// Selection changes are not handled here: UpdateButtons reads the selection afresh at each event
// the dialog receives.
void SJMItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

void InstallSJMDataBrowserCallbacks(ControlRef list) {
  DataBrowserCallbacks callbacks;
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = SJMGetSetItemData;
  callbacks.u.v1.itemNotificationCallback = SJMItemNotification;
  SetDataBrowserCallbacks(list, &callbacks);
}

void ConfigureSJMDataBrowser(ControlRef list) {
  ControlFontStyleRec style{};
  style.flags = kControlUseFaceMask | kControlUseSizeMask | kControlUseJustMask;
  style.size = 10;
  style.just = teFlushLeft;
  SetControlFontStyle(list, &style);
  SetDataBrowserHasScrollBars(list, false, true);
  Rect bounds{};
  GetControlBounds(list, &bounds);
  Str255 title{};
  GetIndString(title, kTexts, kColumnTitle);
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {kNameColumn, kDataBrowserTextType, kDataBrowserListViewSelectionColumn};
  // Equal minimum and maximum widths keep the user from resizing the only column. The scroll bar's
  // 15 pixels are taken off, so a list 338 wide gets a column of 323; the floor of 0 stops a
  // narrower list from wrapping round to a huge UInt16.
  column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth =
      UInt16(std::max(0, bounds.right - bounds.left - kScrollInset));
  column.headerBtnDesc.titleString = CFStringCreateWithPascalString(nullptr, title, kCFStringEncodingMacRoman);
  AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
  if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
  SetDataBrowserSelectionFlags(list, kDataBrowserCmdTogglesSelection);
  SetDataBrowserTableViewHiliteStyle(list, kDataBrowserTableViewFillHilite);
}

// The list fills the placeholder item's place.
void PlaceList(NavCBRec* p) {
  // When the placeholder cannot be found, the bounds stored last stay in use. The bounds are
  // stored even while there is no list control yet.
  if (ControlRef place = CustomItem(p, kListPlace)) GetControlBounds(place, &gSJMParam.listBounds);
  const Rect& r = gSJMParam.listBounds;
  if (!gSJMParam.jobList) return;
  MoveControl(gSJMParam.jobList, r.left, r.top);
  SizeControl(gSJMParam.jobList, SInt16(r.right - r.left), SInt16(r.bottom - r.top));
}

void buildSJMBrowser(NavCBRec* p) {
  const Rect first{30, 10, 350, 348};
  ControlRef list = nullptr;
  if (CreateDataBrowserControl(p->window, &first, kDataBrowserListView, &list) != noErr) return;
  gSJMParam.jobList = list;
  PlaceList(p);
  InstallSJMDataBrowserCallbacks(list);
  ConfigureSJMDataBrowser(list);
}

// The remove-all button needs rows; save and remove need a selected row.
void UpdateButtons() {
  // Both counts start at 0, so without a list all three buttons become inactive.
  UInt32 rows = 0, selected = 0;
  if (gSJMParam.jobList) {
    GetDataBrowserItemCount(gSJMParam.jobList, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &rows);
    GetDataBrowserItemCount(gSJMParam.jobList, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &selected);
  }
  SetItemActive(gSJMParam.removeAllButton, rows > 0);
  SetItemActive(gSJMParam.saveButton, selected > 0);
  SetItemActive(gSJMParam.removeButton, selected > 0);
}

void sjmHandleStartEvent(NavCBRec* p) {
  buildSJMBrowser(p);
  if (!AddItems(p, kItems)) return;
  HideDialogItem(GetDialogFromWindow(p->window), SInt16(FirstItem(p) + kListPlace));
  // Placed once more now that AddItems has brought in the placeholder the bounds are read from.
  PlaceList(p);
  gSJMParam.addButton = CustomItem(p, kAddButton);
  gSJMParam.addAllButton = CustomItem(p, kAddAllButton);
  gSJMParam.saveButton = CustomItem(p, kSaveButton);
  gSJMParam.removeAllButton = CustomItem(p, kRemoveAllButton);
  gSJMParam.removeButton = CustomItem(p, kRemoveButton);
  // The box and autoRename must start out alike, since HandleClick sets the field from the box
  // only when it is clicked.
  if (ControlRef box = CustomItem(p, kRenameBox)) SetControlValue(box, 1);
  gSJMParam.autoRename = 1;
  gSJMParam.entrySelected = 1;
  for (ControlRef c : {gSJMParam.addButton, gSJMParam.addAllButton, gSJMParam.saveButton, gSJMParam.removeAllButton,
                       gSJMParam.removeButton})
    SetItemActive(c, false);
  FillList();
}

SInt16 CurrentMaterial() {
  const UIPB* pb = BaseGetUIPB();
  return pb ? pb->s16(uipb::kMaterial) : SInt16(0);
}

// A Pascal string holds its length in byte 0, hence the one byte more. Up to 256 bytes are copied,
// so the target must be large enough for the source's length.
void CopyName(Str255 to, ConstStr255Param from) { std::memcpy(to, from, std::size_t(from[0]) + 1); }

bool SameIgnoringCase(ConstStr255Param a, ConstStr255Param b) {
  if (a[0] != b[0]) return false;
  for (int i = 1; i <= a[0]; ++i)
    if (std::tolower(a[i]) != std::tolower(b[i])) return false;
  return true;
}

using NameExists = SInt16 (*)(ConstStr255Param name, const FSSpec* folder);

SInt16 sjmJobNameExist(ConstStr255Param name, const FSSpec*) {
  // Jobs marked for removal do not count, so a job can be removed and a file of the same name
  // added in one session. The folder parameter is there only to fit NameExists.
  for (SJDBJobID job : ListedJobs()) {
    Str255 taken{};
    SJDBGetUISB(job, taken, nullptr);
    if (SameIgnoringCase(name, taken)) return 1;
  }
  return 0;
}

// A name counts as taken unless looking it up says there is no such file.
SInt16 sjmFileNameExist(ConstStr255Param name, const FSSpec* folder) {
  FSSpec file{};
  // An error other than fnfErr counts as taken as well. If it persists, sjmUniqName uses up its
  // 1000 tries and returns 0, and nothing is written.
  return FSMakeFSSpec(folder->vRefNum, folder->parID, name, &file) == fnfErr ? 0 : 1;
}

// The name (at most 27 characters, its last four the material suffix) gets
// an index before the suffix, replacing one it has: " n" with n the first
// counter value, modulo 1000, that exists does not know. 0 leaves the name.
SInt16 sjmUniqName(StringPtr name, SInt16 counter, NameExists exists, const FSSpec* folder) {
  // A name that is too long or shorter than its suffix is refused unchanged, as is a counter of 0.
  // Callers start at 1.
  if (!name || name[0] > kLongestUniqName || name[0] < kSuffixLength || counter == 0) return 0;
  Str255 stem{};
  CopyName(stem, name);
  stem[0] = UInt8(stem[0] - kSuffixLength);
  SInt16 end = stem[0];
  while (end > 0 && std::isdigit(stem[end])) --end;
  // An index is recognised only after a space. "Cat 12.xyz" has the stem "Cat 12"; the walk stops
  // at the space in position 4 and leaves "Cat", so counter 1 gives "Cat 1.xyz". "Cat12.xyz" keeps
  // its digits and becomes "Cat12 1.xyz".
  if (end > 0 && stem[end] == ' ') stem[0] = UInt8(end - 1);
  // Every index is tried once at most.
  for (int tries = 0; tries < 1000; ++tries, ++counter) {
    char index[8];
    // Starting from 1, the thousand tries run through 1 to 999 and end with 0, so the index has at
    // most three digits.
    const int n = std::snprintf(index, sizeof index, " %d", int(counter % 1000));
    Str255 candidate{};
    CopyName(candidate, stem);
    std::memcpy(candidate + 1 + candidate[0], index, std::size_t(n));
    candidate[0] = UInt8(candidate[0] + n);
    // The suffix is taken from the caller's name, which stays untouched until a free candidate is
    // found; a failed search leaves it as it was.
    std::memcpy(candidate + 1 + candidate[0], name + 1 + name[0] - kSuffixLength, kSuffixLength);
    candidate[0] = UInt8(candidate[0] + kSuffixLength);
    if (!exists(candidate, folder)) {
      CopyName(name, candidate);
      return 1;
    }
  }
  return 0;
}

// Reads a job file into the list as a job added here. 1 when added; 0 when
// the file cannot be read or its name cannot be made unique; -18202 for a
// name conflict with renaming off.
SInt16 addJob2List(const FSSpec& file) {
  Handle block = nullptr;
  const OSErr read = SJFRead1Job(&file, &block);
  // kJobProfileErr is let through as long as there is a block. With other errors a block may still
  // have come back, and it is released together with its external blocks.
  if (!block || (read != noErr && read != kJobProfileErr)) {
    if (block) DisposeUISBHandle(block, kAllBlocksMask);
    return 0;
  }
  Str255 name{};
  CopyName(name, file.name);
  name[0] = UInt8(std::min<int>(name[0], kJobNameMax));
  SInt16 result = 1;
  // From here result 1 means that name is free to use. sjmUniqName fits in directly, as it returns
  // 1 after changing name in place and 0 when it finds nothing.
  if (sjmJobNameExist(name, nullptr)) {
    if (!gSJMParam.autoRename) {
      ErrorMessage(FourCC("SJM1"), 2, 1, kNameTakenErr, 0);
      result = kNameTakenErr;
    } else {
      result = sjmUniqName(name, 1, sjmJobNameExist, nullptr);
    }
  }
  if (result == 1) {
    auto* uisb = reinterpret_cast<UISB*>(*block);
    if (uisb->s16(uisb::kAutoFlags) & uisb::kAutoDensityRange)
      uisb->setS16(uisb::kAutoFlags, SInt16(uisb->s16(uisb::kAutoFlags) | uisb::kAutoRecompute));
    AUTMResetAutoFlagsUisb(uisb, -1);
    // The new job gets no thumbnail of the file's.
    Handle thumbnail = uisb->blockHandle(kBlockThumbnail);
    const SInt32 size = uisb->blockSize(kBlockThumbnail);
    // The thumbnail is taken out before SJDBAdd sees the block, which keeps it off the new job. It
    // is put back afterwards so that SJFDeleteExternalBlocks finds it with the other blocks.
    uisb->clearBlock(kBlockThumbnail);
    SJDBSetCur(SJDBLast());
    const SJDBJobID job = SJDBAdd(block, name, nullptr);
    // The pointer is fetched again because a handle's block may have moved during the call; the
    // old one must not be used past SJDBAdd.
    uisb = reinterpret_cast<UISB*>(*block);
    uisb->setBlock(kBlockThumbnail, thumbnail, size);
    if (job) {
      // Clears whatever dialog marks the new job may carry before setting its own. Without
      // kThereAtOpening, Remove and Cancel both delete it outright.
      SetMarks(job, kDialogMarks, kAddedHere);
      FillList();
    } else {
      result = 0;
    }
  }
  // Reached with and without a new job, so the block read from the file is released on either
  // path.
  SJFDeleteExternalBlocks(reinterpret_cast<UISB*>(*block));
  DisposeHandle(block);
  return result;
}

// The folder the browser shows, as a folder's volume and directory number.
bool ShownFolder(NavCBRec* p, FSSpec* folder) {
  AEDesc location{typeNull, nullptr};
  FSSpec where{};
  const bool located = NavCustomControl(p->context, kNavCtlGetLocation, &location) == noErr &&
                       AEGetDescData(&location, &where, sizeof where) == noErr;
  AEDisposeDesc(&location);
  SInt32 dir = 0;
  Boolean isFolder = false;
  // The location names the folder within its parent. GetDirectoryID turns that into the folder's
  // own directory number, and the result carries it as parID with an empty name, so a file name
  // added to it means a file inside the folder.
  if (!located || GetDirectoryID(where.vRefNum, where.parID, where.name, &dir, &isFolder) != noErr || !isFolder)
    return false;
  *folder = FSSpec{where.vRefNum, dir, {0}};
  return true;
}

void ShowFolderAgain(NavCBRec* p) {
  AEDesc location{typeNull, nullptr};
  // Sends the browser to the location it already shows. Called after a file or folder has been
  // created there.
  if (NavCustomControl(p->context, kNavCtlGetLocation, &location) == noErr)
    NavCustomControl(p->context, kNavCtlSetLocation, &location);
  AEDisposeDesc(&location);
}

void Nav_sjmAdd(NavCBRec* p) {
  AEDescList selection{typeNull, nullptr};
  if (NavCustomControl(p->context, kNavCtlGetSelection, &selection) != noErr) return;
  long count = 0;
  AECountItems(&selection, &count);
  for (long i = 1; i <= count; ++i) {
    FSSpec entry{};
    Boolean isFolder = false, aliased = false;
    // Aliases are followed first, so the file behind one is added, under that file's own name.
    // Folders and aliases that cannot be resolved are skipped, and a file that fails does not stop
    // the ones after it.
    if (AEGetNthPtr(&selection, i, typeFSS, nullptr, nullptr, &entry, sizeof entry, nullptr) == noErr &&
        ResolveAliasFile(&entry, true, &isFolder, &aliased) == noErr && !isFolder)
      addJob2List(entry);
  }
  AEDisposeDesc(&selection);
}

void Nav_sjmAddAll(NavCBRec* p) {
  FSSpec folder{};
  if (!ShownFolder(p, &folder)) return;
  const SInt16 material = CurrentMaterial();
  std::vector<FSSpec> files;
  for (SInt16 index = 1;;) {
    // The search starts from a fresh copy each round because SJFMFindFile3 puts the file found
    // into it. The loop has no step of its own: the call must advance index, which it gets by
    // address.
    FSSpec found = folder;
    if (SJFMFindFile3(&found, &index, material) != noErr) break;
    files.push_back(found);
  }
  for (const FSSpec& file : files) addJob2List(file);
}

// Writes the job of the row as a template file into the folder: 1 when
// written, 0 when not, -18203 for a name conflict with renaming off,
// -18208 without the job's settings.
SInt16 saveJobAsTemplate(const FSSpec& folder, DataBrowserItemID row) {
  Str255 name{};
  Handle settings = nullptr;
  // The settings handle comes from the job database and is not disposed of here.
  if (SJDBGetUISB(sjmJobNext(row), name, &settings) != 1 || !settings) return kNoSettingsErr;
  if (sjmFileNameExist(name, &folder)) {
    if (!gSJMParam.autoRename) {
      ErrorMessage(FourCC("SJM1"), 2, 1, kFileTakenErr, 0);
      return kFileTakenErr;
    }
    if (!sjmUniqName(name, 1, sjmFileNameExist, &folder)) return 0;
  }
  FSSpec file{};
  const OSErr made = FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file);
  // fnfErr is the wanted outcome: the spec is filled in and no such file exists. Anything else
  // ends here, so an existing file is never overwritten.
  if (made != fnfErr) return 0;
  const OSType type = MDUSetFileType(SJFMGetFileTypeForMaterial(CurrentMaterial(), kFileKindTemplate), GetCurrentModelCode());
  return SJFWrite1Job(&file, settings, type) == noErr ? 1 : 0;
}

void Nav_sjmSave(NavCBRec* p) {
  FSSpec folder{};
  if (!ShownFolder(p, &folder)) return;
  for (DataBrowserItemID row : SelectedRows())
    if (saveJobAsTemplate(folder, row) != 1) break;
  ShowFolderAgain(p);
  SetItemActive(gSJMParam.saveButton, true);
}

// A job there at opening is only marked; one added here goes at once.
void removeJobFromList(SJDBJobID job) {
  // Marking keeps the job in the database, so Cancel can bring it back by clearing the mark: 0x100
  // becomes 0x1100 and later 0. ListedJobs leaves it out at once.
  if (MarksOf(job) & kThereAtOpening)
    SetMarks(job, kRemovalBits, kToBeRemoved);
  else
    SJDBDelete(job);
}

void sjmRemove() {
  std::vector<SJDBJobID> jobs;
  // All rows are turned into jobs before the first removal. With rows 1 and 2 selected, removing
  // the job of row 1 first would make row 2 stand for the former third job.
  for (DataBrowserItemID row : SelectedRows()) jobs.push_back(sjmJobNext(row));
  for (SJDBJobID job : jobs) removeJobFromList(job);
  FillList();
}

void sjmRemoveAll() {
  for (SJDBJobID job : ListedJobs()) removeJobFromList(job);
  FillList();
}

// A name for a new folder, typed in dialog 2010: 1 with it in result, 0
// when cancelled. Only names of 1 to 31 characters that stay inside the
// folder are taken; others beep and the dialog stays.
struct FolderNameState {
  DialogRef dialog = nullptr;
  Str255 name{};
  bool taken = false;
};
// The event handler gets no user data, so it shares this state with getFolderName, which resets it
// before and after each run.
FolderNameState gFolderName;

bool UsableFolderName(ConstStr255Param name) {
  if (name[0] == 0 || name[0] > kJobNameMax) return false;
  // ':' and '/' separate path parts and would lead out of the folder; control characters are
  // refused too. Below, "." and ".." are refused as well, while "..." passes.
  if (std::find_if(name + 1, name + 1 + name[0], [](unsigned char c) { return c == ':' || c == '/' || c < ' '; }) !=
      name + 1 + name[0])
    return false;
  const bool dots = std::all_of(name + 1, name + 1 + name[0], [](unsigned char c) { return c == '.'; });
  return !(dots && name[0] <= 2);
}

Handle FolderField(DialogRef dialog) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, kFolderField, &type, &handle, &box);
  return handle;
}

OSStatus FolderNameDlg_EventHandler(EventHandlerCallRef, EventRef event, void*) {
  FolderNameState& s = gFolderName;
  switch (CommandOf(event)) {
    case kFolderOK:
      GetDialogItemText(FolderField(s.dialog), s.name);
      if (!UsableFolderName(s.name)) {
        // Returning noErr without ending the modal loop keeps the dialog open for another try. The
        // name in the state counts only once taken is set.
        SysBeep(10);
        return noErr;
      }
      s.taken = true;
      QuitAppModalLoopForWindow(GetDialogWindow(s.dialog));
      return noErr;
    case kFolderCancel:
      QuitAppModalLoopForWindow(GetDialogWindow(s.dialog));
      return noErr;
    default:
      return eventNotHandledErr;
  }
}

SInt16 getFolderName(ConstStr255Param proposal, StringPtr result) {
  if (!result) {
    SysBeep(20);
    return 0;
  }
  DialogRef dialog = NewFrameworkDialog(kFolderDialog);
  if (!dialog) return 0;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  // Must come before RunDialogModally, since the handler finds the dialog through this state.
  gFolderName = FolderNameState{};
  gFolderName.dialog = dialog;
  SetPortWindowPort(GetDialogWindow(dialog));
  SetDialogDefaultItem(dialog, kFolderOK);
  SetDialogCancelItem(dialog, kFolderCancel);
  Str255 text{};
  // A null or empty proposal, as NewFolder passes, is replaced by the text from the string list.
  if (proposal && proposal[0])
    CopyName(text, proposal);
  else
    GetIndString(text, kTexts, kFolderProposal);
  SetDialogItemText(FolderField(dialog), text);
  SelectDialogItemText(dialog, kFolderField, 0, 32767);
  SetItemCommands(dialog, {kFolderOK, kFolderCancel});
  RunDialogModally(dialog, FolderNameDlg_EventHandler, nullptr);
  DisposeDialog(dialog);
  // The port saved on entry is restored last, as the dialog's own port is gone once the dialog is
  // disposed of.
  SetPort(saved);
  const bool taken = gFolderName.taken;
  if (taken) CopyName(result, gFolderName.name);
  gFolderName = FolderNameState{};
  return taken ? 1 : 0;
}

void NewFolder(NavCBRec* p) {
  FSSpec folder{};
  Str255 name{};
  if (!ShownFolder(p, &folder) || !getFolderName(nullptr, name)) return;
  FSSpec made{};
  SInt32 dir = 0;
  // fnfErr says the name is free and fills in the spec; only then is the folder created. An
  // existing name and a failed creation give the same message.
  if (FSMakeFSSpec(folder.vRefNum, folder.parID, name, &made) != fnfErr || FSpDirCreate(&made, smSystemScript, &dir) != noErr) {
    ErrorMessage(FourCC("SJM2"), 2, 1, kFolderErr, 0);
    return;
  }
  ShowFolderAgain(p);
}

SInt16 sjmTotalToBeDeleted() {
  SInt16 n = 0;
  for (SJDBJobID job : AllJobs())
    if (MarksOf(job) & kToBeRemoved) ++n;
  return n;
}

// Every job to go: 1 to create a default job and go ahead, 0 to keep them.
SInt16 sjmNoJobErrorDialog() {
  Str255 create{}, cancel{};
  GetIndString(create, kTexts, kNewJobTitle);
  GetIndString(cancel, kTexts, kCancelTitle);
  ErrorDlgInfo info{};
  info.module = FourCC("SJM1");
  info.iconKind = 2;
  info.buttonCount = 2;
  // The entries point into the local strings, which must last until DoErrorMessageDlg returns.
  info.buttonTitles[0] = create;
  info.buttonTitles[1] = cancel;
  info.defaultButton = 1;
  info.errorNumber = kNoJobLeftErr;
  return DoErrorMessageDlg(&info) == 1 ? 1 : 0;
}

void ClearDialogMarks() {
  // Only the dialog's bits go, the rest of the word stays: 0x1105 becomes 0x0005.
  for (SJDBJobID job : AllJobs()) SetMarks(job, kDialogMarks, 0);
}

SInt16 sjmHandleOK() {
  // Asks only when no job would be left. Declining clears the marks, so the marked jobs stay, and
  // the 0 keeps the caller from sending CIM_JobListReset.
  if (sjmTotalToBeDeleted() == SJDBGetTotal()) {
    if (!sjmNoJobErrorDialog()) {
      ClearDialogMarks();
      return 0;
    }
    // The default job is created before the marked ones are deleted, so the database does not run
    // empty in between.
    CIMCreateOneJob();
  }
  for (SJDBJobID job : AllJobs()) {
    const UInt32 marks = MarksOf(job);
    if (!(marks & kToBeRemoved)) continue;
    // Jobs from before the dialog are deleted through CIMEvent, which gets the address of a
    // one-element array as a long and its count. Others are deleted directly in the database.
    if ((marks & kThereAtOpening) && !(marks & kAddedHere)) {
      SJDBJobID one[1] = {job};
      CIMEvent(CIM_DeleteJobs, kCIMScanJob, long(one), 1);
    } else {
      SJDBDelete(job);
    }
  }
  ClearDialogMarks();
  return 1;
}

void sjmHandleCancel() {
  // Must run before ClearDialogMarks: without the opening marks this loop would delete every job.
  // Jobs only marked for removal are kept, and clearing their mark lists them again.
  for (SJDBJobID job : AllJobs())
    if (!(MarksOf(job) & kThereAtOpening)) SJDBDelete(job);
  ClearDialogMarks();
}

void HandleClick(NavCBRec* p, EventRecord* event) {
  switch (TrackCustomClick(p, event)) {
    case kAddButton: Nav_sjmAdd(p); break;
    case kAddAllButton: Nav_sjmAddAll(p); break;
    case kSaveButton: Nav_sjmSave(p); break;
    case kRemoveAllButton: sjmRemoveAll(); break;
    case kRemoveButton: sjmRemove(); break;
    case kRenameBox:
      if (ControlRef box = CustomItem(p, kRenameBox)) {
        // The click does not change the box by itself here, so it is flipped by hand and
        // autoRename is read back from it.
        SetControlValue(box, GetControlValue(box) ? 0 : 1);
        gSJMParam.autoRename = SInt16(GetControlValue(box));
      }
      break;
    case kNewFolderButton: NewFolder(p); break;
    default: break;
  }
}

// A file chosen in the browser may be added; a folder may not.
void SelectEntry(NavCBRec* p) {
  // Only the first selected entry decides, for both Add buttons. Nav_sjmAdd checks every selected
  // entry again, so folders further down the selection are still skipped.
  gSJMParam.entrySelected = 1;
  FSSpec entry{};
  Boolean isFolder = false, aliased = false;
  const bool file =
      FirstSelected(p, &entry) && ResolveAliasFile(&entry, true, &isFolder, &aliased) == noErr && !isFolder;
  SetItemActive(gSJMParam.addButton, file);
  SetItemActive(gSJMParam.addAllButton, file);
}

void myNaviSJMEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void*) {
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kWidth, kHeight);
      break;
    case kNavCBStart:
      sjmHandleStartEvent(p);
      break;
    case kNavCBSelectEntry:
      SelectEntry(p);
      break;
    case kNavCBAdjustRect:
      PlaceList(p);
      break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      // The click is handled before UpdateButtons, so the buttons reflect the list as the click
      // has left it. Other events update them too, which is how a new selection in the list
      // reaches them.
      if (event->what == mouseDown) HandleClick(p, event);
      UpdateButtons();
      ForwardUpdate(p, event);
      break;
    }
    case kNavCBAccept:
      if (sjmHandleOK()) CIMEvent(CIM_JobListReset, kCIMScanJob, 0, 0);
      break;
    case kNavCBCancel:
      sjmHandleCancel();
      break;
    case kNavCBTerminate:
      ReleaseItems();
      break;
    default:
      break;
  }
}

// The browser's files: templates and jobs of the current material.
Handle TypeList(SInt16 model) {
  Handle list = NewHandleClear(8 + 2 * 4);
  if (!list) return nullptr;
  const SInt16 material = CurrentMaterial();
  // The types are worked out before the handle is dereferenced, as these calls might move memory.
  // No call comes between taking the pointer and the last write.
  const OSType types[2] = {MDUSetFileType(SJFMGetFileTypeForMaterial(material, kFileKindTemplate), model),
                           MDUSetFileType(SJFMGetFileTypeForMaterial(material, kFileKindJob), model)};
  auto* bytes = reinterpret_cast<UInt8*>(*list);
  // The list is an eight-byte header followed by four-byte types, 8 + 2 * 4 = 16 bytes. The count
  // is a big-endian 16-bit value in bytes 6 and 7; byte 6 is already 0 from NewHandleClear. The
  // types follow high byte first, at 8 and 12.
  bytes[7] = 2;
  for (int i = 0; i < 2; ++i)
    for (int b = 0; b < 4; ++b) bytes[8 + 4 * i + b] = UInt8(types[i] >> (24 - 8 * b));
  return list;
}

}  // namespace sjm
}  // namespace

SInt16 Navi_DLGScanJobMgr(short modelCode) {
  using namespace sjm;
  // The state is global, so one dialog can run at a time, and nothing of an earlier run may remain
  // when the start event builds the controls.
  gSJMParam = SJMData{};
  for (SJDBJobID job : AllJobs()) {
    Str255 name{};
    // Marks the jobs Cancel has to keep, and drops any dialog marks they carry: 0x1005 becomes
    // 0x0105. This must be done before NavGetFile, as Add, Remove, OK and Cancel all rely on it.
    if (SJDBGetUISB(job, name, nullptr) == 1 && name[0]) SetMarks(job, kDialogMarks, kThereAtOpening);
  }
  NavDialogOptions options;
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags &= ~kNavAllowPreviews;
  // The confirming button ends the dialog whatever the browser shows
  // selected: the files are brought in by the Add buttons.
  options.dialogOptionFlags |= kNavDontAutoTranslate | kNavNoTypePopup | kNavAllowMultipleFiles | kTBNavAcceptWithoutFile;
  GetIndString(options.windowTitle, kDialogTitles, kTitle);
  GetIndString(options.actionButtonLabel, kDialogTitles, kConfirmTitle);
  Handle types = TypeList(modelCode);
  NavReplyRecord reply{};
  // Returns only when the dialog has ended. All changes to the jobs have then been made by the
  // event procedure, so the reply is disposed of without being read, and the function returns 1
  // for OK and Cancel alike.
  NavGetFile(nullptr, &reply, &options, myNaviSJMEventProc, nullptr, nullptr, types, &gSJMParam);
  NavDisposeReply(&reply);
  if (types) DisposeHandle(types);
  if (gSJMParam.jobList) DisposeControl(gSJMParam.jobList);
  gSJMParam.jobList = nullptr;
  return 1;
}

SInt16 DLGScanJobMgr(short modelCode) { return Navi_DLGScanJobMgr(modelCode); }
