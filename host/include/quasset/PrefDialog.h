// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: the list of up to ten applications that can
// receive the written files (rows are the entries in use, in order), the
// application shown at its top, and its OK, which makes the first entry the
// target application. The dialog works on its own copy of the preferences
// record; the caller takes the copy over when the user accepted.
#pragma once

#include <quasset/ExportFront.h>
#include <quasset/HostPrefs.h>
#include <quasset/WindowBase.h>

#include <toolbox/DataBrowser.h>

#include <map>
#include <string>

constexpr SInt16 kPrefDialogID = 24204;
// The items of the preferences dialog.
enum : SInt16 {
  kPrefOK = 1,
  kPrefCancel = 2,
  kPrefAppIcon = 3,
  kPrefAppPath = 4,
  kPrefChooseApp = 5,
  kPrefAddApp = 7,
  kPrefRemoveApp = 8,
  kPrefMoveUp = 9,
  kPrefMoveDown = 10,
  kPrefListFrame = 11,
  kPrefListAfter = 12,
};
// Rows of the list: 1000 + the entry's index; the column's property.
constexpr UInt32 kPrefFirstRow = 1000;
constexpr UInt32 kPrefNameProperty = FourCC("appn");

class QuassetPrefDialog : public BaseDialog {
 public:
  // Copies the record, builds the dialog and runs it until it is answered.
  QuassetPrefDialog(const QSSETHeader* record, const IEFM_ShowUI* formats);
  ~QuassetPrefDialog() override;

  // 1 when the user confirmed, else 0.
  SInt16 acceptChanges() const { return accepted_ ? 1 : 0; }
  QSSETHeader getQuassetHeader() const { return *stHeaderPtr; }

  void HandleKeyDown(EventRecord& event) override;
  SInt16 HandleItemHit(SInt16 item) override;

  // The list control of the running dialog (null when none runs).
  static ControlRef RunningList();

 private:
  static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                           DataBrowserItemDataRef itemData, Boolean setValue);
  static void ItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
  void CreateList();
  void ShowCurrentApplication();
  // The application's icon of `size` pixels, kept while the dialog is up;
  // null when it has none.
  static CIconHandle IconOf(const FSSpec& application, SInt16 size);
  void AddRows(SInt16 first, SInt16 count);
  void RefreshRows();
  void Choose(bool forList);
  void RemoveSelected();
  void MoveSelected(bool up);
  void End();

  FSSpec current_{};
  ControlRef list_ = nullptr;
  bool accepted_ = false;

  static QSSETHeader* stHeaderPtr;
  static const IEFM_ShowUI* sShowUIPtr;
  static QuassetPrefDialog* sRunning;
  static std::map<std::string, CIconHandle> sIcons;  // icons by size and the application's bytes
};

// Stores the application at the first free entry; 0 (nothing added) when an
// entry in use has the same name (compared case-sensitively, whatever its
// folder), the list is full, or the file is no application.
SInt16 PrefAddApplication(QSSETHeader* record, const FSSpec* application);
// Removes the entry of row `row` (0-based); the later entries move up.
SInt16 PrefRemoveApplication(QSSETHeader* record, SInt16 row);
// Exchanges row `row` with the one above (up) or below; 0 at either end.
SInt16 PrefMoveApplication(QSSETHeader* record, SInt16 row, bool up);
// OK: the dialog's application at the top and the first entry as target.
void PrefAccept(QSSETHeader* record, const FSSpec& current);
// The rows in use.
SInt16 PrefRowCount(const QSSETHeader& record);
