// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing, adding and removing stored settings in the saved-settings
// popups, and the name of the chosen setting each job keeps per popup.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/NameDialog.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>

#include "FilterUI.h"
#include "SettingsMenuCommon.h"

#include <servicore/AutoSharpen.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/WindowLayers.h>

#include <widgetry/InstructionSets.h>
#include <widgetry/ResourceMenus.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
namespace menuchoice {

// Its five low bits (mask 0x1F) are cleared in two places below: in the defaults before a
// comparison, and in the job when item 1 is chosen for material 2.
constexpr std::size_t kGradationAuto = uisb::kGradAuto;

// A scratch block is a byte copy of a job, so blocks it refers to still belong to that job. The
// mask of 0 leaves them alone.
struct UISBDeleter {
  void operator()(UISB* p) const { DisposeUISBPtr(p, 0); }
};
using ScratchUISB = std::unique_ptr<UISB, UISBDeleter>;
// Defaults own the blocks they were given (the sharpening table).
struct DefaultsDeleter {
  void operator()(UISB* p) const { DisposeUISBPtr(p, kAllBlocksMask); }
};
using DefaultsUISB = std::unique_ptr<UISB, DefaultsDeleter>;

// The pointer is good only while the handle's memory stays put, so code that holds it across calls
// that may move memory needs a LockedJob.
UISB* Block(Handle h) { return h ? reinterpret_cast<UISB*>(*h) : nullptr; }

// The job handle locked for a scope, its former state restored.
class LockedJob {
 public:
  // The former state is saved rather than simply unlocking at the end, so an inner scope on the
  // same handle doesn't undo the lock of an outer one. A null handle is accepted and does nothing.
  explicit LockedJob(Handle h) : h_(h), state_(h ? HGetState(h) : 0) {
    if (h_) HLock(h_);
  }
  ~LockedJob() {
    if (h_) HSetState(h_, state_);
  }

