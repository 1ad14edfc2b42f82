// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen and its four colour modes.
#include <glimmerset/CurveScreen.h>

#include <glimmerset/CurveFiles.h>
#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/KeyFilters.h>

#include <toolbox/Controls.h>
#include <toolbox/Resources.h>

#include <algorithm>

namespace {

// Builds the curves screen from dialog items and keeps one CurveData record in step with them.
// Init copies the caller's record, creates and sets up the control objects, then links them as
// listeners. From then on user edits arrive through ItemHit and ListenToMessage, change mRecord
// and go out as a copy of the record. Commands travel the other way: a record from outside
// replaces mRecord and is pushed down to the controls. The colour mode classes supply the channel
// item, the channel colours and the choice between percentages and levels, and the registration at
// the end ties them to image types.
constexpr RGBColor kCurveBlack{0, 0, 0};

ControlKeyFilterResult CurveGammaKeyFilter(ControlRef control, SInt16* keyCode, SInt16* charCode,
                                     EventModifiers* modifiers) {
  // A key has to pass both filters: the length limit is asked first, and the decimal filter
  // decides on what is left.
  if (LimitTo15Characters(control, keyCode, charCode, modifiers) != kControlKeyFilterPassKey)
    return kControlKeyFilterBlockKey;
  return BasicDecimalNumberFilter(control, keyCode, charCode, modifiers);
}

// Keeps (1 << depth) - 1 between 1 and 65535, so the read-outs have a range above zero that fits
// 16 bits.
SInt16 CurveLevelDepth(SInt16 depth) { return std::clamp<SInt16>(depth, 1, 16); }

}  // namespace

QCurveScreen::QCurveScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {
  mErrorNumber = kToolFieldRangeErr;
  RegisterPickerIcons({{"AIC_CurveHandleUp.icns", FourCC("cha0")},
                       {"AIC_CurveHandleDown.icns", FourCC("cha1")},
                       {"AIC_CurveZoomUp.icns", FourCC("czm0")},
                       {"AIC_CurveZoomDown.icns", FourCC("czm1")},
                       {"AIC_CurvePaneUp.icns", FourCC("cpn0")},
                       {"AIC_CurvePaneDown.icns", FourCC("cpn1")}});
}

QCurveScreen::~QCurveScreen() {
  // Term runs before the menus are disposed. Keep this order, as popup controls may still refer to
  // their menus until then.
  QScreenBase::Term();
  DisposeCurvePopupMenus({16551, 16552, 16554});
}

void DisposeCurvePopupMenus(std::initializer_list<MenuID> ids) {
  for (MenuID id : ids) {
    // A menu no longer in the menu list is skipped, so an id may be passed twice. DeleteMenu takes
    // the menu out of the list and DisposeMenu then frees it.
    if (MenuRef menu = GetMenuHandle(id)) {
      DeleteMenu(id);
      DisposeMenu(menu);
    }
  }
}

// Channel 0 is item 1 and the others start at item 3: channel 1 gives item 3, channel 4 gives item
// 6. Item 2 has no channel of its own, and MenuItemToChannel turns it into 0.
short QCurveScreen::ChannelToMenuItem(SInt16 channel) { return channel <= 0 ? 1 : short(channel + 2); }

SInt16 QCurveScreen::MenuItemToChannel(short item) { return item <= 1 ? 0 : SInt16(item - 2); }

SInt16 QCurveScreen::ChannelCount() const { return CurveModeChannels(mFileColorMode); }

CurveScreenCurveControl* QCurveScreen::GetNewCurveObject(SInt16 depth) { return new CurveScreenCurveControl(depth); }

