// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preference tabs: item lists appended and removed,
// field objects loaded from and collected into the value record, and the
// validation that reports the first bad field.
#include <widgetry/WBPointFolders.h>

#include <servicore/ErrorAlerts.h>
#include <toolbox/Resources.h>
#include <utilkit/ControlAccess.h>

namespace {

// Items numbered above this count are taken to belong to a pane, and the BasePane destructor
// removes them.
constexpr short kDialogOwnItems = 6;
// Each channel takes four consecutive items from here: channel 0 has 26 to 29 and channel 7 has 50
// to 53 plus four more steps of none, so field numbers follow from the channel alone.
constexpr short kFirstFieldItem = 26;
constexpr short kFirstMarkerItem = 22;
constexpr short kChannels = 8;
constexpr short kMarkers = 3;

void Message(SInt16 code) { ErrorMessage(FourCC("WBPR"), 1, 1, code, 1); }

bool SingleChannel(const WBPointValue* values) { return values->entries[kWBPEntrySingleChannel] != 0; }

// The single-channel look: the other channels' fields and labels hidden.
void HideOtherChannels(DialogRef dialog) {
  // Item 30 is the first after channel 0's four, 26 to 29, so that channel's fields stay visible.
  for (short i = 30, n = CountDITL(dialog); i <= n; ++i) HideDialogItem(dialog, i);
  for (short i = 9; i <= 22; ++i) HideDialogItem(dialog, i);
}

// The first field, in order, that is bad and does not hold the focus gets
// reported and the focus; a bad field being typed into is left alone.
template <class Fields, class ReportFn>
void ReportFirstUnfocused(DialogRef dialog, const Fields& fields, ReportFn report) {
  WindowRef window = GetDialogWindow(dialog);
  ControlRef focus = nullptr;
  GetKeyboardFocus(window, &focus);
  for (const auto& f : fields) {
    if (!f) continue;
    ControlRef bad = f->IsValid();
    // Skips a focused bad field but goes on looking, so a bad field further on can still be
    // reported.
    if (bad == nullptr || bad == focus) continue;
    report(*f);
    SetKeyboardFocus(window, bad, kControlEditTextPart);
    return;
  }
}

}  // namespace

// ---- Bases ---------------------------------------------------------------------

UInt16 BaseFolder::RevertNormalize(short percent) {
  // Turns a percentage into the 16-bit scale, rounding to nearest: 50 gives 32768 and 100 gives
  // 65535. The input must lie within 0 to 100, since larger results don't fit in UInt16.
  return UInt16(float(percent) * 65535.0f / 100.0f + 0.5f);
}

bool BaseFolder::AppendItems(short itemsID) {
  Handle items = GetResource(FourCC("DITL"), itemsID);
  if (items == nullptr || dialog_ == nullptr) return false;
  AppendDITL(dialog_, items, overlayDITL);
  // AppendDITL copies the items into the dialog, so the resource can be released straight after.
  ReleaseResource(items);
  appended_ = true;
  return true;
}

// Does nothing unless AppendItems succeeded, as it would otherwise cut items this folder never
// added. The count has to match the number of items appended.
void BaseFolder::RemoveItems(short count) {
  if (appended_) ShortenDITL(dialog_, count);
}

BasePane::BasePane(DialogRef dialog, short itemsID) : dialog_(dialog) {
  Handle items = GetResource(FourCC("DITL"), itemsID);
  if (items == nullptr || dialog_ == nullptr) return;
  AppendDITL(dialog_, items, overlayDITL);
  ReleaseResource(items);
}

BasePane::~BasePane() {
  if (dialog_ == nullptr) return;
  // Worked out from the dialog's present count rather than a remembered one: with 20 items, 14 are
  // removed.
  const short extra = short(CountDITL(dialog_) - kDialogOwnItems);
  if (extra > 0) ShortenDITL(dialog_, extra);
}

// ---- Auto clip -----------------------------------------------------------------

AutoClipBF::AutoClipBF(DialogRef dialog, WBPointValue* values) : BaseFolder(dialog) {
  // The items are appended before values is tested, so with null values the tab has its items but
  // no field objects, and the destructor still removes the items.
  if (!AppendItems(17405) || values == nullptr) return;
  // In single-channel mode only slots 0 and 8 are filled. The other slots stay null, which is why
  // the loops over fields_ test each one.
  const short channels = SingleChannel(values) ? 1 : kChannels;
  for (short c = 0; c < channels; ++c) {
    const short item = short(kFirstFieldItem + 4 * c);
    // Slot numbers equal entry numbers. For channel 2, items 34 and 35 go with entry 2, and items
    // 36 and 37 with entry 10.
    fields_[size_t(c)] = std::make_unique<DecimalEditArrow>(dialog, item, short(item + 1),
                                                            short(values->entries[c]), 0, 10, 1, 100);
    fields_[size_t(8 + c)] = std::make_unique<DecimalEditArrow>(dialog, short(item + 2), short(item + 3),
                                                                short(values->entries[8 + c]), 0, 10, 1, 100);
  }
  if (channels == 1) HideOtherChannels(dialog);
}

