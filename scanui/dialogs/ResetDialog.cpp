// SPDX-License-Identifier: GPL-3.0-or-later
// The reset dialog: one check box per settings group that applies to the
// job (by tool set, image type and material); OK puts the chosen groups
// back to the defaults of the model and material.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>

#include <glimmerset/PreferenceDialogs.h>

#include <servicore/ModalDialogs.h>

#include <utilkit/ControlAccess.h>

// Runs a modal dialog of check boxes and resets the chosen settings of a job. RunReset first fits
// the dialog to tool set, image type and material, then ticks boxes from the caller's flag word,
// and only then works out the All box and the OK button, because both depend on which boxes are in
// view and enabled. While the dialog runs, the event handler keeps All and OK in step with the
// boxes. After OK, ReadBack turns the boxes into two words: one is remembered for the next time,
// the other goes to SetDefaultValuesToUISB.
QKvsaHelpMgr gRst_HelpMgr(nullptr, kHelpButtons);

namespace {
namespace reset {

constexpr SInt16 kResetDialog = 600;
enum : SInt16 {
  kFrameItem = 3,
  kAllItem = 4,
  kDensityItem = 5,
  kWhiteBlackItem = 6,
  kCurvesItem = 7,
  kToneItem = 8,  // brightness and contrast, or threshold for line art
  kColourItem = 9,
  kFilterItem = 10,
  kDescreenItem = 11,
  kGradationItem = 12,
  kCastItem = 13,
  kSaturationItem = 14,
  kSelectiveItem = 15,
  kThresholdTitle = 16,
  kNegativeTitle = 17,
  kHelpItem = 18,
};
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 15;
// The group boxes are numbered without a gap from 5 to 15, and the loops below count through them.
// A new box has to join this run, or All and OK will not take account of it.
constexpr SInt16 kLastBox = kSelectiveItem;
enum : SInt16 { kRGBTools = 0, kLCHTools = 1 };

// Lives on RunReset's stack and reaches the event handler as its data pointer. `ok` starts false,
// so only the OK command leads to a reset.
struct ResetRun {
  DialogRef dialog;
  bool ok;
};

// Gives null when the item has no control, which the callers test for.
ControlRef Control(DialogRef dialog, SInt16 item) {
  ControlRef c = nullptr;
  return GetDialogItemAsControl(dialog, item, &c) == noErr ? c : nullptr;
}

void Disable(DialogRef dialog, std::initializer_list<SInt16> items) {
  for (SInt16 item : items) UDialogUtils::EnableDialogItem(dialog, item, false);
}

bool Checked(DialogRef dialog, SInt16 item) { return UDialogUtils::GetDialogItemValue(dialog, item) != 0; }
void Check(DialogRef dialog, SInt16 item, bool on) { UDialogUtils::SetDialogItemValue(dialog, item, on ? 1 : 0); }

// Shown: visible and inside the window (items laid out of the way count as
// hidden).
bool ItemIsVisible(DialogRef dialog, SInt16 item) {
  ControlRef c = Control(dialog, item);
  if (!c || !IsControlVisible(c)) return false;
  Rect box{}, window{};
  GetControlBounds(c, &box);
  GetPortBounds(GetDialogPort(dialog), &window);
  // The whole box must lie within the port; one that sticks out by a single pixel counts as
  // hidden.
  return box.left >= window.left && box.top >= window.top && box.right <= window.right && box.bottom <= window.bottom;
}

// A box whose group the user can reset: shown and enabled.
bool Offered(DialogRef dialog, SInt16 item) {
  ControlRef c = Control(dialog, item);
  return c && IsControlActive(c) && ItemIsVisible(dialog, item);
}

// A ticked box that is hidden or disabled does not count, so a preselection the user cannot see
// never enables OK by itself.
bool AtLeastOneValidResetItem(DialogRef dialog) {
  for (SInt16 item = kDensityItem; item <= kLastBox; ++item)
    if (Checked(dialog, item) && Offered(dialog, item)) return true;
  return false;
}

void FollowOK(DialogRef dialog) { UDialogUtils::EnableDialogItem(dialog, kStdOkItemIndex, AtLeastOneValidResetItem(dialog)); }

// All is ticked exactly while every box the user can reset is ticked.
void FollowAll(DialogRef dialog) {
  // Starting from this test keeps All unticked when no box is offered; the loop alone would find
  // nothing unticked and leave it true.
  bool every = AtLeastOneValidResetItem(dialog);
  for (SInt16 item = kDensityItem; every && item <= kLastBox; ++item)
    if (Offered(dialog, item) && !Checked(dialog, item)) every = false;
  Check(dialog, kAllItem, every);
}

// Goes by visibility alone, unlike Offered, so a disabled box in view is ticked too; ReadBack
// still keeps it out of the groups to apply.
void CheckAllVisibleItemControls(DialogRef dialog) {
  for (SInt16 item = kDensityItem; item <= kNegativeTitle; ++item)
    if (ItemIsVisible(dialog, item)) Check(dialog, item, true);
}

void TakeTitle(DialogRef dialog, SInt16 item, SInt16 source) {
  ControlRef from = Control(dialog, source), to = Control(dialog, item);
  if (!from || !to) return;
  Str255 title{};
  GetControlTitle(from, title);
  SetControlTitle(to, title);
}

// Must run before Preselect and the Follow functions, since it decides what Offered answers. A
// tool set other than the two known ones passes both branches and keeps the layout as loaded.
void SetUpResetDialogForModeImageTypeMaterial(DialogRef dialog, SInt16 tools, SInt16 type, SInt16 material) {
  if (material == kMaterialNegative) TakeTitle(dialog, kDescreenItem, kNegativeTitle);
  if (type == 0) TakeTitle(dialog, kToneItem, kThresholdTitle);
  if (tools == kRGBTools) {
    for (SInt16 item = kGradationItem; item <= kSelectiveItem; ++item) HideDialogItem(dialog, item);
    // The bare numbers are the item numbers above. With the RGB tools, types 0 and 1 keep only
    // item 8, type 2 loses item 9, types 5 and 6 lose 8 and 9, types above 7 lose all seven, and
    // types 3, 4 and 7 keep them all.
    if (type <= 1) Disable(dialog, {5, 6, 7, 9, 10, 11});
    else if (type == 2) Disable(dialog, {9});
    else if (type == 5 || type == 6) Disable(dialog, {8, 9});
    else if (type > 7) Disable(dialog, {5, 6, 7, 8, 9, 10, 11});
  } else if (tools == kLCHTools) {
    HideDialogItem(dialog, type <= 1 ? kGradationItem : kToneItem);
    HideDialogItem(dialog, kColourItem);
    Rect five{}, six{};
    UDialogUtils::GetDialogItemRect(dialog, kDensityItem, &five);
    UDialogUtils::GetDialogItemRect(dialog, kWhiteBlackItem, &six);
    // The distance between the first two boxes serves as the row height for all the moves below,
    // so these two must sit one row apart in the dialog resource.
    const SInt16 row = SInt16(six.top - five.top);
    if (type <= 1) MDUOffsetDlgItems(dialog, kToneItem, kToneItem, 0, SInt16(-row));
    Rect fifteen{};
    UDialogUtils::GetDialogItemRect(dialog, kSelectiveItem, &fifteen);
    // Puts an item a number of rows below the selective box, wherever it was before. With that box
    // at top 200 and a row of 20, curves goes to 220, filter to 240 and descreen to 260.
    auto place = [&](SInt16 item, SInt16 rows) {
      Rect box{};
      UDialogUtils::GetDialogItemRect(dialog, item, &box);
      MDUOffsetDlgItems(dialog, item, item, 0, SInt16(fifteen.top + rows * row - box.top));
    };
    place(kCurvesItem, 1);
    place(kFilterItem, 2);
    place(kDescreenItem, 3);
    for (SInt16 item : {SInt16(kStdOkItemIndex), SInt16(kStdCancelItemIndex), SInt16(kHelpItem)})
      MDUOffsetDlgItems(dialog, item, item, 0, row);
    Rect window{};
    GetPortBounds(GetDialogPort(dialog), &window);
    // The window grows by the row that the buttons moved down. This has to come before the boxes
    // are judged, as ItemIsVisible treats a box beyond the window's edge as hidden.
    SizeWindow(GetDialogWindow(dialog), SInt16(window.right - window.left), SInt16(window.bottom - window.top + row), true);
    Rect frame{};
    UDialogUtils::GetDialogItemRect(dialog, kFrameItem, &frame);
    frame.bottom = SInt16(frame.bottom + 2 * row);
    // The control and the dialog's item list each hold a rectangle, so the new frame is given to
    // both.
    if (ControlRef c = Control(dialog, kFrameItem)) SetControlBounds(c, &frame);
    UDialogUtils::SetDialogItemRect(dialog, kFrameItem, &frame);
    if (type <= 1) Disable(dialog, {5, 6, 7, 10, 11, 13, 14, 15});
    else if (type == 2) Disable(dialog, {13, 14, 15});
    else if (type > 7) Disable(dialog, {5, 6, 7, 10, 11, 12, 13, 14, 15});
  }
  if (material != kMaterialReflective) HideDialogItem(dialog, kDescreenItem);
}

// The boxes and their bits, by tool set; item 8 and 11 depend on the job.
struct BoxBit {
  SInt16 item;
  long bit;
};
constexpr BoxBit kRGBBits[] = {{kDensityItem, kResetDensityRange}, {kCurvesItem, kResetCurves},
                               {kWhiteBlackItem, kResetWhiteBlack}, {kFilterItem, kResetFilter}};
// White/black has a bit of its own here, apart from the RGB one, while density, curves and filter
// share their bits with the RGB table.
constexpr BoxBit kLCHBits[] = {{kDensityItem, kResetDensityRange}, {kCurvesItem, kResetCurves},
                               {kWhiteBlackItem, kResetLchWhiteBlack}, {kGradationItem, kResetLchGradation},
                               {kSaturationItem, kResetLchSaturation}, {kCastItem, kResetLchCast},
                               {kSelectiveItem, kResetSelective}, {kFilterItem, kResetFilter}};

// Calls fn for each box of the tool set that maps to one fixed bit.
template <typename Fn>
void ForEachBox(bool lch, Fn fn) {
  if (lch) {
    for (const BoxBit& b : kLCHBits) fn(b);
  } else {
    for (const BoxBit& b : kRGBBits) fn(b);
  }
}

// Zero means the tone box plays no part: with the LCH tools it is hidden for types above 1, and
// both Preselect and ReadBack then skip it.
long ToneBit(SInt16 tools, SInt16 type) {
  if (tools == kRGBTools) return type == 0 ? kResetThreshold : kResetBrightness;
  return type == 0 ? long(kResetThreshold) : type == 1 ? long(kResetBrightness) : 0L;
}
long DescreenBit(SInt16 material) { return material == kMaterialNegative ? kResetNegativeFilm : kResetDescreen; }

void Preselect(DialogRef dialog, SInt16 tools, SInt16 type, SInt16 material, long flags) {
  const bool lch = tools == kLCHTools;
  ForEachBox(lch, [&](const BoxBit& b) { Check(dialog, b.item, (flags & b.bit) != 0); });
  if (const long tone = ToneBit(tools, type)) Check(dialog, kToneItem, (flags & tone) != 0);
  if (!lch) Check(dialog, kColourItem, (flags & kResetColourCorrection) != 0);
  Check(dialog, kDescreenItem, (flags & DescreenBit(material)) != 0);
}

// The boxes read back: `remembered` every box's state (a hidden or disabled
// box keeps its preselection), `apply` the groups of the offered boxes.
void ReadBack(DialogRef dialog, SInt16 tools, SInt16 type, SInt16 material, long* remembered, long* apply) {
  const bool lch = tools == kLCHTools;
  // Starting from the old word preserves the bits that no box of this tool set stands for.
  long keep = *remembered, now = 0;
  auto take = [&](SInt16 item, long bits) {
    // The two words part here: a ticked but disabled box sets its bit in `keep` and adds nothing
    // to `now`.
    keep = Checked(dialog, item) ? keep | bits : keep & ~bits;
    if (Checked(dialog, item) && Offered(dialog, item)) now |= bits;
  };
  ForEachBox(lch, [&](const BoxBit& b) { take(b.item, b.bit); });
  if (const long tone = ToneBit(tools, type)) {
    take(kToneItem, tone);
    // `take` clears only the bit that fits this image type. Unticking the box drops the other tone
    // bit as well, so it does not return ticked for a job of another type.
    if (!Checked(dialog, kToneItem)) keep &= ~(kResetBrightness | kResetThreshold);
    // A threshold reset takes the filter along, this time only.
    if (type == 0 && Checked(dialog, kToneItem) && Offered(dialog, kToneItem)) now |= kResetFilter;
  }
  if (!lch) take(kColourItem, kResetColourCorrection);
  take(kDescreenItem, DescreenBit(material));
  *remembered = keep & ~kResetNegativeFilm;
  *apply = now & ~kResetNegativeFilm;
}

// Command numbers equal item numbers. OK and Cancel both just end the modal loop; the boxes are
// read afterwards by RunReset.
OSStatus RstDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<ResetRun*>(data);
  const UInt32 command = CommandOf(event);
  DialogRef dialog = run->dialog;
  if (command == kStdOkItemIndex || command == kStdCancelItemIndex) {
    run->ok = command == kStdOkItemIndex;
    QuitAppModalLoopForWindow(GetDialogWindow(dialog));
  } else if (command == kAllItem) {
    UDialogUtils::ToggleCheckBox(dialog, kAllItem);
    // Unticking All leaves the other boxes as they are, so OK needs no update then.
    if (Checked(dialog, kAllItem)) {
      CheckAllVisibleItemControls(dialog);
      FollowOK(dialog);
    }
  } else if (command == kHelpItem) {
    gRst_HelpMgr.doBtnHelp(kHelpIndex, 0);
  } else if (command >= kDensityItem && command <= kNegativeTitle) {
    UDialogUtils::ToggleCheckBox(dialog, SInt16(command));
    // Both calls read the boxes, so they must follow the toggle.
    FollowAll(dialog);
    FollowOK(dialog);
  } else {
    return eventNotHandledErr;
  }
  return noErr;
}

// Returns 0 for a null argument, a dialog that cannot be made, or Cancel, with the job and
// `*flags` untouched; otherwise the result of SetDefaultValuesToUISB.
SInt16 RunReset(UISB* job, UIPB* uipb, long* flags) {
  if (!job || !uipb || !flags) return 0;
  GrafPtr port = nullptr;
  GetPort(&port);
  ResetRun run{NewFrameworkDialog(kResetDialog), false};
  if (!run.dialog) return 0;
  const SInt16 tools = uipb->s16(uipb::kAutoCorrectionMode);
  const SInt16 type = job->s16(uisb::kImageType);
  const SInt16 material = uipb->s16(uipb::kMaterial);
  SetPortWindowPort(GetDialogWindow(run.dialog));
  SetUpResetDialogForModeImageTypeMaterial(run.dialog, tools, type, material);
  SetDialogDefaultItem(run.dialog, kStdOkItemIndex);
  SetDialogCancelItem(run.dialog, kStdCancelItemIndex);
  Preselect(run.dialog, tools, type, material, *flags);
  FollowAll(run.dialog);
  FollowOK(run.dialog);
  SetUpHelpButton(run.dialog, kHelpItem, gRst_HelpMgr, kHelpIndex);
  SetItemCommands(run.dialog, {kStdOkItemIndex, kStdCancelItemIndex, kAllItem});
  // The range takes in the two title items 16 and 17; items without a control are passed over.
  for (SInt16 item = kDensityItem; item <= kNegativeTitle; ++item)
    if (Control(run.dialog, item)) SetItemCommands(run.dialog, {item});
  RunDialogModally(run.dialog, RstDlg_EventHandler, &run);
  SInt16 result = 0;
  if (run.ok) {
    long remembered = *flags, apply = 0;
    // The boxes still have to exist here, so this comes before DisposeDialog.
    ReadBack(run.dialog, tools, type, material, &remembered, &apply);
    *flags = remembered;
    // Each tool set remembers its own choice.
    uipb->setS32(tools == kLCHTools ? uipb::kResetButtonWord : uipb::kResetWord, SInt32(remembered));
    // Gets `apply`, not `remembered`, so a group whose box was hidden or disabled is not reset on
    // the strength of an old tick.
    result = SetDefaultValuesToUISB(job, apply, material);
    // Asks for a recompute only if the defaults went in, the density range was among the applied
    // groups, and the job's automatic density flag is set after the reset.
    if (result == 1 && (apply & kResetDensityRange) && (job->s16(uisb::kAutoFlags) & uisb::kAutoDensityRange))
      job->setS16(uisb::kAutoFlags, SInt16(job->s16(uisb::kAutoFlags) | uisb::kAutoRecompute));
  }
  DisposeDialog(run.dialog);
  gRst_HelpMgr.Term();
  // The dialog's port was made current above, so the caller's port is put back once the dialog is
  // gone.
  SetPort(port);
  return result;
}

}  // namespace reset
}  // namespace

SInt16 doResetDialog(UISB* job, UIPB* uipb, long* flags) { return reset::RunReset(job, uipb, flags); }
