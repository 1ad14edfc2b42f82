// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableScreen.h>

#include <glimmerset/FilmTableSaveDialog.h>
#include <glimmerset/ToolMessages.h>

#include <toolbox/Resources.h>

namespace {

// Runs the film curve editor as a group of items appended to a host dialog. Init binds a message
// object to each control and connects the listeners; it must succeed before the other calls, which
// use mCurve unchecked. mData holds the current curves, channel and tool: clicks change it through
// ItemHit, the owner replaces it through ListenToCommand, and messages from the controls come back
// through ListenToMessage, which passes changes on to the screen's own listeners. The RGB subclass
// supplies the channel menu, the channel colors and the curve object.
constexpr short kToolItems[3] = {kFTToolHandle, kFTToolZoom, kFTToolPan};

}  // namespace

QFT_CurveScreen::QFT_CurveScreen(DialogRef dialog, short placement, ST_FilmTableDlgSavePara* save)
    : QScreenBase(dialog, placement), mSave(save) {
  // Until Init appends its items, Term removes none of the dialog's.
  mItemBase = dialog ? CountDITL(dialog) : 0;
  if (mSave) mSave->saved = 0;
  // Each tag ends in 0 for the Up image and 1 for the Down image. Init binds the icons by these
  // same tags, so change both places together.
  RegisterPickerIcons({{"AIC_FilmTableMasterUp.icns", FourCC("mst0")}, {"AIC_FilmTableMasterDown.icns", FourCC("mst1")},
                       {"AIC_FilmTableRedUp.icns", FourCC("red0")},    {"AIC_FilmTableRedDown.icns", FourCC("red1")},
                       {"AIC_FilmTableGreenUp.icns", FourCC("grn0")},  {"AIC_FilmTableGreenDown.icns", FourCC("grn1")},
                       {"AIC_FilmTableBlueUp.icns", FourCC("blu0")},   {"AIC_FilmTableBlueDown.icns", FourCC("blu1")},
                       {"AIC_CurveHandleUp.icns", FourCC("cha0")},     {"AIC_CurveHandleDown.icns", FourCC("cha1")},
                       {"AIC_CurveZoomUp.icns", FourCC("czm0")},       {"AIC_CurveZoomDown.icns", FourCC("czm1")},
                       {"AIC_CurvePaneUp.icns", FourCC("cpn0")},       {"AIC_CurvePaneDown.icns", FourCC("cpn1")}});
}

QFT_CurveScreen::~QFT_CurveScreen() { Term(); }

// These are the tool numbers FTCurveSetup carries, not item numbers; an item that is no tool
// counts as the handle.
SInt16 QFT_CurveScreen::ToolNumberForItem(short item) {
  switch (item) {
    case kFTToolZoom: return 3;
    case kFTToolPan: return 2;
    default: return 1;
  }
}

// Takes the screen's own item number, as SendCommand does here. BroadcastItemMessage and
// ItemControl are given the dialog's number, with mItemBase added.
void QFT_CurveScreen::SetValueOf(short item, SInt32 value) { SendCommand(item, qcmd_SetValue, &value); }

void QFT_CurveScreen::Activate(short item, bool on) {
  if (ControlRef c = ItemControl(short(mItemBase + item))) {
    if (on) ActivateControl(c);
    else DeactivateControl(c);
  }
}

