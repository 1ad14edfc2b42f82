// SPDX-License-Identifier: GPL-3.0-or-later
#include <simscanner/originals/Film.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using simscanner::originals::Film;
using simscanner::originals::Rect;
using simscanner::originals::FilmKind;
using simscanner::originals::kFilmNegativeStock;
using simscanner::originals::Sampling;
using simscanner::originals::Strip;

// Every plane of a sampling, rendered in strips of `strip` lines.
struct Planes {
  // rgb, clean and scene hold three interleaved samples a pixel, infrared and defects one. clean
  // is the film without its defects, scene the picture the film was exposed to, and defects the
  // share of each pixel that is covered, with 65535 for all of it.
  std::vector<std::uint16_t> rgb, infrared, clean, scene, defects;
  Planes(const Film& film, const Sampling& s, std::uint32_t strip = 0) {
    const std::size_t n = std::size_t(s.pixels) * s.lines;
    rgb.resize(3 * n);
    clean.resize(3 * n);
    scene.resize(3 * n);
    infrared.resize(n);
    defects.resize(n);
    if (strip == 0) strip = s.lines;
    for (std::uint32_t first = 0; first < s.lines; first += strip) {
      // Counts pixels, so the three-channel planes multiply it by 3 and the others use it as it
      // is.
      const std::size_t at = std::size_t(first) * s.pixels;
      Strip out{first, std::min(strip, s.lines - first), &rgb[3 * at], &infrared[at], &clean[3 * at], &scene[3 * at],
                &defects[at]};
      EXPECT_TRUE(film.Render(s, out));
    }
  }
};

const FilmKind kKinds[] = {FilmKind::ColourNegative, FilmKind::Slide, FilmKind::BlackWhiteNegative};

TEST(FilmTest, StripsOfAnySizeRenderTheSameRows) {
  for (FilmKind kind : kKinds) {
    const Film film(kind);
    // The two resolutions differ, so mixing up the axes would show, and the window starts outside
    // frame 1 to take in its edge. The 60 lines do not divide by 7, which leaves a last strip of
    // 4.
    const Sampling s{Film::Frame(1).left - 0.05, Film::Frame(1).top - 0.02, 310, 290, 190, 60};
    const Planes whole(film, s), strips(film, s, 7);
    EXPECT_EQ(whole.rgb, strips.rgb);
    EXPECT_EQ(whole.infrared, strips.infrared);
    EXPECT_EQ(whole.clean, strips.clean);
    EXPECT_EQ(whole.scene, strips.scene);
    EXPECT_EQ(whole.defects, strips.defects);
  }
}

