// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/SettingsFiles.h>

#include "JobFilesFixture.h"

#include <testsupport/PascalStrings.h>

#include <toolbox/Endian.h>
#include <toolbox/Errors.h>

namespace {

using jobstest::FrameworkResources;
using testsupport::FromPStr;
using testsupport::PStr;

class SettingsFilesTest : public jobstest::JobServicesTest {
 protected:
  // An existing empty settings file.
  FSSpec NewFile(const std::string& name) {
    root_.WriteFile(name, "");
    return jobstest::SpecOf(root_.Join(name));
  }
  std::string Bytes(const std::string& name) { return root_.ReadFile(name); }
};

// Reads a signed big-endian number out of the file's bytes. The caller makes sure that four bytes
// follow the offset.
SInt32 Be32(const std::string& bytes, std::size_t at) { return be::GetS32(bytes.data() + at); }

TEST_F(SettingsFilesTest, FreshFileHoldsTableSettingsAndExternalArea) {
  const FSSpec file = NewFile("Scan 1.rsj");
  UISB block{};
  GetDefaultUISB(&block, 0, 0);
  Handle area = NewHandleClear(5);
  std::memcpy(*area, "abcde", 5);
  ASSERT_EQ(NSJUpdateSJDataBlockSizes(&file, kSJEntrySettings, SInt32(kUISBSize)), noErr);
  ASSERT_EQ(NSJWriteSJUSBSetting(&file, &block), noErr);
  ASSERT_EQ(NSJWriteSJExtBlockSettings(&file, area, 5), noErr);
  ASSERT_EQ(NSJUpdateSJDataBlockSizes(&file, kSJEntryExternal, 5), noErr);
  const std::string bytes = Bytes("Scan 1.rsj");
  // The size is the sum of the areas: 264 for the information block, 72 for the table, 3508 for
  // the settings, 36 for the preview description and 5 for the external area.
  ASSERT_EQ(bytes.size(), 3885u);
  EXPECT_EQ(bytes.substr(0, 264), std::string(264, '\0')) << "no information block yet";
  // The table starts at 264 with four bytes per entry: the settings size first, then the preview
  // at 268 and the external area at 272.
  EXPECT_EQ(Be32(bytes, 264), 3508);
  EXPECT_EQ(Be32(bytes, 268), 0);
  EXPECT_EQ(Be32(bytes, 272), 5);
  EXPECT_EQ(bytes.substr(336, 3508), std::string(reinterpret_cast<const char*>(block.bytes), 3508));
  // The external area is written at its fixed place even though no preview was stored, and the gap
  // before it reads as zeros.
  EXPECT_EQ(bytes.substr(3844, 36), std::string(36, '\0'));
  EXPECT_EQ(bytes.substr(3880), "abcde");

  // A preview description leaves the settings block and the area alone.
  SJ_Info info{};
  info.set32(sjinfo::kSignature, kSJInfoSignature);
  info.setS16(sjinfo::kModel, 0x30);
  SJ_PREVIEWIMAGE preview{};
  preview.setS16(sjpreview::kResolution, 75);
  ASSERT_EQ(NSJWriteSJInfoSetting(&file, &info), noErr);
  ASSERT_EQ(NSJWriteSJPrvImgSetting(&file, &preview), noErr);
  ASSERT_EQ(NSJUpdateSJDataBlockSizes(&file, kSJEntryPreview, kSJPreviewSize), noErr);
  const std::string after = Bytes("Scan 1.rsj");
  EXPECT_EQ(after.substr(0, 4), "kvsa");
  EXPECT_EQ(Be32(after, 268), 36);
  EXPECT_EQ(after.substr(336, 3508), bytes.substr(336, 3508));
  EXPECT_EQ(after.substr(3880), "abcde");
  PREVIEWHEADER header{};
  // The header is put together from two areas of the file: the resolution comes from the preview
  // description, the model from the information block.
  ASSERT_EQ(NSJGetPreviewHeader(&file, &header), noErr);
  EXPECT_EQ(header.resolution, 75);
  EXPECT_EQ(header.model, 0x30);

  UISB back{};
  ASSERT_EQ(NSJReadSJUSBSetting(&file, &back), noErr);
  EXPECT_EQ(CompareUISB(&back, &block, -1), 1);
  DisposeHandle(area);
  SJFDeleteExternalBlocks(&block);
}

TEST_F(SettingsFilesTest, AnotherVersionOrSizeCopiesNothing) {
  const FSSpec file = NewFile("Old.rsj");
  UISB stored{};
  GetDefaultUISB(&stored, 0, 0);
  stored.setS32(uisb::kVersion, 5);
  ASSERT_EQ(NSJWriteSJUSBSetting(&file, &stored), noErr);
  UISB target{};
  // A marker: together with the size that is still 0 it shows that a refused block leaves the
  // target untouched, not partly overwritten or set to defaults.
  target.setS16(uisb::kJobNumber, 77);
  EXPECT_EQ(NSJReadSJUSBSetting(&file, &target), fnfErr);
  EXPECT_EQ(target.s16(uisb::kJobNumber), 77);
  EXPECT_EQ(target.s16(uisb::kSize), 0);
  SJFDeleteExternalBlocks(&stored);
}

TEST_F(SettingsFilesTest, TableEntryOutsideTheTableChangesNothing) {
  const FSSpec file = NewFile("T.rsj");
  // Writes a valid entry first, so that the file has a table whose bytes can be compared after the
  // refused updates.
  ASSERT_EQ(NSJUpdateSJDataBlockSizes(&file, 2, 9), noErr);
  const std::string before = Bytes("T.rsj");
  // The table has 18 entries, so 17 is the last valid index and 18 is the first one outside.
  EXPECT_EQ(NSJUpdateSJDataBlockSizes(&file, 18, 1), fnfErr);
  EXPECT_EQ(NSJUpdateSJDataBlockSizes(&file, -1, 1), fnfErr);
  EXPECT_EQ(Bytes("T.rsj"), before);
  SJ_DBTable table{};
  ASSERT_EQ(NSJReadSJDataBlockSizes(&file, &table), noErr);
  EXPECT_EQ(table.entry[2], 9);
  EXPECT_EQ(table.entry[17], 0);
}

TEST_F(SettingsFilesTest, OldBlockGivesFrameOutputAndJobNumberOverDefaults) {
  const FSSpec file = NewFile("Older.rsj");
  // A 78-byte old block: its own length first, a frame, output size and job number.
  std::string old(336, '\0');
  std::string block(78, '\0');
  be::Put16(block.data(), 78);
  // The frame takes four longs from byte 48, so its last edge is at 60. The output size follows at
  // 64, and the job number fills the last two of the 78 bytes.
  be::Put32(block.data() + 48, 100);
  be::Put32(block.data() + 60, 9000);
  be::Put32(block.data() + 64, 1234);
  be::Put16(block.data() + 76, 5);
  root_.WriteFile("Older.rsj", old + block);
  UISB settings{};
  ASSERT_EQ(NSJReadSJUSBSettingWithOldFormat(&file, &settings), noErr);
  EXPECT_EQ(settings.s32(uisb::kScanFrame), 100);
  EXPECT_EQ(settings.s32(uisb::kScanFrame + 12), 9000);
  EXPECT_EQ(settings.s32(uisb::kOutputWidth), 1234);
  EXPECT_EQ(settings.s16(uisb::kJobNumber), 5);
  EXPECT_EQ(settings.s32(uisb::kVersion), kUISBVersion) << "the rest from the defaults";
  SJFDeleteExternalBlocks(&settings);

  // An old block claiming more than the file holds is refused.
  be::Put16(block.data(), 4000);
  root_.WriteFile("Older.rsj", old + block);
  EXPECT_EQ(NSJReadSJUSBSettingWithOldFormat(&file, &settings), eofErr);
}

TEST_F(SettingsFilesTest, StoredHandlesAndRunTimeReferencesAreNeverFollowed) {
  const FSSpec file = NewFile("H.rsj");
  UISB stored{};
  GetDefaultUISB(&stored, 0, 0);
  Handle live = NewHandle(8);
  stored.setBlock(2, live, 8);  // a live handle of this run named by the file
  stored.set32(uisb::kProfileSetRef, 0x1234);
  ASSERT_EQ(NSJWriteSJUSBSetting(&file, &stored), noErr);
  UISB back{};
  ASSERT_EQ(NSJReadSJUSBSetting(&file, &back), noErr);
  // The handle is still valid in this run, so a validity check alone would have accepted it. The
  // reader has to clear the slot whatever the file says.
  EXPECT_EQ(back.blockID(2), 0u);
  EXPECT_EQ(back.blockSize(2), 8) << "the size stays for the external area";
  EXPECT_EQ(back.u32(uisb::kProfileSetRef), 0u);
  // Disposes the live handle once; the record read back has no handle to release.
  SJFDeleteExternalBlocks(&stored);  // the live handle among them
}

TEST_F(SettingsFilesTest, ImageAndSettingsNamesMapBothWays) {
  Str255 image, settings;
  // The image name is the settings name with "_" in front and ".tif" behind. The way back needs
  // both, so "abc" yields an empty name.
  NSJGetImageFileFromScanJobSettingsName(PStr("Scan 1.rsj"), image);
  EXPECT_EQ(FromPStr(image), "_Scan 1.rsj.tif");
  NSJGetScanJobSettingsNameFromImageFile(image, settings);
  EXPECT_EQ(FromPStr(settings), "Scan 1.rsj");
  NSJGetScanJobSettingsNameFromImageFile(PStr("abc"), settings);
  EXPECT_EQ(FromPStr(settings), "");
  NSJGetImageFileFromScanJobSettingsName(PStr("Positive Overview.ovw"), image);
  EXPECT_EQ(FromPStr(image), "_Positive Overview.ovw.tif");
  NSJGetScanJobSettingsNameFromImageFile(PStr("_Negative Overview.ovw.tif"), settings);
  EXPECT_EQ(FromPStr(settings), "Negative Overview.ovw");
}

TEST_F(SettingsFilesTest, TagWindowFileNeedsAnExistingTifImage) {
  FSSpec tag{};
  const FSSpec missing = jobstest::SpecOf(root_.Join("_Gone.rsj.tif"));
  EXPECT_EQ(NSJGetTagWindowFileFromImageFile(&missing, &tag, 2), fnfErr);
  const FSSpec other = NewFile("_Scan.rsj.tiff");
  EXPECT_EQ(NSJGetTagWindowFileFromImageFile(&other, &tag, 2), fnfErr);
  const FSSpec image = NewFile("_Scan 1.rsj.tif");
  // With 0 as the last argument no tag file is created, so this has to run before the call with 2,
  // which creates it.
  EXPECT_EQ(NSJGetTagWindowFileFromImageFile(&image, &tag, 0), fnfErr) << "only looks";
  EXPECT_EQ(NSJGetTagWindowFileFromImageFile(&image, &tag, 2), noErr);
  EXPECT_EQ(FromPStr(tag.name), "Scan 1.rsj.tag");
  EXPECT_TRUE(std::filesystem::exists(root_.Join("Scan 1.rsj.tag")));
  FInfo info{};
  ASSERT_EQ(FSpGetFInfo(&tag, &info), noErr);
  EXPECT_EQ(info.fdType, FourCC("tagw"));
}

TEST_F(SettingsFilesTest, StringHelpers) {
  Str255 s;
  // The buffer is not initialized, so kind 2 has to replace the whole string. Kind 7 below keeps
  // the text and appends ".tif" to it.
  NSJGetScanJobNameSuffixes(2, s, nullptr);
  EXPECT_EQ(FromPStr(s), ".nsj.tif");
  // The length is written in octal because such an escape ends after three digits. A hex escape
  // would go on and swallow "abc" as further digits.
  std::memcpy(s, "\003abc", 4);
  NSJGetScanJobNameSuffixes(7, s, nullptr);
  EXPECT_EQ(FromPStr(s), "abc.tif");
  std::memcpy(s, "\010__a_b___", 9);
  trimPascalString(s, "_");
  EXPECT_EQ(FromPStr(s), "a_b");
  std::memcpy(s, "\004abcd", 5);
  // The capacity of 6 includes the length byte, which leaves five characters: "abXYcd" loses its
  // last letter.
  insertPascalString(s, PStr("XY"), 2, 6);
  EXPECT_EQ(FromPStr(s), "abXYc") << "cut to capacity - 1";
}

TEST(SettingsFileNames, OnlyNamesThatStayInTheirFolderAreFileNames) {
  for (const char* bad : {"", ".", "..", "a:b", "::up", "x:"}) EXPECT_FALSE(NSJIsSafeFileName(PStr(bad))) << bad;
  // A file name in an FSSpec holds at most 63 characters, so 64 is the first length to be refused.
  EXPECT_FALSE(NSJIsSafeFileName(PStr(std::string(64, 'a'))));
  // The colon separates folders in these names, so a slash or a row of three dots is ordinary
  // text.
  for (const char* good : {"Scan 1.rsj", "...", "a/b", ".hidden"}) EXPECT_TRUE(NSJIsSafeFileName(PStr(good))) << good;
  const FSSpec folder{kTBVolumeRefNum, fsRtDirID, {}};
  FSSpec spec;
  EXPECT_EQ(NSJMakeFileSpec(&folder, PStr("::etc"), &spec), bdNamErr);
}

TEST_F(SettingsFilesTest, PackagesHoldSettingsAndImage) {
  jobstest::MakeFolder(root_.Join("Jobs"));
  const FSSpec jobs = jobstest::SpecOf(root_.Join("Jobs"));
  FSSpec package{};
  ASSERT_EQ(NSJGetNSJPackage(&jobs, &package, PStr("One.nsj")), noErr);
  EXPECT_TRUE(std::filesystem::is_directory(root_.Join("Jobs/One.nsj")));
  const FSSpec folder = jobstest::SpecOf(root_.Join("Jobs/One.nsj"));
  const FSSpec settings = NSJGetSJSettingsFile(&folder, 1, FourCC("zrQ5"), FourCC("n000"));
  EXPECT_EQ(FromPStr(settings.name), "Settings");
  EXPECT_TRUE(std::filesystem::exists(root_.Join("Jobs/One.nsj/Settings")));
  // A plain file given in place of the package folder yields a spec with an empty name, which is
  // how this call reports failure.
  const FSSpec notFolder = jobstest::SpecOf(root_.Join("Jobs/One.nsj/Settings"));
  EXPECT_EQ(NSJGetSJImageFile(&notFolder, 1, 0, 0).name[0], 0);
  FSSpec parent{};
  ASSERT_EQ(NSJGetParentDirectory(&settings, &parent), noErr);
  EXPECT_EQ(jobstest::PathOf(parent), root_.Join("Jobs/One.nsj"));
}

}  // namespace