int QFT_CurveScreen::Init(void* data) {
  if (!data) return 0;
  // The screen works on its own copy of the structure from here on.
  mData = *static_cast<FTB_CurveData*>(data);
  if (!AppendScreenItems(kFTScreenItemList, 1)) return 0;
  // Must run before the bindings below, because it sets mChannelMenuItem.
  ShowHideChannelItems();

  mCurve = GetNewCurveObject(mData.depth);
  QMsgBase* menu = GetNewChannelObj();
  mData.tool = kFTToolHandle;
  int bound = 1;
  // The &= runs each later binding even after one has failed, so every object created here is
  // still handed over; a single 0 is enough to make Init fail.
  bound &= SetupCurveObject(kFTCurveItem, mCurve);
  if (bound) mCurve->SetupCurveData(&mData);
  else mCurve = nullptr;  // deleted with the failed binding
  bound &= SetupChannelMenuObj(mChannelMenuItem, menu, ChannelToMenuItem(mData.channel));
  for (short item : kToolItems)
    bound &= SetupControlObj(item, new QMsgCheckBox, 1, 0, item == kFTToolHandle ? 1 : 0, nullptr);
  mSaveButton = new QMsgButton;
  bound &= SetupControlObj(kFTSaveItem, mSaveButton, 0, 0, 0, nullptr);
  for (short item = kFTMasterButtonItem; item < kFTMasterButtonItem + 4; ++item)
    bound &= SetupControlObj(item, new QMsgCheckBox, 1, 0, item - kFTMasterButtonItem == mData.channel ? 1 : 0,
                             nullptr);
  if (!bound) {
    // The pointers are cleared before Term takes the items away, so neither is left pointing to an
    // object that went with its control.
    mCurve = nullptr;
    mSaveButton = nullptr;
    Term();
    return 0;
  }
  // Save stays off until kFTSaveEnableMessage arrives.
  Activate(kFTSaveItem, false);
  Activate(kFTToolPan, false);
  mCurve->AddListener(this);
  if (QMsgBase* m = QMsgBase::FromControl(ItemControl(short(mItemBase + mChannelMenuItem)))) m->AddListener(this);
  for (short item : kToolItems)
    if (QMsgBase* tool = QMsgBase::FromControl(ItemControl(short(mItemBase + item)))) {
      // Tool messages go both to the curve and to this screen, which notes the tool in mData.
      tool->AddListener(mCurve);
      tool->AddListener(this);
    }
  mSaveButton->AddListener(this);
  BindPickerIcons(kFTToolHandle, FourCC("cha0"), FourCC("cha1"));
  BindPickerIcons(kFTToolZoom, FourCC("czm0"), FourCC("czm1"));
  BindPickerIcons(kFTToolPan, FourCC("cpn0"), FourCC("cpn1"));
  const OSType channels[4][2] = {{FourCC("mst0"), FourCC("mst1")}, {FourCC("red0"), FourCC("red1")},
                                 {FourCC("grn0"), FourCC("grn1")}, {FourCC("blu0"), FourCC("blu1")}};
  for (short c = 0; c < 4; ++c) BindPickerIcons(short(kFTMasterButtonItem + c), channels[c][0], channels[c][1]);
  ShowPickerIcons();
  SetupScreenForMethod();
  return 1;
}

void QFT_CurveScreen::ShowPointHeld(bool held) {
  Str255 text{};
  // When no point is held the text stays empty, which clears the line.
  if (held) GetIndString(text, kFTPointHeldStrings, 1);
  DialogItemType type = 0;
  Handle item = nullptr;
  Rect box{};
  GetDialogItem(mDialog, short(mItemBase + kFTPointHeldItem), &type, &item, &box);
  if (item) SetDialogItemText(item, text);
}

void QFT_CurveScreen::SetupScreenForMethod() {
  // Handle and zoom are usable at once; panning makes sense only when the zoom is not 100.
  for (short item : kToolItems) Activate(item, item != kFTToolPan || mCurve->getZoomValue() != 100);
  for (short item : {short(kFTPointHeldItem), short(kFTSaveItem)}) ShowDialogItem(mDialog, short(mItemBase + item));
  DrawDialog(mDialog);
}

// Points and color are read for mData.channel, so the caller must have stored the new channel
// there first. The second argument, the previous channel, is not used.
void QFT_CurveScreen::SetupCurveForChannelMethod(short method, short) {
  FTCurveSetup setup{};
  setup.method = method;
  setup.tool = ToolNumberForItem(mData.tool);
  setup.gamma = 1;
  setup.points = ChannelPoints(mData, mData.channel);
  GetColorForChannel(mData.channel, &setup.color);
  SendCommand(kFTCurveItem, qcmd_SetValue, &setup);
}

