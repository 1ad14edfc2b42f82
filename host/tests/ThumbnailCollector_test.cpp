// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail collector's sampling and the thumbnail's place and form in
// the freedesktop cache.
#include "HostFixture.h"

#include <quasset/ThumbnailCache.h>
#include <quasset/ThumbnailCollector.h>

#include <servicore/ColorProfiles.h>
#include <pixelmill/ColorManagement.h>
#include <testsupport/ProfileFiles.h>

#include <toolbox/Endian.h>
#include <toolbox/QDOffscreen.h>

#include <png.h>

#include <cstdio>
#include <map>

namespace hosttest {
namespace {

// Fills each byte with x + 3 * y modulo 256, so a sampled value can be traced to its place. The
// buffer points into `pixels`, which must outlive it and must not be resized without setting
// planes[0] again.
IMAGEBUF Grey(std::vector<UInt8>* pixels, SInt32 width, SInt32 height, SInt16 depth = 8) {
  IMAGEBUF b{};
  b.depth = depth;
  b.format = kIBFormatRGB;
  b.width = width;
  b.height = height;
  // One-bit rows are rounded up to whole bytes: 3 pixels take 1 byte, 16 take 2. Other depths get
  // one byte per pixel, which for depth 16 is enough because that image is meant to be refused.
  b.rowBytes = depth == 1 ? (width + 7) / 8 : width;
  pixels->assign(std::size_t(b.rowBytes * height), 0);
  for (SInt32 y = 0; y < height; ++y)
    for (SInt32 x = 0; x < b.rowBytes; ++x) (*pixels)[std::size_t(y * b.rowBytes + x)] = UInt8(x + 3 * y);
  b.planes[0] = reinterpret_cast<Ptr>(pixels->data());
  return b;
}

// The picture of a thumbnail in its stored form: the pixel operation of the
// image's kind with the colour table its depth asks for, and the image's
// colours when drawn.
TEST(ThumbnailCollector, PicturesCarryThePixelsAndTheTableOfTheirKind) {
  struct Case {
    const char* name;
    SInt16 depth, format;
    UInt8 indexed;
    UInt16 opcode;
    int entries;       // 0: no table
    UInt32 at1x0;      // the colour drawn at (1, 0)
  } cases[] = {
      {"grey, a 256-step ramp", 8, kIBFormatRGB, 0, 0x0098, 256, 0x010101},
      {"indexed, the colour cube", 8, kIBFormatRGB, 1, 0x0098, 216, 0x330000},
      {"one bit, black and white", 1, kIBFormatRGB, 0, 0x0098, 2, 0xFFFFFF},
      {"0rgb, direct pixels", 24, kIBFormat0rgb, 0, 0x009A, 0, 0x030405},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UInt8> pixels;
    IMAGEBUF image = Grey(&pixels, 3, 2, c.depth == 24 ? 8 : c.depth);
    // Grey makes one byte per pixel, so the 0rgb image is rebuilt with 4 bytes per pixel: 3 pixels
    // make a 12-byte row and two rows 24 bytes. Bytes 4 to 7 become 0, 3, 4, 5, the colour
    // 0x030405 expected at (1, 0).
    if (c.depth == 24) {
      image.depth = 24, image.format = kIBFormat0rgb, image.rowBytes = 12;
      pixels.assign(24, 0);
      for (int i = 0; i < 24; ++i) pixels[std::size_t(i)] = UInt8(i % 4 == 0 ? 0 : i - 2);
      image.planes[0] = reinterpret_cast<Ptr>(pixels.data());
    }
    PicHandle picture = nullptr;
    ASSERT_EQ(1, GeneratePICTFromImageBuffer(&image, &picture, c.indexed));
    const auto* b = reinterpret_cast<const UInt8*>(*picture);
    Rect frame{};
    QDGetPictureBounds(picture, &frame);
    EXPECT_EQ(frame.right, 3);
    EXPECT_EQ(frame.bottom, 2);
    // Version 2, the extended header at 72 dpi, highlight, clip, colours.
    EXPECT_EQ(be::Get32(b + 10), 0x001102FFu);
    EXPECT_EQ(be::Get32(b + 20), 0x00480000u);
    EXPECT_EQ(be::Get16(b + 70), c.opcode);
    if (c.entries) {
      // A colour table stores its entry count less one, so 255 stands for the 256 steps of the
      // ramp. Direct pixels carry no table, and the check is skipped.
      EXPECT_EQ(be::Get16(b + 124) + 1, c.entries);
    }
    GWorldPtr world = nullptr;
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    // The current port and device are saved here and put back before the world is disposed, so
    // that drawing never stays aimed at a freed world.
    GetGWorld(&port, &device);
    ASSERT_EQ(noErr, NewGWorld(&world, 32, &frame, nullptr, nullptr, 0));
    SetGWorld(world, nullptr);
    DrawPicture(picture, &frame);
    RGBColor at{};
    GetCPixel(1, 0, &at);
    SetGWorld(port, device);
    DisposeGWorld(world);
    // RGBColor components have 16 bits; the high bytes are packed into 0xRRGGBB for the
    // comparison.
    EXPECT_EQ(UInt32(at.red >> 8) << 16 | UInt32(at.green >> 8) << 8 | (at.blue >> 8), c.at1x0);
    KillPicture(picture);
  }
  std::vector<UInt8> pixels;
  IMAGEBUF deep = Grey(&pixels, 3, 2, 16);
  // A non-null start value shows that the refusal of a 16-bit image clears the caller's handle and
  // doesn't merely leave it alone.
  PicHandle picture = reinterpret_cast<PicHandle>(1);
  EXPECT_EQ(0, GeneratePICTFromImageBuffer(&deep, &picture, 0));
  EXPECT_EQ(nullptr, picture);
}

TEST(ThumbnailCollector, SamplesEveryStepAndShrinksToWhatWasFilled) {
  std::vector<UInt8> pixels;
  IMAGEBUF image = Grey(&pixels, 1000, 300);
  ThumbnailCollector c(128, 128);
  ASSERT_EQ(1, c.SetSrcImageInfo(&image));
  ASSERT_EQ(1, c.StartCollect());
  // 1000 / 128 is 7.8, rounded down to 7. The rows sampled are 0, 7, up to 294, which makes 43, so
  // the height ends well below the 128 asked for.
  EXPECT_EQ(7, c.Step());
  // Two bands, the second starting off the step.
  IMAGEBUF first = image, second = image;
  first.height = 100;
  // Each band's buffer begins at its own first row, while its rectangle gives the place in the
  // whole image. Row 100 is no multiple of 7, so the first row sampled from this band is 105, its
  // own row 5.
  second.planes[0] = reinterpret_cast<Ptr>(pixels.data() + 100 * 1000);
  second.height = 200;
  LONGRECT a{0, 0, 1000, 100}, b{0, 100, 1000, 300};
  EXPECT_EQ(1, c.Collect(&first, &a));
  EXPECT_EQ(1, c.Collect(&second, &b));
  c.FinishCollect();
  EXPECT_EQ(128, c.Thumbnail().width);
  EXPECT_EQ(43, c.Thumbnail().height);
  const auto* t = reinterpret_cast<const UInt8*>(c.Thumbnail().planes[0]);
  // The source value is 35 + 315 = 350, which wraps to 94 in a byte. Sampling from the band's top
  // instead of the image's would give another value.
  EXPECT_EQ(UInt8(5 * 7 + 3 * 15 * 7), t[15 * c.Thumbnail().rowBytes + 5]);  // row 105, column 35
  // Top and bottom are both 5, so the rectangle has no rows and Collect returns 0.
  LONGRECT empty{0, 5, 10, 5};
  EXPECT_EQ(0, c.Collect(&first, &empty));
}

TEST(ThumbnailCollector, BilevelSetBitsAreBlack) {
  std::vector<UInt8> pixels;
  IMAGEBUF image = Grey(&pixels, 16, 2, 1);
  // Sets the leftmost pixel and leaves the second clear. The collected thumbnail widens the bits
  // to one byte each, 0 for black and 255 for white.
  pixels[0] = 0x80;
  ThumbnailCollector c(128, 128);
  c.SetSrcImageInfo(&image);
  ASSERT_EQ(1, c.StartCollect());
  LONGRECT all{0, 0, 16, 2};
  c.Collect(&image, &all);
  c.FinishCollect();
  const auto* t = reinterpret_cast<const UInt8*>(c.Thumbnail().planes[0]);
  EXPECT_EQ(0, t[0]);
  EXPECT_EQ(255, t[1]);
  IMAGEBUF out{};
  ASSERT_EQ(1, c.GetThumbImageBuf(&out, nullptr, nullptr, nullptr));
  EXPECT_EQ(kIBFormat0rgb, out.format);
  // Pixels are 4 bytes with an unused first one, so 4 + 1 is the red of the second pixel. The cast
  // matters because Ptr points to signed characters.
  EXPECT_EQ(255, UInt8(out.planes[0][4 + 1]));
  // GetThumbImageBuf allocated these pixels and the caller has to release them.
  DisposePtr(out.planes[0]);
}

// Collects the whole of `image` into `c`.
void CollectAll(ThumbnailCollector* c, IMAGEBUF* image) {
  c->SetSrcImageInfo(image);
  // A failed ASSERT leaves this helper but not the test that called it, which goes on with nothing
  // collected.
  ASSERT_EQ(1, c->StartCollect());
  LONGRECT all{0, 0, image->width, image->height};
  c->Collect(image, &all);
  c->FinishCollect();
}

// Without a display profile a CMYK thumbnail cannot become RGB: no thumbnail.
TEST(ThumbnailCollector, CMYKWithoutProfilesGivesNoThumbnail) {
  std::vector<UInt8> pixels(4 * 4 * 2, 10);
  IMAGEBUF image{};
  SetImageBuf(&image, 32, kIBFormatCMYK, 16, 4, 2, pixels.data(), nullptr, nullptr);
  ThumbnailCollector c(128, 128);
  CollectAll(&c, &image);
  IMAGEBUF out{};
  // The last argument is the display profile. Without it the call returns 0 and `out` keeps its
  // null plane, so there is nothing to release.
  EXPECT_EQ(0, c.GetThumbImageBuf(&out, nullptr, nullptr, nullptr));
  EXPECT_EQ(nullptr, out.planes[0]);
}

// A Lab thumbnail made while the framework's colour system is open (a
// windowed run between its scans) converts through it and leaves it open
// with its transforms: the next preview's conversions still work.
TEST_F(HostTest, ALabThumbnailLeavesTheFrameworksColourSystemOpen) {
  testsupport::InstallProfiles(root_);
  ASSERT_EQ(1, CMSM_Init(nullptr));
  // This transform stands for one the framework holds between scans. It is made before the
  // thumbnail and started after it, which fails if the thumbnail's conversion tore down the shared
  // colour system.
  CMXformRef inUse = CM_GetXform(nullptr, nullptr, nullptr, nullptr, nullptr, kCMWebRGBAlone);
  ASSERT_GT(inUse, 0);
  std::vector<UInt8> pixels(3 * 4 * 2, 128);
  IMAGEBUF image{};
  SetImageBuf(&image, 24, kIBFormatLAB, 12, 4, 2, pixels.data(), nullptr, nullptr);
  ThumbnailCollector c(128, 128);
  CollectAll(&c, &image);
  FSSpec display = SpecOf(root_.Join(std::string(testsupport::kProfilesFolder) + "/SRGB.PF"));
  IMAGEBUF out{};
  EXPECT_EQ(1, c.GetThumbImageBuf(&out, nullptr, nullptr, &display));
  // A failed EXPECT doesn't stop the test, so the plane may still be null here.
  if (out.planes[0]) DisposePtr(out.planes[0]);
  EXPECT_EQ(1, isKODAK_CMM_SHLB_Loaded()) << "the thumbnail closed the framework's colour system";
  EXPECT_EQ(1, CM_Start(inUse)) << "the framework's transform was released";
  CM_Finish(inUse);
  // The transform belongs to the open colour system and is released before that is closed.
  CM_DisposeXform(&inUse);
  CMSM_Term();
}

// Returns the PNG's text entries by key and sets the width. If the file can't be opened the map is
// empty and `width` is untouched, so callers should give it a value first.
std::map<std::string, std::string> PngTexts(const std::string& path, png_uint_32* width) {
  std::map<std::string, std::string> texts;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return texts;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  // Reads the chunks ahead of the pixel data. Text stored after the pixels would not be found, so
  // the entries must be written before them.
  png_read_info(png, info);
  *width = png_get_image_width(png, info);
  png_textp t = nullptr;
  int n = 0;
  png_get_text(png, info, &t, &n);
  // The strings are copied into the map because libpng frees its own when the read structure is
  // destroyed.
  for (int i = 0; i < n; ++i) texts[t[i].key] = t[i].text;
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return texts;
}

TEST_F(HostTest, ThumbnailsFollowTheCacheConvention) {
  // Slashes stay, while the space and each UTF-8 byte of the accented letter are escaped on their
  // own: C3 A9 becomes %C3%A9.
  EXPECT_EQ("file:///a%20b/%C3%A9.tif", ThumbnailURI("/a b/\xC3\xA9.tif"));
  // The freedesktop thumbnail convention's own example: the MD5 of "file:///home/jens/photos/me.png".
  EXPECT_EQ(root_.Join("cache") + "/thumbnails/normal/c6ee772d9e49320e97ec29a7eb5b1697.png",
            ThumbnailCachePath("file:///home/jens/photos/me.png"));
  // The file has to exist because its modification time goes into the thumbnail. The space in its
  // name takes the escaping through to the cache path as well.
  root_.WriteFile("scans/x y.tif", "data");
  FSSpec file{};
  ASSERT_EQ(noErr, PathToFSSpec(Out("x y.tif").c_str(), &file));
  std::vector<UInt8> pixels(4 * 3 * 2, 200);
  IMAGEBUF thumb{};
  SetImageBuf(&thumb, 24, kIBFormat0rgb, 12, 3, 2, pixels.data(), nullptr, nullptr);
  ASSERT_EQ(noErr, WriteCachedThumbnail(&file, &thumb));
  const std::string png = ThumbnailCachePath(ThumbnailURI(Out("x y.tif")));
  png_uint_32 width = 0;
  const auto texts = PngTexts(png, &width);
  EXPECT_EQ(3u, width);
  EXPECT_EQ(ThumbnailURI(Out("x y.tif")), texts.at("Thumb::URI"));
  // The file clock need not count from 1970, so the time is converted to the system clock before
  // being cut to whole seconds, the form the entry holds.
  EXPECT_EQ(std::to_string(std::filesystem::last_write_time(Out("x y.tif")).time_since_epoch().count() ? 
            (long)std::chrono::duration_cast<std::chrono::seconds>(std::filesystem::file_time_type::clock::to_sys(std::filesystem::last_write_time(Out("x y.tif"))).time_since_epoch()).count() : 0L),
            texts.at("Thumb::MTime"));
  EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::status(png).permissions());
  // A thumbnail larger than the normal size is refused and nothing stays.
  thumb.width = 129;
  // The good thumbnail from above is removed first; otherwise it would still lie at this path and
  // hide whether the refused call left a file. The width of 129 is one over the limit of 128.
  std::filesystem::remove(png);
  EXPECT_EQ(paramErr, WriteCachedThumbnail(&file, &thumb));
  EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace hosttest
