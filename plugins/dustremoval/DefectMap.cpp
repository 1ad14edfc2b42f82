// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefectMap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dust {

namespace {

constexpr float kScale = 1024;        // fixed point of the log plane
constexpr float kFarBelow = 0.7f;     // log units: half the level and less is never clean
constexpr double kBlurMicrons = 10;   // radius of the optics' blur on the film
constexpr double kMicronsPerInch = 25400;

template <typename T>
class Ring {
 public:
  Ring(std::int32_t rows, std::int32_t width) : rows_(rows), width_(width), data_(std::size_t(rows) * std::size_t(width)) {}
  T* row(std::int32_t y) { return data_.data() + std::size_t(y % rows_) * std::size_t(width_); }

 private:
  std::int32_t rows_, width_;
  std::vector<T> data_;
};

// Running totals of a column window that slides down the rows.
template <typename T>
class Columns {
 public:
  explicit Columns(std::int32_t width) : sums(std::size_t(width), 0) {}
  std::vector<T> sums;
  std::int32_t first = 0, last = -1;  // rows in the totals
};

// Box totals along a row from column totals: prefix sums, then each pixel's
// window of 2 r + 1 columns (fewer at the edges) in constant time.
template <typename T>
void Prefix(const std::vector<T>& columns, std::vector<std::int64_t>* prefix) {
  (*prefix)[0] = 0;
  for (std::size_t x = 0; x < columns.size(); ++x) (*prefix)[x + 1] = (*prefix)[x] + columns[x];
}

class Finder {
 public:
  Finder(const Geometry& g, const InfraredModel& m, const DefectRule& rule)
      : g_(g), m_(m), r_(rule.window), w_(rule.widen), width_(g.pixels),
        depth_(std::int32_t(rule.depth * kScale)),
        loose_(std::int32_t(std::max(0.5f * rule.depth, 3 * m.noise) * kScale)),
        level_(std::int32_t(m.level * kScale)),
        plane_(3 * r_ + 8, width_), dark_(2 * r_ + 8, width_), seeds_(2 * w_ + 8, width_),
        level1_(width_), level2_(width_), count2_(width_), widen_(width_),
        prefix_(std::size_t(width_) + 1), prefix2_(std::size_t(width_) + 1) {}

  void push(const std::uint8_t* visible, const std::uint8_t* infrared) {
    const float* log = LogTable();
    const bool wide = g_.bits > 8;
    std::int32_t* out = plane_.row(pushed_);
    for (std::int32_t x = 0; x < width_; ++x) {
      const std::size_t i = std::size_t(x) * 3;
      const std::uint32_t v[3] = {Sample(visible, i, wide), Sample(visible, i + 1, wide), Sample(visible, i + 2, wide)};
      out[x] = std::int32_t(m_.corrected(log, InfraredAt(infrared, x, wide), v) * kScale);
    }
    ++pushed_;
  }

  // Runs every stage as far as the rows in allow; `emit(row, map)` gets the
  // finished map rows in order.
  template <typename Emit>
  void advance(Emit&& emit) {
    // A row of each stage in turn, so that no stage runs ahead of the rows
    // the next one's ring holds, also while the last rows flush them.
    const std::int32_t h = g_.lines;
    for (bool moved = true; moved;) {
      moved = false;
      if (done1_ < h && (done1_ + r_ < pushed_ || pushed_ == h)) darkRow(done1_++), moved = true;
      if (done2_ < h && (done2_ + r_ < done1_ || done1_ == h)) seedRow(done2_++), moved = true;
      if (done3_ < h && (done3_ + w_ < done2_ || done2_ == h)) {
        const std::uint8_t* row = mapRow(done3_);
        emit(done3_++, row);
        moved = true;
      }
    }
  }

 private:
  // Moves a column window to rows [y - r, y + r] of the image.
  template <typename T, typename Add>
  void slide(Columns<T>& c, std::int32_t y, std::int32_t r, Add add) {
    const std::int32_t first = std::max(0, y - r), last = std::min(g_.lines - 1, y + r);
    while (c.last < last) add(++c.last, +1);
    while (c.first < first) add(c.first++, -1);
  }

  static void Window(std::int32_t x, std::int32_t r, std::int32_t width, std::int32_t* from, std::int32_t* to) {
    *from = std::max(0, x - r);
    *to = std::min(width, x + r + 1);
  }

  // First look: pixels well below the plain window mean, or far below the
  // level of clean film anywhere.
  void darkRow(std::int32_t y) {
    slide(level1_, y, r_, [&](std::int32_t row, int sign) {
      const std::int32_t* p = plane_.row(row);
      for (std::int32_t x = 0; x < width_; ++x) level1_.sums[std::size_t(x)] += sign * p[x];
    });
    Prefix(level1_.sums, &prefix_);
    const std::int64_t rows = level1_.last - level1_.first + 1;
    const std::int32_t* p = plane_.row(y);
    std::uint8_t* dark = dark_.row(y);
    const std::int32_t farBelow = level_ - std::int32_t(kFarBelow * kScale);
    for (std::int32_t x = 0; x < width_; ++x) {
      std::int32_t from, to;
      Window(x, r_, width_, &from, &to);
      const std::int64_t sum = prefix_[std::size_t(to)] - prefix_[std::size_t(from)];
      dark[x] = (std::int64_t(p[x] + loose_) * rows * (to - from) < sum) || p[x] < farBelow;
    }
  }

