// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the fuzz entries without libFuzzer: fuzz_replay <Reader> <inputs...>
// Each file named after the reader, and each file inside the folders named,
// goes once through the reader's entry, in name order. The test command
// replays the seed corpus and the saved reproducers this way under the
// build's sanitizers, and checks for leaks after the last input as libFuzzer
// may between two (what the reader keeps for the process still held), and
// again at exit. Folders that do not exist are skipped (a reader may have
// no reproducers).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzReplay.h"
#include "FuzzSupport.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const auto& readers = fuzz::Readers();
  const auto reader = std::find_if(readers.begin(), readers.end(),
                                   [&](const fuzz::Reader& r) { return argc > 1 && std::strcmp(r.name, argv[1]) == 0; });
  if (reader == readers.end()) {
    std::fprintf(stderr, "usage: %s <reader> <files or folders...>\nreaders:", argv[0]);
    for (const fuzz::Reader& r : readers) std::fprintf(stderr, " %s", r.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 2; i < argc; ++i) {
    const fs::path arg = argv[i];
    if (fs::is_directory(arg)) {
      for (const auto& entry : fs::directory_iterator(arg))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else if (fs::is_regular_file(arg)) {
      inputs.push_back(arg);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  fuzz::BeforeFirstInput();
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "replaying %s through %s (%zu bytes)\n", p.c_str(), reader->name, bytes.size());
    reader->entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs replayed through %s\n", inputs.size(), reader->name);
  return inputs.empty() || fuzz::LeaksFound() ? 1 : 0;
}
