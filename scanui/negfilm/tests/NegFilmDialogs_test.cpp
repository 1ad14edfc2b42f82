#include <glimmerset/NegFilmDialogs.h>

#include "DialogDriving.h"
#include "Hands.h"
#include "NegFilmFixture.h"

#include <servicore/SettingsDefaults.h>
#include <toolbox/Memory.h>

#include <fstream>

namespace {

using namespace negfilmtest;
using dialogtest::ModalDialogUp;

class NegFilmDialogsTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Install(SampleFilms());
    catalogue_.reset(NewNegFilmCatalogue());
    job_ = NewHandleClear(Size(sizeof(UISB)));
    Job()->setS16(uisb::kNegFilmType, -1);
    Job()->set16(uisb::kColorTemperature, 5600);
    std::ofstream(favPath_) << "";
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(favPath_.c_str()), &favorites_, nullptr), noErr);
  }
  void TearDown() override { DisposeHandle(job_); }
  UISB* Job() { return reinterpret_cast<UISB*>(*job_); }
  // Opens the film type dialog for the job; `hand` plays the user on it.
  std::unique_ptr<T3DLG_NegFilmType> Open(std::function<void(DialogRef)> hand) {
    bool seen = false;
    TBUITestWhenIdle([&] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(dialog, nullptr);
      seen = true;
      hand(dialog);
    });
    auto dialog = std::make_unique<T3DLG_NegFilmType>(job_, new NEGCPF_XML_Rep(*catalogue_),
                                                      Job()->s16(uisb::kNegFilmType), &favorites_);
    EXPECT_TRUE(seen);
    EXPECT_EQ(TBUITestPendingIdleActions(), 0u);
    return dialog;
  }
  static ControlRef Item(DialogRef dialog, SInt16 item) {
    ControlRef c = nullptr;
    GetDialogItemAsControl(dialog, item, &c);
    return c;
  }
  static void Save(DialogRef dialog, const char* name) {
    EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath(name).c_str()), noErr);
  }
  // After the hand's queued events, the next idle turn checks and closes.
  static void Then(std::function<void()> step) { TBUITestWhenIdle(std::move(step)); }

  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
  Handle job_ = nullptr;
  std::string favPath_ = root_.Join("favourites.plist");
  FSRef favorites_{};
};

TEST_F(NegFilmDialogsTest, AJobWithoutAFilmOpensOnTheFirstWithoutCancel) {
  auto dialog = Open([](DialogRef d) {
    EXPECT_FALSE(IsControlActive(Item(d, 2)));
    EXPECT_EQ(Text(Hold(CopySelectedItemText(Item(d, 5))).get()), "Kestrel");
    EXPECT_EQ(GetControl32BitValue(Item(d, 8)), 56);
    EXPECT_EQ(StaticText(Item(d, 11)), "5600K");
    EXPECT_EQ(GetControl32BitValue(Item(d, 9)), 0) << "live preview starts off";
    Save(d, "negfilm_film_type_dialog");
    TBUITestPressKey(kVK_Escape, 27);  // Cancel is off: nothing happens
    Then([d] { dialogtest::ClickItem(d, 1); });
  });
  EXPECT_EQ(dialog->acceptChanges(), 1);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), 0);
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 5600);
}

TEST_F(NegFilmDialogsTest, TheSliderSetsTheTemperatureOnOK) {
  Job()->setS16(uisb::kNegFilmType, SInt16(IndexOf("UserNFP1.00N7")));
  auto dialog = Open([](DialogRef d) {
    DragSliderTo(Item(d, 8), 48);
    Then([d] {
      EXPECT_EQ(StaticText(Item(d, 11)), "4800K");
      TBUITestPressKey(kVK_Return, 13);
    });
  });
  EXPECT_EQ(dialog->acceptChanges(), 1);
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 4800);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP1.00N7"));
}

