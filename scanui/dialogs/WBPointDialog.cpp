// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preferences dialog over a WBPointValue record, and
// its layer over the parameter block.
#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>
#include "PrefDialogItems.h"

#include <glimmerset/WBPointManager.h>

#include <servicore/SettingsDefaults.h>

#include <toolbox/Controls.h>
#include <toolbox/Windows.h>

#include <cstring>

// Runs a modal dialog of three panels that edits a working record and hands it to a callback. The
// T3 layer at the end turns a parameter block into that record, runs the dialog, and writes a
// record back only when it differs from the block. Controls, keys and a timer reach plain
// functions, which is why the dialog, the panel and the records are static and shared. Field
// values pass from the panel to the working record and from there to the callback. The default
// record must be filled before DoWBDialog is called, because that method does not set it.
DialogRef WBPointMgr::mDlogP = nullptr;
std::unique_ptr<BaseFolder> WBPointMgr::mBaseFolderObjectP;
WBPointValue WBPointMgr::mWBPointValue{};
// The values as they were on opening; DoWBDialog sets this once, and Cancel or switching the
// preview off hands it over.
WBPointValue WBPointMgr::mWBPointCancelValue{};
WBPointValue WBPointMgr::mWBPointDefaultValue{};
short WBPointMgr::mCurrentPanel = 1;
short WBPointMgr::mPreviewCheckBoxState = 0;
WBPointUpdateProc WBPointMgr::mUpCBProc = nullptr;
long WBPointMgr::mUserData = 0;

QKvsaHelpMgr gWBP_HelpMgr(nullptr, kHelpButtons);

