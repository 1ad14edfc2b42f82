// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include "FrameworkFiles.h"

#include <filesystem>
#include "UISBFields.h"

#include <testsupport/FakeScanner.h>
#include <testsupport/PascalStrings.h>
#include <testsupport/ProfileFiles.h>
#include <testsupport/ResourceFiles.h>

#include <pixelmill/PString.h>
#include <toolbox/Errors.h>

#include <cstring>
#include <memory>

namespace {

using namespace uisbtest;
using jobstest::JobServicesTest;

// The record is filled with 0xCD first, so a field that SetDefaultUISB fails to write shows up as
// a wrong value and does not pass as a zero default.
std::unique_ptr<UISB> NewDefaults() {
  auto s = std::make_unique<UISB>();
  std::memset(s->bytes, 0xCD, kUISBSize);
  EXPECT_EQ(SetDefaultUISB(s.get()), 1);
  return s;
}

TEST(SettingsDefaults, EveryFieldOfTheSettingsBlockTakesItsDefault) {
  auto s = NewDefaults();
  for (const Field& f : Fields()) EXPECT_EQ(Read(*s, f), Expected(f)) << "field at " << f.offset;
  // Reserved bytes are zero.
  for (std::size_t i = 1774; i < 1904; ++i) ASSERT_EQ(s->bytes[i], 0) << i;
  // The tail is checked up to the record's very end. ASSERT stops at the first bad byte, which
  // keeps one mistake from printing a line for every byte behind it.
  for (std::size_t i = 3212; i < kUISBSize; ++i) ASSERT_EQ(s->bytes[i], 0) << i;
  EXPECT_EQ(s->u16(uisb::kResolution + 2), 300) << "the low half reads the resolution";
  EXPECT_EQ(s->f64(uisb::kNegExposure), 0.0);
  // A null record yields an error code here, whereas GetDefaultUISB answers null with 0.
  EXPECT_EQ(SetDefaultUISB(nullptr), kNullUISBErr);
}

TEST(SettingsDefaults, ScannerDecidesFrameTypeAndDepth) {
  testsupport::FakeScanner scanner;
  // The last pixel is inclusive, so the area is 5100 by 7016 pixels at 600 per inch. With 72000
  // units to the inch a pixel is 120 units, which gives the output size of 612000 by 841920.
  scanner.frame = ESCANFRAMECAP{600, 0, 0, 5099, 7015};
  scanner.colorMode = 0;
  scanner.depth = 0x80;
  // Changes only the value 300, so finding 320 in the record proves that the default resolution
  // was passed through the scanner's own adjustment.
  scanner.adjust = [](UInt32 v) { return v == 300 ? 320 : v; };
  auto s = NewDefaults();
  const LONGRECT frame = s->rect(uisb::kScanFrame);
  // The frame starts at half its own size: 612000 / 2 = 306000 on the left and 841920 / 2 = 420960
  // at the top. Right and bottom are these plus the full width and height.
  EXPECT_EQ(frame.left, 306000);
  EXPECT_EQ(frame.top, 420960);
  EXPECT_EQ(frame.right, 918000);
  EXPECT_EQ(frame.bottom, 1262880);
  EXPECT_EQ(s->s32(uisb::kOutputWidth), 612000);
  EXPECT_EQ(s->s32(uisb::kOutputHeight), 841920);
  EXPECT_EQ(s->s16(uisb::kImageType), 0);
  EXPECT_EQ(s->s16(uisb::kBitsPerChannel), 8);
  EXPECT_EQ(s->u32(uisb::kResolution), 320u);
  EXPECT_EQ(s->s32(uisb::kSecondFrame + 8), 0) << "only models 53 and 65 keep a second frame";

  scanner.colorMode = 4;
  scanner.depth = 0x40;
  scanner.model = 53;
  // The scanner is consulted while the defaults are being set, so its new values need a new
  // record. Mode 4 now gives image type 3, and depth 0x40 gives one bit per channel.
  s = NewDefaults();
  EXPECT_EQ(s->s16(uisb::kImageType), 3);
  EXPECT_EQ(s->s16(uisb::kBitsPerChannel), 1);
  EXPECT_EQ(s->s32(uisb::kSecondFrame + 8), 918000);
}

// Stands in for the folder lookup. The empty name leaves room for the file name, and the parent ID
// 99 is a marker that the test finds again in the finished profile.
SInt16 ProfilesFolder(FSSpec* folder) {
  folder->vRefNum = -1;
  folder->parID = 99;
  folder->name[0] = 0;
  return 1;
}
// Writes its arguments into the name, so that the test can read back what it was called with:
// "Scanner 3-2-1" is model 3, material 2, variant 1. The unusual result 7 shows that
// GetDefaultUISB passes this value on to its caller.
SInt16 ScannerFileName(SInt16 model, SInt16 material, SInt16 variant, unsigned char* name) {
  const std::string text = "Scanner " + std::to_string(model) + "-" + std::to_string(material) + "-" +
                           std::to_string(variant);
  name[0] = UInt8(text.size());
  std::memcpy(name + 1, text.data(), text.size());
  return 7;
}
// Hooks are plain functions without a place for state, so the level is recorded here. The start
// value -1 cannot be mistaken for the expected 4.
SInt16 gLevelSet = -1;
SInt16 DefaultLevel(SInt16 model, SInt16 material) { return SInt16(model + material); }
SInt16 SetLevel(UISB*, SInt16, SInt16, SInt16 level) {
  gLevelSet = level;
  return 1;
}

TEST(SettingsDefaults, MaterialsProfilesAndSharpening) {
  auto s = std::make_unique<UISB>();
  const ServiceHooks none{};
  SetServiceHooks(&none);
  // The result 0 speaks only of the missing profile. The record is filled all the same, as the
  // flags and the name checked next show.
  EXPECT_EQ(GetDefaultUISB(s.get(), 0x41, kMaterialNegative), 0) << "no profiles folder";
  EXPECT_EQ(s->s16(uisb::kAutoFlags), 0x5);
  EXPECT_EQ(testsupport::FromPStr(s->at(uisb::kNameDensityRange)), "Automatic");

  ServiceHooks hooks{};
  hooks.CMSM_GetSystemProfilesFolder = ProfilesFolder;
  hooks.CMSM_GetDefaultScannerFileName = ScannerFileName;
  hooks.UF_GetASEDefaultAutoLevel = DefaultLevel;
  hooks.UF_SetASESettings2Job = SetLevel;
  SetServiceHooks(&hooks);
  EXPECT_EQ(GetDefaultUISB(s.get(), 3, kMaterialPositive), 7);
  EXPECT_EQ(s->s16(uisb::kAutoFlags), 0);
  EXPECT_EQ(testsupport::FromPStr(s->at(uisb::kNameDensityRange)), "Full Range");
  const FSSpec profile = s->fsspec(uisb::kScannerProfile);
  EXPECT_EQ(profile.parID, 99);
  EXPECT_EQ(testsupport::FromPStr(profile.name), "Scanner 3-2-1");
  // The level is model plus material, so 4 for model 3 means that this hook was given material 1,
  // while the profile hook was given 2 in the same call.
  EXPECT_EQ(gLevelSet, 4);
  EXPECT_EQ(GetDefaultUISB(s.get(), 3, 5), 1) << "a material outside 0-2 keeps the plain defaults";
  EXPECT_EQ(s->u8(uisb::kNameDensityRange), 0);
  // Done before the local hooks table goes out of scope, and so that later tests do not run
  // through these functions.
  SetServiceHooks(nullptr);
  EXPECT_EQ(GetDefaultUISB(nullptr, 3, 0), 0);
}

// The managers built into the library: the model's scanner profile of the
// profiles folder, the sharpening of the model's default level and the
// default destination profiles.
TEST_F(JobServicesTest, DefaultsTakeTheProfilesAndSharpeningOfTheModel) {
  testsupport::InstallProfiles(root_);
  jobstest::MakeFolder(jobstest::MakerFolder(root_) + "/Settings");
  auto s = std::make_unique<UISB>();
  ASSERT_EQ(GetDefaultUISB(s.get(), 0x1F, kMaterialPositive), 1);
  const FSSpec profile = s->fsspec(uisb::kScannerProfile);
  EXPECT_EQ(testsupport::FromPStr(profile.name), "VG1FTK.PF");
  std::string path;
  FSSpecToPath(&profile, &path);
  EXPECT_EQ(path, root_.Join(std::string(testsupport::kProfilesFolder) + "/VG1FTK.PF"));
  Handle block = s->blockHandle(kBlockFilterSettings);
  ASSERT_NE(block, nullptr) << "sharpening at the default level 3";
  EXPECT_EQ((*block)[46], 3);
  // Byte 46 holds the level, and the text behind it has to end in a zero byte, since the string is
  // built from a bare pointer.
  EXPECT_EQ(std::string(*block + 47), "FTMGenp");
  EXPECT_EQ(testsupport::FromPStr(s->at(uisb::kNameFilter)), "Sharpen Medium");
  // The slot in the record still names the handle after this, so the record's blocks must not be
  // deleted as well.
  DisposeHandle(block);

  UIPB p;
  ASSERT_EQ(GetDefaultUIPB(&p), 1);
  EXPECT_EQ(testsupport::FromPStr(p.fsspec(uipb::kRGBProfile).name), "OutputRGB.PF");
  EXPECT_EQ(testsupport::FromPStr(p.fsspec(uipb::kCMYKProfile).name), "OutputCMYK.PF");
}

// One expected value of the parameter block at a byte offset, 1, 2 or 4 bytes wide. The value is
// 64 bits wide so that both -1 and 0x8000 can be written as they are meant.
struct ParamWord {
  std::size_t offset;
  int width;
  SInt64 value;
};

TEST(SettingsDefaults, EveryFieldOfTheParameterBlockTakesItsDefault) {
  UIPB p;
  std::memset(p.bytes, 0xCD, kUIPBSize);
  ASSERT_EQ(GetDefaultUIPB(&p), 1);
  const ParamWord words[] = {
      {0, 2, 1808},      {4, 4, 7},        {8, 2, -1},       {10, 2, 1},       {14, 2, 1},
      {16, 2, 0},        {44, 2, 0},       {46, 2, 1},       {48, 4, 0},       {56, 4, 1224000},
      {60, 4, 1584000},  {64, 4, -1},      {76, 4, -1},      {80, 4, -1},      {92, 4, -1},
      {96, 4, 0},        {100, 4, 0x20},   {104, 2, 2},      {106, 2, 3},      {108, 4, 0},
      {112, 2, 100},     {114, 2, 1},      {116, 2, -1},     {118, 2, 16},     {120, 2, 3},
      {122, 2, 0},       {124, 2, 2},      {126, 2, 1},      {128, 2, 0},      {130, 2, 0},
      {140, 2, 2},       {142, 2, 103},    {152, 2, 2},      {174, 2, 3},      {180, 4, 0},
      {252, 4, 236574},  {818, 2, 601},    {824, 4, 0},      {834, 2, 1},      {836, 2, 900},
      {838, 2, 0},       {1082, 2, 0},     {1084, 2, 1},     {1086, 2, 1},     {1088, 2, 1},
      {1090, 2, 0},      {1092, 4, 0x1F039016}, {1104, 2, 0x8000}, {1108, 2, 0x8000}, {1196, 2, 0},
      {1200, 2, 0},      {1202, 2, -1},    {1206, 2, -1},    {1276, 4, -1},    {1280, 1, 14},
      {1281, 1, 0},      {1296, 2, 1},     {1310, 2, 0},     {1312, 2, 1},     {1314, 2, 0},
  };
  for (const ParamWord& w : words) {
    const UInt32 got = w.width == 1 ? p.u8(w.offset) : w.width == 2 ? p.u16(w.offset) : p.u32(w.offset);
    // Cutting the value to the field's width lets signed and unsigned entries share one table: -1
    // becomes 0xFFFF in a two-byte field and 0xFFFFFFFF in a four-byte one.
    const UInt32 want = w.width == 1 ? UInt8(w.value) : w.width == 2 ? UInt16(w.value) : UInt32(w.value);
    EXPECT_EQ(got, want) << "byte " << w.offset;
  }
  const UInt16 whiteBlack[] = {1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,
                               1,     1,     1,     1,     1,     0,     0,     0,     3277,  1966,  1966,
                               0,     0,     65535, 65535, 65535, 62258, 62258, 62258, 65535, 65535, 0,
                               0,     0,     65535, 65535, 65535, 0,     1,     2,     1,     1};
  // The 43 words run from byte 1110 to byte 1194, just before the entry for 1196 in the table
  // above. The message counts in words, and 1110 / 2 = 555.
  for (int i = 0; i < 43; ++i) EXPECT_EQ(p.u16(1110 + 2 * i), whiteBlack[i]) << "word " << 555 + i;
  for (std::size_t i = 1316; i < kUIPBSize; ++i) ASSERT_EQ(p.bytes[i], 0) << i;
  EXPECT_EQ(GetDefaultUIPB(nullptr), kNullUIPBErr);
}

TEST_F(JobServicesTest, ParameterBlockFollowsTheOpenScanner) {
  testsupport::FakeScanner scanner;
  scanner.model = 65;
  scanner.name = "Film Scanner";
  scanner.material = 0x6;  // film only
  scanner.frame = ESCANFRAMECAP{1200, 0, 0, 2399, 3599};
  scanner.lampExtra = std::array<UInt16, 3>{1, 2, 3};
  jobstest::MakeFolder(jobstest::DocumentsFolder(root_) + "/Film Scanner");
  UIPB p{};
  // Asks for a material that the call replaces: the block comes back with 1.
  p.setS16(uipb::kMaterial, 2);
  ASSERT_EQ(GetDefaultUIPB(&p), 1);
  EXPECT_EQ(p.s16(uipb::kMaterial), 1);
  EXPECT_EQ(scanner.materialsSet, (std::vector<SInt16>{1, 2})) << "switched to the material and back";
  const LONGRECT film = p.rect(UIPB::previewFrameAt(1));
  EXPECT_EQ(film.right, 288000);
  EXPECT_EQ(film.bottom, 432000);
  // The first preview frame keeps the plain default width, the same 1224000 as without a scanner;
  // only the film frame follows the scanner's area.
  EXPECT_EQ(p.s32(UIPB::previewFrameAt(0) + 8), 1224000);
  EXPECT_EQ(p.s16(uipb::kLampSetting), 0) << "capability 130 not offered";
  EXPECT_EQ(p.s16(uipb::kLampTime), 1800);
  // The three extra words differ from each other, so a 3 here can only be the last of them.
  EXPECT_EQ(p.s16(uipb::kCap131Word), 3);
  EXPECT_EQ(testsupport::FromPStr(p.fsspec(uipb::kContext).name), "Film Scanner");
  // Scratch files go to the user's work folder, never to the top of home.
  EXPECT_EQ(testsupport::FromPStr(p.fsspec(uipb::kScratchFolder).name), "Korvessa");
  EXPECT_TRUE(std::filesystem::is_directory(jobstest::UserWorkFolder(root_)));

  // Once this capability is offered, its first word becomes the lamp setting and its second the
  // lamp time, in place of 0 and 1800.
  scanner.lamp = std::array<UInt16, 3>{4, 600, 0};
  ASSERT_EQ(GetDefaultUIPB(&p), 1);
  EXPECT_EQ(p.s16(uipb::kLampSetting), 4);
  EXPECT_EQ(p.s16(uipb::kLampTime), 600);
}

TEST_F(JobServicesTest, CorrectionModeComesFromItsResource) {
  const std::string path = root_.Join("extra.rsrc");
  // The length 4 is needed because the data starts with a zero byte, at which a plain C string
  // would end. The mode is the first big-endian word, 2, and not the 9 behind it.
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("clSp"), 16600, "", std::string("\x00\x02\x00\x09", 4)}}),
            noErr);
  // The file has to stay open during GetDefaultUIPB, which looks for the resource among the open
  // resource files.
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  UIPB p{};
  GetDefaultUIPB(&p);
  CloseResFile(file);
  EXPECT_EQ(p.s16(uipb::kAutoCorrectionMode), 2);
}

