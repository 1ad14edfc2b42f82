// SPDX-License-Identifier: GPL-3.0-or-later
// Help tags: the short texts that appear beside a control when the mouse
// rests on it. A control gets its text with HMSetControlHelpContent; a
// window can also answer for any point of its content through a callback
// (HMInstallWindowContentCallback). When the mouse has rested on a control
// or hot rectangle with a text for the tag delay, the tag shows in a help
// window below the pointer: on the desktop a tooltip window, headless a
// window of the screens that pictures show, recorded for tests as an effect
// (UITestDriver.h, kTBEffectHelpTag with the text). It goes when the mouse
// leaves the hot rectangle, a button or key is pressed, its window goes, or
// HMHideTag is called. Everything here belongs to the main thread.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Time.h>
#include <toolbox/Windows.h>

enum : SInt32 { kMacHelpVersion = 3 };

// Kinds of content: none, a length-prefixed string, or an entry of a 'STR#'
// resource.
enum : OSType {
  kHMNoContent = FourCC("none"),
  kHMPascalStrContent = FourCC("pstr"),
  kHMStringResContent = FourCC("str#"),
};

using HMTagDisplaySide = SInt16;
enum : HMTagDisplaySide { kHMDefaultSide = 0 };

struct HMStringResType {
  SInt16 hmmResID;
  SInt16 hmmIndex;
};

struct HMHelpContent {
  OSType contentType;
  union {
    Str255 tagString;
    HMStringResType tagStringRes;
  } u;
};

// The minimum content is the text the tag shows; the maximum (the longer
// text of an expanded tag) is kept and never shown here.
enum { kHMMinimumContentIndex = 0, kHMMaximumContentIndex = 1 };

struct HMHelpContentRec {
  SInt32 version;
  Rect absHotRect;  // global; empty: the control's bounds
  HMTagDisplaySide tagSide;
  HMHelpContent content[2];
};
using HMHelpContentPtr = HMHelpContentRec*;

// The text of a control's tag: the minimum content is read when set ('STR#'
// entries from the resource files open then). noErr; paramErr for a dead
// control, a null record, a version other than kMacHelpVersion or an unknown
// kind; resNotFound when the string list or its entry is missing. Content
// of kind none takes the control's tag away.
OSStatus HMSetControlHelpContent(ControlRef control, const HMHelpContentRec* content);
// The record last set (kind none in both when there is none).
OSStatus HMGetControlHelpContent(ControlRef control, HMHelpContentRec* content);

// A window's own tags: asked with kHMSupplyContent for the point the mouse
// rests on (global) when no control there has a tag of its own; it answers
// kHMContentProvided and fills the record (absHotRect: where the tag holds,
// global), or kHMContentNotProvided. Asked with kHMDisposeContent when the
// tag it gave goes away. Null removes the callback.
using HMContentRequest = SInt16;
enum : HMContentRequest { kHMSupplyContent = 0, kHMDisposeContent = 1 };
using HMContentProvidedType = SInt16;
enum : HMContentProvidedType { kHMContentProvided = 0, kHMContentNotProvided = 1 };
using HMWindowContentProcPtr = OSStatus (*)(WindowRef window, Point globalMouse, HMContentRequest request,
                                            HMContentProvidedType* provided, HMHelpContentPtr content);
using HMWindowContentUPP = HMWindowContentProcPtr;
OSStatus HMInstallWindowContentCallback(WindowRef window, HMWindowContentUPP callback);

// The delay in milliseconds (500 unless set).
OSStatus HMSetTagDelay(Duration delay);
OSStatus HMGetTagDelay(Duration* delay);
// Tags on (the default) or off; off hides the one shown.
OSStatus HMSetHelpTagsDisplayed(Boolean display);
Boolean HMAreHelpTagsDisplayed();
OSStatus HMHideTag();

// The help window of the tag shown now; null when none shows.
WindowRef TBHelpTagWindow();