namespace {
namespace wbpoint {

using namespace prefitems;

constexpr SInt16 kWBDialog = 17400, kPanelMenu = 17410;
enum : SInt16 { kDefaultsItem = 3, kPreviewItem = 4, kTabItem = 5, kHelpItem = 6 };
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 19;
// These controls send their own item numbers as commands, while the dialog's fixed controls use
// four-character codes, so one switch can tell them all apart.
enum : SInt16 { kWholePreviewItem = 16, kFrameItem = 17, kFlashItem = 18, kSecondMarkItem = 19 };
constexpr UInt32 kCancelCommand = FourCC("canl"), kDefaultsCommand = FourCC("deft"), kPreviewCommand = FourCC("pvcb"),
                 kTabCommand = FourCC(" tab"), kHelpCommand = FourCC("help");
constexpr EventTimerInterval kFirstTick = 1.0, kTickEvery = 2.0;

// The manager whose dialog is up (one at a time).
WBPointMgr* gRunning = nullptr;

// With no panel there is nothing to check and the answer is false, so switching tabs and OK go
// ahead.
bool EntryInvalid() { return WBPointMgr::mBaseFolderObjectP && WBPointMgr::mBaseFolderObjectP->CheckEditTextValue() != 0; }

// The preview box lies outside the panels, so its entry is written here from the static state
// after the panel has filled in its own.
void Collect() {
  if (WBPointMgr::mBaseFolderObjectP) WBPointMgr::mBaseFolderObjectP->CollectPanelValues(&WBPointMgr::mWBPointValue);
  WBPointMgr::mWBPointValue.entries[kWBPEntryPreview] = UInt16(WBPointMgr::mPreviewCheckBoxState);
}

void Update(WBPointValue* values) {
  if (WBPointMgr::mUpCBProc) WBPointMgr::mUpCBProc(values, WBPointMgr::mUserData);
}

// The panel's values into the working record, handed over while the
// preview is on.
void Commit() {
  Collect();
  if (WBPointMgr::mPreviewCheckBoxState) Update(&WBPointMgr::mWBPointValue);
}

void Show(WBPointValue* values) {
  if (WBPointMgr::mBaseFolderObjectP) WBPointMgr::mBaseFolderObjectP->SetPanelValues(values);
}

// Only the OK command answers noErr; the others answer eventNotHandledErr even after their work is
// done. It relies on gRunning being set, since switching panels needs the object.
OSStatus WBP_EventHandler(EventHandlerCallRef, EventRef event, void*) {
  DialogRef dialog = WBPointMgr::mDlogP;
  switch (const UInt32 command = CommandOf(event)) {
    case kTabCommand:
      if (EntryInvalid()) {
        // The control already shows the clicked tab, so it is set back to the panel that is
        // staying.
        SetValue(dialog, kTabItem, WBPointMgr::mCurrentPanel);
      } else {
        // The fields must be read while the old panel still exists, since SwitchPane destroys it.
        Commit();
        WBPointMgr::mCurrentPanel = Value(dialog, kTabItem);
        gRunning->SwitchPane(WBPointMgr::mCurrentPanel);
      }
      break;
    case kOKCommand:
      // The dialog stays open on an invalid entry, and noErr ends the handling of the click.
      if (EntryInvalid()) return noErr;
      Collect();
      // DoWBDialog reads this entry to choose the opening panel.
      WBPointMgr::mWBPointValue.entries[kWBPEntryPanel] = UInt16(WBPointMgr::mCurrentPanel);
      // Handed over whatever the preview state, because edits made with the preview off have not
      // been passed on yet.
      Update(&WBPointMgr::mWBPointValue);
      QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      return noErr;
    case kCancelCommand:
      if (WBPointMgr::mPreviewCheckBoxState) Update(&WBPointMgr::mWBPointCancelValue);
      QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      break;
    case kDefaultsCommand:
      Show(&WBPointMgr::mWBPointDefaultValue);
      WBPointMgr::mPreviewCheckBoxState = SInt16(WBPointMgr::mWBPointDefaultValue.entries[kWBPEntryPreview] != 0);
      SetValue(dialog, kPreviewItem, WBPointMgr::mPreviewCheckBoxState);
      // The defaults reach the working record through the fields that Show has just filled. The
      // preview state must be set before this, as Collect copies it too.
      Collect();
      if (WBPointMgr::mPreviewCheckBoxState) Update(&WBPointMgr::mWBPointDefaultValue);
      DrawDialog(dialog);
      break;
    case kPreviewCommand:
      // The box does not flip itself: 1 minus the old value turns 0 into 1 and 1 into 0.
      WBPointMgr::mPreviewCheckBoxState = SInt16(1 - Value(dialog, kPreviewItem));
      SetValue(dialog, kPreviewItem, WBPointMgr::mPreviewCheckBoxState);
      Collect();
      Show(&WBPointMgr::mWBPointValue);
      // Switching the preview off hands over the opening values, but the working record keeps the
      // edits, so switching it on again brings them back.
      Update(WBPointMgr::mPreviewCheckBoxState ? &WBPointMgr::mWBPointValue : &WBPointMgr::mWBPointCancelValue);
      break;
    case kHelpCommand: gWBP_HelpMgr.doBtnHelp(kHelpIndex, 0); break;
    case kWholePreviewItem:
    case kFrameItem:
    case kFlashItem:
    case kSecondMarkItem:
      // This item is flipped before ItemHit, so the panel sees the new state; the other three are
      // passed on as they are.
      if (command == kSecondMarkItem) SetValue(dialog, kSecondMarkItem, SInt16(1 - Value(dialog, kSecondMarkItem)));
      if (WBPointMgr::mBaseFolderObjectP) WBPointMgr::mBaseFolderObjectP->ItemHit(SInt16(command));
      // Nothing is handed over here; with the preview on, the timer's next Commit does that.
      Collect();
      Show(&WBPointMgr::mWBPointValue);
      break;
    default: break;
  }
  return eventNotHandledErr;
}

// A Tab that leaves a valid field commits; the focus moves as usual.
OSStatus WBP_EventHandler2(EventHandlerCallRef, EventRef event, void*) {
  // Starts at zero so that a failed read is not taken for a Tab.
  char c = 0;
  GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof c, nullptr, &c);
  if (c == '\t' && !EntryInvalid()) Commit();
  return eventNotHandledErr;
}

// Every two seconds an invalid entry is reported and undone; otherwise the
// values are committed.
void WBP_DlgIdleEventUPP(EventLoopTimerRef, void*) {
  if (!WBPointMgr::mBaseFolderObjectP) return;
  // Commit runs on a tick even when nothing was edited; WBUpdateCallBack compares the record with
  // the block and drops one that is unchanged.
  if (WBPointMgr::mBaseFolderObjectP->CheckAndCorrectEditTextValue() == 0) Commit();
}

}  // namespace wbpoint
}  // namespace

