// SPDX-License-Identifier: GPL-3.0-or-later
// Resource menus: a menu and a writable resource file kept in step, read
// back from the file as another program would.
#include <widgetry/ResourceMenus.h>

#include <testsupport/PascalStrings.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace resourcemenus_test {

using testsupport::PStr;
using testsupport::TestResource;

// The tests write a small resource file, tie it to a menu with NewRMMID, call the RMM functions
// and compare the menu's items and the file's contents with what is expected. The file is opened
// anew for reading by Read, so a change held only in memory would not pass. Order matters: Write
// comes before NewID, and Load before Add, because the item numbers passed to Add stand for
// resources already in the menu. The identifier is disposed of before TearDown disposes of the
// menu.
constexpr ResType kType = FourCC("tSet");

struct Stored {
  std::string name;
  std::string data;
  bool operator==(const Stored&) const = default;
};
using Listing = std::map<SInt16, Stored>;

// Menu items are numbered from 1, so the loop includes the count itself; an empty menu gives an
// empty list.
std::vector<std::string> Items(MenuRef menu) {
  std::vector<std::string> texts;
  for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) {
    Str255 text;
    GetMenuItemText(menu, i, text);
    texts.push_back(testsupport::FromPStr(text));
  }
  return texts;
}

// Binary mode keeps the bytes unchanged, so two results can be compared as whole files. A file
// that cannot be opened gives an empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ResourceMenusTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    // The current resource file is state shared by the whole process; it is noted before a test
    // runs so that TearDown can tell whether a call left another one current.
    saved_ = CurResFile();
    menu_ = NewMenu(300, PStr("Settings"));
  }
  void TearDown() override {
    DisposeMenu(menu_);
    EXPECT_EQ(CurResFile(), saved_);
  }

  // The data is made from the name, so after a renumbering a test can tell whether both moved
  // together: "A" is stored with "data of A".
  void Write(const std::vector<std::pair<SInt16, std::string>>& resources) {
    std::vector<TestResource> list;
    for (const auto& [id, name] : resources) list.push_back({kType, id, name, "data of " + name});
    // The result is ignored because the first call in a test finds no file to remove.
    std::remove(path_.c_str());
    ASSERT_EQ(testsupport::WriteResourceFile(path_, list), noErr);
  }
  long NewID(bool withMenu = true, short keepOpen = 0) {
    FSSpec spec{};
    const OSErr made = PathToFSSpec(path_.c_str(), &spec);
    // A path without a file answers fnfErr and is accepted, since one test needs an identifier for
    // a missing file.
    EXPECT_TRUE(made == noErr || made == fnfErr) << made;
    return NewRMMID(&spec, withMenu ? menu_ : nullptr, keepOpen);
  }
  // The resources of the type in the file as stored.
  Listing Read() {
    Listing listing;
    // The Count1 and Get1 calls below look in the current file alone, so they depend on this open
    // having made the file current.
    const SInt16 file = TBOpenResFilePath(path_.c_str(), fsRdPerm);
    EXPECT_GT(file, 0);
    // Resource indexes start at 1 and need not follow the IDs; the map puts the entries in ID
    // order.
    for (SInt16 i = 1; i <= Count1Resources(kType); ++i) {
      Handle h = Get1IndResource(kType, i);
      SInt16 id;
      ResType type;
      Str255 name;
      GetResInfo(h, &id, &type, name);
      // The handle belongs to the open file, so name and data are copied out before CloseResFile
      // releases it. The length comes from the handle, which lets the data hold zero bytes.
      listing[id] = {testsupport::FromPStr(name), std::string(*h, GetHandleSize(h))};
    }
    CloseResFile(file);
    // Closing the current file makes some other file current, so the one noted in SetUp is put
    // back for the check in TearDown.
    UseResFile(saved_);
    return listing;
  }
  // Iterating over the map yields ascending IDs, so expected lists have to be written in that
  // order, whatever order the resources were added in.
  std::vector<std::pair<SInt16, std::string>> Names() {
    std::vector<std::pair<SInt16, std::string>> names;
    for (const auto& [id, stored] : Read()) names.emplace_back(id, stored.name);
    return names;
  }
  // Loads the file into the empty menu in ID order.
  void Load(long id) {
    // With an empty menu and insertion after item 0, item 1 is the resource with the lowest ID,
    // item 2 the next, and so on.
    short count = -1;
    ASSERT_EQ(RMMInsertAllItemsFromFileToMenu(id, kType, 0, &count, kRMMSortByID, nullptr, 0), noErr);
  }
  OSErr Add(long id, const std::string& name, short item, short after) {
    std::string data = "data of " + name;
    Str255 pname;
    // One byte more than the text takes in the length byte of the Pascal string: for "C", two
    // bytes.
    std::memcpy(pname, static_cast<ConstStr255Param>(PStr(name)), name.size() + 1);
    return RMMInsertNewItemToMenuAndFile(id, data.data(), data.size(), kType, pname, item, after);
  }

  std::string path_ = root_.Join("settings.rsrc");
  SInt16 saved_ = 0;
  MenuRef menu_ = nullptr;
};

