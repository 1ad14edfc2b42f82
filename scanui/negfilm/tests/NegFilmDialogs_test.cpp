// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/NegFilmDialogs.h>

#include "DialogDriving.h"
#include "Hands.h"
#include "NegFilmFixture.h"

#include <servicore/JobDatabase.h>
#include <servicore/SettingsDefaults.h>
#include <simscanner/originals/Film.h>

#include <pixelmill/FilmTables.h>
#include <toolbox/Memory.h>

#include <cmath>
#include <fstream>

namespace {

using namespace negfilmtest;
using dialogtest::ModalDialogUp;

// Plays a user on the film type dialog and then reads what it left in a job record. Each test
// hands Open a callback, which is queued to run on an idle turn while the dialog's constructor is
// still running its modal loop; steps that must wait for queued events go through Then. The job,
// its film index and its colour temperature are checked once the dialog has closed. Further on,
// the chosen film's table is tried on a rendered negative, and a derived fixture runs the same
// dialog as a command over three jobs in the job database.
class NegFilmDialogsTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Install(SampleFilms());
    catalogue_.reset(NewNegFilmCatalogue());
    job_ = NewHandleClear(Size(sizeof(UISB)));
    // The cleared record would read as film 0, which is a real profile, so "no film" has to be
    // written as -1.
    Job()->setS16(uisb::kNegFilmType, -1);
    Job()->set16(uisb::kColorTemperature, 5600);
    // The empty file has to exist first, because FSPathMakeRef makes a reference only to something
    // already on disk.
    std::ofstream(favPath_) << "";
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(favPath_.c_str()), &favorites_, nullptr), noErr);
  }
  void TearDown() override { DisposeHandle(job_); }
  // Follows the handle afresh at each call, since a handle's block may move and a kept pointer
  // would go stale.
  UISB* Job() { return reinterpret_cast<UISB*>(*job_); }
  // Opens the film type dialog for the job; `hand` plays the user on it.
  std::unique_ptr<T3DLG_NegFilmType> Open(std::function<void(DialogRef)> hand) {
    bool seen = false;
    // Queued before the dialog is made, because the constructor does not return until the dialog
    // is closed. That also keeps the captured references to hand and seen valid while the callback
    // runs.
    TBUITestWhenIdle([&] {
      DialogRef dialog = ModalDialogUp();
      ASSERT_NE(dialog, nullptr);
      seen = true;
      hand(dialog);
    });
    auto dialog = std::make_unique<T3DLG_NegFilmType>(job_, new NEGCPF_XML_Rep(*catalogue_),
                                                      Job()->s16(uisb::kNegFilmType), &favorites_);
    // A callback that never ran, or that found no dialog, leaves seen false; without this check
    // the expectations inside it would be skipped in silence.
    EXPECT_TRUE(seen);
    // A step still waiting here means the dialog closed too early and the checks in that step were
    // not made.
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
  // Built from root_, which belongs to a base class and so is constructed before this member.
  std::string favPath_ = root_.Join("favourites.plist");
  FSRef favorites_{};
};

