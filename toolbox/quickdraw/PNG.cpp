// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel maps as PNG files (8-bit RGB), for people to look at what tests drew
// and for tests to read pictures back.

#include "IconPixels.h"
#include "QDState.h"

#include <toolbox/Files.h>
#include <toolbox/Icons.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace qd;

namespace {

// Pictures this loader is for (windows and screens) stay far below this.
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 25;
// Deflate packs at most 1032 bytes into one.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// True when a file of fileBytes can hold the image its header declares:
// the filtered rows deflate to no less than 1/1032 of their size. The header
// (width, height, bit depth, colour type) is read here from the IHDR chunk,
// which libpng has already found valid.
bool DeclaredSizeIsPlausible(int fd, std::uint64_t fileBytes) {
  unsigned char h[26];
  if (pread(fd, h, sizeof h, 0) != ssize_t(sizeof h)) return false;
  auto be32 = [&h](int at) { return std::uint64_t(h[at]) << 24 | h[at + 1] << 16 | h[at + 2] << 8 | h[at + 3]; };
  const std::uint64_t width = be32(16), height = be32(20);
  const unsigned bitDepth = h[24], colourType = h[25];
  const unsigned channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
  if (width * height > kMaxPixels) return false;
  const std::uint64_t rowBytes = 1 + (width * bitDepth * channels + 7) / 8;
  return rowBytes * height <= fileBytes * kMaxDeflateRatio;
}

}  // namespace

OSErr TBSaveRGBPNG(const UInt8* rgb, int width, int height, const char* path) {
  if (!rgb || !path || width <= 0 || height <= 0) return paramErr;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGB;
  // These pictures are for looking at: fast compression over small files.
  image.flags = PNG_IMAGE_FLAG_FAST;
  // Encoded into memory in one pass, into room for the largest result (not
  // zero-filled first: for a screenful that is megabytes of pages touched
  // for nothing): the file is replaced whole.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  auto encoded = std::make_unique_for_overwrite<UInt8[]>(size);
  if (!png_image_write_to_memory(&image, encoded.get(), &size, 0, rgb, 0, nullptr)) {
    png_image_free(&image);
    return ioErr;
  }
  return TBReplaceFile(path, encoded.get(), size);
}

OSErr TBSavePixMapPNG(PixMapHandle pm, const char* path) {
  Surface s;
  if (!path || !SurfaceOf(pm, &s) || EmptyRect(&s.bounds)) return paramErr;
  const int width = s.bounds.right - s.bounds.left, height = s.bounds.bottom - s.bounds.top;
  // Written whole before it is read: not zero-filled first.
  auto rgb = std::make_unique_for_overwrite<UInt8[]>(std::size_t(width) * std::size_t(height) * 3);
  std::size_t i = 0;
  for (int y = s.bounds.top; y < s.bounds.bottom; ++y) {
    for (int x = s.bounds.left; x < s.bounds.right; ++x) {
      RGB24 c = ValueToRGB(s, ReadValue(s, x, y));
      rgb[i++] = UInt8(c >> 16);
      rgb[i++] = UInt8(c >> 8);
      rgb[i++] = UInt8(c);
    }
  }
  return TBSaveRGBPNG(rgb.get(), width, height, path);
}

OSErr TBSavePortPNG(CGrafPtr port, const char* path) {
  return IsValidPort(port) ? TBSavePixMapPNG(port->portPixMap, path) : OSErr(paramErr);
}

namespace {

// Decodes the file into 8-bit samples of `format` (3 or 4 a pixel); fnfErr
// for a missing file, notAFileErr for a FIFO, device or socket (never
// waited on), ioErr for one that is no readable PNG of at most 4095 x 32767
// pixels. The name is opened once; the decoder reads the file opened.
OSErr ReadPNG(const char* path, png_uint_32 format, png_image* image, std::vector<UInt8>* samples) {
  int fd = -1;
  if (const OSErr err = TBOpenRegularFile(path, O_RDONLY, 0, &fd); err != noErr)
    return err == fnfErr || err == notAFileErr ? err : OSErr(ioErr);
  struct stat st{};
  std::FILE* file = fstat(fd, &st) == 0 ? fdopen(fd, "rb") : nullptr;
  if (!file) {
    close(fd);
    return ioErr;
  }
  *image = png_image{};
  image->version = PNG_IMAGE_VERSION;
  OSErr err = noErr;
  if (!png_image_begin_read_from_stdio(image, file)) {
    err = ioErr;
  } else {
    image->format = format;
    if (image->width == 0 || image->height == 0 || image->width > 4095 || image->height > 32767 ||
        !DeclaredSizeIsPlausible(fd, std::uint64_t(st.st_size))) {
      err = ioErr;
    } else {
      samples->resize(PNG_IMAGE_SIZE(*image));
      if (!png_image_finish_read(image, nullptr, samples->data(), 0, nullptr)) err = ioErr;
    }
    if (err != noErr) png_image_free(image);
  }
  std::fclose(file);
  return err;
}

}  // namespace

