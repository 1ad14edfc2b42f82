// SPDX-License-Identifier: GPL-3.0-or-later
// The tabs of the white/black-point preference dialog: auto clip (tab 1),
// output levels (tab 2) and highlight/shadow markers (tab 3).
//
// For the current tab the dialog makes a pane, which appends the tab's
// static items, then a folder, which appends the tab's edit fields, binds
// them to field objects, loads them from the dialog's value record,
// validates them and writes them back. Switching tabs: collect the
// folder's values, delete the folder, then the pane. The folder's items are
// always the last ones, so each removes a fixed count from the end; the
// pane removes everything after the dialog's own six items.
//
// Bad fields are reported with ErrorMessage ('WBPR', kind 1, one button):
// -17400 a bad auto-clip value, -17401 a field malformed or above its
// maximum, -17402 an output level below 0 or closer than 2 to its partner,
// -17403 the same for a marker.
#pragma once

#include <widgetry/EditArrows.h>

#include <toolbox/Dialogs.h>

#include <array>
#include <memory>

// The dialog's value record; the folders use entries 0 to 40 and 44.
struct WBPointValue {
  UInt16 entries[45];
};

enum : SInt16 {
  kWBPBadAutoClipMsg = -17400,
  kWBPBadFieldMsg = -17401,
  kWBPBadOutputLevelMsg = -17402,
  kWBPBadMarkerMsg = -17403,
};

enum : short {
  kWBPEntrySingleChannel = 44,
  kWBPEntryRadio = 40,
  kWBPEntryCheck18 = 38,
  kWBPEntryCheck19 = 39,
};

class BaseFolder {
 public:
  explicit BaseFolder(DialogRef dialog) : dialog_(dialog) {}
  virtual ~BaseFolder() = default;
  BaseFolder(const BaseFolder&) = delete;
  BaseFolder& operator=(const BaseFolder&) = delete;

  virtual void ItemHit(short item) {}
  virtual void CheckContentValues() {}
  // 1 when a bad field was found and reported.
  virtual int CheckEditTextValue() { return 1; }
  // 1 when a bad field was found, reported and restored.
  virtual int CheckAndCorrectEditTextValue() { return 1; }
  virtual void CollectPanelValues(WBPointValue* values) {}
  virtual void SetPanelValues(WBPointValue* values) {}

  // percent x 65535 / 100 in single precision, rounded.
  static UInt16 RevertNormalize(short percent);

 protected:
  // Appends the 'DITL' itemsID (overlay); false when it is missing.
  bool AppendItems(short itemsID);
  // Removes count items from the end when the append succeeded.
  void RemoveItems(short count);
  DialogRef dialog_;

 private:
  bool appended_ = false;
};

class BasePane {
 public:
  // Appends the 'DITL' itemsID (overlay).
  BasePane(DialogRef dialog, short itemsID);
  // Removes every item after the dialog's own six.
  virtual ~BasePane();
  BasePane(const BasePane&) = delete;
  BasePane& operator=(const BasePane&) = delete;

 protected:
  DialogRef dialog_;
};

class AutoClip : public BasePane {
 public:
  explicit AutoClip(DialogRef dialog) : BasePane(dialog, 17402) {}
};
class OutputLevels : public BasePane {
 public:
  explicit OutputLevels(DialogRef dialog) : BasePane(dialog, 17403) {}
};
class HS_Marker : public BasePane {
 public:
  explicit HS_Marker(DialogRef dialog) : BasePane(dialog, 17401) {}
};

// Entries 0..7 and 8..15: two percentages per channel, 0.00% to 10.00%.
class AutoClipBF : public BaseFolder {
 public:
  AutoClipBF(DialogRef dialog, WBPointValue* values);
  ~AutoClipBF() override;

  void ItemHit(short item) override;
  void CheckContentValues() override;
  int CheckEditTextValue() override;
  int CheckAndCorrectEditTextValue() override;
  void CollectPanelValues(WBPointValue* values) override;
  void SetPanelValues(WBPointValue* values) override;

  DecimalEditArrow* Field(int i) const { return fields_[size_t(i)].get(); }

 private:
  std::array<std::unique_ptr<DecimalEditArrow>, 16> fields_;
};

// The folders of whole-percent pairs: output levels and markers.
class PairFolder : public BaseFolder {
 public:
  void ItemHit(short item) override;
  void CheckContentValues() override;
  int CheckEditTextValue() override;
  MinMaxEditArrow* Pair(int i) const { return i < int(count_) ? pairs_[size_t(i)].get() : nullptr; }

 protected:
  // closeCode: the message for code 3.
  PairFolder(DialogRef dialog, SInt16 closeCode, short count) : BaseFolder(dialog), close_(closeCode), count_(count) {}
  void Report(short code) const;
  std::array<std::unique_ptr<MinMaxEditArrow>, 8> pairs_;
  SInt16 close_;
  short count_;
};

// Entries 16 + c (lower) and 24 + c (upper) per channel.
class OutputLevelsBF : public PairFolder {
 public:
  OutputLevelsBF(DialogRef dialog, WBPointValue* values);
  ~OutputLevelsBF() override;
  int CheckAndCorrectEditTextValue() override;
  void CollectPanelValues(WBPointValue* values) override;
  void SetPanelValues(WBPointValue* values) override;
};

// Entries 32 + m and 35 + m per marker, the radio choice (items 16/17,
// entry 40) and the check boxes 18 and 19 (entries 38 and 39).
class HS_MarkerBF : public PairFolder {
 public:
  HS_MarkerBF(DialogRef dialog, WBPointValue* values);
  ~HS_MarkerBF() override;
  void ItemHit(short item) override;
  int CheckAndCorrectEditTextValue() override;
  void CollectPanelValues(WBPointValue* values) override;
  void SetPanelValues(WBPointValue* values) override;

  short GetRadioChoice() const { return radioChoice_; }
  short GetCheckState() const { return checkState_; }

 private:
  void SetRadio(short entry);
  short radioChoice_ = 1;
  short checkState_ = 0;
};
