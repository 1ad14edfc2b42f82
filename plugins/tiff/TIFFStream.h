// A TIFF held in memory: libtiff writes the whole file into a byte buffer,
// which then replaces the file on disk at once, and reads a file loaded
// whole into one.
#pragma once

#include <tiffio.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace tiffmodule {

struct MemoryFile {
  std::vector<std::uint8_t> bytes;
  std::uint64_t position = 0;
};

// A libtiff handle over the buffer; mode "w" or "r". The buffer must outlive it.
TIFF* OpenMemoryTIFF(MemoryFile* file, const char* mode);

}  // namespace tiffmodule
