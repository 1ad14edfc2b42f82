// SPDX-License-Identifier: GPL-3.0-or-later
// The window and dialog base classes: wrapping a window, the shared event
// handler routine, and the Dialog Manager calls of dialogs.
#include <quasset/WindowBase.h>

#include <toolbox/Events.h>

#include <iterator>

namespace {

// The events the handler is installed for. HandleEvent sees no others unless RegisterForEvents
// adds them, so a new case there needs its kind listed.
constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassWindow, kEventWindowClose},       {kEventClassWindow, kEventWindowActivated},
    {kEventClassWindow, kEventWindowDeactivated}, {kEventClassWindow, kEventWindowDrawContent},
    {kEventClassWindow, kEventWindowBoundsChanged}, {kEventClassWindow, kEventWindowGetIdealSize},
    {kEventClassCommand, kEventCommandProcess},   {kEventClassCommand, kEventCommandUpdateStatus},
};
constexpr EventTypeSpec kDialogEvents[] = {{kEventClassControl, kEventControlHit},
                                           {kEventClassKeyboard, kEventRawKeyDown}};

OSStatus WindowEventHandler(EventHandlerCallRef call, EventRef event, void* object) {
  return static_cast<TWindow*>(object)->HandleEvent(call, event);
}

// The handler routine's callback object, made once and shared by all windows.
EventHandlerUPP SharedHandler() {
  static const EventHandlerUPP upp = NewEventHandlerUPP(WindowEventHandler);
  return upp;
}

// eventNotHandledErr lets the event travel on to the next handler; noErr ends it here.
OSStatus Answer(bool handled) { return handled ? OSStatus(noErr) : OSStatus(eventNotHandledErr); }

// The returned error is that of the lookup; when it fails, act is not run.
template <typename Act>
OSStatus WithControl(WindowRef window, const ControlID& id, Act act) {
  ControlRef control = nullptr;
  const OSStatus err = GetControlByID(window, &id, &control);
  if (err == noErr) act(control);
  return err;
}

}  // namespace

// ---- TWindow --------------------------------------------------------------------

TWindow::TWindow(WindowClass windowClass, WindowAttributes attributes, const Rect& bounds) {
  WindowRef window = nullptr;
  if (CreateNewWindow(windowClass, attributes, &bounds, &window) == noErr) InitWithPlatformWindow(window);
}

TWindow::TWindow(WindowRef window) {
  if (window) InitWithPlatformWindow(window);
}

// The handler goes first so that events sent during disposal do not reach an object already being
// destroyed.
TWindow::~TWindow() {
  if (handler_) RemoveEventHandler(handler_);
  if (window_) DisposeWindow(window_);
}

// The window's reference and port are stored before the handler is installed, because events may
// arrive as soon as it is. The object then owns the window, and its destructor disposes of it.
void TWindow::InitWithPlatformWindow(WindowRef window) {
  window_ = window;
  port_ = GetWindowPort(window);
  SetWindowKind(window, kWrappedWindowKind);
  SetWRefCon(window, reinterpret_cast<long>(this));
  // The standard handler supplies the default behaviour that CallNextEventHandler reaches from
  // HandleEvent.
  ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, 0);
  InstallWindowEventHandler(window, SharedHandler(), UInt32(std::size(kWindowEvents)), kWindowEvents, this, &handler_);
  WindowClass windowClass = 0;
  if (GetWindowClass(window, &windowClass) == noErr && windowClass == kDocumentWindowClass)
    ChangeWindowAttributes(window, kWindowInWindowMenuAttribute, 0);
}

// For a window that something else disposes of: with the references cleared, the destructor
// neither removes the handler nor disposes of the window again.
void TWindow::PlatformWindowDisposed() {
  // The handler went with the window's event target.
  handler_ = nullptr;
  window_ = nullptr;
  port_ = nullptr;
}

// The object must come from new, and no caller may touch it afterwards.
void TWindow::Close() {
  Hide();
  delete this;
}

void TWindow::Show() {
  if (!window_) return;
  ShowWindow(window_);
  AdvanceKeyboardFocus(window_);
}

void TWindow::Hide() {
  if (window_) HideWindow(window_);
}

