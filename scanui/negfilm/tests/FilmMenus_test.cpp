// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmMenus.h>

#include "NegFilmFixture.h"

#include <testsupport/PascalStrings.h>
#include <toolbox/Menus.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

namespace {

using namespace negfilmtest;

// Checks the brand, type and speed popups of a film chooser in both directions: from a profile
// index to the menus' contents and selection, and from the selected texts back to an index. Before
// a test runs, the sample films are installed, a catalogue is made from them and three popups with
// empty menus are put in a hidden window. The tests then call the menu builders and selectors on
// these shared popups and read the results back through Items and Selected. Several tests first
// select a known film, then change one menu's text by hand to produce a combination that the
// catalogue lacks.
class FilmMenusTest : public NegFilmTest, public TBUITestSession {
 protected:
  void SetUp() override {
    Install(SampleFilms());
    catalogue_.reset(NewNegFilmCatalogue());
    const Rect bounds{100, 100, 300, 500};
    window_ = NewCWindow(nullptr, &bounds, testsupport::PStr("Films"), false, 0, nullptr, false, 0);
    ASSERT_TRUE(window_);
    popups_ = {Popup(0, 300), Popup(1, 301), Popup(2, 302)};
  }
  void TearDown() override {
    // The menus are reached through their controls, so they go first: disposing of the window
    // disposes of its controls too.
    for (ControlRef c : {popups_.brand, popups_.type, popups_.iso}) DisposeMenu(PopupMenuOf(c));
    DisposeWindow(window_);
  }
  ControlRef Popup(int row, MenuID id) {
    // Toolbox order is top, left, bottom, right. Row 2 runs from 70 to 90, so rows are 20 high
    // with a gap of 10.
    const Rect r{SInt16(10 + 30 * row), 10, SInt16(30 + 30 * row), 200};
    ControlRef c = NewControl(window_, &r, testsupport::PStr(""), true, 0, 0, 0, kControlPopupButtonProc, 0);
    MenuRef menu = NewMenu(id, testsupport::PStr(""));
    SetControlData(c, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
    return c;
  }
  static std::vector<std::string> Items(ControlRef popup) {
    std::vector<std::string> out;
    MenuRef menu = PopupMenuOf(popup);
    // Menu items count from 1, and an empty menu gives an empty list.
    for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
      Str255 t;
      GetMenuItemText(menu, i, t);
      out.push_back(testsupport::FromPStr(t));
    }
    return out;
  }
  // The held string lives until the end of the full expression, so it is still valid while Text
  // reads it.
  static std::string Selected(ControlRef popup) { return Text(Hold(CopySelectedItemText(popup)).get()); }

  std::unique_ptr<NEGCPF_XML_Rep> catalogue_;
  WindowRef window_ = nullptr;
  FilmPopups popups_;
};

TEST_F(FilmMenusTest, AProfileSelectsItsBrandTypeAndSpeed) {
  ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, IndexOf("negfilm004.00N7")), 0);
  EXPECT_EQ(Items(popups_.brand), (std::vector<std::string>{"Kestrel", "Orrin"}));
  EXPECT_EQ(Items(popups_.type), (std::vector<std::string>{"Vista", "Pro"}));
  // Speeds are not sorted by number: 1600 stands ahead of 160.
  EXPECT_EQ(Items(popups_.iso), (std::vector<std::string>{"1600", "160"}));
  EXPECT_EQ(Selected(popups_.brand), "Orrin");
  EXPECT_EQ(Selected(popups_.type), "Vista");
  EXPECT_EQ(Selected(popups_.iso), "1600");
  EXPECT_EQ(FilmProfileOfSelection(popups_, *catalogue_), IndexOf("negfilm004.00N7"));
  TBUITestSaveWindowPNG(window_, TBUITestPicturePath("negfilm_film_popups").c_str());
}

// Every profile the popups can show comes back as itself: the selection
// names one film, never the first profile of the table.
TEST_F(FilmMenusTest, EverySelectionComesBackAsItsOwnProfile) {
  for (const Film& film : SampleFilms()) {
    if (film.file == "negfilm003.00N7") continue;  // ALPHA 400 shows as Alpha's 400
    const SInt32 index = IndexOf(film.file);
    ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, index), 0);
    EXPECT_EQ(FilmProfileOfSelection(popups_, *catalogue_), index) << film.file;
  }
}