TEST(FilmTest, ASamplingItCannotRenderLeavesTheStripAlone) {
  const Film film(FilmKind::Slide);
  // Filled with 7 so that a single sample written by a refused render shows.
  std::vector<std::uint16_t> rgb(3 * 10 * 4, 7);
  const Sampling good{1, 1, 100, 100, 10, 4};
  struct Case {
    const char* what;
    Sampling s;
    Strip strip;
  } cases[] = {
      {"no resolution", {1, 1, 0, 100, 10, 4}, {0, 4, rgb.data()}},
      {"negative resolution", {1, 1, 100, -5, 10, 4}, {0, 4, rgb.data()}},
      {"strip past the lines", good, {2, 3, rgb.data()}},
      {"first line past the end", good, {5, 0, rgb.data()}},
      {"position not a number", {NAN, 1, 100, 100, 10, 4}, {0, 4, rgb.data()}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(film.Render(c.s, c.strip)) << c.what;
    EXPECT_EQ(rgb, std::vector<std::uint16_t>(rgb.size(), 7)) << c.what;
  }
}

// Mean of one channel over the pixels of a row between two positions.
double RowMean(const std::vector<std::uint16_t>& plane, const Sampling& s, int channels, int c, double from, double to) {
  // Reads the plane's first row, so the samplings passed in are one line high. A span without a
  // pixel centre gives a NaN, which fails the comparison that uses it.
  double sum = 0;
  int count = 0;
  for (std::uint32_t i = 0; i < s.pixels; ++i) {
    const double x = s.left + (i + 0.5) / s.xdpi;
    if (x > from && x < to) {
      sum += plane[std::size_t(i) * channels + c];
      ++count;
    }
  }
  return sum / count;
}

// A level as linear light: slides are delivered encoded for the
// transparency profile, negatives linear.
double Linear(FilmKind kind, double level) {
  // The result stays on the scale of 0 to 65535, so levels of slides and negatives can be compared
  // with the same bounds.
  return kind == FilmKind::Slide ? 65535 * std::pow(level / 65535, Film::kTransparencyGamma) : level;
}

TEST(FilmTest, FramesStandApartFromTheGapsBetweenThem) {
  // One line through the middle of the top strip, across the whole holder.
  const Rect strip = Film::StripWindow(0);
  for (FilmKind kind : kKinds) {
    const Film film(kind);
    // 1700 pixels at 200 dpi reach 8.5 inches from the holder's left edge.
    const Sampling s{0, strip.top + strip.height / 2, 200, 200, 1700, 1};
    const Planes p(film, s);
    const double holder = RowMean(p.clean, s, 3, 1, 0, strip.left - 0.02);
    EXPECT_EQ(holder, 0) << "the holder is opaque";
    for (int k = 0; k + 1 < Film::kFramesPerStrip; ++k) {
      const Rect a = Film::Frame(k), b = Film::Frame(k + 1);
      for (int c = 0; c < 3; ++c) {
        // The margin of 0.01 inch is two pixels at 200 dpi and keeps pixels that straddle a
        // frame's edge out of both means.
        const double gap = RowMean(p.clean, s, 3, c, a.right() + 0.01, b.left - 0.01);
        const double frame = RowMean(p.clean, s, 3, c, a.left + 0.01, a.right() - 0.01);
        // The slide's means are decoded first, because a factor of 20 in light is a much smaller
        // factor between encoded levels. Negatives need no decoding.
        if (kind == FilmKind::Slide)
          EXPECT_LT(Linear(kind, gap) * 20, Linear(kind, frame)) << "slides are dense between frames";
        else
          EXPECT_GT(gap, frame * 1.3) << "negatives are clear between frames, kind " << int(kind);
      }
    }
  }
}

TEST(FilmTest, TheHoldersNotchesLetTheLampThroughAboveTheTopStrip) {
  // One line through the notches, across the span the holder check reads.
  const Rect first = Film::HolderMark(0);
  for (FilmKind kind : kKinds) {
    const Film film(kind);
    // 400 pixels at 200 dpi cover 3.0 to 5.0 inches.
    const Sampling s{3.0, first.top + first.height / 2, 200, 200, 400, 1};
    const Planes p(film, s);
    for (int k = 0; k < Film::kHolderMarks; ++k) {
      const Rect m = Film::HolderMark(k);
      // The quarters start at 3.196 inches and are 0.3935 wide, so the second notch must lie
      // between 3.5895 and 3.983.
      EXPECT_GT(m.left, 3.196 + k * 0.3935) << "in its own quarter";
      EXPECT_LT(m.right(), 3.196 + (k + 1) * 0.3935);
      for (int c = 0; c < 3; ++c) EXPECT_GT(RowMean(p.clean, s, 3, c, m.left + 0.01, m.right() - 0.01), 65000) << k;
      EXPECT_GT(RowMean(p.infrared, s, 1, 0, m.left + 0.01, m.right() - 0.01), 65000) << k;
      if (k + 1 < Film::kHolderMarks) {
        EXPECT_EQ(RowMean(p.clean, s, 3, 1, m.right() + 0.01, Film::HolderMark(k + 1).left - 0.01), 0)
            << "the holder between notches is opaque";
      }
    }
  }
}

TEST(FilmTest, ColourNegativeHasAnOrangeMaskAndGivesTheSceneBackThroughItsStock) {
  const Film film(FilmKind::ColourNegative);
  const Rect strip = Film::StripWindow(0);
  // A single pixel just right of frame 0, where there is no picture and the bare film base shows.
  const Sampling gap{Film::Frame(0).right() + 0.02, strip.top + 0.3, 200, 200, 1, 1};
  const Planes base(film, gap);
  EXPECT_GT(base.clean[0], base.clean[1] * 1.5);
  EXPECT_GT(base.clean[1], base.clean[2] * 1.5);

  const Planes p(film, Film::FrameSampling(3, 150));
  const auto& k = kFilmNegativeStock;
  double worst = 0, sum = 0;
  for (std::size_t i = 0; i < p.clean.size(); ++i) {
    const int c = int(i % 3);
    // A level of 0 counts as 1, since log10(0) would give an infinite density.
    const double density = -std::log10(std::max<double>(p.clean[i], 1) / 65535);
    // Undoes density = baseDensity + gamma * log10(1 + level * (10^sceneRange - 1)). A density
    // equal to baseDensity gives level 0, and one that is gamma * sceneRange higher gives level 1.
    const double level = (std::pow(10.0, (density - k.baseDensity[c]) / k.gamma[c]) - 1) / (std::pow(10.0, k.sceneRange) - 1);
    // The error is taken after a 1 / 2.2 power, which gives dark tones more weight than linear
    // light would. Grain can push the density below the base and the level below 0, where pow
    // would return a NaN, so the level is held at 0.
    const double error = std::fabs(std::pow(std::max(level, 0.0), 1 / 2.2) - std::pow(p.scene[i] / 65535.0, 1 / 2.2));
    worst = std::max(worst, error);
    sum += error;
  }
  EXPECT_LT(sum / p.clean.size(), 0.02) << "grain and quantising only";
  EXPECT_LT(worst, 0.15);
}

TEST(FilmTest, AFinerScanAveragedDownAgreesWithACoarseOne) {
  for (FilmKind kind : kKinds) {
    const Film film(kind);
    Sampling coarse = Film::FrameSampling(5, 100), fine = coarse;
    // Four times the resolution and four times the pixels cover the same area, so each coarse
    // pixel is the mean of 16 fine ones.
    fine.xdpi = fine.ydpi = 400;
    fine.pixels *= 4;
    fine.lines *= 4;
    const Planes a(film, coarse), b(film, fine);
    double clean = 0, ir = 0, areaCoarse = 0, areaFine = 0;
    for (std::uint32_t y = 0; y < coarse.lines; ++y)
      for (std::uint32_t x = 0; x < coarse.pixels; ++x) {
        const std::size_t at = std::size_t(y) * coarse.pixels + x;
        double sum[5] = {};
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx) {
            const std::size_t f = std::size_t(4 * y + dy) * fine.pixels + 4 * x + dx;
            for (int c = 0; c < 3; ++c) sum[c] += b.clean[3 * f + c] / 16.0;
            sum[3] += b.infrared[f] / 16.0;
            sum[4] += b.defects[f] / 16.0;
          }
        for (int c = 0; c < 3; ++c) clean += std::fabs(sum[c] - a.clean[3 * at + c]);
        ir += std::fabs(sum[3] - a.infrared[at]);
        // Defect cover is summed over the frame and compared as a ratio. A thin scratch has to
        // fill part of a coarse pixel, not all of it, for the two totals to agree.
        areaFine += sum[4];
        areaCoarse += a.defects[at];
      }
    const double pixels = double(coarse.pixels) * coarse.lines;
    // One percent of full scale is about 655 levels, taken over the mean difference and not pixel
    // by pixel.
    EXPECT_LT(clean / (3 * pixels), 0.01 * 65535) << int(kind);
    EXPECT_LT(ir / pixels, 0.01 * 65535) << int(kind);
    EXPECT_NEAR(areaCoarse / areaFine, 1, 0.15) << "defects cover the same area at every resolution";
  }
}