int QCurveScreen::SetupCurveObject(short item, CurveScreenCurveControl* curve, SInt16 channel, SInt16 method,
                                   SInt16 tool, UPOINT* handles, SInt16 gamma) {
  if (!SetupControlObj(item, curve, 0, 0, 0, nullptr)) return 0;
  // Black stays in use when GetColorForChannel rejects the channel, since it then leaves the
  // colour untouched.
  RGBColor colour = kCurveBlack;
  GetColorForChannel(channel, &colour);
  curve->setCurveColor(&colour);
  curve->setCurveMethod(method);
  curve->setCurrentTool(tool);
  curve->setCurveHandles(handles);
  curve->setGammaValue(gamma);
  return 1;
}

QMsgBase* QCurveScreen::GetNewInputTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  // The cast gives both arms of the conditional one type. Percentages need the depth to know which
  // level is 100, while plain levels do not. The five functions below follow the same pattern.
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveInputPercentageTextControl(depth))
                          : new CurveInputTextControl;
}
QMsgBase* QCurveScreen::GetNewOutputTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveOutputPercentageTextControl(depth))
                          : new CurveOutputTextControl;
}
QMsgBase* QCurveScreen::GetNewInputLowTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveInputLowPercentageTextControl(depth))
                          : new CurveInputLowTextControl;
}
QMsgBase* QCurveScreen::GetNewOutputLowTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveOutputLowPercentageTextControl(depth))
                          : new CurveOutputLowTextControl;
}
QMsgBase* QCurveScreen::GetNewInputHighTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveInputHighPercentageTextControl(depth))
                          : new CurveInputHighTextControl;
}
QMsgBase* QCurveScreen::GetNewOutputHighTextControl() {
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  return mPercentReadouts ? static_cast<QMsgBase*>(new CurveOutputHighPercentageTextControl(depth))
                          : new CurveOutputHighTextControl;
}

