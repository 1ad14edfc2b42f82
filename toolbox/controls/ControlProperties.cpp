// SPDX-License-Identifier: GPL-3.0-or-later
// The properties every control has: visibility, activity, highlight, value
// and range, title, reference, action, IDs and command, place, font style
// and the dispatch of tagged data to the kinds.
#include "ControlDrawing.h"
#include "ControlRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Limits instead of wrapping: 40000 becomes 32767, where a plain cast would turn negative.
SInt16 To16(SInt32 v) {
  return SInt16(std::clamp<SInt32>(v, std::numeric_limits<SInt16>::min(), std::numeric_limits<SInt16>::max()));
}

// A new range (minimum not above maximum), the value pinned into it.
void SetRange(ControlRef c, SInt32 minimum, SInt32 maximum) {
  c->minimum = minimum;
  c->maximum = maximum;
  // The value is pinned after both limits are in place; a value of 50 in a new range of 0 to 20
  // becomes 20.
  SetValuePinned(c, c->value);
  Draw1Control(c);
}

// Gives the control new bounds; what it embeds moves along.
void Place(ControlRef c, const Rect& bounds) {
  // The shift is that of the top left corner, so a change of size alone leaves embedded controls
  // where they are. Moving the left edge from 10 to 30 shifts them by 20.
  SInt16 dh = SInt16(bounds.left - c->bounds.left), dv = SInt16(bounds.top - c->bounds.top);
  for (ControlRef sub : Subtree(c)) OffsetRect(&sub->bounds, dh, dv);
  // Stored last, because the shift is worked out from the old bounds, and so that the new
  // rectangle stands whatever the loop did.
  c->bounds = bounds;
}

// Places the control and draws it there, its old place erased.
void Relocate(ControlRef c, const Rect& bounds) {
  bool shown = IsControlVisible(c);
  // Must come before Place: the area to erase is worked out from the control's present position.
  if (shown) EraseControlArea(c);
  Place(c, bounds);
  if (shown) Draw1Control(c);
}

}  // namespace

// ---- Shared helpers -------------------------------------------------------------

void EraseControlArea(ControlRef c) {
  // The kind says how far it draws, which need not be the same as its bounds.
  Rect area = c->def->DrawnArea(c);
  {
    // The inner block ends the scope, and so restores the port, before the window's area is
    // invalidated. Erasing clears the pixels at once; invalidating gets whatever lies there
    // redrawn at the next update.
    controlsdraw::ControlPortScope scope(c);
    EraseRect(&area);
  }
  InvalWindowRect(c->window, &area);
}

void ChangeActivity(ControlRef c, bool active) {
  std::vector<ControlRef> tree = Subtree(c);
  std::vector<bool> before;
  // Taken before the flag changes, because activity is inherited: one flag can change the state of
  // the whole subtree. A control whose own flag is off stays inactive either way and is not told.
  for (ControlRef x : tree) before.push_back(IsControlActive(x));
  c->active = active;
  for (size_t i = 0; i < tree.size(); ++i) {
    ControlRef x = tree[i];
    // If c sits inside an inactive embedder, nothing really changes below it, so no Activate call
    // is made.
    if (before[i] != IsControlActive(x) && (x->def->Features(x) & kControlWantsActivate)) {
      x->def->Activate(x, !before[i]);
    }
  }
  if (LiveControl(c)) Draw1Control(c);
}

void SetValuePinned(ControlRef c, SInt32 value) {
  // std::clamp needs minimum not above maximum, which is why the range setters below move the
  // other limit along when necessary.
  c->value = std::clamp(value, c->minimum, c->maximum);
}

OSErr CopyOutData(const void* bytes, Size size, Size bufferSize, void* buffer, Size* actualSize) {
  // Reports the full size even when less is copied, and a null buffer just asks for the size. For
  // 24 bytes and a buffer of 10, 10 are copied, 24 is reported and the result is still noErr.
  if (actualSize) *actualSize = size;
  if (buffer && bufferSize > 0) std::memcpy(buffer, bytes, size_t(std::min(size, bufferSize)));
  return noErr;
}

// ---- Visibility, activity, highlight -------------------------------------------

void ShowControl(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  // Tests the control's own flag, not whether it can be seen: inside a hidden embedder the flag is
  // still set and takes effect once the embedder is shown.
  if (!c || c->visible) return;
  c->visible = true;
  Draw1Control(c);
}

void HideControl(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  if (!c || !c->visible) return;
  // Erased while the flag is still on, since IsControlVisible would be false afterwards. Inside a
  // hidden embedder there is nothing on screen to erase.
  if (IsControlVisible(c)) EraseControlArea(c);
  c->visible = false;
}