TEST_F(NegFilmDialogsTest, AnotherFilmTakesItsTemperatureAndTheFilmButtonKeepsIt) {
  Job()->set16(uisb::kColorTemperature, 6500);
  auto dialog = Open([](DialogRef d) {
    ChoosePopupItem(Item(d, 5), ItemNamed(Item(d, 5), "Orrin"));
    Then([d] {
      EXPECT_EQ(Text(Hold(CopySelectedItemText(Item(d, 6))).get()), "Vista");
      EXPECT_EQ(GetControl32BitValue(Item(d, 8)), 50);
      ChoosePopupItem(Item(d, 6), ItemNamed(Item(d, 6), "Pro"));
      dialogtest::ClickItem(d, 14);
      Then([d] {
        EXPECT_EQ(StaticText(Item(d, 11)), "5000K");
        EXPECT_EQ(Text(Hold(CopySelectedItemText(Item(d, 7))).get()), "200");
        Save(d, "negfilm_film_type_other_film");
        dialogtest::ClickItem(d, 1);
      });
    });
  });
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("UserNFP2.00N7"));
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 5000);
}

TEST_F(NegFilmDialogsTest, TheFilmButtonBeforeAnyChangeGivesBackTheJobsTemperature) {
  Job()->setS16(uisb::kNegFilmType, 0);
  Job()->set16(uisb::kColorTemperature, 6500);
  auto dialog = Open([](DialogRef d) {
    DragSliderTo(Item(d, 8), 70);
    Then([d] {
      dialogtest::ClickItem(d, 14);
      Then([d] {
        EXPECT_EQ(GetControl32BitValue(Item(d, 8)), 65);
        dialogtest::ClickItem(d, 1);
      });
    });
  });
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 6500);
}

// Live preview writes the job at each change; Cancel puts back the film and
// the colour temperature it had.
TEST_F(NegFilmDialogsTest, CancelUndoesWhatLivePreviewWrote) {
  const SInt16 opening = SInt16(IndexOf("negfilm002.00N7"));
  Job()->setS16(uisb::kNegFilmType, opening);
  Job()->set16(uisb::kColorTemperature, 6500);
  auto dialog = Open([&](DialogRef d) {
    ChoosePopupItem(Item(d, 6), ItemNamed(Item(d, 6), "ALPHA"));
    Then([&, d] {
      EXPECT_EQ(Job()->s16(uisb::kNegFilmType), opening) << "live preview off: the job is not written";
      dialogtest::ClickItem(d, 9);
      Then([&, d] {
        EXPECT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("negfilm001.00N7")) << "ALPHA lists Alpha's 160 first";
        EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 5000);
        DragSliderTo(Item(d, 8), 80);
        Then([&] {
          EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 8000);
          TBUITestPressKey(kVK_Escape, 27);
        });
      });
    });
  });
  EXPECT_EQ(dialog->acceptChanges(), 0);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), opening);
  EXPECT_EQ(Job()->u16(uisb::kColorTemperature), 6500);
}

TEST_F(NegFilmDialogsTest, ASelectionOfNoFilmKeepsTheJobsFilm) {
  const SInt16 opening = SInt16(IndexOf("negfilm004.00N7"));
  Job()->setS16(uisb::kNegFilmType, opening);
  auto dialog = Open([](DialogRef d) {
    SetMenuItemText(PopupMenuOf(Item(d, 7)), 1, reinterpret_cast<ConstStr255Param>("\003640"));
    ChoosePopupItem(Item(d, 7), 1);
    Then([d] { dialogtest::ClickItem(d, 1); });
  });
  EXPECT_EQ(dialog->getCurrentProfile(), -1);
  EXPECT_EQ(Job()->s16(uisb::kNegFilmType), opening) << "no film found is not -1 in the job";
}

TEST_F(NegFilmDialogsTest, FavouritesOpenWithTheChosenFilmsType) {
  Job()->setS16(uisb::kNegFilmType, SInt16(IndexOf("UserNFP2.00N7")));
  auto dialog = Open([](DialogRef film) {
    dialogtest::ClickItem(film, 3);
    Then([film] {
      DialogRef fav = ModalDialogUp();
      ASSERT_NE(fav, film);
      EXPECT_EQ(dialogtest::ItemText(fav, 1), "Pro");
      dialogtest::ClickItem(fav, 4);
      Then([fav, film] {
        Save(fav, "negfilm_favourites_from_film_type");
        dialogtest::ClickItem(fav, 2);
        Then([film] { dialogtest::ClickItem(film, 2); });
      });
    });
  });
  CCPF_FavSettings_XML_Rep saved(&favorites_);
  SInt32 index = -1, temp = -1;
  saved.getFavSetting(CFSTR("Pro"), &index, &temp);
  EXPECT_EQ(index, IndexOf("UserNFP2.00N7"));
  EXPECT_EQ(temp, 5600);
}

}  // namespace
