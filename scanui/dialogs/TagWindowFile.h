// SPDX-License-Identifier: GPL-3.0-or-later
// The tag side file beside a saved preview image: a big-endian 16-bit
// record count, then one 16-byte record a tag (window position vertical
// and horizontal, 16-bit; the tagged pixel, horizontal and vertical, 32-bit;
// the tag number, 16-bit; two reserved bytes). Bytes past the last record
// may remain from an earlier, longer save and are ignored.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <cstddef>
#include <vector>

struct TagWRes {
  SInt16 windowV = 0, windowH = 0;
  SInt32 pixelH = 0, pixelV = 0;
  SInt16 number = 0;
};

inline constexpr std::size_t kTagWResSize = 16;
// More tags than this are never read: a side file claiming more is cut.
inline constexpr SInt16 kMaxTagWindows = 256;

void EncodeTagWRes(const TagWRes& record, unsigned char out[kTagWResSize]);
TagWRes DecodeTagWRes(const unsigned char in[kTagWResSize]);
// The records of a side file's bytes: only records the bytes really hold,
// at most kMaxTagWindows, skipping numbers below 1 and numbers seen before.
std::vector<TagWRes> ParseTagSideFile(const unsigned char* bytes, std::size_t size);
std::vector<unsigned char> BuildTagSideFile(const std::vector<TagWRes>& records);

// The records of the image's side file (none when it is missing or cannot
// be read).
std::vector<TagWRes> ReadTagSideFile(const FSSpec* image);
// Replaces the image's side file (made when missing) with these records,
// through a temporary renamed over it. noErr or the File Manager's code.
OSErr WriteTagSideFile(const FSSpec* image, const std::vector<TagWRes>& records);
