// SPDX-License-Identifier: GPL-3.0-or-later
// Film strips in a holder: the layout, the scenes, the film's response and
// its defects.
#include <simscanner/originals/Film.h>

#include "Coverage.h"

#include <array>
#include <cmath>
#include <numbers>

namespace simscanner::originals {

// The generic 100-speed colour negative the system ships film tables for.
const NegativeStock kFilmNegativeStock = {{0.22, 0.58, 0.85}, {0.55, 0.60, 0.65}, 2.4};

namespace {

constexpr double kMm = 1 / 25.4;  // inches
constexpr double kFrameWidthMm = 36, kFrameHeightMm = 24;
constexpr double kPitch = 38 * kMm;          // frame to frame along a strip
constexpr double kRebate = 2 * kMm;          // film shown around the frames
constexpr double kWindowLeft = 0.5, kWindowTop = 0.5;
constexpr double kStripPitch = 1.8;          // window top to window top
constexpr double kHolderMargin = 0.25;       // holder beyond the windows
// The holder's notches: across, quarters of the span the holder check
// reads; down, around the line it reads (0.3 inch from the bed's top).
constexpr double kMarkSpanLeft = 3.196, kMarkSpanRight = 4.770;
constexpr double kMarkWidth = 0.1, kMarkTop = 0.27, kMarkBottom = 0.42;

// Density of film grain (its standard deviation where a pixel is no larger
// than a grain cell) and the cell's size.
constexpr double kGrainDensity = 0.018;
constexpr double kGrainCellMm = 0.006;

// Infrared transmittance of clear colour film, and how much of each dye's
// visible density shows in infrared (cyan, magenta, yellow).
constexpr double kInfraredBase = 0.9;
constexpr double kDyeCrosstalk[3] = {0.06, 0.025, 0.01};

// Slides: the densest dye (their base reads as clear).
constexpr double kSlideMaxDye = 3.0;
// Black-and-white negative: base plus fog and gamma (its scene range is the
// colour stock's).
constexpr double kSilverBase = 0.25, kSilverGamma = 0.62;

struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * double(Next() >> 11) / double(1ull << 53); }
};

// A value in [-1, 1) from integer coordinates, for grain.
double Hash(std::int64_t x, std::int64_t y, std::uint32_t salt) {
  std::uint64_t h = std::uint64_t(x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(y) * 0xC2B2AE3D27D4EB4Full ^
                    (std::uint64_t(salt) << 32);
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 32;
  return double(h >> 11) / double(1ull << 52) - 1;
}

using RGB = std::array<double, 3>;

// A smooth function tabulated over [lo, hi] and read back by linear
// interpolation (clamped to the ends): the film's response is evaluated for
// every pixel, so its logarithms and powers come from tables.
class Table {
 public:
  template <class F>
  Table(double lo, double hi, F f) : lo_(lo), perStep_((kSize - 1) / (hi - lo)) {
    for (int i = 0; i < kSize; ++i) v_[i] = f(lo + i / perStep_);
  }
  double operator()(double x) const {
    const double t = std::clamp((x - lo_) * perStep_, 0.0, double(kSize - 1));
    const int i = std::min(int(t), kSize - 2);
    return v_[i] + (t - i) * (v_[i + 1] - v_[i]);
  }

 private:
  static constexpr int kSize = 8192;
  double lo_, perStep_;
  std::array<double, kSize> v_;
};

// 10^-d for densities up to 6.
const Table Transmittance(0, 6, [](double d) { return std::pow(10.0, -d); });
// log10(1 + L (10^range - 1)) for scene levels L, the negative stocks' log
// exposure (the colour and the black-and-white stocks share the range).
const Table LogExposure(0, 1, [](double l) {
  return std::log10(1 + l * (std::pow(10.0, kFilmNegativeStock.sceneRange) - 1));
});

void Blend(RGB& c, const RGB& over, double coverage) {
  if (coverage <= 0) return;
  for (int k = 0; k < 3; ++k) c[k] += coverage * (over[k] - c[k]);
}

// Area of a footprint centred on (x, y), f across, g down, inside an ellipse.
double EllipseCover(double x, double y, double f, double g, double cx, double cy, double rx, double ry) {
  const double ax = x - cx, ay = y - cy;
  if (std::fabs(ax) > rx + f || std::fabs(ay) > ry + g) return 0;
  const double dx = ax / rx, dy = ay / ry, q = std::sqrt(dx * dx + dy * dy);
  const double grad = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry));
  if (grad == 0) return 1;
  const double distance = (q - 1) * q / grad;
  return Clamp01(0.5 - distance / (0.5 * (f + g)));
}

