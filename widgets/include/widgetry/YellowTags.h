// SPDX-License-Identifier: GPL-3.0-or-later
// Yellow tags: the help texts windows give their controls and areas. From a
// 'ytmR' resource each listed control gets the text of its string-list entry
// as its help tag (toolbox MacHelp.h). One by one, tags for a control, a
// dialog item or a rectangle go into the manager's registry of tags per
// window, which hit-tests them, switches them on and off and hides the one
// shown; the toolbox shows a registered tag when the pointer rests on it
// (each window with tags answers for them through its help callback).
// Texts are read from the string lists when registered; a window's entry
// and tags go when the window is disposed.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Windows.h>
#include <utilkit/DList.h>

constexpr ResType kYellowTagResourceType = FourCC("ytmR");

// YTWindow and YTag flags.
enum : SInt32 {
  kYTWindowModal = 0x1,
  kYTShown = 0x2,
  kYTActive = 0x4,
};

struct YTWindow {
  KVsaNode link;
  WindowRef window;
  DListID tags;
  SInt32 flags;  // kYTWindowModal
};

struct YTag {
  KVsaNode link;
  WindowRef window;
  ControlRef control;  // may be null
  long item;           // low 16 bits: a dialog item; 0 for none
  Rect rect;           // local; used without control and item
  SInt16 stringListID;
  SInt16 index;
  SInt32 flags;        // kYTWindowModal, kYTShown, kYTActive
  Str255 text;         // the entry's text, read when registered
};

// 0, the first error (the rest not registered), resNotFound when the
// resource is missing, paramErr when its count runs past its data.
OSErr YTMRegisterYellowTagsByResource(WindowRef window, ControlRef (*lookup)(short key), short resourceID);
// Nonzero when registered; 0 for a null (or dead) window, when control, item
// and rect are all absent, or when memory runs out.
long YTMRegisterYellowTag(WindowRef window, ControlRef control, long item, Rect* rect, short stringListID,
                          short index);
// Adds one active tag to the window's list (found, or made, when list is 0).
long DoRegisterYellowTag(DListID list, WindowRef window, ControlRef control, long item, Rect* rect,
                         short stringListID, short index);
// Sets or clears the active bit; the tag shown is hidden first when switched
// off. 0.
OSErr ActivateYellowTag(YTag** tag, long on);
// The control's first tag takes entry `index` of string list
// `stringListID` as its text and is switched on (registered when the control
// has none); index 0 switches it off. 0, or memFullErr when it could not be
// registered.
OSErr YTMSetControlYellowTag(WindowRef window, ControlRef control, short stringListID, short index);
DListID FindYellowTagWindowList(WindowRef window, YTWindow*** entry);
DListID CreateYellowTagWindowListNode(WindowRef window, YTWindow*** entry);
Boolean FindTheWindow(YTWindow** entry, WindowRef window);
// The first active tag of the window whose rectangle holds the local point.
YTag** FindYellowTagByPointInWindow(WindowRef window, Point where);
Boolean IsPointInIsActiveTag(YTag** tag, Point* where);
// The control's bounds, else the dialog item's, else the stored rectangle
// (local).
void YellowTagRect(Rect* result, YTag** tag);
void HideYellowTag();
// The tag shown now (null at rest) and the tick count of the last tag shown
// (0 once hidden).
YTag** YTMShownYellowTag();
UInt32 YTMLastYellowTagTicks();
