// SPDX-License-Identifier: GPL-3.0-or-later
// The default preferences dialog: chosen groups of the parameter block go
// back to their defaults; the groups left unchecked are remembered for the
// next opening, and the preview is told what changed.
#include "DialogSupport.h"
#include "PrefDialogItems.h"

#include <devicecodes/ModelCodes.h>

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ColorProfiles.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <cstring>
#include <memory>

namespace {
namespace defprefs {

using namespace prefitems;

constexpr SInt16 kDefaultDialog = 6401;
enum : SInt16 { kAllItem = 3, kFirstGroup = 4, kLastGroup = 10, kHiddenItem = 11 };
// Offset of a word with one bit per group, item 4 at bit 0 up to item 10 at bit 6. A set bit means
// the group was left unchecked: 0x0005 opens with items 4 and 6 clear.
constexpr std::size_t kRemembered = 1292;
constexpr std::size_t kOutputLevels = 1110, kOutputLevelWords = 43;
constexpr std::size_t kModelWord = 1314;
constexpr SInt16 kToolModeMenu = 188;
// These masks share no bits, so ApplyChoice can join them in one message; all three together make
// 0x3E04000.
constexpr long kToolModeChanged = 0x204000, kLevelsChanged = 0x2400000, kProfilesChanged = 0x1800000;

struct DefaultRun {
  DialogRef dialog;
  // Starts false and becomes true on OK alone, so leaving the dialog another way changes nothing
  // in the parameter block.
  bool ok;
};

// "All" says whether every group is chosen, so it is ticked exactly when
// each group's box is.
void ShowAll(DialogRef dialog) {
  SInt16 all = 1;
  for (SInt16 item = kFirstGroup; item <= kLastGroup; ++item)
    if (Control(dialog, item) && !Value(dialog, item)) all = 0;
  SetValue(dialog, kAllItem, all);
}

OSStatus defPrefDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<DefaultRun*>(data);
  const UInt32 command = CommandOf(event);
  if (command == kStdOkItemIndex || command == kStdCancelItemIndex) {
    run->ok = command == kStdOkItemIndex;
    QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
  } else if (command == kAllItem) {
    // The new state is worked out once, before the loop, so every group gets the same value
    // however mixed the boxes were.
    const SInt16 all = SInt16(1 - Value(run->dialog, kAllItem));
    for (SInt16 item = kFirstGroup; item <= kLastGroup; ++item)
      if (Control(run->dialog, item)) SetValue(run->dialog, item, all);
    ShowAll(run->dialog);
  } else if (command >= UInt32(kFirstGroup) && command <= UInt32(kLastGroup)) {
    SetValue(run->dialog, SInt16(command), SInt16(1 - Value(run->dialog, SInt16(command))));
    ShowAll(run->dialog);
  } else {
    return eventNotHandledErr;
  }
  return noErr;
}

void CopyWord(const UIPB& from, UIPB* to, std::size_t at) { to->setS16(at, from.s16(at)); }
void CopyBits(const UIPB& from, UIPB* to, std::size_t at, UInt16 bits) {
  // Replaces just the masked bits: 0x6 with 0x1 as source and 0x3 as mask becomes 0x5.
  to->set16(at, UInt16((to->u16(at) & ~bits) | (from.u16(at) & bits)));
}

// Restores the group of `item` from the defaults; the change flags it sends.
long RestoreGroup(SInt16 item, const UIPB& d, UIPB* pb) {
  switch (item) {
    case 4: {
      const SInt16 before = pb->s16(uipb::kAutoCorrectionMode), now = d.s16(uipb::kAutoCorrectionMode);
      // An unchanged mode sends no message and reports no change.
      if (before == now) return 0;
      pb->setS16(uipb::kAutoCorrectionMode, now);
      // Sent after the new mode is stored, so a receiver that reads the block finds the new value.
      CIMEvent(138, 1, now, before);
      if (MenuRef menu = GetMenuHandle(kToolModeMenu)) {
        CheckMenuItem(menu, 1, now == 0);
        CheckMenuItem(menu, 2, now == 1);
      }
      return kToolModeChanged;
    }
    case 5:
      // Copies 43 words, 86 bytes from offset 1110 to 1195. The change is reported without
      // comparing old and new.
      std::memcpy(pb->at(kOutputLevels), d.at(kOutputLevels), 2 * kOutputLevelWords);
      return kLevelsChanged;
    case 6: {
      CopyWord(d, pb, uipb::kCMSFlags);
      FSSpec rgb = d.fsspec(uipb::kRGBProfile), cmyk = d.fsspec(uipb::kCMYKProfile);
      CMSM_GetDefaultProfiles(&rgb, &cmyk, nullptr);
      pb->setFSSpec(uipb::kRGBProfile, rgb);
      pb->setFSSpec(uipb::kCMYKProfile, cmyk);
      return kProfilesChanged;
    }
    case 7: {
      // Bit 0 of these two words belongs to this group and bit 1 to the next, so restoring one
      // leaves the other's setting alone.
      CopyBits(d, pb, uipb::kPrescanFlags, 0x1);
      CopyBits(d, pb, uipb::kPreviewMode, 0x1);
      pb->set32(uipb::kPrefFlags, (pb->u32(uipb::kPrefFlags) & ~0x30u) | (d.u32(uipb::kPrefFlags) & 0x30u));
      CopyWord(d, pb, 96);
      // The block's current material picks the frame, and the same offset serves both blocks, so
      // frames of other materials keep their values.
      const std::size_t frame = UIPB::previewFrameAt(pb->s16(uipb::kMaterial));
      pb->setRect(frame, d.rect(frame));
      return 0;
    }
    case 8: {
      CopyBits(d, pb, uipb::kPrescanFlags, 0x2);
      CopyBits(d, pb, uipb::kPreviewMode, 0x2);
      for (std::size_t at : {std::size_t(uipb::kPrefWord104), std::size_t(uipb::kPrefWord106),
                             std::size_t(uipb::kPrescanWords), std::size_t(uipb::kPrescanWords + 2)})
        CopyWord(d, pb, at);
      const SInt16 model = GetCurrentModelCode();
      if (IsDualFrameModel(model)) CopyWord(d, pb, kModelWord);
      return 0;
    }
    case 9: CopyWord(d, pb, uipb::kScanQuality); return 0;
    case 10: CopyWord(d, pb, uipb::kInterpolationPref); return 0;
    default: return 0;
  }
}

void ApplyChoice(DialogRef dialog, UIPB* pb) {
  // If this allocation fails, ticked groups are neither restored nor cleared from the remembered
  // bits, while unticked ones are still recorded.
  std::unique_ptr<UIPB> defaults(new (std::nothrow) UIPB{});
  UInt16 remembered = pb->u16(kRemembered);
  long changes = 0;
  if (defaults) GetDefaultUIPB(defaults.get());
  for (SInt16 item = kFirstGroup; item <= kLastGroup; ++item) {
    const UInt16 bit = UInt16(1u << (item - kFirstGroup));
    if (Value(dialog, item) && defaults) {
      remembered = UInt16(remembered & ~bit);
      changes |= RestoreGroup(item, *defaults, pb);
    } else if (!Value(dialog, item)) {
      remembered = UInt16(remembered | bit);
    }
  }
  pb->set16(kRemembered, remembered);
  // One message carries the joined flags once the block is complete; groups that report 0 do not
  // cause one.
  if (changes) CIMEvent(179, 1, changes, 0);
}

// Returns -1 without a block, resource file or dialog, and 1 after a run, whether it ended in OK
// or Cancel.
SInt16 RunDefaults(UIPB* uipb) {
  if (!uipb) return -1;
  DialogResourceScope file(CFSTR("T3_DLGDefaultPref"));
  if (!file.IsOpen()) return -1;
  DefaultRun run{NewFrameworkDialog(kDefaultDialog), false};
  if (!run.dialog) {
    ErrorMessage(FourCC("DPRF"), 0, 1, kMissingPartErr, 0);
    return -1;
  }
  SetPortWindowPort(GetDialogWindow(run.dialog));
  SelectWindow(GetDialogWindow(run.dialog));
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kAllItem});
  const UInt16 remembered = uipb->u16(kRemembered);
  for (SInt16 item = kFirstGroup; item <= kLastGroup; ++item) {
    if (!Control(run.dialog, item)) continue;
    // The bit is inverted: a remembered word of 0 opens with every group ticked.
    SetValue(run.dialog, item, (remembered & (1u << (item - kFirstGroup))) ? 0 : 1);
    SetItemCommands(run.dialog, {item});
  }
  ShowAll(run.dialog);
  HideDialogItem(run.dialog, kHiddenItem);
  RunDialogModally(run.dialog, defPrefDlg_EventHandler, &run);
  // The boxes are read from the controls, so this must come before the dialog is disposed of.
  if (run.ok) ApplyChoice(run.dialog, uipb);
  DisposeDialog(run.dialog);
  return 1;
}

}  // namespace defprefs
}  // namespace

SInt16 DLG_DoDefaultPreferenceDialog(UIPB* uipb) { return defprefs::RunDefaults(uipb); }