 private:
  Handle h_;
  SInt8 state_;
};

// Adds one to a run of 16-bit words so that each differs from the job's value; 0xFFFF wraps to 0,
// which still differs. With a count of 4 the words at offset, offset + 2, offset + 4 and offset +
// 6 change.
void BumpWords(UISB* copy, std::size_t offset, int count) {
  for (int i = 0; i < count; ++i) copy->set16(offset + 2 * i, UInt16(copy->u16(offset + 2 * i) + 1));
}
// One changed word is enough to make the whole curve count as different.
void BumpCurve(UISB* copy, std::size_t offset) { copy->set16(offset, UInt16(copy->u16(offset) + 1)); }
// The filter word differs, so the writer stores the filter instruction.
void BumpFilter(UISB* copy) { copy->set32(uisb::kFilterExtra, copy->u32(uisb::kFilterExtra) + 1); }
bool FilterChosen(const UISB* job) { return job->u8(uisb::kFilterName) != 0; }

// Covers every colour model at once, whereas "smTC" picks the fields by image type and curve
// method.
void AllGammasAndCurves(UISB* copy) {
  BumpWords(copy, uisb::kGamma, 4);
  BumpWords(copy, uisb::kCMYKGamma, 5);
  BumpWords(copy, uisb::kLabGamma, 1);
  for (std::size_t curve : {uisb::kCurveMaster, uisb::kCurveRed, uisb::kCurveGreen, uisb::kCurveBlue,
                            uisb::kCurveCMYKMaster, uisb::kCurveCyan, uisb::kCurveMagenta, uisb::kCurveYellow,
                            uisb::kCurveBlack, uisb::kCurveLightness})
    BumpCurve(copy, curve);
}

// These small helpers each mark one group, so that a single popup type and the combined "smIC"
// type can't drift apart in the words they cover.
void DensityRange(UISB* c) { BumpWords(c, uisb::kAutoFlags, 9); }
void Descreen(UISB* c) { BumpWords(c, uisb::kDescreen, 1); }
void LCHWhiteBlack(UISB* c) { BumpWords(c, uisb::kLchWBAuto, 12); }
void Gradation(UISB* c) {
  BumpWords(c, uisb::kGradAuto, 3);
  BumpCurve(c, uisb::kCurveGradation);
  BumpWords(c, uisb::kGradFlags, 3);
}
void ColourCast(UISB* c) { BumpWords(c, uisb::kCastAuto, 5); }
void Saturation(UISB* c) {
  BumpWords(c, uisb::kSatAuto, 2);
  BumpCurve(c, uisb::kCurveSaturation);
  BumpWords(c, uisb::kSatRange, 1);
}
void SelectiveColour(UISB* c) { BumpWords(c, uisb::kSelCount, 107); }

// The settings defaults of the current model and material with the job's
// image type; null when memory runs out.
DefaultsUISB DefaultsFor(const UISB* job) {
  DefaultsUISB defaults(NewUISBPtrClear());
  if (!defaults) return defaults;
  const UIPB* pb = BaseGetUIPB();
  GetDefaultUISB(defaults.get(), GetCurrentModelCode(), pb ? pb->s16(uipb::kMaterial) : 0);
  // Set after GetDefaultUISB has filled the block, so that the defaults carry the job's image type
  // when they are compared or copied.
  defaults->setS16(uisb::kImageType, job->s16(uisb::kImageType));
  return defaults;
}

// Cuts the name to kStoredNameLength and copies the zero-filled buffer over the whole field, so no
// tail of a longer earlier name remains. A null or empty name clears the field; an index without a
// name field is ignored.
void WriteName(UISB* job, SInt16 index, const unsigned char* name) {
  const SInt16 field = SWSMSMIndexToNameField(index);
  if (!field || !job) return;
  Str31 text{};
  text[0] = UInt8(std::min<int>(name ? name[0] : 0, kStoredNameLength));
  if (text[0]) std::memcpy(text + 1, name + 1, text[0]);
  std::memcpy(job->at(std::size_t(field)), text, kStr31Size);
}

void WriteCustomName(UISB* job, SInt16 index) {
  Str255 custom;
  CopyUIString(kUIStrCustom, custom);
  WriteName(job, index, custom);
}

void ChangedToSettingsWindow(SInt32 groups) {
  // A mask of zero means no settings changed, and no message is sent.
  if (groups) CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, groups, 0);
}

// The defaults to compare with: the given ones, or the model's made in holder.
const UISB* DefaultsOr(const UISB* given, const UISB* job, DefaultsUISB* holder) {
  // Given defaults stay the caller's. Defaults made here belong to the holder, so the returned
  // pointer must not outlive it; null means memory ran out.
  if (given) return given;
  *holder = DefaultsFor(job);
  return holder->get();
}

}  // namespace menuchoice
}  // namespace