int QCurveScreen::Init(void* record) {
  if (!record) return 0;
  // The screen works on its own copy. Changes reach the outside through ReportRecord, not through
  // the caller's pointer.
  mRecord = *static_cast<CurveData*>(record);
  // Looked up before this screen's items are added. It may be null, which the listener wiring
  // further down allows for.
  QMsgBase* thumbnails = QMsgBase::FromControl(ItemControl(18));
  if (!AppendScreenItems(kCurveItemListID, 1)) return 0;

  // Has to come before the controls are set up, because it also chooses mChannelItem. Grey and Lab
  // set the channel to 0 here as well.
  ShowHideChannelItems();
  // A channel kept from another colour mode may be too high: channel 4 from CMYK becomes 3 in RGB.
  // Without the clamp it would pick a curve this mode does not show.
  mRecord.channel = std::clamp<SInt16>(mRecord.channel, 0, SInt16(ChannelCount() - 1));
  const SInt16 depth = CurveLevelDepth(mRecord.depth);
  const SInt32 max = (SInt32(1) << depth) - 1;
  const SInt16 channel = mRecord.channel;

  CurveScreenCurveControl* curve = GetNewCurveObject(depth);
  auto* method = new QMsgMenu;
  QMsgBase* channelObject = GetNewChannelObj();
  auto* gamma = new GammaEditTextControl;
  QMsgBase* input = GetNewInputTextControl();
  QMsgBase* output = GetNewOutputTextControl();
  QMsgBase* inputLow = GetNewInputLowTextControl();
  QMsgBase* inputHigh = GetNewInputHighTextControl();
  QMsgBase* outputLow = GetNewOutputLowTextControl();
  QMsgBase* outputHigh = GetNewOutputHighTextControl();
  auto* zoom = new CurveZoomTextControl;
  QMsgCheckBox* tools[3] = {new QMsgCheckBox, new QMsgCheckBox, new QMsgCheckBox};
  auto* save = new QMsgButton;
  auto* load = new QMsgButton;

  // The screen opens with the handle tool whatever the record says, which matches the tool 1 given
  // to the curve and the first button switched on below.
  mRecord.tool = kHandleTool;
  int failures = 0;
  // A failure is counted rather than ending the set-up, so the remaining objects are still tried
  // and the total is judged once.
  const auto count = [&failures](int ok) { failures += ok ? 0 : 1; };
  count(SetupCurveObject(kCurve, curve, channel, mRecord.method, 1, mRecord.curves[channel], mRecord.gamma[channel]));
  count(SetupControlObj(kMethodMenu, method, 0, 0, mRecord.method, nullptr));
  if (channelObject) count(SetupChannelMenuObj(mChannelItem, channelObject, channel));
  // The maximum comes before the minimum in these calls, so gamma runs from 1 to 1000.
  count(SetupControlEditTextObj(kGamma, gamma, 1000, 1, mRecord.gamma[channel], CurveGammaKeyFilter));
  // Input and output start at -1, below their range of 0 to max, while the limit read-outs start
  // at the two ends of the range.
  count(SetupControlObj(kInput, input, max, 0, -1, nullptr));
  count(SetupControlObj(kOutput, output, max, 0, -1, nullptr));
  count(SetupControlObj(kInputLow, inputLow, max, 0, 0, nullptr));
  count(SetupControlObj(kOutputLow, outputLow, max, 0, 0, nullptr));
  count(SetupControlObj(kInputHigh, inputHigh, max, 0, max, nullptr));
  count(SetupControlObj(kOutputHigh, outputHigh, max, 0, max, nullptr));
  count(SetupControlObj(kZoom, zoom, GetMaxZoomLevel(depth), 100, 100, nullptr));
  for (short k = 0; k < 3; ++k) count(SetupControlObj(short(kHandleTool + k), tools[k], 1, 0, k == 0, nullptr));
  count(SetupControlObj(kSave, save, 0, 0, 0, nullptr));
  count(SetupControlObj(kLoad, load, 0, 0, 0, nullptr));
  if (failures) {
    Term();
    return 0;
  }
  // Links are made after the whole set-up has succeeded, so the starting values above do not pass
  // through them.
  for (QMsgBase* listener : {input, output, inputLow, inputHigh, outputLow, outputHigh,
                             static_cast<QMsgBase*>(zoom), static_cast<QMsgBase*>(gamma)})
    curve->AddListener(listener);
  curve->AddListener(this);
  // The curve and the gamma field listen to each other, so a change in either shows in both.
  gamma->AddListener(curve);
  gamma->AddListener(this);
  method->AddListener(curve);
  method->AddListener(this);
  if (channelObject) channelObject->AddListener(this);
  for (QMsgCheckBox* tool : tools) {
    tool->AddListener(curve);
    tool->AddListener(this);
  }
  save->AddListener(this);
  load->AddListener(this);
  if (thumbnails) thumbnails->AddListener(this);

  PlaceToolButtons();
  BindPickerIcons(kHandleTool, FourCC("cha0"), FourCC("cha1"));
  BindPickerIcons(kZoomTool, FourCC("czm0"), FourCC("czm1"));
  BindPickerIcons(kPaneTool, FourCC("cpn0"), FourCC("cpn1"));
  ShowPickerIcons();
  // Comes last because it reads the curve's zoom and changes the state of items that have to exist
  // by then.
  SetupScreenForMethod();
  return 1;
}

void QCurveScreen::PlaceToolButtons() {
  Rect area{}, button{};
  DialogItemType type = 0;
  Handle handle = nullptr;
  GetDialogItem(mDialog, 7, &type, &handle, &area);
  // The first tool button gives the width and height used for all three.
  GetDialogItem(mDialog, short(mItemBase + kHandleTool), &type, &handle, &button);
  const short w = short(button.right - button.left), h = short(button.bottom - button.top);
  for (short k = 0; k < 3; ++k) {
    const short item = short(mItemBase + kHandleTool + k);
    GetDialogItem(mDialog, item, &type, &handle, &button);
    // The row ends at the right edge of the area and sits 8 above its bottom. With a right edge of
    // 300 and buttons 20 wide, the left edges are 240, 260 and 280. The offsets are taken from
    // where each button is now, so calling this again leaves buttons already in place where they
    // are.
    OffsetDialogItems(mDialog, item, item, short(area.right - (3 - k) * w - button.left),
                      short(area.bottom - h - 8 - button.top));
  }
}

