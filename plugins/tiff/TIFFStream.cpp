// libtiff's client procedures over a MemoryFile.
#include "TIFFStream.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace tiffmodule {
namespace {

MemoryFile* FileOf(thandle_t h) { return static_cast<MemoryFile*>(h); }

tmsize_t Read(thandle_t h, void* buf, tmsize_t size) {
  MemoryFile* f = FileOf(h);
  if (size < 0 || f->position >= f->bytes.size()) return 0;
  const std::uint64_t n = std::min<std::uint64_t>(std::uint64_t(size), f->bytes.size() - f->position);
  std::memcpy(buf, f->bytes.data() + f->position, n);
  f->position += n;
  return tmsize_t(n);
}

tmsize_t Write(thandle_t h, void* buf, tmsize_t size) {
  MemoryFile* f = FileOf(h);
  if (size < 0) return -1;
  const std::uint64_t end = f->position + std::uint64_t(size);
  if (end > f->bytes.size()) f->bytes.resize(end);
  std::memcpy(f->bytes.data() + f->position, buf, std::size_t(size));
  f->position = end;
  return size;
}

toff_t Seek(thandle_t h, toff_t offset, int whence) {
  MemoryFile* f = FileOf(h);
  std::int64_t base = whence == SEEK_CUR ? std::int64_t(f->position)
                      : whence == SEEK_END ? std::int64_t(f->bytes.size())
                                           : 0;
  const std::int64_t to = base + std::int64_t(offset);
  if (to < 0) return toff_t(-1);
  f->position = std::uint64_t(to);
  return f->position;
}

int Close(thandle_t) { return 0; }
toff_t SizeOf(thandle_t h) { return FileOf(h)->bytes.size(); }
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

// The module answers failures with its result word; libtiff's messages about
// a damaged file would only clutter the host's output.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

}  // namespace

TIFF* OpenMemoryTIFF(MemoryFile* file, const char* mode) {
  file->position = 0;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFF* tif = TIFFClientOpenExt("memory", mode, file, Read, Write, Seek, Close, SizeOf, Map, Unmap, options);
  TIFFOpenOptionsFree(options);
  return tif;
}

}  // namespace tiffmodule
