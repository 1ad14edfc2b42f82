// SPDX-License-Identifier: GPL-3.0-or-later
// What the host puts into a module's parameter block and takes out of it.
#include "FakeBundles.h"

#include <servicore/IEFMBlocks.h>

#include <toolbox/Endian.h>
#include <toolbox/Files.h>

#include <gtest/gtest.h>

namespace {

using iefmtest::AddBundle;
using iefmtest::InitNames;
using iefmtest::StateOf;

// Checks the host's file-module calls from the module's side: a fake export and a fake import
// module are loaded and prepared before each test, the test makes host calls, and the bytes each
// module was handed are read back from its record. The records are looked up only after loading,
// because they live inside the loaded executables. A test scripts the module's answers through the
// same records, and compares call counts to tell a refusal by the host from an answer by the
// module.
class CallsTest : public iefmtest::HostTest {
 protected:
  void SetUp() override {
    AddBundle(root_, "E", "8BEM", "TIFF");
    AddBundle(root_, "I", "8BAM", "TIFF");
    ASSERT_EQ(InitNames().result, 0);
    ASSERT_EQ(IEFMLoadExport(1), 0);
    ASSERT_EQ(IEFMLoadImport(1), 0);
    exp_ = StateOf(root_, "E");
    imp_ = StateOf(root_, "I");
    ASSERT_TRUE(exp_ && imp_);
    UInt32 memory = 5000;
    ASSERT_EQ(IEFMPrepareExport(FourCC("zrQ5"), &memory), 0);
    ASSERT_EQ(IEFMPrepareImport(0, &memory), 0);
    PathToFSSpec(root_.Join("image.tif").c_str(), &file_);
  }
  // The modules are unloaded while the host's table still exists; the table goes last.
  void TearDown() override {
    IEFMUnloadExport();
    IEFMUnloadImport();
    IEFMTerm();
  }
  // Holds resolution, size and row bytes fixed at 300, 64 by 16 and 256, so that a different
  // result can only come from the arguments passed in.
  SInt16 Describe(SInt16 bits, SInt16 format, SInt16 optionsAllowed = 0, const ICCProfileInfo* profile = nullptr) {
    return IEFMSetImageInfoExport(&file_, 300, bits, format, 64, 16, 256, 0, 0, optionsAllowed, profile, nullptr);
  }
  // Scripts the answers in the order of imageInfo, at most eight of them, then asks the host. The
  // outputs are handed on even when the call fails, since a test looks at the width beside an
  // error.
  SInt16 ImportInfo(std::initializer_list<SInt32> answers, SInt32* width = nullptr, SInt16* palette = nullptr,
                    SInt16* format = nullptr) {
    std::copy(answers.begin(), answers.end(), imp_->imageInfo);
    SInt16 res, bits, fmt, pal, v26;
    SInt32 w, h, rb, ext;
    const SInt16 err = IEFMGetImageInfoImport(&file_, &res, &bits, &fmt, &w, &h, &rb, &pal, &v26, &ext, 0, 0, 0,
                                              nullptr);
    if (width) *width = w;
    if (palette) *palette = pal;
    if (format) *format = fmt;
    return err;
  }

  FakeFileModuleState* exp_ = nullptr;
  FakeFileModuleState* imp_ = nullptr;
  FSSpec file_{};
};

// The mode counts only where the expected result is 0; refused rows carry a 0 there that is not
// compared.
struct ModeCase {
  const char* name;
  SInt16 bits, format, result, mode;
};

class ExportModeTest : public CallsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ExportModeTest, DepthAndFormatChooseTheModeOrAreRefusedBeforeTheModule) {
  const ModeCase& c = GetParam();
  // An unchanged count afterwards shows that the host refused the pair by itself, without calling
  // the module.
  const int before = exp_->calls;
  EXPECT_EQ(Describe(c.bits, c.format), c.result);
  if (c.result == 0) {
    EXPECT_EQ(be::Get16(exp_->block + 40), UInt16(c.mode));
    EXPECT_EQ(be::Get16(exp_->block + 42), UInt16(c.bits));
  } else {
    EXPECT_EQ(exp_->calls, before);
  }
}

