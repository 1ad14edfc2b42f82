// SPDX-License-Identifier: GPL-3.0-or-later
// The control record, the interface every kind of control implements, and
// the helpers the Control Manager's units share.
#pragma once

#include <toolbox/Controls.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class ControlDefinition;

struct OpaqueControlRef {
  WindowRef window = nullptr;
  ControlRef super = nullptr;  // null for a root control
  std::vector<ControlRef> subs;  // drawing order
  std::unique_ptr<ControlDefinition> def;
  SInt16 procID = 0;
  Rect bounds{};
  std::string title;  // Mac Roman, at most 255 bytes
  SInt32 value = 0;
  SInt32 minimum = 0;
  SInt32 maximum = 0;
  bool visible = true;
  bool active = true;  // this control's own activity; see IsControlActive
  ControlPartCode hilite = kControlNoPart;
  long refCon = 0;
  ControlActionUPP action = nullptr;
  ControlID id{};
  UInt32 command = 0;
  ControlFontStyleRec style{};  // flags 0: the defaults
  EventTargetRef target = nullptr;
  std::vector<std::uint8_t> help;  // the help tag's content (Help Manager); empty: none
};

// What makes a control a button, a slider, an edit field...: drawing,
// hit-testing, tracking, keys and the kind's own tagged data. One object per
// control, owning the kind's state. Drawing calls come with the window's
// port current and clipped (see ControlPortScope).
class ControlDefinition {
 public:
  virtual ~ControlDefinition() = default;
  virtual UInt32 Features(ControlRef c) const { return 0; }
  virtual void Draw(ControlRef c) {}
  // The part under a local point; called only for visible, active controls.
  virtual ControlPartCode HitTest(ControlRef c, Point where) { return kControlNoPart; }
  // Follows the mouse after a press in part; the default highlights the
  // part while the mouse is in it (TrackHighlightedPart).
  virtual ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action);
  virtual ControlPartCode Key(ControlRef c, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers) {
    return kControlNoPart;
  }
  virtual void Idle(ControlRef c) {}
  virtual void Activate(ControlRef c, bool active) {}
  // Takes (a part other than kControlFocusNoPart) or gives up the focus;
  // the focused part, kControlFocusNoPart when the control holds no focus.
  virtual ControlPartCode Focus(ControlRef c, ControlFocusPart part) { return kControlFocusNoPart; }
  virtual OSErr SetData(ControlRef c, ControlPartCode part, ResType tag, Size size, const void* data) {
    return errDataNotSupported;
  }
  // Copies at most bufferSize bytes into buffer (may be null) and reports
  // the data's size.
  virtual OSErr GetData(ControlRef c, ControlPartCode part, ResType tag, Size bufferSize, void* buffer,
                        Size* actualSize) {
    return errDataNotSupported;
  }
  // The area the control draws in: its bounds, and more for looks that
  // reach outside them (the default button's ring).
  virtual Rect DrawnArea(ControlRef c) const;
  // The bounds that show the control whole (drawn with its port current).
  virtual Rect BestRect(ControlRef c) const { return c->bounds; }
};

// ---- Kinds ------------------------------------------------------------------

// The definition of a procID (see Controls.h), made after the record's
// value, minimum, maximum and title are set; it may reinterpret them. Null
// for an unknown procID.
std::unique_ptr<ControlDefinition> MakeControlDefinition(ControlRef c, SInt16 procID);
// The root control's definition; it keeps the window's focus and buttons.
std::unique_ptr<ControlDefinition> MakeRootDefinition();
struct RootState {
  bool explicitRoot = false;  // CreateRootControl was called
  ControlRef focus = nullptr;
  ControlRef defaultButton = nullptr;
  ControlRef cancelButton = nullptr;
};
RootState* RootStateOf(ControlRef root);

// ---- Shared helpers ------------------------------------------------------------

// The control when it is live, else null.
ControlRef LiveControl(ControlRef c);
ControlRef WindowRoot(WindowRef window);
// The control and the controls it embeds, in drawing order.
std::vector<ControlRef> Subtree(ControlRef c);
// Takes a control that is not a root from its embedder into container, as
// its last sub-control; no check that container embeds.
void MoveIntoContainer(ControlRef c, ControlRef container);
// Every control of the window in drawing order (the root first).
std::vector<ControlRef> ControlsInDrawingOrder(WindowRef window);
// Erases the area the visible control draws in and invalidates it.
void EraseControlArea(ControlRef c);
// Changes the control's own activity, telling the controls whose activity
// follows (kControlWantsActivate), and redraws it.
void ChangeActivity(ControlRef c, bool active);
// Sets the value, pinned to the range.
void SetValuePinned(ControlRef c, SInt32 value);
// The default tracking: highlights part while the mouse stays in it and
// calls the action procedure at the press and at each mouse event there;
// part when the button goes up in it, else 0.
ControlPartCode TrackHighlightedPart(ControlRef c, ControlPartCode part, ControlActionUPP action);
// Takes the next tracked mouse event in the control's window: false when
// the press ended (*where is then where it went up; *cancelled for Escape).
bool NextTrackingPoint(ControlRef c, Point* where, bool* cancelled);
// Highlights the button for 8 ticks, as Return does for a default button.
void FlashButton(ControlRef c);
// Sends kEventControlHit and, when nobody takes it, the control's command.
void SendControlHit(ControlRef c, ControlPartCode part, EventModifiers modifiers);
// The window's hooks (Windows.h): a click in the content, a key, the
// window's activation.
bool HandleContentClick(WindowRef window, Point where, EventModifiers modifiers);
bool HandleWindowKey(WindowRef window, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers);
void HandleWindowActivation(WindowRef window, bool active);
// Copies a byte string out as tagged data.
OSErr CopyOutData(const void* bytes, Size size, Size bufferSize, void* buffer, Size* actualSize);
// Reads a fixed-size tagged value: errDataSizeMismatch unless size matches.
template <typename T>
OSErr ReadInData(Size size, const void* data, T* out) {
  if (size != Size(sizeof(T)) || !data) return errDataSizeMismatch;
  std::memcpy(out, data, sizeof(T));
  return noErr;
}
template <typename T>
OSErr WriteOutData(const T& value, Size bufferSize, void* buffer, Size* actualSize) {
  return CopyOutData(&value, Size(sizeof(T)), bufferSize, buffer, actualSize);
}