inline double RectCover(double x, double y, double f, double g, double x0, double y0, double x1, double y1) {
  if (x + f / 2 <= x0 || x - f / 2 >= x1 || y + g / 2 <= y0 || y - g / 2 >= y1) return 0;
  return Overlap(x - f / 2, x + f / 2, x0, x1) / f * Overlap(y - g / 2, y + g / 2, y0, y1) / g;
}

}  // namespace

// One frame's photograph, in millimetres from the frame's top left corner,
// in linear scene reflectance.
struct Film::Scene {
  int index = 0;
  double phase1 = 0, phase2 = 0;  // horizon
  double sunX = 0, sunY = 0;
  double treeX = 0;
  double faceX = 0, faceY = 0;
  double fenceX = 0;
  std::array<double, 8> flowers{};  // x, y of four flowers
  // Where the horizon meets the fence posts and the tree, fixed per scene.
  std::array<double, 8> postTops{};
  double treeGround = 0;

  void Settle() {
    for (int k = 0; k < 8; ++k) postTops[k] = Horizon(fenceX + 1.6 * k) + 1.5;
    treeGround = Horizon(treeX);
  }

  double Horizon(double x) const { return 13 + 1.2 * std::sin(0.17 * x + phase1) + 0.5 * std::sin(0.53 * x + phase2); }

