// SPDX-License-Identifier: GPL-3.0-or-later
// Items by path: looked at, listed, made, renamed and removed through the
// walk, so that another user's link or item in a shared folder is never
// followed, listed, moved nor removed, and a link inside a tree being
// removed goes as a link, what it names untouched.
#include <toolbox/Files.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

class Door : public testsupport::TempRootTest {
 protected:
  void Folder(const std::string& relative, mode_t mode = 0700) const {
    ASSERT_EQ(mkdir(root_.Join(relative).c_str(), 0700), 0) << relative;
    ASSERT_EQ(chmod(root_.Join(relative).c_str(), mode), 0) << relative;
  }
  void Link(const std::string& target, const std::string& relative) const {
    ASSERT_EQ(symlink(target.c_str(), root_.Join(relative).c_str()), 0) << relative;
  }
  bool Exists(const std::string& relative) const {
    struct stat st {};
    return lstat(root_.Join(relative).c_str(), &st) == 0;
  }
  std::vector<std::string> Names(const std::string& relative) const {
    std::vector<TBFolderItem> items;
    EXPECT_EQ(TBListFolder(root_.Join(relative).c_str(), &items), noErr) << relative;
    std::vector<std::string> names;
    for (const TBFolderItem& item : items) names.push_back(item.name);
    return names;
  }
};

TEST_F(Door, StatFollowsTheLastLinkOnlyWhenAsked) {
  root_.WriteFile("file", "12345");
  Link("file", "link");
  struct stat st {};
  ASSERT_EQ(TBStatItem(root_.Join("link").c_str(), true, &st), noErr);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_size, 5);
  ASSERT_EQ(TBStatItem(root_.Join("link").c_str(), false, &st), noErr);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(TBStatItem(root_.Join("link/").c_str(), false, &st), noErr) << "a trailing slash names the same item";
  EXPECT_EQ(TBStatItem(root_.Join("missing").c_str(), false, &st), fnfErr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(TBStatItem(root_.Join("file/x").c_str(), true, &st), dirNFErr);
  ASSERT_EQ(TBStatItem("/", true, &st), noErr);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// Access is asked of what the path's links lead to, as access() asks it.
TEST_F(Door, AccessIsAskedOfWhatALinkNames) {
  root_.WriteFile("program", "#!/bin/sh\n");
  root_.WriteFile("text", "x");
  ASSERT_EQ(chmod(root_.Join("program").c_str(), 0700), 0);
  ASSERT_EQ(chmod(root_.Join("text").c_str(), 0644), 0);
  Link("program", "run");
  EXPECT_EQ(TBCheckAccess(root_.Join("run").c_str(), X_OK), noErr);
  EXPECT_EQ(TBCheckAccess(root_.Join("text").c_str(), X_OK), accessRefusedErr);
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(TBCheckAccess(root_.Join("text").c_str(), F_OK), noErr);
  EXPECT_EQ(TBCheckAccess(root_.Join("missing").c_str(), F_OK), fnfErr);
}

// A folder's items in the order of their names, each with its own stat:
// a link is listed as a link and what it names is not looked at.
TEST_F(Door, ListingGivesEachItemsOwnStatInNameOrder) {
  root_.WriteFile("f/b", "x");
  root_.WriteFile("f/a", "xy");
  Folder("f/c");
  Link("/nowhere", "f/B");
  Link("f", "tof");
  std::vector<TBFolderItem> items;
  ASSERT_EQ(TBListFolder(root_.Join("tof").c_str(), &items), noErr) << "the folder's own path may go through a link";
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].name, "B");
  EXPECT_TRUE(S_ISLNK(items[0].st.st_mode));
  EXPECT_EQ(items[1].name, "a");
  EXPECT_EQ(items[1].st.st_size, 2);
  EXPECT_EQ(items[2].name, "b");
  EXPECT_EQ(items[3].name, "c");
  EXPECT_TRUE(S_ISDIR(items[3].st.st_mode));
  for (const TBFolderItem& item : items) EXPECT_TRUE(item.usable) << item.name;
  EXPECT_EQ(TBListFolder(root_.Join("f/a").c_str(), &items), dirNFErr);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(TBListFolder(root_.Join("missing").c_str(), &items), fnfErr);
}

