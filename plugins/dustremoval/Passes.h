// SPDX-License-Identifier: GPL-3.0-or-later
// The raw files the dust-removal library exchanges with the scan module:
// rows without header, interleaved RGB at 8 bits or 16 bits big-endian,
// read and written a strip at a time so that memory stays bounded by the
// width, never the height. Samples are handled at 16-bit scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace dust {

// Rows a pass reads and writes at a time.
inline constexpr std::int32_t kStrip = 64;

// What the begin block told the library about the scan.
struct Geometry {
  std::int32_t lines = 0, pixels = 0, bits = 8, resolution = 0, strength = 3;

  std::size_t sampleBytes() const { return bits > 8 ? 2 : 1; }
  std::size_t rowBytes() const { return std::size_t(pixels) * 3 * sampleBytes(); }
  std::size_t mapRowBytes() const { return std::size_t(pixels); }
};

// Sample i of a raw row (3 per pixel), at 16-bit scale.
inline std::uint32_t Sample(const std::uint8_t* row, std::size_t i, bool wide) {
  return wide ? std::uint32_t(row[2 * i]) << 8 | row[2 * i + 1] : std::uint32_t(row[i]) * 257;
}
inline void PutSample(std::uint8_t* row, std::size_t i, bool wide, std::uint32_t v) {
  if (wide) {
    row[2 * i] = std::uint8_t(v >> 8);
    row[2 * i + 1] = std::uint8_t(v);
  } else {
    row[i] = std::uint8_t((v + 128) / 257);
  }
}

// A raw file of fixed-length rows. Reading past the end of a short file
// gives zero rows (a pass that ended early keeps its missing rows black);
// an empty or missing file cannot be opened for reading.
class RowFile {
 public:
  bool openRead(const char* path, std::size_t rowBytes);
  bool openWrite(const char* path, std::size_t rowBytes);
  // Rows first .. first + count - 1 into `into`; false on a read error.
  bool read(std::int64_t first, std::int32_t count, std::uint8_t* into);
  bool write(const std::uint8_t* rows, std::int32_t count);
  // Flushes and closes a written file; false when anything was lost.
  bool close();

 private:
  std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};
  std::size_t rowBytes_ = 0;
  std::int64_t rows_ = 0;  // whole or partial rows present when read
  std::uint64_t bytes_ = 0;
};

// Reports rows done and asks whether to go on; false once the caller
// asked the run to stop.
class Progress {
 public:
  using Proc = std::int32_t (*)(void* refcon, std::int32_t done, std::int32_t total);
  Progress(Proc proc, void* refcon, std::int32_t total) : proc_(proc), refcon_(refcon), total_(total) {}
  bool advance(std::int32_t rows);

 private:
  Proc proc_;
  void* refcon_;
  std::int32_t total_, done_ = 0;
};

}  // namespace dust