AutoClipBF::~AutoClipBF() {
  // The field objects were built on the dialog's items, so they are destroyed before those items
  // are removed.
  for (auto& f : fields_) f.reset();
  RemoveItems(32);
}

void AutoClipBF::ItemHit(short) {
  ReportFirstUnfocused(dialog_, fields_, [](DecimalEditArrow&) { Message(kWBPBadAutoClipMsg); });
}

void AutoClipBF::CheckContentValues() {
  for (auto& f : fields_)
    if (f && !f->IsValidValue()) return;
}

// The result runs opposite to CheckValue: 1 means a bad field was found and reported, 0 that none
// was. The text is left as typed, whereas CheckAndCorrectEditTextValue also has the bad field undo
// it.
int AutoClipBF::CheckEditTextValue() {
  for (auto& f : fields_) {
    if (f && f->CheckValue() == 0) {
      Message(kWBPBadAutoClipMsg);
      return 1;
    }
  }
  return 0;
}

int AutoClipBF::CheckAndCorrectEditTextValue() {
  for (auto& f : fields_) {
    if (f && f->CheckValue() == 0) {
      Message(kWBPBadAutoClipMsg);
      f->UndoEditTextContent(1);
      return 1;
    }
  }
  return 0;
}

void AutoClipBF::CollectPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  // Entries without a field object keep their earlier values, so single-channel mode leaves the
  // other channels' data alone.
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]) values->entries[i] = UInt16(fields_[i]->GetValue());
}

void AutoClipBF::SetPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i]) fields_[i]->ResetEditTextContent(short(values->entries[i]));
}

// ---- Pairs ---------------------------------------------------------------------

void PairFolder::Report(short code) const {
  // Code 2 has a message shared by all pair tabs and code 3 uses the one held in close_. Other
  // codes show nothing.
  if (code == 2) Message(kWBPBadFieldMsg);
  if (code == 3) Message(close_);
}

void PairFolder::ItemHit(short) {
  ReportFirstUnfocused(dialog_, pairs_, [this](MinMaxEditArrow& p) { Report(p.GetErrorCode()); });
}

void PairFolder::CheckContentValues() {
  for (auto& p : pairs_)
    if (p && !p->IsValidValue()) return;
}

int PairFolder::CheckEditTextValue() {
  for (auto& p : pairs_) {
    if (!p) continue;
    const short code = p->CheckValue();
    if (code == 2 || code == 3) {
      Report(code);
      return 1;
    }
  }
  return 0;
}

OutputLevelsBF::OutputLevelsBF(DialogRef dialog, WBPointValue* values)
    : PairFolder(dialog, kWBPBadOutputLevelMsg, kChannels) {
  if (!AppendItems(17406) || values == nullptr) return;
  const short channels = SingleChannel(values) ? 1 : kChannels;
  for (short c = 0; c < channels; ++c) {
    const short item = short(kFirstFieldItem + 4 * c);
    // The left values sit in entries 16 to 23 and the right ones in 24 to 31. Channel 1 takes
    // items 30 and 31 with entry 17, and items 32 and 33 with entry 25.
    pairs_[size_t(c)] =
        std::make_unique<MinMaxEditArrow>(dialog, item, short(item + 1), values->entries[16 + c], short(item + 2),
                                          short(item + 3), values->entries[24 + c], 0, 100, 1);
  }
  if (channels == 1) HideOtherChannels(dialog);
}

OutputLevelsBF::~OutputLevelsBF() {
  for (auto& p : pairs_) p.reset();
  RemoveItems(32);
}

int OutputLevelsBF::CheckAndCorrectEditTextValue() {
  for (auto& p : pairs_) {
    if (!p) continue;
    const short right = p->CheckValueR();
    if (right == 2 || right == 3) {
      Report(right);
      // Code 2 passes 1 only for the side just checked, while code 3 passes 1 for both sides. The
      // left branch below mirrors this.
      p->UndoEditTextContent(right == 3, 1);
      return 1;
    }
    const short left = p->CheckValueL();
    if (left == 2 || left == 3) {
      Report(left);
      p->UndoEditTextContent(1, left == 3);
      return 1;
    }
  }
  return 0;
}

void OutputLevelsBF::CollectPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  for (size_t c = 0; c < size_t(kChannels); ++c) {
    if (!pairs_[c]) continue;
    // The pair's values are percentages between 0 and 100, while the record holds 16-bit levels,
    // so they are converted on the way back.
    values->entries[16 + c] = RevertNormalize(pairs_[c]->GetLeftValue());
    values->entries[24 + c] = RevertNormalize(pairs_[c]->GetRightValue());
  }
}

