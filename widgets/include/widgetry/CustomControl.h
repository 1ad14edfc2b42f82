// SPDX-License-Identifier: GPL-3.0-or-later
// KVSACustomControl: the base of every control that draws itself. It is a
// message object bound to a platform user-pane control; the base installs
// the user-pane procedures on that control and routes each platform call to
// a virtual operation of the object found in the control's reference value.
//
// Set-up is three steps: construct unbound, LinkControl(dialog item's
// control), then the subclass's own Init. Feature bits chosen by the
// subclass pick the procedures: 0x20 tracking, 0x08 idle, 0x04 key-down and
// focus, 0x10 activate (draw and hit-test always). A procedure is installed
// only when the user pane's own features ask for it too.
//
// Tracking(where) is called once per press on the control; a control that
// follows the mouse loops while StillDown(), yields on every turn
// (MThreadYieldCPU), reads GetMouse, and calls its change hooks. Points are
// local to the control's window.
//
// The owner disposes of (or unlinks) the platform control before deleting
// the object, so that no platform call reaches a destroyed object.
#pragma once

#include <widgetry/MsgObjects.h>

#include <toolbox/Events.h>

constexpr OSType kQCustomSignature = FourCC("qKcc");

enum : UInt16 {
  kQFeatureFocus = 0x04,
  kQFeatureIdle = 0x08,
  kQFeatureActivate = 0x10,
  kQFeatureTracking = 0x20,
};

class KVSACustomControl : public QMsgBase {
 public:
  explicit KVSACustomControl(short features);
  KVSACustomControl(ControlRef control, short item, short features);
  ~KVSACustomControl() override;

  // Binds and installs the procedures on control.
  void SetControlHandle(ControlRef control) override;
  // Drawn controls keep their own values: the platform value is 0.
  SInt32 AdjustControlValue(const void*) override { return 0; }
  void SetMinMaxValues(const void*, const void*) override {}

  virtual void Draw(short part) {}
  // 1 when bound and where lies in the control's bounds.
  virtual ControlPartCode HitTest(Point where);
  virtual ControlPartCode Tracking(Point where) { return 0; }
  virtual void Idle() {}
  virtual ControlPartCode KeyDown(short keyCode, short charCode, short modifiers) { return 0; }
  virtual void Activate(unsigned char activating) {}
  virtual ControlPartCode Focus(short action) { return 0; }
  // 1 when the cursor was set for the spot under the mouse; 0 leaves the
  // caller to set the arrow.
  virtual int SetTheCursor(EventRecord* event) { return 0; }

  short GetFeatures() const { return features_; }
  // The drawn control linked to a platform control, or null when there is
  // none (or the object there is a plain message object).
  static KVSACustomControl* FromControl(ControlRef control);

 protected:
  ControlRef Control() const { return control_; }
  // The control's bounds in window coordinates; false when unbound.
  bool Bounds(Rect* bounds) const;

 private:
  void newUPPs();
  void installUPPs();
  void disposeUPPs();

  static void MyUserPaneDrawProc(ControlRef control, SInt16 part);
  static ControlPartCode MyUserPaneHitTestProc(ControlRef control, Point where);
  static ControlPartCode MyUserPaneTrackingProc(ControlRef control, Point where, ControlActionUPP action);
  static void MyUserPaneIdleProc(ControlRef control);
  static ControlPartCode MyUserPaneKeyDownProc(ControlRef control, SInt16 keyCode, SInt16 charCode,
                                               SInt16 modifiers);
  static void MyUserPaneActivateProc(ControlRef control, Boolean activating);
  static ControlPartCode MyUserPaneFocusProc(ControlRef control, ControlFocusPart action);

  ControlRef control_ = nullptr;
  ControlUserPaneDrawUPP draw_ = nullptr;
  ControlUserPaneHitTestUPP hitTest_ = nullptr;
  ControlUserPaneTrackingUPP tracking_ = nullptr;
  ControlUserPaneIdleUPP idle_ = nullptr;
  ControlUserPaneKeyDownUPP keyDown_ = nullptr;
  ControlUserPaneActivateUPP activate_ = nullptr;
  ControlUserPaneFocusUPP focus_ = nullptr;
  short features_;
};
