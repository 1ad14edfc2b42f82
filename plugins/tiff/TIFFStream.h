// SPDX-License-Identifier: GPL-3.0-or-later
// libtiff on a file descriptor the module keeps: libtiff reads and writes
// through it but never closes it, so a written file can be synced and
// renamed after the handle is closed. And libtiff writing into memory, where
// strips are packed apart from the file they go to.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <vector>

namespace tiffmodule {

struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  std::uint64_t position = 0;
};

// A libtiff handle over fd; mode as TIFFOpen takes it ("r", "w", "w8" for
// BigTIFF). libtiff's messages are not printed: the module answers failures
// with its result word. The descriptor must outlive the handle.
TIFF* OpenFileTIFF(int fd, const char* mode);
// The errno of the last write to a file that failed (a full disk, a file
// too large), taken: 0 when none failed since the last call. libtiff answers
// any failed write alike, so the reason is kept here for the module's word.
int TakeFileWriteError();
// The same over a buffer, which must outlive the handle.
TIFF* OpenMemoryTIFF(MemoryFile* file, const char* mode);

}  // namespace tiffmodule
