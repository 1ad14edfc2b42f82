// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs' entry points, their modal loop, the caller's event
// procedure and NavCustomControl.
#include "NavigationInternals.h"

#include <toolbox/Aliases.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Holds the contexts of dialogs that are inside Run, the innermost last. Run pushes its context on
// entry and erases it before returning, so membership here is what tells a usable context from a
// stale pointer.
std::vector<NavContext>& Stack() {
  static std::vector<NavContext> running;
  return running;
}

// The folder the last dialog ended in; 0 before the first.
SInt32 gLastFolder = 0;

// `entry` starts at -2, and ClickBrowser asks for an index of at least 0, so the first click can
// never count as the second half of a double click.
struct ClickMemory {
  UInt32 ticks = 0;
  int entry = -2;
};
ClickMemory gLastClick;

// Compares the pointer only and never follows it, so a null context or one whose dialog has
// already gone gives false. NavCustomControl and WheelHandler rely on this before they touch
// `ctx`.
bool Live(NavContext ctx) {
  const auto& s = Stack();
  return ctx && std::find(s.begin(), s.end(), ctx) != s.end();
}

// The result is raw Mac Roman bytes without the length byte, at most 255 of them. Code that needs
// a path has to convert it to UTF-8 first, as GoToTypedFolder does.
std::string NameField(NavContext ctx) {
  Str255 text;
  DialogItemType type;
  Handle h;
  Rect box;
  GetDialogItem(ctx->dialog, nav::kItemName, &type, &h, &box);
  GetDialogItemText(h, text);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The directory ID of a folder, or of the folder an alias leads to; 0 for a file.
SInt32 FolderID(const FSSpec& spec) {
  // ResolveAliasFile rewrites the spec it is given, so it works on a copy and the caller's spec,
  // often one held in the entry list, stays as it was.
  FSSpec target = spec;
  Boolean folder = false, aliased = false;
  if (ResolveAliasFile(&target, true, &folder, &aliased) != noErr || !folder) return 0;
  SInt32 id = 0;
  Boolean isFolder = false;
  if (GetDirectoryID(target.vRefNum, target.parID, target.name, &id, &isFolder) != noErr || !isFolder) return 0;
  return id;
}

// 0 stands for no folder, which is the value gLastFolder has before the first dialog, and is
// refused without asking the File Manager.
bool FolderExists(SInt32 dirID) {
  Str255 name;
  return dirID != 0 && GetDirName(kTBVolumeRefNum, dirID, name) == noErr;
}

// On failure the folder itself is returned, so a caller going up simply stays where it is.
SInt32 ParentOf(SInt32 dirID) {
  CInfoPBRec pb{};
  Str255 name;
  pb.dirInfo.ioNamePtr = name;
  pb.dirInfo.ioVRefNum = kTBVolumeRefNum;
  pb.dirInfo.ioDrDirID = dirID;
  // An index of -1 asks about the directory whose ID is in ioDrDirID. The name buffer is then
  // output only, which is why it may start uninitialized.
  pb.dirInfo.ioFDirIndex = -1;
  return PBGetCatInfoSync(&pb) == noErr ? pb.dirInfo.ioDrParID : dirID;
}

// Where the dialog starts: the default location, the last dialog's folder,
// or Documents; with kNavSelectDefaultLocation the default location's parent
// with the location selected.
void StartLocation(NavContext ctx, const AEDesc* location) {
  FSSpec spec{};
  // A descriptor of another type, or one that isn't exactly the size of an FSSpec, is ignored, and
  // the choice falls through to the last folder.
  if (location && location->descriptorType == typeFSS && AEGetDescDataSize(location) == Size(sizeof spec) &&
      AEGetDescData(location, &spec, sizeof spec) == noErr) {
    // The parent has to be shown before the lookup, because the name is searched for among the
    // dialog's entries. This branch returns whether or not the name is found.
    if (ctx->options.dialogOptionFlags & kNavSelectDefaultLocation) {
      nav::ShowFolder(ctx, spec.parID);
      nav::Select(ctx, nav::FindEntry(ctx, std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0])));
      return;
    }
    // A location that is a plain file, or an alias that doesn't resolve, gives 0 here and falls
    // through to the last folder as well.
    if (SInt32 id = FolderID(spec)) {
      nav::ShowFolder(ctx, id);
      return;
    }
  }
  if (FolderExists(gLastFolder)) {
    nav::ShowFolder(ctx, gLastFolder);
    return;
  }
  SInt16 volume = 0;
  SInt32 documents = fsRtDirID;
  // `true` lets FindFolder create the Documents folder. After a failure the output isn't relied
  // on, and the root directory is set again.
  if (FindFolder(kUserDomain, kDocumentsFolderType, true, &volume, &documents) != noErr) documents = fsRtDirID;
  nav::ShowFolder(ctx, documents);
}

// Only marks the context. RunLoop notices `done` when the current event has been handled, so code
// following a call to this still runs, with the dialog still in existence.
void End(NavContext ctx, NavUserAction action) {
  ctx->done = true;
  ctx->action = action;
}

