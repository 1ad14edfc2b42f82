// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's value tables as its bundle's resources hold them ('nRct'
// 16003-16008: a count and two segments of minimum, maximum and number of
// values), loaded and then asked for their range, for values by position
// and for positions by value. Input: per table a length byte and that many
// bytes of resource, then 32-bit values to convert. A loaded table must
// answer every value with a result, never divide by nothing or overflow,
// and snap a value onto a value of the table inside its range.

#include "Mac/EngineGlobals.h"
#include "Mac/SE API Capabilities/ValueTables.h"

#include <testsupport/ResourceFiles.h>
#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

constexpr int kTables = 6;

void Check(const ValueTable& table, const std::vector<SInt32>& values) {
  SInt32 capab[3] = {0, 0, 0};
  GetCapab(capab, table);
  const SInt32 total = capab[2];
  if (total < 0) fuzz::Broken("a negative number of values");
  for (SInt32 i : {SInt32(0), total / 2, total - 1, total, std::numeric_limits<SInt32>::min()}) {
    SInt32 v = 0;
    if (Index2Value(i, &v, table) == 1 && (i < 0 || i >= total)) fuzz::Broken("a value for a position outside the table");
  }
  for (SInt32 value : values) {
    SInt32 index = 0, snapped = 0;
    Value2Index(value, &index, table);
    const SInt16 r = DoConverSetting(value, &snapped, table);
    if (total == 0) continue;
    if (r != 1) fuzz::Broken("a value of a loaded table could not be snapped");
    if (snapped < capab[0] || snapped > capab[1]) fuzz::Broken("a snapped value outside the table's range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<testsupport::TestResource> resources;
  std::size_t at = 0;
  for (int t = 0; t < kTables && at < size; ++t) {
    const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
    ++at;
    resources.push_back({FourCC("nRct"), SInt16(16003 + t), "", std::string(reinterpret_cast<const char*>(data + at), length)});
    at += length;
  }
  std::vector<SInt32> values;
  for (; at + 4 <= size; at += 4) values.push_back(SInt32(be::Get32(data + at)));

  const std::string path = fuzz::Scratch() + "/engine.rsrc";
  std::filesystem::remove(path);
  if (testsupport::WriteResourceFile(path, resources) != noErr) fuzz::Broken("cannot write the resources");
  gEngine = EngineGlobals();
  const SInt16 saved = CurResFile();
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  if (file <= 0) fuzz::Broken("cannot open the resources");
  UseResFile(file);
  LoadEngineResources();
  CloseResFile(file);
  UseResFile(saved);
  for (const auto& stored : gEngine.valueTables) Check(ToValueTable(stored), values);
  return 0;
}
