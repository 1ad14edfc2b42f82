// SPDX-License-Identifier: GPL-3.0-or-later
// The general menus of the settings window: the size of the scan frame, the
// scaling or the output size of the current job stored under a name and
// applied to a job later. They share the settings files and the item
// layout of the saved-settings popups but have no current item.
#include <glimmerset/MessageBus.h>
#include <glimmerset/NameDialog.h>
#include <glimmerset/SettingsMenus.h>

#include "SettingTextFields.h"
#include "SettingsMenuCommon.h"

#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WindowLayers.h>

#include <widgetry/InstructionSets.h>
#include <widgetry/ResourceMenus.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
namespace generalmenus {

// Keeps, per popup, a record in the control's reference with the first item and count of its
// preset and user blocks and the positions of the fixed items. Init loads both settings files into
// the menu, and later insertions and removals pass through SWUpdateGeneralMenuData to keep those
// positions in step. A chosen setting is decoded into a scratch block, from which a handler for
// the menu's kind takes just the sizes it needs and applies them to the job. Handlers back up
// first, then change the job, then copy to the others when several jobs are edited. Popups and the
// backup and copy steps are reached through hooks that may be unset.
constexpr OSType kAlertModule = FourCC("WM  ");
constexpr SInt16 kFrameCutAlert = -12;
constexpr SInt16 kScalingRaisedAlert = -13;
constexpr UInt32 kSWScalingMenuBit = 0x400;
constexpr UInt32 kSWScanFrameMenuBit = 0x20000;
constexpr UInt32 kSWOutputMenuBit = 0x40000;

// The resource type under which a menu's settings are stored. 0 marks an index with no menu, which
// SWSMGMIndexToMenuControl relies on to refuse it.
OSType TypeOf(SInt16 index) {
  switch (index) {
    case kGMScanFrame: return FourCC("gmSF");
    case kGMScaling: return FourCC("gmSC");
    case kGMOutput: return FourCC("gmOP");
    default: return 0;
  }
}

// The size check keeps a reference that holds some other handle from being read as a menu record.
// Callers take null as "not initialised".
GeneralMenuInfo** RecordOf(ControlRef control) {
  if (!control) return nullptr;
  Handle h = reinterpret_cast<Handle>(GetControlReference(control));
  return h && GetHandleSize(h) == Size(sizeof(GeneralMenuInfo)) ? reinterpret_cast<GeneralMenuInfo**>(h) : nullptr;
}


bool MultiEdit() { return BodyCall(&WindowBodies::WMSWMEMultiEditState, SInt16(0)) != 0; }

// Has to run before the job is touched, while its old values are still there to save. The handlers
// call it after their refusal checks, so a refused setting makes no backup.
void Backup() {
  if (MultiEdit())
    if (auto backup = GetSettingsMenuHooks().backupJob) backup();
}

void CopyToOthers(UInt32 swBits) {
  if (MultiEdit())
    if (auto copy = GetSettingsMenuHooks().copyChanges) copy(swBits, 0);
}

// Loads the job into the frame engine and reads the scaling back from there, so the engine is left
// holding this job's frame. The result starts at 0, which the output handler refuses.
double CurrentScaling(const UISB* job) {
  const UIPB* pb = BaseGetUIPB();
  FEFrameFromUI(job, pb ? pb->s16(uipb::kRulerUnit) : 0);
  double scaling = 0;
  FEGetParam(kFEScaling, kFEKindDouble, &scaling);
  return scaling;
}

// The value update with the job's lock word cleared for the call.
void UpdateUnlocked(UISB* job, long jobChanges) {
  const SInt16 lock = job->s16(uisb::kFrameLock);
  job->setS16(uisb::kFrameLock, 0);
  BodyCall(&WindowBodies::UpdateSettingValue, jobChanges, 0L, 0L, 0L);
  job->setS16(uisb::kFrameLock, lock);
}

// A whole-number scaling handed to the value update through the scaling
// menu's record, and the scaling field's text taken over.
void ApplyScaling(double scaling) {
  if (GeneralMenuInfo** info = RecordOf(SWSMGMIndexToMenuControl(kGMScaling)))
    (*info)->scalingPercent = SInt32(scaling);
  BodyCall(&WindowBodies::UpdateSettingValue, 0L, 0L, long(kSWScalingMenuBit), 0L);
  AcceptSettingText();
}

// Resizes the job's frame from its top-left corner, fits it to the area
// allowed (alert -12 when cut) and recomputes the output size.
void ResizeFrame(UISB* job, SInt32 width, SInt32 height, double scaling) {
  LONGRECT frame = job->rect(uisb::kScanFrame);
  // The sum is made in 64 bits and capped, because left + width can pass INT_MAX: left 100 with
  // width INT_MAX ends at INT_MAX instead of wrapping negative.
  frame.right = SInt32(std::min<SInt64>(SInt64(frame.left) + width, INT_MAX));
  frame.bottom = SInt32(std::min<SInt64>(SInt64(frame.top) + height, INT_MAX));
  const LONGRECT asked = frame;
  CheckMaxScanFrame(&frame, 1);
  // Compares sizes, not coordinates, so a frame that was merely moved to fit raises no alert.
  if (frame.right - frame.left != asked.right - asked.left || frame.bottom - frame.top != asked.bottom - asked.top)
    ErrorMessage(SInt32(kAlertModule), 2, 1, kFrameCutAlert, 1);
  job->setRect(uisb::kScanFrame, frame);
  SInt32 outWidth = 0, outHeight = 0;
  // Worked out from the fitted frame, so a cut frame gets an output size that matches what will be
  // scanned.
  FECalOutputWidthHeight(frame, scaling, &outWidth, &outHeight);
  job->setS32(uisb::kOutputWidth, outWidth);
  job->setS32(uisb::kOutputHeight, outHeight);
}

// Position 0 means the item is not in the menu and must stay 0. Items above the changed block keep
// their place.
void ShiftItem(SInt16& item, SInt16 from, SInt16 delta) {
  if (item != 0 && item >= from) item = SInt16(item + delta);
}

}  // namespace generalmenus
}  // namespace

