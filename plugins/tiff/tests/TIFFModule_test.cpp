// The TIFF module driven through the file-module host, as the job services
// drive it: every stored layout written in bands and read back byte for
// byte, files that tiffinfo reads, the profile embedded, and failures that
// leave the old file in place.
#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>

#include <testsupport/FileModules.h>

#include "FrameworkFiles.h"

#include <toolbox/Files.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct LayoutCase {
  const char* name;
  SInt16 bitsPerPixel;
  SInt16 format;
  const char* photometric;  // as tiffinfo prints it
};

const LayoutCase kLayouts[] = {
    {"Bitmap", 1, 0, "min-is-white"},   {"Grey4", 4, 0, "min-is-black"},  {"Grey8", 8, 0, "min-is-black"},
    {"Grey16", 16, 0, "min-is-black"},  {"RGB24", 24, 1, "RGB color"},    {"RGB48", 48, 1, "RGB color"},
    {"CMYK32", 32, 7, "separated"},     {"Lab24", 24, 8, "ICC L*a*b*"},   {"CMYK64", 64, 7, "separated"},
    {"Lab48", 48, 8, "ICC L*a*b*"},
};

constexpr SInt32 kWidth = 37, kHeight = 13;

SInt32 ScanlineBytes(SInt16 bitsPerPixel) { return (kWidth * bitsPerPixel + 7) / 8; }
SInt32 RowBytes(SInt16 bitsPerPixel) { return (ScanlineBytes(bitsPerPixel) + 3) & ~3; }

std::vector<char> Pattern(SInt16 bitsPerPixel) {
  std::vector<char> pixels(std::size_t(RowBytes(bitsPerPixel) * kHeight));
  UInt32 x = 0x2545F491u + UInt32(bitsPerPixel);
  for (char& c : pixels) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = char(x);
  }
  return pixels;
}

class TIFFModuleTest : public jobstest::JobServicesTest {
 protected:
  void SetUp() override {
    testsupport::InstallFileModule(root_, "TIFFExport");
    testsupport::InstallFileModule(root_, "TIFFImport");
    FSSpec folder{};
    char* exports = nullptr;
    char* imports = nullptr;
    SInt16 exportCount = 0, importCount = 0;
    ASSERT_EQ(IEFMInit(&folder, &exports, &exportCount, &imports, &importCount), 0);
    ASSERT_EQ(exportCount, 1);
    ASSERT_EQ(importCount, 1);
    EXPECT_EQ(std::string(exports + 1, std::size_t(exports[0])), "TIFF");
    DisposePtr(exports);
    DisposePtr(imports);
    ASSERT_EQ(PathToFSSpec(root_.Join("image.tif").c_str(), &file_), fnfErr);  // not written yet
  }
  void TearDown() override { IEFMTerm(); }

  // Writes the image in bands of `bandRows`; the first failing call's result.
  SInt16 Export(const LayoutCase& c, const std::vector<char>& pixels, SInt32 bandRows, SInt32 rowsToWrite,
                const ICCProfileInfo* profile = nullptr) {
    Handle context = nullptr;
    SInt16 err = IEFMLoadExport2(1, &context);
    UInt32 memory = 1 << 20;
    SInt16 strips = 0;
    if (err == 0) err = IEFMPrepareExport2(FourCC("zrQ5"), &memory, context);
    if (err == 0)
      err = IEFMSetImageInfoExport2(&file_, 300, c.bitsPerPixel, c.format, kWidth, kHeight, RowBytes(c.bitsPerPixel),
                                    0, 0, 0, context, profile, nullptr);
    if (err == 0) err = IEFMStartExport2(&strips, context);
    if (err == 0) {
      EXPECT_GT(strips, 0);
    }
    for (SInt32 top = 0; err == 0 && top < rowsToWrite; top += bandRows) {
      LONGRECT band{0, top, kWidth, std::min(top + bandRows, rowsToWrite)};
      err = IEFMContinueExport2(const_cast<char*>(pixels.data()) + top * RowBytes(c.bitsPerPixel), &band, context);
    }
    const SInt16 finish = IEFMFinishExport2(context);
    if (err == 0) err = finish;
    IEFMUnloadExport2(context);
    return err;
  }

  FSSpec file_{};
};

class TIFFLayoutTest : public TIFFModuleTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TIFFLayoutTest, WrittenImageReadsBackExactlyAndTiffinfoReadsIt) {
  const LayoutCase& c = GetParam();
  const std::vector<char> pixels = Pattern(c.bitsPerPixel);
  ASSERT_EQ(Export(c, pixels, 5, kHeight), 0);

