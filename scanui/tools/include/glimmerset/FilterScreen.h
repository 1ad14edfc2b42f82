// SPDX-License-Identifier: GPL-3.0-or-later
// The filter screen (screen 16 of both tool modes): one of the installed
// image filters for the job, or none, and two options of the parameter
// block. The screen only reports the choice (qmsg_FilterScreenSetValue with
// the whole record); the dialog applies the options and runs a filter
// choice through its filter bridge.
#pragma once

#include <glimmerset/ScreenBase.h>

struct UISB;
struct UIPB;

enum : UInt32 {
  kFilterFirstOption = 0x1, kFilterShowFirst = 0x2, kFilterSecondOption = 0x4, kFilterShowSecond = 0x8,
};

struct FilterScreenData {
  UInt32 flags;
  SInt16 filterIndex;  // 0 none, n the n-th installed filter
  SInt16 filterCount;
  Handle names;  // filterCount entries of 32 bytes, length-prefixed; the dialog's
};

class QFilterScreen : public QScreenBase {
 public:
  enum : short { kFilterMenu = 2, kFirstOption, kSecondOption, kLastItem = 4 };
  enum : SInt16 { kItemList = 16580, kNameSlot = 32 };

  QFilterScreen(DialogRef dialog, short placement);
  ~QFilterScreen() override;

  int Init(void* record) override;
  int ItemHit(short item, EventRecord* event) override;
  void Idle() override;
  void ListenToMessage(long message, void* param) override;
  void ListenToCommand(long command, void* param) override;

  const FilterScreenData& Record() const { return mRecord; }
  // Menu items 1 and 2 stand for no filter; the filters follow.
  static SInt16 MenuItemToFilterIndex(SInt16 item) { return item <= 2 ? SInt16(0) : SInt16(item - 2); }
  static SInt16 FilterIndexToMenuItem(SInt16 index) { return index <= 0 ? SInt16(1) : SInt16(index + 2); }

  // The menu from the record's names; 0 without the menu.
  int BuildFilterMenu();

 private:
  int SetupFilterMenu(short item, QMsgMenu* menu);
  void Report();

  FilterScreenData mRecord{0, 1, 0, nullptr};
  SInt16 mMenuCount = 0;
};

// The options to and from the parameter block, the job's filter looked up
// among the installed ones (never registered from the job). 1, or 0 for a
// null pointer. The record's count and names are left alone.
SInt16 SettingBlocks2FilterScreenData(const UISB* job, const UIPB* params, FilterScreenData* data);
SInt16 FilterScreenData2SettingBlocks(const FilterScreenData* data, UISB* job, UIPB* params);

void AICRegisterFilterScreen();