WBPointMgr::~WBPointMgr() {
  // The panel objects were built on the dialog, so they go before it, and the resource file the
  // dialog came from is closed last.
  mBaseFolderObjectP.reset();
  pane_.reset();
  // The dialog reference is static, so madeDialog_ records whether this object got as far as
  // making one.
  if (madeDialog_ && mDlogP) {
    DisposeDialog(mDlogP);
    gWBP_HelpMgr.Term();
    mDlogP = nullptr;
    prefitems::DisposeMenus({wbpoint::kPanelMenu});
  }
  file_.reset();
}

void WBPointMgr::InitializeWBPointValues(WBPointValue* from, WBPointValue* to) {
  if (from && to) std::memcpy(to, from, sizeof(WBPointValue));
}

// Saves the old panel's fields into the working record, destroys the old objects and builds the
// new ones on that same record, so edits survive a change of tab. A number outside 1 to 3 leaves
// no panel at all, which the handlers allow for by testing the pointer.
void WBPointMgr::SwitchPane(short panel) {
  if (mBaseFolderObjectP) {
    mBaseFolderObjectP->CollectPanelValues(&mWBPointValue);
    mBaseFolderObjectP.reset();
  }
  pane_.reset();
  prefitems::SetValue(mDlogP, wbpoint::kTabItem, panel);
  switch (panel) {
    case 1:
      pane_ = std::make_unique<AutoClip>(mDlogP);
      mBaseFolderObjectP = std::make_unique<AutoClipBF>(mDlogP, &mWBPointValue);
      break;
    case 2:
      pane_ = std::make_unique<OutputLevels>(mDlogP);
      mBaseFolderObjectP = std::make_unique<OutputLevelsBF>(mDlogP, &mWBPointValue);
      break;
    case 3:
      pane_ = std::make_unique<HS_Marker>(mDlogP);
      mBaseFolderObjectP = std::make_unique<HS_MarkerBF>(mDlogP, &mWBPointValue);
      // Set each time panel 3 is built, once HS_Marker exists, and not with the fixed controls in
      // DoWBDialog.
      SetItemCommands(mDlogP, {wbpoint::kWholePreviewItem, wbpoint::kFrameItem, wbpoint::kFlashItem,
                               wbpoint::kSecondMarkItem});
      break;
    default: return;
  }
  Rect all{};
  // The whole window is redrawn, so nothing of the previous panel stays on screen.
  GetPortBounds(GetDialogPort(mDlogP), &all);
  InvalWindowRect(GetDialogWindow(mDlogP), &all);
}