  std::string report;
  const std::string path = root_.Join("image.tif");
  ASSERT_EQ(testsupport::RunTool({"tiffinfo", path}, &report), 0) << report;
  EXPECT_NE(report.find("Image Width: 37 Image Length: 13"), std::string::npos) << report;
  EXPECT_NE(report.find(c.photometric), std::string::npos) << report;
  EXPECT_NE(report.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << report;
  EXPECT_EQ(report.find("rror"), std::string::npos) << report;
  EXPECT_EQ(report.find("arning"), std::string::npos) << report;

  ASSERT_EQ(IEFMLoadImport(1), 0);
  UInt32 memory = 1 << 20;
  EXPECT_EQ(IEFMPrepareImport(FourCC("zrQ5"), &memory), 0);
  SInt16 resolution = 0, depth = 0, format = -1, palette = -1, value26 = 0;
  SInt32 width = 0, height = 0, rowBytes = 0, extension = 0;
  ASSERT_EQ(IEFMGetImageInfoImport(&file_, &resolution, &depth, &format, &width, &height, &rowBytes, &palette,
                                   &value26, &extension, 0, 0, 0, nullptr),
            0);
  EXPECT_EQ(resolution, 300);
  EXPECT_EQ(depth, c.bitsPerPixel);
  EXPECT_EQ(format, c.format);
  EXPECT_EQ(width, kWidth);
  EXPECT_EQ(height, kHeight);
  EXPECT_EQ(rowBytes, ScanlineBytes(c.bitsPerPixel));
  EXPECT_EQ(palette, 0);
  SInt16 strips = 0;
  ASSERT_EQ(IEFMStartImport(&strips, 0), 0);
  EXPECT_GT(strips, 0);
  std::vector<char> back(std::size_t(rowBytes * kHeight));
  for (SInt32 top = 0; top < kHeight; top += 4) {
    LONGRECT band{0, top, kWidth, std::min(top + 4, kHeight)};
    ASSERT_EQ(IEFMContinueImport(back.data() + top * rowBytes, &band), 0);
  }
  EXPECT_EQ(IEFMFinishImport(), 0);
  IEFMUnloadImport();
  // Lab is handed over with signed a and b and kept in the file (and read
  // back) offset by half their range, as the ICC encoding has them.
  std::vector<char> expected = pixels;
  if (c.format == 8) IEFMFlipLabSigns(expected.data(), RowBytes(c.bitsPerPixel), kWidth, kHeight, c.bitsPerPixel / 3);
  for (SInt32 y = 0; y < kHeight; ++y)
    EXPECT_EQ(std::memcmp(back.data() + y * rowBytes, expected.data() + y * RowBytes(c.bitsPerPixel),
                          std::size_t(rowBytes)),
              0)
        << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Layouts, TIFFLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TIFFModuleTest, ProfileIsEmbeddedWhenGiven) {
  std::vector<char> profile(560);
  for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = char(i * 7);
  Handle data = nullptr;
  ASSERT_EQ(PtrToHand(profile.data(), &data, long(profile.size())), noErr);
  ICCProfileInfo info{SInt32(profile.size()), data, FSSpec{}};  // the host owns the handle from here
  ASSERT_EQ(Export(kLayouts[4], Pattern(24), kHeight, kHeight, &info), 0);
  std::string report;
  ASSERT_EQ(testsupport::RunTool({"tiffinfo", root_.Join("image.tif")}, &report), 0) << report;
  EXPECT_NE(report.find("ICC Profile: <present>, 560 bytes"), std::string::npos) << report;
}

TEST_F(TIFFModuleTest, UnfinishedImageLeavesTheOldFile) {
  root_.WriteFile("image.tif", "old picture");
  EXPECT_NE(Export(kLayouts[2], Pattern(8), 5, 10), 0);
  EXPECT_EQ(root_.ReadFile("image.tif"), "old picture");
}

TEST_F(TIFFModuleTest, BandsOutOfOrderAreRefused) {
  const std::vector<char> pixels = Pattern(8);
  Handle context = nullptr;
  ASSERT_EQ(IEFMLoadExport2(1, &context), 0);
  UInt32 memory = 1 << 20;
  SInt16 strips = 0;
  ASSERT_EQ(IEFMPrepareExport2(0, &memory, context), 0);
  ASSERT_EQ(IEFMSetImageInfoExport2(&file_, 72, 8, 0, kWidth, kHeight, RowBytes(8), 0, 0, 0, context, nullptr,
                                    nullptr),
            0);
  ASSERT_EQ(IEFMStartExport2(&strips, context), 0);
  LONGRECT band{0, 4, kWidth, 8};
  EXPECT_NE(IEFMContinueExport2(const_cast<char*>(pixels.data()), &band, context), 0);
  EXPECT_NE(IEFMFinishExport2(context), 0);
  IEFMUnloadExport2(context);
  EXPECT_FALSE(std::filesystem::exists(root_.Join("image.tif")));
}

// A damaged file is refused at the image information or the read, never read
// past its end.
TEST_F(TIFFModuleTest, TruncatedFilesAreRefusedWithoutACrash) {
  ASSERT_EQ(Export(kLayouts[5], Pattern(48), kHeight, kHeight), 0);
  const std::string whole = root_.ReadFile("image.tif");
  ASSERT_EQ(IEFMLoadImport(1), 0);
  for (std::size_t cut = 0; cut < whole.size(); cut += 97) {
    root_.WriteFile("image.tif", whole.substr(0, cut));
    UInt32 memory = 1 << 20;
    ASSERT_EQ(IEFMPrepareImport(0, &memory), 0);
    SInt16 resolution, depth, format, palette, value26;
    SInt32 width, height, rowBytes, extension;
    SInt16 err = IEFMGetImageInfoImport(&file_, &resolution, &depth, &format, &width, &height, &rowBytes, &palette,
                                        &value26, &extension, 0, 0, 0, nullptr);
    SInt16 strips = 0;
    if (err == 0) err = IEFMStartImport(&strips, 0);
    std::vector<char> back(std::size_t(ScanlineBytes(48) * kHeight));
    LONGRECT band{0, 0, kWidth, kHeight};
    if (err == 0) err = IEFMContinueImport(back.data(), &band);
    EXPECT_NE(err, 0) << "cut at " << cut;
    IEFMFinishImport();
  }
  IEFMUnloadImport();
}

}  // namespace
