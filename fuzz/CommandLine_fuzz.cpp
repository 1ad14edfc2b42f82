// SPDX-License-Identifier: GPL-3.0-or-later
// A command line as a person (or a script) types it: the input's bytes split
// at each zero byte into arguments, read as the programs read theirs (a
// flag, a text, a number in its range, --help, operands, the rest refused).
// Whatever the arguments, a number taken lies in its range, a value taken is
// the argument's own, the reader stops at its first error and that error
// names something.

#include <utilkit/CommandLine.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments{"program"};
  for (std::size_t at = 0; at <= input.size() && arguments.size() < 64;) {
    const std::size_t end = std::min(input.find('\0', at), input.size());
    arguments.push_back(input.substr(at, end - at));
    at = end + 1;
  }
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  CommandLine args(int(arguments.size()), argv.data());
  std::string folder, operand;
  long jobs = 0, tone = 0;
  int steps = 0;
  while (args.Next()) {
    if (++steps > int(arguments.size())) fuzz::Broken("more steps than arguments");
    if (args.Help() || args.Flag("--replace")) {
    } else if (args.Text("--folder", &folder)) {
    } else if (args.Number("--jobs", 1, 99, &jobs)) {
    } else if (args.Number("--brightness", -100, 100, &tone)) {
    } else if (args.Operand(&operand)) {
    } else {
      args.Unknown();
    }
  }
  if (jobs != 0 && (jobs < 1 || jobs > 99)) fuzz::Broken("a number out of its range");
  if (tone < -100 || tone > 100) fuzz::Broken("a number out of its range");
  if (args.Failed() && args.Error().empty()) fuzz::Broken("a failure without words");
  if (args.Next()) fuzz::Broken("the reader went on after it stopped");

  constexpr long kBound = 1000;
  long value = 0;
  if (ParseWholeNumber(input, -kBound, kBound, &value) && (value < -kBound || value > kBound))
    fuzz::Broken("a whole number out of its range");
  return 0;
}
