// SPDX-License-Identifier: GPL-3.0-or-later
// A row of interleaved three-colour pixels put together from a row for each
// colour, as a sensor whose colour rows lie apart delivers them: element i
// of the result is element i of rows[(i / kPerSample) % 3], a sample taking
// kPerSample elements. Whole stretches of three 16-byte vectors are three
// selects by mask a vector, where a sample at a time takes a pass over the
// row for each colour. The rows and the result do not overlap.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace colourrows {

template <class T, int kPerSample>
void Interleave(const T* const rows[3], T* out, std::size_t n) {
  typedef T Lanes __attribute__((vector_size(16)));
  constexpr int kLanes = int(16 / sizeof(T));
  // masks[v][c] keeps the elements of colour c in vector v of a stretch.
  static constexpr auto kMasks = [] {
    std::array<std::array<std::array<T, kLanes>, 3>, 3> masks{};
    for (int v = 0; v < 3; ++v)
      for (int l = 0; l < kLanes; ++l) masks[v][(kLanes * v + l) / kPerSample % 3][l] = T(~T(0));
    return masks;
  }();
  constexpr std::size_t kStretch = 3 * kLanes;
  std::size_t i = 0;
  for (; i + kStretch <= n; i += kStretch)
#pragma GCC unroll 3
    for (int v = 0; v < 3; ++v) {
      Lanes picked{};
#pragma GCC unroll 3
      for (int c = 0; c < 3; ++c) {
        Lanes in, mask;
        std::memcpy(&in, rows[c] + i + kLanes * v, sizeof in);
        std::memcpy(&mask, kMasks[v][c].data(), sizeof mask);
        picked |= in & mask;
      }
      std::memcpy(out + i + kLanes * v, &picked, sizeof picked);
    }
  for (; i < n; ++i) out[i] = rows[i / kPerSample % 3][i];
}

}  // namespace colourrows