// Longer text is cut to what one length byte can count: 300 bytes go in as the first 255.
void PString(const std::string& text, Str255 out) {
  out[0] = UInt8(std::min<size_t>(text.size(), 255));
  std::memcpy(out + 1, text.data(), out[0]);
}

// A movable alert over the dialog; the button hit.
SInt16 Say(AlertType type, const std::string& error, const std::string& explanation,
           const AlertStdAlertParamRec* buttons = nullptr) {
  Str255 e, x;
  PString(error, e);
  PString(explanation, x);
  AlertStdAlertParamRec param{};
  if (buttons) {
    param = *buttons;
  } else {
    param.defaultText = kAlertDefaultOKText;
    param.defaultButton = kAlertStdAlertOKButton;
  }
  // Set after the branch so that it also holds for a caller's own button record, such as the one
  // from ConfirmReplace.
  param.movable = true;
  SInt16 hit = 0;
  StandardAlert(type, e, x, &param, &hit);
  return hit;
}

// The two bytes are the curly double quotes of Mac Roman, so `text` must be Mac Roman too. UTF-8
// paths go through Shown first.
std::string Quoted(const std::string& text) { return "\xD2" + text + "\xD3"; }

// The name the caller's file takes from a typed one (kTBNavCBFileName): the
// typed name, or what the caller leaves of it once an ending is taken off.
std::string FileNameFrom(NavContext ctx, const std::string& typed) {
  Str255 name;
  PString(typed, name);
  nav::Notify(ctx, kTBNavCBFileName, name);
  const std::string left(reinterpret_cast<const char*>(name + 1), name[0]);
  // The caller edits the buffer in place, and its answer counts only if it is a beginning of the
  // typed name. For "report.txt", "report" is accepted while "other" is dropped in favour of the
  // typed name. NameTakesFile depends on this prefix rule.
  return typed.compare(0, left.size(), left) == 0 ? left : typed;
}

// The name of the file the caller writes for a typed one
// (kTBNavCBWrittenName): the typed name, or the caller's own.
std::string WrittenNameFrom(NavContext ctx, const std::string& typed) {
  Str255 name;
  PString(typed, name);
  nav::Notify(ctx, kTBNavCBWrittenName, name);
  // An answer of length zero is taken as no answer. Without an event procedure the buffer comes
  // back unchanged, so the typed name results either way.
  return name[0] ? std::string(reinterpret_cast<const char*>(name + 1), name[0]) : typed;
}

// Whether a typed name can name a file, `file` being what the caller's file
// takes from it; when it cannot, the dialog says why and what to change (an
// empty name only beeps: Save is dimmed for it).
bool NameTakesFile(const std::string& name, const std::string& file) {
  // The tests run in order and the first that fails gives the message, so one attempt shows at
  // most one alert. The length is counted in Mac Roman bytes, one to a character.
  constexpr std::size_t kLongest = 63;
  const auto folders = [](const std::string& n) { return n == "." || n == ".."; };
  if (name.empty()) {
    SysBeep(1);
  } else if (name.size() > kLongest) {
    Say(kAlertStopAlert, "The name is too long.",
        "A file name has at most " + std::to_string(kLongest) + " characters; this one has " +
            std::to_string(name.size()) + ". Shorten it.");
  } else if (name.find(':') != std::string::npos) {
    Say(kAlertStopAlert, "The name " + Quoted(name) + " holds a colon.",
        "A file name cannot hold a colon (:). Type another character in its place, such as a hyphen (-).");
  } else if (name.find('\0') != std::string::npos) {
    Say(kAlertStopAlert, "The name holds a null character.", "A file name cannot hold one. Type the name again.");
  } else if (folders(name) || folders(file)) {
    // Explains a name that is harmless only until its ending is taken off. With "..txt" typed and
    // "." left by the caller, substr(1) gives ".txt", and the alert says that without ".txt" it is
    // ".". Since `file` is a beginning of `name`, the substr stays in range.
    const std::string without =
        folders(name) ? "" : "Without " + Quoted(name.substr(file.size())) + " it is " + Quoted(file) + "; ";
    Say(kAlertStopAlert, "The name " + Quoted(name) + " stands for a folder.",
        without + Quoted(".") + " is the folder shown and " + Quoted("..") + " the one above it. Type another name.");
  } else {
    return true;
  }
  return false;
}

// A path (UTF-8, as the disk names it) in the dialog's words (Mac Roman).
std::string Shown(const std::string& path) {
  std::string text;
  TBUTF8ToMacRoman(path, &text);
  return text;
}

// The folder a path names, 0 when none is there.
SInt32 FolderAt(const std::string& path) {
  FSSpec spec{};
  return PathToFSSpec(path.c_str(), &spec) == noErr ? FolderID(spec) : 0;
}