// Depth alone does not settle the mode: 24 bits give mode 1 with format 1, mode 6 with format 8,
// and a refusal with format 0.
const ModeCase kModes[] = {
    {"Colour24", 24, 1, 0, 1},  {"Lab24", 24, 8, 0, 6},   {"Planar24", 24, 0, kIEFMBadDepthFormat, 0},
    {"Grey16", 16, 0, 0, 3},    {"Indexed16", 16, 2, 0, 2}, {"Bitmap", 1, 3, 0, 4},
    {"CMYK", 32, 7, 0, 5},      {"Colour32", 32, 1, kIEFMBadDepthFormat, 0}, {"Colour48", 48, 1, 0, 1},
    {"Grey48", 48, 0, kIEFMBadDepthFormat, 0}, {"Twelve", 12, 0, kIEFMBadDepth, 0},
    {"Lab48", 48, 8, 0, 6},     {"CMYK64", 64, 7, 0, 5},  {"Colour64", 64, 1, kIEFMBadDepthFormat, 0},
};
INSTANTIATE_TEST_SUITE_P(Modes, ExportModeTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallsTest, ResolutionIsWrittenAsFixedPointAndTheCreatorAfterPrepare) {
  ASSERT_EQ(Describe(24, 1), 0);
  // 300 is 0x012C and sits in the upper 16 bits, with the fraction below it zero.
  EXPECT_EQ(be::Get32(exp_->block + 44), 0x012C0000u);
  EXPECT_EQ(be::Get32(exp_->block + 48), 0x012C0000u);
  // The creator was passed only to the prepare call in SetUp, so the block must keep it between
  // calls.
  EXPECT_EQ(be::Get32(exp_->block + 4), FourCC("zrQ5"));
  EXPECT_EQ(be::Get32(exp_->block + 32), 64u);
  EXPECT_EQ(be::Get32(exp_->block + 72), 256u);
}

// A zero resolution and a zero height each stop the call in the host. The count is compared before
// the prepare and start calls, which test other arguments.
TEST_F(CallsTest, MissingImageValuesAreRefusedBeforeAnythingIsWritten) {
  const int before = exp_->calls;
  EXPECT_EQ(IEFMSetImageInfoExport(&file_, 0, 24, 1, 64, 16, 256, 0, 0, 0, nullptr, nullptr), kIEFMMissingImageInfo);
  EXPECT_EQ(IEFMSetImageInfoExport(&file_, 300, 24, 1, 64, 0, 256, 0, 0, 0, nullptr, nullptr), kIEFMMissingImageInfo);
  EXPECT_EQ(exp_->calls, before);
  UInt32 memory = 0;
  EXPECT_EQ(IEFMPrepareImport(0, &memory), kIEFMBadMemoryRequest);
  EXPECT_EQ(IEFMStartExport(nullptr), kIEFMMissingArgument);
}

TEST_F(CallsTest, RequiredOptionsNeedTheCallersConsent) {
  exp_->options = kIEFMOptionsRequired;
  EXPECT_EQ(Describe(24, 1, 0), kIEFMOptionsNotAllowed);
  // Without consent the image information call is the last to reach the module: the host learns
  // from its answer that options are required, and stops there.
  EXPECT_EQ(exp_->selectors[exp_->calls - 1], kIEFMExportImageInfo);
  EXPECT_EQ(Describe(24, 1, 1), 0);
  EXPECT_EQ(exp_->selectors[exp_->calls - 1], kIEFMExportOptions);
  exp_->options = kIEFMOptionsOffered;
  const int before = exp_->calls;
  EXPECT_EQ(Describe(24, 1, 0), 0);
  // Options that are merely offered may be declined: one image information call is made, no
  // options call follows, and the result is still 0.
  EXPECT_EQ(exp_->calls, before + 1);
}

TEST_F(CallsTest, ProfileHandleReachesTheStartCallAndIsDisposedAfterIt) {
  Handle profile = NewHandleClear(300);
  ICCProfileInfo info{300, profile, FSSpec{}};
  ASSERT_EQ(Describe(24, 1, 0, &info), 0);
  SInt16 strips = 0;
  EXPECT_EQ(IEFMStartExport(&strips), 0);
  EXPECT_EQ(be::Get32(exp_->block + 228), 300u);
  EXPECT_EQ(exp_->profileBytes, 300u);
  // The caller gives the handle up with the image information. The module measured 300 bytes
  // during the start call, so the disposal comes after that call and not before it.
  EXPECT_FALSE(IsHandleValid(profile));
}

