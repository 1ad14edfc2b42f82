// SPDX-License-Identifier: GPL-3.0-or-later
// The TIFF module driven through the file-module host, as the job services
// drive it: every stored layout written in bands and read back byte for
// byte, files that tiffinfo reads, the profile embedded, plain samples when
// asked, images of many strips packed beside the caller, a file written
// through a temporary (a BigTIFF when it may pass 4 GB), and failures that
// leave the old file in place.
#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>

#include <testsupport/FileModules.h>

#include "FrameworkFiles.h"

#include <toolbox/Files.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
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

struct Size2 {
  SInt32 width = kWidth, height = kHeight;
};

SInt32 ScanlineBytes(SInt16 bitsPerPixel, SInt32 width = kWidth) { return (width * bitsPerPixel + 7) / 8; }
SInt32 RowBytes(SInt16 bitsPerPixel, SInt32 width = kWidth) { return (ScanlineBytes(bitsPerPixel, width) + 3) & ~3; }

std::vector<char> Pattern(SInt16 bitsPerPixel, Size2 size = {}) {
  std::vector<char> pixels(std::size_t(RowBytes(bitsPerPixel, size.width)) * std::size_t(size.height));
  UInt32 x = 0x2545F491u + UInt32(bitsPerPixel);
  for (char& c : pixels) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    c = char(x);
  }
  return pixels;
}

// An image that repeats itself, as scans do, so LZW has runs to pack.
std::vector<char> Smooth(SInt16 bitsPerPixel, Size2 size) {
  std::vector<char> pixels(std::size_t(RowBytes(bitsPerPixel, size.width)) * std::size_t(size.height));
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = char((i / 7) % 61 + (i / 5000) % 3);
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
                const ICCProfileInfo* profile = nullptr, UInt16 options = 0, Size2 size = {}) {
    Handle context = nullptr;
    SInt16 err = IEFMLoadExport2(1, &context);
    UInt32 memory = 1 << 20;
    SInt16 strips = 0;
    const SInt32 rowBytes = RowBytes(c.bitsPerPixel, size.width);
    if (err == 0) err = IEFMPrepareExport2(FourCC("zrQ5"), &memory, context);
    if (err == 0)
      err = IEFMSetImageInfoExport2(&file_, 300, c.bitsPerPixel, c.format, size.width, size.height, rowBytes, 0,
                                    options, 0, context, profile, nullptr);
    if (err == 0) err = IEFMStartExport2(&strips, context);
    if (err == 0) {
      EXPECT_GT(strips, 0);
    }
    for (SInt32 top = 0; err == 0 && top < rowsToWrite; top += bandRows) {
      LONGRECT band{0, top, size.width, std::min(top + bandRows, rowsToWrite)};
      err = IEFMContinueExport2(const_cast<char*>(pixels.data()) + std::size_t(top) * std::size_t(rowBytes), &band,
                                context);
    }
    const SInt16 finish = IEFMFinishExport2(context);
    if (err == 0) err = finish;
    IEFMUnloadExport2(context);
    return err;
  }

  // The written file read back through the import module, row for row.
  void ExpectReadsBack(const LayoutCase& c, const std::vector<char>& pixels, Size2 size = {}) {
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
    EXPECT_EQ(width, size.width);
    EXPECT_EQ(height, size.height);
    EXPECT_EQ(rowBytes, ScanlineBytes(c.bitsPerPixel, size.width));
    EXPECT_EQ(palette, 0);
    SInt16 strips = 0;
    ASSERT_EQ(IEFMStartImport(&strips, 0), 0);
    EXPECT_GT(strips, 0);
    std::vector<char> back(std::size_t(rowBytes) * std::size_t(size.height));
    for (SInt32 top = 0; top < size.height; top += 4) {
      LONGRECT band{0, top, size.width, std::min(top + 4, size.height)};
      ASSERT_EQ(IEFMContinueImport(back.data() + std::size_t(top) * std::size_t(rowBytes), &band), 0);
    }
    EXPECT_EQ(IEFMFinishImport(), 0);
    IEFMUnloadImport();
    const std::size_t stride = std::size_t(RowBytes(c.bitsPerPixel, size.width));
    for (SInt32 y = 0; y < size.height; ++y)
      ASSERT_EQ(std::memcmp(back.data() + std::size_t(y) * std::size_t(rowBytes), pixels.data() + y * stride,
                            std::size_t(rowBytes)),
                0)
          << "row " << y;
  }

  std::string Tiffinfo() {
    std::string report;
    EXPECT_EQ(testsupport::RunTool({"tiffinfo", root_.Join("image.tif")}, &report), 0) << report;
    return report;
  }

  // The names in the root that begin with the file's, so that a temporary
  // left behind shows.
  std::vector<std::string> ImageNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(root_.path()))
      if (e.path().filename().string().rfind("image.tif", 0) == 0) names.push_back(e.path().filename());
    return names;
  }

  FSSpec file_{};
};

