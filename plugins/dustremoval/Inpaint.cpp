// SPDX-License-Identifier: GPL-3.0-or-later
#include "Inpaint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <queue>
#include <utility>

namespace dust {

namespace {

constexpr std::int32_t kRadius = 5;   // pixels a filled pixel draws from
constexpr std::int32_t kMargin = 32;  // rows of context above and below a strip
constexpr float kFar = 1e6f;
constexpr float kDeep = 3;             // pixels from the edge where grain starts
constexpr float kFadeIn = 2;           // and over which it fades in

// A band pixel already has its distance and samples and waits in the queue. The tests in solve()
// and inpaint() compare with kInside, so band pixels count as usable there just as settled ones
// do.
enum : std::uint8_t { kKnown = 0, kBand = 1, kInside = 2 };

}  // namespace

// The centre is left out because inpaint() divides by the length of each offset. The disc of
// radius 5 then holds 80 offsets.
Inpainter::Inpainter() {
  for (std::int32_t dy = -kRadius; dy <= kRadius; ++dy)
    for (std::int32_t dx = -kRadius; dx <= kRadius; ++dx)
      if ((dx || dy) && dx * dx + dy * dy <= kRadius * kRadius) ball_.push_back({dx, dy});
}

// Solves (t - t1)^2 + (t - t2)^2 = 1 for a pixel between one neighbour in its column and one in
// its row, so that distance grows by one per pixel along the front's normal. With t1 = t2 = 0 the
// smaller root, -0.71, is rejected for lying below its sources, and the larger, 0.71, is returned.
float Inpainter::solve(const Region& r, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
  auto at = [&](std::int32_t x, std::int32_t y) { return std::size_t(y) * std::size_t(r.width) + std::size_t(x); };
  const bool in1 = x1 >= 0 && x1 < r.width && y1 >= 0 && y1 < r.rows && flag_[at(x1, y1)] != kInside;
  const bool in2 = x2 >= 0 && x2 < r.width && y2 >= 0 && y2 < r.rows && flag_[at(x2, y2)] != kInside;
  if (in1 && in2) {
    const float t1 = t_[at(x1, y1)], t2 = t_[at(x2, y2)];
    const float d = 2 - (t1 - t2) * (t1 - t2);
    if (d > 0) {
      const float root = std::sqrt(d);
      float s = (t1 + t2 - root) / 2;
      if (s >= t1 && s >= t2) return s;
      s += root;
      if (s >= t1 && s >= t2) return s;
    }
    // No root lies at or above both neighbours when their distances differ too much: 0 and 1.2
    // give 0.23 and 0.97, both below 1.2. The front then arrives from the nearer one alone, here
    // at 1.
    return 1 + std::min(t1, t2);
  }
  if (in1) return 1 + t_[at(x1, y1)];
  if (in2) return 1 + t_[at(x2, y2)];
  return kFar;
}

// Each call pairs one vertical with one horizontal neighbour, so the four cover the quadrants the
// front can come from. A quadrant with nothing known gives kFar and loses to the others.
float Inpainter::distance(const Region& r, std::int32_t x, std::int32_t y) const {
  return std::min({solve(r, x, y - 1, x - 1, y), solve(r, x, y + 1, x - 1, y), solve(r, x, y - 1, x + 1, y),
                   solve(r, x, y + 1, x + 1, y)});
}

// Needs t_ of this pixel set and its flag still kInside: the slope of the front reads the former,
// and the latter keeps its defective samples out of the gradients taken at its neighbours.
void Inpainter::inpaint(const Region& r, std::int32_t x, std::int32_t y) {
  const std::size_t w = std::size_t(r.width);
  auto at = [&](std::int32_t px, std::int32_t py) { return std::size_t(py) * w + std::size_t(px); };
  auto known = [&](std::int32_t px, std::int32_t py) {
    return px >= 0 && px < r.width && py >= 0 && py < r.rows && flag_[at(px, py)] != kInside;
  };
  auto value = [&](std::int32_t px, std::int32_t py, int c) {
    return float(Sample(r.pixels + std::size_t(py) * r.rowBytes, std::size_t(px) * 3 + std::size_t(c), r.wide));
  };
  // One-sided where the other side is not known yet.
  auto slope = [&](std::int32_t px, std::int32_t py, std::int32_t sx, std::int32_t sy, auto get) {
    const bool ahead = known(px + sx, py + sy), behind = known(px - sx, py - sy);
    if (ahead && behind) return (get(px + sx, py + sy) - get(px - sx, py - sy)) / 2;
    if (ahead) return get(px + sx, py + sy) - get(px, py);
    if (behind) return get(px, py) - get(px - sx, py - sy);
    return 0.f;
  };
  auto time = [&](std::int32_t px, std::int32_t py) { return t_[at(px, py)]; };
  const float tx = slope(x, y, 1, 0, time), ty = slope(x, y, 0, 1, time), t = t_[at(x, y)];
  double sum[3] = {}, weights = 0;
  float lowest[3] = {65535, 65535, 65535}, highest[3] = {0, 0, 0};
  for (const Offset& o : ball_) {
    const std::int32_t qx = x + o.dx, qy = y + o.dy;
    if (!known(qx, qy)) continue;
    // The vector runs from the known pixel to the one being filled, the direction in which its
    // value is carried.
    const float rx = float(-o.dx), ry = float(-o.dy), length2 = rx * rx + ry * ry;
    float along = (rx * tx + ry * ty) / std::sqrt(length2);
    // Keeps a small weight for neighbours lying across the front's direction. Where the distance
    // has no slope at all, every neighbour gets this value, and only nearness and the difference
    // in distance tell them apart.
    if (std::fabs(along) <= 0.01f) along = 1e-6f;
    // At equal direction and distance from the edge, a neighbour two pixels away weighs an eighth
    // of one next to the pixel. Taking the absolute value lets neighbours ahead of and behind the
    // front count alike.
    const float weight = std::fabs(along) / (length2 * std::sqrt(length2)) / (1 + std::fabs(time(qx, qy) - t));
    for (int c = 0; c < 3; ++c) {
      auto channel = [&](std::int32_t px, std::int32_t py) { return value(px, py, c); };
      const float v = value(qx, qy, c);
      // On a ramp rising 10 a pixel, a neighbour two pixels to the left with value 100 contributes
      // 120, not 100.
      const float carried = v + slope(qx, qy, 1, 0, channel) * rx + slope(qx, qy, 0, 1, channel) * ry;
      sum[c] += weight * carried;
      lowest[c] = std::min(lowest[c], v);
      highest[c] = std::max(highest[c], v);
    }
    weights += weight;
  }
  if (weights <= 0) return;
  std::uint8_t* row = r.pixels + std::size_t(y) * r.rowBytes;
  for (int c = 0; c < 3; ++c) {
    // The gradients can carry a value past anything seen nearby, at a hard edge for instance.
    // Holding it between the extremes of the neighbours' own samples prevents that, and keeps it
    // in range for the conversion to unsigned.
    const float v = std::clamp(float(sum[c] / weights), lowest[c], highest[c]);
    PutSample(row, std::size_t(x) * 3 + std::size_t(c), r.wide, std::uint32_t(v + 0.5f));
  }
}

// Works in place on r.pixels. The flags and distances are rebuilt for each region, so nothing but
// allocated memory carries over from one call to the next.
void Inpainter::fill(const Region& r) {
  const std::size_t w = std::size_t(r.width), n = w * std::size_t(r.rows);
  flag_.assign(n, kKnown);
  t_.assign(n, 0.f);
  std::size_t unknown = 0;
  // Marked pixels in the fixed rows keep the flag kKnown, so their earlier fill serves as a source
  // and is not computed again.
  for (std::int32_t y = r.fixedRows; y < r.rows; ++y) {
    const std::uint8_t* m = r.map + std::size_t(y) * w;
    for (std::size_t x = 0; x < w; ++x)
      if (m[x]) {
        flag_[std::size_t(y) * w + x] = kInside;
        t_[std::size_t(y) * w + x] = kFar;
        ++unknown;
      }
  }
  if (!unknown) return;
  using Entry = std::pair<float, std::size_t>;
  // Ordered by smallest distance first. Equal distances fall back to the pixel index, which makes
  // the order of filling, and so the result, repeatable.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> front;
  // The known pixels next to the defects start the march.
  for (std::size_t i = 0; i < n; ++i) {
    if (flag_[i] != kInside) continue;
    const std::int32_t x = std::int32_t(i % w), y = std::int32_t(i / w);
    const std::int32_t nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < 0 || nx[k] >= r.width || ny[k] < 0 || ny[k] >= r.rows) continue;
      const std::size_t j = std::size_t(ny[k]) * w + std::size_t(nx[k]);
      // Changing the flag at once keeps a pixel that borders several defect pixels from being
      // queued more than once.
      if (flag_[j] == kKnown) {
        flag_[j] = kBand;
        front.push({0.f, j});
      }
    }
  }
  while (!front.empty()) {
    const std::size_t i = front.top().second;
    front.pop();
    if (flag_[i] == kKnown) continue;
    flag_[i] = kKnown;
    const std::int32_t x = std::int32_t(i % w), y = std::int32_t(i / w);
    const std::int32_t nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
    for (int k = 0; k < 4; ++k) {
      if (nx[k] < 0 || nx[k] >= r.width || ny[k] < 0 || ny[k] >= r.rows) continue;
      const std::size_t j = std::size_t(ny[k]) * w + std::size_t(nx[k]);
      if (flag_[j] != kInside) continue;
      // The distance has to come first, since inpaint() takes the front's direction and the time
      // differences from it.
      t_[j] = distance(r, nx[k], ny[k]);
      inpaint(r, nx[k], ny[k]);  // before it counts as known: its own value is the defect's
      flag_[j] = kBand;
      front.push({t_[j], j});
    }
  }
  addGrain(r);
}