// Answers fnfErr when the resource file does not open, -1 without a dialog or values, and 0 once
// the dialog has run. OK and Cancel both give 0; the difference shows only in what the callback
// received.
short WBPointMgr::DoWBDialog(WBPointUpdateProc update, WBPointValue* values, long userData) {
  using wbpoint::kDefaultsItem, wbpoint::kPreviewItem, wbpoint::kTabItem, wbpoint::kHelpItem, wbpoint::kDefaultsCommand,
      wbpoint::kPreviewCommand, wbpoint::kTabCommand, wbpoint::kHelpCommand, wbpoint::kFirstTick, wbpoint::kTickEvery;
  using prefitems::SetValue, prefitems::Value;
  file_ = std::make_unique<DialogResourceScope>(CFSTR("T3_DLGWBPointMgr"));
  if (!file_->IsOpen()) return short(fnfErr);
  mDlogP = NewFrameworkDialog(wbpoint::kWBDialog);
  if (!mDlogP || !values) return -1;
  madeDialog_ = true;
  WindowRef window = GetDialogWindow(mDlogP);
  SetPortWindowPort(window);
  InitializeWBPointValues(values, &mWBPointValue);
  InitializeWBPointValues(values, &mWBPointCancelValue);
  // A panel number from elsewhere than a checked preference file may be
  // out of range: the first panel then.
  const short panel = short(values->entries[kWBPEntryPanel]);
  mCurrentPanel = panel >= 1 && panel <= 3 ? panel : 1;
  SwitchPane(mCurrentPanel);
  SetItemCommand(mDlogP, kStdOkItemIndex, kOKCommand);
  SetItemCommand(mDlogP, kStdCancelItemIndex, wbpoint::kCancelCommand);
  SetItemCommand(mDlogP, kDefaultsItem, kDefaultsCommand);
  SetItemCommand(mDlogP, kPreviewItem, kPreviewCommand);
  SetItemCommand(mDlogP, kTabItem, kTabCommand);
  SetItemCommand(mDlogP, kHelpItem, kHelpCommand);
  SetValue(mDlogP, kPreviewItem, values->entries[kWBPEntryPreview] ? 1 : 0);
  mPreviewCheckBoxState = Value(mDlogP, kPreviewItem);
  SetDialogDefaultItem(mDlogP, kStdOkItemIndex);
  SetDialogCancelItem(mDlogP, kStdCancelItemIndex);
  const short skips = short(values->entries[kWBPEntryFocusSkips]);
  // With the 7 that UIPB_to_WBPointValues can store, the focus moves on 14 times; with 0 it stays
  // where it is. Panel 3 never skips.
  if (skips > 1 && (mCurrentPanel == 1 || mCurrentPanel == 2))
    for (int i = 0; i < 2 * skips; ++i) AdvanceKeyboardFocus(window);
  SetUpHelpButton(mDlogP, kHelpItem, gWBP_HelpMgr, wbpoint::kHelpIndex);
  SetItemCommand(mDlogP, kHelpItem, kHelpCommand);
  // Set before the timer and the modal loop start, as Commit and the command handler call it.
  mUpCBProc = update;
  mUserData = userData;
  // Repeats are included, so a held Tab also commits as it moves through the fields.
  const EventTypeSpec keys[] = {{kEventClassKeyboard, kEventRawKeyDown}, {kEventClassKeyboard, kEventRawKeyRepeat}};
  EventHandlerRef keyHandler = nullptr;
  InstallWindowEventHandler(window, wbpoint::WBP_EventHandler2, 2, keys, nullptr, &keyHandler);
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), kFirstTick, kTickEvery, wbpoint::WBP_DlgIdleEventUPP, nullptr, &timer);
  wbpoint::gRunning = this;
  RunDialogModally(mDlogP, wbpoint::WBP_EventHandler, nullptr);
  wbpoint::gRunning = nullptr;
  // The panel and the dialog live on until the destructor, so a timer left running would go on
  // committing after the dialog has ended.
  if (timer) RemoveEventLoopTimer(timer);
  if (keyHandler) RemoveEventHandler(keyHandler);
  return 0;
}

// ---- The parameter block's layer ------------------------------------------------