  // The colour at (x, y) averaged over f by g; h is Horizon(x), and the
  // ground's texture is the product of sinX and sinY (Texture below), both
  // kept by the caller for a column and a row.
  static double TextureX(double x) { return std::sin(0.9 * x); }
  double TextureY(double y) const { return std::sin(1.3 * y + phase1); }
  RGB Colour(double x, double y, double f, double g, double h, double sinX, double sinY) const {
    // Sky darkening upwards with the sun's glow; ground with a soft texture.
    const double t = Clamp01(y / h);
    RGB sky{0.08 + 0.47 * t, 0.20 + 0.48 * t, 0.55 + 0.30 * t};
    const double sx = x - sunX, sy = y - sunY, glow = std::exp(-(sx * sx + sy * sy) / 12.5);
    sky = {std::min(1.0, sky[0] + 0.9 * glow), std::min(1.0, sky[1] + 0.75 * glow), std::min(1.0, sky[2] + 0.45 * glow)};
    const double d = Clamp01((y - h) / (24 - h));
    const double texture = 1 + 0.15 * sinX * sinY;
    const RGB ground{(0.10 + 0.12 * d) * texture, (0.22 - 0.07 * d) * texture, (0.07 + 0.01 * d) * texture};
    RGB c = sky;
    Blend(c, ground, Clamp01(0.5 + (y - h) / g));

    // Fence: posts and a rail.
    for (int k = 0; k < 8 && x + f >= fenceX && x - f <= fenceX + 1.6 * 7 + 0.25; ++k) {
      const double px = fenceX + 1.6 * k, top = postTops[k];
      Blend(c, {0.75, 0.72, 0.65}, RectCover(x, y, f, g, px, top, px + 0.25, 20));
      if (k < 7) Blend(c, {0.70, 0.66, 0.58}, RectCover(x, y, f, g, px, top + 1.5, px + 1.6, top + 1.8));
    }
    // Tree.
    const double ground0 = treeGround;
    Blend(c, {0.18, 0.11, 0.06}, RectCover(x, y, f, g, treeX - 0.3, ground0 - 3, treeX + 0.3, ground0 + 1));
    Blend(c, {0.05 + 0.02 * (y - ground0 + 6), 0.16, 0.05}, EllipseCover(x, y, f, g, treeX, ground0 - 4.5, 3, 3.5));
    // Flowers.
    static constexpr RGB kFlowers[4] = {{0.70, 0.05, 0.05}, {0.80, 0.70, 0.05}, {0.60, 0.10, 0.60}, {0.90, 0.40, 0.05}};
    for (int k = 0; k < 4; ++k) Blend(c, kFlowers[k], EllipseCover(x, y, f, g, flowers[2 * k], flowers[2 * k + 1], 0.5, 0.5));
    // A person: body, neck, hair, face, eyes, mouth.
    Blend(c, {0.12, 0.18, 0.50}, EllipseCover(x, y, f, g, faceX, faceY + 10, 7, 5.5));
    Blend(c, {0.55, 0.36, 0.27}, RectCover(x, y, f, g, faceX - 1.2, faceY + 3, faceX + 1.2, faceY + 5.5));
    Blend(c, {0.06, 0.04, 0.03}, EllipseCover(x, y, f, g, faceX, faceY - 1, 3.9, 4.6));
    const double side = (x - faceX + 1) / 4, shade = 0.75 + 0.25 * (1 - std::min(1.0, side * side));
    Blend(c, {0.62 * shade, 0.40 * shade, 0.30 * shade}, EllipseCover(x, y, f, g, faceX, faceY, 3.2, 4.2));
    for (double e : {-1.2, 1.2}) {
      Blend(c, {0.80, 0.80, 0.78}, EllipseCover(x, y, f, g, faceX + e, faceY - 0.8, 0.55, 0.3));
      Blend(c, {0.10, 0.12, 0.20}, EllipseCover(x, y, f, g, faceX + e, faceY - 0.8, 0.22, 0.22));
    }
    Blend(c, {0.45, 0.08, 0.08}, EllipseCover(x, y, f, g, faceX, faceY + 2.2, 1.1, 0.35));
    for (double& v : c) v = Clamp01(v);
    return c;
  }
};

// A defect on the film: blobs (a speck, their coverage the largest of its
// blobs') or a chain of segments (a hair or scratch, the sum of its
// segments'), in inches.
struct Film::Defect {
  struct Part {
    double x0, y0, x1, y1, halfWidth;
  };
  std::vector<Part> parts;
  bool chain = false;
  double opacity = 0.9;
  Rect box;

  void Bound() {
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
    for (const Part& p : parts) {
      l = std::min({l, p.x0 - p.halfWidth, p.x1 - p.halfWidth});
      r = std::max({r, p.x0 + p.halfWidth, p.x1 + p.halfWidth});
      t = std::min({t, p.y0 - p.halfWidth, p.y1 - p.halfWidth});
      b = std::max({b, p.y0 + p.halfWidth, p.y1 + p.halfWidth});
    }
    box = {l, t, r - l, b - t};
  }

  // Share of the pixel of size sx by sy centred on (px, py) the part covers.
  static double Cover(const Part& p, double px, double py, double sx, double sy) {
    const double dx = p.x1 - p.x0, dy = p.y1 - p.y0, length = std::sqrt(dx * dx + dy * dy);
    const double rx = px - p.x0, ry = py - p.y0, area = sx * sy;
    if (length == 0) {
      const double r = p.halfWidth, size = std::sqrt(area);
      if (r >= size) return Clamp01(0.5 - (std::sqrt(rx * rx + ry * ry) - r) / size);
      // Smaller than the pixel: a square of the disc's area.
      const double half = r * std::sqrt(std::numbers::pi) / 2;
      return Overlap(rx - sx / 2, rx + sx / 2, -half, half) / sx * Overlap(ry - sy / 2, ry + sy / 2, -half, half) / sy;
    }
    // In the segment's own axes, the pixel as a rectangle of its own area.
    const double tx = dx / length, ty = dy / length;
    const double along = rx * tx + ry * ty, across = ry * tx - rx * ty;
    double pt = std::fabs(tx) * sx + std::fabs(ty) * sy, pn = std::fabs(ty) * sx + std::fabs(tx) * sy;
    const double k = std::sqrt(area / (pt * pn));
    pt *= k;
    pn *= k;
    return Overlap(across - pn / 2, across + pn / 2, -p.halfWidth, p.halfWidth) / pn *
           Overlap(along - pt / 2, along + pt / 2, 0, length) / pt;
  }
};