void QCurveScreen::SetupScreenForMethod() {
  const bool gamma = mRecord.method == kGammaMethod;
  const auto show = [this](short item, bool on) {
    if (on) ShowDialogItem(mDialog, short(mItemBase + item));
    else HideDialogItem(mDialog, short(mItemBase + item));
  };
  show(kGammaCaption, gamma);
  show(kGamma, gamma);
  // Zoom, save and load belong to the methods with points, so the gamma method hides them and
  // shows its own field.
  for (short item : {kZoomCaption, kZoom, kSave, kLoad}) show(item, !gamma);
  for (short item : {kHandleTool, kZoomTool, kPaneTool}) {
    if (ControlRef c = ItemControl(short(mItemBase + item))) {
      if (gamma) DeactivateControl(c);
      else ActivateControl(c);
    }
  }
  // Panning needs a zoomed view.
  auto* curve = dynamic_cast<CurveObject*>(QMsgBase::FromControl(ItemControl(short(mItemBase + kCurve))));
  // Has to follow the loop above, which activates the pane button. A hilite value of 255 draws the
  // control inactive, and 100 is the unzoomed view.
  if (!gamma && curve && curve->getZoomValue() <= 100) HiliteControl(ItemControl(short(mItemBase + kPaneTool)), 255);
  // The focus is forgotten first, so a hidden gamma field does not go on receiving keys through
  // mFocusControl.
  mFocusControl = nullptr;
  if (gamma) GetKeyboardFocus(GetDialogWindow(mDialog), &mFocusControl);
}

void QCurveScreen::SetupCurveForChannelMethod() {
  const SInt16 channel = mRecord.channel;
  CurveSetupRecord setup{};
  setup.method = mRecord.method;
  // These are the numbers the curve control uses for its tool messages: 1 for the arrow, 2 for the
  // pane, 3 for zoom.
  setup.tool = mRecord.tool == kPaneTool ? 2 : mRecord.tool == kZoomTool ? 3 : 1;
  setup.gamma = mRecord.gamma[channel];
  // The gamma method sends no points, and the curve then keeps the ones it has.
  setup.handles = mRecord.method == kGammaMethod ? nullptr : mRecord.curves[channel];
  setup.colour = kCurveBlack;
  GetColorForChannel(channel, &setup.colour);
  SendCommand(kCurve, qcmd_SetValue, &setup);
}

void QCurveScreen::RadioHandlePaneZoom(short item) {
  // Relies on the three tool items having consecutive numbers from kHandleTool to kPaneTool.
  for (short k = kHandleTool; k <= kPaneTool; ++k)
    if (ControlRef c = ItemControl(short(mItemBase + k))) SetControlValue(c, k == item ? 1 : 0);
  ShowPickerIcons();
}

void QCurveScreen::ReportRecord() {
  // Listeners get a copy, so writing through the pointer cannot change mRecord.
  CurveData copy = mRecord;
  BroadcastMessage(qmsg_CurveScreenSetValue, &copy);
}

