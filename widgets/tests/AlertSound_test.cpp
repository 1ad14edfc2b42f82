// SPDX-License-Identifier: GPL-3.0-or-later
// Alert sounds from the system's sounds folder under the test's root: the
// list (files only, numbered in order, named without their extension),
// playing by number through the driver's recorder, and a sound that went
// missing.
#include <testsupport/PascalStrings.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>
#include <widgetry/AlertSound.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace alertsound_test {

using testsupport::FromPStr;
using testsupport::PStr;

// Ends in a slash, so that a file name can be appended to it directly.
constexpr char kSounds[] = "System/Library/Sounds/";

class AlertSoundTest : public testsupport::TempRootTest {
 protected:
  // The names mix upper and lower case, so that sorting by character code would give another
  // order, and Ping.aiff lies one folder deeper, so that neither it nor Extra may turn up in the
  // list. Each file holds a single letter: only names and presence count here.
  void SetUp() override {
    for (const char* name : {"Glass.aiff", "basso.aiff", "complete.oga"}) root_.WriteFile(kSounds + std::string(name), "x");
    root_.WriteFile(kSounds + std::string("Extra/Ping.aiff"), "x");
  }
  TBUITestSession session_;
};

TEST_F(AlertSoundTest, FilesAreListedInOrderWithoutTheirExtension) {
  short count = -1;
  char** list = nullptr;
  {
    QAlertSound sounds;
    sounds.getQAlertList(&count, &list);
  }
  // The list outlives the object: it is the caller's.
  ASSERT_EQ(3, count);
  ASSERT_NE(nullptr, list);
  // The handle holds the entries alone, with no header or spare room.
  ASSERT_EQ(Size(3 * sizeof(QAlertEntry)), GetHandleSize(list));
  const auto* entries = reinterpret_cast<const QAlertEntry*>(*list);
  const char* names[] = {"Basso", "Complete", "Glass"};  // the catalog's order ignores case
  const char* files[] = {"basso.aiff", "complete.oga", "Glass.aiff"};
  for (short i = 0; i < 3; ++i) {
    EXPECT_EQ(names[i], FromPStr(entries[i].name));
    EXPECT_EQ(files[i], FromPStr(entries[i].file.name));
    // Numbers start at 0 and equal the entry's place in the list.
    EXPECT_EQ(i, entries[i].number);
  }
  DisposeHandle(list);
}

TEST_F(AlertSoundTest, PlaysTheEntryOfItsNumberClamped) {
  QAlertSound sounds;
  char** list = nullptr;
  sounds.getQAlertList(nullptr, &list);
  // With entries 0 to 2, a number past the end plays the last and a negative one the first: 7 ends
  // at 2, Glass.aiff, and -1 at 0, basso.aiff.
  const struct {
    short number;
    const char* played;
  } cases[] = {{0, "basso.aiff"}, {2, "Glass.aiff"}, {7, "Glass.aiff"}, {-1, "basso.aiff"}, {1, "complete.oga"}};
  for (const auto& c : cases) {
    // Drops the effects of the round before, so that the single effect expected below belongs to
    // this call.
    TBUITestClearEffects();
    EXPECT_EQ(noErr, sounds.playQAlert(c.number)) << c.number;
    const std::vector<TBEffect> effects = TBUITestEffects();
    ASSERT_EQ(1u, effects.size()) << c.number;
    EXPECT_EQ(kTBEffectSound, effects[0].kind);
    EXPECT_EQ(c.played, effects[0].text) << c.number;
  }
  DisposeHandle(list);
}

TEST_F(AlertSoundTest, ASoundThatWentMissingIsAnErrorAndPlaysNothing) {
  QAlertSound sounds;
  char** list = nullptr;
  sounds.getQAlertList(nullptr, &list);
  // Removed after the list was made, so entry 1 still names a file that is gone.
  std::filesystem::remove(root_.Join(kSounds + std::string("complete.oga")));
  EXPECT_EQ(fnfErr, sounds.playQAlert(1));
  EXPECT_EQ(noErr, sounds.playQAlert(0));
  EXPECT_EQ(1u, TBUITestCountEffects(kTBEffectSound));
  DisposeHandle(list);
}

TEST_F(AlertSoundTest, NoFolderOrNoFilesMakeAnEmptyListThatPlaysNothing) {
  // The first round leaves a sounds folder holding nothing but a subfolder, the second leaves no
  // folder.
  for (bool folderLeft : {true, false}) {
    std::filesystem::remove_all(root_.Join(kSounds));
    if (folderLeft) root_.WriteFile(kSounds + std::string("Only a folder/Ping.aiff"), "x");
    QAlertSound sounds;
    short count = -1;
    // A non-null start value that is never followed; it shows that an empty list writes null to
    // the caller's pointer.
    char** list = reinterpret_cast<char**>(1);
    sounds.getQAlertList(&count, &list);
    EXPECT_EQ(0, count) << folderLeft;
    EXPECT_EQ(nullptr, list) << folderLeft;
    // Without entries there is nothing to clamp to, so even number 0 is an error.
    EXPECT_EQ(fnfErr, sounds.playQAlert(0)) << folderLeft;
  }
  EXPECT_EQ(0u, TBUITestCountEffects(kTBEffectSound));
}

// Names of every length lose only a real extension, and a sound theme's
// identifiers read as words.
TEST(AlertSoundNames, TheExtensionIsStrippedSafelyForAnyLength) {
  // 250 letters and the 5 characters of the extension make 255, the most a Str255 holds.
  const std::string longName = std::string(250, 'n') + ".aiff";
  // Only the last extension goes, and a dot at the very start or end is no extension. Hyphens and
  // underscores become spaces and each word gets a capital, but a dot starts no new word: x.y.aiff
  // reads X.y.
  const struct {
    std::string file, shown;
  } cases[] = {
      {"Glass.aiff", "Glass"},
      {"x.y.aiff", "X.y"},
      {"a.b", "A"},
      {"bell", "Bell"},
      {"ab", "Ab"},
      {"", ""},
      {".hidden", ".hidden"},
      {"trailing.", "Trailing."},
      {"alarm-clock-elapsed.oga", "Alarm Clock Elapsed"},
      {"dialog_warning.oga", "Dialog Warning"},
      {"ATM 2 bell.wav", "ATM 2 Bell"},
      {longName, "N" + std::string(249, 'n')},
  };
  for (const auto& c : cases) {
    Str255 shown;
    // A length byte left unwritten would read as 238, so even the empty name shows whether the
    // result was set.
    std::memset(shown, 0xEE, sizeof shown);
    QAlertDisplayName(PStr(c.file), shown);
    EXPECT_EQ(c.shown, FromPStr(shown)) << c.file;
  }
}

}  // namespace alertsound_test