TEST_F(JobServicesTest, DefaultFilterIsInstalledWhenItsPlugInIsThere) {
  auto s = NewDefaults();
  // Without the plug-in the call reports 0 and creates no settings block, yet the record already
  // names the filter file.
  EXPECT_EQ(setUpDefaultFilter(s.get()), 0);
  EXPECT_EQ(testsupport::FromPStr(s->at(uisb::kFilterName)), "UnsharpMask.imagefilter");
  EXPECT_EQ(s->blockID(kBlockFilterSettings), 0u);

  root_.WriteFile("Local/Library/Application Support/Korvessa/Filters/UnsharpMask.imagefilter", "plug-in");
  EXPECT_EQ(setUpDefaultFilter(s.get()), 1);
  EXPECT_EQ(testsupport::FromPStr(s->at(uisb::kNameFilter)), "Sharpen Medium");
  Handle settings = s->blockHandle(kBlockFilterSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(s->blockSize(kBlockFilterSettings), 76);
  EXPECT_EQ(be::Get16(*settings), 552);
  EXPECT_EQ(UInt8((*settings)[46]), 3);
  EXPECT_EQ(setUpDefaultFilter(s.get()), 1) << "a second set-up replaces the block";
  // The old block must be disposed and not merely dropped from the slot, or each further set-up
  // would leak 76 bytes.
  EXPECT_FALSE(IsHandleValid(settings));
  SJFDeleteExternalBlocks(s.get());
}

}  // namespace