// Makes the block that a job is compared with when a setting is stored. It starts equal to the
// job, then the words belonging to the popup type are made to differ, so UISB2IPInstrs finds
// exactly that type's settings changed. Returns 0 for a null argument or an unknown type. A new
// popup type needs a case here.
SInt16 SWSetUpDefUISB(const UISB* job, UISB* copy, OSType type) {
  using namespace menuchoice;
  if (!job || !copy) return 0;
  std::memcpy(copy->bytes, job->bytes, kUISBSize);
  const SInt16 imageType = job->s16(uisb::kImageType);
  switch (type) {
    case FourCC("smDR"): DensityRange(copy); break;
    case FourCC("smWB"):
      // Image types 5 and 6 use the CMYK and Lab fields; the remaining types use the general
      // shadow fields.
      if (imageType == 5)
        BumpWords(copy, uisb::kCMYKShadow, 10);
      else if (imageType == 6)
        BumpWords(copy, uisb::kLabShadow, 2);
      else
        BumpWords(copy, uisb::kShadow, 8);
      break;
    case FourCC("smTC"):
      BumpWords(copy, uisb::kCurveMethod, 1);
      // The method is read from the job because the copy's value was just raised: a job with
      // method 3 has 4 in the copy. Method 3 marks the gammas, other methods the curves.
      if (job->s16(uisb::kCurveMethod) == 3) {
        if (imageType == 5)
          BumpWords(copy, uisb::kCMYKGamma, 5);
        else if (imageType == 6)
          BumpWords(copy, uisb::kLabGamma, 1);
        else
          BumpWords(copy, uisb::kGamma, 4);
      } else if (imageType == 5) {
        for (std::size_t c : {uisb::kCurveCMYKMaster, uisb::kCurveCyan, uisb::kCurveMagenta, uisb::kCurveYellow,
                              uisb::kCurveBlack})
          BumpCurve(copy, c);
      } else if (imageType == 6) {
        BumpCurve(copy, uisb::kCurveLightness);
      } else {
        for (std::size_t c : {uisb::kCurveMaster, uisb::kCurveRed, uisb::kCurveGreen, uisb::kCurveBlue})
          BumpCurve(copy, c);
      }
      break;
    case FourCC("smBC"):
      // Image type 0 is described by contrast, threshold and a possible filter; the other types by
      // the two words from brightness on.
      if (imageType == 0) {
        BumpWords(copy, uisb::kContrast, 1);
        BumpWords(copy, uisb::kThreshold, 1);
        if (FilterChosen(job)) BumpFilter(copy);
      } else {
        BumpWords(copy, uisb::kBrightness, 2);
      }
      break;
    case FourCC("smCC"):
      BumpWords(copy, uisb::kRadius, 3);
      BumpWords(copy, uisb::kColorCorrectionMode, 1);
      break;
    case FourCC("smFL"):
      if (FilterChosen(job)) BumpFilter(copy);
      break;
    case FourCC("smDS"): Descreen(copy); break;
    case FourCC("smWb"): LCHWhiteBlack(copy); break;
    case FourCC("smGD"): Gradation(copy); break;
    case FourCC("smCT"): ColourCast(copy); break;
    case FourCC("smSR"): Saturation(copy); break;
    case FourCC("smSC"): SelectiveColour(copy); break;
    // Image category is the sum of the single groups, with gammas and curves marked for all image
    // types, so the stored setting doesn't depend on the job's current type.
    case FourCC("smIC"):
      DensityRange(copy);
      Descreen(copy);
      LCHWhiteBlack(copy);
      Gradation(copy);
      ColourCast(copy);
      Saturation(copy);
      SelectiveColour(copy);
      BumpWords(copy, uisb::kCurveMethod, 1);
      AllGammasAndCurves(copy);
      BumpFilter(copy);  // also without a filter: applying removes the filter
      break;
    default: return 0;
  }
  return 1;
}

// Stores the name of a setting for one popup. A given name comes first, then the text of the menu
// item; item 1 stores an empty name except for the density range, which has a named first item.
// Without a uisb the current job is used. Returns 0 if the popup, the job or the item can't be
// found, and leaves the job unchanged then.
SInt16 SWCopySettingsMenuItemToUISB(ControlRef control, const unsigned char* name, SInt16 item, UISB* uisb) {
  using namespace menuchoice;
  SettingsMenuInfo** info = MenuInfoOf(control);
  // Rejects an index outside 1 to kSMCount before it is used to look up fields and control flags.
  if (!info || (*info)->menuIndex < 1 || (*info)->menuIndex > kSMCount) return 0;
  const SInt16 index = (*info)->menuIndex;
  Handle current = uisb ? nullptr : CurrentJobSettings();
  UISB* job = uisb ? uisb : Block(current);
  if (!job) return 0;
  MenuRef menu = GetMenuFromControl(control);
  Str255 text{};
  if (name) {
    std::memcpy(text, name, std::size_t(name[0]) + 1);
  } else if (item == 1) {
    if (index == kSMDensityRange && menu) GetMenuItemText(menu, 1, text);
  } else if (menu && item >= 2 && item <= CountMenuItems(menu)) {
    GetMenuItemText(menu, MenuItemIndex(item), text);
  } else {
    return 0;
  }
  WriteName(job, index, text);
  BodyCall(&WindowBodies::InvalidateSWRects, 0L, long(SWSMSMIndexToSWControlFlags(index)));
  return 1;
}

