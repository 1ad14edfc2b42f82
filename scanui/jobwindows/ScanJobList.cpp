// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job list: one row per job of the job database, its cells read
// from the job's settings block whenever the list draws them, the list's
// selection mirrored into the jobs' selected flags, and the thumbnail cells
// drawn by the window.
#include <glimmerset/MessageBus.h>
#include <glimmerset/ScanJobWindow.h>
#include <glimmerset/SettingFlags.h>

#include "InputUtils.h"
#include "ScanJobWindowRecord.h"
#include "SettingWindowRecord.h"

#include <servicore/EngineCalls.h>
#include <servicore/FrameEngine.h>
#include <servicore/UISB.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// Null until the list exists, which the functions below test for. CreateList selects its first row
// through this variable, so its result has to be stored here for that selection to take place.
ControlRef gSJQWDataBrowser = nullptr;

namespace {
namespace sjlist {

constexpr SInt16 kListPlacement = 19009;
constexpr SInt16 kColumnTitles = 18200;
constexpr SInt16 kImageTypeNames = 18210;
constexpr SInt16 kDepthCapability = 65;
constexpr UInt16 kRowHeight = 30;
// The standing selection rules: command-click toggles a row, and the user cannot empty the
// selection. SJWSelectRowQuietly swaps them out for a moment and restores them.
constexpr DataBrowserSelectionFlags kListSelection = kDataBrowserCmdTogglesSelection | kDataBrowserNeverEmptySelectionSet;

// Set while the program itself changes the selection: the jobs' flags
// follow it, but the other windows are told by the caller.
bool gQuiet = false;

// Null for no job or a failed lookup. The block stays the database's, so it is not disposed of
// here, and a value set through the pointer changes the job itself.
UISB* SettingsOf(SJDBJobID job) {
  Handle h = nullptr;
  return job && SJDBGetUISB(job, nullptr, &h) == 1 ? UISBFromHandle(h) : nullptr;
}

// The string created here is released once it has been handed over, whether or not the list
// accepted it.
OSStatus GiveText(DataBrowserItemDataRef data, const unsigned char* text) {
  CFStringRef s = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  if (!s) return memFullErr;
  const OSStatus err = SetDataBrowserItemDataText(data, s);
  CFRelease(s);
  return err;
}

OSStatus GiveCText(DataBrowserItemDataRef data, const char* text) {
  Str255 p{};
  // A Pascal string keeps its length in one byte, so anything beyond 255 characters is cut.
  const std::size_t n = std::min<std::size_t>(std::strlen(text), 255);
  p[0] = UInt8(n);
  std::memcpy(p + 1, text, n);
  return GiveText(data, p);
}

void ImageTypeName(const UISB& job, Str255 out) {
  UInt16 depths = 0;
  SInt16 status = 0;
  SECapAvail(kDepthCapability, 0, std::uintptr_t(&depths), &status);
  SInt16 position = 0;
  // Two steps lead to the name: depth, type and palette method give a position in the image type
  // menu, and that position is turned into an index into the string list.
  SWUISBToImageType(&position, job.s16(uisb::kBitsPerChannel), job.s16(uisb::kImageType),
                    SWFindMaxDepthFromBitmap(depths), job.s16(uisb::kPaletteMethod));
  out[0] = 0;
  GetIndString(out, kImageTypeNames, SWImageTypeMenuToRsrc(position));
}

void AddColumn(ControlRef list, DataBrowserPropertyID property, DataBrowserPropertyType type, UInt16 width,
               DataBrowserPropertyFlags flags, const unsigned char* title) {
  DataBrowserListViewColumnDesc column{};
  column.propertyDesc = {property, type, flags};
  // Equal minimum and maximum widths keep the user from resizing the column.
  column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = width;
  column.headerBtnDesc.titleString = CFStringCreateWithPascalString(nullptr, title, kCFStringEncodingMacRoman);
  AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
  if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
}

// Row numbers are the jobs' positions plus one. SJWJobOfRow relies on that, so the rows are
// rebuilt when jobs are added or removed.
void AddRows(ControlRef list, SInt32 count) {
  std::vector<DataBrowserItemID> rows;
  for (SInt32 i = 1; i <= count; ++i) rows.push_back(DataBrowserItemID(i));
  if (!rows.empty()) AddDataBrowserItems(list, kDataBrowserNoItem, UInt32(rows.size()), rows.data(), kDataBrowserItemNoProperty);
}

// A name edited in the job's name cell: renamed, or refused with the name
// the cell's field offers instead.
OSStatus RenameInPlace(SJDBJobID job, DataBrowserItemDataRef itemData) {
  CFStringRef text = nullptr;
  if (OSStatus err = GetDataBrowserItemDataText(itemData, &text); err != noErr) return err;
  Str255 typed{};
  const bool read = CFStringGetPascalString(text, typed, sizeof typed, kCFStringEncodingMacRoman);
  CFRelease(text);
  // Text that cannot be converted to Mac Roman or does not fit a Str255 is refused before the job
  // is touched.
  if (!read) return errDataBrowserInvalidPropertyData;
  if (SJWRenameJob(job, typed) != kSJWNameRefused) return noErr;
  // After a refusal typed holds the name to offer, so it is put into the field, and the error
  // tells the list that the edit was not accepted.
  GiveText(itemData, typed);
  return errDataBrowserInvalidPropertyData;
}

// Every job's selected flag becomes whether its row is selected.
void MirrorSelection() {
  // Walks jobs and row numbers side by side. The loop ends on a null job or when the step returns
  // the same job again, so a database that stays on its last job cannot keep it running.
  DataBrowserItemID row = 1;
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1), ++row)
    SJDB_SetJobSelection(job, IsDataBrowserItemSelected(gSJQWDataBrowser, row) ? 1 : 0);
}