// Working rows of one Render call.
struct Film::Row {
  std::vector<double> clean, infrared, scene, factor, keep, part;
  std::vector<const Defect*> active;
  // Per frame and pixel column: the horizon and the texture's column factor
  // (empty until the frame is first met).
  std::array<std::vector<double>, kFrames> horizon, textureX;
  explicit Row(std::uint32_t pixels)
      : clean(3 * std::size_t(pixels)), infrared(pixels), scene(3 * std::size_t(pixels)), factor(pixels),
        keep(pixels), part(pixels) {}
};

namespace {

// Light through film of a kind for scene levels `l` and grain densities
// `grain`: visible red, green, blue, then infrared.
std::array<double, 4> Transmit(FilmKind kind, const RGB& l, const RGB& grain) {
  std::array<double, 4> t{};
  double dye[3];
  switch (kind) {
    case FilmKind::ColourNegative: {
      const NegativeStock& s = kFilmNegativeStock;
      for (int c = 0; c < 3; ++c) {
        dye[c] = std::max(0.0, s.gamma[c] * LogExposure(l[c]) + grain[c]);
        t[c] = Transmittance(s.baseDensity[c] + dye[c]);
      }
      break;
    }
    case FilmKind::Slide:
      for (int c = 0; c < 3; ++c) {
        dye[c] = std::clamp(-std::log10(std::max(l[c], 1e-4)) + grain[c], 0.0, kSlideMaxDye);
        t[c] = Transmittance(dye[c]);
      }
      break;
    case FilmKind::BlackWhiteNegative: {
      const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
      const double silver = std::max(0.0, kSilverGamma * LogExposure(y) + grain[1]);
      t[0] = t[1] = t[2] = t[3] = Transmittance(kSilverBase + silver);
      return t;
    }
  }
  t[3] = kInfraredBase * Transmittance(kDyeCrosstalk[0] * dye[0] + kDyeCrosstalk[1] * dye[1] + kDyeCrosstalk[2] * dye[2]);
  return t;
}

// Unexposed film, as between the frames.
std::array<double, 4> Unexposed(FilmKind kind) {
  return kind == FilmKind::Slide ? Transmit(kind, {0, 0, 0}, {kSlideMaxDye, kSlideMaxDye, kSlideMaxDye})
                                 : Transmit(kind, {0, 0, 0}, {0, 0, 0});
}

}  // namespace

Rect Film::Frame(int index) {
  const int strip = index / kFramesPerStrip, k = index % kFramesPerStrip;
  const Rect w = StripWindow(strip);
  return {w.left + kRebate + k * kPitch, w.top + kRebate, kFrameWidthMm * kMm, kFrameHeightMm * kMm};
}

Rect Film::StripWindow(int strip) {
  return {kWindowLeft, kWindowTop + strip * kStripPitch, kFramesPerStrip * kPitch - 2 * kMm + 2 * kRebate,
          kFrameHeightMm * kMm + 2 * kRebate};
}

Sampling Film::FrameSampling(int index, double dpi) {
  const Rect f = Frame(index);
  return {f.left, f.top, dpi, dpi, std::uint32_t(f.width * dpi), std::uint32_t(f.height * dpi)};
}

Rect Film::HolderMark(int k) {
  const double quarter = (kMarkSpanRight - kMarkSpanLeft) / kHolderMarks;
  return {kMarkSpanLeft + (k + 0.5) * quarter - kMarkWidth / 2, kMarkTop, kMarkWidth, kMarkBottom - kMarkTop};
}

