// SPDX-License-Identifier: GPL-3.0-or-later
// Window and dialog base classes: a window or dialog of the system as an
// object whose virtual operations receive the platform's events. TWindow
// wraps a window and its event handler, BaseWindow adds the operations of a
// classic window (clicks, keys, menus, dragging), and BaseDialog wraps a
// dialog built from its 'DLOG' resource, gives its items the control ID
// ('asmp', item number) and turns control hits into item hits.
//
// A wrapped window carries its object in its reference constant, is of
// window kind 2001 and uses the standard window handler; the one handler
// routine shared by all windows calls the object's HandleEvent.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Menus.h>

constexpr SInt16 kWrappedWindowKind = 2001;
// What the window kind becomes after a Dialog Manager call of a BaseDialog.
constexpr SInt16 kDialogCalledWindowKind = 2000;
constexpr OSType kItemControlSignature = FourCC("asmp");
// The control ID of a radio-button group whose buttons keep no item ID.
constexpr ControlID kRadioGroupID{FourCC("appl"), FourCC("rgrp")};

class TWindow {
 public:
  TWindow() = default;
  // A new window (invisible, as CreateNewWindow makes it), wrapped; without
  // a window when it cannot be made.
  TWindow(WindowClass windowClass, WindowAttributes attributes, const Rect& bounds);
  explicit TWindow(WindowRef window);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  // Hides the window and deletes the object (which must have been made
  // with new).
  virtual void Close();
  virtual void Show();
  virtual void Hide();
  virtual void Draw() {}
  virtual void Activated() {}
  virtual void Deactivated() {}
  virtual void Moved() {}
  virtual void Resized() {}
  // (0, 0): no ideal size.
  virtual Point GetIdealSize() { return Point{0, 0}; }
  virtual bool UpdateCommandStatus(UInt32 command);
  virtual bool HandleCommand(UInt32 command);
  virtual OSStatus HandleEvent(EventHandlerCallRef call, EventRef event);

  CGrafPtr GetPort() const { return port_; }
  WindowRef GetWindowRef() const { return window_; }
  OSStatus SetTitle(CFStringRef title);
  OSStatus CopyTitle(CFStringRef* title) const;
  bool IsVisible() const;
  void Select();
  // Moves without bringing the window to the front.
  void MoveTopLeftOfContentTo(SInt16 h, SInt16 v);
  void SetContentSize(SInt16 width, SInt16 height);
  void InvalidateArea(RgnHandle region);
  void InvalidateArea(const Rect& area);
  void ValidateArea(RgnHandle region);
  void ValidateArea(const Rect& area);
  // Sends the window its update event at once when one is pending.
  void UpdateNow();
  OSStatus SetDefaultButton(ControlRef button);
  OSStatus SetCancelButton(ControlRef button);
  OSStatus RegisterForEvents(UInt32 count, const EventTypeSpec* types);
  OSStatus UnregisterForEvents(UInt32 count, const EventTypeSpec* types);
  // The control of that ID acted on; the lookup's error otherwise.
  OSStatus EnableControlByID(const ControlID& id);
  OSStatus DisableControlByID(const ControlID& id);
  OSStatus ShowControlByID(const ControlID& id);
  OSStatus HideControlByID(const ControlID& id);
  // Forgets the window and its port without disposing of them.
  void PlatformWindowDisposed();
  void InitWithPlatformWindow(WindowRef window);

 private:
  WindowRef window_ = nullptr;
  CGrafPtr port_ = nullptr;
  EventHandlerRef handler_ = nullptr;
};

class BaseWindow : public TWindow {
 public:
  BaseWindow(WindowClass windowClass, WindowAttributes attributes, const Rect& bounds);
  explicit BaseWindow(WindowRef window);
  // From the 'WIND' resource, in front of all windows.
  explicit BaseWindow(SInt16 windowID);
  // Removes the window's own menu from the menu bar. A destructor sees
  // BaseWindow's GetMyMenu, so a subclass with a menu removes it itself.
  ~BaseWindow() override;

  // Resizes the content, the added area to be updated.
  virtual void Resize(SInt16 width, SInt16 height);
  virtual SInt16 HandleClick(EventRecord&) { return 0; }
  virtual void AdjustMenus() {}
  virtual void HandleMenuSelection(SInt16, SInt16) {}
  virtual void HandleKeyDown(EventRecord&) {}
  // Drags the window within the desktop.
  virtual void DoDragClick(EventRecord* event);
  virtual MenuRef GetMyMenu() { return nullptr; }

 protected:
  BaseWindow() = default;
};

class BaseDialog : public BaseWindow {
 public:
  // The dialog of 'DLOG' dialogID, in front of all windows, wrapped; the
  // control hits and raw key-downs registered; every item given its ID.
  // GetDialog() is null when the dialog could not be made.
  explicit BaseDialog(SInt16 dialogID);
  ~BaseDialog() override;

  static DialogRef GetDialog(SInt16 dialogID);
  DialogRef GetDialog() const { return dialog_; }
  // Gives items first to last (-1: the last item) the ID ('asmp', item),
  // except radio buttons left to a radio group (kRadioGroupID) that do not
  // toggle themselves.
  void InitItems(SInt16 first, SInt16 last);

  void Activated() override;
  void Deactivated() override;
  OSStatus HandleEvent(EventHandlerCallRef call, EventRef event) override;
  SInt16 HandleClick(EventRecord& event) override;
  void HandleKeyDown(EventRecord& event) override;
  virtual void Update(EventRecord& event);
  // The hook of subclasses: an item was hit.
  virtual SInt16 HandleItemHit(SInt16) { return 0; }

 private:
  // One DialogSelect with the window marked as a dialog's.
  bool CallDialogManager(const EventRecord& event, DialogItemIndex* item);
  void SendActivate(bool active);

  DialogRef dialog_ = nullptr;
};