SInt16 SWClearSettingsMenuItemInUISB(ControlRef control, UISB* uisb) {
  static const unsigned char empty[1] = {0};
  // The name is not null, so it is taken before the item is looked at, and the 0 has no effect.
  return SWCopySettingsMenuItemToUISB(control, empty, 0, uisb);
}

SInt16 SWSMSetSettingsMenuCustomItem(ControlRef control) {
  SettingsMenuInfo** info = MenuInfoOf(control);
  if (info) menuchoice::WriteCustomName(menuchoice::Block(CurrentJobSettings()), (*info)->menuIndex);
  return 1;
}

// Finds the menu item for a stored name, with 1 for a null or empty name. If no item has that
// exact text, the caller's buffer is overwritten with the custom name and the custom item is
// returned, so the buffer needs room for that text.
SInt16 SWUISBStringToSettingsMenuItem(unsigned char* name, ControlRef control) {
  if (!name || name[0] == 0) return 1;
  MenuRef menu = GetMenuFromControl(control);
  if (SInt16 item = menu ? TextToMenuItemExact(menu, name) : 0) return item;
  CopyUIString(kUIStrCustom, name);
  SettingsMenuInfo** info = MenuInfoOf(control);
  return info ? (*info)->customItem : 0;
}

// Passes the job's own name field, so a name that has left the menu is changed to the custom name
// in the job itself, not just in the popup.
SInt16 SWUISBToSettingsMenuItem(Handle job, SInt16 index) {
  const SInt16 field = SWSMSMIndexToNameField(index);
  if (!job || !field) return 1;
  // The callee works on a pointer into the handle while it makes menu calls, so the block must not
  // move.
  menuchoice::LockedJob lock(job);
  return SWUISBStringToSettingsMenuItem(menuchoice::Block(job)->at(std::size_t(field)),
                                        SWSMSMIndexToMenuControl(index));
}

// A negative bound stands for the end of the range: -1 and -1 visit 1 to kSMCount. Popups without
// an info record are skipped.
static void ForPopups(SInt16 first, SInt16 last, void (*fn)(ControlRef, SettingsMenuInfo&)) {
  if (first < 0) first = 1;
  if (last < 0) last = kSMCount;
  for (SInt16 index = first; index <= last; ++index) {
    ControlRef control = SWSMSMIndexToMenuControl(index);
    if (SettingsMenuInfo** info = MenuInfoOf(control)) fn(control, **info);
  }
}

SInt16 SWSMSavePreAIEValues(SInt16 first, SInt16 last) {
  ForPopups(first, last, [](ControlRef control, SettingsMenuInfo& r) {
    // Zero means nothing is saved. A second call therefore keeps the first saved item until
    // SWSMClearPreAIEValues resets it.
    if (r.preToolWindowItem == 0) r.preToolWindowItem = GetControlValue(control);
  });
  return 1;
}

SInt16 SWSMRestorePreAIEValues(SInt16 first, SInt16 last) {
  ForPopups(first, last, [](ControlRef control, SettingsMenuInfo& r) {
    // Writes the saved item's name to the current job; the control's value and the saved item stay
    // as they are.
    if (r.preToolWindowItem != 0) SWCopySettingsMenuItemToUISB(control, nullptr, r.preToolWindowItem, nullptr);
  });
  return 1;
}

SInt16 SWSMClearPreAIEValues(SInt16 first, SInt16 last) {
  ForPopups(first, last, [](ControlRef, SettingsMenuInfo& r) { r.preToolWindowItem = 0; });
  return 1;
}