TEST(FilmTest, DefectsBlockVisibleAndInfraredLightAlike) {
  for (FilmKind kind : kKinds) {
    const Film film(kind);
    const Planes p(film, Film::FrameSampling(2, 600));
    // A defect covering share c of a pixel keeps 1 - a c of its light, a
    // between 0.6 (a scratch) and 0.97 (the densest speck).
    int covered = 0;
    for (std::size_t i = 0; i < p.defects.size(); ++i) {
      const double c = p.defects[i] / 65535.0;
      // Counts pixels more than a fifth covered, so that the bounds below are known to have been
      // tried on real defects.
      covered += c > 0.2;
      for (int k = 0; k < 3; ++k) {
        const double rgb = Linear(kind, p.rgb[3 * i + k]), clean = Linear(kind, p.clean[3 * i + k]);
        // Slack in linear levels. A negative gets 1; a slide, whose samples are decoded from a
        // curve, gets more as the light rises: about 52 at a clean level of 655 and 513 at full
        // scale.
        const double step = kind == FilmKind::Slide ? 2 * std::sqrt(clean * 65535) / 65535 * 65535 / 256 + 1 : 1;
        // A pixel half covered must keep between 0.515 and 0.7 of its clean light, give or take
        // the slack.
        ASSERT_LE(rgb, (1 - 0.6 * c) * clean + step) << i;
        ASSERT_GE(rgb, (1 - 0.97 * c) * clean - step) << i;
      }
    }
    EXPECT_GT(covered, 100) << int(kind);
  }
}