// A new file is made only where nothing stands, a link there included
// (what the link names is not made), with the mode asked less the umask.
TEST_F(Door, ANewFileIsMadeOnlyAtAFreeName) {
  root_.WriteFile("taken", "keep");
  Link(root_.Join("target"), "dangling");
  const mode_t mask = umask(022);
  int fd = -1;
  ASSERT_EQ(TBCreateNewFile(root_.Join("new").c_str(), O_WRONLY, 0666, &fd), noErr);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(write(fd, "made", 4), 4);
  EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  close(fd);
  struct stat st {};
  ASSERT_EQ(lstat(root_.Join("new").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(root_.ReadFile("new"), "made");
  for (const char* name : {"taken", "dangling", "new"}) {
    EXPECT_EQ(TBCreateNewFile(root_.Join(name).c_str(), O_WRONLY, 0600, &fd), dupFNErr) << name;
    EXPECT_EQ(errno, EEXIST) << name;
    EXPECT_EQ(fd, -1) << name;
  }
  EXPECT_FALSE(Exists("target")) << "made through the link";
  EXPECT_EQ(root_.ReadFile("taken"), "keep");
  EXPECT_EQ(TBCreateNewFile(root_.Join("missing/new").c_str(), O_WRONLY, 0600, &fd), fnfErr);
  umask(mask);
}

TEST_F(Door, ATemporaryFolderTakesANameOfItsOwn) {
  std::string first = root_.Join("run-XXXXXX"), second = first;
  ASSERT_EQ(TBMakeTemporaryFolder(&first), noErr);
  ASSERT_EQ(TBMakeTemporaryFolder(&second), noErr);
  EXPECT_NE(first, second);
  for (const std::string& made : {first, second}) {
    EXPECT_EQ(made.compare(0, made.size() - 6, root_.Join("run-")), 0) << made;
    EXPECT_NE(made, root_.Join("run-XXXXXX"));
    struct stat st {};
    ASSERT_EQ(lstat(made.c_str(), &st), 0) << made;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  std::string bad = root_.Join("run-XXXX");
  EXPECT_EQ(TBMakeTemporaryFolder(&bad), paramErr);
  std::string nowhere = root_.Join("missing/run-XXXXXX");
  EXPECT_EQ(TBMakeTemporaryFolder(&nowhere), fnfErr);
  EXPECT_EQ(nowhere, root_.Join("missing/run-XXXXXX"));
}

TEST_F(Door, ARenameNeverTakesATakenName) {
  root_.WriteFile("a", "A");
  root_.WriteFile("b", "B");
  Folder("sub");
  Link("a", "link");
  EXPECT_EQ(TBRenameItem(root_.Join("a").c_str(), root_.Join("b").c_str()), dupFNErr);
  EXPECT_EQ(root_.ReadFile("b"), "B");
  EXPECT_EQ(TBRenameItem(root_.Join("a").c_str(), root_.Join("sub/a2").c_str()), noErr);
  EXPECT_EQ(root_.ReadFile("sub/a2"), "A");
  EXPECT_FALSE(Exists("a"));
  // A link is renamed itself.
  EXPECT_EQ(TBRenameItem(root_.Join("link").c_str(), root_.Join("link2").c_str()), noErr);
  char target[8]{};
  EXPECT_EQ(readlink(root_.Join("link2").c_str(), target, sizeof target), 1);
  EXPECT_EQ(TBRenameItem(root_.Join("a").c_str(), root_.Join("c").c_str()), fnfErr);
}

TEST_F(Door, RemovingAnItemRemovesTheLinkNotWhatItNames) {
  root_.WriteFile("file", "x");
  root_.WriteFile("full/inside", "x");
  Folder("empty");
  Link("full", "link");
  EXPECT_EQ(TBRemoveItem(root_.Join("link").c_str()), noErr);
  EXPECT_FALSE(Exists("link"));
  EXPECT_EQ(root_.ReadFile("full/inside"), "x");
  EXPECT_EQ(TBRemoveItem(root_.Join("file").c_str()), noErr);
  EXPECT_EQ(TBRemoveItem(root_.Join("empty").c_str()), noErr);
  EXPECT_EQ(TBRemoveItem(root_.Join("full").c_str()), fBsyErr);
  EXPECT_TRUE(Exists("full/inside"));
  EXPECT_EQ(TBRemoveItem(root_.Join("file").c_str()), fnfErr);
  EXPECT_EQ(Names(""), std::vector<std::string>{"full"});
}

// A tree goes with everything in it, and every link in it goes as a link:
// the folder and the file they name outside the tree stay whole.
TEST_F(Door, RemovingATreeNeverFollowsALinkInIt) {
  root_.WriteFile("outside/folder/keep", "keep");
  root_.WriteFile("outside/file", "keep");
  root_.WriteFile("tree/a/b/file", "x");
  ASSERT_EQ(mkfifo(root_.Join("tree/a/fifo").c_str(), 0600), 0);
  Link(root_.Join("outside/folder"), "tree/tofolder");
  Link(root_.Join("outside/file"), "tree/a/tofile");
  Link("../..", "tree/a/b/up");
  Link("tree", "totree");
  EXPECT_EQ(TBRemoveTree(root_.Join("totree").c_str()), noErr) << "a link given is removed as a link";
  EXPECT_TRUE(Exists("tree/a/b/file"));
  EXPECT_EQ(TBRemoveTree(root_.Join("tree").c_str()), noErr);
  EXPECT_FALSE(Exists("tree"));
  EXPECT_EQ(root_.ReadFile("outside/folder/keep"), "keep");
  EXPECT_EQ(root_.ReadFile("outside/file"), "keep");
  EXPECT_EQ(Names(""), std::vector<std::string>{"outside"});
  root_.WriteFile("single", "x");
  EXPECT_EQ(TBRemoveTree(root_.Join("single").c_str()), noErr);
  EXPECT_EQ(TBRemoveTree(root_.Join("single").c_str()), fnfErr);
}

TEST_F(Door, FreeSpaceIsThatOfTheItemsFileSystem) {
  UInt64 available = 0;
  ASSERT_EQ(TBFreeSpace(root_.path().c_str(), &available), noErr);
  EXPECT_GT(available, 0u);
  EXPECT_EQ(TBFreeSpace(root_.Join("missing").c_str(), &available), fnfErr);
}

// Another user's items in a shared folder (sticky and writable by all), as
// another account plants them: root's calls neither follow, list, rename
// nor remove them, whatever their kind, and a link of theirs at a folder on
// the way leaves what it names (root's private folder) untouched. The same
// items in a folder writable by all that is not sticky, or of the shared
// folder's owner, are used as any. Giving items to another account needs
// root.
TEST_F(Door, AnotherAccountsItemsInASharedFolderAreNeitherListedMovedNorRemoved) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another account's items needs root";
  const passwd* nobody = getpwnam("nobody");
  const uid_t kOther = nobody ? nobody->pw_uid : 65534;
  const struct {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner;
    bool used;
  } cases[] = {
      {"a shared folder", 01777, 0, false},
      {"a shared folder of the other account's own", 01777, kOther, true},
      {"a folder writable by all, not sticky", 0777, 0, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string where = "shared" + std::to_string(++n), shared = root_.Join(where);
    Folder(where, c.folderMode);
    ASSERT_EQ(chown(shared.c_str(), c.folderOwner, 0), 0);
    // Root's private folder, which the other account's link names.
    root_.WriteFile(where + "-private/keep", "root's");
    Folder(where + "/myfolder");
    root_.WriteFile(where + "/my1", "mine");
    root_.WriteFile(where + "/my2", "mine");
    root_.WriteFile(where + "/file", "theirs");
    Folder(where + "/folder", 0755);
    root_.WriteFile(where + "/folder/inside", "theirs");
    ASSERT_EQ(mkfifo((shared + "/fifo").c_str(), 0666), 0);
    Link(shared + "-private", where + "/link");
    for (const char* item : {"file", "folder", "folder/inside", "fifo", "link"})
      ASSERT_EQ(lchown((shared + "/" + item).c_str(), kOther, kOther), 0) << item;

    const OSErr item = c.used ? noErr : fileRefusedErr, link = c.used ? noErr : linkRefusedErr;
    struct stat st {};
    EXPECT_EQ(TBStatItem((shared + "/file").c_str(), false, &st), item);
    EXPECT_EQ(TBStatItem((shared + "/fifo").c_str(), true, &st), item) << "a FIFO is looked at, never opened";
    EXPECT_EQ(TBStatItem((shared + "/link").c_str(), false, &st), link);
    EXPECT_EQ(TBStatItem((shared + "/link/keep").c_str(), false, &st), link);
    std::vector<TBFolderItem> items;
    EXPECT_EQ(TBListFolder((shared + "/folder").c_str(), &items), item);
    EXPECT_EQ(TBListFolder((shared + "/link").c_str(), &items), link);
    EXPECT_EQ(items.empty(), !c.used);
    ASSERT_EQ(TBListFolder(shared.c_str(), &items), noErr);
    for (const TBFolderItem& listed : items)
      EXPECT_EQ(listed.usable, c.used || listed.name.rfind("my", 0) == 0) << listed.name;
    for (const auto& [made, refusal] : {std::pair{"/link/new", link}, {"/folder/new", item}}) {
      int fd = -1;
      EXPECT_EQ(TBCreateNewFile((shared + made).c_str(), O_WRONLY, 0600, &fd), refusal) << made;
      if (fd >= 0) close(fd);
    }
    std::string temporary = shared + "/link/run-XXXXXX";
    EXPECT_EQ(TBMakeTemporaryFolder(&temporary), link);
    UInt64 available = 0;
    EXPECT_EQ(TBFreeSpace((shared + "/link").c_str(), &available), link);
    EXPECT_EQ(TBCheckAccess((shared + "/link/keep").c_str(), F_OK), link);
    // Neither moved nor taken over: from their name, to it, nor through
    // their link.
    EXPECT_EQ(TBRenameItem((shared + "/file").c_str(), (shared + "/myfolder/file").c_str()), item);
    EXPECT_EQ(TBRenameItem((shared + "/my1").c_str(), (shared + "/link/moved").c_str()), link);
    EXPECT_EQ(TBRenameItem((shared + "/my2").c_str(), (shared + "/folder/moved").c_str()), item);
    if (!c.used) {
      EXPECT_EQ(TBRemoveItem((shared + "/file").c_str()), item);
      EXPECT_EQ(TBRemoveItem((shared + "/fifo").c_str()), item);
      EXPECT_EQ(TBRemoveItem((shared + "/link").c_str()), link);
      EXPECT_EQ(TBRemoveItem((shared + "/link/keep").c_str()), link);
      EXPECT_EQ(TBRemoveTree((shared + "/link").c_str()), link);
      EXPECT_EQ(TBRemoveTree((shared + "/link/keep").c_str()), link);
      EXPECT_EQ(TBRemoveTree((shared + "/folder").c_str()), item);
      for (const char* kept : {"file", "fifo", "link", "folder/inside"})
        EXPECT_TRUE(Exists(where + "/" + kept)) << kept;
    } else {
      EXPECT_EQ(TBRemoveItem((shared + "/link/keep").c_str()), noErr);
      EXPECT_EQ(TBRemoveTree((shared + "/folder").c_str()), noErr);
      EXPECT_FALSE(Exists(where + "/folder"));
    }
    EXPECT_EQ(Exists(where + "-private/keep"), !c.used);
  }
}

// A tree of root's holding a shared folder where another account put items:
// theirs stay, with the folders above them; everything else goes.
TEST_F(Door, RemovingATreeLeavesAnotherAccountsItemsInASharedFolderOfIt) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another account's items needs root";
  const passwd* nobody = getpwnam("nobody");
  const uid_t kOther = nobody ? nobody->pw_uid : 65534;
  root_.WriteFile("tree/mine", "x");
  root_.WriteFile("tree/kept/shared/theirs/file", "theirs");
  root_.WriteFile("tree/kept/shared/myfile", "mine");
  root_.WriteFile("tree/kept/shared/mine/file", "mine");
  ASSERT_EQ(chmod(root_.Join("tree/kept/shared").c_str(), 01777), 0);
  for (const char* item : {"theirs", "theirs/file"})
    ASSERT_EQ(lchown(root_.Join(std::string("tree/kept/shared/") + item).c_str(), kOther, kOther), 0);
  Link(root_.Join("tree/kept/shared/theirs"), "tree/tolink");
  EXPECT_EQ(TBRemoveTree(root_.Join("tree").c_str()), fileRefusedErr);
  EXPECT_EQ(root_.ReadFile("tree/kept/shared/theirs/file"), "theirs");
  EXPECT_EQ(Names("tree"), std::vector<std::string>{"kept"});
  EXPECT_EQ(Names("tree/kept/shared"), std::vector<std::string>{"theirs"});
}

}  // namespace
