// SPDX-License-Identifier: GPL-3.0-or-later
// The mark a reserved name or a temporary carries (its user.suite.reservedby
// or user.suite.temporaryof attribute), which any program of the user may
// have written: any bytes. Only a whole decimal process number in the range
// of process numbers before the first blank names a process, and it is the
// number the digits say; a mark that names none is never a process gone.

#include <toolbox/ProcessMarks.h>

#include <algorithm>
#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bool gone = true;
  const std::string mark(reinterpret_cast<const char*>(data), size);
  const long pid = TBMarkedProcess(mark.data(), mark.size(), &gone);
  if (pid == 0) {
    if (gone) fuzz::Broken("a mark that names no process, gone");
    return 0;
  }
  if (pid < 0 || pid > 0x7FFFFFFF) fuzz::Broken("a process number out of range");
  std::string digits = mark.substr(0, std::min(mark.find(' '), mark.size()));
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (std::to_string(pid) != digits) fuzz::Broken("a process number that is not the digits given");
  return 0;
}