// If the job's settings for this popup equal the defaults, the stored name goes back to its
// default form. Returns 1 when they match, 0 when they differ or there is no job, and memFullErr
// when no defaults can be made.
SInt16 SWSMResetOneMenuForDefaultValues(UISB* uisb, const UISB* defaults, SInt16 index) {
  using namespace menuchoice;
  if (!uisb) return 0;
  DefaultsUISB made;
  if (!(defaults = DefaultsOr(defaults, uisb, &made))) return memFullErr;
  SInt32 groups = SWSMSMIndexToUISBFlags(index);
  // With automatic density range on, group 0x10000 is left out of the comparison and 0x200 is
  // compared instead: both 0x10200 and 0x10000 end as 0x200.
  if ((groups & 0x10200) && (uisb->s16(uisb::kAutoFlags) & uisb::kAutoDensityRange))
    groups = (groups & ~0x10000) | 0x200;
  // The change below is made in a copy, because the defaults are read-only and
  // SWSMResetForDefaultValues shares one block among all its popups.
  UISB adjusted;
  std::memcpy(adjusted.bytes, defaults->bytes, kUISBSize);
  // An auto word of 0x3F in the defaults is compared as 0x20, matching the cleared bits that
  // HandleSettingsMenuSwitch leaves in the job for material 2.
  if (index == kSMLCHGradation) adjusted.set16(kGradationAuto, UInt16(adjusted.u16(kGradationAuto) & ~0x1F));
  if (CompareUISB(&adjusted, uisb, groups) != 1) return 0;
  // These two popups take their name from the defaults, the white and black points popup keeps its
  // name, and the others are cleared.
  if (index == kSMDensityRange || index == kSMFilter)
    WriteName(uisb, index, adjusted.at(std::size_t(SWSMSMIndexToNameField(index))));
  else if (index != kSMWhiteBlackPoints)
    WriteName(uisb, index, nullptr);
  BodyCall(&WindowBodies::InvalidateSWRects, 0L, long(SWSMSMIndexToSWControlFlags(index)));
  return 1;
}

// Counterpart of SWSMResetOneMenuForDefaultValues: it acts when the settings differ from the
// defaults and stores the custom name. Returns 1 if the name was set and 0 if the settings match.
SInt16 SWSMCheckAndSetOneMenuToCustom(UISB* uisb, const UISB* defaults, SInt16 index) {
  using namespace menuchoice;
  if (!uisb) return 0;
  DefaultsUISB made;
  if (!(defaults = DefaultsOr(defaults, uisb, &made))) return memFullErr;
  SInt32 groups = SWSMSMIndexToUISBFlags(index);
  // With automatic range on, only group 0x200 decides whether the density range is custom.
  if (index == kSMDensityRange && (uisb->s16(uisb::kAutoFlags) & uisb::kAutoDensityRange)) groups = 0x200;
  if (CompareUISB(defaults, uisb, groups) == 1) return 0;
  WriteCustomName(uisb, index);
  return 1;
}

SInt16 SWSMResetForDefaultValues(UISB* uisb) {
  // One set of defaults serves all twelve popups. A null job ends in the same memFullErr as a lack
  // of memory.
  menuchoice::DefaultsUISB defaults = uisb ? menuchoice::DefaultsFor(uisb) : nullptr;
  if (!defaults) return memFullErr;
  for (SInt16 index = 1; index <= 12; ++index) SWSMResetOneMenuForDefaultValues(uisb, defaults.get(), index);
  return 1;
}

SInt16 SWSMCheckAndSetToCustom(UISB* uisb) {
  menuchoice::DefaultsUISB defaults = uisb ? menuchoice::DefaultsFor(uisb) : nullptr;
  if (!defaults) return memFullErr;
  for (SInt16 index = 1; index <= 12; ++index) SWSMCheckAndSetOneMenuToCustom(uisb, defaults.get(), index);
  return 1;
}