// The folder shown went away under the dialog (removed or renamed from
// elsewhere): said, and the nearest folder above it that is there shown
// instead. False when it is there.
bool LeaveVanishedFolder(NavContext ctx) {
  if (FolderExists(ctx->dirID)) return false;
  Say(kAlertCautionAlert, "The folder " + Quoted(Shown(ctx->path)) + " is no longer there.",
      "It was removed or renamed. The nearest folder above it is shown.");
  // Each round cuts one part off a copy of the path before looking: from "/Users/a/b" it tries
  // "/Users/a", then "/Users", then "/". At "/" the length is 1 and the loop ends, and if even
  // that gave no ID, the root directory is used.
  std::string path = ctx->path;
  SInt32 nearest = 0;
  while (!nearest && path.size() > 1) {
    const size_t slash = path.rfind('/');
    path = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
    nearest = FolderAt(path);
  }
  nav::ShowFolder(ctx, nearest ? nearest : SInt32(fsRtDirID));
  return true;
}

// A name typed with '/' in it is a path, as on every desktop of this system
// (no file's name holds one): absolute, from the home folder ("~/"), or
// from the folder shown. Its folder is shown and its last part left in the
// name field; false (said) when that folder is not there, or when the path
// ends in '/' (then only its folder is shown).
bool GoToTypedFolder(NavContext ctx, std::string* name) {
  // The name must hold a '/', which PressDefault has checked; otherwise rfind gives no usable
  // position. With "docs/a.txt" the folder part is "docs" and the leaf "a.txt".
  const size_t slash = name->rfind('/');
  std::string folder = TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(name->data()), slash);
  const char* home = std::getenv("HOME");
  // Only "~" alone or "~/..." means the home folder. "~bob" has a 'b' in second place and is taken
  // as a folder below the one shown, as is "~" itself when HOME is unset or empty.
  if (folder.rfind("~", 0) == 0 && (folder.size() == 1 || folder[1] == '/') && home && *home)
    folder = home + folder.substr(1);
  else if (name->front() != '/')
    folder = ctx->path + "/" + folder;
  // For "/a.txt" the last slash is at 0, so the folder part is empty. The typed name starts with
  // '/', so nothing was put in front of it, and the root is meant.
  if (folder.empty()) folder = "/";
  const SInt32 id = FolderAt(folder);
  std::string real;
  // Asked only once the lookup has failed, to tell a link that was refused from a folder that is
  // missing, since the user has to do something different in each case.
  if (!id && TBResolvePath(folder.c_str(), false, &real) == linkRefusedErr) {
    Say(kAlertCautionAlert,
        "The folder " + Quoted(name->substr(0, slash)) + " is reached through another user's symbolic link.",
        "A link of another user in a folder anyone may write (such as /tmp) is not followed. Choose a folder "
        "of your own.");
    return false;
  }
  if (!id) {
    Say(kAlertCautionAlert, "The folder " + Quoted(name->substr(0, slash)) + " does not exist.",
        "Type the path of a folder that is there, or choose one in the list.");
    return false;
  }
  nav::ShowFolder(ctx, id);
  *name = name->substr(slash + 1);
  Str255 leaf;
  PString(*name, leaf);
  // Goes through the public selector so that the default button is refreshed with the field. That
  // selector refuses a context not on the stack, so this works only while Run is active.
  NavCustomControl(ctx, kNavCtlSetEditFileName, leaf);
  SelectDialogItemText(ctx->dialog, nav::kItemName, 0, 32767);
  // `name` has been cut down to the leaf in place, and PressDefault goes on with that. "docs/"
  // leaves nothing, so the save stops there with the folder shown.
  return !name->empty();
}

// Whether the folder shown takes new files; said, naming it, when not.
bool FolderTakesFiles(NavContext ctx) {
  const OSErr err = TBFolderTakesFiles(kTBVolumeRefNum, ctx->dirID);
  if (err == noErr) return true;
  std::string why;
  switch (err) {
    case permErr:
    case accessRefusedErr: why = "You may not write in it."; break;
    case wPrErr:
    case vLckdErr: why = "Its disk is read-only."; break;
    case dskFulErr: why = "Its disk is full."; break;
    case fnfErr: why = "It belongs to the system and holds no files."; break;
    default: why = "It refuses new files (error " + std::to_string(err) + ")."; break;
  }
  Say(kAlertStopAlert, "The folder " + Quoted(Shown(ctx->path)) + " cannot hold files.",
      why + " Choose another folder.");
  return false;
}

// A save to a name that exists: confirmation, then the replace flag.
bool ConfirmReplace(NavContext ctx, const std::string& name, bool* replacing) {
  FSSpec spec{};
  Str255 n;
  PString(name, n);
  const OSErr err = FSMakeFSSpec(kTBVolumeRefNum, ctx->dirID, n, &spec);
  *replacing = false;
  // fnfErr means the folder is there but holds no such name, so there is nothing to confirm and
  // `replacing` stays false.
  if (err == fnfErr) return true;
  // FolderID also follows aliases, so an alias leading to a folder is refused just like the folder
  // itself.
  if (err != noErr || FolderID(spec)) {
    SysBeep(1);
    return false;  // a folder is never replaced
  }
  // The OK button is relabelled Replace, "\x07" being the length of that word. Cancel is the
  // default button, so pressing Return by habit doesn't agree to the replacement.
  AlertStdAlertParamRec param{};
  param.defaultText = reinterpret_cast<ConstStringPtr>("\x07Replace");
  param.cancelText = kAlertDefaultCancelText;
  param.defaultButton = kAlertStdAlertCancelButton;
  param.cancelButton = kAlertStdAlertCancelButton;
  *replacing = Say(kAlertCautionAlert, Quoted(name) + " already exists. Do you want to replace it?",
                   "A file with the same name already exists in this folder.", &param) == kAlertStdAlertOKButton;
  return *replacing;
}