void QFT_CurveScreen::ChooseChannel(short channel) {
  const short previous = mData.channel;
  mData.channel = channel;
  SetupCurveForChannelMethod(1, previous);
  mCurve->SetCurrentChannel(channel);
  // Exactly one button ends up on: channel 2 sets buttons 0, 1 and 3 to 0 and button 2 to 1.
  for (short c = 0; c < 4; ++c) SetValueOf(short(kFTMasterButtonItem + c), c == channel ? 1 : 0);
  SetValueOf(mChannelMenuItem, ChannelToMenuItem(channel));
}

void QFT_CurveScreen::ChooseTool(short item) {
  for (short t : kToolItems) SetValueOf(t, t == item ? 1 : 0);
  mData.tool = item;
  SInt32 on = 1;
  const long message = item == kFTToolHandle ? qmsg_ArrowTool : item == kFTToolZoom ? qmsg_ZoomTool : qmsg_PaneTool;
  // Sent in the name of the tool's item, so it reaches the listeners added in Init. The value is 1
  // because ListenToMessage ignores a tool message that carries 0.
  BroadcastItemMessage(short(mItemBase + item), message, &on);
  // The handle tool needs a channel to work on, so with none chosen the master channel is taken.
  if (item == kFTToolHandle && mData.channel == kFTChannelNone) ChooseChannel(kFTChannelMaster);
}

int QFT_CurveScreen::ItemHit(short item, EventRecord*) {
  const int taken = TakeItemHit(item);
  // The icons are refreshed even when the hit was not for this screen.
  ShowPickerIcons();
  return taken;
}

int QFT_CurveScreen::TakeItemHit(short item) {
  // Turns the dialog's item number into the screen's own: with 10 items before the screen, dialog
  // item 13 is own item 3.
  const short own = short(item - mItemBase);
  if (own == kFTToolHandle || own == kFTToolZoom || own == kFTToolPan) {
    ChooseTool(own);
    return 1;
  }
  if (own == kFTSaveItem) {
    // The message comes back to ListenToMessage, which calls SaveCurve, because the screen listens
    // to its Save button.
    BroadcastItemMessage(item, qmsg_SaveCurve, nullptr);
    return 1;
  }
  if (own == kFTUnusedButtonItem) {
    BroadcastItemMessage(item, qmsg_LoadCurve, nullptr);
    return 1;
  }
  if (own >= kFTMasterButtonItem && own < kFTMasterButtonItem + 4) {
    ChooseChannel(short(own - kFTMasterButtonItem));
    return 1;
  }
  return 0;
}

int QFT_CurveScreen::KeyPress(EventRecord* event) {
  WindowRef window = GetDialogWindow(mDialog);
  ControlRef focus = nullptr;
  if (!window || GetKeyboardFocus(window, &focus) != noErr || !focus) return 0;
  if (QScreenBase::KeyPress(event)) return 1;
  // The event message holds the key code in bits 8 to 15 and the character in the low byte: 0x240D
  // is key 0x24, character 0x0D.
  HandleControlKey(focus, SInt16((event->message & keyCodeMask) >> 8), SInt16(event->message & charCodeMask),
                   event->modifiers);
  // With a control in focus the key counts as taken, whatever the control did with it.
  return 1;
}

void QFT_CurveScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

void QFT_CurveScreen::ListenToMessage(long message, void* param) {
  switch (message) {
    case qmsg_SetValue:
    case qmsg_CurveSetValue:
    case qmsg_SetCurveMethod: BroadcastMessage(qmsg_CurveScreenSetValue, &mData); break;
    case qmsg_Channel: {
      SInt32 channel = mData.channel;
      // The listeners get the address of a local, valid only during the call.
      BroadcastMessage(qmsg_ChannelSwitchOnly, &channel);
      break;
    }
    case qmsg_SetZoomLevel:
      if (param) Activate(kFTToolPan, *static_cast<SInt32*>(param) != 100);
      break;
    case qmsg_ArrowTool:
    case qmsg_PaneTool:
    case qmsg_ZoomTool:
      // A 0 means the tool was switched off, which must not replace the tool in mData.
      if (param && *static_cast<SInt32*>(param))
        mData.tool = message == qmsg_ArrowTool ? kFTToolHandle : message == qmsg_PaneTool ? kFTToolPan : kFTToolZoom;
      ShowPickerIcons();
      break;
    case qmsg_SaveCurve: SaveCurve(); break;
    case kFTSaveEnableMessage: Activate(kFTSaveItem, true); break;
    case kFTPointHeldMessage: ShowPointHeld(param && *static_cast<SInt32*>(param) != 0); break;
    default: break;
  }
}