// The mark of the current job on a selected row: a small white triangle
// pointing right in the 8-pixel square.
void DrawCurrentMark(const Rect& square) {
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  RGBForeColor(&white);
  // The columns shrink by a pixel at both ends: in the 8-pixel square they are 8, 6, 4 and 2
  // pixels high. The pen colour is left white for the caller to restore.
  for (SInt16 i = 0; i < 4; ++i) {
    MoveTo(SInt16(square.left + i), SInt16(square.top + i));
    LineTo(SInt16(square.left + i), SInt16(square.bottom - 1 - i));
  }
}

}  // namespace sjlist
}  // namespace

// Rows count from 1: row 1 is the first job with no step, row 4 is three steps on. Numbers outside
// the list give kSJDBNoJob, which callers test for.
SJDBJobID SJWJobOfRow(DataBrowserItemID row) {
  if (row < 1 || SInt32(row) > SJDBGetTotal()) return kSJDBNoJob;
  return SJDBNext(SJDBFirst(), SInt16(row - 1));
}

// The argument is ignored, and without a list the answer is 0.
SInt16 WMSJWSelectNum(SInt16) {
  UInt32 n = 0;
  if (gSJQWDataBrowser) GetDataBrowserItemCount(gSJQWDataBrowser, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &n);
  return SInt16(n);
}

void ConfigureDataBrowser(ControlRef list) {
  using namespace sjlist;
  ControlFontStyleRec style{};
  style.flags = kControlUseFaceMask | kControlUseSizeMask | kControlUseJustMask;
  style.size = 10;
  style.just = teCenter;
  SetControlFontStyle(list, &style);
  SetDataBrowserHasScrollBars(list, false, true);
  Str255 title{};
  const unsigned char number[] = "\x01#";
  const unsigned char check[] = "\x01\xC3";  // the check mark
  AddColumn(list, kSJWNumberColumn, kDataBrowserTextType, 42, kDataBrowserListViewSelectionColumn, number);
  // The column has to be mutable for a click on the check box to reach MyGetSetItemData as a new
  // value.
  AddColumn(list, kSJWMarkColumn, kDataBrowserCheckboxType, 33, kDataBrowserPropertyIsMutable, check);
  // The order here is the order on screen, after the two columns above. The last number is the
  // title's index in the string list.
  const struct {
    DataBrowserPropertyID property;
    DataBrowserPropertyType type;
    UInt16 width;
    DataBrowserPropertyFlags flags;
    SInt16 title;
  } columns[] = {
      {kSJWTypeColumn, kDataBrowserTextType, 89, kDataBrowserListViewSelectionColumn, 2},
      {kSJWThumbnailColumn, kDataBrowserCustomType, 93, kDataBrowserListViewSelectionColumn | kDataBrowserPropertyIsMutable, 3},
      {kSJWNameColumn, kDataBrowserTextType, 162, kDataBrowserListViewSelectionColumn | kDataBrowserPropertyIsMutable, 4},
      {kSJWSizeColumn, kDataBrowserTextType, 60, kDataBrowserListViewSelectionColumn | kDataBrowserPropertyIsMutable, 5},
  };
  for (const auto& c : columns) {
    // The buffer is reused, so it is emptied to keep the previous column's title from showing up
    // again.
    title[0] = 0;
    GetIndString(title, kColumnTitles, c.title);
    AddColumn(list, c.property, c.type, c.width, c.flags, title);
  }
  SetDataBrowserTableViewRowHeight(list, kRowHeight);
  SetDataBrowserSelectionFlags(list, kListSelection);
  SetDataBrowserTableViewHiliteStyle(list, kDataBrowserTableViewFillHilite);
}