// Searching backwards from position 0 can match only at the start, so this is a prefix test on the
// data, not the name. "skipped data" gives 0 and stays out of the menu; other data gives 1.
unsigned char RefuseSkipped(char** resource, long) {
  return std::string(*resource, GetHandleSize(resource)).rfind("skipped", 0) != 0;
}

TEST_F(ResourceMenusTest, ItemsLoadInIDOrNameOrderAfterTheFixedItemsAndThroughTheFilter) {
  std::vector<TestResource> list{{kType, 16100, "beta", "1"},
                                 {kType, 16000, "Gamma", "2"},
                                 {kType, 16050, "-alpha;(x", "3"},
                                 {kType, 15000, "hidden", "skipped data"}};
  ASSERT_EQ(testsupport::WriteResourceFile(path_, list), noErr);
  // By ID the order is 16000, 16050, 16100. By name "beta" precedes "Gamma", which a plain byte
  // comparison would reverse, as capitals sort before small letters.
  struct Case {
    short mode;
    RMMFilterProc filter;
    std::vector<std::string> items;
  } cases[] = {
      {kRMMSortByID, RefuseSkipped, {"Save", "Gamma", "-alpha;(x", "beta", "Delete"}},
      {kRMMSortByName, RefuseSkipped, {"Save", "-alpha;(x", "beta", "Gamma", "Delete"}},
      {kRMMSortByID, nullptr, {"Save", "hidden", "Gamma", "-alpha;(x", "beta", "Delete"}},
  };
  for (const Case& c : cases) {
    while (CountMenuItems(menu_)) DeleteMenuItem(menu_, 1);
    // AppendMenu splits at the semicolon and makes two items; loading after item 1 must put the
    // resources between them.
    AppendMenu(menu_, PStr("Save;Delete"));
    const long id = NewID();
    short count = -1;
    EXPECT_EQ(RMMInsertAllItemsFromFileToMenu(id, kType, 1, &count, c.mode, c.filter, 0), noErr);
    EXPECT_EQ(Items(menu_), c.items);
    EXPECT_EQ(count, short(c.items.size() - 2));
    // In the sort by name, item 2 is "-alpha;(x": read as metacharacters, its parenthesis would
    // disable an item and its semicolon would start another.
    EXPECT_TRUE(IsMenuItemEnabled(menu_, 2));  // names are never read as metacharacters
    DisposeRMMID(id);
  }
}

TEST_F(ResourceMenusTest, UpdatingReplacesTheMirroredSectionOnly) {
  Write({{16000, "A"}, {16100, "B"}});
  AppendMenu(menu_, PStr("Save;stale 1;stale 2;stale 3"));
  const long id = NewID();
  short count = 0;
  // The last item, 99, lies beyond the menu's four, so the section runs from item 2 to the end:
  // three stale items go and two come in.
  EXPECT_EQ(RMMUpdateMenuContentsToMatchFile(id, kType, 2, 99, &count, kRMMSortByID, nullptr, 0), noErr);
  EXPECT_EQ(Items(menu_), (std::vector<std::string>{"Save", "A", "B"}));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(RMMUpdateMenuContentsToMatchFile(0, kType, 2, 99, &count, kRMMSortByID, nullptr, 0), -1);
  DisposeRMMID(id);
}

TEST_F(ResourceMenusTest, ANewItemTakesAnIDBetweenItsNeighboursAndItsResource) {
  // With after 0 the new item takes the given place, with 1 the place behind it. Between two
  // neighbours the ID is the midpoint, (16000 + 16100) / 2 = 16050; at either end it lies 50
  // beyond the outermost one, 15950 or 16150.
  struct Case {
    short item, after;
    SInt16 newID;
    std::vector<std::string> items;
  } cases[] = {
      {2, 0, 16050, {"A", "C", "B"}},   // in B's place
      {1, 0, 15950, {"C", "A", "B"}},   // before the first
      {1, 1, 16050, {"A", "C", "B"}},   // after A
      {2, 1, 16150, {"A", "B", "C"}},   // after the last
  };
  for (const Case& c : cases) {
    // Add changes both file and menu, so both are built afresh for each case.
    Write({{16000, "A"}, {16100, "B"}});
    while (CountMenuItems(menu_)) DeleteMenuItem(menu_, 1);
    const long id = NewID();
    Load(id);
    EXPECT_EQ(Add(id, "C", c.item, c.after), noErr);
    EXPECT_EQ(Items(menu_), c.items);
    const Listing stored = Read();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored.at(c.newID), (Stored{"C", "data of C"})) << c.item << "," << c.after;
    DisposeRMMID(id);
  }
}

