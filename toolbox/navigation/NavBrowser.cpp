// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's browser: one folder's entries as the dialog's filters let
// them through, the selection, the location line, scrolling and drawing.
#include "NavigationInternals.h"

#include <toolbox/Aliases.h>
#include <toolbox/Controls.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>
#include <cstring>

namespace {

// Reads one folder into a list of entries, keeps the selection as an index into them, and draws
// the rows itself. ShowFolder drives it: it reads and filters the folder, rebuilds the list
// control, updates the location line and the default button, then notifies the caller. The list
// control serves for geometry and scrolling, while names and icons come from the context's
// entries. Both must therefore change together, and the selection is dropped whenever the entries
// are read again. The scroll callback and the drawing routine receive no context and fetch the
// running one.
constexpr SInt16 kRowHeight = 18;
constexpr SInt16 kIconSize = 16;
constexpr RGBColor kSelection{0x3333, 0x6666, 0xCCCC};
constexpr RGBColor kFolderColour{0x5555, 0x8888, 0xBBBB};
constexpr RGBColor kDimmed{0x8888, 0x8888, 0x8888};
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// The first byte is the length and the text follows without a terminator.
std::string NameOf(ConstStr255Param s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// Text beyond 255 bytes is cut: 300 bytes store the length 255 and the first 255 bytes, so length
// and content stay in step.
void ToPascal(const std::string& text, Str255 out) {
  out[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::memcpy(out + 1, text.data(), out[0]);
}

// True when the chosen item of the show menu has a menuCreator of 0, which lifts the type filter.
// Control values count from 1, so value 3 reads showItems[2]; no menu or a value out of range
// answers false.
bool ShowsAllFiles(NavContext ctx) {
  ControlRef show = nullptr;
  if (ctx->showItems.empty() || GetDialogItemAsControl(ctx->dialog, nav::kItemShow, &show) != noErr) return false;
  const SInt16 choice = GetControlValue(show);
  return choice >= 1 && size_t(choice) <= ctx->showItems.size() && ctx->showItems[size_t(choice) - 1].menuCreator == 0;
}

// A folder, or an alias (a link) of a folder unless aliases are taken as they are.
bool IsFolder(NavContext ctx, const CInfoPBRec& pb, const FSSpec& spec) {
  if (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) return true;
  if (!(pb.hFileInfo.ioFlFndrInfo.fdFlags & kIsAlias) || (ctx->options.dialogOptionFlags & kNavDontResolveAliases)) {
    return false;
  }
  // Resolving overwrites the spec it is given, so it works on a copy and the entry keeps naming
  // the alias itself. An alias that cannot be resolved counts as a file.
  FSSpec target = spec;
  Boolean folder = false, aliased = false;
  return ResolveAliasFile(&target, true, &folder, &aliased) == noErr && folder;
}

// Whether an item of the folder is listed.
bool Lists(NavContext ctx, const CInfoPBRec& pb, const FSSpec& spec, bool folder) {
  // The parameter block is a union, and this bit tells which half is valid. It can differ from
  // folder: an alias of a folder is treated as a folder but carries file information.
  const bool own = pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask;
  const UInt16 flags = own ? pb.dirInfo.ioDrUsrWds.frFlags : pb.hFileInfo.ioFlFndrInfo.fdFlags;
  if ((flags & kIsInvisible) && !(ctx->options.dialogOptionFlags & kNavAllowInvisibleFiles)) return false;
  if (!folder && ctx->kind == nav::Kind::kChooseFolder) return false;
  // Types restrict files only; folders pass so that the user can still navigate, and an empty type
  // list admits every file.
  if (!folder && !ctx->types.empty() && !ShowsAllFiles(ctx) &&
      std::find(ctx->types.begin(), ctx->types.end(), pb.hFileInfo.ioFlFndrInfo.fdType) == ctx->types.end()) {
    return false;
  }
  // The caller's filter comes last, so it is asked only about items that passed the tests above.
  if (!ctx->filterProc) return true;
  NavFileOrFolderInfo info{};
  info.isFolder = folder;
  info.visible = !(flags & kIsInvisible);
  info.creationDate = pb.hFileInfo.ioFlCrDat;
  info.modificationDate = pb.hFileInfo.ioFlMdDat;
  // An alias of a folder takes neither branch and leaves these fields zero.
  if (own) {
    info.fileAndFolder.folderInfo.numberOfFiles = pb.dirInfo.ioDrNmFls;
  } else if (!folder) {
    info.fileAndFolder.fileInfo.locked = pb.hFileInfo.ioFlAttrib & kioFlAttribLockedMask;
    info.fileAndFolder.fileInfo.dataSize = UInt32(pb.hFileInfo.ioFlLgLen);
    info.fileAndFolder.fileInfo.finderInfo = pb.hFileInfo.ioFlFndrInfo;
  }
  AEDesc item{typeNull, nullptr};
  // If the item cannot be wrapped for the filter, it is listed rather than hidden.
  if (AECreateDesc(typeFSS, &spec, sizeof spec, &item) != noErr) return true;
  const bool listed = ctx->filterProc(&item, &info, ctx->callBackUD, kNavFilteringBrowserList);
  AEDisposeDesc(&item);
  return listed;
}

// An entry with what its row shows: applications by their own name and
// icon, everything else by its file name.
nav::Entry Described(const FSSpec& spec, const std::string& name, bool folder) {
  // The file name and no icon are the fallback, so each early return or failed lookup below still
  // leaves a complete entry.
  nav::Entry e{spec, name, folder, name, nullptr};
  FSRef ref{};
  if (folder || FSpMakeFSRef(&spec, &ref) != noErr) return e;
  CFStringRef shown = nullptr;
  if (LSCopyDisplayNameForRef(&ref, &shown) == noErr && shown) {
    char text[256] = {};
    // The buffer holds 255 characters and a terminator, which is also the most ToPascal can pass
    // on for drawing. If the name does not convert, the file name stays.
    if (CFStringGetCString(shown, text, sizeof text, kCFStringEncodingMacRoman)) e.shown = text;
    CFRelease(shown);
  }
  // The entry takes ownership of the icon and releases it through DisposeCIcon.
  if (CIconHandle icon = TBCopyApplicationIcon(&ref, kIconSize)) e.icon.reset(icon, DisposeCIcon);
  return e;
}

// Asks the catalogue for item 1, 2, 3 and so on of the folder until a call fails, which marks the
// end. Entries keep the catalogue's order.
void ReadFolder(NavContext ctx) {
  ctx->entries.clear();
  for (SInt16 index = 1;; ++index) {
    Str255 name;
    // Made afresh for each item because the call writes its answers into the same block, the
    // directory ID among them.
    CInfoPBRec pb{};
    pb.hFileInfo.ioNamePtr = name;
    pb.hFileInfo.ioVRefNum = kTBVolumeRefNum;
    pb.hFileInfo.ioDirID = ctx->dirID;
    pb.hFileInfo.ioFDirIndex = index;
    if (PBGetCatInfoSync(&pb) != noErr) break;
    FSSpec spec{kTBVolumeRefNum, ctx->dirID, {}};
    std::memcpy(spec.name, name, std::min<size_t>(name[0], 63) + 1);
    const bool folder = IsFolder(ctx, pb, spec);
    if (Lists(ctx, pb, spec, folder)) ctx->entries.push_back(Described(spec, NameOf(name), folder));
  }
}

void ShowLocation(NavContext ctx) {
  Str255 name;
  // Stays empty if the folder's name cannot be read, which blanks the location line instead of
  // leaving the old name.
  std::string text;
  if (GetDirName(kTBVolumeRefNum, ctx->dirID, name) == noErr) text = NameOf(name);
  Handle h = nullptr;
  Str255 shown;
  ToPascal(text, shown);
  DialogItemType type;
  Rect box;
  GetDialogItem(ctx->dialog, nav::kItemLocation, &type, &h, &box);
  SetDialogItemText(h, shown);
  // The Up button leads nowhere from the root.
  ControlRef up = nullptr;
  if (GetDialogItemAsControl(ctx->dialog, nav::kItemUp, &up) == noErr) {
    if (ctx->dirID == fsRtDirID) {
      DeactivateControl(up);
    } else {
      ActivateControl(up);
    }
  }
}

void Redraw(NavContext ctx) {
  ControlRef pane = nullptr;
  if (GetDialogItemAsControl(ctx->dialog, nav::kItemBrowser, &pane) == noErr) Draw1Control(pane);
}

// Runs repeatedly while a scroll bar part is held down, started from TrackScrollBar. It redraws at
// once so the rows move during the press.
void ScrollAction(ControlRef bar, ControlPartCode part) {
  NavContext ctx = nav::Running();
  if (!ctx || !ctx->list) return;
  // A page is one row less than fits, so a row of context remains: a view 180 high shows 10 rows
  // and moves by 9. The minimum of 1 keeps a tiny view scrollable.
  const SInt16 page = SInt16(std::max(1, ((**ctx->list).rView.bottom - (**ctx->list).rView.top) / kRowHeight - 1));
  SInt16 delta = 0;
  switch (part) {
    case kControlUpButtonPart: delta = -1; break;
    case kControlDownButtonPart: delta = 1; break;
    case kControlPageUpPart: delta = SInt16(-page); break;
    case kControlPageDownPart: delta = page; break;
    // Other parts, the thumb included, do not scroll from here.
    default: return;
  }
  LScroll(0, delta, ctx->list);
  Redraw(ctx);
  (void)bar;
}

}  // namespace

namespace nav {

// The row count is fixed from the entries at creation, so the list must be rebuilt after they
// change. The inset of 1 keeps the rows inside the frame that DrawBrowserItem draws.
void MakeList(NavContext ctx) {
  Rect view = ItemBounds(ctx, kItemBrowser);
  InsetRect(&view, 1, 1);
  const ListBounds rows{0, 0, SInt16(ctx->entries.size()), 1};
  ctx->list = LNew(&view, &rows, Point{kRowHeight, SInt16(view.right - view.left)}, 0,
                   GetDialogWindow(ctx->dialog), true, false, false, true);
}

// Clearing the pointer makes a second call harmless and lets the other functions recognise that
// there is no list.
void DisposeList(NavContext ctx) {
  if (ctx->list) LDispose(ctx->list);
  ctx->list = nullptr;
}

// The entries are read before the list is made, since MakeList sizes it from them, and notices go
// out last, when the context already describes the new folder.
void ShowFolder(NavContext ctx, SInt32 dirID) {
  ctx->dirID = dirID;
  FSSpec folder{};
  std::string path;
  const bool named = FSMakeFSSpec(kTBVolumeRefNum, dirID, nullptr, &folder) == noErr;
  // The path changes only when the lookup succeeds; otherwise the previous one remains.
  if (named && FSSpecToPath(&folder, &path) == noErr) ctx->path = path;
  ReadFolder(ctx);
  const bool hadSelection = ctx->selected >= 0;
  // The old index would point at an unrelated entry of the new folder.
  ctx->selected = -1;
  DisposeList(ctx);
  MakeList(ctx);
  ShowLocation(ctx);
  Redraw(ctx);
  UpdateDefaultButton(ctx);
  // Before the dialog has started, the folder is shown without a notice.
  if (ctx->started && named) {
    AEDesc location{typeNull, nullptr};
    if (AECreateDesc(typeFSS, &folder, sizeof folder, &location) == noErr) Notify(ctx, kNavCBNewLocation, &location);
    AEDisposeDesc(&location);
  }
  // A selection was lost, so the caller is told with an empty list; without one before, nothing
  // changed.
  if (hadSelection) {
    AEDescList none{typeNull, nullptr};
    SelectionList(ctx, &none);
    Notify(ctx, kNavCBSelectEntry, &none);
    AEDisposeDesc(&none);
  }
}

// Reads the same folder again so that each item passes the filters anew. This also drops the
// selection and sends the notices of ShowFolder.
void Refilter(NavContext ctx) { ShowFolder(ctx, ctx->dirID); }

// An index out of range counts as -1, no selection, for which the caller receives an empty list.
void Select(NavContext ctx, int index, bool reveal) {
  if (index < -1 || index >= int(ctx->entries.size())) index = -1;
  // Called for its side effect of scrolling the row into view. It precedes the check for an
  // unchanged index, so selecting the same entry again still reveals it.
  if (index >= 0 && reveal) EntryRect(ctx, index);
  if (index == ctx->selected) return;
  ctx->selected = index;
  Redraw(ctx);
  if (ctx->kind == Kind::kSave && index >= 0 && !ctx->entries[size_t(index)].folder) {
    // Choosing a file in a save dialog proposes its name.
    Str255 name;
    ToPascal(ctx->entries[size_t(index)].name, name);
    NavCustomControl(ctx, kNavCtlSetEditFileName, name);
  }
  UpdateDefaultButton(ctx);
  AEDescList selection{typeNull, nullptr};
  SelectionList(ctx, &selection);
  Notify(ctx, kNavCBSelectEntry, &selection);
  AEDisposeDesc(&selection);
}

// Compares the file name, not the shown name, exactly and byte by byte; -1 means not found.
int FindEntry(NavContext ctx, const std::string& name) {
  for (size_t i = 0; i < ctx->entries.size(); ++i) {
    if (ctx->entries[i].name == name) return int(i);
  }
  return -1;
}

// Answers where a row is, scrolling first if it is not wholly in view. Without a list, or for a
// negative index, the rectangle is empty.
Rect EntryRect(NavContext ctx, int index) {
  Rect r{};
  if (!ctx->list || index < 0) return r;
  ListBounds visible{};
  GetListVisibleCells(ctx->list, &visible);
  const Rect view = (**ctx->list).rView;
  // Counts only whole rows: a view 100 high fits 5 rows of 18, and the cut-off sixth does not
  // count as visible.
  const SInt16 whole = SInt16(std::max(1, (view.bottom - view.top) / kRowHeight));
  if (index < visible.top) {
    LScroll(0, SInt16(index - visible.top), ctx->list);
    Redraw(ctx);
  } else if (index >= visible.top + whole) {
    // Scrolls just far enough to make the row the last whole one. With top 10, 5 whole rows and
    // index 17 it moves by 3, so rows 13 to 17 show.
    LScroll(0, SInt16(index - visible.top - whole + 1), ctx->list);
    Redraw(ctx);
  }
  LRect(&r, Cell{SInt16(index), 0}, ctx->list);
  return r;
}

int EntryAt(NavContext ctx, Point local) {
  if (!ctx->list || !PtInRect(local, &(**ctx->list).rView)) return -1;
  ListBounds visible{};
  GetListVisibleCells(ctx->list, &visible);
  // A click 40 below the view's top is in the third row, since 40 / 18 = 2, counted from the first
  // visible one. The space below the last entry gives -1.
  const int index = visible.top + (local.v - (**ctx->list).rView.top) / kRowHeight;
  return index < int(ctx->entries.size()) ? index : -1;
}

// No selection yields an empty list and noErr, not an error. The caller disposes of the list.
OSErr SelectionList(NavContext ctx, AEDescList* list) {
  if (OSErr err = AECreateList(nullptr, 0, false, list); err != noErr) return err;
  if (ctx->selected < 0) return noErr;
  const FSSpec& spec = ctx->entries[size_t(ctx->selected)].spec;
  return AEPutPtr(list, 0, typeFSS, &spec, sizeof spec);
}

void TrackScrollBar(NavContext ctx, ControlRef bar, Point local, EventModifiers modifiers) {
  HandleControlClick(bar, local, modifiers, ScrollAction);
  // A dragged thumb leaves the bar's value to follow.
  if (ctx->list) {
    ListBounds visible{};
    GetListVisibleCells(ctx->list, &visible);
    // Scrolls by the difference between bar and list: value 12 with top row 9 moves 3 rows. If
    // they already agree, this moves nothing.
    LScroll(0, SInt16(GetControlValue(bar) - visible.top), ctx->list);
  }
  Redraw(ctx);
}

void ScrollBrowser(NavContext ctx, int rows) {
  if (!ctx->list || rows == 0) return;
  // LScroll takes 16-bit distances, so the clamp keeps a large count such as 40000 from wrapping
  // round to a negative one.
  LScroll(0, SInt16(std::clamp(rows, -32767, 32767)), ctx->list);
  Redraw(ctx);
}

// Paints frame and background first, so an empty pane appears even when no list exists yet. Rows
// are then drawn from the entries that the list says are visible.
void DrawBrowserItem(DialogRef dialog, DialogItemIndex) {
  NavContext ctx = Running();
  if (!ctx || ctx->dialog != dialog) return;
  const Rect frame = ItemBounds(ctx, kItemBrowser);
  RGBForeColor(&kBlack);
  FrameRect(&frame);
  Rect inside = frame;
  InsetRect(&inside, 1, 1);
  RGBForeColor(&kWhite);
  PaintRect(&inside);
  if (!ctx->list) return;
  ListBounds visible{};
  GetListVisibleCells(ctx->list, &visible);
  RgnHandle clip = NewRgn();
  if (clip) GetClip(clip);
  // Keeps long names and a partly visible last row from painting over the frame. The previous clip
  // is restored at the end.
  ClipRect(&inside);
  TextFont(applFont);
  TextSize(12);
  // The visible range can reach beyond the last entry, hence the second bound.
  for (int i = visible.top; i < visible.bottom && i < int(ctx->entries.size()); ++i) {
    Rect row{};
    LRect(&row, Cell{SInt16(i), 0}, ctx->list);
    const Entry& e = ctx->entries[size_t(i)];
    const bool selected = i == ctx->selected;
    if (selected) {
      RGBForeColor(&kSelection);
      PaintRect(&row);
    }
    // A small square marks folders; applications show their icon.
    if (e.icon) {
      const Rect place{SInt16(row.top + 1), SInt16(row.left + 3), SInt16(row.top + 1 + kIconSize),
                       SInt16(row.left + 3 + kIconSize)};
      PlotCIcon(&place, e.icon.get());
    } else if (e.folder) {
      Rect mark{SInt16(row.top + 5), SInt16(row.left + 6), SInt16(row.top + 13), SInt16(row.left + 16)};
      RGBForeColor(selected ? &kWhite : &kFolderColour);
      PaintRect(&mark);
    }
    // In a save dialog files are greyed, though they can still be selected to propose their name;
    // the selection's white text takes precedence.
    const bool dimmed = ctx->kind == Kind::kSave && !e.folder;
    RGBForeColor(selected ? &kWhite : dimmed ? &kDimmed : &kBlack);
    // The text starts 22 in, clear of an icon that ends at 3 + 16 = 19, so names line up with or
    // without one.
    MoveTo(SInt16(row.left + 22), SInt16(row.top + 13));
    Str255 name;
    ToPascal(e.shown, name);
    DrawString(name);
  }
  RGBForeColor(&kBlack);
  if (clip) {
    SetClip(clip);
    DisposeRgn(clip);
  }
}

}  // namespace nav
