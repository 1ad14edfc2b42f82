// The template manager on a template tree under the test's maker folder:
// the model folder found by its code in any case, consecutive templates
// listed, versions of the kind folder, names and icons from the per-model
// file, and the icon file of the nearest version.
#include <gtest/gtest.h>
#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <widgetry/TemplateManager.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace templatemanager_test {

// Icon Services that record what was registered: the file's leaf name by type.
std::map<OSType, std::string> gRegistered;
OpaqueIconRef* const kIcon = reinterpret_cast<OpaqueIconRef*>(0x1234);

OSErr Register(OSType creator, OSType type, const FSSpec* file, OpaqueIconRef** icon) {
  EXPECT_EQ(creator, FourCC("zrQ5"));
  gRegistered[type] = std::string(reinterpret_cast<const char*>(file->name + 1), file->name[0]);
  *icon = kIcon;
  return noErr;
}
OSErr Unregister(OSType, OSType type) { return gRegistered.erase(type) ? noErr : fnfErr; }
void Release(OpaqueIconRef*) {}
const TemplateIconServices kServices{Register, Unregister, Release, nullptr};

std::string Text(const unsigned char* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

class TemplateManagerTest : public testsupport::TempRootTest {
 protected:
  void SetUp() override {
    framework_ = testsupport::OpenFrameworkResources();
    ASSERT_GT(framework_, 0);
    BaseModule_Init(nullptr, nullptr, framework_, 0, nullptr);
    gRegistered.clear();
    TMPLSetIconServices(&kServices);
    model_ = "Local/Library/Application Support/Korvessa/Templates/05a0 Film Scanner/";
    root_.WriteFile("Local/Library/Application Support/Korvessa/Templates/0123 Other/Positive/1", "t");
    for (const char* file : {"Positive/1", "Positive/2", "Positive/4", "Positive 2/1", "Positive 3/1"})
      root_.WriteFile(model_ + file, "template");
    std::filesystem::remove_all(root_.Join(model_ + "Positive 3"));
    root_.WriteFile(model_ + "Slides.icns", "icon");
    root_.WriteFile(model_ + "Prints 3.icns", "icon");
    root_.WriteFile(model_ + "Prints.icns", "icon");
  }
  void TearDown() override {
    TMPLSetIconServices(nullptr);
    if (framework_ > 0) CloseResFile(framework_);
  }
  void WriteNames() {
    const std::string list = std::string("\0\2", 2) + "\6Slides" + "\6Prints";
    ASSERT_EQ(testsupport::WriteResourceFile(root_.Join(model_ + "Template Names.rsrc"), {{FourCC("STR#"), 17461, "", list}}),
              noErr);
  }
  // The list of the asked version, disposed with its icons.
  struct List {
    TemplateInfo** info = nullptr;
    ~List() {
      if (!info) return;
      for (SInt16 n = 1; n <= (*info)->count; ++n) UnTMPLRegisterTemplateIconRef(n, &(*info)->entries[n - 1].icon);
      DisposeHandle(reinterpret_cast<Handle>(info));
    }
  };
  std::string PathOf(const FSSpec& spec) {
    std::string path;
    FSSpecToPath(&spec, &path);
    return path;
  }

  SInt16 framework_ = -1;
  std::string model_;
};

TEST_F(TemplateManagerTest, ConsecutiveTemplatesAreListedWithNamesAndIcons) {
  WriteNames();
  List list;
  const SInt16 saved = CurResFile();
  ASSERT_EQ(TMPLGetInfo(0x5A0, 1, &list.info), 1);
  EXPECT_EQ(CurResFile(), saved);
  const TemplateInfo& info = **list.info;
  EXPECT_EQ(info.count, 2) << "4 without 3 is not listed";
  EXPECT_EQ(info.versions, 2) << "version 3 is missing, so version 4 is not looked for";
  EXPECT_EQ(PathOf(info.entries[0].file), root_.Join(model_ + "Positive/1"));
  EXPECT_EQ(PathOf(info.entries[1].file), root_.Join(model_ + "Positive/2"));
  EXPECT_EQ(Text(info.entries[0].name), "Slides");
  EXPECT_EQ(Text(info.entries[1].name), "Prints");
  EXPECT_EQ(info.entries[0].icon, kIcon);
  EXPECT_EQ(gRegistered,
            (std::map<OSType, std::string>{{FourCC("tmp1"), "Slides.icns"}, {FourCC("tmp2"), "Prints.icns"}}));
  FSSpec model{info.vRefNum, info.dirID, {}};
  EXPECT_EQ(PathOf(model), root_.Join(model_.substr(0, model_.size() - 1)));
}

TEST_F(TemplateManagerTest, AVersionAboveTheFoundOnesTakesTheHighest) {
  WriteNames();
  root_.WriteFile(model_ + "Slides 2.icns", "icon");
  List list;
  ASSERT_EQ(TMPLGetInfo(0x5A0, 1, 3, &list.info), 1);
  EXPECT_EQ((*list.info)->versions, 2);
  EXPECT_EQ((*list.info)->count, 1);
  EXPECT_EQ(PathOf((*list.info)->entries[0].file), root_.Join(model_ + "Positive 2/1"));
  EXPECT_EQ(gRegistered[FourCC("tmp1")], "Slides 2.icns");
}

TEST_F(TemplateManagerTest, IconsOfTheNearestVersionAreUsed) {
  FSSpec folder{};
  ASSERT_EQ(PathToFSSpec(root_.Join(model_ + "Slides.icns").c_str(), &folder), noErr);
  ASSERT_EQ(SJFMMakeDirFSSp(&folder), noErr);
  struct Case {
    const char* name;
    SInt16 version;
    const char* found;  // null: none
  };
  const Case cases[] = {{"Prints", 4, "Prints 3.icns"},
                        {"Prints", 2, "Prints.icns"},
                        {"Slides", 3, "Slides.icns"},
                        {"Missing", 1, nullptr},
                        {"::Slides", 1, nullptr}};
  for (const Case& c : cases) {
    FSSpec model{folder.vRefNum, folder.parID, {}};
    Str255 name;
    name[0] = UInt8(std::strlen(c.name));
    std::memcpy(name + 1, c.name, name[0]);
    OpaqueIconRef* icon = nullptr;
    gRegistered.clear();
    const OSErr err = TMPLRegisterTemplateIconRef(&model, name, 7, c.version, &icon);
    if (c.found) {
      EXPECT_EQ(err, noErr) << c.name << " " << c.version;
      EXPECT_EQ(gRegistered[FourCC("tmp5")], c.found) << c.name << " " << c.version;
    } else {
      EXPECT_EQ(err, fnfErr) << c.name;
      EXPECT_EQ(icon, nullptr);
    }
  }
}

TEST_F(TemplateManagerTest, WithoutTheNamesFileOnlyFilesAreListed) {
  List list;
  ASSERT_EQ(TMPLGetInfo(0x5A0, 1, 1, &list.info), 1);
  EXPECT_EQ((*list.info)->count, 2);
  EXPECT_EQ((*list.info)->entries[0].name[0], 0);
  EXPECT_EQ((*list.info)->entries[0].icon, nullptr);
  EXPECT_TRUE(gRegistered.empty());
}

TEST_F(TemplateManagerTest, AskingAnswersWhetherTheKindFolderExists) {
  EXPECT_EQ(TMPLGetInfo(0x5A0, 1, nullptr), 1);
  EXPECT_EQ(TMPLGetInfo(0x5A0, 2, nullptr), 0) << "no Negative folder";
  EXPECT_EQ(TMPLGetInfo(0x123, 0, nullptr), 1) << "any kind but 2 is kind 1";
  EXPECT_EQ(TMPLGetInfo(0x124, 1, nullptr), 0);
  TemplateInfo** info = reinterpret_cast<TemplateInfo**>(1);
  EXPECT_EQ(TMPLGetInfo(0x124, 1, &info), 0);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(TMPLGetInfo(0x5A0, 2, &info), 0);
  EXPECT_EQ(info, nullptr);
}

TEST_F(TemplateManagerTest, IconTypesAndStrings) {
  EXPECT_EQ(TMPLIconType(1), FourCC("tmp1"));
  EXPECT_EQ(TMPLIconType(4), FourCC("tmp4"));
  EXPECT_EQ(TMPLIconType(0), FourCC("tmp5"));
  EXPECT_EQ(TMPLIconType(9), FourCC("tmp5"));
  Str255 text = "\3old";
  EXPECT_EQ(TMPLGetString(text, 17460, 1), 1);
  EXPECT_EQ(Text(text), "Templates");
  EXPECT_EQ(TMPLGetString(text, 17460, 9), 0);
  EXPECT_EQ(Text(text), "Templates");
}

}  // namespace templatemanager_test