TEST_F(CallsTest, ProfileFileIsReadWholeAndAVanishedOneReachesTheModuleAsItsError) {
  root_.WriteFile("profile.icc", std::string(200, 'p'));
  ICCProfileInfo info{};
  PathToFSSpec(root_.Join("profile.icc").c_str(), &info.file);
  ASSERT_EQ(Describe(24, 1, 0, &info), 0);
  SInt16 strips = 0;
  EXPECT_EQ(IEFMStartExport(&strips), 0);
  EXPECT_EQ(exp_->profileBytes, 200u);

  ASSERT_EQ(Describe(24, 1, 0, &info), 0);
  // Removing the file after a successful description makes the start call fail, which shows that
  // the file is read at the start and not earlier.
  std::filesystem::remove(root_.Join("profile.icc"));
  // Without this the fake would overwrite the result word with its scripted 0 and hide the error
  // the host had put there.
  exp_->keepResult = true;
  EXPECT_EQ(IEFMStartExport(&strips), fnfErr);
  EXPECT_EQ(be::Get32(exp_->block + 228), 0u);
}

TEST_F(CallsTest, BandAreaComesBackAsTheModuleLeftIt) {
  char data[16];
  // The right edge of 640 also switches the answer on, as the fake writes a band back only when
  // that element is not zero.
  exp_->bandAnswer[0] = 0, exp_->bandAnswer[1] = 0, exp_->bandAnswer[2] = 640, exp_->bandAnswer[3] = 8;
  LONGRECT band{0, 0, 640, 16};
  EXPECT_EQ(IEFMContinueExport(data, &band), 0);
  EXPECT_EQ(band.bottom, 8);
  EXPECT_EQ(be::Get32(exp_->block + 264 + 12), 16u);  // what the module was handed
  EXPECT_NE(be::Get32(exp_->block + 68), 0u);          // the data pointer's token
  EXPECT_EQ(IEFMContinueExport(nullptr, &band), kIEFMMissingArgument);
}

TEST_F(CallsTest, FinishDisposesTheModulesDataHandle) {
  EXPECT_EQ(IEFMFinishExport(), 0);
  ThumbnailInfo thumbnail{{1, 2, 3, 4, 5, 6, 7}};
  EXPECT_EQ(IEFMSetExportThumbnail(&thumbnail), 0);
  // The prepare call in SetUp made the module's data handle, so its absence in this later call
  // shows that finishing disposed it.
  EXPECT_FALSE(exp_->hadData);
  // The seventh long lies 6 * 4 = 24 bytes into the thumbnail, which proves that it was copied to
  // its end.
  EXPECT_EQ(be::Get32(exp_->block + 236 + 24), 7u);
}

TEST_F(CallsTest, ImportedResolutionsMustAgree) {
  SInt32 width = 0;
  // The width is delivered along with the error, so a caller can see the picture's size although
  // the resolutions differ.
  EXPECT_EQ(ImportInfo({64, 16, 1, 24, 300 << 16, 600 << 16, 192, 0}, &width), kIEFMUnequalResolutions);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(ImportInfo({0, 16, 1, 24, 300 << 16, 300 << 16, 192, 0}), kIEFMMissingImageInfo);
  EXPECT_EQ(ImportInfo({64, 16, 7, 24, 300 << 16, 300 << 16, 192, 0}), kIEFMBadImageMode);
  SInt16 format = -1;
  EXPECT_EQ(ImportInfo({64, 16, 6, 24, 300 << 16, 300 << 16, 192, 0}, nullptr, nullptr, &format), 0);
  // Mode 6 comes back as format 8, the same pair that the export table uses in the other
  // direction.
  EXPECT_EQ(format, 8);
}

TEST_F(CallsTest, IndexedImportWithoutPaletteGetsTheStandardTable) {
  SInt16 palette = 0;
  // The last answer, a palette count of 0, makes the host supply a table of its own: 216 colours
  // at 8 bits, and 16 at the 4 bits tried below.
  ASSERT_EQ(ImportInfo({64, 16, 2, 8, 72 << 16, 72 << 16, 64, 0}, nullptr, &palette), 0);
  EXPECT_EQ(palette, 216);
  const int before = imp_->calls;
  ColorSpec entries[216] = {};
  EXPECT_EQ(IEFMReadPaletteImport(entries), 0);
  // The standard table comes from the host, so reading it must not call the module.
  EXPECT_EQ(imp_->calls, before);
  EXPECT_EQ(entries[215].rgb.red, 5 * 0x3300);  // the cube's top level
  EXPECT_EQ(entries[0].rgb.red, 0);
  ASSERT_EQ(ImportInfo({64, 16, 2, 4, 72 << 16, 72 << 16, 32, 0}, nullptr, &palette), 0);
  EXPECT_EQ(palette, 16);
}


}  // namespace