// The parts of the defects deeper than kDeep, each grained from one patch.
void Inpainter::addGrain(const Region& r) {
  const std::size_t w = std::size_t(r.width), n = w * std::size_t(r.rows);
  // From here on kInside means a deep pixel not yet gathered into a part.
  for (std::size_t i = std::size_t(r.fixedRows) * w; i < n; ++i)
    if (r.map[i] && t_[i] > kDeep && t_[i] < kFar) flag_[i] = kInside;  // after the march every flag is kKnown
  for (std::size_t seed = std::size_t(r.fixedRows) * w; seed < n; ++seed) {
    if (flag_[seed] != kInside) continue;
    deep_.assign(1, seed);
    flag_[seed] = kKnown;
    // The list grows while it is walked, so it is indexed rather than iterated: push_back may move
    // its storage. Clearing the flag on gathering puts each pixel in just one part, and diagonal
    // contact joins pixels too.
    for (std::size_t k = 0; k < deep_.size(); ++k) {
      const std::int32_t x = std::int32_t(deep_[k] % w), y = std::int32_t(deep_[k] / w);
      for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
          const std::int32_t nx = x + dx, ny = y + dy;
          if (nx < 0 || nx >= r.width || ny < 0 || ny >= r.rows) continue;
          const std::size_t j = std::size_t(ny) * w + std::size_t(nx);
          if (flag_[j] == kInside) flag_[j] = kKnown, deep_.push_back(j);
        }
    }
    grainFrom(r, deep_);
  }
}