ControlRef SWSMGMIndexToMenuControl(SInt16 index) {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  return h.popup && generalmenus::TypeOf(index) ? h.popup(index) : nullptr;
}

// A window that is not ready is no error and gives 0. The first menu that fails ends the loop,
// leaving the later ones without setup.
SInt16 SWInitAllGeneralMenus() {
  const SettingsMenuHooks& h = GetSettingsMenuHooks();
  if (!h.windowReady || !h.windowReady()) return 0;
  for (SInt16 index = kGMScanFrame; index <= kGMOutput; ++index)
    if (SInt16 err = SWInitGeneralMenu(index)) return err;
  return 0;
}

// Can run again on a control that already has a record: the record is reused and its block counts
// restart at 0. Without settings files the fixed items are still located, so the menu works with
// empty blocks.
SInt16 SWInitGeneralMenu(SInt16 index) {
  using namespace generalmenus;
  ControlRef control = SWSMGMIndexToMenuControl(index);
  MenuRef menu = GetMenuFromControl(control);
  if (!control || !menu) return nilHandleErr;
  GeneralMenuInfo** info = RecordOf(control);
  if (!info) {
    info = reinterpret_cast<GeneralMenuInfo**>(NewHandleClear(sizeof(GeneralMenuInfo)));
    if (!info) return memFullErr;
    SetControlReference(control, reinterpret_cast<long>(info));
  }
  (*info)->resourceType = TypeOf(index);
  (*info)->menuIndex = index;
  (*info)->reserved[0] = (*info)->reserved[1] = 0;
  FSSpec preset{}, user{};
  OSErr presetErr = noErr, userErr = noErr;
  if (SWGetSettingsMenuFSSpecs(&preset, &presetErr, &user, &userErr, true) == noErr) {
    const SInt16 saved = CurResFile();
    struct Block {
      FSSpec* file;
      OSErr err;
      SInt16 GeneralMenuInfo::*first;
      SInt16 GeneralMenuInfo::*count;
      SInt16 (*find)(MenuRef);
      SInt16 kind;
    } blocks[] = {{&preset, presetErr, &GeneralMenuInfo::presetItem, &GeneralMenuInfo::presetCount, SWFindPresetItem, 3},
                  {&user, userErr, &GeneralMenuInfo::userItem, &GeneralMenuInfo::userCount, SWFindUserItem, 1}};
    // The first item is looked up inside the loop, so the user block is located after the presets
    // have gone in and pushed it down. The count is zeroed beforehand because
    // SWUpdateGeneralMenuData adds to it.
    for (const Block& b : blocks) {
      (*info)->*b.count = 0;
      (*info)->*b.first = b.find(menu);
      // A file that could not be opened leaves id at 0, which skips the insertion but still
      // restores the current resource file.
      long id = b.err == noErr ? NewRMMID(b.file, menu, 0) : 0;
      SInt16 count = 0;
      if (id && RMMInsertAllItemsFromFileToMenu(id, (*info)->resourceType, SInt16((*info)->*b.first - 1), &count,
                                                kRMMSortByID, nullptr, 0) == noErr &&
          count > 0)
        SWUpdateGeneralMenuData(control, b.kind, count);
      DisposeRMMID(id);
      UseResFile(saved);
    }
  }
  (*info)->customItem = SWFindCustomItem(menu);
  (*info)->addItem = SWFindAddItem(menu);
  (*info)->removeItem = SWFindRemoveItem(menu);
  // The Control Manager limits a control's value to its maximum, so the maximum must cover the
  // last item or the lower ones could not be selected.
  SetControl32BitMaximum(control, CountMenuItems(menu));
  return 0;
}

