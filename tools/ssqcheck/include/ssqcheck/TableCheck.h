// SPDX-License-Identifier: GPL-3.0-or-later
// The rules a module table must keep so that a sequence can run it, checked
// on the stored (big-endian) bytes of an 'ssqN' or 'ssqL' resource:
//   - the block holds exactly its count of 32-byte entries (at least one);
//   - every module type is one the pipeline knows;
//   - the first entry is an input module ('scan', 'mim ', 'fim ') and no
//     other is; the last is an output module ('mom ', 'dom ', 'fom ') and
//     no other is;
//   - an input module names no buffer ('none', share 0); every other
//     module names a buffer type, and some entry of that type gives it
//     memory (a share, or a fixed size);
//   - shares are -1 (fixed size, then a positive size), 0 or positive
//     (then no stored size); 'none' takes no share;
//   - a fixed pixel size is 0 or positive, and a fixed buffer's bits per
//     pixel (-1 or positive) and pixel format (0, 1, 2, 7, 8, 9) are ones
//     the layout records know;
//   - the run-time buffer reference is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ssqcheck {

// True when the table keeps every rule; otherwise false and the first
// broken rule in `reason` (entries counted from 1).
bool CheckModuleTable(const std::uint8_t* bytes, std::size_t size, std::string* reason);

}  // namespace ssqcheck
