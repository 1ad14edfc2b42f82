// SPDX-License-Identifier: GPL-3.0-or-later
// The help manager inside a command-API run (the framework's resources
// open): entries collected from a list the test writes, what is available,
// what reaches the recording handler in the place of the desktop's, and
// the Help menu's entries.
#include "CommandAPIFixture.h"
#include "HelpHandler.h"
#include "MenuOwners.h"

#include <glimmerset/HelpManager.h>

#include <testsupport/ResourceFiles.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <string>
#include <vector>

namespace capitest {
namespace {

using dialogtest::RecordingHelpHandler;

std::string StringList(const std::vector<std::string>& items) {
  std::string data{char(items.size() >> 8), char(items.size() & 0xFF)};
  for (const std::string& s : items) data += char(s.size()) + s;
  return data;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class HelpManagerTest : public CommandAPITest {
 protected:
  void SetUp() override { ASSERT_EQ(0, Open()); }
  void TearDown() override {
    if (entries_ > 0) CloseResFile(entries_);
  }
  // Button-help list 23000 of the test's own, in front of the framework's.
  void UseButtonEntries(const std::vector<std::string>& items) {
    const std::string path = root_.Join("help-entries.rsrc");
    ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{FourCC("STR#"), 23000, "", StringList(items)}}));
    entries_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    ASSERT_GT(entries_, 0);
  }
  static const unsigned char* FolderName() { return reinterpret_cast<const unsigned char*>("\x04Help"); }
  SInt16 entries_ = 0;
};

TEST_F(HelpManagerTest, ButtonEntriesEndAtTheFirstEmptyString) {
  UseButtonEntries({"scanning.html", ":https://example.org/help", "preview.html", "", "tools.html"});
  QKvsaHelpMgr help(nullptr, kHelpButtons);
  ASSERT_EQ(0, help.Init(FolderName()));
  EXPECT_EQ(0, help.isBtnHelpAvail(2));
  EXPECT_EQ(kHelpIndexOutOfRange, help.isBtnHelpAvail(3));
  EXPECT_EQ(kHelpIndexErr, help.doBtnHelp(5, 0));
  SInt16 count = -1;
  EXPECT_EQ(1, help.GetMenuHelpInfo(&count, nullptr));
  EXPECT_EQ(0, count);  // button help only
}

// Each entry: whether it can be opened, what opening answers and what the
// handler is given (empty: the handler is not started).
TEST_F(HelpManagerTest, PagesAndAddressesReachTheHandlerAndNothingElseDoes) {
  UseButtonEntries({"scanning.html", ":https://example.org/help", ":HTTP://example.org/a?b=c", ":javascript:alert(1)",
                    ":file:///etc/passwd", "../T3_DLGAbout.rsrc", "Root:etc:passwd", "missing.html", ":https://a b"});
  RecordingHelpHandler handler(root_.Join(""));
  QKvsaHelpMgr help(nullptr, kHelpButtons);
  ASSERT_EQ(0, help.Init(FolderName()));
  struct Case {
    SInt16 index;
    SInt16 available;
    SInt16 opened;
    std::string address;  // what the handler got, or its ending for pages
  };
  const Case cases[] = {
      {0, 0, 0, "/Help/scanning.html"},
      {1, 0, 1, "https://example.org/help"},
      {2, 0, 1, "HTTP://example.org/a?b=c"},
      {3, 0, kHelpLaunchErr, ""},  // not an address the handler may open
      {4, 0, 1, "file:///etc/passwd"},
      {5, kHelpFileMissing, kHelpFileNotFoundErr, ""},  // a path, not a page name
      {6, kHelpFileMissing, kHelpFileNotFoundErr, ""},  // a full path of the file system
      {7, kHelpFileMissing, kHelpFileNotFoundErr, ""},
      {8, 0, kHelpLaunchErr, ""},  // a space would split the address
      {9, kHelpIndexOutOfRange, kHelpIndexErr, ""},
      {-1, kHelpIndexOutOfRange, kHelpIndexErr, ""},
      {-32768, kHelpIndexOutOfRange, kHelpIndexErr, ""},
  };
  for (const Case& c : cases) {
    const std::size_t before = handler.Opened().size();
    EXPECT_EQ(c.available, help.isBtnHelpAvail(c.index)) << c.index;
    EXPECT_EQ(c.opened, help.doBtnHelp(c.index, 0)) << c.index;
    const std::vector<std::string> opened = handler.Opened();
    if (c.address.empty()) {
      EXPECT_EQ(before, opened.size()) << c.index;
    } else if (opened.size() == before + 1) {
      if (c.address[0] == '/') {
        EXPECT_EQ(0u, opened.back().rfind("file:///", 0)) << opened.back();
        EXPECT_TRUE(EndsWith(opened.back(), c.address)) << opened.back();
      } else {
        EXPECT_EQ(c.address, opened.back());
      }
    } else {
      ADD_FAILURE() << "entry " << c.index << " opened " << opened.size() - before << " addresses";
    }
  }
}