// Call it after the menu itself has changed. Kinds 1 and 2 add and remove user items, 3 and 4
// presets. With presets from item 3, users from 6 and the add item at 10, kind 3 with count 1
// moves users to 7 and the add item to 11, while presets still start at 3. Returns -2 for a
// missing record or bad kind, and -1 when something had to be corrected.
SInt16 SWUpdateGeneralMenuData(ControlRef control, SInt16 kind, SInt16 count) {
  using namespace generalmenus;
  GeneralMenuInfo** info = RecordOf(control);
  MenuRef menu = GetMenuFromControl(control);
  if (!info || kind < 1 || kind > 4) return -2;
  GeneralMenuInfo& r = **info;
  const SInt16 delta = SInt16((kind == 1 || kind == 3) ? count : -count);
  const SInt16 from = kind >= 3 ? r.presetItem : r.userItem;
  if (kind >= 3) {
    r.presetCount = SInt16(r.presetCount + delta);
    ShiftItem(r.userItem, from, delta);
  } else {
    r.userCount = SInt16(r.userCount + delta);
    ShiftItem(r.presetItem, from, delta);
  }
  for (SInt16* item : {&r.customItem, &r.addItem, &r.removeItem, &r.reserved[1]}) ShiftItem(*item, from, delta);
  SInt16 result = 0;
  struct Check {
    SInt16* item;
    SInt16 (*find)(MenuRef);
  } checks[] = {{&r.customItem, SWFindCustomItem}, {&r.addItem, SWFindAddItem}, {&r.removeItem, SWFindRemoveItem}};
  // Checks the computed positions against the real menu, which wins on a mismatch. Items at 0 were
  // absent, or not yet located during init, and are passed over.
  for (const Check& c : checks) {
    if (!menu || *c.item == 0) continue;
    const SInt16 found = c.find(menu);
    if (found != *c.item) {
      *c.item = found;
      result = -1;
    }
  }
  // Must be tested before the next line sets the maximum, or the difference could never show.
  if (menu && GetControl32BitMaximum(control) != CountMenuItems(menu)) result = -1;
  if (menu) SetControl32BitMaximum(control, CountMenuItems(menu));
  return result;
}

void SWTermAllGeneralMenus() {
  for (SInt16 index = kGMScanFrame; index <= kGMOutput; ++index) {
    ControlRef control = SWSMGMIndexToMenuControl(index);
    if (GeneralMenuInfo** info = generalmenus::RecordOf(control)) {
      // The reference is cleared before the handle goes, so RecordOf can't reach a disposed
      // record.
      SetControlReference(control, 0);
      DisposeHandle(reinterpret_cast<Handle>(info));
    }
  }
}

// Builds the block that the job is compared with when a setting is stored. It equals the job
// except in the fields the menu's type covers, which are moved by 1 so that they differ whatever
// the job holds. An unknown type returns 0 and leaves the copy untouched.
SInt16 SWSMSetUpGMDefUISB(const UISB* job, UISB* copy, OSType type) {
  if (!job || !copy) return 0;
  const bool frame = type == FourCC("gmSF") || type == FourCC("gmSC");
  const bool output = type == FourCC("gmSC") || type == FourCC("gmOP");
  if (!frame && !output) return 0;
  std::memcpy(copy->bytes, job->bytes, kUISBSize);
  if (frame) {
    // All four sides move, so each coordinate differs from the job's although width and height
    // stay the same.
    LONGRECT r = copy->rect(uisb::kScanFrame);
    r.left += 1, r.right += 1, r.top += 1, r.bottom += 1;
    copy->setRect(uisb::kScanFrame, r);
  }
  if (output) {
    copy->setS32(uisb::kOutputWidth, copy->s32(uisb::kOutputWidth) + 1);
    copy->setS32(uisb::kOutputHeight, copy->s32(uisb::kOutputHeight) + 1);
  }
  return 1;
}