int QCurveScreen::ItemHit(short item, EventRecord*) {
  // Item numbers in the class count from mItemBase, so the dialog's number is made relative before
  // the switch.
  const short k = short(item - mItemBase);
  ControlRef control = ItemControl(item);
  switch (k) {
    case kMethodMenu: {
      SInt32 value = control ? GetControlValue(control) : 0;
      // Choosing the present method again, or a value outside 1 to 3, sends nothing.
      if (value == mRecord.method || value < 1 || value > 3) break;
      // The record changes before the broadcast because the screen listens to its own method menu:
      // the message returns to ListenToMessage, which reports mRecord as it stands.
      mRecord.method = SInt16(value);
      SetupScreenForMethod();
      SetupCurveForChannelMethod();
      BroadcastItemMessage(item, qmsg_SetCurveMethod, &value);
      break;
    }
    case kRGBChannelMenu:
    case kCMYKChannelMenu: {
      const SInt16 channel = MenuItemToChannel(short(control ? GetControlValue(control) : 1));
      // Guards the array indexes below against a menu item beyond this mode's channels.
      if (channel == mRecord.channel || channel >= ChannelCount()) break;
      mRecord.channel = channel;
      SetupCurveForChannelMethod();
      // Gamma is kept for each channel, so the field has to follow the switch along with the
      // curve.
      SInt32 gamma = mRecord.gamma[channel];
      SendCommand(kGamma, qcmd_SetValue, &gamma);
      SInt32 value = channel;
      BroadcastItemMessage(item, qmsg_Channel, &value);
      break;
    }
    case kHandleTool:
    case kZoomTool:
    case kPaneTool: {
      RadioHandlePaneZoom(k);
      // The value 1 tells ListenToMessage that the tool was switched on; a 0 there would leave
      // mRecord.tool alone.
      SInt32 on = 1;
      BroadcastItemMessage(item, k == kHandleTool ? qmsg_ArrowTool : k == kZoomTool ? qmsg_ZoomTool : qmsg_PaneTool,
                           &on);
      break;
    }
    case kGamma: LeaveFocusedField(control); break;
    // The screen listens to this button, so the message comes back to ListenToMessage and the
    // saving is done there. Loading takes the same path.
    case kSave: BroadcastItemMessage(item, qmsg_SaveCurve, nullptr); break;
    case kLoad: BroadcastItemMessage(item, qmsg_LoadCurve, nullptr); break;
    default: break;
  }
  return 0;
}

int QCurveScreen::KeyPress(EventRecord* event) { return KeyToFocusedField(event); }

void QCurveScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

int QCurveScreen::UpdateEditTextObject(QMsgIntEditTextCtrl* object) {
  if (!object || !CheckEditTextControl(object, nullptr, nullptr)) return 0;
  SInt32 value = 0;
  if (!object->GetControlValue(&value)) return 0;
  if (object->GetControlItemNum() == kGamma) {
    mRecord.gamma[mRecord.channel] = SInt16(value);
    // The curve and this screen both listen to the field, so this redraws the curve and leads to
    // ReportRecord. The return value is 0 on success as well as on failure.
    object->BroadcastMessage(qmsg_SetGammaValue, &value);
  }
  return 0;
}

void QCurveScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_SetValue:
    case qmsg_SetCurveMethod: ReportRecord(); break;
    case qmsg_ShowThumbnail: PlaceToolButtons(); break;
    case qmsg_Channel: {
      SInt32 channel = mRecord.channel;
      // A channel switch changes no curve, so it is announced on its own instead of through a full
      // record report.
      BroadcastMessage(qmsg_ChannelSwitchOnly, &channel);
      break;
    }
    case qmsg_CurveSetValue:
      if (!param) break;
      // Copied at once, because the points sit in a local array of the curve control.
      CopyCurveValues(static_cast<const UPOINT*>(param), mRecord.curves[mRecord.channel]);
      ReportRecord();
      break;
    case qmsg_SetZoomLevel:
      // Panning has no use at zoom 100, so the pane button goes inactive there and comes back at
      // other levels.
      if (param) HiliteControl(ItemControl(short(mItemBase + kPaneTool)), *static_cast<SInt32*>(param) == 100 ? 255 : 0);
      break;
    case qmsg_ArrowTool:
    case qmsg_PaneTool:
    case qmsg_ZoomTool:
      if (param && *static_cast<SInt32*>(param))
        mRecord.tool = message == qmsg_ArrowTool ? kHandleTool : message == qmsg_PaneTool ? kPaneTool : kZoomTool;
      // The icons are redrawn even when the message carried no value or a 0.
      ShowPickerIcons();
      break;
    case qmsg_SetGammaValue:
      if (!param) break;
      mRecord.gamma[mRecord.channel] = SInt16(*static_cast<SInt32*>(param));
      ReportRecord();
      break;
    case qmsg_SaveCurve: SaveCurve(); break;
    case qmsg_LoadCurve:
      // A failed or cancelled load reports nothing and leaves the curve display alone.
      if (LoadCurve() == noErr) {
        ReportRecord();
        SetupCurveForChannelMethod();
      }
      break;
    default: break;
  }
}

void QCurveScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      // The old values are kept so that the channel and method menus are updated just when they
      // differ.
      const SInt16 oldMethod = mRecord.method, oldChannel = mRecord.channel;
      mRecord = *static_cast<const CurveData*>(param);
      // The incoming channel is brought into this mode's range before it is used as an index.
      mRecord.channel = std::clamp<SInt16>(mRecord.channel, 0, SInt16(ChannelCount() - 1));
      if (mRecord.channel != oldChannel) {
        SInt32 item = ChannelToMenuItem(mRecord.channel);
        SendCommand(mChannelItem, qcmd_SetValue, &item);
      }
      SInt32 gamma = mRecord.gamma[mRecord.channel];
      // Sent without a comparison, since the new record may hold another gamma for the same
      // channel.
      SendCommand(kGamma, qcmd_SetValue, &gamma);
      if (mRecord.method != oldMethod) {
        SInt32 method = mRecord.method;
        SendCommand(kMethodMenu, qcmd_SetValue, &method);
        SetupScreenForMethod();
      }
      // Comes after the channel and method are settled, so the curve receives the points, colour
      // and tool that go with them.
      SetupCurveForChannelMethod();
      break;
    }
    case qcmd_MoveScreen: {
      const Point offset = *static_cast<const Point*>(param);
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset.h, offset.v);
      // The curve keeps its own rectangle and offscreen area, which moving the dialog item does
      // not reach, so it gets the same offset itself.
      SendCommand(kCurve, qcmd_ItemMoved, param);
      break;
    }
    case qcmd_CheckEditTextItem: CheckFocusedFieldForOK(param); break;
    default: break;
  }
}

// ---- Colour modes ------------------------------------------------------------------------

namespace {

void ShowOnlyCurveChannelItem(DialogRef dialog, short base, short shown) {
  for (short item : {QCurveScreen::kRGBChannelMenu, QCurveScreen::kGreyChannel, QCurveScreen::kCMYKChannelMenu,
                     QCurveScreen::kLabChannel}) {
    if (item == shown) ShowDialogItem(dialog, short(base + item));
    else HideDialogItem(dialog, short(base + item));
  }
}

int CurveColourFromTable(const RGBColor* table, int channels, SInt16 channel, RGBColor* colour) {
  // A channel outside the table leaves the colour as it was, and the callers' black then stands.
  if (!colour || channel < 0 || channel >= channels) return 0;
  *colour = table[channel];
  return 1;
}

}  // namespace

QCurveScreenGray::QCurveScreenGray(DialogRef dialog, short placement) : QCurveScreen(dialog, placement) {
  mFileColorMode = kCurveModeGrey;
}

void QCurveScreenGray::ShowHideChannelItems() {
  mChannelItem = kGreyChannel;
  ShowOnlyCurveChannelItem(mDialog, mItemBase, mChannelItem);
  // There is a single curve here, so a channel left from another mode is dropped.
  mRecord.channel = 0;
}

int QCurveScreenGray::GetColorForChannel(SInt16, RGBColor* colour) {
  if (!colour) return 0;
  *colour = kCurveBlack;
  return 1;
}

QCurveScreenLAB::QCurveScreenLAB(DialogRef dialog, short placement) : QCurveScreenGray(dialog, placement) {
  // The base constructor has already stored the grey mode by now, so this assignment is the one
  // that lasts.
  mFileColorMode = kCurveModeLab;
}

void QCurveScreenLAB::ShowHideChannelItems() {
  mChannelItem = kLabChannel;
  ShowOnlyCurveChannelItem(mDialog, mItemBase, mChannelItem);
  mRecord.channel = 0;
}

