// SPDX-License-Identifier: GPL-3.0-or-later
// The export front end: output names as a table, band conversions, the
// format list and the choice of module.
#include "HostFixture.h"

#include <servicore/IEFM.h>

#include <pixelmill/ImageBuf.h>

#include <toolbox/Icons.h>

namespace hosttest {
namespace {

struct NamingCase {
  const char* name;
  const char* base;
  SInt16 number;
  const char* extension;
  SInt16 reuse;
  std::vector<const char*> existing;  // files already in the folder
  const char* expected;               // null: refused
  SInt16 expectedNumber;
};

const NamingCase kNaming[] = {
    {"NumberAndExtension", "Scan", 7, ".tif", 0, {}, "Scan_7.tif", 7},
    {"ExistingNumberedFileIsSkipped", "Scan", 7, ".tif", 0, {"Scan_7.tif"}, "Scan_8.tif", 8},
    {"FinalNameWithExtensionIsChecked", "Scan", 1, ".tif", 0, {"Scan_1"}, "Scan_1.tif", 1},
    {"PlainNameIsReusedWhenAsked", "Scan", 0, ".tif", 1, {"Scan.tif"}, "Scan.tif", 0},
    {"PlainNameTakenIsRefused", "Scan", 0, ".tif", 0, {"Scan.tif"}, nullptr, -1},
    {"NumbersGoOnPast999", "Scan", 999, ".tif", 0, {"Scan_999.tif"}, "Scan_1000.tif", 1000},
    {"NumbersEndAtTheCountersLimit", "Scan", 32767, ".tif", 0, {"Scan_32767.tif"}, nullptr, -1},
    {"NoExtension", "Scan", 3, "", 0, {}, "Scan_3", 3},
    {"LongBaseIsKeptWhole", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 12, ".tif", 0, {},
     "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA_12.tif", 12},
    {"SlashInBaseIsRefused", "a/b", 1, ".tif", 0, {}, nullptr, -1},
    {"DotDotIsRefused", "..", 0, "", 0, {}, nullptr, -1},
    {"ColonInExtensionIsRefused", "Scan", 1, ".t:f", 0, {}, nullptr, -1},
};

class Naming : public HostTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(Naming, NamesTheOutputFile) {
  const NamingCase& c = GetParam();
  for (const char* e : c.existing) root_.WriteFile(std::string("scans/") + e, "x");
  FSSpec file = SpecOf(Out("x"));
  file.name[0] = UInt8(std::strlen(c.base));
  std::memcpy(file.name + 1, c.base, file.name[0]);
  bool created = false;
  EXPECT_EQ(c.expectedNumber, GetIndexFSSpec(&file, c.number, c.extension, c.reuse, nullptr, &created));
  if (c.expected) {
    // The name is whole on disk, and reserved there when it was free.
    std::string path;
    ASSERT_EQ(noErr, FSSpecToPath(&file, &path));
    EXPECT_EQ(Out(c.expected), path);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(created, std::find(c.existing.begin(), c.existing.end(), std::string(c.expected)) == c.existing.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Naming, ::testing::ValuesIn(kNaming),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, TheFormatListNamesTheModuleAndItsModes) {
  IEFM_ShowUI* list = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&list));
  ASSERT_EQ(1, ShowUICount(list));
  EXPECT_EQ(FourCC("TIFF"), ShowUIType(list, 0));
  EXPECT_EQ("TIFF", ShowUIName(list, 0));
  EXPECT_EQ(UInt32(0x8000 | 0x4000 | 0x2000 | 0x1000 | 0x800 | 0x40 | 0x20 | 0x10), ShowUIModes(list, 0));
  // An unknown type falls back to the TIFF module; a second load is refused.
  EXPECT_EQ(0, IEFM_LoadExpModule(FourCC("JPEG"), list));
  EXPECT_EQ(410, IEFM_LoadExpModule(FourCC("TIFF"), list));
  TermIEFMSupport(&list);
  EXPECT_EQ(nullptr, list);
  EXPECT_EQ(-2, InitIEFMSupport(nullptr));
}

// The module receives the thumbnail record: word 6 the icon family, the
// other words 0 (read back as the manager keeps them in the export block).
TEST_F(HostTest, TheThumbnailFamilyReachesTheModule) {
  IEFM_ShowUI* list = nullptr;
  ASSERT_EQ(0, InitIEFMSupport(&list));
  ASSERT_EQ(0, IEFM_LoadExpModule(FourCC("TIFF"), list));
  Handle family = TBNewIconFamily();
  ASSERT_EQ(0, IEFM_NewSetExportThumbnail(family));
  ThumbnailInfo back{};
  back.words[0] = 99;
  ASSERT_EQ(0, IEFMGetImportThumbnail(&back));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(i == 6 ? HandleToID(family) : 0u, back.words[i]) << i;
  DisposeHandle(family);
  TermIEFMSupport(&list);
}

TEST_F(HostTest, NoModulesMeansNoFormatList) {
  std::filesystem::remove_all(root_.Join(testsupport::kFileModulesFolder));
  IEFM_ShowUI* list = nullptr;
  EXPECT_EQ(-1, InitIEFMSupport(&list));
  EXPECT_EQ(nullptr, list);
}

TEST_F(HostTest, PixelFormatsOfTheImageModes) {
  AcquireRecord r{};
  const std::pair<SInt16, SInt16> modes[] = {{0, 0}, {1, 0}, {10, 0}, {2, 1}, {3, 1}, {11, 1}, {4, 7}, {9, 8}, {5, -1}};
  for (auto [mode, format] : modes) {
    r.setS16(acquirerecord::kImageMode, mode);
    EXPECT_EQ(format, PIStuff2IBFormat(&r)) << mode;
  }
}

}  // namespace
}  // namespace hosttest
