// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner driver manager: the saved scanner list, one row per entry
// with a mark for the current, a present and an inactive scanner; update
// against the saved entries, search all buses, remove inactive entries,
// the probe dialog and, on a double click, the information or probe dialog.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/ScannerList.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kManagerDialog = 1350;
constexpr SInt16 kTexts = 1351;
constexpr UInt32 kMinimumUpdateTicks = 30;
enum : SInt16 { kCloseItem = 1, kUpdateItem, kSearchAllItem, kRemoveItem, kListItem, kProbeItem = 8, kHelpItem };
enum : SInt16 { kFirstIDText = 1, kSecondIDText, kSCSIText, kUSBText, kFireWireText, kTitleText };

// One row: the saved entry it shows (its place in the saved list), the
// entry's status and the label.
struct Row {
  SInt16 entry;
  SInt32 status;
  std::string label;
};

// The dialog state: the saved list and the count of active entries after
// the last change (0: nothing changed).
struct SDMState {
  SSPFileRef ssp;
  SInt16 count;
};

struct ManagerRun {
  DialogRef dialog = nullptr;
  DialogList list;
  std::vector<Row> rows;  // gScannerData
  Handle state = nullptr;  // gSDMGlobals
  SDMState& State() { return *reinterpret_cast<SDMState*>(*state); }
};

ManagerRun* gRun = nullptr;  // the open dialog, for the cell drawing
QKvsaHelpMgr gSDMHelpMgr(nullptr, kHelpButtons);
constexpr SInt16 kHelpIndex = 9;

std::string IndText(SInt16 index) {
  Str255 text{};
  GetIndString(text, kTexts, index);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string Label(const SSPData& e) {
  const SInt16 bus = e.s16(ssp::kBusKind);
  std::string label = IndText(bus == 2 ? kUSBText : bus == 3 ? kFireWireText : kSCSIText);
  label.append(reinterpret_cast<const char*>(e.bytes + ssp::kName), strnlen(reinterpret_cast<const char*>(e.bytes + ssp::kName), 31));
  if (bus == 1 && e.s32(ssp::kLocation) != -1) label += IndText(kFirstIDText) + std::to_string(e.s32(ssp::kLocation));
  label += IndText(kSecondIDText) + std::to_string(e.s32(ssp::kDeviceID));
  return label.substr(0, 255);
}

SInt16 ReadListFromSSP(ManagerRun* run, SSPFileRef ssp) {
  SSPData* entries = nullptr;
  const SInt16 n = GetSSPData(ssp, &entries);
  run->rows.clear();
  for (SInt16 i = 0; i < n && entries; ++i) run->rows.push_back(Row{i, entries[i].s16(ssp::kStatus), Label(entries[i])});
  if (n >= 0 && entries) ReleaseSSPData(ssp, entries);
  ResetDialogListRows(&run->list, SInt16(run->rows.size()));
  for (std::size_t r = 0; r < run->rows.size(); ++r) SetDialogListText(&run->list, SInt16(r), 0, run->rows[r].label);
  RedrawDialogList(&run->list);
  return 1;
}

SInt16 NumberOfScannersFromSSP(SSPFileRef ssp) {
  SSPData* entries = nullptr;
  const SInt16 n = GetSSPData(ssp, &entries);
  SInt16 active = 0;
  for (SInt16 i = 0; i < n && entries; ++i)
    if (entries[i].s16(ssp::kStatus) >= 0) ++active;
  if (n >= 0 && entries) ReleaseSSPData(ssp, entries);
  return active;
}

// Only one row is selected at a time here; the saved list keeps at least
// one entry.
SInt16 RemoveSelectedRowsFromListAndSSP(ManagerRun* run, SSPFileRef ssp) {
  std::vector<SInt16> selected;
  for (Cell c{0, 0}; LGetSelect(true, &c, run->list.list); ++c.v) selected.push_back(c.v);
  SSPData* entries = nullptr;
  const SInt16 n = GetSSPData(ssp, &entries);
  if (n < 0 || !entries) return 0;
  SInt16 removed = 0;
  if (n > SInt16(selected.size())) {
    // From the last row up, so earlier rows keep their places.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      const Row row = run->rows[std::size_t(*it)];
      run->rows.erase(run->rows.begin() + *it);
      LDelRow(1, *it, run->list.list);
      if (row.status >= 0 || RemoveItemsFromSPP(ssp, entries, row.entry, 1) < 0) continue;
      ++removed;
      for (Row& later : run->rows)
        if (later.entry > row.entry) --later.entry;
    }
    if (removed > 0) ChangedSSPData(ssp, entries);
    RedrawDialogList(&run->list);
  }
  ReleaseSSPData(ssp, entries);
  return removed;
}

UInt32 StartUpdateProcess() {
  KDSP_SetWatchCursor();
  return TickCount();
}

// An update lasts at least half a second, so the watch is seen.
void FinishUpdateProcess(UInt32 start) {
  const SInt64 wait = SInt64(start) + kMinimumUpdateTicks - SInt64(TickCount());
  if (wait > 0) Delay(UInt32(wait), nullptr);
  InitCursor();
}

void MergeAndFill(ManagerRun* run) {
  if (SEM2_MergeScannerListToSSPData(SEM2_GetScannerList()) != 0) {
    ReadListFromSSP(run, run->State().ssp);
    run->State().count = NumberOfScannersFromSSP(run->State().ssp);
  }
}

