// SPDX-License-Identifier: GPL-3.0-or-later
// Bilevel rows of the rectangle copy: a run of bits moved from any bit
// position to any other. Bit 0 of a row is the top bit of its first byte.
// Destination bits outside the run keep their values, and no source byte
// outside the run's own bytes is read.
#include "ExtractBitsRows.h"

namespace pixelmill {
namespace {

template <bool Back>
void IPFromBinary(const BandBlock& b) {
  if (b.width <= 0) return;
  const int sb = b.srcBit;
  const int db = b.dstBit;
  const Size srcBytes = (sb + Size(b.width) + 7) / 8;
  const Size dstBytes = (db + Size(b.width) + 7) / 8;
  const int endBit = int((db + Size(b.width)) % 8);
  const unsigned firstMask = 0xFFu >> db;
  const unsigned lastMask = endBit ? (0xFFu << (8 - endBit)) & 0xFFu : 0xFFu;
  // Positive: each destination byte takes source bits from further right in
  // the same byte index (shift left); negative: from the byte before.
  const int lead = sb - db;

  for (SInt32 r = 0; r < b.height; ++r) {
    const unsigned char* s = b.src[0] + r * b.srcStep;
    unsigned char* d = b.dst[0] + r * b.dstStep;
    // Inner bytes read only bytes inside the run; the edge bytes check.
    const auto at = [&](Size i) -> unsigned { return s[i]; };
    const auto guarded = [&](Size i) -> unsigned { return i >= 0 && i < srcBytes ? s[i] : 0u; };
    const auto bits = [&](Size k, auto read) -> unsigned {
      if (lead > 0) return (read(k) << lead | read(k + 1) >> (8 - lead)) & 0xFFu;
      if (lead < 0) return (read(k - 1) << (8 + lead) | read(k) >> -lead) & 0xFFu;
      return read(k);
    };
    const auto edge = [&](Size k) {
      unsigned mask = 0xFFu;
      if (k == 0) mask &= firstMask;
      if (k == dstBytes - 1) mask &= lastMask;
      d[k] = static_cast<unsigned char>((d[k] & ~mask) | (bits(k, guarded) & mask));
    };
    const auto inner = [&](Size k) { d[k] = static_cast<unsigned char>(bits(k, at)); };

    if constexpr (Back) {
      if (dstBytes > 1) edge(dstBytes - 1);
      for (Size k = dstBytes - 2; k >= 1; --k) inner(k);
      edge(0);
    } else {
      edge(0);
      for (Size k = 1; k < dstBytes - 1; ++k) inner(k);
      if (dstBytes > 1) edge(dstBytes - 1);
    }
  }
}

}  // namespace

const BandWorkers kBinaryWorkers{IPFromBinary<false>, IPFromBinary<true>, 1, 1};

}  // namespace pixelmill