TEST_F(NegFilmDialogsTest, AJobWithoutAFilmOpensOnTheFirstWithoutCancel) {
  auto dialog = Open([](DialogRef d) {
    EXPECT_FALSE(IsControlActive(Item(d, 2)));
    EXPECT_EQ(Text(Hold(CopySelectedItemText(Item(d, 5))).get()), "Kestrel");
    // The slider counts in hundreds of kelvin, so the job's 5600 stands at 56 and the label beside
    // it reads 5600K.
    EXPECT_EQ(GetControl32BitValue(Item(d, 8)), 56);
    EXPECT_EQ(StaticText(Item(d, 11)), "5600K");
    EXPECT_EQ(GetControl32BitValue(Item(d, 9)), 0) << "live preview starts off";
    Save(d, "negfilm_film_type_dialog");
    TBUITestPressKey(kVK_Escape, 27);  // Cancel is off: nothing happens
    // Runs after the Escape has been handled. Had Escape closed the dialog, this step would stay
    // pending and acceptChanges would not be 1.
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
    // The dialog is captured by value, as in the other nested steps, because the enclosing
    // callback has returned by the time this one runs.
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
    // Orrin's first type is Vista, and the film brings its own 5000 K in place of the job's 6500.
    // The only Pro table is the one of speed 200, so the second choice settles on UserNFP2.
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
  // The slider goes from 65 to 70 and the button brings it back to 65. No other film was picked in
  // the dialog, so the value restored is the job's own 6500 K and not a temperature from the
  // catalogue.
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
    // Type names are matched without regard to case, so ALPHA also covers the Alpha tables. Its
    // speeds therefore begin with 160, and the selection lands on negfilm001 although the table
    // spelled ALPHA is negfilm003.
    ChoosePopupItem(Item(d, 6), ItemNamed(Item(d, 6), "ALPHA"));
    Then([&, d] {
      EXPECT_EQ(Job()->s16(uisb::kNegFilmType), opening) << "live preview off: the job is not written";
      // Switching live preview on writes the current selection at once, without a further change
      // in the menus.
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
    // The octal escape ends after three digits, so the bytes are the length 3 followed by the
    // characters 640. No sample film has that speed, so the lookup by brand, type and speed finds
    // nothing.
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
      // The favourites dialog is modal over the film type dialog, so the topmost one must now be a
      // different dialog from film.
      DialogRef fav = ModalDialogUp();
      ASSERT_NE(fav, film);
      EXPECT_EQ(dialogtest::ItemText(fav, 1), "Pro");
      dialogtest::ClickItem(fav, 4);
      Then([fav, film] {
        Save(fav, "negfilm_favourites_from_film_type");
        dialogtest::ClickItem(fav, 2);
        // Cancelling the film type dialog does not take back the favourite already saved from the
        // inner one.
        Then([film] { dialogtest::ClickItem(film, 2); });
      });
    });
  });
  CCPF_FavSettings_XML_Rep saved(&favorites_);
  // Both start at -1, a value the expected results cannot have, so a favourite that was not found
  // shows up as a failure.
  SInt32 index = -1, temp = -1;
  saved.getFavSetting(CFSTR("Pro"), &index, &temp);
  EXPECT_EQ(index, IndexOf("UserNFP2.00N7"));
  EXPECT_EQ(temp, 5600);
}

}  // namespace

