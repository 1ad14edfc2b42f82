// SPDX-License-Identifier: GPL-3.0-or-later
// The filter screen: its menu of the installed filters, its two options
// and the record with the job and the parameter block.
#include <glimmerset/FilterScreen.h>

#include "FilterUI.h"

#include <glimmerset/ToolDialog.h>
#include <glimmerset/ToolMessages.h>

#include <servicore/ImageFilters.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace filterscreen {

// Length byte first, then the text: the Pascal string form AppendMenu takes.
constexpr unsigned char kFilterPlaceholder[] = {1, 'x'};

// The names list the dialog's record holds: made when the record is first
// set up, disposed of with the screen (the dialog discards the record
// right after it) or when a new record is set up.
Handle gNames = nullptr;

// Clearing the global after the disposal turns a second call into a no-op, so the destructor and
// the record set-up can both call this without checking first.
void DisposeNames() {
  if (gNames) DisposeHandle(gNames);
  gNames = nullptr;
}

// The length bytes are compared before the characters, so memcmp runs over the used part of the
// names and whatever lies behind it does not count. The match is byte for byte: names that differ
// in case are different files.
bool SameSpec(const FSSpec& a, const FSSpec& b) {
  return a.vRefNum == b.vRefNum && a.parID == b.parID && a.name[0] == b.name[0] &&
         std::memcmp(a.name + 1, b.name + 1, a.name[0]) == 0;
}

}  // namespace filterscreen

using namespace filterscreen;

QFilterScreen::QFilterScreen(DialogRef dialog, short placement) : QScreenBase(dialog, placement) {}

// The base's Term runs before the names and the menu are freed. kItemList serves as the menu's ID
// as well as the item list's. The menu leaves the menu list before it is disposed of, so the list
// is not left with a dead entry.
QFilterScreen::~QFilterScreen() {
  QScreenBase::Term();
  DisposeNames();
  if (MenuRef menu = GetMenuHandle(kItemList)) {
    DeleteMenu(kItemList);
    DisposeMenu(menu);
  }
}

