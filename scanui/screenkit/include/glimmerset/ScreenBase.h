// SPDX-License-Identifier: GPL-3.0-or-later
// QScreenBase: the base of every tool screen the tool dialog hosts. A screen
// owns no window: Init appends its item list to the dialog (placed relative
// to the dialog's anchor item), binds message objects to those items and
// keeps its own copy of its data record; Term removes exactly those items
// again, the objects bound to them going with their controls (the dialog's
// item dispose procedure). The screen broadcasts its messages to the dialog
// and takes the dialog's commands in ListenToCommand.
//
// Edit fields take their key filters and text colours from the support
// library (utilkit/KeyFilters.h).
//
// Item numbering: SetupControlObj, SetupControlEditTextObj and SendCommand
// take the screen's own item k (dialog item mItemBase + k); the others take
// dialog item numbers.
#pragma once

#include <glimmerset/FrameworkIcons.h>

#include <widgetry/MsgObjects.h>
#include <widgetry/TextControls.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Listeners.h>

#include <initializer_list>
#include <vector>

// Error numbers of the tool dialog's alerts: a field's value out of range
// on the classic screens and on the LCH screens (mErrorNumber), and an
// automatic setting asked for without the preview check box. A dialog of
// screens (the tool dialog, the film-table editor) opened on a scan job
// without settings fails with kScreenNoSettingsErr.
enum : SInt16 {
  kToolFieldRangeErr = -16501,
  kLchFieldRangeErr = -17201,
  kToolNeedsPreviewErr = -16502,
  kScreenNoSettingsErr = -504,
};

// Moves dialog items first..last by (dh, dv), their controls with them,
// invalidating the old and the new places.
void OffsetDialogItems(DialogRef dialog, short first, short last, short dh, short dv);

// The dialog item dispose procedure of dialogs hosting screens: the
// message object bound to the item's control goes with it.
void DeleteDialogItemObject(DialogRef dialog, DialogItemIndex item, ControlRef control);


// A push button's message object: no value.
class QMsgButton : public QMsgInt {
 public:
  using QMsgInt::QMsgInt;
  int SetControlValue(const void*) override { return 0; }
  int GetControlValue(void*) override { return 0; }
  SInt32 AdjustControlValue(const void*) override { return 0; }
  void SetMinMaxValues(const void*, const void*) override {}
};

class QScreenBase : public QObject, public LListener, public LBroadcaster {
 public:
  QScreenBase(DialogRef dialog, short placement);
  // Unregisters the picker icons the screen registered.
  ~QScreenBase() override;

  // Moves dialog items first..last by (dh, dv) without drawing; the old and
  // new places are invalidated.
  virtual void OffsetScreenItems(short first, short last, short dh, short dv);
  // Moves the screen's item `item` (counted from the screen's first item)
  // into the bottom right corner of the dialog's screen area (item 7): its
  // right edge `fromRight` pixels left of the area's, its bottom 8 pixels
  // above the area's. Nothing happens when either is missing.
  void PlaceInAreaCorner(short item, short fromRight = 0);
  // Binds object to screen item `item`: the action procedure, the link, the
  // user value, the item number (the offset), the range (maximum first) and
  // the value. The object is owned from here on: 0, object deleted, when it
  // is null or the item has no control.
  virtual int SetupControlObj(short item, QMsgBase* object, long maximum, long minimum, long value,
                              ControlActionUPP action, long userData = 0);
  // The same for an edit field, then its key filter: 0 only when binding
  // failed, else 1 or the filter's non-zero error.
  virtual int SetupControlEditTextObj(short item, QMsgBase* object, long maximum, long minimum, long value,
                                      ControlKeyFilterUPP keyFilter, long userData = 0);
  // The field's value written back clamped in its normal colour: 1, or 0
  // for a control without an object or an unreadable value.
  virtual int AdjustControlText(ControlRef control);
  virtual int UpdateEditTextObject(QMsgIntEditTextCtrl*) { return 0; }
  // 1 valid, 0 invalid; the text colour follows (black / red by default),
  // redrawn only when it changes.
  virtual int CheckEditTextControl(QMsgIntEditTextCtrl* object, const RGBColor* valid, const RGBColor* error);
  // The out-of-range alert: 1 take the nearest value, 2 edit again; 0
  // without an object or an error number.
  virtual SInt16 ShowEditTextErrorDialog(QMsgIntEditTextCtrl* object, OSType moduleCode);
  virtual int Init(void* record) { return 1; }
  // Broadcasts qmsg_CancelDropper when a picker is on, then removes the
  // items appended after mItemBase.
  virtual void Term();
  virtual int ItemHit(short item, EventRecord* event) { return 0; }
  // Tab and Enter in an edit field: the field checked (alert when out of
  // range), normalised, the focus moved on by Tab (back with Shift).
  virtual int KeyPress(EventRecord* event);
  virtual void Idle() {}
  void ListenToMessage(long message, void* param) override = 0;
  virtual void ListenToCommand(long command, void* param) = 0;
  virtual void SendCommand(short item, long command, void* param);
  virtual void BroadcastItemMessage(short dialogItem, long message, void* param);
  virtual void BroadcastControlMessage(ControlRef control, long message, void* param);

