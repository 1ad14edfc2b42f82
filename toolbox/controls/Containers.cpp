// SPDX-License-Identifier: GPL-3.0-or-later
// Controls that hold others or leave their look to the program: the root
// control of a window, group boxes and user panes.
#include "ControlDrawing.h"
#include "ControlKinds.h"

using namespace controlsdraw;

namespace {

// The root adds no drawing of its own. It carries the RootState that RootStateOf hands out, which
// therefore lives exactly as long as this definition.
class RootDefinition : public ControlDefinition {
 public:
  UInt32 Features(ControlRef) const override { return kControlSupportsEmbedding; }
  RootState state;
};

class GroupBox : public ControlDefinition {
 public:
  explicit GroupBox(bool primary) : primary_(primary) {}

  UInt32 Features(ControlRef) const override { return kControlSupportsEmbedding; }

  // A frame whose top edge runs through the middle of the title's line.
  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    SInt16 line = LineHeight();
    Rect frame = c->bounds;
    // With a line height of 16 and a top of 100, the frame starts at 108. Without a title it uses
    // the full bounds.
    if (!c->title.empty()) frame.top = SInt16(frame.top + line / 2);
    // Secondary boxes have the lighter frame even when active, and inactive primary boxes share
    // it.
    const RGBColor& colour = IsControlActive(c) && primary_ ? kBorder : kTrack;
    TBFrameSmoothRoundRect(&frame, 4, 1, &colour);
    if (c->title.empty()) return;
    SInt16 width = TextWidth(c->title.data(), 0, SInt16(c->title.size()));
    // Leaves a gap of 2 pixels on either side of the text. With the left bound at 10 and a title
    // 50 wide, 18 to 72 is erased and the text runs from 20 to 70.
    Rect title{c->bounds.top, SInt16(c->bounds.left + 8), SInt16(c->bounds.top + line),
               SInt16(c->bounds.left + 12 + width)};
    // Cuts the frame's top edge where the title goes, so it must come after the frame is drawn and
    // before the text.
    EraseRect(&title);
    RGBForeColor(&style.fore);
    title.left = SInt16(title.left + 2);
    DrawTextLine(c->title, title, teFlushLeft);
  }

 private:
  bool primary_;
};

// Everything a user pane does, it does through the program's procedures
// (data tags 'draw', 'hitt', 'trak', 'idle', 'keyd', 'acti', 'foci'); its
// features come from its initial value.
class UserPane : public ControlDefinition {
 public:
  // The features are fixed at creation. Installing a procedure later doesn't add to them.
  explicit UserPane(UInt32 features) : features_(features) {}

  UInt32 Features(ControlRef) const override { return features_; }

  void Draw(ControlRef c) override {
    if (draw_) draw_(c, kControlEntireControl);
  }

  ControlPartCode HitTest(ControlRef c, Point where) override {
    return hitTest_ ? hitTest_(c, where) : ControlPartCode(kControlNoPart);
  }

  ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) override {
    // Both the feature bit and a procedure are needed; with either one missing, the standard
    // tracking runs. The procedure is not told which part was hit.
    if ((features_ & kControlHandlesTracking) && tracking_) return tracking_(c, start, action);
    return ControlDefinition::Track(c, start, part, action);
  }

  ControlPartCode Key(ControlRef c, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers) override {
    return keyDown_ ? keyDown_(c, keyCode, charCode, SInt16(modifiers)) : ControlPartCode(kControlNoPart);
  }

  void Idle(ControlRef c) override {
    if (idle_) idle_(c);
  }

  void Activate(ControlRef c, bool active) override {
    if (activate_) activate_(c, active);
  }

  ControlPartCode Focus(ControlRef c, ControlFocusPart part) override {
    return focus_ ? focus_(c, part) : ControlPartCode(kControlFocusNoPart);
  }

  // Storing a null procedure brings back the default, because each method tests its pointer before
  // calling it. Unlike a bevel button, a pane isn't redrawn after a change, so a program that
  // installs a new draw procedure has to redraw it itself.
  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    switch (tag) {
      case kControlUserPaneDrawProcTag: return ReadInData(size, data, &draw_);
      case kControlUserPaneHitTestProcTag: return ReadInData(size, data, &hitTest_);
      case kControlUserPaneTrackingProcTag: return ReadInData(size, data, &tracking_);
      case kControlUserPaneIdleProcTag: return ReadInData(size, data, &idle_);
      case kControlUserPaneKeyDownProcTag: return ReadInData(size, data, &keyDown_);
      case kControlUserPaneActivateProcTag: return ReadInData(size, data, &activate_);
      case kControlUserPaneFocusProcTag: return ReadInData(size, data, &focus_);
      default: return errDataNotSupported;
    }
  }

  // Returns the pointer as stored, which is null until the program has set one.
  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    switch (tag) {
      case kControlUserPaneDrawProcTag: return WriteOutData(draw_, bufferSize, buffer, actualSize);
      case kControlUserPaneHitTestProcTag: return WriteOutData(hitTest_, bufferSize, buffer, actualSize);
      case kControlUserPaneTrackingProcTag: return WriteOutData(tracking_, bufferSize, buffer, actualSize);
      case kControlUserPaneIdleProcTag: return WriteOutData(idle_, bufferSize, buffer, actualSize);
      case kControlUserPaneKeyDownProcTag: return WriteOutData(keyDown_, bufferSize, buffer, actualSize);
      case kControlUserPaneActivateProcTag: return WriteOutData(activate_, bufferSize, buffer, actualSize);
      case kControlUserPaneFocusProcTag: return WriteOutData(focus_, bufferSize, buffer, actualSize);
      default: return errDataNotSupported;
    }
  }

 private:
  UInt32 features_;
  ControlUserPaneDrawUPP draw_ = nullptr;
  ControlUserPaneHitTestUPP hitTest_ = nullptr;
  ControlUserPaneTrackingUPP tracking_ = nullptr;
  ControlUserPaneIdleUPP idle_ = nullptr;
  ControlUserPaneKeyDownUPP keyDown_ = nullptr;
  ControlUserPaneActivateUPP activate_ = nullptr;
  ControlUserPaneFocusUPP focus_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlDefinition> MakeRootDefinition() { return std::make_unique<RootDefinition>(); }

// The cast gives null for a control of another kind, so callers can use this to tell whether a
// control is a root. The control itself must not be null. The result points into the root's
// definition and must not be kept after the root is disposed of.
RootState* RootStateOf(ControlRef root) {
  auto* def = dynamic_cast<RootDefinition*>(root->def.get());
  return def ? &def->state : nullptr;
}

std::unique_ptr<ControlDefinition> MakeGroupBox(ControlRef c, SInt16 variation) {
  // The variation counts from the primary proc ID, so it is compared with the distance between the
  // two IDs. Anything but the secondary variation makes a primary box.
  bool primary = variation != kControlGroupBoxSecondaryTextTitleProc - kControlGroupBoxTextTitleProc;
  return std::make_unique<GroupBox>(primary);
}

std::unique_ptr<ControlDefinition> MakeUserPane(ControlRef c, SInt16 variation) {
  // The initial value carries the features; the value itself starts at 0.
  auto features = UInt32(UInt16(c->value));
  // Must come after the features are read from the value. They were narrowed to 16 bits without a
  // sign first, so a value of -32767 gives 0x8001 and not 0xFFFF8001; bits above the low 16 can't
  // be requested this way.
  c->value = c->minimum = c->maximum = 0;
  return std::make_unique<UserPane>(features);
}