Rect Film::Bounds() const {
  const Rect first = StripWindow(0), last = StripWindow(kStrips - 1);
  return {first.left - kHolderMargin, first.top - kHolderMargin, first.width + 2 * kHolderMargin,
          last.bottom() - first.top + 2 * kHolderMargin};
}

Film::Film(FilmKind kind, std::uint32_t seed) : kind_(kind) {
  Random random{seed * 0x100000001B3ull + 17};
  for (int i = 0; i < kFrames; ++i) {
    Scene s;
    s.index = i;
    s.phase1 = random.Uniform(0, 6.28);
    s.phase2 = random.Uniform(0, 6.28);
    s.sunX = random.Uniform(3, 12);
    s.sunY = random.Uniform(3, 7);
    s.treeX = random.Uniform(14, 18);
    s.faceX = random.Uniform(24, 30);
    s.faceY = random.Uniform(9.5, 11.5);
    s.fenceX = random.Uniform(0.5, 2);
    for (int k = 0; k < 4; ++k) {
      s.flowers[2 * k] = random.Uniform(1, 20);
      s.flowers[2 * k + 1] = random.Uniform(17, 23);
    }
    s.Settle();
    scenes_.push_back(s);
  }

  // Defects: specks and hairs over every frame and the film around it, a
  // long scratch along each strip, a short one across the third frame.
  for (int i = 0; i < kFrames; ++i) {
    const Rect f = Frame(i);
    for (int n = 0; n < 30; ++n) {
      Defect d;
      const double r = std::exp(random.Uniform(std::log(0.005), std::log(0.05))) * kMm;
      const double x = random.Uniform(f.left - kRebate / 2, f.right() + kRebate / 2);
      const double y = random.Uniform(f.top - kRebate / 2, f.bottom() + kRebate / 2);
      const int blobs = 1 + int(random.Next() % 3);
      for (int b = 0; b < blobs; ++b) {
        const double a = random.Uniform(0, 6.28), off = b ? r * random.Uniform(0.5, 1.2) : 0;
        const double rb = b ? r * random.Uniform(0.4, 0.8) : r;
        d.parts.push_back({x + off * std::cos(a), y + off * std::sin(a), x + off * std::cos(a), y + off * std::sin(a), rb});
      }
      d.opacity = random.Uniform(0.85, 0.97);
      d.Bound();
      defects_.push_back(d);
    }
    for (int n = 0; n < 3; ++n) {
      Defect d;
      d.chain = true;
      d.opacity = 0.92;
      double x = random.Uniform(f.left, f.right()), y = random.Uniform(f.top, f.bottom());
      double heading = random.Uniform(0, 6.28), turn = random.Uniform(-0.15, 0.15);
      const double step = random.Uniform(0.15, 0.35) * kMm, halfWidth = random.Uniform(0.004, 0.010) * kMm;
      for (int k = 0; k < 24; ++k) {
        const double nx = x + step * std::cos(heading), ny = y + step * std::sin(heading);
        d.parts.push_back({x, y, nx, ny, halfWidth});
        x = nx;
        y = ny;
        heading += turn + random.Uniform(-0.1, 0.1);
      }
      d.Bound();
      defects_.push_back(d);
    }
  }
  for (int strip = 0; strip < kStrips; ++strip) {
    const Rect w = StripWindow(strip);
    Defect d;
    d.chain = true;
    d.opacity = 0.6;
    const double y = w.top + w.height * random.Uniform(0.3, 0.7), phase = random.Uniform(0, 6.28);
    const double step = 2 * kMm;
    for (double x = w.left; x < w.right(); x += step) {
      auto wobble = [&](double at) { return y + 0.3 * kMm * std::sin(at / (25 * kMm) + phase); };
      d.parts.push_back({x, wobble(x), std::min(x + step, w.right()), wobble(std::min(x + step, w.right())), 0.010 * kMm});
    }
    d.Bound();
    defects_.push_back(d);
  }
  {
    const Rect f = Frame(2);
    Defect d;
    d.chain = true;
    d.opacity = 0.7;
    d.parts.push_back({f.left + 0.3 * f.width, f.top + 0.1 * f.height, f.left + 0.45 * f.width, f.top + 0.9 * f.height,
                       0.008 * kMm});
    d.Bound();
    defects_.push_back(d);
  }
  std::sort(defects_.begin(), defects_.end(), [](const Defect& a, const Defect& b) { return a.box.top < b.box.top; });
}

