// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnails in the freedesktop cache. MD5 comes from OpenSSL's libcrypto
// (EVP), PNG from libpng.
#include <quasset/ThumbnailCache.h>

#include <openssl/evp.h>
#include <png.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Stores a small RGB image as a PNG in the user's thumbnail cache, filed under its source file.
// The source path becomes a percent-escaped file URI, and the MD5 of that URI names the PNG. The
// same URI and the source's modification time go into the PNG as text, which lets a reader match
// the thumbnail to its source. The PNG is written to a replacement file, committed only after
// writing and closing have succeeded.
constexpr SInt32 kNormalSize = 128;

// In the same home as the preferences, HOME unset too.
std::string CacheFolder() { return TBXdgFolder("XDG_CACHE_HOME", ".cache") + "/thumbnails/normal"; }

bool WritePNG(std::FILE* f, const IMAGEBUF* image, const std::string& uri, long mtime) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(std::size_t(image->width) * 3);
  // libpng reports an error in the calls below by jumping back here, so a failed write comes out
  // as false.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(image->width), png_uint_32(image->height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  const std::string time = std::to_string(mtime);
  png_text texts[2]{};
  texts[0].compression = texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
  texts[0].key = const_cast<char*>("Thumb::URI");
  texts[0].text = const_cast<char*>(uri.c_str());
  texts[1].key = const_cast<char*>("Thumb::MTime");
  texts[1].text = const_cast<char*>(time.c_str());
  png_set_text(png, info, texts, 2);
  png_write_info(png, info);
  for (SInt32 y = 0; y < image->height; ++y) {
    // Each source pixel takes four bytes and the first is skipped: for x = 2, bytes 9, 10 and 11
    // go to row[6] to row[8]. Rows are stepped by rowBytes, which may exceed width * 4.
    const auto* in = reinterpret_cast<const UInt8*>(image->planes[0]) + std::size_t(y) * image->rowBytes;
    for (SInt32 x = 0; x < image->width; ++x)
      for (int c = 0; c < 3; ++c) row[std::size_t(3 * x + c)] = in[4 * x + 1 + c];
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string ThumbnailURI(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // Bytes are escaped one at a time as unsigned values, keeping c >> 4 within 0 to 15: a space
  // becomes %20, a UTF-8 é %C3%A9. A different escaping would change the digest and so the file
  // name.
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += char(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

std::string ThumbnailCachePath(const std::string& uri) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(uri.data(), uri.size(), digest, &length, EVP_md5(), nullptr);
  static const char kHex[] = "0123456789abcdef";
  std::string name;
  // High half first, so MD5's 16 bytes give 32 lowercase digits.
  for (unsigned int i = 0; i < length; ++i) {
    name += kHex[digest[i] >> 4];
    name += kHex[digest[i] & 15];
  }
  return CacheFolder() + "/" + name + ".png";
}

OSErr WriteCachedThumbnail(const FSSpec* file, const IMAGEBUF* thumbnail) {
  // An oversized image is refused, not scaled down; WritePNG relies on these checks for its format
  // and dimensions.
  if (!file || !thumbnail || !thumbnail->planes[0] || thumbnail->format != kIBFormat0rgb || thumbnail->width <= 0 ||
      thumbnail->height <= 0 || thumbnail->width > kNormalSize || thumbnail->height > kNormalSize)
    return paramErr;
  std::string path;
  if (OSErr err = FSSpecToPath(file, &path); err != noErr) return err;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return fnfErr;
  const std::string uri = ThumbnailURI(path);
  const std::string target = ThumbnailCachePath(uri);
  // The cache's folders and the thumbnail are the person's alone: another
  // user's folder or file on the way is neither gone into nor replaced.
  if (const OSErr err = TBMakeFolders(CacheFolder(), 0700); err != noErr) return err;
  TBFileReplacement r;
  if (const OSErr err = TBBeginReplacement(target.c_str(), &r); err != noErr) return err;
  // The stream gets its own descriptor, so fclose leaves r.fd open for the commit or abandon.
  const int written = dup(r.fd);
  std::FILE* f = written >= 0 ? fdopen(written, "wb") : nullptr;
  bool ok = f && fchmod(r.fd, 0600) == 0 && WritePNG(f, thumbnail, uri, long(st.st_mtime));
  // Closing flushes buffered data and can fail, so it runs even after an earlier failure and its
  // result counts.
  if (f) ok = std::fclose(f) == 0 && ok;
  else if (written >= 0) close(written);
  if (!ok) {
    TBAbandonReplacement(&r);
    return ioErr;
  }
  return TBCommitReplacement(&r);
}