// `index` must be a valid entry. A folder is entered and the dialog goes on; a file ends the
// dialog only when opening, so a double click on a file does nothing in the other two kinds.
void OpenEntry(NavContext ctx, int index) {
  const nav::Entry& e = ctx->entries[size_t(index)];
  if (e.folder) {
    if (SInt32 id = FolderID(e.spec)) nav::ShowFolder(ctx, id);
  } else if (ctx->kind == nav::Kind::kOpen) {
    End(ctx, kNavUserActionOpen);
  }
}

void PressDefault(NavContext ctx) {
  switch (ctx->kind) {
    case nav::Kind::kOpen:
      // With this flag the button ends the dialog even when a folder or nothing is selected, and
      // FillReply then answers with an empty list. Without it, a selected folder is entered
      // instead.
      if (ctx->options.dialogOptionFlags & kTBNavAcceptWithoutFile)
        End(ctx, kNavUserActionOpen);
      else if (ctx->selected >= 0)
        OpenEntry(ctx, ctx->selected);
      break;
    case nav::Kind::kChooseFolder:
      End(ctx, kNavUserActionChoose);
      break;
    case nav::Kind::kSave: {
      std::string name = NameField(ctx);
      // The order of the save checks matters. A typed path comes first, since it changes both the
      // folder shown and the name that the later checks look at. Any check that fails breaks out
      // before End, leaving the dialog open for another try.
      if (name.find('/') != std::string::npos && !GoToTypedFolder(ctx, &name)) break;
      if (LeaveVanishedFolder(ctx)) break;
      if (!NameTakesFile(name, FileNameFrom(ctx, name))) break;
      if (!FolderTakesFiles(ctx)) break;
      // The question about replacing concerns the file the caller will actually write, which can
      // differ from the typed name. FillReply still reports the typed one.
      const std::string written = WrittenNameFrom(ctx, name);
      bool replacing = false;
      if (!ConfirmReplace(ctx, written, &replacing)) break;
      ctx->replacing = replacing;
      End(ctx, kNavUserActionSaveAs);
      break;
    }
  }
}

void HandleItem(NavContext ctx, DialogItemIndex hit) {
  ControlRef show = nullptr;
  switch (hit) {
    case nav::kItemDefault:
      PressDefault(ctx);
      break;
    case nav::kItemCancel:
      End(ctx, kNavUserActionCancel);
      break;
    case nav::kItemUp:
      // If the folder has vanished, LeaveVanishedFolder has already moved up to one that exists,
      // so no further step is taken. At the root there is nowhere to go.
      if (!LeaveVanishedFolder(ctx) && ctx->dirID != fsRtDirID) nav::ShowFolder(ctx, ParentOf(ctx->dirID));
      break;
    case nav::kItemShow:
      if (GetDialogItemAsControl(ctx->dialog, nav::kItemShow, &show) == noErr) {
        // Control values count from 1 and `showItems` from 0. A value of 0 becomes -1, which
        // ChooseShowItem turns away.
        nav::ChooseShowItem(ctx, GetControlValue(show) - 1);
      }
      break;
    default:
      break;
  }
}

void ClickBrowser(NavContext ctx, Point local) {
  const int index = nav::EntryAt(ctx, local);
  const UInt32 now = TickCount();
  // A double click needs the same entry both times, within the system's interval. The subtraction
  // is unsigned, so it survives the tick counter wrapping: from 0xFFFFFFF0 to 0x00000005 is still
  // 21 ticks.
  const bool twice = index >= 0 && index == gLastClick.entry && now - gLastClick.ticks < GetDblTime();
  gLastClick = ClickMemory{now, index};
  // The selection has to be set before OpenEntry, because opening a file ends the dialog and
  // FillReply then reads its answer from `selected`.
  nav::Select(ctx, index, false);
  if (twice) OpenEntry(ctx, index);
}

