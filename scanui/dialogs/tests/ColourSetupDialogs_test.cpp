// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management dialogs on the installed profiles: the pop-ups as
// filled, what choosing, loading, OK and Cancel hand to the caller and its
// listener, the information dialog, and the open dialog's options.
#include "PrefDialogDriving.h"
#include "ProfileLoading.h"

#include <glimmerset/ColourDialogs.h>

#include <servicore/ColorProfiles.h>

#include <toolbox/Memory.h>

namespace preftest {
namespace {

// One recorded call of Listener. The scanner and display pointers are kept just as given or not
// given, while the RGB and CMYK records are copied so that a later step can compare them after the
// dialog has changed its own. A null record is stored as an empty one, so its name reads as an
// empty string.
struct Told {
  long flags;
  bool scanner, display;
  FSSpec rgb, cmyk;
};
// The dialog takes a plain function, which has no fixture to reach, so this points at the running
// test's calls_. While it is null, Listener records nothing.
std::vector<Told>* gCalls = nullptr;

SInt16 Listener(long flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long) {
  if (gCalls) gCalls->push_back({flags, scanner != nullptr, display != nullptr, rgb ? *rgb : FSSpec{}, cmyk ? *cmyk : FSSpec{}});
  return 0;
}

// The name is a Pascal string: the first byte holds the length and the text starts at the second,
// so it is not read up to a terminator.
std::string Name(const FSSpec& s) { return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]); }

class ColourSetupTest : public PrefDialogTest {
 protected:
  // The profile folder must be known before the lists can be built from it, and the entries are
  // copied out of the lists last.
  void SetUp() override {
    PrefDialogTest::SetUp();
    gCalls = &calls_;
    ASSERT_EQ(1, CMSM_GetSystemProfilesFolder(&folder_));
    ASSERT_EQ(1, CMSM_Init(nullptr));
    CMSM_GetRGBProfileList(&folder_, &rgbList_);
    CMSM_GetCMYKProfileList(&folder_, &cmykList_);
    ASSERT_NE(nullptr, rgbList_);
    // Two RGB entries are the minimum because the tests start at entry 0 and switch to entry 1.
    // One CMYK entry is enough, since no test changes it.
    ASSERT_GE((*rgbList_)->count, 2);
    ASSERT_NE(nullptr, cmykList_);
    ASSERT_GE((*cmykList_)->count, 1);
    rgb_ = Entry(rgbList_, 0);
    cmyk_ = Entry(cmykList_, 0);
    // Scanner and display start at entry 1, unlike the RGB profile at entry 0, so a mix-up between
    // them shows in the names.
    scanner_ = Entry(rgbList_, 1);
    display_ = Entry(rgbList_, 1);
  }
  void TearDown() override {
    // The pointer is cleared before anything is released, so a call during the clean-up cannot add
    // to a vector that is about to go.
    gCalls = nullptr;
    DisposeHandle(reinterpret_cast<Handle>(rgbList_));
    DisposeHandle(reinterpret_cast<Handle>(cmykList_));
    CMSM_Term();
    PrefDialogTest::TearDown();
  }
  // Returns a copy of the file record, so the result stays valid after the list's handle moves or
  // is disposed of.
  static FSSpec Entry(CMSProfilesDesc** list, int i) { return CMSProfileAt(*list, Size(i))->file; }
  // The steps are queued first because the dialog call does not return until a step closes it. The
  // fixture's own records are passed, so after the call they hold what the dialog handed back and
  // the test can read them directly.
  SInt16 RunSetup(long* flags, Steps steps) {
    WhenUp(std::move(steps));
    return CMSM_GetProfilesDlg(flags, &scanner_, &display_, &rgb_, &cmyk_, nullptr, nullptr, rgbList_, cmykList_,
                               Listener, 0, 0);
  }
  FSSpec folder_{}, rgb_{}, cmyk_{}, scanner_{}, display_{};
  CMSProfilesDesc** rgbList_ = nullptr;
  CMSProfilesDesc** cmykList_ = nullptr;
  std::vector<Told> calls_;
};

TEST_F(ColourSetupTest, ThePopupsShowTheCurrentProfilesAndOKHandsThemOver) {
  long flags = kCMSLiveUpdate;
  const FSSpec second = Entry(rgbList_, 1);
  EXPECT_EQ(1, RunSetup(&flags, {[this](DialogRef dialog) {
                                EXPECT_EQ(5, ItemValue(dialog, 8));  // the first entry after the fixed items
                                // The CMYK pop-up has two fixed items where the RGB one has four,
                                // so its entry 0 is item 3 rather than item 5.
                                EXPECT_EQ(3, ItemValue(dialog, 9));
                                EXPECT_EQ(CMSProfileAt(*rgbList_, 0)->description, MenuText(ItemMenu(dialog, 8), 5));
                                EXPECT_FALSE(ItemText(dialog, 15).empty());  // the display profile
                                SavePicture(dialog, "colour_management.png");
                                ChoosePopupItem(dialog, 8, 5);  // already current: nothing happens
                              },
                              [this](DialogRef dialog) {
                                EXPECT_TRUE(calls_.empty());
                                // Item 6 is list entry 1, as entry 0 sits at item 5. The call this
                                // causes is checked in the next step.
                                ChoosePopupItem(dialog, 8, 6);
                              },
                              [this](DialogRef dialog) {
                                ASSERT_EQ(1u, calls_.size());
                                EXPECT_EQ(Name(Entry(rgbList_, 1)), Name(calls_.back().rgb));
                                ClickItem(dialog, 1);
                              }}));
  EXPECT_EQ(Name(second), Name(rgb_));
  EXPECT_TRUE(flags & kCMSConfirmed);
  // One call came from the pop-up and one from OK.
  ASSERT_EQ(2u, calls_.size());  // the final call
  EXPECT_TRUE(calls_.back().display);
}