void OutputLevelsBF::SetPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  for (size_t c = 0; c < size_t(kChannels); ++c)
    if (pairs_[c]) pairs_[c]->ResetEditTextContent(values->entries[16 + c], values->entries[24 + c]);
}

// ---- Markers -------------------------------------------------------------------

HS_MarkerBF::HS_MarkerBF(DialogRef dialog, WBPointValue* values) : PairFolder(dialog, kWBPBadMarkerMsg, kMarkers) {
  if (!AppendItems(17404) || values == nullptr) return;
  for (short m = 0; m < kMarkers; ++m) {
    const short item = short(kFirstMarkerItem + 4 * m);
    // Left values are entries 32 to 34 and right values 35 to 37. Marker 1 takes items 26 and 27
    // with entry 33, and items 28 and 29 with entry 36.
    pairs_[size_t(m)] =
        std::make_unique<MinMaxEditArrow>(dialog, item, short(item + 1), values->entries[32 + m], short(item + 2),
                                          short(item + 3), values->entries[35 + m], 0, 100, 1);
  }
  SetRadio(short(values->entries[kWBPEntryRadio]));
  checkState_ = short(values->entries[kWBPEntryCheck18]);
  UDialogUtils::SetDialogItemValue(dialog, 18, checkState_);
  UDialogUtils::SetDialogItemValue(dialog, 19, short(values->entries[kWBPEntryCheck19]));
}

HS_MarkerBF::~HS_MarkerBF() {
  for (auto& p : pairs_) p.reset();
  RemoveItems(12);
}

// Any entry other than 1 lights item 17, but radioChoice_ keeps the number as given, so a stored 0
// is collected again as 0 unless the user clicks a button.
void HS_MarkerBF::SetRadio(short entry) {
  radioChoice_ = entry;
  UDialogUtils::SetDialogItemValue(dialog_, 16, entry == 1);
  UDialogUtils::SetDialogItemValue(dialog_, 17, entry != 1);
}

void HS_MarkerBF::ItemHit(short item) {
  if (item == 16 || item == 17) {
    // Both buttons are cleared before the chosen one is set, so exactly one of them ends up on.
    UDialogUtils::SetDialogItemValue(dialog_, 16, 0);
    UDialogUtils::SetDialogItemValue(dialog_, 17, 0);
    UDialogUtils::SetDialogItemValue(dialog_, item, 1);
    radioChoice_ = short(item == 16 ? 1 : 2);
  } else if (item == 18) {
    UDialogUtils::ToggleCheckBox(dialog_, 18);
    checkState_ = UDialogUtils::GetDialogItemValue(dialog_, 18);
  }
  // Runs after the tab's own buttons are handled, and for every item, so any hit can bring up the
  // report of a bad field.
  PairFolder::ItemHit(item);
}

int HS_MarkerBF::CheckAndCorrectEditTextValue() {
  for (auto& p : pairs_) {
    if (!p) continue;
    const short right = p->CheckValueR();
    if (right == 2 || right == 3) {
      Report(right);
      // Unlike the output levels tab, only the side just checked is passed as 1, whether the code
      // is 2 or 3.
      p->UndoEditTextContent(0, 1);
      return 1;
    }
    const short left = p->CheckValueL();
    if (left == 2 || left == 3) {
      Report(left);
      p->UndoEditTextContent(1, 0);
      return 1;
    }
  }
  return 0;
}

void HS_MarkerBF::CollectPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  for (size_t m = 0; m < size_t(kMarkers); ++m) {
    if (!pairs_[m]) continue;
    values->entries[32 + m] = RevertNormalize(pairs_[m]->GetLeftValue());
    values->entries[35 + m] = RevertNormalize(pairs_[m]->GetRightValue());
  }
  // The radio choice comes from the member that SetRadio and ItemHit maintain, while the two check
  // boxes are read from the dialog itself.
  values->entries[kWBPEntryRadio] = UInt16(radioChoice_);
  values->entries[kWBPEntryCheck18] = UInt16(UDialogUtils::GetDialogItemValue(dialog_, 18));
  values->entries[kWBPEntryCheck19] = UInt16(UDialogUtils::GetDialogItemValue(dialog_, 19));
}

void HS_MarkerBF::SetPanelValues(WBPointValue* values) {
  if (values == nullptr) return;
  for (size_t m = 0; m < size_t(kMarkers); ++m)
    if (pairs_[m]) pairs_[m]->ResetEditTextContent(values->entries[32 + m], values->entries[35 + m]);
  // Goes through SetRadio so that radioChoice_ changes with the buttons; otherwise the next
  // CollectPanelValues would write back the old choice.
  SetRadio(short(values->entries[kWBPEntryRadio]));
  checkState_ = short(values->entries[kWBPEntryCheck18]);
  UDialogUtils::SetDialogItemValue(dialog_, 18, checkState_);
  UDialogUtils::SetDialogItemValue(dialog_, 19, short(values->entries[kWBPEntryCheck19]));
}