  // Second look, against the mean of the window without the dark pixels.
  void seedRow(std::int32_t y) {
    slide(level2_, y, r_, [&](std::int32_t row, int sign) {
      const std::int32_t* p = plane_.row(row);
      const std::uint8_t* dark = dark_.row(row);
      for (std::int32_t x = 0; x < width_; ++x) {
        const std::int32_t clean = 1 - dark[x];
        level2_.sums[std::size_t(x)] += sign * clean * p[x];
        count2_.sums[std::size_t(x)] += sign * clean;
      }
    });
    Prefix(level2_.sums, &prefix_);
    Prefix(count2_.sums, &prefix2_);
    const std::int64_t rows = level2_.last - level2_.first + 1;
    const std::int32_t* p = plane_.row(y);
    std::uint8_t* seed = seeds_.row(y);
    for (std::int32_t x = 0; x < width_; ++x) {
      std::int32_t from, to;
      Window(x, r_, width_, &from, &to);
      const std::int64_t sum = prefix_[std::size_t(to)] - prefix_[std::size_t(from)];
      const std::int64_t count = prefix2_[std::size_t(to)] - prefix2_[std::size_t(from)];
      // A window mostly dark says nothing of the film: the level of clean
      // film stands in.
      if (count * 8 >= rows * (to - from))
        seed[x] = std::int64_t(p[x] + depth_) * count < sum;
      else
        seed[x] = p[x] + depth_ < level_;
    }
  }

  const std::uint8_t* mapRow(std::int32_t y) {
    slide(widen_, y, w_, [&](std::int32_t row, int sign) {
      const std::uint8_t* s = seeds_.row(row);
      for (std::int32_t x = 0; x < width_; ++x) widen_.sums[std::size_t(x)] += sign * s[x];
    });
    Prefix(widen_.sums, &prefix_);
    map_.resize(std::size_t(width_));
    for (std::int32_t x = 0; x < width_; ++x) {
      std::int32_t from, to;
      Window(x, w_, width_, &from, &to);
      map_[std::size_t(x)] = prefix_[std::size_t(to)] != prefix_[std::size_t(from)];
    }
    return map_.data();
  }

  const Geometry& g_;
  const InfraredModel& m_;
  const std::int32_t r_, w_, width_, depth_, loose_, level_;
  Ring<std::int32_t> plane_;  // the corrected log infrared, fixed point
  Ring<std::uint8_t> dark_, seeds_;
  Columns<std::int32_t> level1_, level2_, count2_, widen_;
  std::vector<std::int64_t> prefix_, prefix2_;
  std::vector<std::uint8_t> map_;
  std::int32_t pushed_ = 0, done1_ = 0, done2_ = 0, done3_ = 0;
};

}  // namespace

DefectRule RuleFor(const Geometry& g, const InfraredModel& m) {
  DefectRule rule;
  rule.window = std::clamp(g.resolution / 50, 4, 96);  // half a millimetre
  rule.widen = std::max(1, std::int32_t(std::ceil(double(std::max(g.resolution, 0)) * kBlurMicrons / kMicronsPerInch)));
  // Strength 9 (level 2) takes what is 3 % darker than the level, strength
  // 3 (level 1) only what is a fifth darker; the noise of the plane sets
  // the floor.
  const float kept = std::clamp(0.97f - 0.03f * float(9 - g.strength), 0.60f, 0.97f);
  rule.depth = std::max(-std::log(kept), 4.5f * m.noise);
  return rule;
}

Outcome FindDefects(RowFile& visible, RowFile& infrared, RowFile& map, const Geometry& g, const InfraredModel& m,
                    Progress& progress) {
  Finder finder(g, m, RuleFor(g, m));
  std::vector<std::uint8_t> v(g.rowBytes() * kStrip), ir(g.rowBytes() * kStrip), out(g.mapRowBytes() * kStrip);
  std::int32_t buffered = 0;
  bool written = true;
  auto emit = [&](std::int32_t, const std::uint8_t* row) {
    std::copy(row, row + g.pixels, out.data() + std::size_t(buffered) * g.mapRowBytes());
    if (++buffered == kStrip) {
      written = written && map.write(out.data(), buffered);
      buffered = 0;
    }
  };
  for (std::int32_t top = 0; top < g.lines; top += kStrip) {
    const std::int32_t rows = std::min(kStrip, g.lines - top);
    if (!visible.read(top, rows, v.data()) || !infrared.read(top, rows, ir.data())) return Outcome::kReadError;
    for (std::int32_t y = 0; y < rows; ++y) {
      finder.push(v.data() + std::size_t(y) * g.rowBytes(), ir.data() + std::size_t(y) * g.rowBytes());
      finder.advance(emit);
    }
    if (!written) return Outcome::kWriteError;
    if (!progress.advance(rows)) return Outcome::kStopped;
  }
  if (buffered) written = written && map.write(out.data(), buffered);
  return written ? Outcome::kDone : Outcome::kWriteError;
}

}  // namespace dust