void Inpainter::grainFrom(const Region& r, const std::vector<std::size_t>& part) {
  const std::size_t w = std::size_t(r.width);
  std::int32_t left = r.width, right = 0, top = r.rows, bottom = 0;
  for (std::size_t i : part) {
    const std::int32_t x = std::int32_t(i % w), y = std::int32_t(i / w);
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // The nearest shift in one of eight directions that lands the part, with
  // a pixel around each of its pixels, on film no defect touched.
  auto clean = [&](std::int32_t x, std::int32_t y) {
    for (std::int32_t dy = -1; dy <= 1; ++dy)
      for (std::int32_t dx = -1; dx <= 1; ++dx) {
        const std::int32_t px = x + dx, py = y + dy;
        // The map still marks defects that have been filled, so grain is never copied from a fill,
        // including those in the fixed rows.
        if (px < 0 || px >= r.width || py < 0 || py >= r.rows || r.map[std::size_t(py) * w + std::size_t(px)]) return false;
      }
    return true;
  };
  // The first shift already clears the part and the border pixel: a part over columns 10 to 14
  // gives a span of 7 and lands on 17 to 21, whose border starts at 16.
  const std::int32_t span = std::max(right - left, bottom - top) + 3;
  std::int32_t shiftX = 0, shiftY = 0;
  bool found = false;
  static constexpr std::int32_t kDirections[8][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (std::int32_t d = span; d <= span + 2 * kRadius && !found; ++d)
    for (const auto& dir : kDirections) {
      shiftX = dir[0] * d, shiftY = dir[1] * d;
      // One shift serves the whole part, so neighbouring pixels take neighbouring grain and its
      // texture survives. A single unsuitable pixel rules the shift out.
      found = std::all_of(part.begin(), part.end(), [&](std::size_t i) {
        return clean(std::int32_t(i % w) + shiftX, std::int32_t(i / w) + shiftY);
      });
      if (found) break;
    }
  // Without a clean patch within reach the smooth fill stands.
  if (!found) return;
  auto value = [&](std::int32_t x, std::int32_t y, int c) {
    return float(Sample(r.pixels + std::size_t(y) * r.rowBytes, std::size_t(x) * 3 + std::size_t(c), r.wide));
  };
  for (std::size_t i : part) {
    const std::int32_t x = std::int32_t(i % w), y = std::int32_t(i / w), sx = x + shiftX, sy = y + shiftY;
    // Nothing is added at distance 3, half the grain at 4 and all of it from 5 on, so no seam
    // shows where the grain starts.
    const float fade = std::min(1.f, (t_[i] - kDeep) / kFadeIn);
    std::uint8_t* row = r.pixels + std::size_t(y) * r.rowBytes;
    for (int c = 0; c < 3; ++c) {
      float mean = 0;
      for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) mean += value(sx + dx, sy + dy, c);
      // A source sample of 1000 in a neighbourhood averaging 940 yields a grain of 60, and 30 of
      // it is added where the fade is one half. The patch's own brightness drops out.
      const float grain = value(sx, sy, c) - mean / 9;
      const float v = std::clamp(value(x, y, c) + fade * grain, 0.f, 65535.f);
      PutSample(row, std::size_t(x) * 3 + std::size_t(c), r.wide, std::uint32_t(v + 0.5f));
    }
  }
}

Outcome FillDefects(RowFile& visible, RowFile& map, RowFile& output, const Geometry& g, Progress& progress) {
  // The window holds image rows [top - kMargin, top + kStrip + kMargin):
  // the strip being written with context above (already written) and below.
  constexpr std::int32_t kWindow = kStrip + 2 * kMargin;
  const std::size_t rowBytes = g.rowBytes(), mapBytes = g.mapRowBytes();
  std::vector<std::uint8_t> pixels(rowBytes * kWindow), marks(mapBytes * kWindow);
  Inpainter inpainter;
  std::int32_t loaded = 0;  // image rows read so far
  for (std::int32_t top = 0; top < g.lines; top += kStrip) {
    const std::int32_t first = top - kMargin;  // image row of window row 0
    const std::int32_t end = std::min(g.lines, top + kStrip + kMargin);
    if (end > loaded) {
      // The first round has first = -32, so image row 0 goes to window row 32 and up to 96 rows
      // are read. Later rounds append at window row 64 after the move, at most 64 rows each.
      const std::int32_t at = loaded - first;
      if (!visible.read(loaded, end - loaded, pixels.data() + std::size_t(at) * rowBytes) ||
          !map.read(loaded, end - loaded, marks.data() + std::size_t(at) * mapBytes))
        return Outcome::kReadError;
      loaded = end;
    }
    const std::int32_t rows = std::min(kStrip, g.lines - top);
    const std::uint8_t* stripMarks = marks.data() + std::size_t(kMargin) * mapBytes;
    // Marks that lie only in the context rows don't matter here: those above are filled already,
    // and those below get their turn with their own strip.
    if (std::any_of(stripMarks, stripMarks + std::size_t(rows) * mapBytes, [](std::uint8_t m) { return m != 0; })) {
      // Window rows above the image hold no picture. In the first round 32 of them are skipped,
      // which leaves no fixed rows; from the second on none are skipped and the 32 rows above the
      // strip are fixed.
      const std::int32_t from = std::max(0, first) - first;
      Region r;
      r.pixels = pixels.data() + std::size_t(from) * rowBytes;
      r.map = marks.data() + std::size_t(from) * mapBytes;
      r.rowBytes = rowBytes;
      r.width = g.pixels;
      // The region takes in the rows below the strip, so their defects are filled as well, but
      // only provisionally. They stay marked and lie past fixedRows in the next round, which fills
      // them afresh with more rows below.
      r.rows = end - first - from;
      r.fixedRows = kMargin - from;
      r.wide = g.bits > 8;
      inpainter.fill(r);
    }
    if (!output.write(pixels.data() + std::size_t(kMargin) * rowBytes, rows)) return Outcome::kWriteError;
    if (!progress.advance(rows)) return Outcome::kStopped;
    // The window moves down one strip.
    std::memmove(pixels.data(), pixels.data() + std::size_t(kStrip) * rowBytes, std::size_t(2 * kMargin) * rowBytes);
    std::memmove(marks.data(), marks.data() + std::size_t(kStrip) * mapBytes, std::size_t(2 * kMargin) * mapBytes);
  }
  return Outcome::kDone;
}

}  // namespace dust