void QFT_CurveScreen::ListenToCommand(long command, void* param) {
  // Commands without a parameter are dropped, so even those that never read it, such as
  // kFTSaveDisableCommand, must be sent with a non-null pointer.
  if (!param) return;
  switch (command) {
    case qcmd_SetValue: {
      const short previous = mData.channel;
      // Replaces curves, channel and tool together; the old channel is kept above to see whether
      // the menu must follow. The channel buttons are set by kFTShowChannelButtons instead.
      mData = *static_cast<FTB_CurveData*>(param);
      if (mData.channel != previous) SetValueOf(mChannelMenuItem, ChannelToMenuItem(mData.channel));
      SetupCurveForChannelMethod(1, previous);
      mCurve->DrawAllChannelCurve();
      break;
    }
    case kFTSaveDisableCommand: Activate(kFTSaveItem, false); break;
    case qcmd_MoveScreen: {
      const auto* offset = static_cast<const SInt16*>(param);
      // Moves everything from the screen's first item to the dialog's last. The curve is told
      // separately through its own command.
      OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset[1], offset[0]);
      SendCommand(kFTCurveItem, qcmd_MoveScreen, param);
      break;
    }
    case kFTShowChannelButtons:
      for (short c = 0; c < 4; ++c) SetValueOf(short(kFTMasterButtonItem + c), c == mData.channel ? 1 : 0);
      break;
    default: break;
  }
  ShowPickerIcons();
}

SInt32 QFT_CurveScreen::SaveCurve() {
  if (!mSave) return -1;
  // Lends the curve object's own data, or mData without a curve. The pointer stays in mSave after
  // the return, so it is good only while that data exists.
  mSave->curves = mCurve ? mCurve->CurveData() : &mData;
  CFilmTable_DlgSaveFTB dialog(mSave);
  const OSStatus err = dialog.Init();
  // A cancelled dialog can return noErr too; mSave->saved tells whether a table was stored.
  return err == noErr ? dialog.Run() : err;
}

// ---- The RGB screen -----------------------------------------------------------------

void QFT_QCurveScreenRGB::ShowHideChannelItems() {
  mChannelMenuItem = kFTChannelMenuItem;
  for (short item : {21, 24, 25}) HideDialogItem(mDialog, short(mItemBase + item));
  ShowDialogItem(mDialog, short(mItemBase + mChannelMenuItem));
}

QMsgBase* QFT_QCurveScreenRGB::GetNewChannelObj() { return new QMsgMenu; }

int QFT_QCurveScreenRGB::SetupChannelMenuObj(short item, QMsgBase* object, short value) {
  return SetupControlObj(item, object, 5, 1, value, nullptr);
}

void QFT_QCurveScreenRGB::GetColorForChannel(short channel, RGBColor* color) {
  static constexpr RGBColor kColors[4] = {{0, 0, 0}, {0xFFFF, 0, 0}, {0, 0xFFFF, 0}, {0, 0, 0xFFFF}};
  // The order is master, red, green, blue, the same as the channel buttons. Any other channel
  // leaves the color as the caller set it, which is black in SetupCurveForChannelMethod.
  if (color && channel >= 0 && channel < 4) *color = kColors[channel];
}

QFT_CurveScreenCurveControl* QFT_QCurveScreenRGB::GetNewCurveObject(short bits) {
  return new QFT_CurveScreenCurveControl(bits);
}

int QFT_QCurveScreenRGB::SetupCurveObject(short item, QFT_CurveScreenCurveControl* control) {
  return SetupControlObj(item, control, 0, 0, 0, nullptr);
}
