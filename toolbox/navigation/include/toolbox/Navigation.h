// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation Services: the file dialogs. An open dialog (NavGetFile), a
// folder chooser (NavChooseFolder) and a save dialog (NavPutFile), each a
// movable modal dialog with a browser of one folder's entries, the location
// above it, a name field (save dialog), a Show pop-up (open dialog with a
// pop-up extension or kNavAllFilesInPopup), a custom area the caller fills
// with its own dialog items, and the default and Cancel buttons.
//
// The dialog is a Dialog Manager dialog (Dialogs.h): its own items come
// first, and the custom items the caller adds (kNavCtlAddControlList) follow
// them, so custom item n is dialog item F + n with F from
// kNavCtlGetFirstControlID. Custom items are placed relative to the custom
// area's top-left corner and may be moved with MoveControl.
//
// The caller's event procedure receives, in this order:
//   kNavCBCustomize  (repeated) the custom area is negotiated: customRect's
//                    top-left is fixed; the first proposal has right and
//                    bottom 0; the caller writes the right and bottom it
//                    wants; the dialog proposes what it can give (never
//                    narrower than its browser, at most kNavMaxCustomWidth by
//                    kNavMaxCustomHeight) until the caller leaves a proposal
//                    unchanged, repeats a request that cannot be given, or
//                    ten rounds have passed;
//   kNavCBStart      the window is shown; the caller adds its items;
//   kNavCBEvent      with eventData.eventDataParms.event: every mouse-down in
//                    the custom area (the dialog does not track it: the
//                    caller does), keys after the focused item took them,
//                    and update events (of the dialog after it drew its
//                    items, and of the program's other windows, which the
//                    caller redraws);
//   kNavCBNewLocation once started, each time the browser shows a folder,
//                    param = that folder (AEDesc*, typeFSS);
//   kNavCBSelectEntry when the browser's selection changes, param = the
//                    selection (AEDescList*);
//   kNavCBPopupMenuSelect when the user chooses a Show item, param = its
//                    NavMenuItemSpec*;
//   kNavCBAdjustRect when the dialog is resized and the custom area with it;
//   kTBNavCBFileName (this port) as Save is pressed in the save dialog,
//                    param = a Str255 holding the name typed (the last part
//                    of a path): the caller may take off it an ending it
//                    gives its files itself (an extension, a number), and
//                    a name left "." or ".." is refused as those typed are;
//   kTBNavCBWrittenName (this port) then, param = a Str255 holding the name
//                    typed: the caller may put there the name of the file it
//                    writes for it (a number added, an extension): the
//                    question before replacing asks about that file, and
//                    the reply's replacing says it was agreed to (the reply
//                    names the file typed);
//   kNavCBAccept or kNavCBCancel, then kNavCBUserAction (userAction says
//                    which button ended the dialog), then kNavCBTerminate.
//
// The browser lists the folder's visible items sorted by name without regard
// to case (folders only in the folder chooser); a type list keeps the files
// whose type it names (not under "All Files"); the object filter sees each
// entry as a typeFSS descriptor with its NavFileOrFolderInfo in mode
// kNavFilteringBrowserList and hides those it answers false for. An alias (a
// symbolic link) of a folder counts as a folder unless kNavDontResolveAliases
// is set; the reply names the alias itself. One entry is
// selected at a time. A double click (or the default button) on a folder opens
// it; in the open dialog a double click on a file accepts it. The dialog
// starts in the default location (a typeFSS folder; with
// kNavSelectDefaultLocation in its parent with it selected), else in the
// folder the last file dialog ended in, else in the user's Documents folder.
//
// Replies hold typeFSS descriptors (native FSSpec data). A save to a name that
// exists (the name the caller writes, kTBNavCBWrittenName) asks for
// confirmation (a caution alert; Replace is item 1) and sets replacing. Before that, Save takes a name with '/' as a path (absolute,
// "~/..." or from the folder shown) and goes to its folder, and refuses
// with an alert naming the folder: a typed folder that is not there, the
// folder shown when it went away meanwhile (the nearest folder above it is
// shown then, as Up shows it), and a folder that cannot hold files; and a
// name no file may have, with an alert saying why (too long, with a colon
// or a null character, "." or ".."; an empty one only beeps: Save is
// dimmed for it). Results: noErr when accepted, userCanceledErr when cancelled
// (validRecord false), paramErr for a missing reply.
//
// Headless (Display.h), the modal loop runs on queued events and the test
// driver's file-dialog steps (UITestDriver.h); when nothing could ever end
// it, the dialog ends as cancelled, as it does once the program quits
// without asking (TBQuitWithoutAsking). All calls belong to the main thread.
#pragma once