TEST(FilmTest, ColourFilmIsBrightAndEvenInInfraredWithDefectsDark) {
  for (FilmKind kind : {FilmKind::ColourNegative, FilmKind::Slide}) {
    const Film film(kind);
    const Planes p(film, Film::FrameSampling(2, 600));
    double low = 65535, high = 0;
    int dark = 0, marked = 0;
    for (std::size_t i = 0; i < p.infrared.size(); ++i) {
      if (p.defects[i] == 0) {
        low = std::min<double>(low, p.infrared[i]);
        high = std::max<double>(high, p.infrared[i]);
      } else if (p.defects[i] > 45000) {
        // 45000 is about 69 percent cover. Pixels with less than that but more than none, such as
        // the rims of specks, count neither as clean nor as marked.
        ++marked;
        // The limit is about 29491, below the 32767 that clean film must exceed, so a threshold
        // between the two separates them.
        dark += p.infrared[i] < 0.5 * 0.9 * 65535;
      }
    }
    EXPECT_GT(low, 0.5 * 65535) << "even with the dyes' leak, clean film stays bright";
    EXPECT_GT(high, 0.75 * 65535);
    EXPECT_EQ(dark, marked) << "every well-covered pixel is dark in infrared";
  }
}

TEST(FilmTest, TheCyanDyeLeaksMostIntoInfrared) {
  // Infrared density over clean pixels against each dye's density, fitted
  // by least squares.
  const Film film(FilmKind::Slide);
  const Planes p(film, Film::FrameSampling(4, 100));
  // The clear film's own infrared density is the fit's constant term.
  double a[4][5] = {};
  for (std::size_t i = 0; i < p.infrared.size(); ++i) {
    // A defect's density has nothing to do with the dyes and would spoil the fit.
    if (p.defects[i]) continue;
    // The last entry stays 1 and carries the constant term. The others are the densities in red,
    // green and blue light, which cyan, magenta and yellow dye absorb in that order.
    double dye[4] = {0, 0, 0, 1};
    for (int c = 0; c < 3; ++c)
      dye[c] = -std::log10(std::max(Linear(FilmKind::Slide, p.clean[3 * i + c]), 1.0) / 65535);
    const double y = -std::log10(p.infrared[i] / 65535.0);
    for (int r = 0; r < 4; ++r) {
      // Columns 0 to 3 gather the products of the dye densities and column 4 their products with
      // the infrared density.
      for (int c = 0; c < 4; ++c) a[r][c] += dye[r] * dye[c];
      a[r][4] += dye[r] * y;
    }
  }
  // Gaussian elimination of the 4 x 4 normal equations.
  for (int col = 0; col < 4; ++col)
    for (int r = 0; r < 4; ++r)
      if (r != col) {
        // Taken before the row changes, because the loop's pass over this column sets a[r][col] to
        // 0. Rows above and below are both cleared, so just the diagonal is left and each unknown
        // is column 4 divided by it.
        const double f = a[r][col] / a[col][col];
        for (int c = 0; c < 5; ++c) a[r][c] -= f * a[col][c];
      }
  const double cyan = a[0][4] / a[0][0], magenta = a[1][4] / a[1][1], yellow = a[2][4] / a[2][2];
  EXPECT_GT(cyan, magenta);
  EXPECT_GT(magenta, yellow);
  EXPECT_GT(yellow, 0);
}