// Asks for a name, stores the popup's part of the job under it and returns the new menu item. Zero
// means the name dialog was left without a name, a negative value is an error; the caller selects
// the item only if the result is above zero.
SInt16 SWSMAddNewSettingToMenu(Handle job, ControlRef control) {
  using namespace menuchoice;
  SettingsMenuInfo** info = MenuInfoOf(control);
  MenuRef menu = GetMenuFromControl(control);
  if (!job || !info || !menu) return paramErr;
  // Asked once, before the dialog, and kept: the same answer selects the target of the store, the
  // insertion position and the update code.
  const bool preset = CheckForPresetKeys();
  Str255 name{};
  if (!AskNewSettingName(menu, name)) return 0;
  // Taken after the dialog has closed, so the job isn't locked while the user types.
  LockedJob lock(job);
  const SInt16 index = (*info)->menuIndex;
  const OSType type = (*info)->resourceType;
  ScratchUISB copy(NewUISBPtrClear());
  if (!copy) return memFullErr;
  // Must come before UISB2IPInstrs, which compares the job with this copy. Without the raised
  // words the two would be equal.
  SWSetUpDefUISB(Block(job), copy.get(), type);
  Ptr data = nullptr;
  UInt32 size = 0;
  const UInt16 mask = UInt16(getAllowedImageTypes(Block(job)->s16(uisb::kImageType), index) | 0x1);
  OSErr err = UISB2IPInstrs(Block(job), copy.get(), mask, &data, &size);
  // The copy is no longer needed and goes before the error test, so both outcomes free it here.
  copy.reset();
  if (err != noErr) return err;
  const SInt16 item = preset ? (*info)->presetItem : (*info)->userItem;
  err = StoreNewSetting(preset, menu, type, data, size, name, item);
  DisposePtr(data);
  if (err != noErr) return err;
  SWUpdateSettingsMenuData(control, preset ? 3 : 1, 1);
  // Stored once the setting exists, so a failed store leaves the job's old name in place.
  WriteName(Block(job), index, name);
  // Clears the top bit and keeps the rest: 0x8003 becomes 3.
  if (SInt16* open = GetSettingsMenuHooks().openToolMenuIndex) *open = SInt16(*open & ~0x8000);
  return item;
}