#include <toolbox/AppleEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Files.h>

struct OpaqueNavContext;
using NavContext = OpaqueNavContext*;
using NavDialogRef = NavContext;

using NavEventCallbackMessage = SInt32;
enum : NavEventCallbackMessage {
  kNavCBEvent = 0,
  kNavCBCustomize = 1,
  kNavCBStart = 2,
  kNavCBTerminate = 3,
  kNavCBAdjustRect = 4,
  kNavCBNewLocation = 5,
  kNavCBSelectEntry = 7,
  kNavCBPopupMenuSelect = 8,
  kNavCBAccept = 9,
  kNavCBCancel = 10,
  kNavCBUserAction = 12,
  kTBNavCBFileName = 0x1000,     // this port
  kTBNavCBWrittenName = 0x1001,  // this port
};

using NavUserAction = UInt32;
enum : NavUserAction {
  kNavUserActionNone = 0,
  kNavUserActionCancel = 1,
  kNavUserActionOpen = 2,
  kNavUserActionSaveAs = 3,
  kNavUserActionChoose = 4,
};

using NavDialogOptionFlags = UInt32;
enum : NavDialogOptionFlags {
  kNavNoTypePopup = 0x0001,
  kNavDontAutoTranslate = 0x0002,
  kNavDontAddTranslateItems = 0x0004,
  kNavAllFilesInPopup = 0x0010,
  kNavAllowStationery = 0x0020,
  kNavAllowPreviews = 0x0040,
  kNavAllowMultipleFiles = 0x0080,  // accepted; one entry is selected at a time
  kNavAllowInvisibleFiles = 0x0100,
  kNavDontResolveAliases = 0x0200,
  kNavSelectDefaultLocation = 0x0400,
  kNavSupportPackages = 0x1000,
  // This port, open dialog: the default button is always active and accepts
  // the dialog whatever the browser has selected. The reply holds the
  // selected file, or no entry when nothing or a folder is selected (a
  // folder opens by a double click). For a dialog whose default button
  // confirms what was done in its custom area.
  kTBNavAcceptWithoutFile = 0x00100000,
  // What NavGetDefaultDialogOptions sets.
  kNavDefaultNavDlogOptions = kNavDontAddTranslateItems | kNavAllowStationery | kNavAllowPreviews |
                              kNavAllowMultipleFiles,
};

using NavFilterModes = SInt16;
enum : NavFilterModes { kNavFilteringBrowserList = 0 };

using NavTranslationOptions = UInt32;
enum : NavTranslationOptions { kNavTranslateInPlace = 0, kNavTranslateCopy = 1 };

// Selectors of NavCustomControl and what parms points at.
using NavCustomControlMessage = SInt32;
enum : NavCustomControlMessage {
  kNavCtlGetLocation = 7,         // AEDesc* out: the browser's folder (typeFSS)
  kNavCtlSetLocation = 8,         // AEDesc* in: a folder (typeFSS)
  kNavCtlGetSelection = 9,        // AEDescList* out: the selected entries (the caller disposes)
  kNavCtlCancel = 15,             // null: the dialog ends as cancelled after the callback returns
  kNavCtlAccept = 16,             // null: as the default button
  kNavCtlAddControlList = 19,     // Handle in: a 'DITL' image appended to the custom area
  kNavCtlGetFirstControlID = 20,  // SInt16* out: F
  kNavCtlSelectCustomType = 21,   // NavMenuItemSpec* in: the Show item of equal creator, type and name
  kNavCtlGetEditFileName = 23,    // StringPtr out (Str255): the name field
  kNavCtlSetEditFileName = 24,    // StringPtr in
  kNavCtlSelectEditFileName = 25, // ControlEditTextSelectionRec* in
};

