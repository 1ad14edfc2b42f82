// SPDX-License-Identifier: GPL-3.0-or-later
// The tag side file: whatever it holds, no more tags are read than its
// bytes carry or the cap allows, every number read is positive and unique,
// and what is written back reads back as the same tags.

#include "TagWindowFile.h"

#include "FuzzSupport.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<TagWRes> tags = ParseTagSideFile(data, size);
  if (tags.size() > std::size_t(kMaxTagWindows)) fuzz::Broken("more tags than the cap");
  if (size >= 2 && tags.size() > (size - 2) / kTagWResSize) fuzz::Broken("more tags than the bytes hold");
  std::set<SInt16> numbers;
  for (const TagWRes& t : tags) {
    if (t.number < 1) fuzz::Broken("a tag number below 1");
    if (!numbers.insert(t.number).second) fuzz::Broken("a tag number twice");
  }
  const std::vector<unsigned char> bytes = BuildTagSideFile(tags);
  const std::vector<TagWRes> back = ParseTagSideFile(bytes.data(), bytes.size());
  if (back.size() != tags.size()) fuzz::Broken("written tags read back fewer");
  for (std::size_t i = 0; i < tags.size(); ++i)
    if (back[i].number != tags[i].number || back[i].pixelH != tags[i].pixelH || back[i].pixelV != tags[i].pixelV ||
        back[i].windowV != tags[i].windowV || back[i].windowH != tags[i].windowH)
      fuzz::Broken("a written tag read back changed");
  return 0;
}