bool IsControlVisible(ControlRef inControl) {
  ControlRef c = LiveControl(inControl);
  if (!c) return false;
  // The control and every embedder above it must be visible; one hidden ancestor is enough to hide
  // it.
  for (; c; c = c->super) {
    if (!c->visible) return false;
  }
  return true;
}

OSErr ActivateControl(ControlRef inControl) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  // Compares the control's own flag, so a control can be switched on under an inactive embedder
  // and still count as inactive until that one is active too.
  if (!c->active) ChangeActivity(c, true);
  return noErr;
}

OSErr DeactivateControl(ControlRef inControl) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (c->active) ChangeActivity(c, false);
  return noErr;
}

bool IsControlActive(ControlRef inControl) {
  ControlRef c = LiveControl(inControl);
  if (!c) return false;
  for (; c; c = c->super) {
    if (!c->active) return false;
  }
  return true;
}

void HiliteControl(ControlRef theControl, ControlPartCode hiliteState) {
  ControlRef c = LiveControl(theControl);
  if (!c) return;
  // These two codes stand for a state rather than a part. They go to the active flag and leave the
  // stored highlight as it was.
  if (hiliteState == kControlDisabledPart || hiliteState == kControlInactivePart) {
    DeactivateControl(c);
    return;
  }
  c->hilite = hiliteState;
  if (c->active) {
    Draw1Control(c);
  } else {
    // Any other code, kControlNoPart included, makes an inactive control active again.
    // ChangeActivity does the drawing, so it isn't drawn twice.
    ChangeActivity(c, true);
  }
}

ControlPartCode GetControlHilite(ControlRef control) {
  ControlRef c = LiveControl(control);
  if (!c) return kControlNoPart;
  // An inactive embedder also gives kControlInactivePart here, whatever highlight is stored.
  return IsControlActive(c) ? c->hilite : ControlPartCode(kControlInactivePart);
}

// ---- Values and titles -----------------------------------------------------------

void SetControl32BitValue(ControlRef theControl, SInt32 newValue) {
  ControlRef c = LiveControl(theControl);
  if (!c) return;
  SetValuePinned(c, newValue);
  Draw1Control(c);
}

SInt32 GetControl32BitValue(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  return c ? c->value : 0;
}

void SetControl32BitMinimum(ControlRef theControl, SInt32 newMinimum) {
  // A minimum above the maximum pulls the maximum up: setting 20 on a range of 0 to 10 gives 20 to
  // 20, and the value becomes 20.
  if (ControlRef c = LiveControl(theControl)) SetRange(c, newMinimum, std::max(c->maximum, newMinimum));
}

SInt32 GetControl32BitMinimum(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  return c ? c->minimum : 0;
}

void SetControl32BitMaximum(ControlRef theControl, SInt32 newMaximum) {
  // The mirror case: a maximum of -5 on a range of 0 to 10 gives -5 to -5.
  if (ControlRef c = LiveControl(theControl)) SetRange(c, std::min(c->minimum, newMaximum), newMaximum);
}

SInt32 GetControl32BitMaximum(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  return c ? c->maximum : 0;
}

void SetControlValue(ControlRef theControl, SInt16 newValue) { SetControl32BitValue(theControl, newValue); }
// The control keeps 32-bit values; the 16-bit getters only limit what they report, so 100000 reads
// as 32767 and stays stored in full.
SInt16 GetControlValue(ControlRef theControl) { return To16(GetControl32BitValue(theControl)); }
void SetControlMinimum(ControlRef theControl, SInt16 newMinimum) { SetControl32BitMinimum(theControl, newMinimum); }
SInt16 GetControlMinimum(ControlRef theControl) { return To16(GetControl32BitMinimum(theControl)); }
void SetControlMaximum(ControlRef theControl, SInt16 newMaximum) { SetControl32BitMaximum(theControl, newMaximum); }
SInt16 GetControlMaximum(ControlRef theControl) { return To16(GetControl32BitMaximum(theControl)); }

void SetControlTitle(ControlRef theControl, ConstStr255Param title) {
  ControlRef c = LiveControl(theControl);
  if (!c) return;
  // A Pascal string has its length in the first byte and its text after it, so at most 255
  // characters arrive. Null empties the title.
  c->title = title ? std::string(reinterpret_cast<const char*>(title + 1), title[0]) : std::string();
  Draw1Control(c);
}

void GetControlTitle(ControlRef theControl, Str255 title) {
  ControlRef c = LiveControl(theControl);
  if (!title) return;
  title[0] = c ? UInt8(c->title.size()) : 0;
  if (c) std::memcpy(title + 1, c->title.data(), c->title.size());
}