TEST_F(ResourceMenusTest, NoFreeIDBetweenNeighboursNumbersTheResourcesAfreshFirst) {
  using NameList = std::vector<std::pair<SInt16, std::string>>;
  // No whole number lies between 16000 and 16001, and 32767 is the largest SInt16. A and B first
  // become 15900 and 15950; then C gets 15925 between them, or 15950 + 50 = 16000 behind them.
  struct Case {
    SInt16 idOfB;
    short item, after;
    std::vector<std::string> items;
    NameList stored;
  } cases[] = {
      {16001, 2, 0, {"A", "C", "B"}, {{15900, "A"}, {15925, "C"}, {15950, "B"}}},
      {32767, 2, 1, {"A", "B", "C"}, {{15900, "A"}, {15950, "B"}, {16000, "C"}}},  // no ID above B
  };
  for (const Case& c : cases) {
    Write({{16000, "A"}, {c.idOfB, "B"}});
    while (CountMenuItems(menu_)) DeleteMenuItem(menu_, 1);
    const long id = NewID();
    Load(id);
    EXPECT_EQ(Add(id, "C", c.item, c.after), noErr);
    EXPECT_EQ(Items(menu_), c.items);
    EXPECT_EQ(Names(), c.stored);
    EXPECT_EQ(Read().at(15900).data, "data of A");  // the data moved with its ID
    DisposeRMMID(id);
  }
}

TEST_F(ResourceMenusTest, RenumberingSpacesTheResourcesAroundTheCentreInIDOrder) {
  Write({{200, "low"}, {30000, "high"}, {16001, "mid"}});
  // Without a menu the identifier serves calls that work on the file alone.
  const long id = NewID(false);
  EXPECT_EQ(RMMRenumberResourceItems(id, kType), noErr);
  // The old distances do not count: 200, 16001 and 30000 end up 50 apart, in the same order.
  EXPECT_EQ(Names(), (std::vector<std::pair<SInt16, std::string>>{{15900, "low"}, {15950, "mid"}, {16000, "high"}}));
  EXPECT_EQ(RMMRenumberResourceItems(0, kType), -1);
  DisposeRMMID(id);
}

// A negative answer puts a behind b: "data of a" against "data of c" gives -1, and c is numbered
// first. Equal data would give 1, but the data here all differ.
short ByDataDescending(char** a, char** b, long) {
  return std::string(*a, GetHandleSize(a)) < std::string(*b, GetHandleSize(b)) ? -1 : 1;
}

TEST_F(ResourceMenusTest, SortingNumbersInTheCallersOrder) {
  Write({{16000, "a"}, {16100, "c"}, {16200, "b"}});
  const long id = NewID(false);
  EXPECT_EQ(RMMSortResourceItems(id, kType, ByDataDescending, 0), noErr);
  EXPECT_EQ(Names(), (std::vector<std::pair<SInt16, std::string>>{{15900, "c"}, {15950, "b"}, {16000, "a"}}));
  EXPECT_EQ(RMMSortResourceItems(id, kType, nullptr, 0), -1);
  DisposeRMMID(id);
}

TEST_F(ResourceMenusTest, RemovingTakesTheResourceWithTheItemAndKeepsAnUnmirroredItem) {
  Write({{16000, "A"}, {16100, "B"}});
  const long id = NewID();
  Load(id);
  // This item exists in the menu alone, with no resource of its name in the file.
  AppendMenu(menu_, PStr("Fixed"));
  EXPECT_EQ(RMMRemoveItemFromFileAndMenu(id, kType, 1), noErr);
  EXPECT_EQ(Items(menu_), (std::vector<std::string>{"B", "Fixed"}));
  EXPECT_EQ(Names(), (std::vector<std::pair<SInt16, std::string>>{{16100, "B"}}));
  // After the first removal "Fixed" has moved up to item 2. Its missing resource is reported, and
  // the item has to stay.
  EXPECT_EQ(RMMRemoveItemFromFileAndMenu(id, kType, 2), resNotFound);
  EXPECT_EQ(Items(menu_), (std::vector<std::string>{"B", "Fixed"}));
  EXPECT_EQ(RMMRemoveItemFromFileAndMenu(0, kType, 1), -1);
  DisposeRMMID(id);
}

