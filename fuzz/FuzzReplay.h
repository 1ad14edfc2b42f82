// SPDX-License-Identifier: GPL-3.0-or-later
// What the replay program knows of the fuzz entries compiled into it: each
// reader's name and its entry (fuzz/CMakeLists.txt writes the table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

struct Reader {
  const char* name;
  int (*entry)(const std::uint8_t* data, std::size_t size);
};

// Every reader, in the order the build lists them.
const std::vector<Reader>& Readers();

}  // namespace fuzz