namespace {

namespace sim = simscanner::originals;

// The mean difference between the frame of the simulated colour negative
// turned positive through the job's film table and the scene (gamma 2.2),
// as the simulated scanner's own check measures it.
double PositiveError(SInt16 profile) {
  unsigned char path[256] = {};
  // The checks here are EXPECT, since gtest's ASSERT returns without a value and this function
  // returns a double.
  EXPECT_EQ(NEGCFPM_GetFilmProfileInfo(profile, nullptr, nullptr, path, nullptr, nullptr), 1);
  const sim::Film film(sim::FilmKind::ColourNegative);
  const UInt32 width = 140, height = 90;
  const auto f = sim::Film::Frame(1);
  // 140 by 90 pixels at 100 per inch cover 1.4 by 0.9 inch, starting at the frame's top left
  // corner.
  const sim::Sampling s{double(f.left), double(f.top), 100, 100, width, height};
  std::vector<UInt16> negative(std::size_t(width) * height * 3), scene(negative.size()), positive(negative.size());
  EXPECT_TRUE(film.Render(s, sim::Strip{0, height, nullptr, nullptr, negative.data(), scene.data()}));
  const intptr_t record = NEG_Start(reinterpret_cast<char*>(path), 16);
  EXPECT_GT(record, 0);
  // One interleaved plane of 48 bits a pixel: three 16-bit samples make 6 bytes, so a row takes
  // 840 bytes.
  IMAGEBUF src{48, 1, SInt32(6 * width), SInt32(width), SInt32(height), {reinterpret_cast<Ptr>(negative.data())}, {}};
  // The copy takes over depth, row length and size; only the plane is changed, so the positive
  // does not overwrite the negative.
  IMAGEBUF dst = src;
  dst.planes[0] = reinterpret_cast<Ptr>(positive.data());
  EXPECT_EQ(NEG_Continue(reinterpret_cast<Handle>(record), &src, &dst), 0);
  NEG_Finish(reinterpret_cast<Handle>(record));
  // The scene is linear and the positive is gamma encoded, so the scene is raised to 1/2.2 first.
  // A scene sample of 16384 is 0.25, which becomes about 0.53 and is matched by a positive sample
  // near 34900.
  double sum = 0;
  for (std::size_t i = 0; i < scene.size(); ++i)
    sum += std::fabs(positive[i] / 65535.0 - std::pow(scene[i] / 65535.0, 1 / 2.2));
  return sum / double(scene.size());
}

// The film the negative was shot on, chosen in the dialog, turns it into
// the scene; the film the job had (another stock) does not come as close.
TEST_F(NegFilmDialogsTest, TheChosenFilmTurnsTheNegativeIntoTheScene) {
  Job()->setS16(uisb::kNegFilmType, SInt16(IndexOf("negfilm002.00N7")));
  auto dialog = Open([](DialogRef d) {
    // The job starts on Alpha 400 and moves to Alpha 160. Install builds tables in turn from two
    // stocks, so these two differ in their curves and not just in their names.
    ChoosePopupItem(Item(d, 7), ItemNamed(Item(d, 7), "160"));
    Then([d] { dialogtest::ClickItem(d, 1); });
  });
  // Stops here on the wrong film, as the two errors below would then compare nothing useful.
  ASSERT_EQ(Job()->s16(uisb::kNegFilmType), IndexOf("negfilm001.00N7"));
  const double chosen = PositiveError(Job()->s16(uisb::kNegFilmType));
  EXPECT_LT(chosen, 0.03);
  EXPECT_LT(chosen, PositiveError(SInt16(IndexOf("negfilm002.00N7"))));
}

}  // namespace