void CreateList(ControlRef* out) {
  using namespace sjlist;
  WindowRef window = gScanJobWindow->window;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(window);
  Rect port{};
  GetPortBounds(GetWindowPort(window), &port);
  // Distances from the window's edges, used when the resource is missing or shorter than four
  // 16-bit numbers.
  SInt16 inset[4] = {10, 10, 35, 10};  // top, left, bottom, right
  if (Handle place = GetResource(FourCC("RECT"), kListPlacement); place && GetHandleSize(place) >= 8)
    for (int i = 0; i < 4; ++i) inset[i] = SInt16(be::Get16(*place + 2 * i));
  // In a port 500 wide and 400 high the default insets give top 10, left 10, bottom 365 and right
  // 490.
  const Rect bounds{SInt16(port.top + inset[0]), SInt16(port.left + inset[1]), SInt16(port.bottom - inset[2]),
                    SInt16(port.right - inset[3])};
  *out = nullptr;
  if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, out) != noErr) {
    SetPort(saved);
    return;
  }
  DataBrowserCallbacks callbacks;
  InitDataBrowserCallbacks(&callbacks);
  callbacks.u.v1.itemDataCallback = MyGetSetItemData;
  callbacks.u.v1.itemNotificationCallback = MyItemNotification;
  // Both sets of callbacks are in place before rows are added, since the list fetches and draws
  // its cells through them.
  SetDataBrowserCallbacks(*out, &callbacks);
  DataBrowserCustomCallbacks custom;
  InitDataBrowserCustomCallbacks(&custom);
  custom.u.v1.drawItemCallback = mySJQWCustomDraw;
  SetDataBrowserCustomCallbacks(*out, &custom);
  ConfigureDataBrowser(*out);
  AddRows(*out, SJDBGetTotal());
  // The database counts positions from 0 and the list from 1. Selecting quietly avoids announcing
  // a job switch while the window is being built.
  SJWSelectRowQuietly(DataBrowserItemID(SJDBGetPos(SJDBGetCur()) + 1));
  SetPort(saved);
}

// Serves both directions: with setValue it takes the user's edit of a cell, otherwise it supplies
// what the cell shows. A row without a job or settings is passed over without an error.
OSStatus MyGetSetItemData(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef itemData, Boolean setValue) {
  using namespace sjlist;
  const SJDBJobID job = SJWJobOfRow(item);
  UISB* settings = SettingsOf(job);
  if (!settings) return noErr;
  if (setValue) {
    switch (property) {
      case kSJWMarkColumn: {
        // Only the clicked row's job changes, whatever else is selected.
        const SInt16 mark = settings->s16(uisb::kMarked) == 0 ? 1 : 0;
        settings->setS16(uisb::kMarked, mark);
        // The new mark goes back into the cell so that box and job agree; 1 and 0 are the on and
        // off values of the button.
        return SetDataBrowserItemDataButtonValue(itemData, ThemeButtonValue(mark));
      }
      case kSJWNameColumn: return RenameInPlace(job, itemData);
      case kSJWSizeColumn:
        // The cell keeps showing the job's size, whatever was typed.
        return gSettingWindow ? GiveCText(itemData, gSettingWindow->jobSizeString) : noErr;
      default: return noErr;
    }
  }
  switch (property) {
    case kSJWNumberColumn: {
      char text[16];
      // The number shown is the row's own, so it follows the order of the jobs and is not stored
      // with them.
      std::snprintf(text, sizeof text, "%u", unsigned(item));
      return GiveCText(itemData, text);
    }
    case kSJWTypeColumn: {
      Str255 name;
      ImageTypeName(*settings, name);
      return GiveText(itemData, name);
    }
    case kSJWNameColumn: {
      Str255 stored{}, shown{};
      SJDBGetUISB(job, stored, nullptr);
      // The stored name is the job file's, which can differ from the one to show, so it is
      // converted before it reaches the cell.
      SJDB_GetDisplayedJobNameFromJobFileName(stored, shown);
      return GiveText(itemData, shown);
    }
    case kSJWSizeColumn: {
      Handle h = nullptr;
      SJDBGetUISB(job, nullptr, &h);
      const SInt8 state = HGetState(h);
      // The calculation gets a plain pointer into a relocatable block, so the block must stay put
      // meanwhile. Its earlier state is restored afterwards instead of simply unlocking it, as it
      // may have been locked before.
      HLock(h);
      const SInt32 kilobytes = FECalJobSize(reinterpret_cast<UISB*>(*h));
      HSetState(h, state);
      char text[16];
      WMUIJobSizeToJobString(kilobytes, text, sizeof text);
      return GiveCText(itemData, text);
    }
    case kSJWMarkColumn:
      return SetDataBrowserItemDataButtonValue(itemData, settings->s16(uisb::kMarked) ? kThemeButtonOn : kThemeButtonOff);
    default: return noErr;
  }
}