bool TWindow::UpdateCommandStatus(UInt32 command) {
  if (command != kHICommandClose) return false;
  EnableMenuCommand(nullptr, kHICommandClose);
  return true;
}

// Sends a close event instead of calling Close, so the command takes the same route as the close
// box. That route can delete this object, so after the send the code uses locals alone.
bool TWindow::HandleCommand(UInt32 command) {
  if (command != kHICommandClose || !window_) return false;
  EventRef close = nullptr;
  if (CreateEvent(nullptr, kEventClassWindow, kEventWindowClose, 0, kEventAttributeUserEvent, &close) != noErr)
    return false;
  WindowRef window = window_;
  SetEventParameter(close, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
  SendEventToEventTarget(close, GetWindowEventTarget(window));
  ReleaseEvent(close);
  return true;
}

OSStatus TWindow::HandleEvent(EventHandlerCallRef call, EventRef event) {
  const UInt32 kind = GetEventKind(event);
  if (GetEventClass(event) == kEventClassCommand) {
    HICommand command{};
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) !=
        noErr)
      return eventNotHandledErr;
    if (kind == kEventCommandProcess) return Answer(HandleCommand(command.commandID));
    if (kind == kEventCommandUpdateStatus) return Answer(UpdateCommandStatus(command.commandID));
    return eventNotHandledErr;
  }
  if (GetEventClass(event) != kEventClassWindow) return eventNotHandledErr;
  switch (kind) {
    case kEventWindowDeactivated:
      // The next handler runs first, so the standard processing is done before the object's own.
      CallNextEventHandler(call, event);
      Deactivated();
      return noErr;
    case kEventWindowActivated:
      CallNextEventHandler(call, event);
      Activated();
      return noErr;
    case kEventWindowDrawContent:
      CallNextEventHandler(call, event);
      Draw();
      return noErr;
    case kEventWindowClose:
      Close();
      return noErr;
    case kEventWindowBoundsChanged: {
      UInt32 attributes = 0;
      GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr, &attributes);
      // A change of both size and origin, as when a window grows from its left edge, is reported
      // as Resized alone.
      if (attributes & kWindowBoundsChangeSizeChanged) {
        Resized();
        return noErr;
      }
      if (attributes & kWindowBoundsChangeOriginChanged) {
        Moved();
        return noErr;
      }
      return eventNotHandledErr;
    }
    case kEventWindowGetIdealSize: {
      const Point ideal = GetIdealSize();
      // A zero side means no preference; declining leaves the choice to the standard handling.
      if (ideal.h == 0 || ideal.v == 0) return eventNotHandledErr;
      SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof ideal, &ideal);
      return noErr;
    }
    default:
      return eventNotHandledErr;
  }
}

// The title passes through a Pascal string in MacRoman, so one over 255 bytes or with a character
// outside that encoding returns paramErr and leaves the window's title alone.
OSStatus TWindow::SetTitle(CFStringRef title) {
  Str255 text{};
  if (!window_ || !title || !CFStringGetPascalString(title, text, sizeof text, kCFStringEncodingMacRoman))
    return paramErr;
  SetWTitle(window_, text);
  return noErr;
}

// The string is created here, so the caller must release it.
OSStatus TWindow::CopyTitle(CFStringRef* title) const {
  if (!window_ || !title) return paramErr;
  Str255 text{};
  GetWTitle(window_, text);
  *title = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  return *title ? OSStatus(noErr) : OSStatus(memFullErr);
}

bool TWindow::IsVisible() const { return window_ && IsWindowVisible(window_); }
void TWindow::Select() {
  if (window_) SelectWindow(window_);
}
void TWindow::MoveTopLeftOfContentTo(SInt16 h, SInt16 v) {
  if (window_) MoveWindow(window_, h, v, false);
}
void TWindow::SetContentSize(SInt16 width, SInt16 height) {
  if (window_) SizeWindow(window_, width, height, true);
}
// These four overloads pass window_ on untested and need a live window.
void TWindow::InvalidateArea(RgnHandle region) { InvalWindowRgn(window_, region); }
void TWindow::InvalidateArea(const Rect& area) { InvalWindowRect(window_, &area); }
void TWindow::ValidateArea(RgnHandle region) { ValidWindowRgn(window_, region); }
void TWindow::ValidateArea(const Rect& area) { ValidWindowRect(window_, &area); }