TEST_F(HelpManagerTest, AHandlerThatFailsOrIsMissingIsAnError) {
  UseButtonEntries({"scanning.html", ":https://example.org/help"});
  QKvsaHelpMgr help(nullptr, kHelpButtons);
  ASSERT_EQ(0, help.Init(FolderName()));
  {
    RecordingHelpHandler failing(root_.Join(""), 3);
    EXPECT_EQ(kLSUnknownErr, help.doBtnHelp(0, 0));
    EXPECT_EQ(kHelpLaunchErr, help.doBtnHelp(1, 0));
    EXPECT_EQ(2u, failing.Opened().size());
  }
  testsupport::ScopedEnv missing("SUITE_HELP_HANDLER", root_.Join("no-such-handler").c_str());
  EXPECT_EQ(kLSApplicationNotFoundErr, help.doBtnHelp(0, 0));
  EXPECT_EQ(kHelpLaunchErr, help.doBtnHelp(1, 1));
}

TEST_F(HelpManagerTest, AManagerForNeitherKindCollectsNothing) {
  QKvsaHelpMgr help(FolderName(), 0);
  EXPECT_EQ(kHelpNoKindErr, help.Init(nullptr));
  EXPECT_EQ(kHelpIndexOutOfRange, help.isBtnHelpAvail(0));
}

TEST_F(HelpManagerTest, MenuHelpHasTheFourTitlesOfTheHelpMenu) {
  QKvsaHelpMgr help(nullptr, kHelpMenus);
  ASSERT_EQ(0, help.Init(FolderName()));
  SInt16 count = 0;
  unsigned char(*titles)[32] = nullptr;
  ASSERT_EQ(1, help.GetMenuHelpInfo(&count, &titles));
  ASSERT_EQ(4, count);
  std::vector<std::string> names;
  for (SInt16 i = 0; i < count; ++i) names.emplace_back(reinterpret_cast<char*>(titles[i] + 1), titles[i][0]);
  DisposePtr(reinterpret_cast<Ptr>(titles));
  EXPECT_EQ((std::vector<std::string>{"Scanning Help", "Preview Help", "Settings Help", "Tools Help"}), names);
  for (SInt16 i = 0; i < count; ++i) EXPECT_EQ(0, help.isMenuHelpAvail(i)) << i;
  EXPECT_EQ(kHelpIndexOutOfRange, help.isMenuHelpAvail(4));
  EXPECT_EQ(kHelpIndexErr, help.doMenuHelp(-1, 0));
}

TEST_F(HelpManagerTest, TheHelpMenuOpensItsItemsPage) {
  RecordingHelpHandler handler(root_.Join(""));
  ASSERT_NE(nullptr, GetMenuOwners().OpenMenuHelp);
  GetMenuOwners().OpenMenuHelp(1);  // item 2
  GetMenuOwners().OpenMenuHelp(4);  // no fifth item
  const std::vector<std::string> opened = handler.Opened();
  ASSERT_EQ(1u, opened.size());
  EXPECT_TRUE(EndsWith(opened[0], "/Help/preview.html")) << opened[0];
}

// Every page the shipped entries name is shipped.
TEST_F(HelpManagerTest, EveryShippedEntryCanBeOpened) {
  QKvsaHelpMgr help(nullptr, kHelpButtons);
  ASSERT_EQ(0, help.Init(FolderName()));
  SInt16 index = 0;
  for (; help.isBtnHelpAvail(index) != kHelpIndexOutOfRange; ++index) EXPECT_EQ(0, help.isBtnHelpAvail(index)) << index;
  EXPECT_EQ(25, index);  // the highest help index, 24, is the film-table save dialog's
}

// Each window's "?" opens the page on that window's job (the negative scan
// settings window's, the page of the film road; the film-table editor's and
// its save dialog's, pages of their own), not the general one.
TEST_F(HelpManagerTest, EachWindowsHelpIsItsOwnPage) {
  RecordingHelpHandler handler(root_.path());
  QKvsaHelpMgr help(nullptr, kHelpButtons);
  ASSERT_EQ(0, help.Init(FolderName()));
  const struct {
    SInt16 index;
    const char* page;
  } cases[] = {{0, "saved-settings"},   {1, "tool-window"},     {3, "descreen"},        {5, "preferences"},     {6, "overview-setup"},
               {7, "prescan-setup"},    {8, "saved-settings"},  {12, "output-factor"},  {13, "indexed-color"},
               {15, "reset-settings"},  {17, "settings-folder"}, {18, "scan-jobs"},      {19, "white-black-points"},
               {20, "scan-jobs"},       {22, "film"},              {23, "film-table"},     {24, "save-film-table"}};
  for (const auto& c : cases) {
    EXPECT_EQ(0, help.doBtnHelp(c.index, 0)) << c.index;
    const std::vector<std::string> opened = handler.Opened();
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(EndsWith(opened.back(), "/Help/" + std::string(c.page) + ".html")) << c.index << ": " << opened.back();
  }
}

}  // namespace
}  // namespace capitest
