// SPDX-License-Identifier: GPL-3.0-or-later
// Filling the defect map from the picture around it. Defects are filled
// from their edge inwards in order of distance (fast marching): each pixel
// from the pixels already known within a small radius, each of them
// carried over by its own gradient (so that a ramp goes on through the
// hole), weighted towards those that lie along the direction of the
// marching front and near the pixel (so that edges run on through a hair
// or a scratch). That leaves the inside of a larger defect smooth where the
// film around it has grain: there the grain of the nearest patch of clean
// film of the same shape is laid over the fill (its samples less their
// local mean), faded in from the edge. Pixels outside the map are never
// written.
#pragma once

#include "DefectMap.h"
#include "Passes.h"

#include <vector>

namespace dust {

// Rows of raw samples with their map rows; rows before `fixedRows` are
// finished (their marked pixels already filled) and count as known.
struct Region {
  std::uint8_t* pixels = nullptr;
  const std::uint8_t* map = nullptr;
  std::size_t rowBytes = 0;
  std::int32_t width = 0, rows = 0, fixedRows = 0;
  bool wide = false;
};

class Inpainter {
 public:
  Inpainter();
  // Fills every marked pixel of rows fixedRows.. that has known pixels to
  // be filled from; a region marked throughout stays as it is.
  void fill(const Region& r);

 private:
  void inpaint(const Region& r, std::int32_t x, std::int32_t y);
  float solve(const Region& r, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
  float distance(const Region& r, std::int32_t x, std::int32_t y) const;
  void addGrain(const Region& r);
  void grainFrom(const Region& r, const std::vector<std::size_t>& part);

  struct Offset {
    std::int32_t dx, dy;
  };
  std::vector<Offset> ball_;
  std::vector<std::uint8_t> flag_;
  std::vector<float> t_;
  std::vector<std::size_t> deep_;  // pixels of one deep part being gathered
};

// Streams the visible image and its map through the filler into `output`.
Outcome FillDefects(RowFile& visible, RowFile& map, RowFile& output, const Geometry& g, Progress& progress);

}  // namespace dust
