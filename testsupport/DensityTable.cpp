// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/DensityTable.h>

#include <toolbox/Endian.h>

#include <bit>

namespace testsupport {

// Fills a density table with one linear rule for its coefficient rows and serialises a table
// big-endian.
void DensityTable::SetLinear(double c0, double c1) {
  order = 1;
  for (auto& c : coefficients) {
    c[0] = c0;
    c[1] = c1;
  }
}

std::string DensityTableBytes(const DensityTable& t) {
  // A 288-byte header, then 20 bytes a point: two points make 328 bytes. Bytes not written below,
  // such as 160 to 287, stay zero.
  std::string out(288 + 20 * t.points.size(), '\0');
  auto* b = reinterpret_cast<unsigned char*>(out.data());
  be::Put16(b + 4, UInt16(t.depth));
  be::Put16(b + 6, UInt16(t.points.size()));
  be::Put16(b + 8, t.order);
  be::Put16(b + 10, t.startPoint);
  be::Put16(b + 12, t.extensionPoint);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 6; ++i)
      be::Put64(b + 16 + 48 * c + 8 * i, std::bit_cast<std::uint64_t>(t.coefficients[c][i]));
  unsigned char* p = b + 288;
  // Each point holds its flags, then three raw, three corrected and three density values.
  for (const DensityPoint& d : t.points) {
    be::Put16(p, d.flags);
    for (int c = 0; c < 3; ++c) {
      be::Put16(p + 2 + 2 * c, d.raw[c]);
      be::Put16(p + 8 + 2 * c, d.corrected[c]);
      be::Put16(p + 14 + 2 * c, d.density[c]);
    }
    p += 20;
  }
  return out;
}

}  // namespace testsupport