void HandleMouseDown(NavContext ctx, EventRecord* event) {
  WindowRef window = nullptr;
  const WindowPartCode part = FindWindow(event->where, &window);
  WindowRef own = GetDialogWindow(ctx->dialog);
  // This is what makes the dialog modal: a click in another window only beeps, and one in the menu
  // bar is dropped silently.
  if (window != own) {
    if (part != inMenuBar) SysBeep(1);
    return;
  }
  if (part == inDrag) {
    DragWindow(own, event->where, nullptr);
    return;
  }
  if (part != inContent) return;
  CGrafPtr saved;
  GetPort(&saved);
  // GlobalToLocal converts for the current port, so the dialog's port must be set first. The
  // branches below all lead to the SetPort at the end that restores the old one.
  SetPortWindowPort(own);
  Point local = event->where;
  GlobalToLocal(&local);
  ControlPartCode controlPart = kControlNoPart;
  ControlRef c = FindControlUnderMouse(local, own, &controlPart);
  const Rect browser = nav::ItemBounds(ctx, nav::kItemBrowser);
  // The caller's area is tested first and the scroll bar before the browser's rectangle, so where
  // they overlap, a click on the bar isn't taken for a click on an entry.
  if (PtInRect(local, &ctx->customRect)) {
    nav::Notify(ctx, kNavCBEvent, event);  // the caller tracks its own items
  } else if (c && ctx->list && c == GetListVerticalScrollBar(ctx->list)) {
    nav::TrackScrollBar(ctx, c, local, event->modifiers);
  } else if (PtInRect(local, &browser)) {
    ClickBrowser(ctx, local);
  } else {
    DialogRef d = nullptr;
    DialogItemIndex hit = 0;
    if (DialogSelect(event, &d, &hit) && d == ctx->dialog) HandleItem(ctx, hit);
  }
  SetPort(saved);
}

void HandleKey(NavContext ctx, EventRecord* event) {
  DialogItemIndex hit = 0;
  // The standard filter turns keys such as Return and Escape into hits on the default or cancel
  // item. Those keys act here and are not passed on to the caller.
  if (StdFilterProc(ctx->dialog, event, &hit)) {
    HandleItem(ctx, hit);
    return;
  }
  DialogRef d = nullptr;
  DialogSelect(event, &d, &hit);
  // The key may have emptied the name field or put its first character in, and that decides
  // whether Save is dimmed.
  nav::UpdateDefaultButton(ctx);
  nav::Notify(ctx, kNavCBEvent, event);
}

void HandleUpdate(NavContext ctx, EventRecord* event) {
  auto window = reinterpret_cast<WindowRef>(event->message);
  if (window == GetDialogWindow(ctx->dialog)) {
    DialogRef d = nullptr;
    DialogItemIndex hit = 0;
    // DialogSelect draws the dialog's items inside its own BeginUpdate and EndUpdate. The caller
    // hears of the event afterwards, so what it draws lands on top.
    DialogSelect(event, &d, &hit);
    nav::Notify(ctx, kNavCBEvent, event);
    return;
  }
  // Another window: the caller redraws it; a window nobody redraws must not
  // keep the loop busy.
  nav::Notify(ctx, kNavCBEvent, event);
  // Checked after the callback because the caller may have disposed of the window while handling
  // the event.
  if (IsValidWindowPtr(window)) {
    BeginUpdate(window);
    EndUpdate(window);
  }
}

// Headless, true when nothing could ever bring the loop another event.
bool NothingCanHappen() {
  EventRef next = nullptr;
  // No event types means any event, and `false` leaves what it finds in the queue for the next
  // WaitNextEvent. A timeout from a wait that has no limit can only mean that nothing is able to
  // arrive.
  const OSStatus status = ReceiveNextEvent(0, nullptr, kEventDurationForever, false, &next);
  if (next) ReleaseEvent(next);
  return status == eventLoopTimedOutErr;
}

// The wheel over the dialog scrolls its browser.
OSStatus WheelHandler(EventHandlerCallRef, EventRef event, void* refCon) {
  auto ctx = static_cast<NavContext>(refCon);
  EventMouseWheelAxis axis = kEventMouseWheelAxisX;
  SInt32 delta = 0;
  GetEventParameter(event, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis);
  GetEventParameter(event, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta);
  // `axis` starts as X, so an event lacking that parameter is left unhandled. Live is tested
  // before `ctx` is followed.
  if (axis != kEventMouseWheelAxisY || !Live(ctx)) return eventNotHandledErr;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(GetDialogWindow(ctx->dialog));
  // The sign is turned round because a positive delta means the wheel went up. A delta of 2
  // becomes minus twice kTBWheelScrollLines.
  nav::ScrollBrowser(ctx, -delta * kTBWheelScrollLines);
  SetPort(saved);
  return noErr;
}

void RunLoop(NavContext ctx) {
  while (!ctx->done) {
    EventRecord event{};
    // Sleeping no longer than the caret time brings null events often enough for the caret in the
    // name field to blink.
    WaitNextEvent(everyEvent, &event, GetCaretTime(), nullptr);
    switch (event.what) {
      case mouseDown: HandleMouseDown(ctx, &event); break;
      case keyDown:
      case autoKey: HandleKey(ctx, &event); break;
      case updateEvt: HandleUpdate(ctx, &event); break;
      // These go to DialogSelect alone. The caller receives kNavCBEvent for updates, for ordinary
      // keys and for clicks in its own area, but not for these.
      case activateEvt:
      case nullEvent: {
        DialogRef d = nullptr;
        DialogItemIndex hit = 0;
        DialogSelect(&event, &d, &hit);
        break;
      }
      default: break;
    }
    // Nobody answers a program that quits without asking, nor a wait that
    // nothing could end.
    if (!ctx->done && (TBQuittingWithoutAsking() || (event.what == nullEvent && NothingCanHappen())))
      End(ctx, kNavUserActionCancel);
  }
}

