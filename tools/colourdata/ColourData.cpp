// SPDX-License-Identifier: GPL-3.0-or-later
#include <colourdata/ColourData.h>

#include <pixelmill/DensityCorrection.h>
#include <pixelmill/LabLch.h>
#include <toolbox/Endian.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace colourdata {

// Composes the Lab-to-LCH table and the density tables as big-endian byte images and writes such
// images to disk. The builders touch no file: a caller pairs an image with a path and hands both
// to WriteFile. Here the buffer size is in bytes, so the word table has half as many entries, and
// a 0 from the preparation gives an empty image.
std::vector<unsigned char> LchResourcesImage() {
  const Size size = LCH_GetLab2LCHBufferSize(16);
  std::vector<UInt16> table(std::size_t(size) / 2);
  if (LCH_PrepareLab2LCHBuffer(16, UInt32(size), table.data()) == 0) return {};
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  for (std::size_t i = 0; i < table.size(); ++i) be::Put16(bytes.data() + 2 * i, table[i]);
  return bytes;
}

std::vector<unsigned char> DensityTableImage(int points) {
  std::vector<unsigned char> bytes(kDCTFileHeaderSize + std::size_t(points) * kDCDataSize, 0);
  unsigned char* b = bytes.data();
  be::Put16(b + kDCTDepth, 16);
  be::Put16(b + kDCTPointCount, UInt16(points));
  be::Put16(b + kDCTPolyOrder, 1);
  // Each channel has 48 bytes, six doubles; only the second, the linear term, is 1, which makes
  // the polynomial the identity.
  for (int c = 0; c < 3; ++c) be::Put64(b + kDCTPolyCoefficients + 48 * c + 8, std::bit_cast<UInt64>(1.0));
  for (int i = 0; i < points; ++i) {
    // Integer step: 16 points give 4369, so the levels run 65535, 61166 and on to exactly 0. A
    // single point avoids dividing by zero.
    const UInt16 level = UInt16(65535 - i * (65535 / (points > 1 ? points - 1 : 1)));
    unsigned char* p = b + kDCTFileHeaderSize + std::size_t(i) * kDCDataSize;
    for (int c = 0; c < 3; ++c) {
      be::Put16(p + 2 + 2 * c, level);  // raw
      be::Put16(p + 8 + 2 * c, level);  // corrected
    }
  }
  return bytes;
}

std::string DensityTableName(UInt16 model, bool film) {
  char name[16];
  std::snprintf(name, sizeof name, "VGDCT.%s%04X", film ? "TDCT" : "RDCT", unsigned(model));
  return name;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  const std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream, flushing its buffer, before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace colourdata
