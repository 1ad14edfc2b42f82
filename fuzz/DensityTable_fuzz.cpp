// SPDX-License-Identifier: GPL-3.0-or-later
// Density-correction tables: a header and its points set up under every
// method, then levels and densities converted both ways across the scale.

#include <pixelmill/DensityCorrection.h>

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < std::size_t(kDCTFileHeaderSize)) return 0;
  // Aligned copies, sized as the header says (the table manager reads the
  // file whole and refuses one shorter than its point count).
  DCTFileHeader header;
  std::memcpy(header.bytes, data, sizeof header.bytes);
  const SInt16 count = header.pointCount();
  const std::size_t have = (size - std::size_t(kDCTFileHeaderSize)) / std::size_t(kDCDataSize);
  if (count < 0 || std::size_t(count) > have) return 0;
  std::vector<DC_DATA> points(std::size_t(count) + 1);
  std::memcpy(points.data(), data + kDCTFileHeaderSize, std::size_t(count) * std::size_t(kDCDataSize));
  for (UInt16 method = 1; method <= 4; ++method) {
    DCRef ref = IPDCSetup(&header, points.data(), method);
    if (!ref) continue;
    for (SInt16 bits : {8, 12, 16})
      for (SInt16 channel : {1, 2, 4})
        for (UInt32 v = 0; v <= 65535; v += 4369) {
          IPDCLevel2Density(ref, bits, UInt16(v), channel);
          IPDCDensity2Level(ref, bits, UInt16(v), channel);
          IPDC_RGB2CorrectedRGB(ref, 65535, channel, UInt16(v));
        }
    IPDCUnsetup(ref);
  }
  return 0;
}