TEST_F(FilmMenusTest, ASelectionOfNoProfileIsMinusOne) {
  ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, 0), 0);
  MenuRef iso = PopupMenuOf(popups_.iso);
  // Only the speed's text changes; brand and type still name a film, so the speed alone must make
  // the lookup fail.
  SetMenuItemText(iso, 1, testsupport::PStr("640"));
  SetControl32BitValue(popups_.iso, 1);
  EXPECT_EQ(FilmProfileOfSelection(popups_, *catalogue_), -1);
}

TEST_F(FilmMenusTest, AnUnknownProfileRebuildsOnlyTheBrands) {
  // Gives type and speed known contents, so the checks after the failed call can show that they
  // were left alone.
  ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, IndexOf("UserNFP2.00N7")), 0);
  EXPECT_EQ(SelectFilmProfile(popups_, *catalogue_, 42), kNegCatNotFound);
  EXPECT_EQ(Selected(popups_.type), "Pro");
  EXPECT_EQ(Items(popups_.iso), (std::vector<std::string>{"200"}));
}

TEST_F(FilmMenusTest, SelectingByTextIsExact) {
  buildFilmConstISOMenu(popups_.iso);
  EXPECT_EQ(Items(popups_.iso), (std::vector<std::string>{"100", "160", "200", "400", "800", "1600", "3200"}));
  EXPECT_EQ(SetMenuItemByNumber(popups_.iso, 400), 0);
  EXPECT_EQ(GetControl32BitValue(popups_.iso), 4);
  // A number without an item leaves the value at 4, the place of 400.
  EXPECT_EQ(SetMenuItemByNumber(popups_.iso, 640), -1);
  EXPECT_EQ(GetControl32BitValue(popups_.iso), 4);
  // 160 is item 2 and begins like 1600, so a match on the leading digits would stop there instead
  // of at 6.
  EXPECT_EQ(SetMenuItemByNumber(popups_.iso, 1600), 0);
  EXPECT_EQ(GetControl32BitValue(popups_.iso), 6);
  buildFilmBrandsMenu(popups_.brand, *catalogue_);
  // Case counts, and a null text or a null popup gives the same -1 as a text that is not found.
  EXPECT_EQ(SetMenuItemByString(popups_.brand, "orrin"), -1);
  EXPECT_EQ(SetMenuItemByString(popups_.brand, nullptr), -1);
  EXPECT_EQ(SetMenuItemByString(nullptr, "Orrin"), -1);
  EXPECT_EQ(SetMenuItemByString(popups_.brand, "Orrin"), 0);
  EXPECT_EQ(GetControl32BitValue(popups_.brand), 2);
}

TEST_F(FilmMenusTest, RebuiltBrandsKeepTheirValueWithinTheCount) {
  buildFilmBrandsMenu(popups_.brand, *catalogue_);
  SetControl32BitValue(popups_.brand, 2);
  NEGCPF_XML_Rep one;
  // This catalogue holds profile 0 alone, so the brand list shrinks from two items to one and the
  // old value 2 must come down to 1.
  ASSERT_EQ(one.addProfile(0), 0);
  buildFilmBrandsMenu(popups_.brand, one);
  EXPECT_EQ(Items(popups_.brand), (std::vector<std::string>{"Kestrel"}));
  EXPECT_EQ(GetControl32BitValue(popups_.brand), 1);
}

TEST_F(FilmMenusTest, AnEmptySpeedListEmptiesTheIsoPopupAnUnknownBrandKeepsIt) {
  ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, 0), 0);
  MenuRef type = PopupMenuOf(popups_.type);
  SetMenuItemText(type, 1, testsupport::PStr("Omega"));
  buildFilmISOMenu(popups_.iso, popups_.type, popups_.brand, *catalogue_);
  EXPECT_TRUE(Items(popups_.iso).empty());
  // Selecting again refills the speeds that the first half emptied; otherwise the next check could
  // not tell kept items from missing ones.
  ASSERT_EQ(SelectFilmProfile(popups_, *catalogue_, 0), 0);
  SetMenuItemText(PopupMenuOf(popups_.brand), 1, testsupport::PStr("Nobody"));
  buildFilmISOMenu(popups_.iso, popups_.type, popups_.brand, *catalogue_);
  // The list is the one from before the call. Equal speeds are not merged, so 400 appears twice.
  EXPECT_EQ(Items(popups_.iso), (std::vector<std::string>{"160", "400", "400"}));
}

}  // namespace
