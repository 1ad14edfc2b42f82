// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourMemo.h"

#include <atomic>
#include <new>

namespace colorsync {

namespace {
// A power of two, so kColours - 1 works as an index mask and the bitmap divides evenly into 64-bit
// words.
constexpr std::size_t kColours = std::size_t(1) << 24;
}

std::unique_ptr<ColourMemo> ColourMemo::Make() {
  // calloc, not new: zeroed pages come from the system as they are touched.
  std::unique_ptr<std::uint32_t[], Free> values(static_cast<std::uint32_t*>(std::calloc(kColours, sizeof(std::uint32_t))));
  // Presence needs its own bit because a stored value of 0 is a legitimate result.
  std::unique_ptr<std::uint64_t[], Free> known(static_cast<std::uint64_t*>(std::calloc(kColours / 64, sizeof(std::uint64_t))));
  if (!values || !known) return nullptr;
  std::unique_ptr<ColourMemo> memo(new (std::nothrow) ColourMemo);
  if (memo) {
    memo->values_ = std::move(values);
    memo->known_ = std::move(known);
  }
  return memo;
}

bool ColourMemo::Find(std::uint32_t colour, std::uint32_t* value) {
  colour &= kColours - 1;
  // Colour 65, for example, is bit 1 of word 1.
  const std::uint64_t bit = std::uint64_t(1) << (colour % 64);
  // Acquire pairs with the release in Keep: a thread that sees the bit also sees the value stored
  // before it.
  if (!(std::atomic_ref<std::uint64_t>(known_[colour / 64]).load(std::memory_order_acquire) & bit)) return false;
  *value = std::atomic_ref<std::uint32_t>(values_[colour]).load(std::memory_order_relaxed);
  return true;
}

void ColourMemo::Keep(std::uint32_t colour, std::uint32_t value) {
  colour &= kColours - 1;
  std::atomic_ref<std::uint32_t>(values_[colour]).store(value, std::memory_order_relaxed);
  // Sixty-four colours share this word, so an atomic OR keeps bits that other threads set
  // meanwhile.
  std::atomic_ref<std::uint64_t>(known_[colour / 64])
      .fetch_or(std::uint64_t(1) << (colour % 64), std::memory_order_release);
}

}  // namespace colorsync