// Returns the item number of the new setting, 0 when the name dialog is cancelled, or an error
// code. The new setting goes to the first position of its block, which the update afterwards
// leaves unmoved.
SInt16 SWSMAddNewSettingToGeneralMenu(Handle job, ControlRef control) {
  using namespace generalmenus;
  GeneralMenuInfo** info = RecordOf(control);
  MenuRef menu = GetMenuFromControl(control);
  if (!job || !info || !menu) return paramErr;
  // Read before the dialog opens, so what counts is the keys held when the item was picked, not
  // those down while the name is typed.
  const bool preset = CheckForPresetKeys();
  Str255 name{};
  if (!AskNewSettingName(menu, name)) return 0;
  UISB* copy = NewUISBPtrClear();
  if (!copy) return memFullErr;
  SWSMSetUpGMDefUISB(UISBFromHandle(job), copy, (*info)->resourceType);
  Ptr data = nullptr;
  UInt32 size = 0;
  OSErr err = UISB2IPInstrs(UISBFromHandle(job), copy, 0x1, &data, &size);
  DisposeUISBPtr(copy, 0);
  if (err != noErr) return err;
  const SInt16 item = preset ? (*info)->presetItem : (*info)->userItem;
  err = StoreNewSetting(preset, menu, (*info)->resourceType, data, size, name, item);
  DisposePtr(data);
  if (err != noErr) return err;
  SWUpdateGeneralMenuData(control, preset ? 3 : 1, 1);
  return item;
}

void HandleGeneralMenuSwitch(Handle job, ControlRef control, SInt16 item) {
  using namespace generalmenus;
  GeneralMenuInfo** info = RecordOf(control);
  MenuRef menu = GetMenuFromControl(control);
  if (!job || !info || !menu) return;
  // A copy, so the positions used below stay those the item number was chosen against, even when
  // the record is updated.
  const GeneralMenuInfo r = **info;
  const SInt16 saved = CurResFile();
  if (item == r.addItem && item != 0) {
    DeactivateFloatersAndFirstDocumentWindow();
    SWSMAddNewSettingToGeneralMenu(job, control);
    ActivateFloatersAndFirstDocumentWindow();
    return;
  }
  if (item == r.removeItem && item != 0) {
    const bool preset = CheckForPresetKeys();
    const RemovedItems removed = RemoveChosenItems(preset, menu, r.resourceType, preset ? r.presetItem : r.userItem,
                                                   preset ? r.presetCount : r.userCount, nullptr);
    if (removed.count > 0) SWUpdateGeneralMenuData(control, preset ? 4 : 2, removed.count);
    return;
  }
  // Half-open ranges: presets from item 3 with a count of 2 cover items 3 and 4, and a count of 0
  // matches nothing. Items outside both blocks are ignored.
  const bool inPresets = item >= r.presetItem && item < r.presetItem + r.presetCount;
  const bool inUsers = item >= r.userItem && item < r.userItem + r.userCount;
  if (!inPresets && !inUsers) return;
  FSSpec file{};
  OSErr err = noErr;
  if (SWGetSettingsMenuFSSpecs(inPresets ? &file : nullptr, &err, inPresets ? nullptr : &file, &err, false) != noErr)
    return;
  long id = NewRMMID(&file, menu, 0);
  Handle set = id ? RMMGetResourceItem(id, r.resourceType, item) : nullptr;
  DisposeRMMID(id);
  UseResFile(saved);
  if (!set) return;
  UISB* scratch = NewUISBPtrClear();
  if (!scratch) {
    DisposeHandle(set);
    return;
  }
  // The decoder gets a raw pointer into the handle, which must not move meanwhile. The job serves
  // as input and the scratch block receives the result, so the job is unchanged until a handler
  // runs.
  HLock(set);
  IPInstrs2UISB(UISBFromHandle(job), scratch, *set, UInt32(GetHandleSize(set)));
  DisposeHandle(set);
  SInt32 groups = 0;
  switch (r.menuIndex) {
    case kGMScanFrame: groups = SWSMGMHandleScanFrameMenuChange(job, scratch); break;
    case kGMScaling: groups = SWSMGMHandleScalingMenuChange(job, scratch); break;
    case kGMOutput: groups = SWSMGMHandleOutputMenuChange(job, scratch); break;
    default: break;
  }
  DisposeUISBPtr(scratch, 0);
  // Tested for non-zero, not for greater than 0: the output menu's 0x80000040 is negative as an
  // SInt32. The scaling menu returns 0 and so sends no message from here.
  if (groups) CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, groups, 0);
}

