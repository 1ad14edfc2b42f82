// SPDX-License-Identifier: GPL-3.0-or-later
// libtiff's client procedures over a file descriptor and over a buffer.
#include "TIFFStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace tiffmodule {
namespace {

// Gives libtiff two sets of I/O procedures, one over a descriptor and one over a MemoryFile, and
// opens handles on them. The client handle is either the descriptor number itself, cast to a
// pointer and turned back here, or the MemoryFile's address. Both open functions go through Open,
// which adds the close, map and message procedures they share. The descriptor set moves the
// kernel's file offset, while the memory set keeps its own in position.
int Fd(thandle_t h) { return int(reinterpret_cast<std::intptr_t>(h)); }

// Strips are written from the strip writer's threads.
std::atomic<int> gWriteError{0};

tmsize_t Read(thandle_t h, void* buf, tmsize_t size) {
  auto* p = static_cast<char*>(buf);
  tmsize_t done = 0;
  // One read may return less than asked, so it repeats until size is met. End of file gives a
  // short count, an error -1 even after some bytes arrived.
  while (done < size) {
    const ssize_t n = read(Fd(h), p + done, std::size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += n;
  }
  return done;
}

tmsize_t Write(thandle_t h, void* buf, tmsize_t size) {
  const auto* p = static_cast<const char*>(buf);
  tmsize_t done = 0;
  while (done < size) {
    const ssize_t n = write(Fd(h), p + done, std::size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) gWriteError = errno;
    if (n <= 0) return -1;
    done += n;
  }
  return done;
}

toff_t Seek(thandle_t h, toff_t offset, int whence) {
  const off_t at = lseek(Fd(h), off_t(offset), whence);
  return at < 0 ? toff_t(-1) : toff_t(at);
}

int Close(thandle_t) { return 0; }

toff_t SizeOf(thandle_t h) {
  struct stat st {};
  return fstat(Fd(h), &st) == 0 ? toff_t(st.st_size) : 0;
}

MemoryFile* FileOf(thandle_t h) { return static_cast<MemoryFile*>(h); }

tmsize_t MemoryRead(thandle_t h, void* buf, tmsize_t size) {
  MemoryFile* f = FileOf(h);
  // A seek may have left position past the end; testing that first keeps the subtraction below
  // from wrapping.
  if (size < 0 || f->position >= f->bytes.size()) return 0;
  const std::uint64_t n = std::min<std::uint64_t>(std::uint64_t(size), f->bytes.size() - f->position);
  std::memcpy(buf, f->bytes.data() + f->position, n);
  f->position += n;
  return tmsize_t(n);
}

tmsize_t MemoryWrite(thandle_t h, void* buf, tmsize_t size) {
  MemoryFile* f = FileOf(h);
  if (size < 0) return -1;
  const std::uint64_t end = f->position + std::uint64_t(size);
  // Only growth resizes: 4 bytes at position 10 of an 8-byte buffer make it 14 long, with bytes 8
  // and 9 zero.
  if (end > f->bytes.size()) f->bytes.resize(end);
  std::memcpy(f->bytes.data() + f->position, buf, std::size_t(size));
  f->position = end;
  return size;
}

toff_t MemorySeek(thandle_t h, toff_t offset, int whence) {
  MemoryFile* f = FileOf(h);
  std::int64_t base = whence == SEEK_CUR ? std::int64_t(f->position)
                      : whence == SEEK_END ? std::int64_t(f->bytes.size())
                                           : 0;
  // A backward offset arrives as a huge unsigned value and the cast makes it negative again: -20
  // from position 100 gives 80.
  const std::int64_t to = base + std::int64_t(offset);
  if (to < 0) return toff_t(-1);
  f->position = std::uint64_t(to);
  return f->position;
}

toff_t MemorySize(thandle_t h) { return FileOf(h)->bytes.size(); }

// Zero means not mapped, so libtiff uses the read procedure instead.
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

// The module answers failures with its result word; libtiff's messages about
// a damaged file would only clutter the host's output.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* Open(thandle_t h, const char* mode, TIFFReadWriteProc read, TIFFReadWriteProc write, TIFFSeekProc seek,
           TIFFSizeProc size) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  if (!options) return nullptr;
  TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
  TIFF* tif = TIFFClientOpenExt("file", mode, h, read, write, seek, Close, size, Map, Unmap, options);
  TIFFOpenOptionsFree(options);
  return tif;
}

}  // namespace

// Reading and clearing in one step keeps an error stored meanwhile by another thread.
int TakeFileWriteError() { return gWriteError.exchange(0); }

TIFF* OpenFileTIFF(int fd, const char* mode) {
  return Open(reinterpret_cast<thandle_t>(std::intptr_t(fd)), mode, Read, Write, Seek, SizeOf);
}

TIFF* OpenMemoryTIFF(MemoryFile* file, const char* mode) {
  // Only the position is reset; bytes already in the buffer stay.
  file->position = 0;
  return Open(file, mode, MemoryRead, MemoryWrite, MemorySeek, MemorySize);
}

}  // namespace tiffmodule