TEST_F(ResourceMenusTest, ACopyIsHandedOutForAllButTheLastItem) {
  Write({{16000, "A"}, {16100, "B"}});
  const long id = NewID();
  Load(id);
  Handle copy = RMMGetResourceItem(id, kType, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(std::string(*copy, GetHandleSize(copy)), "data of A");
  // The handle is no longer tied to the file, so the caller disposes of it; the stored resource
  // must survive that, as the read below checks.
  DisposeHandle(copy);  // the caller's own
  EXPECT_EQ(RMMGetResourceItem(id, kType, 2), nullptr);
  EXPECT_EQ(RMMGetResourceItem(id, kType, 0), nullptr);
  EXPECT_EQ(Read().at(16000).data, "data of A");  // still in the file
  DisposeRMMID(id);
}

TEST_F(ResourceMenusTest, AKeptFileIsWrittenAfterEachOperation) {
  Write({{16000, "A"}});
  const long id = NewID(true, 1);
  // Keeping the file open must not leave it current, neither here nor after an operation.
  EXPECT_EQ(CurResFile(), saved_);
  Load(id);
  EXPECT_EQ(Add(id, "B", 1, 1), noErr);
  EXPECT_EQ(CurResFile(), saved_);
  DisposeRMMID(id);
  EXPECT_EQ(Names(), (std::vector<std::pair<SInt16, std::string>>{{16000, "A"}, {16050, "B"}}));
}

TEST_F(ResourceMenusTest, ABadFileAnswersAnErrorAndLosesNothing) {
  Write({{16000, "A"}, {16100, "B"}});
  const std::string whole = Bytes(path_);
  {
    // The inner block closes the stream, so the shortened file is fully written before Bytes reads
    // it.
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << whole.substr(0, whole.size() - 20);
  }
  const std::string truncated = Bytes(path_);
  AppendMenu(menu_, PStr("Save"));
  const long id = NewID();
  // An arbitrary start value, which shows later that the failed call did not write to count.
  short count = 7;
  EXPECT_NE(RMMInsertAllItemsFromFileToMenu(id, kType, 1, &count, kRMMSortByID, nullptr, 0), noErr);
  EXPECT_NE(Add(id, "C", 1, 1), noErr);
  EXPECT_NE(RMMRenumberResourceItems(id, kType), noErr);
  EXPECT_EQ(RMMGetResourceItem(id, kType, 1), nullptr);
  EXPECT_EQ(Items(menu_), std::vector<std::string>{"Save"});
  EXPECT_EQ(count, 7);
  // Comparing every byte shows that the failed calls did not write to the damaged file either.
  EXPECT_EQ(Bytes(path_), truncated);
  DisposeRMMID(id);

  path_ = root_.Join("missing.rsrc");
  const long missing = NewID();
  // The item must not enter the menu when its resource cannot be stored, or the two would differ.
  EXPECT_NE(Add(missing, "C", 1, 1), noErr);
  EXPECT_EQ(Items(menu_), std::vector<std::string>{"Save"});
  DisposeRMMID(missing);
}

TEST_F(ResourceMenusTest, EmptyDataOrANullIdentifierAddsNothing) {
  Write({{16000, "A"}});
  const long id = NewID();
  // A Pascal string written out by hand: the length byte 1, then the one character.
  Str255 name = "\1X";
  char data[1] = {'x'};
  // The three calls each spoil one argument, the size, the data pointer or the identifier, and
  // keep the others usable, so each check is tested by itself.
  EXPECT_EQ(RMMInsertNewItemToMenuAndFile(id, data, 0, kType, name, 1, 1), -1);
  EXPECT_EQ(RMMInsertNewItemToMenuAndFile(id, nullptr, 1, kType, name, 1, 1), -1);
  EXPECT_EQ(RMMInsertNewItemToMenuAndFile(0, data, 1, kType, name, 1, 1), -1);
  EXPECT_EQ(Names(), (std::vector<std::pair<SInt16, std::string>>{{16000, "A"}}));
  DisposeRMMID(id);
  // Disposing of a zero identifier is accepted and does nothing the test has to undo.
  DisposeRMMID(0);
}

}  // namespace resourcemenus_test
