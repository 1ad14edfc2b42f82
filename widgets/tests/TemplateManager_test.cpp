// SPDX-License-Identifier: GPL-3.0-or-later
// The template manager on a template tree under the test's maker folder:
// the model folder found by its code in any case, consecutive templates
// listed, versions of the kind folder, names and icons from the per-model
// file, and the icon file of the nearest version.
#include <gtest/gtest.h>
#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <testsupport/DialogResources.h>
#include <testsupport/IconFiles.h>
#include <testsupport/WindowPixels.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/IconServices.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/Resources.h>
#include <widgetry/TemplateManager.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

namespace templatemanager_test {

// Each icon file in a colour of its own, so that a registered icon tells
// which file it came from.
const std::map<std::string, UInt32> kIconColours{
    {"Slides.icns", 0xFF0000}, {"Prints 3.icns", 0x00FF00}, {"Prints.icns", 0x0000FF}, {"Slides 2.icns", 0xFFFF00}};

// The file an icon was registered from, by the colour it draws.
std::string FileOf(IconRef icon) {
  // Plots the icon into a 16 by 16 offscreen world and reads one pixel back, so the answer rests
  // on what is drawn and not on what the template manager reports.
  GWorldPtr world = nullptr;
  const Rect r{0, 0, 16, 16};
  if (NewGWorld(&world, 32, &r, nullptr, nullptr, 0) != noErr) return "no world";
  CGrafPtr port = nullptr;
  // The current port and device are saved here and set again before the world is disposed;
  // otherwise later drawing would go to a port that no longer exists.
  GDHandle device = nullptr;
  GetGWorld(&port, &device);
  SetGWorld(world, nullptr);
  // This answer stays when plotting fails, and also when the pixel matches no colour in
  // kIconColours.
  std::string found = "no icon";
  if (PlotIconRef(&r, kAlignNone, kTransformNone, kIconServicesNormalUsageFlag, icon) == noErr) {
    RGBColor c{};
    GetCPixel(8, 8, &c);
    // RGBColor holds 16 bits a channel, so the high bytes are packed into 0xRRGGBB: red 0xFFFF,
    // green 0 and blue 0 give 0xFF0000, which is Slides.icns.
    const UInt32 colour = UInt32(c.red >> 8) << 16 | UInt32(c.green >> 8) << 8 | UInt32(c.blue >> 8);
    for (const auto& [name, itsColour] : kIconColours)
      if (itsColour == colour) found = name;
  }
  SetGWorld(port, device);
  DisposeGWorld(world);
  return found;
}

// The file of the icon registered for a template's type ("none" when none is).
std::string RegisteredFile(OSType type) {
  IconRef icon = nullptr;
  if (GetIconRef(kOnSystemDisk, kTemplateIconCreator, type, &icon) != noErr) return "none";
  const std::string file = FileOf(icon);
  // GetIconRef added a reference. Without this release the lookup itself would keep the icon
  // alive, and the tests that expect an IconRef to become invalid would fail.
  ReleaseIconRef(icon);
  return file;
}

// A Pascal string has its length in byte 0 and its characters after it, so an empty one gives an
// empty std::string.
std::string Text(const unsigned char* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

class TemplateManagerTest : public testsupport::TempRootTest {
 protected:
  // Builds two model folders: 05a0 with the templates under test, and 0123 with a single one. The
  // names file is left out, so a test that needs names calls WriteNames itself.
  void SetUp() override {
    framework_ = testsupport::OpenFrameworkResources();
    ASSERT_GT(framework_, 0);
    BaseModule_Init(nullptr, nullptr, framework_, 0, nullptr);
    model_ = "Local/Library/Application Support/Korvessa/Templates/05a0 Film Scanner/";
    root_.WriteFile("Local/Library/Application Support/Korvessa/Templates/0123 Other/Positive/1", "t");
    // Number 3 is left out of Positive on purpose: the count has to stop at 2 although a file
    // named 4 exists.
    for (const char* file : {"Positive/1", "Positive/2", "Positive/4", "Positive 2/1", "Positive 3/1"})
      root_.WriteFile(model_ + file, "template");
    // After this the model has the kind folders Positive and Positive 2, so the highest version to
    // be found is 2.
    std::filesystem::remove_all(root_.Join(model_ + "Positive 3"));
    // Slides 2.icns has a colour in the map but is not written here; the test that needs it adds
    // it.
    for (const char* icon : {"Slides.icns", "Prints 3.icns", "Prints.icns"}) WriteIcon(icon);
  }
  void TearDown() override {
    // Registrations belong to the process and not to the temporary folder, so one left behind
    // could answer a later test that expects "none". Five rounds are enough, because TMPLIconType
    // gives tmp1 to tmp4 and then tmp5 for other numbers.
    for (SInt16 n = 1; n <= 5; ++n) UnregisterIconRef(kTemplateIconCreator, TMPLIconType(n));
    // TearDown also runs when the assertion in SetUp failed, and then there is no file to close.
    if (framework_ > 0) CloseResFile(framework_);
  }
  // The name must be a key of kIconColours, since at() throws for any other. The file gets one 16
  // by 16 element in that colour, which FileOf later recognises.
  void WriteIcon(const std::string& name) {
    root_.WriteFile(model_ + name,
                    testsupport::IconFamilyBytes({{FourCC("is32"), testsupport::PackedIconElement(16, kIconColours.at(name))}}));
  }
  void WriteNames() {
    // An STR# list is a big-endian 16-bit count followed by Pascal strings. The explicit length 2
    // is needed because the count starts with a zero byte, at which a plain C string would end.
    // String 1 names template 1 and string 2 names template 2.
    const std::string list = std::string("\0\2", 2) + "\6Slides" + "\6Prints";
    ASSERT_EQ(testsupport::WriteResourceFile(root_.Join(model_ + "Template Names.rsrc"), {{FourCC("STR#"), 17461, "", list}}),
              noErr);
  }
  // The list of the asked version, disposed with its icons.
  struct List {
    TemplateInfo** info = nullptr;
    // Runs at the end of the test's scope, before TearDown. A failed or refused request leaves
    // info null, and then there is nothing to free.
    ~List() {
      if (!info) return;
      // Template numbers start at 1 and entries at 0. The icons have to go before the handle,
      // because the IconRefs are stored in its block.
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
  // Relative to the test's root and ending in a slash, so that file names can be appended
  // directly.
  std::string model_;
};

TEST_F(TemplateManagerTest, ConsecutiveTemplatesAreListedWithNamesAndIcons) {
  WriteNames();
  List list;
  // Reading the names means opening another resource file; the caller's current one must be back
  // in place after the call.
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
  // The icon is checked twice: through the reference in the entry, and through the system's
  // registration under the template's type.
  EXPECT_EQ(FileOf(info.entries[0].icon), "Slides.icns");
  EXPECT_EQ(RegisteredFile(FourCC("tmp1")), "Slides.icns");
  EXPECT_EQ(RegisteredFile(FourCC("tmp2")), "Prints.icns");
  // An FSSpec with an empty name stands for the directory itself, so this shows that vRefNum and
  // dirID point at the model folder and not at Positive. The path comes back without the slash
  // that model_ ends in.
  FSSpec model{info.vRefNum, info.dirID, {}};
  EXPECT_EQ(PathOf(model), root_.Join(model_.substr(0, model_.size() - 1)));
}

TEST_F(TemplateManagerTest, DisposingTheListFreesItsIconsAndADamagedIconIsLeftOut) {
  WriteNames();
  // Replaces the good icon file from SetUp, so the second name still has a file but no icon can be
  // made from it.
  root_.WriteFile(model_ + "Prints.icns", "not an icon family");
  IconRef first = nullptr;
  {
    List list;
    ASSERT_EQ(TMPLGetInfo(0x5A0, 1, &list.info), 1);
    EXPECT_EQ((*list.info)->count, 2);
    // Copied out of the list because the handle is gone once the inner scope ends; only the
    // reference's value is tested afterwards.
    first = (*list.info)->entries[0].icon;
    EXPECT_TRUE(IsValidIconRef(first));
    EXPECT_EQ((*list.info)->entries[1].icon, nullptr);
    EXPECT_EQ(Text((*list.info)->entries[1].name), "Prints") << "the entry stays without its icon";
  }
  EXPECT_FALSE(IsValidIconRef(first));
  EXPECT_EQ(RegisteredFile(FourCC("tmp1")), "none");
}

TEST_F(TemplateManagerTest, AVersionAboveTheFoundOnesTakesTheHighest) {
  WriteNames();
  WriteIcon("Slides 2.icns");
  List list;
  // Version 3 is asked for and 2 is the highest there. Positive 2 holds one template, which gives
  // a count of 1 instead of the 2 in Positive.
  ASSERT_EQ(TMPLGetInfo(0x5A0, 1, 3, &list.info), 1);
  EXPECT_EQ((*list.info)->versions, 2);
  EXPECT_EQ((*list.info)->count, 1);
  EXPECT_EQ(PathOf((*list.info)->entries[0].file), root_.Join(model_ + "Positive 2/1"));
  EXPECT_EQ(RegisteredFile(FourCC("tmp1")), "Slides 2.icns");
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
  // The search goes down from the asked version and never up: Prints at 4 finds 3, but at 2 it
  // falls back to the file without a number although Prints 3.icns exists. A name with colons, the
  // path separator of classic Mac OS, is answered as not found even though Slides.icns is there.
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
    // Template number 7 is above 4, so its icon is registered under the shared type tmp5.
    const OSErr err = TMPLRegisterTemplateIconRef(&model, name, 7, c.version, &icon);
    if (c.found) {
      EXPECT_EQ(err, noErr) << c.name << " " << c.version;
      EXPECT_EQ(RegisteredFile(FourCC("tmp5")), c.found) << c.name << " " << c.version;
      // Removes the registration before the next row, which would otherwise find this row's icon
      // under tmp5.
      EXPECT_EQ(UnTMPLRegisterTemplateIconRef(7, &icon), noErr);
      EXPECT_EQ(icon, nullptr);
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
  // The icon files are on disk, but they are looked up by template name, so without names there
  // are no icons either.
  EXPECT_EQ((*list.info)->entries[0].name[0], 0);
  EXPECT_EQ((*list.info)->entries[0].icon, nullptr);
  EXPECT_EQ(RegisteredFile(FourCC("tmp1")), "none");
}

TEST_F(TemplateManagerTest, AskingAnswersWhetherTheKindFolderExists) {
  // With a null third argument no list is made, and the result alone tells whether the folder was
  // found.
  EXPECT_EQ(TMPLGetInfo(0x5A0, 1, nullptr), 1);
  EXPECT_EQ(TMPLGetInfo(0x5A0, 2, nullptr), 0) << "no Negative folder";
  EXPECT_EQ(TMPLGetInfo(0x123, 0, nullptr), 1) << "any kind but 2 is kind 1";
  EXPECT_EQ(TMPLGetInfo(0x124, 1, nullptr), 0);
  // Starts from a non-null value to prove that a failed request sets the pointer to null itself.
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
  // The old text shows that a found string replaces the buffer; the later request for string 9
  // fails and must leave "Templates" in it.
  Str255 text = "\3old";
  EXPECT_EQ(TMPLGetString(text, 17460, 1), 1);
  EXPECT_EQ(Text(text), "Templates");
  EXPECT_EQ(TMPLGetString(text, 17460, 9), 0);
  EXPECT_EQ(Text(text), "Templates");
}

// A dialog whose item 1 is a bevel button, as the settings-context dialogs
// show a template's icon.
TEST_F(TemplateManagerTest, ATemplateIconIsShownOnADialogItem) {
  TBUITestSession session;
  using dlgtest::Word;
  // The bytes of a CNTL resource in order: bounds, value, visible flag with a filler byte,
  // maximum, minimum, procedure ID, a four-byte reference constant and an empty title.
  const std::string bevel = dlgtest::RectBytes(Rect{0, 0, 48, 48}) + Word(0) + char(1) + '\0' + Word(0) + Word(0) +
                            Word(kControlBevelButtonNormalBevelProc) + std::string(4, '\0') + '\0';
  const std::string path = root_.Join("items.rsrc");
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("CNTL"), 700, "", bevel}}), noErr);
  // The file has to be open while the dialog is built, because item 1 refers to control resource
  // 700 in it.
  const SInt16 items = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(items, 0);
  const Rect bounds{80, 80, 180, 300};
  DialogRef dialog = NewDialog(nullptr, &bounds, dlgtest::PStr("Templates"), true, movableDBoxProc, kFirstWindowOfClass,
                               false, 0,
                               dlgtest::BytesHandle(dlgtest::Ditl({{kResourceControlDialogItem, Rect{20, 20, 68, 68}, "", 700},
                                                                   {statText, Rect{36, 80, 56, 200}, "Slides"}})));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(TMPLSetUpTemplateItemIcon(dialog, 1, 1), noSuchIconErr) << "nothing registered yet";

  FSSpec model{};
  ASSERT_EQ(PathToFSSpec(root_.Join(model_ + "Slides.icns").c_str(), &model), noErr);
  ASSERT_EQ(SJFMMakeDirFSSp(&model), noErr);
  FSSpec folder{model.vRefNum, model.parID, {}};
  Str255 name = "\6Slides";
  IconRef icon = nullptr;
  ASSERT_EQ(TMPLRegisterTemplateIconRef(&folder, name, 1, &icon), noErr);
  ASSERT_EQ(TMPLSetUpTemplateItemIcon(dialog, 1, 1), noErr);
  // Item 1 spans 20 to 68 both ways, so 44 is its centre.
  EXPECT_EQ(testsupport::WindowPixel(GetDialogWindow(dialog), 44, 44), kIconColours.at("Slides.icns"));
  EXPECT_EQ(TBUITestSaveWindowPNG(GetDialogWindow(dialog), TBUITestPicturePath("template_icon").c_str()), noErr);
  // The button holds the icon it shows; the dialog lets it go.
  EXPECT_EQ(UnTMPLRegisterTemplateIconRef(1, &icon), noErr);
  // The test has given up its registration by now, so the one owner left must be the button.
  UInt16 owners = 0;
  ControlRef button = nullptr;
  ASSERT_EQ(GetDialogItemAsControl(dialog, 1, &button), noErr);
  ControlButtonContentInfo content{};
  ASSERT_EQ(GetControlData(button, 0, kControlBevelButtonContentTag, sizeof content, &content, nullptr), noErr);
  ASSERT_EQ(GetIconRefOwners(static_cast<IconRef>(content.u.iconRef), &owners), noErr);
  EXPECT_EQ(owners, 1);
  DisposeDialog(dialog);
  // content is a local copy, so the reference's value can still be tested after the button is
  // gone.
  EXPECT_FALSE(IsValidIconRef(static_cast<IconRef>(content.u.iconRef)));
  CloseResFile(items);
}

}  // namespace templatemanager_test