// The reply of an accepted dialog.
OSErr FillReply(NavContext ctx, NavReplyRecord* reply) {
  FSSpec spec{};
  switch (ctx->kind) {
    case nav::Kind::kOpen:
      if (ctx->selected < 0 || ctx->entries[size_t(ctx->selected)].folder) {
        // Accepted without a file (kTBNavAcceptWithoutFile): an empty list.
        if (OSErr err = AECreateList(nullptr, 0, false, &reply->selection); err != noErr) return err;
        reply->validRecord = true;
        return noErr;
      }
      spec = ctx->entries[size_t(ctx->selected)].spec;
      break;
    case nav::Kind::kChooseFolder:
      // A folder selected in the list wins; otherwise the answer is the folder shown, which a null
      // name with its directory ID describes.
      if (ctx->selected >= 0 && ctx->entries[size_t(ctx->selected)].folder) {
        spec = ctx->entries[size_t(ctx->selected)].spec;
      } else if (OSErr err = FSMakeFSSpec(kTBVolumeRefNum, ctx->dirID, nullptr, &spec); err != noErr) {
        return err;
      }
      break;
    case nav::Kind::kSave: {
      const std::string name = NameField(ctx);
      Str255 n;
      n[0] = UInt8(name.size());
      std::memcpy(n + 1, name.data(), name.size());
      // fnfErr is the usual result for a new file, and the spec is filled in all the same. The
      // name comes from NameField, so its length fits the length byte.
      if (OSErr err = FSMakeFSSpec(kTBVolumeRefNum, ctx->dirID, n, &spec); err != noErr && err != fnfErr) return err;
      reply->replacing = ctx->replacing;
      break;
    }
  }
  if (OSErr err = AECreateList(nullptr, 0, false, &reply->selection); err != noErr) return err;
  if (OSErr err = AEPutPtr(&reply->selection, 0, typeFSS, &spec, sizeof spec); err != noErr) return err;
  // Set only after the list is complete. On an earlier error it stays false, and Run disposes of
  // whatever was built.
  reply->validRecord = true;
  return noErr;
}

void TakeOptions(NavContext ctx, const NavDialogOptions* options) {
  if (options) {
    ctx->options = *options;
  } else {
    NavGetDefaultDialogOptions(&ctx->options);
  }
  const NavDialogOptions& o = ctx->options;
  // `kind` must already be set in the context, as RunDialog does. Only the open dialog gets Show
  // items, and kNavNoTypePopup turns them off.
  if (ctx->kind != nav::Kind::kOpen || (o.dialogOptionFlags & kNavNoTypePopup)) return;
  if (o.popupExtension && IsHandleValid(reinterpret_cast<Handle>(o.popupExtension)) && *o.popupExtension) {
    // The number of items comes from the handle's size, so a remainder smaller than one record is
    // left out.
    const size_t count = size_t(GetHandleSize(reinterpret_cast<Handle>(o.popupExtension))) / sizeof(NavMenuItemSpec);
    ctx->showItems.assign(*o.popupExtension, *o.popupExtension + count);
  }
  if (o.dialogOptionFlags & kNavAllFilesInPopup) {
    NavMenuItemSpec all{};
    all.menuType = FourCC("****");
    // Ten bytes are the length byte and nine letters, without a terminator. The literal is split
    // because the 'A' would otherwise be read as another digit of the hex escape.
    std::memcpy(all.menuItemName, "\x09" "All Files", 10);
    ctx->showItems.push_back(all);
  }
}

void TakeTypeList(NavContext ctx, NavTypeListHandle typeList) {
  if (!typeList || !IsHandleValid(typeList) || !*typeList) return;
  be::Reader in(*typeList, size_t(GetHandleSize(typeList)));
  // The count is preceded by six bytes that are not used here. The reader stops at the handle's
  // end whatever the count claims: a 16-byte handle with a count of 5 yields two types, (16 - 8) /
  // 4.
  in.Take(6);
  const UInt16 count = in.U16();
  for (UInt16 i = 0; i < count && in.ok(); ++i) {
    const OSType type = in.U32();
    if (in.ok()) ctx->types.push_back(type);
  }
}

