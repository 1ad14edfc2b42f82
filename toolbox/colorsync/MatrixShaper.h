// SPDX-License-Identifier: GPL-3.0-or-later
// Transforms between two RGB matrix/shaper profiles evaluated here instead of
// by LittleCMS: its optimised route resamples such a pair into a grid and
// misses by several levels, its exact route is slow. LittleCMS still reads
// the profiles and evaluates every curve once while the tables are built.
#pragma once

#include <lcms2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace colorsync {

class MatrixShaper {
 public:
  // A transform from `from` (read as a source) to `to` (read as a
  // destination) over interleaved RGB samples of inBits and outBits (8, 12 or
  // 16; 12-bit samples in 16-bit words). Null when either profile is not an
  // RGB matrix/shaper over XYZ, the matrix cannot be inverted, or the tables
  // would not stay within a level of the exact evaluation; the caller then
  // leaves the pair to LittleCMS. Reads the profiles: callers serialise it
  // with every other use of them.
  static std::unique_ptr<MatrixShaper> Make(cmsHPROFILE from, cmsHPROFILE to, int inBits, int outBits);

  // Whether both profiles are RGB matrix/shaper profiles over XYZ, read
  // through their curves and colorants alone. Reads the profiles.
  static bool IsPair(cmsHPROFILE from, cmsHPROFILE to);

  // Converts `columns` pixels of one row; the rows may be one row when the
  // samples do not widen.
  void Row(const unsigned char* src, unsigned char* dst, std::size_t columns) const {
    row_(*this, src, dst, columns);
  }

  // This transform reading each source sample v of channel c as tone[c][v]:
  // the input tables with the tone tables (1 << inBits entries each) folded
  // in. The copy uses this transform's output tables and must not outlive
  // it. The last two copies are kept and handed out again for tone tables
  // of the same contents (a hash, then every entry compared); any thread
  // may call it.
  std::shared_ptr<const MatrixShaper> Toned(const std::uint16_t* const tone[3]) const;

  // The output tables are indexed by the top bits of a float: an exponent
  // and kMantissaBits of mantissa, from 2^kLowExponent up to 2. Everything
  // below (negative values included) reads the first entry, everything from
  // 2 up the last.
  static constexpr int kMantissaBits = 10;
  static constexpr int kLowExponent = -40;
  static constexpr int kBins = (1 - kLowExponent) << kMantissaBits;

  using RowFn = void (*)(const MatrixShaper&, const unsigned char*, unsigned char*, std::size_t);

  // Device values through the input curves, per channel and sample level
  // (channels with equal curves share one table).
  const float* in[3] = {};
  // Input linear RGB to output linear RGB, row by row.
  float matrix[9] = {};
  // Output samples per bin and channel: bytes for 8-bit output, 16-bit words
  // otherwise.
  const std::uint8_t* out8[3] = {};
  const std::uint16_t* out16[3] = {};

 private:
  MatrixShaper() = default;
  std::vector<float> inTables_[3];
  std::vector<std::uint8_t> out8Tables_[3];
  std::vector<std::uint16_t> out16Tables_[3];
  RowFn row_ = nullptr;
  int inBits_ = 0;

  std::unique_ptr<MatrixShaper> Fold(const std::uint16_t* const tone[3]) const;
  struct TonedCopy {
    std::uint64_t hash;
    std::vector<std::uint16_t> tone;  // the three tables one after another
    std::shared_ptr<const MatrixShaper> shaper;
  };
  mutable std::mutex tonedLock_;
  mutable std::vector<TonedCopy> toned_;  // the most recently used first
};

}  // namespace colorsync