// A listener told of each change is told the incoming values on Cancel.
TEST_F(ColourSetupTest, CancelTakesTheListenerBackToTheIncomingProfiles) {
  // The extra bit 0x20 is there to show that a flag the steps do not touch comes through
  // unchanged.
  long flags = kCMSLiveUpdate | kCMSConfirmed | 0x20;
  const FSSpec incoming = rgb_;
  EXPECT_EQ(1, RunSetup(&flags, {[](DialogRef dialog) { ChoosePopupItem(dialog, 8, 6); },
                              [](DialogRef dialog) { ClickItem(dialog, 7); },
                              [](DialogRef dialog) { ClickItem(dialog, 2); }}));
  // The pop-up, the check box and Cancel each made one call.
  ASSERT_EQ(3u, calls_.size());
  EXPECT_EQ(Name(incoming), Name(calls_.back().rgb));
  // The listener gets the incoming flags whole, without the change made by item 7. The caller's
  // own flags differ from them in one bit: kCMSConfirmed is cleared, which is how the caller
  // recognises Cancel, since the dialog returns 1 either way.
  EXPECT_EQ(kCMSLiveUpdate | kCMSConfirmed | 0x20, calls_.back().flags);
  EXPECT_EQ(Name(incoming), Name(rgb_));
  EXPECT_EQ(kCMSLiveUpdate | 0x20, flags);
}

TEST_F(ColourSetupTest, WithoutLiveUpdatesOnlyTheOptionCallsAtOnce) {
  // With kCMSLiveUpdate clear, the pop-up and item 7 change the dialog silently, and item 16 is
  // the one control here that calls the listener before OK.
  long flags = 0;
  EXPECT_EQ(1, RunSetup(&flags, {[](DialogRef dialog) {
                                ChoosePopupItem(dialog, 8, 6);
                                ClickItem(dialog, 7);
                              },
                              [this](DialogRef dialog) {
                                EXPECT_TRUE(calls_.empty());
                                ClickItem(dialog, 16);
                              },
                              [this](DialogRef dialog) {
                                EXPECT_EQ(1u, calls_.size());
                                ClickItem(dialog, 1);
                              }}));
  // From 0, item 7 adds kCMSMatching, item 16 adds kCMSOption16 and OK adds kCMSConfirmed.
  EXPECT_EQ(kCMSMatching | kCMSOption16 | kCMSConfirmed, flags);
}

TEST_F(ColourSetupTest, FollowingTheScannerProfileSetsItsBit) {
  long flags = 0;
  scanner_ = rgb_;  // the same file: no change to report
  EXPECT_EQ(1, RunSetup(&flags, {[](DialogRef dialog) {
                                EXPECT_EQ("Same as the Scanner Profile", MenuText(ItemMenu(dialog, 8), 3));
                                // Item 3 is one of the fixed items above the profiles, so choosing
                                // it sets a flag instead of picking a list entry.
                                ChoosePopupItem(dialog, 8, 3);
                              },
                              [](DialogRef dialog) { ClickItem(dialog, 1); }}));
  EXPECT_TRUE(flags & kCMSRGBFollowsScanner);
  EXPECT_EQ(1u, calls_.size());  // only the final one
}

TEST_F(ColourSetupTest, TheScannerProfileDialogNeedsAModel) {
  long flags = 0;
  FSSpec scanner = scanner_;
  // A last argument of 0 is refused without a dialog. This call comes before WhenUp, so no queued
  // step is left waiting for a dialog that does not appear.
  EXPECT_EQ(0, CMSM_GetProfilesDlg(&flags, &scanner, nullptr, nullptr, nullptr, rgbList_, nullptr, nullptr, nullptr,
                                   Listener, 0, 0));
  WhenUp({[this](DialogRef dialog) {
    EXPECT_EQ(CMSProfileAt(*rgbList_, 1)->description, ItemText(dialog, 10));
    SavePicture(dialog, "scanner_profile.png");
    // The profiles begin at item 3 in this pop-up, so this picks entry 0 in place of the current
    // entry 1.
    ChoosePopupItem(dialog, 3, 3);
  },
          [](DialogRef dialog) { ClickItem(dialog, 1); }});
  // The list goes in the sixth argument here, whereas RunSetup leaves that one null and passes its
  // lists as the eighth and ninth.
  EXPECT_EQ(1, CMSM_GetProfilesDlg(&flags, &scanner, nullptr, nullptr, nullptr, rgbList_, nullptr, nullptr, nullptr,
                                   Listener, 0, 31 | (1L << 16)));
  EXPECT_EQ(Name(Entry(rgbList_, 0)), Name(scanner));
  EXPECT_TRUE(flags & kCMSConfirmed);
}