// Refills the popup from mRecord. The first two items stay and everything behind them is deleted
// from the end, so a rebuild does not pile up old names. Returns 0 when the control or its menu
// can't be had; a record without a names list still counts as success and leaves the two fixed
// items.
int QFilterScreen::BuildFilterMenu() {
  ControlRef control = ItemControl(short(mItemBase + kFilterMenu));
  MenuRef menu = nullptr;
  if (!control || GetControlData(control, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr ||
      !menu)
    return 0;
  while (CountMenuItems(menu) > 2) DeleteMenuItem(menu, CountMenuItems(menu));
  // Remembers the count this menu was built for; ListenToCommand compares against it to decide on
  // a rebuild.
  mMenuCount = mRecord.filterCount;
  // The list is a run of slots of kNameSlot bytes. The loop stops at the smaller of the record's
  // count and the slots the handle really holds, so a count that is too high does not read past
  // the block.
  const SInt16 slots = mRecord.names ? SInt16(GetHandleSize(mRecord.names) / kNameSlot) : 0;
  if (mRecord.names) {
    // The menu calls in the loop can move memory, and slot points into the block, so the handle is
    // locked for the loop. The saved state is put back afterwards, which leaves a handle that was
    // already locked as it was.
    const SignedByte state = HGetState(mRecord.names);
    HLock(mRecord.names);
    for (SInt16 i = 0; i < std::min(mRecord.filterCount, slots); ++i) {
      // A placeholder first: the name itself is set as text, so no character of it acts on the menu.
      AppendMenu(menu, kFilterPlaceholder);
      Str255 name{};
      const auto* slot = reinterpret_cast<const unsigned char*>(*mRecord.names) + i * kNameSlot;
      // A slot holds a length byte and the characters, so at most kNameSlot - 1 of them are taken,
      // even if the length byte claims more.
      name[0] = std::min<unsigned char>(slot[0], kNameSlot - 1);
      std::memcpy(name + 1, slot + 1, name[0]);
      // Menu items count from 1 and two are fixed: name 0 becomes item 3, name 1 item 4.
      SetMenuItemText(menu, SInt16(i + 3), name);
    }
    HSetState(mRecord.names, state);
  }
  if (QMsgBase* object = QMsgBase::FromControl(control)) object->SetMinMaxValues(nullptr, nullptr);
  return 1;
}

// The menu is filled before the value is set, so that the item the value stands for already
// exists.
int QFilterScreen::SetupFilterMenu(short item, QMsgMenu* menu) {
  if (!SetupControlObj(item, menu, 0, 0, 0, nullptr) || !BuildFilterMenu()) return 0;
  SInt32 value = FilterIndexToMenuItem(mRecord.filterIndex);
  menu->SetControlValue(&value);
  return 1;
}

// Works on its own copy of the record. Failures are counted instead of returned at once, so one
// Term call cleans up whatever was set up. An option without its show flag gets no control object
// and is hidden at the end.
int QFilterScreen::Init(void* record) {
  if (!record) return 0;
  mRecord = *static_cast<const FilterScreenData*>(record);
  if (!AppendScreenItems(kItemList, kLastItem)) return 0;
  auto* menu = new QMsgMenu;
  const bool first = mRecord.flags & kFilterShowFirst, second = mRecord.flags & kFilterShowSecond;
  int failures = SetupFilterMenu(kFilterMenu, menu) ? 0 : 1;
  if (first)
    failures += SetupControlObj(kFirstOption, new QMsgCheckBox, 0, 0, (mRecord.flags & kFilterFirstOption) ? 1 : 0,
                                nullptr) ? 0 : 1;
  if (second)
    failures += SetupControlObj(kSecondOption, new QMsgCheckBox, 0, 0, (mRecord.flags & kFilterSecondOption) ? 1 : 0,
                                nullptr) ? 0 : 1;
  if (failures) {
    Term();
    return 0;
  }
  // Options that were not set up have no object here and are skipped. Listening starts after the
  // set-up, and from then on a qmsg_SetValue from these objects ends in Report.
  for (short item : {short(kFilterMenu), short(kFirstOption), short(kSecondOption)})
    if (QMsgBase* object = QMsgBase::FromControl(ItemControl(short(mItemBase + item)))) object->AddListener(this);
  if (!first) HideControl(ItemControl(short(mItemBase + kFirstOption)));
  if (!second) HideControl(ItemControl(short(mItemBase + kSecondOption)));
  return 1;
}

// Listeners get a pointer to a copy, so they can't change mRecord through it; it is valid just for
// the duration of the broadcast.
void QFilterScreen::Report() {
  FilterScreenData copy = mRecord;
  BroadcastMessage(qmsg_FilterScreenSetValue, &copy);
}

int QFilterScreen::ItemHit(short dialogItem, EventRecord*) {
  const short item = short(dialogItem - mItemBase);
  ControlRef control = ItemControl(dialogItem);
  QMsgBase* object = QMsgBase::FromControl(control);
  // Items without a control object, such as a hidden option, are ignored.
  if (!object) return 0;
  if (item == kFilterMenu) {
    SInt32 index = MenuItemToFilterIndex(SInt16(GetControlValue(control)));
    // The record is updated before the broadcast, because the screen itself listens to the object
    // and sends mRecord on from there.
    mRecord.filterIndex = SInt16(index);
    object->BroadcastMessage(qmsg_SetValue, &index);
  } else if (item == kFirstOption || item == kSecondOption) {
    // The control still holds its old value at this point, so the new one is the opposite: 1 gives
    // 0. SendCommand then makes the box show it.
    SInt32 value = GetControlValue(control) ? 0 : 1;
    SendCommand(item, qcmd_SetValue, &value);
    const UInt32 bit = item == kFirstOption ? kFilterFirstOption : kFilterSecondOption;
    mRecord.flags = value ? (mRecord.flags | bit) : (mRecord.flags & ~bit);
    object->BroadcastMessage(qmsg_SetValue, &value);
  }
  return 0;
}

void QFilterScreen::Idle() { IdleControls(GetDialogWindow(mDialog)); }

void QFilterScreen::ListenToMessage(long message, void*) {
  if (message == qmsg_SetValue) Report();
}

void QFilterScreen::ListenToCommand(long command, void* param) {
  if (!param) return;
  if (command == qcmd_SetValue) {
    mRecord = *static_cast<const FilterScreenData*>(param);
    // The menu is rebuilt before the selection is sent, since the new index may name an item the
    // old menu did not have.
    if (mRecord.filterCount != mMenuCount) BuildFilterMenu();
    SInt32 item = FilterIndexToMenuItem(mRecord.filterIndex);
    SendCommand(kFilterMenu, qcmd_SetValue, &item);
    // The options as the record brings them.
    SInt32 first = (mRecord.flags & kFilterFirstOption) ? 1 : 0, second = (mRecord.flags & kFilterSecondOption) ? 1 : 0;
    SendCommand(kFirstOption, qcmd_SetValue, &first);
    SendCommand(kSecondOption, qcmd_SetValue, &second);
  } else if (command == qcmd_MoveScreen) {
    const Point* offset = static_cast<const Point*>(param);
    // From the screen's first item to the last one in the dialog.
    OffsetScreenItems(short(mItemBase + 1), CountDITL(mDialog), offset->h, offset->v);
  }
}

// ---- Settings ----------------------------------------------------------------------------------

SInt16 SettingBlocks2FilterScreenData(const UISB* job, const UIPB* params, FilterScreenData* d) {
  if (!job || !params || !d) return 0;
  // 0 stands for no installed filter chosen and stays when the job names none or names one that
  // isn't found. The flag lines change single bits, so the other flags of the record survive.
  d->filterIndex = 0;
  d->flags |= kFilterShowFirst;
  d->flags = params->s16(uipb::kAutoCorrectionMode) ? (d->flags | kFilterShowSecond) : (d->flags & ~kFilterShowSecond);
  d->flags = params->s16(uipb::kFilterPreview) ? (d->flags | kFilterFirstOption) : (d->flags & ~kFilterFirstOption);
  d->flags = params->s16(uipb::kFilterFlag2) ? (d->flags | kFilterSecondOption) : (d->flags & ~kFilterSecondOption);
  const FSSpec spec = job->fsspec(uisb::kFilterSpec);
  if (spec.name[0] == 0) return 1;
  // Only the installed filters: a file a job names is never loaded from here.
  SInt16 position = 1;
  // Positions count from 1, so a match on the second filter gives filterIndex 2. The walk ends at
  // filterCount, which keeps the index within the names list.
  for (FM2FilterID id = FM2_GetFirstFilter(); id && position <= d->filterCount;
       id = FM2_GetNextFilter(id, 1), ++position) {
    FM2FilterInfo info{};
    if (FM2_GetFilterInfo(id, &info) == 1 && SameSpec(info.file, spec)) {
      d->filterIndex = position;
      break;
    }
  }
  return 1;
}

SInt16 FilterScreenData2SettingBlocks(const FilterScreenData* d, UISB* job, UIPB* params) {
  if (!job || !params || !d) return 0;
  params->setS16(uipb::kFilterPreview, (d->flags & kFilterFirstOption) ? 1 : 0);
  params->setS16(uipb::kFilterFlag2, (d->flags & kFilterSecondOption) ? 1 : 0);
  return 1;
}

void AICRegisterFilterScreen() {
  AICRegisterScreenClass(AICScreenClass{
      kAICFilterScreen, 0xFF,
      [](DialogRef dialog, short placement, AICMainDlg*) -> QScreenBase* { return new QFilterScreen(dialog, placement); },
      sizeof(FilterScreenData),
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) -> SInt16 {
        auto* r = static_cast<FilterScreenData*>(record);
        if (!r) return 0;
        // A record that already has its names keeps them. Otherwise the list of an earlier record
        // is freed before gNames is overwritten, which would lose it. The count follows from the
        // size of the handle and is 0 when no list could be made.
        if (!r->names) {
          DisposeNames();
          gNames = T3_WMFUI_BuildFilterNamesList(QFilterScreen::kNameSlot);
          r->names = gNames;
          r->filterCount = gNames ? SInt16(GetHandleSize(gNames) / QFilterScreen::kNameSlot) : 0;
        }
        // Needs filterCount set, as the search for the job's filter stops there.
        return SettingBlocks2FilterScreenData(job, params, r);
      },
      [](void* record, UISB* job, UIPB* params, AICMainDlg*) -> SInt16 {
        return FilterScreenData2SettingBlocks(static_cast<const FilterScreenData*>(record), job, params);
      },
      0});
}