namespace {

// The settings window's film-type command over the job database: the film
// goes to every selected job and the current one, and never a film of -1.
class FilmTypeCommandTest : public NegFilmDialogsTest {
 protected:
  void SetUp() override {
    // The base comes first, because IndexOf below needs the profile manager that Install starts.
    NegFilmDialogsTest::SetUp();
    ASSERT_EQ(SJDBInit(), 1);
    for (const char* name : {"A", "B", "C"}) {
      Handle block = NewHandleClear(Size(sizeof(UISB)));
      SetDefaultUISB(reinterpret_cast<UISB*>(*block));
      reinterpret_cast<UISB*>(*block)->setS16(uisb::kNegFilmType, SInt16(IndexOf("negfilm001.00N7")));
      Str255 pname{1, UInt8(name[0])};
      jobs_.push_back(SJDBAdd(block, pname, nullptr));
      // The block can go right after SJDBAdd, since the job is read back later through the
      // database's own handle.
      DisposeHandle(block);
    }
    // Jobs A and C are selected while B is only the current one, so the command has to reach B by
    // a separate route.
    SJDB_SetJobSelection(jobs_[0], 1);
    SJDB_SetJobSelection(jobs_[2], 1);
    SJDBGetUISB(jobs_[1], nullptr, &current_);
    // A marker other than zero: OK must reset it to 0, while a cancelled or fruitless run must
    // leave the 3.
    At(1)->setS16(kMenuState, 3);
  }
  void TearDown() override {
    SJDBTerm();
    NegFilmDialogsTest::TearDown();
  }
  UISB* At(int i) {
    Handle h = nullptr;
    SJDBGetUISB(jobs_[std::size_t(i)], nullptr, &h);
    return reinterpret_cast<UISB*>(*h);
  }
  // Gives back the command's own answer: 1 when a film was written, 0 on Cancel and also on OK
  // with no matching film.
  SInt16 Run(std::function<void(DialogRef)> hand) {
    TBUITestWhenIdle([hand] { hand(ModalDialogUp()); });
    return DoNegFilmTypeDialog(current_, *catalogue_, &favorites_);
  }
  static constexpr std::size_t kMenuState = 2892;
  std::vector<SJDBJobID> jobs_;
  Handle current_ = nullptr;
};

TEST_F(FilmTypeCommandTest, OKGivesTheFilmToTheSelectedJobsAndTheCurrentOne) {
  EXPECT_EQ(Run([](DialogRef d) {
              ChoosePopupItem(Item(d, 7), 2);  // Alpha 400
              Then([d] { dialogtest::ClickItem(d, 1); });
            }),
            1);
  for (int i : {0, 1, 2}) {
    EXPECT_EQ(At(i)->s16(uisb::kNegFilmType), IndexOf("negfilm002.00N7")) << i;
    // The film's names go with it: the negative scan settings window and a
    // later run find the job's film by them.
    EXPECT_STREQ(reinterpret_cast<const char*>(At(i)->at(uisb::kFilmType)), "Alpha") << i;
    EXPECT_EQ(At(i)->u16(uisb::kFilmSpeed), 400) << i;
  }
  EXPECT_EQ(At(1)->s16(kMenuState), 0);
}

TEST_F(FilmTypeCommandTest, NoFilmFoundOrCancelLeavesEveryJobAlone) {
  const SInt16 film = SInt16(IndexOf("negfilm001.00N7"));
  // Closed with OK, yet the relabelled speed 640 matches no film, so the command answers 0 and
  // writes to none of the jobs.
  EXPECT_EQ(Run([](DialogRef d) {
              SetMenuItemText(PopupMenuOf(Item(d, 7)), 1, reinterpret_cast<ConstStr255Param>("\003640"));
              ChoosePopupItem(Item(d, 7), 1);
              Then([d] { dialogtest::ClickItem(d, 1); });
            }),
            0);
  for (int i : {0, 1, 2}) EXPECT_EQ(At(i)->s16(uisb::kNegFilmType), film) << i;
  EXPECT_EQ(At(1)->s16(kMenuState), 3);
  // Live preview writes the film with its names and takes the preset off;
  // Cancel puts all of it back.
  std::strcpy(reinterpret_cast<char*>(At(1)->at(uisb::kNamePreset)), "Studio");
  std::strcpy(reinterpret_cast<char*>(At(1)->at(uisb::kFilmType)), "Alpha");
  // Alpha 160 agrees with the job's film index, so after Cancel the restored speed can be told
  // from the 400 that live preview writes.
  At(1)->set16(uisb::kFilmSpeed, 160);
  EXPECT_EQ(Run([this](DialogRef d) {
              dialogtest::ClickItem(d, 9);  // live preview writes the job
              ChoosePopupItem(Item(d, 7), 2);
              Then([this] {
                EXPECT_EQ(At(1)->u16(uisb::kFilmSpeed), 400) << "live preview wrote the film's names";
                EXPECT_STREQ(reinterpret_cast<const char*>(At(1)->at(uisb::kNamePreset)), "");
                TBUITestPressKey(kVK_Escape, 27);
              });
            }),
            0);
  for (int i : {0, 1, 2}) EXPECT_EQ(At(i)->s16(uisb::kNegFilmType), film) << i;
  EXPECT_EQ(At(1)->u16(uisb::kColorTemperature), 5000);
  EXPECT_EQ(At(1)->u16(uisb::kFilmSpeed), 160);
  EXPECT_STREQ(reinterpret_cast<const char*>(At(1)->at(uisb::kNamePreset)), "Studio");
}

}  // namespace
