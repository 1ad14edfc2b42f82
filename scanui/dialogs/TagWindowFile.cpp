// SPDX-License-Identifier: GPL-3.0-or-later
#include "TagWindowFile.h"

#include <servicore/SettingsFiles.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Converts tag records to and from the bytes of an image's side file, and loads or replaces that
// file. Reading finds the file, loads its bytes and lets ParseTagSideFile filter them; writing
// lays out all records with BuildTagSideFile before the file is touched. EncodeTagWRes and
// DecodeTagWRes must agree on every offset, and the Get and Put helpers make the result
// independent of the host's byte order.
SInt16 Get16(const unsigned char* p) { return SInt16(UInt16((p[0] << 8) | p[1])); }
SInt32 Get32(const unsigned char* p) {
  return SInt32((UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | p[3]);
}
void Put16(unsigned char* p, SInt16 v) {
  p[0] = UInt8(UInt16(v) >> 8);
  p[1] = UInt8(v);
}
void Put32(unsigned char* p, SInt32 v) {
  // The shifts run 24, 16, 8, 0, so the most significant byte is stored first.
  for (int i = 0; i < 4; ++i) p[i] = UInt8(UInt32(v) >> (24 - 8 * i));
}

// A side file is tiny; anything far larger is not one of ours.
constexpr long kMaxSideFileBytes = 2 + kTagWResSize * 32767;

}  // namespace

void EncodeTagWRes(const TagWRes& r, unsigned char out[kTagWResSize]) {
  Put16(out, r.windowV);
  Put16(out + 2, r.windowH);
  Put32(out + 4, r.pixelH);
  Put32(out + 8, r.pixelV);
  Put16(out + 12, r.number);
  Put16(out + 14, 0);
}

TagWRes DecodeTagWRes(const unsigned char in[kTagWResSize]) {
  TagWRes r;
  r.windowV = Get16(in);
  r.windowH = Get16(in + 2);
  r.pixelH = Get32(in + 4);
  r.pixelV = Get32(in + 8);
  r.number = Get16(in + 12);
  return r;
}

std::vector<TagWRes> ParseTagSideFile(const unsigned char* bytes, std::size_t size) {
  std::vector<TagWRes> out;
  if (!bytes || size < 2) return out;
  const SInt16 count = Get16(bytes);
  // Whole records only: 40 bytes leave 38 after the count, which holds two records, and the 6 odd
  // bytes are dropped.
  const std::size_t held = (size - 2) / kTagWResSize;
  const std::size_t n = count > 0 ? std::min<std::size_t>(std::size_t(count), held) : 0;
  std::set<SInt16> seen;
  for (std::size_t k = 0; k < n && out.size() < std::size_t(kMaxTagWindows); ++k) {
    const TagWRes r = DecodeTagWRes(bytes + 2 + kTagWResSize * k);
    // The loop's limit counts records kept, so skipped ones do not use up a place.
    if (r.number < 1 || !seen.insert(r.number).second) continue;
    out.push_back(r);
  }
  return out;
}

std::vector<unsigned char> BuildTagSideFile(const std::vector<TagWRes>& records) {
  std::vector<unsigned char> bytes(2 + kTagWResSize * records.size());
  Put16(bytes.data(), SInt16(records.size()));
  for (std::size_t k = 0; k < records.size(); ++k) EncodeTagWRes(records[k], bytes.data() + 2 + kTagWResSize * k);
  return bytes;
}

std::vector<TagWRes> ReadTagSideFile(const FSSpec* image) {
  FSSpec tag{};
  std::string path;
  if (!image || NSJGetTagWindowFileFromImageFile(image, &tag, 1) != noErr || FSSpecToPath(&tag, &path) != noErr)
    return {};
  std::vector<unsigned char> bytes;
  // Every failure gives an empty list, so callers cannot tell an unreadable file from one without
  // tags.
  if (TBReadRegularFile(path.c_str(), std::size_t(kMaxSideFileBytes), &bytes) != noErr) return {};
  return ParseTagSideFile(bytes.data(), bytes.size());
}

OSErr WriteTagSideFile(const FSSpec* image, const std::vector<TagWRes>& records) {
  if (!image) return paramErr;
  FSSpec tag{};
  std::string path;
  OSErr err = NSJGetTagWindowFileFromImageFile(image, &tag, 2);
  if (err == noErr) err = FSSpecToPath(&tag, &path);
  if (err != noErr) return err;
  const std::vector<unsigned char> bytes = BuildTagSideFile(records);
  return TBReplaceFile(path.c_str(), bytes.data(), bytes.size());
}
