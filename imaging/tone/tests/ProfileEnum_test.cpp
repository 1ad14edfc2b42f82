// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ProfileEnum.h>

#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ColorFixture.h"

namespace profileenum_test {

using colortest::ColorTest;

// Checks how installed colour profiles are found, described and copied. EnumCMSProfiles fills a
// list of records chosen by kind, and ParseCM2ProfileToProfileInfo fills one record from a
// profile's header. The text tests cover the small converters, which write length-prefixed
// strings, and the record copy. The last test drives the folder walk directly with a search
// criterion and a handle that collects the matches. Whatever a call allocates belongs to the test,
// which must release it.
std::string Name(const FSSpec& s) { return std::string(reinterpret_cast<const char*>(s.name + 1), s.name[0]); }
// The first byte is the length and no closing zero is relied on, so the copy is bounded by p[0].
std::string Text(const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

class ProfileEnumTest : public ColorTest {
 protected:
  // The list holds plain pointers, so each record is disposed here, also when a test stops early,
  // before the base fixture is torn down.
  void TearDown() override {
    for (PROFILE_INFO* p : list_) DisposePtr(reinterpret_cast<Ptr>(p));
    ColorTest::TearDown();
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const PROFILE_INFO* p : list_) names.push_back(Name(p->file));
    return names;
  }
  ProfileInfoList list_;
};

TEST_F(ProfileEnumTest, KindsChooseTheProfiles) {
  // The extra profile sits in a subfolder, so finding it shows that the search goes below the
  // profiles folder.
  testsupport::WriteProfile(root_, std::string(testsupport::kProfilesFolder) + "/Sub/Printer.icc",
                            profilegen::CMYKOutputProfile());
  std::vector<std::string> all;
  for (const auto& p : profilegen::InstalledProfiles()) all.push_back(p.name);
  all.push_back("Printer.icc");
  const struct {
    SInt16 kind;
    std::vector<std::string> names;
  } cases[] = {
      {kCMListScanner, all},
      {kCMListDisplay, all},
      {kCMListCMYKOutput, {"OutputCMYK.PF", "Printer.icc"}},
      {kCMListRGBOutput, {"Display.PF", "OutputRGB.PF", "SRGB.PF"}},
      {104, {}},
  };
  // Both lists are sorted because the order of the search is not part of what is checked here.
  // Kind 104 selects nothing and still returns 0: an empty list is not an error.
  for (const auto& c : cases) {
    EXPECT_EQ(EnumCMSProfiles(&list_, c.kind, 0, 0), 0) << c.kind;
    std::vector<std::string> got = Listed(), want = c.names;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.kind;
    for (PROFILE_INFO* p : list_) DisposePtr(reinterpret_cast<Ptr>(p));
    // Without this, TearDown would dispose the same records a second time.
    list_.clear();
  }
  EXPECT_EQ(EnumCMSProfiles(nullptr, kCMListScanner, 0, 0), 0);
}

// A record that cannot be allocated stops the walk with 1.
TEST_F(ProfileEnumTest, OutOfMemoryStopsTheWalk) {
  // The margin leaves room for at most one record, so the walk has to fail on a later one at the
  // latest. A record made before the failure stays in the list and is released by TearDown.
  TBSetMemoryLimit(TBBytesInUse() + 64 + Size(sizeof(PROFILE_INFO)));
  EXPECT_EQ(EnumCMSProfiles(&list_, kCMListScanner, 0, 0), 1);
  TBSetMemoryLimit(0);
  EXPECT_LE(list_.size(), 1u);
}

TEST_F(ProfileEnumTest, DescriptionFromTheColorSyncHeader) {
  FSSpec spec = Profile("VG41TK.PF");
  PROFILE_INFO info;
  std::memset(&info, 0, sizeof info);
  ASSERT_EQ(ParseCM2ProfileToProfileInfo(&spec, &info), 0);
  EXPECT_EQ(Name(info.file), "VG41TK.PF");
  EXPECT_EQ(info.file.parID, spec.parID);
  EXPECT_STREQ(info.date, "6/15/2004");
  EXPECT_STREQ(info.colorSpace, "RGB ");
  EXPECT_EQ(info.deviceModel, 0x41);
  EXPECT_EQ(info.attributesLow, 1);
  EXPECT_EQ(info.deviceClass, FourCC("scnr"));
  EXPECT_STREQ(info.description, "Scanner 41 transparency");
  EXPECT_STREQ(info.manufacturer, "");  // the header's manufacturer code is 0
  EXPECT_STREQ(info.version, "4.3");
  EXPECT_STREQ(info.model, "0x00000041");
  FSSpec missing = Profile("Nope.PF");
  EXPECT_EQ(ParseCM2ProfileToProfileInfo(&missing, &info), kCMErrColorSyncProfile);
  // At 200 bytes the file is longer than the 128-byte ICC header, so a header can be read in full
  // and the refusal has to come from its content.
  root_.WriteFile("junk.icc", std::string(200, 'j'));
  FSSpec junk = Spec("junk.icc");
  EXPECT_EQ(ParseCM2ProfileToProfileInfo(&junk, &info), kCMErrColorSyncProfile);
}

TEST(ProfileTextTest, Conversions) {
  Str255 s;
  OSTypeToString(FourCC("RGB "), s);
  EXPECT_EQ(Text(s), "'RGB '");
  LongHexToString(255, s);
  EXPECT_EQ(Text(s), "0x000000FF");
  // The top bit is set, so this would come out wrong if the value were treated as negative.
  LongHexToString(0xDEADBEEF, s);
  EXPECT_EQ(Text(s), "0xDEADBEEF");
  // The first byte is the major number in hex digits, and the two digits of the second are the
  // minor and fix numbers, with a fix of 0 left out. The third byte picks the stage letter: 0x20
  // d, 0x40 a, 0x60 b, and none for 0xA0. The last byte follows it, so 0x02114003 reads 2.1.1a3.
  const struct {
    UInt32 version;
    const char* text;
  } versions[] = {
      {0x02100000, "2.1"},     {0x02114003, "2.1.1a3"}, {0x04300000, "4.3"},  {0x12000000, "12.0"},
      {0x02102000, "2.1d"},    {0x02106012, "2.1b12"},  {0x0210A000, "2.1"},  {0x02000030, "2.03"},
  };
  for (const auto& v : versions) {
    VersionToString(v.version, s);
    EXPECT_EQ(Text(s), v.text) << std::hex << v.version;
  }
}

TEST(ProfileTextTest, CopyProfileInfoCutsUnterminatedTexts) {
  PROFILE_INFO from, to;
  // The expected lengths, 63, 255, 7 and 143, are where each text must be cut so that a closing
  // zero follows; copying up to a terminator would run on into the next field.
  std::memset(&from, 'A', sizeof from);  // no text is terminated
  from.deviceModel = 0x35;
  from.attributesHigh = 2;
  from.attributesLow = 1;
  from.deviceClass = FourCC("scnr");
  from.file.vRefNum = -1;
  from.file.parID = 77;
  // The fill would otherwise leave a name length of 65, the code of 'A'.
  from.file.name[0] = 3;
  std::memset(&to, 0, sizeof to);
  EXPECT_EQ(CopyProfileInfo(&from, &to), 1);
  EXPECT_EQ(std::string(to.description), std::string(63, 'A'));
  EXPECT_EQ(std::string(to.model), std::string(255, 'A'));
  EXPECT_EQ(std::string(to.version), std::string(7, 'A'));
  EXPECT_EQ(std::string(to.date), std::string(143, 'A'));
  EXPECT_EQ(to.deviceModel, 0x35);
  EXPECT_EQ(to.attributesHigh, 2);
  EXPECT_EQ(to.attributesLow, 1);
  EXPECT_EQ(to.deviceClass, FourCC("scnr"));
  EXPECT_EQ(to.file.parID, 77);
  EXPECT_EQ(CopyProfileInfo(nullptr, &to), 0);
  EXPECT_EQ(CopyProfileInfo(&from, nullptr), 0);
}

// The walk searches every folder of a tree, and folders reached through a
// link, appending to one list.
TEST_F(ProfileEnumTest, TreeWalkAppendsEachFolder) {
  Open();
  const profilegen::Bytes display = profilegen::DisplayProfile();
  testsupport::WriteProfile(root_, "Tree/A/One.PF", display);
  testsupport::WriteProfile(root_, "Tree/A/Two.PF", display);
  testsupport::WriteProfile(root_, "Tree/B/C/Three.PF", display);
  testsupport::WriteProfile(root_, "Tree/B/Printer.PF", profilegen::CMYKOutputProfile());
  // The link makes folder A reachable twice, so One.PF and Two.PF are expected twice: 3 display
  // profiles plus 2 through the link make 5. Printer.PF is a CMYK output profile and fails the
  // class criterion.
  std::filesystem::create_directory_symlink(root_.Join("Tree/A"), root_.Join("Tree/Link"));
  SpSearchCriterion_t mntr;
  std::memset(&mntr, 0, sizeof mntr);
  mntr.criterion = SpSearchProfileClass;
  mntr.u.value = FourCC("mntr");
  // The handle starts out null and is passed by address, so the walk can create it at the first
  // match and append later folders to it.
  CMSProfilesDesc** list = nullptr;
  ProfileWalkContext ctx{&list, {1, &mntr, SInt32(sizeof mntr)}, kCMListDisplay, 0};
  FSSpec tree = Spec("Tree");
  ASSERT_EQ(FSpIterateDirectory(&tree, 0, myIterateProfileProc, &ctx), noErr);
  EXPECT_EQ(ctx.total, 5);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> names;
  for (SInt16 i = 0; i < (*list)->count; ++i) names.push_back(Name(CMSProfileAt(*list, i)->file));
  EXPECT_EQ(names, (std::vector<std::string>{"One.PF", "Two.PF", "Three.PF", "One.PF", "Two.PF"}));
  // The list is a handle, not a pointer block, so it is released with DisposeHandle.
  DisposeHandle(reinterpret_cast<Handle>(list));
}

}  // namespace profileenum_test
