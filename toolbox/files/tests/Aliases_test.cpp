// Alias files are symbolic links.
#include "FilesTestSupport.h"

#include <toolbox/Aliases.h>

#include <filesystem>

using filestest::PathOf;
using filestest::SpecOf;

namespace {

namespace fs = std::filesystem;

class Aliases : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    dir_ = fs::canonical(root_.path()).string();
    root_.WriteFile("target.icc", "profile");
    fs::create_directories(dir_ + "/Folder");
    fs::create_symlink("target.icc", dir_ + "/to file");
    fs::create_symlink(dir_ + "/Folder", dir_ + "/to folder");
    fs::create_symlink("to file", dir_ + "/to link");
    fs::create_symlink("nowhere", dir_ + "/dangling");
    fs::create_symlink("loop b", dir_ + "/loop a");
    fs::create_symlink("loop a", dir_ + "/loop b");
  }
  std::string dir_;
};

TEST_F(Aliases, LinksResolveToTheirTargets) {
  struct Case {
    std::string link;
    Boolean chains;
    std::string target;
    bool isFolder;
  };
  const Case cases[] = {
      {"to file", true, "target.icc", false},
      {"to folder", true, "Folder", true},
      {"to link", true, "target.icc", false},
      {"to link", false, "to file", false},
  };
  for (const Case& c : cases) {
    FSSpec spec = SpecOf(dir_ + "/" + c.link);
    Boolean isFolder = !c.isFolder, wasAliased = false;
    ASSERT_EQ(noErr, ResolveAliasFile(&spec, c.chains, &isFolder, &wasAliased)) << c.link;
    EXPECT_TRUE(wasAliased);
    EXPECT_EQ(c.isFolder, bool(isFolder)) << c.link;
    EXPECT_EQ(dir_ + "/" + c.target, PathOf(spec)) << c.link;
  }
}

TEST_F(Aliases, PlainItemsStayAndBrokenLinksFail) {
  FSSpec spec = SpecOf(dir_ + "/target.icc");
  Boolean isFolder = true, wasAliased = true;
  ASSERT_EQ(noErr, ResolveAliasFile(&spec, true, &isFolder, &wasAliased));
  EXPECT_FALSE(wasAliased);
  EXPECT_FALSE(isFolder);
  EXPECT_EQ(dir_ + "/target.icc", PathOf(spec));
  for (const char* broken : {"dangling", "loop a"}) {
    FSSpec link = SpecOf(dir_ + "/" + broken);
    EXPECT_EQ(fnfErr, ResolveAliasFile(&link, true, &isFolder, &wasAliased)) << broken;
  }
}

TEST_F(Aliases, LinksShowAsAliasFiles) {
  FSSpec spec = SpecOf(dir_ + "/to folder");
  FInfo info{};
  ASSERT_EQ(noErr, FSpGetFInfo(&spec, &info));
  EXPECT_TRUE(info.fdFlags & kIsAlias);
}

}  // namespace