// Carries out a choice the control already shows; previous is the item before it. Each branch
// changes the job or puts the popup back, and collects in groups the settings that changed. The
// final steps then update the auto correction, copy to the other jobs in multi-edit and send one
// message.
void HandleSettingsMenuSwitch(Handle job, ControlRef control, SInt16 previous) {
  using namespace menuchoice;
  SettingsMenuInfo** info = MenuInfoOf(control);
  MenuRef menu = GetMenuFromControl(control);
  if (!job || !info || !menu) return;
  const SettingsMenuHooks& hooks = GetSettingsMenuHooks();
  const SInt16 item = GetControlValue(control);
  const SInt16 index = (*info)->menuIndex;
  const SInt16 custom = (*info)->customItem;
  const bool multi = BodyCall(&WindowBodies::WMSWMEMultiEditState, SInt16(0)) != 0;
  const UIPB* pb = BaseGetUIPB();
  const SInt16 material = pb ? pb->s16(uipb::kMaterial) : 0;
  // Reading a stored setting can change the current resource file, so the caller's file is
  // remembered and set again.
  const SInt16 savedResFile = CurResFile();
  SInt32 groups = 0;
  UInt32 swBits = 0;
  // Has to be called before a branch changes the job, so the backup holds the old settings.
  auto backup = [&] {
    if (multi && hooks.backupJob) hooks.backupJob();
  };
  // Positions as they were at the choice. Adding or removing settings can shift them, so code
  // after such an update reads the live record again.
  const SettingsMenuInfo r = **info;
  // The end is exclusive: a first preset at 5 with a count of 3 covers items 5, 6 and 7.
  const bool inPresets = item >= r.presetItem && item < r.presetItem + r.presetCount;
  const bool inUsers = item >= r.userItem && item < r.userItem + r.userCount;

  // The custom item opens the tool window instead of applying anything. The popup returns to its
  // previous item, which is also saved so that SWSMRestorePreAIEValues can bring its name back.
  if (custom && item == custom && IsValidMenuSelect(menu)) {
    (*info)->preToolWindowItem = previous;
    SetControlValue(control, previous);
    if (hooks.openToolWindow) hooks.openToolWindow(index);
  } else if (item == previous && index != kSMFilter) {
    // Choosing the same item again still matters in multi-edit, where the final copy step passes
    // the settings on. The filter popup is exempt so that its dialog can be opened again.
    if (!multi) return;
  } else if (item == 1 && index != kSMDensityRange) {
    backup();
    LockedJob lock(job);
    UISB* block = Block(job);
    if (index == kSMFilter) {
      // Filter numbers are one below the item numbers, so item 1 asks for filter 0. On Cancel
      // groups stays zero and no message goes out.
      if (hooks.selectFilter && hooks.selectFilter(job, 0) == kFilterDialogCancelled) {
        SetControlValue(control, previous);
      } else {
        WriteName(block, index, nullptr);
        groups = SWSMSMIndexToUISBFlags(index);
      }
    } else {
      if (DefaultsUISB defaults = DefaultsFor(block)) CopyUISB2UISB(defaults.get(), block, SWSMSMIndexToUISBFlags(index));
      WriteName(block, index, nullptr);
      if (index == kSMImageCategory) block->askAutoRangeAgain();
      if (index == kSMImageCategory) BodyCall(&WindowBodies::InvalidateSWRects, 0L, long(kAICImageCategoryControls));
      if (index == kSMDescreen) {
        BodyCall(&WindowBodies::InvalidateSWRects, long(kSWDigitalICE), 0L);
        swBits = kSWDigitalICE;
      }
      // Follows the copying of the defaults, which would otherwise set the bits again.
      if (index == kSMLCHGradation && material == 2)
        block->set16(kGradationAuto, UInt16(block->u16(kGradationAuto) & ~0x1F));
      groups = SWSMSMIndexToUISBFlags(index);
    }
  } else if (custom && item == custom + 2) {
    // The floating windows and the front document are inactive while the name dialog is up, and
    // active again whether or not a setting was added.
    DeactivateFloatersAndFirstDocumentWindow();
    const SInt16 added = SWSMAddNewSettingToMenu(job, control);
    ActivateFloatersAndFirstDocumentWindow();
    SetControlValue(control, added > 0 ? added : previous);
  } else if (custom && item == custom + 3) {
    const bool preset = CheckForPresetKeys();
    // The address of previous is passed because removing items above it can change its number; the
    // code below uses the value left there.
    const RemovedItems removed = RemoveChosenItems(preset, menu, r.resourceType, preset ? r.presetItem : r.userItem,
                                                   preset ? r.presetCount : r.userCount, &previous);
    if (removed.count == 0) {
      SWCopySettingsMenuItemToUISB(control, nullptr, previous, Block(job));
      SetControlValue(control, previous);
    } else {
      SWUpdateSettingsMenuData(control, preset ? 4 : 2, removed.count);
      // The job keeps its settings but their name no longer exists in the menu, so it is shown as
      // custom.
      if (removed.previousGone) {
        WriteCustomName(Block(job), index);
        SetControlValue(control, (*info)->customItem);
      } else {
        SWCopySettingsMenuItemToUISB(control, nullptr, previous, Block(job));
        SetControlValue(control, previous);
      }
    }
  } else if (!inPresets && !inUsers) {
    // In these five popups item 2 stands for the automatic setting and has no stored resource
    // behind it.
    const bool automatic = item == 2 && (index == 2 || index == 3 || index == 8 || index == 9 || index == 10);
    if (automatic) {
      backup();
      SWCopySettingsMenuItemToUISB(control, nullptr, item, Block(job));
      if (hooks.setAutoFlagByMenus) hooks.setAutoFlagByMenus(0);
      groups = SWSMSMIndexToUISBFlags(index);
    } else if (index == kSMFilter) {
      backup();
      if (hooks.selectFilter && hooks.selectFilter(job, SInt16(item - 1)) == kFilterDialogCancelled) {
        SetControlValue(control, previous);
      } else {
        WriteName(Block(job), index, nullptr);
        groups = 0x1000;
      }
    } else {
      // Other items, such as those that belong to neither group, leave without the final steps.
      return;
    }
  } else {
    FSSpec file{};
    OSErr err = noErr;
    if (SWGetSettingsMenuFSSpecs(inPresets ? &file : nullptr, &err, inPresets ? nullptr : &file, &err, false) ==
        noErr) {
      // The handle is still used after DisposeRMMID and is disposed further down, so this function
      // is responsible for freeing it.
      long id = NewRMMID(&file, menu, 0);
      Handle set = id ? RMMGetResourceItem(id, r.resourceType, item) : nullptr;
      DisposeRMMID(id);
      UseResFile(savedResFile);
      if (set) {
        backup();
        LockedJob lock(job);
        UISB* block = Block(job);
        // The data is passed as a bare pointer, so it must stay in place during the walk.
        HLock(set);
        // The walk stays inside what the resource holds.
        IPInstrs2UISB(block, block, *set, UInt32(GetHandleSize(set)));
        DisposeHandle(set);
        SWCopySettingsMenuItemToUISB(control, nullptr, item, block);
        if (index == kSMDensityRange || index == kSMImageCategory) {
          block->askAutoRangeAgain();
          // Read after the stored instructions were applied, because they may have changed these
          // flags.
          const SInt16 flags = block->s16(uisb::kAutoFlags);
          // Applies to the first density range preset, or to an image category that turns
          // automatic range on: the automatic negative flag is then set for material 2 and cleared
          // for the others.
          if ((index == kSMDensityRange && item == r.presetItem) ||
              (index == kSMImageCategory && (flags & uisb::kAutoDensityRange)))
            block->setS16(uisb::kAutoFlags,
                          SInt16(material == 2 ? (flags | uisb::kAutoNegative) : (flags & ~uisb::kAutoNegative)));
        }
        // A category can change settings of many popups. First those that differ from the defaults
        // are named custom, then those that match get their default names, so old names don't
        // survive.
        if (index == kSMImageCategory) {
          SWSMCheckAndSetToCustom(block);
          SWSMResetForDefaultValues(block);
          BodyCall(&WindowBodies::InvalidateSWRects, 0L, long(kAICImageCategoryControls));
        } else {
          // A single setting changed by hand no longer fits the chosen image category, so that
          // popup is reset through its hook.
          if (hooks.resetImageCategory) hooks.resetImageCategory(job);
          AUTMClearAutoFlagsUisb(block, kAutoLchGradation);
        }
        if (index == kSMDescreen) {
          // A descreen value other than zero switches dust removal off, so the two aren't active
          // together after this choice.
          if (block->s16(uisb::kDescreen) != 0) block->setS16(uisb::kDustRemoval, 0);
          BodyCall(&WindowBodies::InvalidateSWRects, long(kSWDigitalICE), 0L);
          swBits = kSWDigitalICE;
        }
        if (index == kSMFilter && pb) UF_SetASESettingFile2Job(block, const_cast<UIPB*>(pb));
      }
      groups = SWSMSMIndexToUISBFlags(index);
    }
  }

  // Final steps.
  if (index == kSMImageCategory && (*info)->customItem && GetControlValue(control) != (*info)->customItem)
    DisableMenuItem(menu, MenuItemIndex((*info)->customItem));
  // Skipped when a branch put the popup back, so a cancelled choice leaves the auto correction
  // alone.
  if (GetControlValue(control) != previous) {
    const bool unchecked = hooks.uncheckAutoCorrection && hooks.uncheckAutoCorrection(control);
    if (hooks.setAutoFlagByMenus) hooks.setAutoFlagByMenus(0);
    if (multi && unchecked && hooks.copyChanges) hooks.copyChanges(0, 0xC000000);
  }
  // Also reached when the same item was chosen again, which is how multi-edit spreads an unchanged
  // choice.
  if (multi && hooks.copyChanges) hooks.copyChanges(swBits, SWSMSMIndexToSWControlFlags(index));
  UseResFile(savedResFile);
  ChangedToSettingsWindow(groups);
}