OSErr TBLoadPNG(const char* path, CGrafPtr* world) {
  if (!path || !world) return paramErr;
  png_image image{};
  std::vector<UInt8> rgb;
  if (OSErr err = ReadPNG(path, PNG_FORMAT_RGB, &image, &rgb); err != noErr) return err;
  const Rect bounds{0, 0, SInt16(image.height), SInt16(image.width)};
  GWorldPtr gw = nullptr;
  if (OSErr err = NewGWorld(&gw, 32, &bounds, nullptr, nullptr, 0); err != noErr) return err;
  Surface s;
  SurfaceOf(gw->portPixMap, &s);
  NoteDrawn(s);
  std::size_t i = 0;
  for (int y = 0; y < bounds.bottom; ++y) {
    for (int x = 0; x < bounds.right; ++x, i += 3) {
      WriteValue(s, x, y, (RGB24(rgb[i]) << 16) | (RGB24(rgb[i + 1]) << 8) | rgb[i + 2]);
    }
  }
  *world = gw;
  return noErr;
}

CIconHandle TBLoadPNGIcon(const char* path, SInt16 size) {
  png_image image{};
  std::vector<UInt8> rgba;
  if (!path || size <= 0 || size > 256 || ReadPNG(path, PNG_FORMAT_RGBA, &image, &rgba) != noErr) return nullptr;
  return IconFromRGBA(rgba.data(), image.width, image.height, size);
}

namespace qd {

CIconHandle IconFromRGBA(const UInt8* rgba, std::size_t width, std::size_t height, SInt16 size) {
  CIconHandle icon = TBNewCIcon(size, size);
  if (!icon) return nullptr;
  // Nearest pixel; half-transparent and more opaque pixels are the icon's.
  CIcon& ic = **icon;
  const std::size_t pixelRow = std::size_t(ic.iconPMap.rowBytes & 0x3FFF);
  auto* pixels = reinterpret_cast<UInt8*>(ic.iconPMap.baseAddr);
  auto* mask = reinterpret_cast<UInt8*>(ic.iconMask.baseAddr);
  for (int y = 0; y < size; ++y) {
    const std::size_t sy = std::size_t(y) * height / std::size_t(size);
    for (int x = 0; x < size; ++x) {
      const std::size_t sx = std::size_t(x) * width / std::size_t(size);
      const UInt8* in = rgba + (sy * width + sx) * 4;
      UInt8* out = pixels + std::size_t(y) * pixelRow + std::size_t(x) * 4;
      out[0] = 0, out[1] = in[0], out[2] = in[1], out[3] = in[2];
      if (in[3] >= 128) mask[std::size_t(y) * std::size_t(ic.iconMask.rowBytes) + std::size_t(x / 8)] |= UInt8(0x80 >> (x % 8));
    }
  }
  return icon;
}

bool DecodePNGData(const void* data, std::size_t length, std::vector<UInt8>* rgba, std::size_t* width,
                   std::size_t* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!data || !png_image_begin_read_from_memory(&image, data, length)) return false;
  image.format = PNG_FORMAT_RGBA;
  const std::uint64_t pixels = std::uint64_t(image.width) * image.height;
  if (image.width == 0 || image.height == 0 || image.width > 4095 || image.height > 32767 || pixels > kMaxPixels ||
      pixels * 4 > std::uint64_t(length) * kMaxDeflateRatio) {
    png_image_free(&image);
    return false;
  }
  rgba->resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *width = image.width;
  *height = image.height;
  return true;
}

}  // namespace qd
