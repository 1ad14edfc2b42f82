// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-order converter of stored configuration records: each record
// form converted from a detached block holding the input.

#include <toolbox/Memory.h>
#include <utilkit/ResourceConverter.h>

#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (OSErr (*convert)(Handle) : {&CResourceConverter::Cnvt_hMT, &CResourceConverter::Cnvt_HGSData,
                                   &CResourceConverter::Cnvt_HLutSequence}) {
    Handle h = nullptr;
    if (PtrToHand(data, &h, long(size)) != noErr) return 0;
    convert(h);
    DisposeHandle(h);
  }
  return 0;
}