void MyItemNotification(ControlRef, DataBrowserItemID item, DataBrowserItemNotification notification) {
  using namespace sjlist;
  switch (notification) {
    case kDataBrowserSelectionSetChanged: {
      // Done for quiet changes too, so the jobs' flags and the window's controls follow the list
      // even when no message is sent.
      MirrorSelection();
      WMSJWHiliteControls();
      if (gQuiet) return;
      const SInt16 selected = WMSJWSelectNum();
      // A single selected row becomes the current job. With several rows selected the current job
      // stays as it was, and the other windows learn only of the changed selection.
      if (selected == 1) {
        DataBrowserItemID row = kDataBrowserNoItem;
        GetDataBrowserSelectionAnchor(gSJQWDataBrowser, &row, nullptr);
        // Read before the message, which is meant to change the current job.
        const SJDBJobID previous = SJDBGetCur();
        CIMEvent(CIM_JobSwitch, kCIMScanJob, long(SJWJobOfRow(row)), long(previous));
      }
      if (selected >= 1) CIMEvent(CIM_SelectionChanged, kCIMScanJob, 1, 0);
      return;
    }
    case kDataBrowserItemDoubleClicked: WMSJWEditJobTitleDialog2(item); return;
    default: return;
  }
}

// Centres a picture in a cell, shrinking it in proportion if it is too large; a smaller one keeps
// its size.
Rect SJWThumbnailPlace(const Rect& frame, const Rect& cell) {
  const SInt32 pw = frame.right - frame.left, ph = frame.bottom - frame.top;
  const SInt32 cw = cell.right - cell.left, ch = cell.bottom - cell.top;
  Rect d = cell;
  if (pw <= cw && ph <= ch) {
    // A picture 60 by 20 in a cell 93 by 30 lies from 16 to 76 across and from 5 to 25 down,
    // before the final shift.
    d = Rect{SInt16(cell.top + (ch - ph) / 2), SInt16(cell.left + (cw - pw) / 2), SInt16(cell.top + (ch + ph) / 2),
             SInt16(cell.left + (cw + pw) / 2)};
  } else if (pw * ch > ph * cw) {  // pw / cw > ph / ch, compared exactly
    // The width is the tighter limit: 200 by 50 in 100 by 30 gives a height of 50 * 100 / 200 = 25
    // across the full cell width.
    const SInt32 h = ph * cw / pw;
    d.top = SInt16(cell.top + (ch - h) / 2);
    d.bottom = SInt16(cell.top + (ch + h) / 2);
  } else {
    // The height is the limit: 100 by 100 in 90 by 30 becomes 30 wide, from 30 to 60. A picture
    // without height gets width 0 instead of a division by zero.
    const SInt32 w = ph > 0 ? pw * ch / ph : 0;
    d.left = SInt16(cell.left + (cw - w) / 2);
    d.right = SInt16(cell.left + (cw + w) / 2);
  }
  OffsetRect(&d, 0, 1);
  return d;
}