TEST(FilmTest, SilverIsAsDenseInInfraredAsInVisibleLight) {
  const Film film(FilmKind::BlackWhiteNegative);
  const Planes p(film, Film::FrameSampling(0, 150));
  // Infrared is compared with rgb and not with clean, since both of these carry the defects.
  for (std::size_t i = 0; i < p.infrared.size(); ++i) ASSERT_NEAR(p.infrared[i], p.rgb[3 * i + 1], 1);
}

TEST(FilmTest, EveryStripHasALongScratchAndEveryFrameSpecks) {
  const Film film(FilmKind::ColourNegative);
  for (int strip = 0; strip < Film::kStrips; ++strip) {
    const Rect w = Film::StripWindow(strip);
    const Sampling s{w.left, w.top, 100, 100, std::uint32_t(w.width * 100), std::uint32_t(w.height * 100)};
    const Planes p(film, s);
    // The scratch wanders over a few rows: every column has it near the
    // row it crosses most.
    std::uint32_t busiest = 0, most = 0;
    for (std::uint32_t y = 0; y < s.lines; ++y) {
      std::uint32_t hits = 0;
      // Any cover counts, however slight, because a thin scratch fills little of a pixel at 100
      // dpi.
      for (std::uint32_t x = 0; x < s.pixels; ++x) hits += p.defects[y * s.pixels + x] > 0;
      if (hits > most) most = hits, busiest = y;
    }
    std::uint32_t longest = 0, run = 0;
    for (std::uint32_t x = 0; x < s.pixels; ++x) {
      bool hit = false;
      // Looks three rows up and down. Raising busiest to at least 3 before subtracting keeps the
      // unsigned row from wrapping: row 1 starts the search at 0.
      for (std::uint32_t y = std::max(busiest, 3u) - 3; y <= busiest + 3 && y < s.lines; ++y) hit |= p.defects[y * s.pixels + x] > 0;
      // One column without a defect starts the count again, so the scratch has to be unbroken over
      // 95 percent of the strip.
      run = hit ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_GT(longest, 0.95 * s.pixels) << "strip " << strip;
  }
  for (int f = 0; f < Film::kFrames; ++f) {
    const Planes p(film, Film::FrameSampling(f, 100));
    int hit = 0;
    for (std::uint16_t d : p.defects) hit += d > 0;
    EXPECT_GT(hit, 40) << "frame " << f;
    // The upper bound keeps defects to less than a tenth of the frame's pixels.
    EXPECT_LT(hit, 0.1 * p.defects.size()) << "frame " << f;
  }
}

TEST(FilmTest, TheSeedChoosesTheFilm) {
  const Sampling s = Film::FrameSampling(0, 50);
  // Each temporary film lives until its Planes is built, and Planes keeps samples, not the film.
  const Planes a(Film(FilmKind::Slide, 1), s), b(Film(FilmKind::Slide, 1), s), c(Film(FilmKind::Slide, 2), s);
  EXPECT_EQ(a.rgb, b.rgb);
  EXPECT_NE(a.rgb, c.rgb);
}

}  // namespace
