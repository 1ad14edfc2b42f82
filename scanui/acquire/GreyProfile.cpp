// SPDX-License-Identifier: GPL-3.0-or-later
#include "GreyProfile.h"

#include <toolbox/Endian.h>

#include <cstring>
#include <string>

namespace {

// Builds a small grey ICC profile in memory around the tone curve found in a scanner profile. The
// input is parsed first, and a pointer to its green curve, still inside the caller's bytes, is
// carried to the assembly step. There a header, a tag table and four padded tag bodies go into one
// growing vector. Because the curve is not copied until then, the input must stay unchanged for
// the whole call.
constexpr std::size_t kHeaderBytes = 128;

// s15Fixed16 of a value.
UInt32 S15Fixed16(double v) { return UInt32(SInt32(v * 65536.0 + (v < 0 ? -0.5 : 0.5))); }

// The green curve tag's bytes, checked against the profile's size.
bool GreenCurve(const UInt8* p, std::size_t size, const UInt8** curve, std::size_t* length) {
  // The length test comes first, so the declared size and the tag count are read only when their
  // bytes exist.
  if (size < kHeaderBytes + 4 || be::Get32(p) > size) return false;
  const UInt32 count = be::Get32(p + kHeaderBytes);
  // Dividing the room left, instead of multiplying the count by 12, keeps a huge count from
  // overflowing past the check.
  if (count > (size - kHeaderBytes - 4) / 12) return false;
  for (UInt32 i = 0; i < count; ++i) {
    const UInt8* entry = p + kHeaderBytes + 4 + 12 * std::size_t(i);
    if (be::Get32(entry) != FourCC("gTRC")) continue;
    const UInt32 at = be::Get32(entry + 4), bytes = be::Get32(entry + 8);
    // Testing the offset first keeps size - at from wrapping below zero. The 12-byte minimum
    // covers the type, the reserved word and the word after them.
    if (at > size || bytes > size - at || bytes < 12) return false;
    const UInt32 type = be::Get32(p + at);
    // The first gTRC entry decides: if its range or type is unusable, the search ends without
    // trying later entries.
    if (type != FourCC("curv") && type != FourCC("para")) return false;
    *curve = p + at;
    *length = bytes;
    return true;
  }
  return false;
}

}  // namespace

std::vector<UInt8> GreyProfileFor(const UInt8* scannerProfile, std::size_t size) {
  const UInt8* curve = nullptr;
  std::size_t curveBytes = 0;
  if (!scannerProfile || !GreenCurve(scannerProfile, size, &curve, &curveBytes)) return {};
  // 'desc' (textDescriptionType: ASCII text, no Unicode or Macintosh text),
  // 'wtpt', 'kTRC', 'cprt', each at a four-byte boundary.
  const std::string name = "Scanner grey";
  // With the 12-character name this makes 12 + 12 + 1 + 8 + 3 + 67 = 103 bytes; the zero fill
  // supplies the terminator and the empty Unicode and Macintosh parts.
  std::vector<UInt8> desc(12 + name.size() + 1 + 8 + 3 + 67, 0);
  be::Put32(desc.data(), FourCC("desc"));
  be::Put32(desc.data() + 8, UInt32(name.size() + 1));
  std::memcpy(desc.data() + 12, name.data(), name.size());
  std::vector<UInt8> white(20, 0);
  be::Put32(white.data(), FourCC("XYZ "));
  const double d50[3] = {0.9642, 1.0, 0.8249};
  // The rounding gives 0.9642 as 63190 (0xF6D6) and 1.0 as 65536.
  for (int i = 0; i < 3; ++i) be::Put32(white.data() + 8 + 4 * i, S15Fixed16(d50[i]));
  // What the profiles the suite ships say: this one goes into people's
  // scans under the same licence.
  const std::string notice = "Copyright 2026 Scanner suite developers. License: GPL-3.0-or-later";
  std::vector<UInt8> copyright(8 + notice.size() + 1, 0);
  be::Put32(copyright.data(), FourCC("text"));
  std::memcpy(copyright.data() + 8, notice.data(), notice.size());
  const struct {
    UInt32 signature;
    const UInt8* bytes;
    std::size_t size;
  } tags[] = {{FourCC("desc"), desc.data(), desc.size()},
              {FourCC("wtpt"), white.data(), white.size()},
              {FourCC("kTRC"), curve, curveBytes},
              {FourCC("cprt"), copyright.data(), copyright.size()}};
  constexpr std::size_t kTags = sizeof tags / sizeof tags[0];
  std::vector<UInt8> out(kHeaderBytes + 4 + 12 * kTags, 0);
  be::Put32(out.data() + kHeaderBytes, kTags);
  for (std::size_t i = 0; i < kTags; ++i) {
    const std::size_t at = out.size();
    // This pointer is valid only until the insert below, which may move the vector's storage, so
    // the entry is filled in first.
    UInt8* entry = out.data() + kHeaderBytes + 4 + 12 * i;
    be::Put32(entry, tags[i].signature);
    be::Put32(entry + 4, UInt32(at));
    be::Put32(entry + 8, UInt32(tags[i].size));
    out.insert(out.end(), tags[i].bytes, tags[i].bytes + tags[i].size);
    // The entry keeps the unpadded size while the next tag starts on a multiple of four: the
    // description occupies 180 to 283, and the white point starts at 284.
    out.resize((out.size() + 3) & ~std::size_t(3), 0);
  }
  // Taken after the last resize, when the storage no longer moves and the total size is final.
  UInt8* h = out.data();
  be::Put32(h, UInt32(out.size()));
  be::Put32(h + 8, 0x02100000);  // version 2.1
  be::Put32(h + 12, FourCC("scnr"));
  be::Put32(h + 16, FourCC("GRAY"));
  be::Put32(h + 20, FourCC("XYZ "));
  // The scanner profile's creation date.
  std::memcpy(h + 24, scannerProfile + 24, 12);
  be::Put32(h + 36, FourCC("acsp"));
  for (int i = 0; i < 3; ++i) be::Put32(h + 68 + 4 * i, S15Fixed16(d50[i]));
  return out;
}
