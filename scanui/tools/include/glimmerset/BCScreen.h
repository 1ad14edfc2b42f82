// SPDX-License-Identifier: GPL-3.0-or-later
// The brightness and contrast screen (screen 14): a slider and a field per
// value, mirroring each other; every change, while a slider is dragged or
// a digit typed, goes to the dialog at once (qmsg_BCScreenSetValue).
// Items of list 16560 (screen numbering): 1 and 2 the brightness and
// contrast sliders (-101 to 100), 3 and 4 their fields (-100 to 100).
#pragma once

#include <glimmerset/ScreenBase.h>

struct UISB;
struct UIPB;

enum : SInt16 { kBCItemListID = 16560 };

struct BCData {
  SInt32 brightness;
  SInt32 contrast;
};

// A slider mirroring one value: `Message` and qcmd_SetValue set its
// position.
template <long Message>
class BCIndicator : public QMsgInt {
 public:
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;
};
using BCBrightnessIndicator = BCIndicator<10901>;
using BCContrastIndicator = BCIndicator<10902>;

// A field mirroring one value: `Message` shows it, its text selected when
// the field has the focus.
template <long Message>
class BCTextControl : public QMsgIntEditTextCtrl {
 public:
  void ListenToMessage(long message, void* param) override;
};
using BCBrightnessTextControl = BCTextControl<10901>;
using BCContrastTextControl = BCTextControl<10902>;

class QBCScreen : public QScreenBase {
 public:
  enum : short { kBrightnessSlider = 1, kContrastSlider, kBrightnessField, kContrastField };

  QBCScreen(DialogRef dialog, short placement);
  ~QBCScreen() override;
  int Init(void* record) override;
  int ItemHit(short item, EventRecord* event) override;
  int KeyPress(EventRecord* event) override;
  void Idle() override;
  int UpdateEditTextObject(QMsgIntEditTextCtrl* object) override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const BCData& Record() const { return mRecord; }

 private:
  void Report();
  BCData mRecord{};
};

SInt16 SettingBlocks2BCScreenData(const UISB* job, const UIPB* params, BCData* data);
SInt16 BCScreenData2SettingBlocks(const BCData* data, UISB* job, UIPB* params);
// Registers the screen with the tool dialog for every image type.
void AICRegisterBCScreen();