struct NavEventData {
  union {
    EventRecord* event;
    void* param;
  } eventDataParms;
  SInt16 itemHit;  // always 0: custom items are traced by the caller
};

struct NavCBRec {
  UInt16 version;
  NavContext context;
  WindowRef window;
  Rect customRect;  // window-local
  Rect previewRect;  // empty: no previews here
  NavEventData eventData;
  NavUserAction userAction;
};
using NavCBRecPtr = NavCBRec*;

using NavEventProcPtr = void (*)(NavEventCallbackMessage callBackSelector, NavCBRecPtr callBackParms,
                                 void* callBackUD);
using NavEventUPP = NavEventProcPtr;
using NavPreviewProcPtr = Boolean (*)(NavCBRecPtr callBackParms, void* callBackUD);
using NavPreviewUPP = NavPreviewProcPtr;  // accepted; never called
using NavObjectFilterProcPtr = Boolean (*)(AEDesc* theItem, void* info, void* callBackUD, NavFilterModes filterMode);
using NavObjectFilterUPP = NavObjectFilterProcPtr;
inline NavEventUPP NewNavEventUPP(NavEventProcPtr p) { return p; }
inline void DisposeNavEventUPP(NavEventUPP) {}
inline NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr p) { return p; }
inline void DisposeNavObjectFilterUPP(NavObjectFilterUPP) {}

// What the object filter's info points at.
struct NavFileOrFolderInfo {
  UInt16 version;
  Boolean isFolder;
  Boolean visible;
  UInt32 creationDate;
  UInt32 modificationDate;
  union {
    struct {
      Boolean locked;
      UInt32 dataSize;
      FInfo finderInfo;
    } fileInfo;
    struct {
      UInt32 numberOfFiles;
    } folderInfo;
  } fileAndFolder;
};

// A Show pop-up item: 512 bytes laid out with 2-byte alignment.
#pragma pack(push, 2)
struct NavMenuItemSpec {
  UInt16 version;
  OSType menuCreator;  // 0 for "All Files"
  OSType menuType;
  Str255 menuItemName;
  char reserved[246];
};
#pragma pack(pop)
static_assert(sizeof(NavMenuItemSpec) == 512);
using NavMenuItemSpecArrayHandle = NavMenuItemSpec**;

// A type list is a handle holding the big-endian stored form of an 'open'
// resource: signature (4), reserved (2), count (2), then count file types (4
// each).
using NavTypeListHandle = Handle;

struct NavDialogOptions {
  UInt16 version;
  NavDialogOptionFlags dialogOptionFlags;
  Point location;  // accepted; the dialog opens centred
  Str255 clientName;
  Str255 windowTitle;
  Str255 actionButtonLabel;
  Str255 cancelButtonLabel;
  Str255 savedFileName;
  Str255 message;  // shown above the browser when not empty
  UInt32 preferenceKey;
  NavMenuItemSpecArrayHandle popupExtension;  // its handle size gives the count
};

struct NavReplyRecord {
  UInt16 version;
  Boolean validRecord;
  Boolean replacing;
  Boolean isStationery;
  Boolean translationNeeded;
  AEDescList selection;
  ScriptCode keyScript;
};

// The largest custom area the dialog gives.
inline constexpr SInt16 kNavMaxCustomWidth = 800;
inline constexpr SInt16 kNavMaxCustomHeight = 400;

// Defaults: kNavDefaultNavDlogOptions and empty texts.
OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions);

// Options may be null (the defaults). The reply is filled in every case.
OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                 NavTypeListHandle typeList, void* callBackUD);
OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                      NavEventUPP eventProc, NavObjectFilterUPP filterProc, void* callBackUD);
// fileType and fileCreator are accepted for the reply's file; nothing is
// created.
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD);

// Nothing to translate here: noErr for a valid reply, paramErr otherwise.
OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions howToTranslate);
OSErr NavDisposeReply(NavReplyRecord* reply);

// Only while the dialog of context runs (from its event procedure or the
// filter); paramErr for another context, a missing argument or an unknown
// selector.
OSErr NavCustomControl(NavContext context, NavCustomControlMessage selector, void* parms);