OSErr Run(NavContext ctx, AEDesc* defaultLocation, NavReplyRecord* reply) {
  if (!reply) return paramErr;
  *reply = NavReplyRecord{};
  // A null descriptor gives NavDisposeReply something valid to dispose of if the dialog fails or
  // is cancelled before a list exists.
  reply->selection = AEDesc{typeNull, nullptr};
  reply->keyScript = smRoman;
  Stack().push_back(ctx);
  // This result stands when MakeDialog fails, since the block below is then skipped.
  OSErr result = memFullErr;
  if (nav::MakeDialog(ctx)) {
    // The custom area is settled first, then the folder is chosen, and only then is the window
    // shown, so it appears with its layout and contents in place.
    nav::NegotiateCustomArea(ctx);
    StartLocation(ctx, defaultLocation);
    WindowRef window = GetDialogWindow(ctx->dialog);
    const EventTypeSpec wheel{kEventClassMouse, kEventMouseWheelMoved};
    InstallWindowEventHandler(window, WheelHandler, 1, &wheel, ctx, nullptr);
    ShowWindow(window);
    SelectWindow(window);
    if (ctx->kind == nav::Kind::kSave) SelectDialogItemText(ctx->dialog, nav::kItemName, 0, 32767);
    ctx->started = true;
    nav::Notify(ctx, kNavCBStart);
    nav::UpdateDefaultButton(ctx);
    RunLoop(ctx);
    const bool accepted = ctx->action != kNavUserActionCancel;
    // The reply must be filled while the dialog exists, because a save reads its name field again.
    // The caller is told of the acceptance only after that.
    result = accepted ? FillReply(ctx, reply) : OSErr(userCanceledErr);
    nav::Notify(ctx, accepted ? kNavCBAccept : kNavCBCancel);
    nav::Notify(ctx, kNavCBUserAction);
    nav::Notify(ctx, kNavCBTerminate);
    // Remembered after a cancel too, so the next dialog starts where the user was last looking.
    gLastFolder = ctx->dirID;
    nav::DisposeList(ctx);
    DisposeDialog(ctx->dialog);
  }
  // Outside the block above, so the menu is released even when MakeDialog made it and then failed.
  if (ctx->showMenu) DisposeMenu(ctx->showMenu);
  auto& s = Stack();
  s.erase(std::remove(s.begin(), s.end(), ctx), s.end());
  if (result != noErr) NavDisposeReply(reply);
  return result;
}

// A context for one dialog, its browser drawn through the item's procedure.
OSErr RunDialog(nav::Kind kind, AEDesc* location, NavReplyRecord* reply, NavDialogOptions* options,
                NavEventUPP eventProc, NavObjectFilterUPP filterProc, NavTypeListHandle typeList, void* ud) {
  // Owned here for the whole run. Run takes the pointer off the stack before returning, so no
  // listed context outlives its memory.
  auto ctx = std::make_unique<OpaqueNavContext>();
  ctx->kind = kind;
  ctx->eventProc = eventProc;
  ctx->filterProc = filterProc;
  ctx->callBackUD = ud;
  TakeOptions(ctx.get(), options);
  TakeTypeList(ctx.get(), typeList);
  return Run(ctx.get(), location, reply);
}

}  // namespace

namespace nav {

NavContext Running() { return Stack().empty() ? nullptr : Stack().back(); }

// Each call builds a fresh record. `param` is passed as a pointer, so a caller's edits reach the
// sender's variable directly, which is how FileNameFrom gets its answer. Changes to the record
// itself are dropped, except the rectangle returned for kNavCBCustomize.
void Notify(NavContext ctx, NavEventCallbackMessage message, void* param) {
  if (!ctx->eventProc) return;
  NavCBRec rec{};
  rec.context = ctx;
  rec.window = GetDialogWindow(ctx->dialog);
  rec.customRect = ctx->customRect;
  rec.eventData.eventDataParms.param = param;
  rec.userAction = ctx->action;
  ctx->eventProc(message, &rec, ctx->callBackUD);
  if (message == kNavCBCustomize) ctx->customRect = rec.customRect;
}

void UpdateDefaultButton(NavContext ctx) {
  ControlRef button = nullptr;
  if (GetDialogItemAsControl(ctx->dialog, kItemDefault, &button) != noErr) return;
  bool active = true;
  // Any selection enables Open, a folder included, since the button then enters it. A folder
  // chooser is left active throughout because the folder shown is itself an answer.
  if (ctx->kind == Kind::kOpen) active = ctx->selected >= 0 || (ctx->options.dialogOptionFlags & kTBNavAcceptWithoutFile);
  if (ctx->kind == Kind::kSave) active = !NameField(ctx).empty();
  if (active) {
    ActivateControl(button);
  } else {
    DeactivateControl(button);
  }
}

void ChooseShowItem(NavContext ctx, int index) {
  ControlRef show = nullptr;
  if (index < 0 || size_t(index) >= ctx->showItems.size() ||
      GetDialogItemAsControl(ctx->dialog, kItemShow, &show) != noErr) {
    return;
  }
  SetControlValue(show, SInt16(index + 1));
  // A copy is handed over, so the caller can't alter the stored item. It hears of the choice
  // before the refiltering, which lets its filter procedure take the new choice into account.
  NavMenuItemSpec chosen = ctx->showItems[size_t(index)];
  Notify(ctx, kNavCBPopupMenuSelect, &chosen);
  Refilter(ctx);
}

}  // namespace nav

OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions) {
  if (!dialogOptions) return paramErr;
  *dialogOptions = NavDialogOptions{};
  dialogOptions->dialogOptionFlags = kNavDefaultNavDlogOptions;
  return noErr;
}

OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, NavPreviewUPP, NavObjectFilterUPP filterProc, NavTypeListHandle typeList,
                 void* callBackUD) {
  return RunDialog(nav::Kind::kOpen, defaultLocation, reply, dialogOptions, eventProc, filterProc, typeList,
                   callBackUD);
}

OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                      NavEventUPP eventProc, NavObjectFilterUPP filterProc, void* callBackUD) {
  return RunDialog(nav::Kind::kChooseFolder, defaultLocation, reply, dialogOptions, eventProc, filterProc, nullptr,
                   callBackUD);
}

// The file type and creator are accepted but not used, and no filter or type list applies to a
// save.
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, OSType, OSType, void* callBackUD) {
  return RunDialog(nav::Kind::kSave, defaultLocation, reply, dialogOptions, eventProc, nullptr, nullptr, callBackUD);
}

OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions) {
  return reply && reply->validRecord ? OSErr(noErr) : OSErr(paramErr);
}

OSErr NavDisposeReply(NavReplyRecord* reply) {
  if (!reply) return paramErr;
  AEDisposeDesc(&reply->selection);
  reply->validRecord = false;
  return noErr;
}

OSErr NavCustomControl(NavContext context, NavCustomControlMessage selector, void* parms) {
  if (!Live(context)) return paramErr;
  NavContext ctx = context;
  // Cancel and accept take no parameter; every other selector reads or writes through `parms`, so
  // null is refused for them.
  if (!parms && selector != kNavCtlCancel && selector != kNavCtlAccept) return paramErr;
  DialogItemType type;
  Handle name = nullptr;
  Rect box;
  GetDialogItem(ctx->dialog, nav::kItemName, &type, &name, &box);
  switch (selector) {
    case kNavCtlGetLocation: {
      FSSpec spec{};
      if (OSErr err = FSMakeFSSpec(kTBVolumeRefNum, ctx->dirID, nullptr, &spec); err != noErr) return err;
      return AECreateDesc(typeFSS, &spec, sizeof spec, static_cast<AEDesc*>(parms));
    }
    case kNavCtlSetLocation: {
      FSSpec spec{};
      auto* desc = static_cast<AEDesc*>(parms);
      if (desc->descriptorType != typeFSS || AEGetDescData(desc, &spec, sizeof spec) != noErr) return paramErr;
      const SInt32 id = FolderID(spec);
      if (!id) return dirNFErr;
      nav::ShowFolder(ctx, id);
      return noErr;
    }
    case kNavCtlGetSelection:
      return nav::SelectionList(ctx, static_cast<AEDescList*>(parms));
    case kNavCtlCancel:
      End(ctx, kNavUserActionCancel);
      return noErr;
    case kNavCtlAccept:
      // Acts like a click on the default button. In a save the same checks run and may leave the
      // dialog open, so noErr doesn't mean that it was accepted.
      PressDefault(ctx);
      return noErr;
    case kNavCtlAddControlList:
      // A negative method places the new items relative to the item of that number, here the
      // custom area.
      AppendDITL(ctx->dialog, static_cast<Handle>(parms), DITLMethod(-nav::kItemCustomArea));
      DrawDialog(ctx->dialog);
      return noErr;
    case kNavCtlGetFirstControlID:
      *static_cast<SInt16*>(parms) = nav::kItemCount;
      return noErr;
    case kNavCtlSelectCustomType: {
      const auto* wanted = static_cast<const NavMenuItemSpec*>(parms);
      for (size_t i = 0; i < ctx->showItems.size(); ++i) {
        const NavMenuItemSpec& item = ctx->showItems[i];
        // The comparison covers the length byte and the letters it counts, five bytes for "Text",
        // so leftover bytes in the buffers don't matter. A match refilters without sending
        // kNavCBPopupMenuSelect, unlike a choice by the user.
        if (item.menuCreator == wanted->menuCreator && item.menuType == wanted->menuType &&
            std::memcmp(item.menuItemName, wanted->menuItemName, size_t(item.menuItemName[0]) + 1) == 0) {
          ControlRef show = nullptr;
          if (GetDialogItemAsControl(ctx->dialog, nav::kItemShow, &show) == noErr) SetControlValue(show, SInt16(i + 1));
          nav::Refilter(ctx);
          return noErr;
        }
      }
      return paramErr;
    }
    case kNavCtlGetEditFileName:
      // `parms` must have room for a full Str255.
      GetDialogItemText(name, static_cast<StringPtr>(parms));
      return noErr;
    case kNavCtlSetEditFileName:
      SetDialogItemText(name, static_cast<ConstStringPtr>(parms));
      // Text set from code brings no key event, so the button has to be refreshed here.
      nav::UpdateDefaultButton(ctx);
      return noErr;
    case kNavCtlSelectEditFileName: {
      const auto* selection = static_cast<const ControlEditTextSelectionRec*>(parms);
      SelectDialogItemText(ctx->dialog, nav::kItemName, selection->selStart, selection->selEnd);
      return noErr;
    }
    default:
      return paramErr;
  }
}
