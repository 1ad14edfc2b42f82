// SPDX-License-Identifier: GPL-3.0-or-later
// The custom-control base: user-pane procedures created by feature bits,
// installed on the bound control, and routed to the linked object.
#include <widgetry/CustomControl.h>

// Adapts platform user-pane controls to C++ objects. Construction creates the callback UPPs chosen
// by features_, and binding a control, in the constructor or later through SetControlHandle, hands
// them to that control. When the platform calls back, a static procedure recovers the object from
// the control's reference value and forwards to its handler, doing nothing or returning 0 if there
// is none. The object owns the UPPs until its destructor disposes of them, so creation must
// precede installation.
KVSACustomControl::KVSACustomControl(short features) : features_(features) {
  SetSignature(kQCustomSignature);
  newUPPs();
}

// The UPPs must exist before installUPPs runs, because Install skips null ones.
KVSACustomControl::KVSACustomControl(ControlRef control, short item, short features)
    : QMsgBase(control, item), control_(control), features_(features) {
  SetSignature(kQCustomSignature);
  newUPPs();
  installUPPs();
}

KVSACustomControl::~KVSACustomControl() { disposeUPPs(); }

// control_ has to change before installUPPs, which reads it. The existing UPPs are reused for the
// new control, and a null control installs nothing.
void KVSACustomControl::SetControlHandle(ControlRef control) {
  QMsgBase::SetControlHandle(control);
  control_ = control;
  installUPPs();
}

ControlPartCode KVSACustomControl::HitTest(Point where) {
  Rect bounds;
  // Bounds leaves the rectangle unset when no control is bound; the short-circuit keeps PtInRect
  // from reading it then.
  return Bounds(&bounds) && PtInRect(where, &bounds) ? 1 : 0;
}

bool KVSACustomControl::Bounds(Rect* bounds) const {
  if (control_ == nullptr) return false;
  GetControlBounds(control_, bounds);
  return true;
}

// The signature set by the constructors guards the downcast: an object with a different signature
// gives null, as does a control without an object.
KVSACustomControl* KVSACustomControl::FromControl(ControlRef control) {
  QMsgBase* object = QMsgBase::FromControl(control);
  if (object == nullptr || object->GetSignature() != kQCustomSignature) return nullptr;
  return static_cast<KVSACustomControl*>(object);
}

// Drawing and hit testing need no feature bit. The focus bit creates two UPPs, since key presses
// and focus changes go together.
void KVSACustomControl::newUPPs() {
  draw_ = NewControlUserPaneDrawUPP(MyUserPaneDrawProc);
  hitTest_ = NewControlUserPaneHitTestUPP(MyUserPaneHitTestProc);
  if (features_ & kQFeatureTracking) tracking_ = NewControlUserPaneTrackingUPP(MyUserPaneTrackingProc);
  if (features_ & kQFeatureIdle) idle_ = NewControlUserPaneIdleUPP(MyUserPaneIdleProc);
  if (features_ & kQFeatureFocus) {
    keyDown_ = NewControlUserPaneKeyDownUPP(MyUserPaneKeyDownProc);
    focus_ = NewControlUserPaneFocusUPP(MyUserPaneFocusProc);
  }
  if (features_ & kQFeatureActivate) activate_ = NewControlUserPaneActivateUPP(MyUserPaneActivateProc);
}

namespace {
template <typename Proc>
void Install(ControlRef control, ResType tag, Proc proc, bool wanted) {
  // SetControlData receives the address of proc because the data it stores is the UPP itself, so
  // the size is that of a pointer.
  if (proc != nullptr && wanted) SetControlData(control, 0, tag, sizeof proc, &proc);
}
}  // namespace

void KVSACustomControl::installUPPs() {
  if (control_ == nullptr) return;
  // Two sets of bits must agree for an optional procedure: features_ decided whether its UPP was
  // created, and the control's own features decide whether it is installed. If the query leaves
  // this at 0, only drawing and hit testing are installed.
  UInt32 features = 0;
  GetControlFeatures(control_, &features);
  Install(control_, kControlUserPaneDrawProcTag, draw_, true);
  Install(control_, kControlUserPaneHitTestProcTag, hitTest_, true);
  Install(control_, kControlUserPaneTrackingProcTag, tracking_, features & kQFeatureTracking);
  Install(control_, kControlUserPaneIdleProcTag, idle_, features & kQFeatureIdle);
  Install(control_, kControlUserPaneKeyDownProcTag, keyDown_, features & kQFeatureFocus);
  Install(control_, kControlUserPaneFocusProcTag, focus_, features & kQFeatureFocus);
  Install(control_, kControlUserPaneActivateProcTag, activate_, features & kQFeatureActivate);
}

void KVSACustomControl::disposeUPPs() {
  if (draw_) DisposeControlUserPaneDrawUPP(draw_);
  if (hitTest_) DisposeControlUserPaneHitTestUPP(hitTest_);
  if (tracking_) DisposeControlUserPaneTrackingUPP(tracking_);
  if (idle_) DisposeControlUserPaneIdleUPP(idle_);
  if (keyDown_) DisposeControlUserPaneKeyDownUPP(keyDown_);
  if (activate_) DisposeControlUserPaneActivateUPP(activate_);
  if (focus_) DisposeControlUserPaneFocusUPP(focus_);
  // Clearing the fields makes a repeated call harmless and stops Install from passing on a
  // disposed UPP.
  draw_ = nullptr;
  hitTest_ = nullptr;
  tracking_ = nullptr;
  idle_ = nullptr;
  keyDown_ = nullptr;
  activate_ = nullptr;
  focus_ = nullptr;
}

namespace {
// The object behind a platform call: the control's reference value.
KVSACustomControl* Target(ControlRef control) {
  if (control == nullptr) return nullptr;
  return reinterpret_cast<KVSACustomControl*>(GetControlReference(control));
}
}  // namespace

void KVSACustomControl::MyUserPaneDrawProc(ControlRef control, SInt16 part) {
  if (auto* o = Target(control)) o->Draw(part);
}

ControlPartCode KVSACustomControl::MyUserPaneHitTestProc(ControlRef control, Point where) {
  auto* o = Target(control);
  return o ? o->HitTest(where) : 0;
}

// The action UPP is ignored; tracking is left entirely to the object's Tracking.
ControlPartCode KVSACustomControl::MyUserPaneTrackingProc(ControlRef control, Point where, ControlActionUPP) {
  auto* o = Target(control);
  return o ? o->Tracking(where) : 0;
}

void KVSACustomControl::MyUserPaneIdleProc(ControlRef control) {
  if (auto* o = Target(control)) o->Idle();
}

ControlPartCode KVSACustomControl::MyUserPaneKeyDownProc(ControlRef control, SInt16 keyCode, SInt16 charCode,
                                                         SInt16 modifiers) {
  if (auto* o = Target(control)) o->KeyDown(keyCode, charCode, modifiers);
  return 0;
}

void KVSACustomControl::MyUserPaneActivateProc(ControlRef control, Boolean activating) {
  if (auto* o = Target(control)) o->Activate(activating);
}

ControlPartCode KVSACustomControl::MyUserPaneFocusProc(ControlRef control, ControlFocusPart action) {
  if (auto* o = Target(control)) o->Focus(action);
  return 0;
}
