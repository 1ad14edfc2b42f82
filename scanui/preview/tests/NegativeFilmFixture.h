// SPDX-License-Identifier: GPL-3.0-or-later
// A colour negative in the film holder as the windows' tests put it there
// (the material negative film over the whole bed, the shipped film tables
// installed), and what a positive of it is held against: the scene the
// film was exposed to, gamma encoded as a display shows it.
#pragma once

#include "FilmTablesFixture.h"
#include "PreviewWindowFixture.h"

#include <simscanner/originals/Film.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace previewtest {

// The material negative film before the overview, with the film tables
// the windows find; the tables stay installed while the result lives.
inline std::unique_ptr<FilmTables> PutNegativeFilmIn(const std::string& makerFolder, UIPB& prefs) {
  auto films = std::make_unique<FilmTables>(makerFolder, prefs.s16(uipb::kModelCode));
  prefs.setS16(uipb::kMaterial, kMaterialNegative);
  prefs.setRect(UIPB::previewFrameAt(kMaterialNegative), LONGRECT{0, 0, kBed, kBed});
  EXPECT_EQ(1, SEMSetMaterial(3, kMaterialNegative));
  return films;
}

// The scene's linear reflectance over a rectangle of the glass, gamma
// encoded as a display shows it, `w` x `h` samples.
inline std::vector<std::array<double, 3>> Scene(const simscanner::originals::Rect& area, int w, int h) {
  namespace originals = simscanner::originals;
  const originals::Film film(originals::FilmKind::ColourNegative);
  std::vector<std::uint16_t> scene(std::size_t(w) * std::size_t(h) * 3);
  originals::Strip strip;
  strip.count = std::uint32_t(h);
  strip.scene = scene.data();
  EXPECT_TRUE(film.Render({area.left, area.top, w / area.width, h / area.height, std::uint32_t(w), std::uint32_t(h)},
                          strip));
  std::vector<std::array<double, 3>> out(std::size_t(w) * std::size_t(h));
  for (std::size_t i = 0; i < out.size(); ++i)
    for (int c = 0; c < 3; ++c) out[i][std::size_t(c)] = std::pow(scene[3 * i + std::size_t(c)] / 65535.0, 1 / 2.2);
  return out;
}

inline double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= double(x.size()), my /= double(y.size());
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

}  // namespace previewtest