class TIFFLayoutTest : public TIFFModuleTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TIFFLayoutTest, WrittenImageReadsBackExactlyAndTiffinfoReadsIt) {
  const LayoutCase& c = GetParam();
  const std::vector<char> pixels = Pattern(c.bitsPerPixel);
  ASSERT_EQ(Export(c, pixels, 5, kHeight), 0);

  const std::string report = Tiffinfo();
  EXPECT_NE(report.find("Image Width: 37 Image Length: 13"), std::string::npos) << report;
  EXPECT_NE(report.find(c.photometric), std::string::npos) << report;
  EXPECT_NE(report.find("Resolution: 300, 300 pixels/inch"), std::string::npos) << report;
  EXPECT_NE(report.find("Compression Scheme: LZW"), std::string::npos) << report;
  EXPECT_EQ(report.find("rror"), std::string::npos) << report;
  EXPECT_EQ(report.find("arning"), std::string::npos) << report;
  // Lab is handed over with signed a and b and kept in the file (and read
  // back) offset by half their range, as the ICC encoding has them.
  std::vector<char> expected = pixels;
  if (c.format == 8) IEFMFlipLabSigns(expected.data(), RowBytes(c.bitsPerPixel), kWidth, kHeight, c.bitsPerPixel / 3);
  ExpectReadsBack(c, expected);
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

// Plain samples, when the caller's second option word asks for them: the
// file holds the rows as they are, so it is the size of the image.
TEST_F(TIFFModuleTest, PlainSamplesWhenTheCallerAsksForThem) {
  const Size2 size{300, 200};
  const std::vector<char> pixels = Smooth(48, size);
  ASSERT_EQ(Export(kLayouts[5], pixels, 16, size.height, nullptr, kTIFFExportUncompressed, size), 0);
  const std::string report = Tiffinfo();
  EXPECT_NE(report.find("Compression Scheme: None"), std::string::npos) << report;
  const auto bytes = std::filesystem::file_size(root_.Join("image.tif"));
  const auto image = std::uintmax_t(ScanlineBytes(48, size.width)) * std::uintmax_t(size.height);
  EXPECT_GE(bytes, image);
  EXPECT_LT(bytes, image + 4096);
  ExpectReadsBack(kLayouts[5], pixels, size);
}

// Strips of about a megabyte, packed several at a time beside the caller,
// reach the file whole and in their order, whatever the bands' height.
TEST_F(TIFFModuleTest, ImagesOfManyStripsReadBackInOrder) {
  const Size2 size{1000, 1500};  // 3000-byte rows: 349 rows a strip, five strips
  const std::vector<char> pixels = Smooth(24, size);
  ASSERT_EQ(Export(kLayouts[4], pixels, 37, size.height, nullptr, 0, size), 0);
  const std::string report = Tiffinfo();
  EXPECT_NE(report.find("Rows/Strip: 349"), std::string::npos) << report;
  EXPECT_NE(report.find("Compression Scheme: LZW"), std::string::npos) << report;
  EXPECT_LT(std::filesystem::file_size(root_.Join("image.tif")), pixels.size() / 2);
  ExpectReadsBack(kLayouts[4], pixels, size);
}

// The file is written to a temporary beside its name, which becomes the
// file at the finish. An image that may pass 4 GB (here 48-bit rows
// 60000 wide, 12000 of them: 4.3 GB) is a BigTIFF from its first byte; a
// scan stopped before its last row leaves neither file nor temporary.
TEST_F(TIFFModuleTest, WrittenThroughATemporaryABigTIFFWhenItMayPass4GB) {
  struct Case {
    const char* name;
    Size2 size;
    UInt16 options;
    UInt16 version;  // classic 42, BigTIFF 43
  };
  const Case cases[] = {{"small", {37, 13}, 0, 42},
                        {"plain, 4.3 GB", {60000, 12000}, kTIFFExportUncompressed, 43},
                        {"LZW, 3.5 GB, half as large again at worst", {60000, 9800}, 0, 43},
                        {"LZW, 2.2 GB", {60000, 6000}, 0, 42}};
  // The file's byte order is the host's.
  const std::string order = std::endian::native == std::endian::little ? "II" : "MM";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<char> pixels = Pattern(48, {c.size.width, 2});
    Handle context = nullptr;
    ASSERT_EQ(IEFMLoadExport2(1, &context), 0);
    UInt32 memory = 1 << 20;
    SInt16 strips = 0;
    ASSERT_EQ(IEFMPrepareExport2(0, &memory, context), 0);
    ASSERT_EQ(IEFMSetImageInfoExport2(&file_, 300, 48, 1, c.size.width, c.size.height, RowBytes(48, c.size.width), 0,
                                      c.options, 0, context, nullptr, nullptr),
              0);
    ASSERT_EQ(IEFMStartExport2(&strips, context), 0);
    LONGRECT band{0, 0, c.size.width, 2};
    ASSERT_EQ(IEFMContinueExport2(const_cast<char*>(pixels.data()), &band, context), 0);
    const std::vector<std::string> names = ImageNames();
    ASSERT_EQ(names.size(), 1u);
    const std::string& temp = names[0];
    EXPECT_EQ(temp.substr(temp.size() - 4), ".tmp") << temp;
    const std::string head = root_.ReadFile(temp).substr(0, 4);
    EXPECT_EQ(head.substr(0, 2), order);
    UInt16 version = 0;
    std::memcpy(&version, head.data() + 2, 2);
    EXPECT_EQ(version, c.version);
    EXPECT_NE(IEFMFinishExport2(context), 0);
    IEFMUnloadExport2(context);
    EXPECT_TRUE(ImageNames().empty());
  }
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

// An image to import that is a FIFO is refused as what it is, not waited on
// for a writer.
TEST_F(TIFFModuleTest, AFifoToImportIsRefusedUnread) {
  ASSERT_EQ(mkfifo(root_.Join("image.tif").c_str(), 0600), 0);
  ASSERT_EQ(PathToFSSpec(root_.Join("image.tif").c_str(), &file_), noErr);
  ASSERT_EQ(IEFMLoadImport(1), 0);
  UInt32 memory = 1 << 20;
  ASSERT_EQ(IEFMPrepareImport(0, &memory), 0);
  SInt16 resolution, depth, format, palette, value26;
  SInt32 width, height, rowBytes, extension;
  EXPECT_EQ(IEFMGetImageInfoImport(&file_, &resolution, &depth, &format, &width, &height, &rowBytes, &palette,
                                   &value26, &extension, 0, 0, 0, nullptr),
            notAFileErr);
  IEFMFinishImport();
  IEFMUnloadImport();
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