// Draws at once, provided something is waiting to be redrawn. The update event makes the standard
// handler send the draw-content event that HandleEvent turns into Draw.
void TWindow::UpdateNow() {
  if (!window_ || !IsWindowUpdatePending(window_)) return;
  EventRef update = nullptr;
  if (CreateEvent(nullptr, kEventClassWindow, kEventWindowUpdate, 0, kEventAttributeUserEvent, &update) != noErr)
    return;
  WindowRef window = window_;
  SetEventParameter(update, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
  SendEventToEventTarget(update, GetWindowEventTarget(window));
  ReleaseEvent(update);
}

OSStatus TWindow::SetDefaultButton(ControlRef button) { return SetWindowDefaultButton(window_, button); }
OSStatus TWindow::SetCancelButton(ControlRef button) { return SetWindowCancelButton(window_, button); }
// Works once InitWithPlatformWindow has installed the handler; before that, or after
// PlatformWindowDisposed, it returns paramErr.
OSStatus TWindow::RegisterForEvents(UInt32 count, const EventTypeSpec* types) {
  return handler_ ? AddEventTypesToHandler(handler_, count, types) : OSStatus(paramErr);
}
OSStatus TWindow::UnregisterForEvents(UInt32 count, const EventTypeSpec* types) {
  return handler_ ? RemoveEventTypesFromHandler(handler_, count, types) : OSStatus(paramErr);
}
OSStatus TWindow::EnableControlByID(const ControlID& id) {
  return WithControl(window_, id, [](ControlRef c) { ActivateControl(c); });
}
OSStatus TWindow::DisableControlByID(const ControlID& id) {
  return WithControl(window_, id, [](ControlRef c) { DeactivateControl(c); });
}
OSStatus TWindow::ShowControlByID(const ControlID& id) {
  return WithControl(window_, id, [](ControlRef c) { ShowControl(c); });
}
OSStatus TWindow::HideControlByID(const ControlID& id) {
  return WithControl(window_, id, [](ControlRef c) { HideControl(c); });
}

// ---- BaseWindow -------------------------------------------------------------------

BaseWindow::BaseWindow(WindowClass windowClass, WindowAttributes attributes, const Rect& bounds)
    : TWindow(windowClass, attributes, bounds) {}
BaseWindow::BaseWindow(WindowRef window) : TWindow(window) {}
BaseWindow::BaseWindow(SInt16 windowID) : TWindow(GetNewCWindow(windowID, nullptr, kFirstWindowOfClass)) {}

// Takes the menu out of the menu bar without disposing of it. The window itself goes afterwards,
// in the TWindow destructor.
BaseWindow::~BaseWindow() {
  if (MenuRef menu = GetMyMenu()) DeleteMenu(GetMenuID(menu));
}

void BaseWindow::Resize(SInt16 width, SInt16 height) {
  if (GetWindowRef()) SizeWindow(GetWindowRef(), width, height, true);
}

void BaseWindow::DoDragClick(EventRecord* event) {
  if (!event || !GetWindowRef()) return;
  // The grey region spans the desktop across all screens, so the window can be dragged from one to
  // another.
  Rect desk{};
  GetRegionBounds(GetGrayRgn(), &desk);
  DragWindow(GetWindowRef(), event->where, &desk);
}

// ---- BaseDialog -------------------------------------------------------------------

BaseDialog::BaseDialog(SInt16 dialogID) : dialog_(GetDialog(dialogID)) {
  // A dialog that cannot be loaded leaves an object without a window; the event methods below test
  // dialog_ for that.
  if (!dialog_) return;
  InitWithPlatformWindow(GetDialogWindow(dialog_));
  // Must follow InitWithPlatformWindow, which installs the handler these kinds are added to.
  RegisterForEvents(UInt32(std::size(kDialogEvents)), kDialogEvents);
  InitItems(1, -1);
}

BaseDialog::~BaseDialog() {
  if (!dialog_) return;
  // The handler goes with the window's event target.
  PlatformWindowDisposed();
  DisposeDialog(dialog_);
}

DialogRef BaseDialog::GetDialog(SInt16 dialogID) { return GetNewDialog(dialogID, nullptr, kFirstWindowOfClass); }

// Gives controls an ID whose number is their dialog item number, so that a hit on item 3 reaches
// HandleItemHit as 3. A last of -1 stands for the dialog's last item, as in the constructor's
// call.
void BaseDialog::InitItems(SInt16 first, SInt16 last) {
  if (!dialog_) return;
  if (last == -1) last = CountDITL(dialog_);
  for (SInt16 item = first; item <= last; ++item) {
    ControlRef control = nullptr;
    if (GetDialogItemAsControl(dialog_, item, &control) != noErr) continue;
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box{};
    GetDialogItem(dialog_, item, &type, &h, &box);
    UInt32 features = 0;
    GetControlFeatures(control, &features);
    ControlRef group = nullptr;
    ControlID groupID{};
    const bool inRadioGroup = GetSuperControl(control, &group) == noErr && group &&
                              GetControlID(group, &groupID) == noErr && groupID.signature == kRadioGroupID.signature &&
                              groupID.id == kRadioGroupID.id;
    // A radio button inside the radio group that does not toggle by itself keeps the ID it has.
    // Masking out itemDisable lets a disabled button match too.
    if ((type & ~itemDisable) == kRadioButtonDialogItem && !(features & kControlAutoToggles) && inRadioGroup) continue;
    const ControlID id{kItemControlSignature, item};
    SetControlID(control, &id);
  }
}

// DialogSelect works on windows of the dialog kind, so the kind is switched for the call.
// Afterwards it is kDialogCalledWindowKind, not the value it had before. Callers must have checked
// dialog_.
bool BaseDialog::CallDialogManager(const EventRecord& event, DialogItemIndex* item) {
  WindowRef window = GetWindowRef();
  SetWindowKind(window, kDialogWindowKind);
  DialogRef dialog = nullptr;
  const bool hit = DialogSelect(&event, &dialog, item);
  SetWindowKind(window, kDialogCalledWindowKind);
  return hit;
}

// The Dialog Manager takes classic event records, so one is made up with the window in message,
// and activeFlag in modifiers telling activation from deactivation.
void BaseDialog::SendActivate(bool active) {
  if (!dialog_) return;
  EventRecord event{};
  event.what = activateEvt;
  event.message = reinterpret_cast<unsigned long>(GetWindowRef());
  event.when = TickCount();
  GetGlobalMouse(&event.where);
  event.modifiers = active ? activeFlag : 0;
  DialogItemIndex item = 0;
  CallDialogManager(event, &item);
}

void BaseDialog::Activated() { SendActivate(true); }
void BaseDialog::Deactivated() { SendActivate(false); }

void BaseDialog::Update(EventRecord& event) {
  DialogItemIndex item = 0;
  if (dialog_) CallDialogManager(event, &item);
}

// The reported item is dropped, so unlike HandleClick this does not call HandleItemHit.
void BaseDialog::HandleKeyDown(EventRecord& event) {
  DialogItemIndex item = 0;
  if (dialog_) CallDialogManager(event, &item);
}

// Returns 0 when DialogSelect reports no item, otherwise whatever HandleItemHit returns.
SInt16 BaseDialog::HandleClick(EventRecord& event) {
  DialogItemIndex item = 0;
  if (!dialog_ || !CallDialogManager(event, &item)) return 0;
  return HandleItemHit(item);
}

// Takes control hits and key presses, and passes the rest to TWindow. A hit on a control without
// the item signature falls through and ends as eventNotHandledErr.
OSStatus BaseDialog::HandleEvent(EventHandlerCallRef call, EventRef event) {
  if (GetEventClass(event) == kEventClassControl && GetEventKind(event) == kEventControlHit) {
    ControlRef control = nullptr;
    ControlID id{};
    if (GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof control, nullptr, &control) ==
            noErr &&
        GetControlID(control, &id) == noErr && id.signature == kItemControlSignature) {
      HandleItemHit(SInt16(id.id));
      return noErr;
    }
  }
  if (GetEventClass(event) == kEventClassKeyboard && GetEventKind(event) == kEventRawKeyDown) {
    EventRecord record{};
    if (ConvertEventRefToEventRecord(event, &record)) {
      HandleKeyDown(record);
      // Answering noErr keeps the key from being processed a second time by the standard handler.
      return noErr;
    }
  }
  return TWindow::HandleEvent(call, event);
}