void UpdateSaved(ManagerRun* run) {
  const UInt32 start = StartUpdateProcess();
  SInt16 found = 0;
  SEM2_RebuildScannerList(kSearchSavedOnly, &found);
  MergeAndFill(run);
  FinishUpdateProcess(start);
}

void SearchAll(ManagerRun* run) {
  const SInt16 model = GetCurrentModelCode();
  const SInt16 current = SEM2_GetCurrentScannerIndex();
  const UInt32 start = StartUpdateProcess();
  SEM2_UnSetScanner();
  TermExpertMgr();
  InitExpertMgr();
  SInt16 found = 0;
  SEM2_RebuildScannerList(kSearchAll, &found);
  SEM2_SetCurrentScannerByIndex(SEM2_GetLastScannerIndex(current, model));
  MergeAndFill(run);
  FinishUpdateProcess(start);
}

// The double-clicked row: the information dialog for a found scanner, the
// probe for one not found.
void OpenRow(SInt16 row, void* data) {
  auto* run = static_cast<ManagerRun*>(data);
  if (row < 0 || std::size_t(row) >= run->rows.size()) return;
  const SInt32 status = run->rows[std::size_t(row)].status;
  if (status == row || status == 0)
    ScanInfoDlg();
  else if (status == kSSPNotFound)
    DLGScannerProbe();
}

// The mark before each row: a filled disc for the current scanner, a ring
// for a present one, a crossed ring for an inactive one.
void DrawRow(SInt16 message, Boolean selected, Rect* r, Cell cell, SInt16, SInt16, ListHandle list) {
  if (message != lDrawMsg && message != lHiliteMsg) return;
  if (message == lDrawMsg) {
    EraseRect(r);
    const SInt32 status = gRun && std::size_t(cell.v) < gRun->rows.size() ? gRun->rows[std::size_t(cell.v)].status : -1;
    const SInt16 current = SEM2_GetCurrentScannerIndex();
    Rect mark{SInt16(r->top + 2), SInt16(r->left + 4), SInt16(r->bottom - 2), SInt16(r->left + 4 + (r->bottom - r->top) - 4)};
    if (status == current && status != -1) {
      const RGBColor green{0x0000, 0xA000, 0x0000};
      RGBForeColor(&green);
      PaintOval(&mark);
    } else {
      const RGBColor grey{0x6000, 0x6000, 0x6000};
      RGBForeColor(&grey);
      FrameOval(&mark);
      if (status <= -1) {
        MoveTo(mark.left, SInt16(mark.bottom - 1));
        LineTo(SInt16(mark.right - 1), mark.top);
      }
    }
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    char text[256];
    SInt16 length = sizeof text;
    LGetCell(text, &length, cell, list);
    MoveTo(SInt16(mark.right + 6), SInt16(r->bottom - 4));
    DrawText(text, 0, length);
  }
  if (selected || message == lHiliteMsg) InvertRect(r);
}

OSStatus SDMDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<ManagerRun*>(data);
  switch (CommandOf(event)) {
    case kCloseItem: QuitAppModalLoopForWindow(GetDialogWindow(run->dialog)); break;
    case kUpdateItem: UpdateSaved(run); break;
    case kSearchAllItem: SearchAll(run); break;
    case kRemoveItem:
      if (RemoveSelectedRowsFromListAndSSP(run, run->State().ssp) > 0)
        run->State().count = NumberOfScannersFromSSP(run->State().ssp);
      break;
    case kProbeItem: DLGScannerProbe(); break;
    case kHelpItem: gSDMHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    default: break;
  }
  return noErr;
}

}  // namespace

SInt16 SEMDoSDMDialog(SSPFileRef ssp) {
  InitCursor();
  DialogResourceScope file(CFSTR("SEM2_ScannerDriverMgr"));
  ManagerRun run;
  run.dialog = file.IsOpen() ? NewFrameworkDialog(kManagerDialog) : nullptr;
  if (!run.dialog) return memFullErr;
  SetPortWindowPort(GetDialogWindow(run.dialog));
  SetDialogDefaultItem(run.dialog, kCloseItem);
  // Escape, and the window manager's close box, close it too.
  SetDialogCancelItem(run.dialog, kCloseItem);
  run.state = NewHandleClear(sizeof(SDMState));
  if (!run.state) {
    const OSErr err = MemError();
    DisposeDialog(run.dialog);
    return err ? err : OSErr(memFullErr);
  }
  run.State() = SDMState{ssp, 0};
  run.list.onDoubleClick = OpenRow;
  run.list.data = &run;
  ManagerRun* outer = gRun;
  gRun = &run;
  SInt16 result = 0;
  if (MakeDialogList(run.dialog, kListItem, 1, DrawRow, &run.list)) {
    RetitleDialogList(&run.list, {IndText(kTitleText)});
    ReadListFromSSP(&run, ssp);
    SetUpHelpButton(run.dialog, kHelpItem, gSDMHelpMgr, kHelpIndex);
    SetItemCommands(run.dialog, {kCloseItem, kUpdateItem, kSearchAllItem, kRemoveItem, kProbeItem});
    RunDialogModally(run.dialog, SDMDlg_EventHandler, &run);
    result = run.State().count;
    UpdateSSPFile(ssp);
  }
  gRun = outer;
  DisposeHandle(run.state);
  DisposeDialogList(&run.list);
  DisposeDialog(run.dialog);
  gSDMHelpMgr.Term();
  return result;
}

SInt16 SEM2_DoScannerDriverManager() { return SEMDoSDMDialog(gSSPFileRef); }