Film::~Film() = default;

void Film::RenderRow(const Sampling& s, std::uint32_t line, Row& row) const {
  const std::uint32_t n = s.pixels;
  const double sx = 1 / s.xdpi, sy = 1 / s.ydpi;
  const double y0 = LineTop(s, line), y1 = y0 + sy;
  std::fill(row.clean.begin(), row.clean.end(), 0.0);
  std::fill(row.infrared.begin(), row.infrared.end(), 0.0);
  std::fill(row.scene.begin(), row.scene.end(), 0.0);
  std::fill(row.factor.begin(), row.factor.end(), 1.0);
  std::fill(row.keep.begin(), row.keep.end(), 1.0);

  // Light through an opening of the holder, as much as the row's pixels see
  // of it; false when the row misses it.
  auto opening = [&](const Rect& r, const std::array<double, 4>& t) {
    const double cy = Overlap(y0, y1, r.top, r.bottom()) / sy;
    if (cy == 0) return false;
    std::uint32_t begin, end;
    PixelSpan(s, r.left, r.right(), &begin, &end);
    for (std::uint32_t i = begin; i < end; ++i) {
      const double x0 = PixelLeft(s, i), cover = cy * Overlap(x0, x0 + sx, r.left, r.right()) / sx;
      for (int c = 0; c < 3; ++c) row.clean[3 * i + c] += cover * t[c];
      row.infrared[i] += cover * t[3];
    }
    return true;
  };

  // Unexposed film over each strip's window, then each frame's picture.
  const std::array<double, 4> base = Unexposed(kind_);
  for (int strip = 0; strip < kStrips; ++strip) {
    if (!opening(StripWindow(strip), base)) continue;
    std::uint32_t begin, end;
    for (int k = 0; k < kFramesPerStrip; ++k) {
      const int index = strip * kFramesPerStrip + k;
      const Rect f = Frame(index);
      const double fy = Overlap(y0, y1, f.top, f.bottom());
      if (fy == 0) continue;
      const double ym = (std::max(y0, f.top) + std::min(y1, f.bottom())) / 2;
      const double yMm = (ym - f.top) / kMm;
      const Scene& scene = scenes_[index];
      const double grainScale = std::min(1.0, kGrainCellMm / std::sqrt(sx * sy / (kMm * kMm)));
      const std::int64_t gy = std::int64_t(std::floor(yMm / kGrainCellMm));
      const double sinY = scene.TextureY(yMm);
      PixelSpan(s, f.left, f.right(), &begin, &end);
      auto centre = [&](std::uint32_t i) {
        const double x0 = PixelLeft(s, i);
        return ((std::max(x0, f.left) + std::min(x0 + sx, f.right())) / 2 - f.left) / kMm;
      };
      std::vector<double>& horizon = row.horizon[index];
      std::vector<double>& textureX = row.textureX[index];
      if (horizon.empty()) {
        horizon.resize(s.pixels);
        textureX.resize(s.pixels);
        for (std::uint32_t i = begin; i < end; ++i) {
          horizon[i] = scene.Horizon(centre(i));
          textureX[i] = Scene::TextureX(centre(i));
        }
      }
      for (std::uint32_t i = begin; i < end; ++i) {
        const double x0 = PixelLeft(s, i), fx = Overlap(x0, x0 + sx, f.left, f.right());
        if (fx == 0) continue;
        const double cover = fx / sx * fy / sy;
        const double xMm = centre(i);
        const RGB l = scene.Colour(xMm, yMm, sx / kMm, sy / kMm, horizon[i], textureX[i], sinY);
        const std::int64_t gx = std::int64_t(std::floor(xMm / kGrainCellMm));
        const double common = Hash(gx, gy, 4 * index);
        RGB grain;
        for (int c = 0; c < 3; ++c) grain[c] = kGrainDensity * grainScale * (0.6 * common + 0.8 * Hash(gx, gy, 4 * index + 1 + c));
        const std::array<double, 4> t = Transmit(kind_, l, grain);
        for (int c = 0; c < 3; ++c) {
          row.clean[3 * i + c] += cover * (t[c] - base[c]);
          row.scene[3 * i + c] += cover * l[c];
        }
        row.infrared[i] += cover * (t[3] - base[3]);
      }
    }
  }

  // The holder's notches let the lamp through.
  for (int k = 0; k < kHolderMarks; ++k) opening(HolderMark(k), {1, 1, 1, 1});

  // Defects: each one's coverage, then the light it leaves.
  const double cy = y0 + sy / 2;
  for (const Defect* d : row.active) {
    if (d->box.top >= y1 || d->box.bottom() <= y0) continue;
    std::uint32_t lo = n, hi = 0;
    for (const Defect::Part& p : d->parts) {
      const double w = p.halfWidth;
      if (std::min(p.y0, p.y1) - w >= y1 || std::max(p.y0, p.y1) + w <= y0) continue;
      std::uint32_t begin, end;
      PixelSpan(s, std::min(p.x0, p.x1) - w, std::max(p.x0, p.x1) + w, &begin, &end);
      for (std::uint32_t i = begin; i < end; ++i) {
        const double c = Defect::Cover(p, PixelLeft(s, i) + sx / 2, cy, sx, sy);
        row.part[i] = d->chain ? row.part[i] + c : std::max(row.part[i], c);
      }
      lo = std::min(lo, begin);
      hi = std::max(hi, end);
    }
    for (std::uint32_t i = lo; i < hi; ++i) {
      const double c = std::min(1.0, row.part[i]);
      row.keep[i] *= 1 - c;
      row.factor[i] *= 1 - d->opacity * c;
      row.part[i] = 0;
    }
  }
}

