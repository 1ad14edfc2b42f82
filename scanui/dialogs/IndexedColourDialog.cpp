// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed-colour set-up: the job's palette (fixed, or adaptive from the
// preview) and dithering, optionally kept as the default for new jobs; and
// the adaptive palette built from the part of the preview the job covers.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ErrorAlerts.h>
#include <servicore/PreviewImage.h>

#include <toolbox/Memory.h>
#include <toolbox/Sound.h>

#include <cstring>

// Runs a modal dialog in which the user picks a palette method and one of three ditherings for a
// job. RunIndexDialog reads the job's settings into an IndexRun, which the event handler then
// changes as buttons are pressed; job and preferences are written when OK is accepted, so Cancel
// leaves both alone. Both choices count from 1 and are shown through RadioButtonGroup, whose init
// must come before its set. The second dithering is offered with the fixed palette alone, a rule
// kept both at set-up and on later clicks.
QKvsaHelpMgr gIndexHelpMgr(nullptr, kHelpButtons);

namespace {
namespace indexed {

using namespace prefitems;

constexpr SInt16 kIndexDialog = 1010;
enum : SInt16 { kSaveDefaultItem = 3, kFixedItem = 6, kAdaptiveItem = 7, kDither1 = 8, kDither2 = 9, kDither3 = 10, kHelpItem = 11 };
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 13;
enum : short { kFixedPalette = 1, kAdaptivePalette = 2 };
constexpr SInt16 kNoPreviewErr = -1021;

// The check box's state is kept from one dialog to the next.
SInt16 gSaveAsDefault = 0;

// Lives on RunIndexDialog's stack and reaches the event handler through its data pointer. The job
// and uipb pointers are borrowed and may be null, in which case OK skips the write to them.
struct IndexRun {
  DialogRef dialog;
  UISB* job;
  UIPB* uipb;
  RadioButtonGroup palette;
  RadioButtonGroup dither;
  short paletteChoice;
  short ditherChoice;
  SInt16 takeIt;
};

// With no preview image the answer is false, so callers need no null test of their own.
bool PreviewShown() {
  const PREVIEWIMAGE* p = PRVMGetPreviewImage();
  return p && (PRVMCheckFlag(p->flags, kPVStateMask, kPVStateScanned) || PRVMCheckFlag(p->flags, kPVStateMask, kPVStateStored));
}

// Needs both radio groups initialised, since it calls set on them. Going to adaptive with
// dithering 2 chosen moves the choice to 3, because button 2 is disabled there; going back to
// fixed enables the button but does not bring the 2 back.
void ChoosePalette(IndexRun* run, short palette) {
  run->paletteChoice = palette;
  run->palette.set(&run->paletteChoice);
  Enable(run->dialog, kDither2, palette == kFixedPalette);
  if (palette == kAdaptivePalette && run->ditherChoice == 2) {
    run->ditherChoice = 3;
    run->dither.set(&run->ditherChoice);
  }
}

OSStatus IndexDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<IndexRun*>(data);
  switch (const UInt32 command = CommandOf(event)) {
    case kStdOkItemIndex:
      // An adaptive palette needs a preview to be made from: the dialog
      // stays, on the fixed palette, rather than close having set nothing.
      if (run->paletteChoice == kAdaptivePalette && !PreviewShown()) {
        ErrorMessage(FourCC("IDX "), 2, 1, kNoPreviewErr, 0);
        ChoosePalette(run, kFixedPalette);
        break;
      }
      if (run->job) {
        run->job->setS16(uisb::kPaletteMethod, run->paletteChoice);
        // Dithering is stored as 100 plus the button's place, so the third button is saved as 103;
        // RunIndexDialog takes the 100 off again.
        run->job->setS16(uisb::kDithering, SInt16(100 + run->ditherChoice));
      }
      if (gSaveAsDefault && run->uipb) {
        run->uipb->setS16(uipb::kPaletteMethod, run->paletteChoice);
        run->uipb->setS16(uipb::kDithering, SInt16(100 + run->ditherChoice));
      }
      run->takeIt = 1;
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    case kStdCancelItemIndex:
      run->takeIt = 0;
      QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
      break;
    case kSaveDefaultItem:
      // The new state goes into the global at once, so it outlasts a Cancel too.
      gSaveAsDefault = SInt16(1 - Value(run->dialog, kSaveDefaultItem));
      SetValue(run->dialog, kSaveDefaultItem, gSaveAsDefault);
      break;
    case kFixedItem: ChoosePalette(run, kFixedPalette); break;
    case kAdaptiveItem:
      // Refused before paletteChoice changes, so the current palette and its dithering stay as
      // they were.
      if (!PreviewShown()) {
        ErrorMessage(FourCC("IDX "), 2, 1, kNoPreviewErr, 0);
        break;
      }
      ChoosePalette(run, kAdaptivePalette);
      break;
    case kDither1:
    case kDither2:
    case kDither3:
      // Commands are the item numbers here: kDither2 is 9, and 9 - 8 + 1 gives choice 2.
      run->ditherChoice = short(command - kDither1 + 1);
      run->dither.set(&run->ditherChoice);
      break;
    case kHelpItem: gIndexHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    default: SysBeep(1); break;
  }
  return noErr;
}

SInt16 RunIndexDialog(UISB* job, UIPB* uipb) {
  DialogResourceScope file(CFSTR("T3_DLG256IndexedColorDlg"));
  // Without a job the dialog opens on adaptive and dithering 3. The final 0 is takeIt, so the
  // result is 0 unless OK sets it.
  IndexRun run{file.IsOpen() ? NewFrameworkDialog(kIndexDialog) : nullptr, job, uipb, {}, {}, kAdaptivePalette, 3, 0};
  if (!run.dialog) {
    ErrorMessage(FourCC("ICSD"), 0, 1, kMissingPartErr, 0);
    return 0;
  }
  SetPortWindowPort(GetDialogWindow(run.dialog));
  if (job) {
    // Values out of range fall back to the defaults: a stored 102 gives choice 2, while a stored 0
    // gives -100 and so becomes 3.
    const SInt16 palette = job->s16(uisb::kPaletteMethod), dither = SInt16(job->s16(uisb::kDithering) - 100);
    run.paletteChoice = palette == kFixedPalette || palette == kAdaptivePalette ? palette : short(kAdaptivePalette);
    run.ditherChoice = dither >= 1 && dither <= 3 ? dither : 3;
  }
  SetValue(run.dialog, kSaveDefaultItem, gSaveAsDefault);
  // The same rule as in ChoosePalette, applied by hand because the radio groups are not
  // initialised yet and take their first state from these fields below.
  if (run.paletteChoice == kAdaptivePalette) {
    Enable(run.dialog, kDither2, false);
    if (run.ditherChoice == 2) run.ditherChoice = 3;
  }
  run.palette.init(run.dialog, 2, kFixedItem, &run.paletteChoice);
  run.dither.init(run.dialog, 3, kDither1, &run.ditherChoice);
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  SetUpHelpButton(run.dialog, kHelpItem, gIndexHelpMgr, kHelpIndex);
  SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kSaveDefaultItem, kFixedItem, kAdaptiveItem,
                               kDither1, kDither2, kDither3});
  RunDialogModally(run.dialog, IndexDlg_EventHandler, &run);
  run.palette.term();
  run.dither.term();
  DisposeDialog(run.dialog);
  gIndexHelpMgr.Term();
  return run.takeIt;
}

}  // namespace indexed
}  // namespace

// Values count from 1, and one out of range is corrected to 1 in the caller's variable as well.
// Every button is set, so the state the dialog resource came with does not matter.
short RadioButtonGroup::init(DialogRef dialog, short count, short firstItem, short* value) {
  dialog_ = dialog;
  count_ = count;
  first_ = firstItem;
  if (*value < 1 || *value > count) *value = 1;
  current_ = *value;
  for (short i = 1; i <= count; ++i) prefitems::SetValue(dialog, SInt16(first_ + i - 1), i == current_ ? 1 : 0);
  return 1;
}

short RadioButtonGroup::set(short* value) {
  if (*value < 1 || *value > count_) *value = 1;
  // Just the old and the new button are touched. With firstItem 6, choice 2 is item 6 + 2 - 1 = 7.
  if (*value != current_) {
    prefitems::SetValue(dialog_, SInt16(first_ + current_ - 1), 0);
    current_ = *value;
    prefitems::SetValue(dialog_, SInt16(first_ + current_ - 1), 1);
  }
  return 1;
}

SInt16 IdxColorSetupDlg(UISB* job, UIPB* uipb) { return indexed::RunIndexDialog(job, uipb); }