// Takes the stored frame's size but not its position: a stored frame from 100 to 500 makes the
// job's frame 400 wide from its own left edge. The scaling is read before the resize, so it stays
// as it was and the output size follows the frame.
SInt32 SWSMGMHandleScanFrameMenuChange(Handle job, const UISB* stored) {
  using namespace generalmenus;
  if (!job || !stored) return 0;
  Backup();
  UISB* block = UISBFromHandle(job);
  const double scaling = CurrentScaling(block);
  const LONGRECT frame = stored->rect(uisb::kScanFrame);
  generalmenus::ResizeFrame(block, frame.right - frame.left, frame.bottom - frame.top, scaling);
  UpdateUnlocked(block, 0x40);
  CopyToOthers(kSWScanFrameMenuBit);
  return 0x40;
}

SInt32 SWSMGMHandleScalingMenuChange(Handle job, const UISB* stored) {
  using namespace generalmenus;
  if (!job || !stored) return 0;
  const LONGRECT frame = stored->rect(uisb::kScanFrame);
  const SInt64 frameWidth = SInt64(frame.right) - frame.left;
  // A stored frame without width gives no scaling: refused, nothing changes.
  if (frameWidth <= 0 || stored->s32(uisb::kOutputWidth) <= 0) return 0;
  Backup();
  const double current = CurrentScaling(UISBFromHandle(job));
  // Rounded once: the comparison and the value handed on are the same number.
  const double scaling = RoundScaling(double(stored->s32(uisb::kOutputWidth)) * 100.0 / double(frameWidth));
  // With several jobs edited the value is applied even if this job already has it, since the
  // others may not.
  if (scaling != current || MultiEdit()) {
    ApplyScaling(scaling);
    CopyToOthers(kSWScalingMenuBit);
  }
  return 0;
}

// Keeps the stored output size and looks for the frame that yields it at the current scaling. If
// that frame would be too large the scaling goes up until it fits.
SInt32 SWSMGMHandleOutputMenuChange(Handle job, const UISB* stored) {
  using namespace generalmenus;
  if (!job || !stored) return 0;
  UISB* block = UISBFromHandle(job);
  const SInt32 outWidth = stored->s32(uisb::kOutputWidth), outHeight = stored->s32(uisb::kOutputHeight);
  double s = CurrentScaling(block);
  // Sizes are divided by the current scaling: none at or below 0 is used.
  if (!(s > 0) || outWidth <= 0 || outHeight <= 0) return 0;
  Backup();
  // Frame length for an output length, rounded to nearest: output 1500 at 300 percent needs 500.
  // It captures s by reference, so the calls after the raise use the new scaling.
  auto needed = [&](SInt32 output) { return std::floor(double(output) * 100.0 / s + 0.5); };
  double width = needed(outWidth), height = needed(outHeight);
  // The largest possible rectangle is passed in to be cut down, which leaves the permitted area in
  // it.
  LONGRECT most{0, 0, INT_MAX, INT_MAX};
  CheckMaxScanFrame(&most);
  const double maxWidth = double(most.right) - most.left, maxHeight = double(most.bottom) - most.top;
  double widthScaling = 0, heightScaling = 0;
  bool raised = false;
  if (width > maxWidth && maxWidth > 0) {
    widthScaling = double(outWidth) * 100.0 / maxWidth;
    raised = true;
  }
  if (height > maxHeight && maxHeight > 0) {
    heightScaling = double(outHeight) * 100.0 / maxHeight;
    raised = true;
  }
  if (raised) {
    ErrorMessage(SInt32(kAlertModule), 2, 1, kScalingRaisedAlert, 1);
    // The larger of the two makes both sides fit; a side that already fitted counts as 0. With
    // output 1500 by 900 at 300 percent the frame is 500 by 300; a maximum width of 400 raises the
    // scaling to 375 and the frame becomes 400 by 240.
    s = std::max(widthScaling, heightScaling);
    width = needed(outWidth);
    height = needed(outHeight);
    ApplyScaling(s);
  }
  // Capped while still double, because converting a value beyond the range of SInt32 is undefined.
  ResizeFrame(block, SInt32(std::min(width, double(INT_MAX))), SInt32(std::min(height, double(INT_MAX))), s);
  UpdateUnlocked(block, 0x80000040);
  CopyToOthers(kSWOutputMenuBit);
  return SInt32(0x80000040);
}
