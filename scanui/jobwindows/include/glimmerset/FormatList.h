// SPDX-License-Identifier: GPL-3.0-or-later
// The host's list of file formats for the scan-job window in batch mode:
// the show-UI record of batch acquisition hands it in, the window layer
// reads it while the interface is up.
//
// ShowUI (big-endian, the host's): the settings-context folder in use when
// the interface ends (70-byte stored FSSpec) at 0, an s32 count at 72, then
// count entries of 40 bytes from 76: the format code (OSType), its name
// (length-prefixed, at most 31 characters, 32 bytes) and its image-mode mask
// (32 bits). The window layer's list is a handle holding the count and the
// entries laid out the same way.
#pragma once

#include <toolbox/MacTypes.h>

#include <cstddef>

namespace showui {
enum : std::size_t { kContext = 0, kCount = 72, kFirst = 76 };
}
namespace formatentry {
enum : std::size_t { kFormat = 0, kName = 4, kNameMax = 31, kModes = 36, kSize = 40, kMaxCount = 256 };
}
namespace formatlist {
enum : std::size_t { kCount = 0, kFirst = 4 };
}

// Takes over the record's formats (any earlier list goes); a null record
// keeps the earlier list, a record without formats, or with more than
// formatentry::kMaxCount, leaves none. A list that cannot be allocated is none.
void WMSetFormatList(const UInt8* showUI);
// The list while the interface is up, else null. The window layer owns it.
Handle WMGetFormatList();
void WMDisposeFormatList();