QCurveScreenRGB::QCurveScreenRGB(DialogRef dialog, short placement) : QCurveScreen(dialog, placement) {
  mFileColorMode = kCurveModeRGB;
  mPercentReadouts = false;
}

void QCurveScreenRGB::ShowHideChannelItems() {
  mChannelItem = kRGBChannelMenu;
  ShowOnlyCurveChannelItem(mDialog, mItemBase, mChannelItem);
}

QMsgBase* QCurveScreenRGB::GetNewChannelObj() { return new QMsgMenu; }

int QCurveScreenRGB::SetupChannelMenuObj(short item, QMsgBase* object, SInt16 channel) {
  // Menus work in item numbers, so the channel is converted: channel 2 is passed on as item 4.
  return SetupControlObj(item, object, 0, 0, ChannelToMenuItem(channel), nullptr);
}

int QCurveScreenRGB::GetColorForChannel(SInt16 channel, RGBColor* colour) {
  // The channel is the index: black for channel 0, then red, green and blue at full strength.
  static constexpr RGBColor kColours[] = {kCurveBlack, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
  return CurveColourFromTable(kColours, 4, channel, colour);
}

QCurveScreenCMYK::QCurveScreenCMYK(DialogRef dialog, short placement) : QCurveScreenRGB(dialog, placement) {
  mFileColorMode = kCurveModeCMYK;
  // The RGB constructor runs first and turns percentages off, so they have to be turned on again
  // here.
  mPercentReadouts = true;
}

void QCurveScreenCMYK::ShowHideChannelItems() {
  mChannelItem = kCMYKChannelMenu;
  ShowOnlyCurveChannelItem(mDialog, mItemBase, mChannelItem);
}

int QCurveScreenCMYK::GetColorForChannel(SInt16 channel, RGBColor* colour) {
  // Channel 0 and the last channel are both black; between them come cyan, magenta and yellow,
  // each with one component at 0.
  static constexpr RGBColor kColours[] = {kCurveBlack, {0, 65535, 65535}, {65535, 0, 65535}, {65535, 65535, 0}, kCurveBlack};
  return CurveColourFromTable(kColours, 5, channel, colour);
}

// ---- Registration ------------------------------------------------------------------------

namespace {

// Gives each screen class a plain function of the signature the registration table needs.
template <class Screen>
QScreenBase* MakeCurveScreen(DialogRef dialog, short placement, AICMainDlg*) {
  return new Screen(dialog, placement);
}

SInt16 CurveRecordFromSettings(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  auto* data = static_cast<CurveData*>(record);
  // The depth comes from the host, or is 8 without one. It is set before the conversion is called
  // with the same record.
  data->depth = host ? host->PreviewDepth() : 8;
  return SettingBlocks2CurveScreenData(job, params, data);
}

SInt16 CurveRecordToSettings(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return CurveScreenData2SettingBlocks(static_cast<const CurveData*>(record), job, params);
}

}  // namespace

void AICRegisterCurveScreens() {
  const struct {
    // Each bit stands for one image type, and no bit appears in two rows. The RGB row is 8 + 16 +
    // 128 = 152, which still fits in 8 bits.
    UInt8 imageTypes;
    QScreenBase* (*make)(DialogRef, short, AICMainDlg*);
  } modes[] = {
      {1 << 2, MakeCurveScreen<QCurveScreenGray>},
      {(1 << 3) | (1 << 4) | (1 << 7), MakeCurveScreen<QCurveScreenRGB>},
      {1 << 5, MakeCurveScreen<QCurveScreenCMYK>},
      {1 << 6, MakeCurveScreen<QCurveScreenLAB>},
  };
  // The size registered is that of CurveData, the type Init copies from and both conversion
  // functions cast to. A screen with another record type could not share this loop.
  for (const auto& mode : modes)
    AICRegisterScreenClass(AICScreenClass{kAICCurvesScreen, mode.imageTypes, mode.make, sizeof(CurveData),
                                          CurveRecordFromSettings, CurveRecordToSettings, 0});
}