void SetControlReference(ControlRef theControl, long data) {
  if (ControlRef c = LiveControl(theControl)) c->refCon = data;
}

long GetControlReference(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  return c ? c->refCon : 0;
}

void SetControlAction(ControlRef theControl, ControlActionUPP actionProc) {
  if (ControlRef c = LiveControl(theControl)) c->action = actionProc;
}

ControlActionUPP GetControlAction(ControlRef theControl) {
  ControlRef c = LiveControl(theControl);
  return c ? c->action : nullptr;
}

OSStatus SetControlID(ControlRef inControl, const ControlID* inID) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!inID) return paramErr;
  c->id = *inID;
  return noErr;
}

OSStatus GetControlID(ControlRef inControl, ControlID* outID) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outID) return paramErr;
  *outID = c->id;
  return noErr;
}

OSStatus GetControlByID(WindowRef inWindow, const ControlID* inID, ControlRef* outControl) {
  if (!inID || !outControl) return paramErr;
  *outControl = nullptr;
  for (ControlRef c : ControlsInDrawingOrder(inWindow)) {
    // The root is passed over. If several controls share an ID, the first in drawing order is
    // returned.
    if (c->super && c->id.signature == inID->signature && c->id.id == inID->id) {
      *outControl = c;
      return noErr;
    }
  }
  return errUnknownControl;
}

OSStatus SetControlCommandID(ControlRef inControl, UInt32 inCommandID) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  c->command = inCommandID;
  return noErr;
}

OSStatus GetControlCommandID(ControlRef inControl, UInt32* outCommandID) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outCommandID) return paramErr;
  *outCommandID = c->command;
  return noErr;
}

// ---- Place ---------------------------------------------------------------------

void MoveControl(ControlRef theControl, SInt16 h, SInt16 v) {
  ControlRef c = LiveControl(theControl);
  // The root can't be moved or sized on its own: a control without a super is left alone.
  if (!c || !c->super) return;
  Rect bounds = c->bounds;
  OffsetRect(&bounds, SInt16(h - bounds.left), SInt16(v - bounds.top));
  Relocate(c, bounds);
}

void SizeControl(ControlRef theControl, SInt16 w, SInt16 h) {
  ControlRef c = LiveControl(theControl);
  if (!c || !c->super) return;
  Rect bounds = c->bounds;
  bounds.right = SInt16(bounds.left + w);
  bounds.bottom = SInt16(bounds.top + h);
  Relocate(c, bounds);
}

Rect* GetControlBounds(ControlRef control, Rect* bounds) {
  ControlRef c = LiveControl(control);
  if (bounds) *bounds = c ? c->bounds : Rect{0, 0, 0, 0};
  return bounds;
}

void SetControlBounds(ControlRef control, const Rect* bounds) {
  ControlRef c = LiveControl(control);
  // Unlike MoveControl and SizeControl this neither erases nor draws, so the caller has to see to
  // the screen. Embedded controls still move along.
  if (c && c->super && bounds) Place(c, *bounds);
}

OSErr GetBestControlRect(ControlRef inControl, Rect* outRect, SInt16* outBaseLineOffset) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (!outRect) return paramErr;
  {
    const ControlPortScope scope(c);
    *outRect = c->def ? c->def->BestRect(c) : c->bounds;
  }
  if (outBaseLineOffset) *outBaseLineOffset = 0;
  return noErr;
}

// ---- Tagged data ------------------------------------------------------------------

OSErr SetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inSize,
                     const void* inData) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  // The font style belongs to every control, so its tag is handled here and never reaches the
  // kind. If the data can't be read, the error is returned and the old style stays.
  if (inTagName == kControlFontStyleTag) {
    ControlFontStyleRec style;
    OSErr err = ReadInData(inSize, inData, &style);
    if (err == noErr) SetControlFontStyle(c, &style);
    return err;
  }
  return c->def->SetData(c, inPart, inTagName, inSize, inData);
}

OSErr GetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inBufferSize,
                     void* inBuffer, Size* outActualSize) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  if (inTagName == kControlFontStyleTag) return WriteOutData(c->style, inBufferSize, inBuffer, outActualSize);
  return c->def->GetData(c, inPart, inTagName, inBufferSize, inBuffer, outActualSize);
}

OSErr SetControlFontStyle(ControlRef inControl, const ControlFontStyleRec* inStyle) {
  ControlRef c = LiveControl(inControl);
  if (!c) return errUnknownControl;
  // Null resets the style to an empty record instead of leaving it unchanged.
  c->style = inStyle ? *inStyle : ControlFontStyleRec{};
  Draw1Control(c);
  return noErr;
}
