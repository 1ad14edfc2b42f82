// SPDX-License-Identifier: GPL-3.0-or-later
// The mark a reserved name carries (its user.suite.reservedby attribute),
// which any program of the user may have written: any bytes. Only a whole
// decimal process number in the range of process numbers names a process,
// and it is the number the digits say.

#include "FileSystem.h"

#include <algorithm>
#include <string>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const long pid = tbfiles::ReservingProcess(reinterpret_cast<const char*>(data), size);
  if (pid == 0) return 0;
  if (pid < 0 || pid > 0x7FFFFFFF) fuzz::Broken("a process number out of range");
  std::string digits(reinterpret_cast<const char*>(data), size);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (std::to_string(pid) != digits) fuzz::Broken("a process number that is not the digits given");
  return 0;
}