bool Film::Render(const Sampling& s, const Strip& strip) const {
  if (!ValidStrip(s, strip)) return false;
  const std::uint32_t n = s.pixels;
  Row row(n);
  const double stripTop = LineTop(s, strip.first), stripBottom = LineTop(s, strip.first + strip.count);
  for (const Defect& d : defects_) {
    if (d.box.top >= stripBottom) break;
    if (d.box.bottom() > stripTop) row.active.push_back(&d);
  }
  // Slides are encoded for the transparency profile (its gamma is 2: the
  // square root), negatives delivered in linear light.
  static_assert(kTransparencyGamma == 2.0);
  const bool encoded = kind_ == FilmKind::Slide;
  const auto visible = [encoded](double v) { return To16(encoded ? std::sqrt(std::max(v, 0.0)) : v); };
  for (std::uint32_t j = 0; j < strip.count; ++j) {
    RenderRow(s, strip.first + j, row);
    const std::size_t at = std::size_t(j) * n;
    for (std::uint32_t i = 0; i < n; ++i) {
      for (int c = 0; c < 3; ++c) {
        const double clean = row.clean[3 * i + c];
        if (strip.rgb) strip.rgb[3 * (at + i) + c] = visible(clean * row.factor[i]);
        if (strip.clean) strip.clean[3 * (at + i) + c] = visible(clean);
        if (strip.scene) strip.scene[3 * (at + i) + c] = To16(row.scene[3 * i + c]);
      }
      if (strip.infrared) strip.infrared[at + i] = To16(row.infrared[i] * row.factor[i]);
      if (strip.defects) strip.defects[at + i] = To16(1 - row.keep[i]);
    }
  }
  return true;
}

}  // namespace simscanner::originals