  // Picker icons: icon files of the framework bundle's resource folder,
  // registered under the framework's creator and a type of their own.
  // The icon of iconType (the one this screen registered, else the one
  // registered now) put on the bevel button of dialog item `dialogItem`
  // (which redraws); the result of setting the content.
  OSErr SetUpPickerItemIcon(short dialogItem, OSType iconType);
  // Registers the file under iconType; *out gets the caller's reference
  // (null on failure).
  OSErr RegisterPickerIconRef(const char* fileName, OSType iconType, IconRef* out);
  // Releases *ref (set to null) and unregisters iconType.
  void UnRegisterPickerIconRef(OSType iconType, IconRef* ref);

  // Each picker button shows the icon of its value, set anew where it
  // changed (the dialog calls it after a click or a command reached the
  // screen).
  void ShowPickerIcons();

  short ItemBase() const { return mItemBase; }
  short ActivePicker() const { return mActivePicker; }

 protected:
  // The control of dialog item n; null when it has none.
  ControlRef ItemControl(short dialogItem) const;
  // Init's first step: mItemBase set to the dialog's item count, then item
  // list `listID` appended after it at the screen's placement. False when
  // the list is missing, or when fewer than `count` items came (those that
  // came removed again).
  bool AppendScreenItems(short listID, short count);
  // A picker of a pair (screen items `picker` and `other`) switched by its
  // message: on (param a non-zero 32-bit value) the other picker is
  // switched off and `picker` becomes the active one; off leaves none.
  void SwitchPickerOfPair(short picker, short other, const void* param);
  // Steps after a field was found invalid or valid (KeyPress, leaving a
  // field, the OK check): false when the user chose to edit again.
  bool TakeOrRefuse(ControlRef field);
  // qcmd_CheckEditTextItem: the focused field checked before OK closes;
  // *flag (a signed 32-bit value) set to 0 when the user edits again.
  void CheckFocusedFieldForOK(void* flag);
  // A click on edit field `clicked` (the focus already moved there): the
  // field left is checked and taken first.
  void LeaveFocusedField(ControlRef clicked);
  // Tab and Enter as KeyPress takes them; any other key goes to the focused
  // control, whose field object is then updated (UpdateEditTextObject). 1
  // when a control took the key.
  int KeyToFocusedField(EventRecord* event);

  struct PickerIconFile {
    const char* fileName;
    OSType type;
  };
  // Registers each file (kept until the screen goes).
  void RegisterPickerIcons(std::initializer_list<PickerIconFile> files);
  // Screen item `item` is a bevel button showing icon `up` while its value
  // is 0 and `down` while it is 1 (from Init on; Term forgets it).
  void BindPickerIcons(short item, OSType up, OSType down);

  DialogRef mDialog;
  short mItemBase = 0;
  short mItemPlacement;
  short mActivePicker = 0;
  short mErrorNumber = 0;
  ControlRef mFocusControl = nullptr;

 private:
  struct PickerButton {
    short item;
    OSType up, down, shown;
  };
  std::vector<std::pair<OSType, IconRef>> mPickerIcons;
  std::vector<PickerButton> mPickerButtons;
};