namespace {

// Where record field i lies in the parameter block: the four per-channel
// groups keep red to black first and the master channel eighth.
std::size_t FieldAt(int i) {
  // Each group takes 16 bytes, eight fields of two bytes. Field 10 is channel 2 of group 1 and
  // lies at 16 + 2 = 18 from the start of the preferences.
  if (i < 32) {
    const std::size_t group = uipb::kWhiteBlackPrefs + 16 * std::size_t(i / 8);
    const int channel = i % 8;
    // Channel 0, the master, comes first in the record but last in the block: field 0 lies at
    // offset 14, field 1 at 0 and field 7 at 12.
    return channel == 0 ? group + 14 : group + 2 * std::size_t(channel - 1);
  }
  // The fields after the groups keep their order: field 32 lies at offset 64 and field 42 at 84.
  return uipb::kWhiteBlackPrefs + 64 + 2 * std::size_t(i - 32);
}

// The 32 grouped fields and the 11 after them. Reading, writing and comparing share this count, so
// an entry beyond it is neither stored in the block nor counted as a change.
constexpr int kStoredFields = 43;

}  // namespace

void T3_WBPointMgr::UIPB_to_WBPointValues(const UIPB* block, WBPointValue* values) {
  for (int i = 0; i < kStoredFields; ++i) values->entries[i] = block->u16(FieldAt(i));
  const UInt16 lch = UInt16(block->s16(uipb::kAutoCorrectionMode));
  values->entries[kWBPEntrySingleChannel] = lch;
  // Derived from the block, not read from one field: panel 1 with a non-zero mode gives 7, while
  // panel 3 or mode 0 gives 0.
  values->entries[kWBPEntryFocusSkips] = UInt16(block->s16(uipb::kWBPanel) == 3 || lch == 0 ? 0 : 7);
}

void T3_WBPointMgr::WBPointValues_to_UIPB(const WBPointValue* values, UIPB* block) {
  for (int i = 0; i < kStoredFields; ++i) block->set16(FieldAt(i), values->entries[i]);
}

short T3_WBPointMgr::compareWBPointValues(const WBPointValue* a, const WBPointValue* b) {
  // Equal records give 1, the reverse of memcmp's own answer.
  return std::memcmp(a->entries, b->entries, kStoredFields * sizeof(UInt16)) == 0 ? 1 : 0;
}

// The context is the T3_WBPointMgr pointer that DoT3_WBDialog passed as a long. The block is read
// afresh for each comparison, so a record that was already applied does not trigger update_ again.
// The answer is 1 in both cases.
SInt16 T3_WBPointMgr::WBUpdateCallBack(WBPointValue* values, long context) {
  auto* self = reinterpret_cast<T3_WBPointMgr*>(context);
  WBPointValue current{};
  UIPB_to_WBPointValues(self->block_, &current);
  if (!compareWBPointValues(&current, values)) {
    WBPointValues_to_UIPB(values, self->block_);
    self->update_(self->block_, self->userData_);
  }
  return 1;
}

// A missing callback or block gives -1; otherwise the result is DoWBDialog's. The block must stay
// valid while the dialog runs, since the callback reads and writes it directly.
short T3_WBPointMgr::DoT3_WBDialog(T3WBPointUpdateProc update, UIPB* block, long userData) {
  update_ = update;
  manager_ = std::make_unique<WBPointMgr>();
  if (!update || !block) return -1;
  block_ = block;
  userData_ = userData;
  WBPointValue values{};
  UIPB_to_WBPointValues(block, &values);
  UIPB defaults{};
  GetDefaultUIPB(&defaults);
  UIPB_to_WBPointValues(&defaults, &WBPointMgr::mWBPointDefaultValue);
  // These two entries describe the current block's state, so the Defaults button must not replace
  // them with values derived from the default block.
  for (short keep : {short(kWBPEntryFocusSkips), short(kWBPEntrySingleChannel)})
    WBPointMgr::mWBPointDefaultValue.entries[keep] = values.entries[keep];
  return manager_->DoWBDialog(WBUpdateCallBack, &values, long(this));
}
