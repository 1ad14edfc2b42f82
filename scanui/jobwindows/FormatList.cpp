// SPDX-License-Identifier: GPL-3.0-or-later
// The host's file formats, kept for the scan-job window while the
// interface is up.
#include <glimmerset/FormatList.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>

namespace {

Handle ghWMFormatList = nullptr;

}  // namespace

void WMSetFormatList(const UInt8* showUI) {
  if (!showUI) return;
  WMDisposeFormatList();
  const SInt32 count = SInt32(be::Get32(showUI + showui::kCount));
  // A count beyond what a format menu can offer is not the host's list.
  if (count <= 0 || count > SInt32(formatentry::kMaxCount)) return;
  Handle list = NewHandleClear(Size(formatlist::kFirst + formatentry::kSize * std::size_t(count)));
  if (!list) return;
  HLock(list);
  auto* out = reinterpret_cast<UInt8*>(*list);
  be::Put32(out + formatlist::kCount, UInt32(count));
  for (SInt32 i = 0; i < count; ++i) {
    const UInt8* from = showUI + showui::kFirst + formatentry::kSize * std::size_t(i);
    UInt8* to = out + formatlist::kFirst + formatentry::kSize * std::size_t(i);
    be::Put32(to + formatentry::kFormat, be::Get32(from + formatentry::kFormat));
    // The name stays inside its field whatever its length byte says.
    const UInt8 length = std::min<UInt8>(from[formatentry::kName], formatentry::kNameMax);
    to[formatentry::kName] = length;
    std::memcpy(to + formatentry::kName + 1, from + formatentry::kName + 1, length);
    be::Put32(to + formatentry::kModes, be::Get32(from + formatentry::kModes));
  }
  ghWMFormatList = list;
}

Handle WMGetFormatList() { return ghWMFormatList; }

void WMDisposeFormatList() {
  if (ghWMFormatList) DisposeHandle(ghWMFormatList);
  ghWMFormatList = nullptr;
}
