// SPDX-License-Identifier: GPL-3.0-or-later
#include "Passes.h"

#include <toolbox/Files.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace dust {

namespace {

// A pass file the scan module named, opened as the suite opens its own
// files: whatever stands in its place is never waited on.
std::FILE* OpenPassFile(const char* path, int flags, const char* mode) {
  int fd = -1;
  if (TBOpenRegularFile(path, flags, 0666, &fd) != noErr) return nullptr;
  std::FILE* file = fdopen(fd, mode);
  // Once fdopen succeeds the stream owns the descriptor; until then it has to be closed here.
  if (!file) close(fd);
  return file;
}

}  // namespace

bool RowFile::openRead(const char* path, std::size_t rowBytes) {
  if (!path || !rowBytes) return false;
  file_.reset(OpenPassFile(path, O_RDONLY, "rb"));
  struct stat info {};
  if (!file_ || ::fstat(fileno(file_.get()), &info) != 0 || info.st_size <= 0) return file_.reset(), false;
  rowBytes_ = rowBytes;
  bytes_ = std::uint64_t(info.st_size);
  rows_ = std::int64_t((bytes_ + rowBytes - 1) / rowBytes);
  return true;
}

bool RowFile::openWrite(const char* path, std::size_t rowBytes) {
  if (!path || !rowBytes) return false;
  file_.reset(OpenPassFile(path, O_WRONLY | O_CREAT | O_TRUNC, "wb"));
  rowBytes_ = rowBytes;
  return bool(file_);
}

// A count of zero or less touches nothing and only tells whether a file is open.
bool RowFile::read(std::int64_t first, std::int32_t count, std::uint8_t* into) {
  if (!file_ || count <= 0) return bool(file_);
  const std::size_t want = std::size_t(count) * rowBytes_;
  const std::uint64_t at = std::uint64_t(first) * rowBytes_;
  std::size_t got = 0;
  // Past the end there is nothing to seek to, and the whole request becomes zeros.
  if (at < bytes_) {
    if (std::fseek(file_.get(), long(at), SEEK_SET) != 0) return false;
    got = std::fread(into, 1, want, file_.get());
    if (got < want && std::ferror(file_.get())) return false;
  }
  // A row cut off midway is padded too: with 540-byte rows in a 1000-byte file, two rows from row
  // 1 give 460 bytes read and 620 zeroed.
  std::memset(into + got, 0, want - got);
  return true;
}

bool RowFile::write(const std::uint8_t* rows, std::int32_t count) {
  const std::size_t bytes = std::size_t(count) * rowBytes_;
  return file_ && std::fwrite(rows, 1, bytes, file_.get()) == bytes;
}

bool RowFile::close() {
  if (!file_) return false;
  // The stream's error flag stays set, so a write that failed earlier is still reported here.
  const bool flushed = std::fflush(file_.get()) == 0 && !std::ferror(file_.get());
  // release() gives up ownership so that the deleter doesn't close the stream again. fclose stands
  // first in the condition because it must run even when the flush failed.
  return (std::fclose(file_.release()) == 0) && flushed;
}

bool Progress::advance(std::int32_t rows) {
  // The count runs on across calls, so several steps can share one Progress. Without a procedure
  // the run is never stopped.
  done_ += rows;
  return !proc_ || proc_(refcon_, done_, total_) == 0;
}

}  // namespace dust
