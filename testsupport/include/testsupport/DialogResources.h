// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog resources for tests ('DITL', 'DLOG', 'ALRT' images built field by
// field) and a fixture that writes them to a resource file, opens it and
// runs a driver session.
#pragma once

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlgtest {

using testsupport::FromPStr;
using testsupport::PStr;

struct Item {
  DialogItemType type;
  Rect rect;
  std::string text;  // buttons and texts
  SInt16 resourceID = 0;
};

inline std::string Word(SInt16 v) {
  std::string b(2, '\0');
  be::Put16(b.data(), UInt16(v));
  return b;
}

inline std::string RectBytes(const Rect& r) { return Word(r.top) + Word(r.left) + Word(r.bottom) + Word(r.right); }

inline std::string Ditl(const std::vector<Item>& items) {
  std::string b = Word(SInt16(items.size() - 1));
  for (const Item& item : items) {
    b += std::string(4, '\0') + RectBytes(item.rect) + char(item.type);
    DialogItemType kind = DialogItemType(item.type & ~itemDisable);
    std::string data = (kind == kResourceControlDialogItem || kind == iconItem || kind == picItem)
                           ? Word(item.resourceID)
                           : item.text;
    b += char(data.size()) + data;
    if (data.size() & 1) b += '\0';
  }
  return b;
}

inline std::string Dlog(const Rect& r, SInt16 procID, bool visible, SInt16 itemsID, const std::string& title,
                        UInt32 refCon = 0) {
  std::string ref(4, '\0');
  be::Put32(ref.data(), refCon);
  return RectBytes(r) + Word(procID) + char(visible) + '\0' + char(0) + '\0' + ref + Word(itemsID) +
         char(title.size()) + title;
}

inline std::string Alrt(const Rect& r, SInt16 itemsID, UInt16 stages) {
  return RectBytes(r) + Word(itemsID) + Word(SInt16(stages));
}

// A handle holding bytes (the caller disposes of it, or hands it on).
inline Handle BytesHandle(const std::string& bytes) {
  Handle h = nullptr;
  PtrToHand(bytes.data(), &h, Size(bytes.size()));
  return h;
}

// The dialog most tests use: OK, Cancel, a static text with ^0, an edit
// text, a check box, a user item, a help item and a disabled static text.
inline std::vector<Item> StandardItems() {
  return {
      {kButtonDialogItem, Rect{150, 230, 170, 310}, "OK"},
      {kButtonDialogItem, Rect{150, 130, 170, 210}, "Cancel"},
      {statText, Rect{10, 10, 30, 310}, "Scanning ^0"},
      {kEditTextDialogItem, Rect{40, 100, 60, 200}, "300"},
      {kCheckBoxDialogItem, Rect{70, 10, 90, 200}, "Sharpen"},
      {userItem, Rect{100, 10, 140, 60}, ""},
      {helpItem, Rect{0, 0, 0, 0}, ""},
      {SInt16(statText | itemDisable), Rect{40, 10, 60, 90}, "Resolution:"},
  };
}

class DialogFileTest : public ::testing::Test {
 protected:
  void Open(const std::vector<testsupport::TestResource>& resources) {
    std::string path = root_.Join("dialogs.rsrc");
    ASSERT_EQ(testsupport::WriteResourceFile(path, resources), noErr);
    file_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(file_, 0);
  }
  void TearDown() override {
    if (file_ > 0) CloseResFile(file_);
  }

  testsupport::TempRoot root_;
  TBUITestSession session_;
  SInt16 file_ = 0;
};

}  // namespace dlgtest
