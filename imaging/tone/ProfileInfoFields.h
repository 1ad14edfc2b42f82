// SPDX-License-Identifier: GPL-3.0-or-later
// Filling PROFILE_INFO fields, shared by the two ways of describing a
// profile (the colour-management system and the ColorSync header) and by
// the record copy. Texts from profile files are outside input: every copy is
// cut to its field and terminated.
#pragma once

#include <pixelmill/ColorManagement.h>
#include <toolbox/ColorSync.h>

#include <cstdio>
#include <cstring>

namespace pixelmill {

// Copies at most dstSize - 1 characters of src (stopping at a NUL) and a NUL.
inline void CopyText(char* dst, std::size_t dstSize, const char* src, std::size_t srcLength) {
  std::size_t n = 0;
  while (n < srcLength && n + 1 < dstSize && src[n] != 0) ++n;
  std::memcpy(dst, src, n);
  dst[n] = 0;
}

template <std::size_t N>
inline void CopyText(char (&dst)[N], const char* src, std::size_t srcLength) {
  CopyText(dst, N, src, srcLength);
}

// The four characters of a code, first character from the top byte.
inline void OSTypeChars(OSType code, char out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = char(code >> (24 - 8 * i));
}

// Date text, colour space, device model, attribute words and device class.
inline void FillFromHeader(const CM2Header& h, PROFILE_INFO* info) {
  std::snprintf(info->date, sizeof info->date, "%d/%d/%d", int(h.dateTime.month), int(h.dateTime.dayOfTheMonth),
                int(h.dateTime.year));
  OSTypeChars(h.dataColorSpace, info->colorSpace);
  info->colorSpace[4] = 0;
  info->deviceModel = SInt32(h.deviceModel);
  info->attributesHigh = SInt32(h.deviceAttributes[0]);
  info->attributesLow = SInt32(h.deviceAttributes[1]);
  info->deviceClass = h.profileClass;
}

}  // namespace pixelmill
