// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/NegFilmDialogs.h>

#include "DialogDriving.h"
#include "Hands.h"
#include "NegFilmFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace negfilmtest;
using dialogtest::ModalDialogUp;

// Drives the favourites dialog with simulated input. Its constructor runs the modal loop and
// returns only once the dialog is closed, so a test hands its actions to Open beforehand, and they
// run from inside the loop when it is idle. Steps that depend on an earlier click or key are
// nested with Then. What remains after closing is checked on the returned object and on a fresh
// store reading the same file.
class FavoritesDialogTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Install(SampleFilms());
    WriteFile("");
  }
  void WriteFile(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary) << bytes;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path_.c_str()), &file_, nullptr), noErr);
  }
  // Fills the file through the store itself, before the dialog opens and reads it. The names get
  // profile indexes 0, 1, 2 and so on, all with 5000, so an entry added by the dialog with 6100
  // can be told apart.
  void Keep(const std::vector<const char*>& names) {
    CCPF_FavSettings_XML_Rep favs(&file_);
    SInt32 n = 0;
    for (const char* name : names) {
      const auto s = Hold(Str(name));
      ASSERT_EQ(favs.addFavSetting(static_cast<CFStringRef>(s.get()), n++, 5000), 0);
    }
    ASSERT_EQ(favs.saveFavSettings(), 0);
  }
  // The hand must end by closing the dialog (item 2, Return or Escape), or the constructor below
  // never returns. Capturing by reference is sound because this frame outlives the loop.
  std::unique_ptr<T3DLG_AddRmvFavorites> Open(std::function<void(DialogRef, ControlRef)> hand) {
    bool seen = false;
    TBUITestWhenIdle([&] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(dialog, nullptr);
      seen = true;
      hand(dialog, List(dialog));
    });
    auto dialog = std::make_unique<T3DLG_AddRmvFavorites>(IndexOf("negfilm004.00N7"), 6100, &file_);
    EXPECT_TRUE(seen);
    // A step still queued here would mean the dialog closed before all nested checks had run.
    EXPECT_EQ(TBUITestPendingIdleActions(), 0u);
    return dialog;
  }
  // The list: the data browser made in the hidden item's place.
  static ControlRef List(DialogRef dialog) {
    ControlRef list = nullptr;
    GetControlByID(GetDialogWindow(dialog), &kFavoritesListID, &list);
    return list;
  }
  // The array belongs to the dialog object, so it is read here without being released.
  static std::vector<std::string> Rows(const T3DLG_AddRmvFavorites& dialog) {
    std::vector<std::string> out;
    CFArrayRef names = dialog.getFavSettingsKeys();
    for (CFIndex i = 0; i < CFArrayGetCount(names); ++i) out.push_back(Text(CFArrayGetValueAtIndex(names, i)));
    return out;
  }
  // What the list shows, row by row, as the browser asks for it.
  static std::vector<std::string> Shown(ControlRef list) {
    // Returns row positions as text, not names. A row counts only when its rectangle has a height,
    // so one the browser holds but has not laid out is missing from the result.
    std::vector<std::string> out;
    UInt32 count = 0;
    GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
    for (UInt32 i = 0; i < count; ++i) {
      Rect r{};
      TBGetDataBrowserItemRect(list, kFirstFavoriteRow + i, &r);
      if (r.bottom > r.top) out.push_back(std::to_string(i));
    }
    return out;
  }
  static ControlRef Field(DialogRef dialog) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog, 1, &c);
    return c;
  }
  static void Save(DialogRef dialog, const char* name = "negfilm_favourites_dialog") {
    EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath(name).c_str()), noErr);
  }
  // Puts a step off until the loop is idle again, after the input sent so far has been handled.
  static void Then(std::function<void()> step) { TBUITestWhenIdle(std::move(step)); }

  std::string path_ = root_.Join("favourites.plist");
  FSRef file_{};
};

TEST_F(FavoritesDialogTest, NamesAreListedInTheirOrderAndTheFieldHoldsTheFilmType) {
  Keep({"Film 10", "film 2", "Alpha"});
  auto dialog = Open([](DialogRef d, ControlRef list) {
    // The field starts with the film type of the profile Open passes, negfilm004.00N7, and not
    // with a favourite's name.
    EXPECT_EQ(dialogtest::ItemText(d, 1), "Vista");
    EXPECT_EQ(Shown(list).size(), 3u);
    Save(d);
    dialogtest::ClickItem(d, 2);
  });
  EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"Alpha", "film 2", "Film 10"}));
  SInt32 number = -1;
  CFStringRef name = nullptr;
  EXPECT_EQ(dialog->getSelectedSetting(&number, &name), 0);
  const auto held = Hold(name);
  EXPECT_EQ(number, 1) << "nothing selected: the first";
  EXPECT_EQ(Text(name), "Alpha");
}