TEST_F(ColourSetupTest, AnUnreadableCurrentProfileTakesTheFirstEntry) {
  long flags = 0;
  // SetUp has already built the lists, so this file is in none of them.
  root_.WriteFile(std::string(testsupport::kProfilesFolder) + "/Broken.PF", "not a profile");
  // The literal is split after the length byte because B is a hex digit: written together, the
  // escape would swallow it.
  FSMakeFSSpec(folder_.vRefNum, folder_.parID, reinterpret_cast<ConstStr255Param>("\x09" "Broken.PF"), &rgb_);
  // This run must come first: Cancel leaves rgb_ naming the broken file, which the second run
  // needs as its starting point.
  EXPECT_EQ(1, RunSetup(&flags, {[](DialogRef dialog) { ClickItem(dialog, 2); }}));
  EXPECT_EQ("Broken.PF", Name(rgb_));  // Cancel gives the caller's back
  EXPECT_EQ(1, RunSetup(&flags, {[](DialogRef dialog) {
                                EXPECT_EQ(5, ItemValue(dialog, 8));
                                ClickItem(dialog, 1);
                              }}));
  EXPECT_EQ(Name(Entry(rgbList_, 0)), Name(rgb_));
}

TEST_F(ColourSetupTest, TheInformationDialogDescribesEachKind) {
  WhenUp({[this](DialogRef dialog) {
            EXPECT_EQ(CMSProfileAt(*rgbList_, 1)->description, ItemText(dialog, 9));  // the display profile
            // Item 3 switches the description from the display profile to the CMYK one.
            ChoosePopupItem(dialog, 2, 3);
          },
          [this](DialogRef dialog) {
            EXPECT_EQ(CMSProfileAt(*cmykList_, 0)->description, ItemText(dialog, 9));
            SavePicture(dialog, "profile_information.png");
            ClickItem(dialog, 1);
          }});
  EXPECT_EQ(1, DLG_ShowCMSInfoDlg(&display_, &rgb_, &cmyk_, 0));
}

TEST_F(ColourSetupTest, AProfileIsLoadedThroughTheOpenDialog) {
  root_.WriteFile(std::string(testsupport::kProfilesFolder) + "/Notes.txt", "not a profile");
  const std::string name = Name(Entry(rgbList_, 1));
  // The folder, the selection and the button press are all queued before the call, since the open
  // dialog runs modally inside it.
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogSelect(name.c_str());
  TBUITestFileDialogPress(kTBFileDialogDefault);
  PROFILE_INFO info{};
  EXPECT_EQ(1, DLG_NaviCustomLoadProfile(2, &info, 0, 0));
  EXPECT_EQ(name, Name(info.file));
  EXPECT_STREQ(CMSProfileAt(*rgbList_, 1)->description, info.description);
  // Every file is offered under All Files, but one that is no profile loads nothing.
  TBUITestFileDialogGoTo(folder_);
  TBUITestFileDialogShow(1);
  TBUITestFileDialogSelect("Notes.txt");
  TBUITestFileDialogPress(kTBFileDialogDefault);
  EXPECT_EQ(0, DLG_NaviCustomLoadProfile(2, &info, 0, 0));
}

// The options are bits: asking for one already set keeps one bit.
TEST(ProfileOpenOptionsTest, FlagsAreSetAndClearedAsBits) {
  // Previews and multiple files are removed and kNavDontAutoTranslate is added. The pop-up bit is
  // already set: adding its value 0x10 again, rather than combining bits, would carry into 0x20,
  // which is kNavAllowStationery.
  EXPECT_EQ(kNavAllFilesInPopup | kNavDontAutoTranslate,
            NavProfileDialogFlags(kNavAllFilesInPopup | kNavAllowPreviews | kNavAllowMultipleFiles));
  // The default options are 0xE4. Clearing previews (0x40) and multiple files (0x80) leaves 0x24,
  // and setting 0x10 and 0x02 gives 0x36.
  EXPECT_EQ(kNavDontAddTranslateItems | kNavAllowStationery | kNavAllFilesInPopup | kNavDontAutoTranslate,
            NavProfileDialogFlags(kNavDefaultNavDlogOptions));
  EXPECT_EQ(kNavAllFilesInPopup | kNavDontAutoTranslate, NavProfileDialogFlags(0));
}

}  // namespace
}  // namespace preftest