void mySJQWCustomDraw(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemState state,
                      const Rect* cell, SInt16, Boolean) {
  using namespace sjlist;
  if (property != kSJWThumbnailColumn || !cell) return;
  const SJDBJobID job = SJWJobOfRow(item);
  UISB* settings = SettingsOf(job);
  if (!settings) return;
  Handle own = settings->blockHandle(kBlockThumbnail);
  PicHandle picture = own ? reinterpret_cast<PicHandle>(own) : gScanJobWindow->noThumbnailPicture;
  if (!picture) return;
  Rect frame{};
  if (QDGetPictureBounds(picture, &frame) != noErr) return;
  const Rect place = SJWThumbnailPlace(frame, *cell);
  // The background comes first, then the mark, then the picture, as later drawing covers earlier.
  // The pen colour is saved because both the fill and the mark change it.
  if (state & kDataBrowserItemIsSelected) {
    RGBColor fore{}, hilite{};
    GetForeColor(&fore);
    LMGetHiliteRGB(&hilite);
    // The cell only: the list draws the rest of the row's selection.
    const Rect painted{cell->top, cell->left, SInt16(cell->bottom + 1), cell->right};
    RGBForeColor(&hilite);
    PaintRect(&painted);
    RGBForeColor(&fore);
    // Several rows can be selected, but the mark goes to the one whose job is current.
    if (job == SJDBGetCur()) {
      // For a cell from 0 to 30 the painted bottom is 31, so the 8-pixel square starts at 31 / 2 -
      // 4 = 11 and ends at 19.
      const SInt16 top = SInt16((painted.top + painted.bottom) / 2 - 4);
      const SInt16 left = SInt16(painted.left + 2);
      DrawCurrentMark(Rect{top, left, SInt16(top + 8), SInt16(left + 8)});
      RGBForeColor(&fore);
    }
  }
  DrawPicture(picture, &place);
}

void SJWRebuildRows() {
  if (!gSJQWDataBrowser) return;
  // A count of zero with no array stands for all rows. The selection goes with them, so a caller
  // that needs one has to select a row afterwards.
  RemoveDataBrowserItems(gSJQWDataBrowser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
  sjlist::AddRows(gSJQWDataBrowser, SJDBGetTotal());
}

void SJWSelectRowQuietly(DataBrowserItemID row) {
  using namespace sjlist;
  // A row without a job is ignored, which leaves the present selection standing.
  if (!gSJQWDataBrowser || !SJWJobOfRow(row)) return;
  gQuiet = true;
  // The standing flags are replaced just for this assignment and put back right after it, because
  // the user's clicks depend on them.
  SetDataBrowserSelectionFlags(gSJQWDataBrowser, kDataBrowserResetSelection);
  SetDataBrowserSelectedItems(gSJQWDataBrowser, 1, &row, kDataBrowserItemsAssign);
  SetDataBrowserSelectionFlags(gSJQWDataBrowser, kListSelection);
  gQuiet = false;
  // Repeated here so that the flags are right even if the list sent no notification, for instance
  // because the row was selected already.
  MirrorSelection();
  // The job made current elsewhere (at the start, by the Job pop-up) is
  // shown, wherever the list was scrolled.
  RevealDataBrowserItem(gSJQWDataBrowser, row, kDataBrowserItemNoProperty, kDataBrowserRevealOnly);
}

// Positions count from 0, so position 0 is row 1. A flag of 0 makes the call do nothing.
void UpdateBulletRow(SInt16 position, SInt16 flag) {
  if (!flag) return;
  const SJDBJobID previous = SJDBGetCur();
  const SJDBJobID job = SJWJobOfRow(DataBrowserItemID(position + 1));
  // The row is selected quietly so that the message below is the one announcement of the switch; a
  // normal selection would send its own.
  SJWSelectRowQuietly(DataBrowserItemID(position + 1));
  CIMEvent(CIM_JobSwitch, kCIMScanJob, long(job), long(previous));
  InitCursor();
}

void SJWUpdateCell(SJDBJobID job, DataBrowserPropertyID property) {
  if (!gSJQWDataBrowser) return;
  // No job means the whole column: row becomes kDataBrowserNoItem, which is 0, and the call below
  // then passes an empty list, standing for all rows.
  const DataBrowserItemID row = job ? DataBrowserItemID(SJDBGetPos(job) + 1) : kDataBrowserNoItem;
  UpdateDataBrowserItems(gSJQWDataBrowser, kDataBrowserNoItem, row ? 1 : 0, row ? &row : nullptr,
                         kDataBrowserItemNoProperty, property);
}