TEST_F(FavoritesDialogTest, AddingInsertsInOrderAndADuplicateBeeps) {
  Keep({"Beta", "Delta"});
  auto dialog = Open([](DialogRef d, ControlRef) {
    TypeInto(Field(d), "Charlie");
    dialogtest::ClickItem(d, 4);
    Then([d] {
      // Counting starts here: "beta" adds without a sound, "Delta" gives the first beep and the
      // empty name the second, so the later count of 2 includes the earlier one.
      TBUITestClearEffects();
      TypeInto(Field(d), "beta");
      dialogtest::ClickItem(d, 4);  // another case: a new name
      TypeInto(Field(d), "Delta");
      dialogtest::ClickItem(d, 4);  // held already: a beep
      Then([d] {
        EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
        TypeInto(Field(d), "");
        TBUITestPressKey(kVK_Delete, 8);
        dialogtest::ClickItem(d, 4);  // empty: a beep
        Then([] {
          EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 2u);
          TBUITestPressKey(kVK_Return, 13);
        });
      });
    });
  });
  // "Beta" and "beta" are separate names that sort side by side, with "Charlie" inserted between
  // them and "Delta".
  EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"Beta", "beta", "Charlie", "Delta"}));
  CCPF_FavSettings_XML_Rep saved(&file_);
  EXPECT_EQ(saved.getFavSettingsCount(), 4);
  SInt32 index = -1, temp = -1;
  saved.getFavSetting(CFSTR("Charlie"), &index, &temp);
  // The film and temperature come from the dialog's constructor arguments; only the name was
  // typed.
  EXPECT_EQ(index, IndexOf("negfilm004.00N7"));
  EXPECT_EQ(temp, 6100);
}

TEST_F(FavoritesDialogTest, RemovingTheMiddleLeavesTheOtherTwoAndEscapeSaves) {
  Keep({"One", "Three", "Two"});
  auto dialog = Open([](DialogRef d, ControlRef list) {
    dialogtest::ClickItem(d, 3);  // nothing selected: nothing removed
    // Row IDs count from 1000, so this is row 1001, the second name, "Three".
    ClickRow(list, kFirstFavoriteRow + 1);
    Then([d, list] {
      EXPECT_EQ(Shown(list).size(), 3u);
      EXPECT_TRUE(IsDataBrowserItemSelected(list, kFirstFavoriteRow + 1));
      dialogtest::ClickItem(d, 3);
      Then([d, list] {
        EXPECT_EQ(Shown(list).size(), 2u);
        Save(d, "negfilm_favourites_after_removal");
        TBUITestPressKey(kVK_Escape, 27);
      });
    });
  });
  EXPECT_EQ(Rows(*dialog), (std::vector<std::string>{"One", "Two"}));
  CCPF_FavSettings_XML_Rep saved(&file_);
  EXPECT_EQ(saved.getFavSettingsCount(), 2) << "Escape saves like Done";
  SInt32 number = 0;
  CFStringRef name = nullptr;
  // The selection belongs to the row and not to the name: row 1001 is still selected after the
  // removal, and "Two" has moved into it.
  ASSERT_EQ(dialog->getSelectedSetting(&number, &name), 0);
  const auto held = Hold(name);
  EXPECT_EQ(Text(name), "Two") << "the selected row now shows the name that moved up";
}

TEST_F(FavoritesDialogTest, TheSelectedRowIsTheOneReturned) {
  Keep({"A", "B", "C"});
  auto dialog = Open([](DialogRef d, ControlRef list) {
    ClickRow(list, kFirstFavoriteRow + 2);
    Then([d] { dialogtest::ClickItem(d, 2); });
  });
  SInt32 number = 0;
  CFStringRef name = nullptr;
  ASSERT_EQ(dialog->getSelectedSetting(&number, &name), 0);
  const auto held = Hold(name);
  // Row 1002 has offset 2, and the returned position counts from 1, hence 3.
  EXPECT_EQ(number, 3);
  EXPECT_EQ(Text(name), "C");
}

TEST_F(FavoritesDialogTest, AFileThatCannotBeWrittenBeepsOnDone) {
  Keep({"Kept"});
  auto dialog = Open([this](DialogRef d, ControlRef) {
    // The dialog has read its favourites by now, so only the save on Done meets the folder in the
    // file's place. Open still returns, as a failed save does not keep the dialog up.
    std::filesystem::remove(path_);
    std::filesystem::create_directories(path_ + "/in-the-way");
    TBUITestClearEffects();
    dialogtest::ClickItem(d, 2);
  });
  EXPECT_NE(dialog->saveResult(), noErr);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
}

TEST_F(FavoritesDialogTest, NoFavouritesNoSelection) {
  auto dialog = Open([](DialogRef d, ControlRef) { dialogtest::ClickItem(d, 2); });
  // Both outputs start with values the call must overwrite: 0 is no valid position, since
  // positions count from 1, and the null name leaves nothing to release.
  SInt32 number = 9;
  CFStringRef name = CFSTR("x");
  EXPECT_EQ(dialog->getSelectedSetting(&number, &name), -43);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(name, nullptr);
}

}  // namespace
