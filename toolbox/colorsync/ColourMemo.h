// SPDX-License-Identifier: GPL-3.0-or-later
// What an exact transform from three 8-bit samples to at most four made of
// each colour it has met. Such a transform's input has 2^24 values, so the
// memo is the transform itself, filled as an image meets its colours; an
// image holds far fewer colours than pixels, and every colour met again costs
// a look-up instead of an evaluation.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace colorsync {

class ColourMemo {
 public:
  // Null without the memory. The memory (64 MB at most) is had from the
  // system page by page as colours are met.
  static std::unique_ptr<ColourMemo> Make();

  // A colour is its three samples as 0xAABBCC; a value, the output samples
  // as they lie in memory, in the low bytes of a word read from them.
  // Read and filled by several threads at once: a colour met by two of them
  // together is evaluated by both, to the same value.
  bool Find(std::uint32_t colour, std::uint32_t* value);
  void Keep(std::uint32_t colour, std::uint32_t value);

 private:
  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  ColourMemo() = default;

  std::unique_ptr<std::uint32_t[], Free> values_;
  std::unique_ptr<std::uint64_t[], Free> known_;  // one bit a colour
};

}  // namespace colorsync
