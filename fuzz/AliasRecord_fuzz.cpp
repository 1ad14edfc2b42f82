// SPDX-License-Identifier: GPL-3.0-or-later
// Alias records: the input as a record resolved directly, and as the
// document of an open-documents event coerced to a file spec.

#include <toolbox/Aliases.h>
#include <toolbox/AppleEvents.h>
#include <toolbox/Memory.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Scratch();
  Handle h = nullptr;
  if (PtrToHand(data, &h, long(size)) != noErr) return 0;
  FSSpec target;
  Boolean changed = false;
  ResolveAlias(nullptr, reinterpret_cast<AliasHandle>(h), &target, &changed);
  DisposeHandle(h);

  AEDescList documents{};
  if (AECreateList(nullptr, 0, false, &documents) != noErr) return 0;
  AEPutPtr(&documents, 0, typeAlias, data, Size(size));
  DescType type = 0;
  AEKeyword keyword = 0;
  Size actual = 0;
  AEGetNthPtr(&documents, 1, typeFSS, &keyword, &type, &target, sizeof target, &actual);
  AEDisposeDesc(&documents);
  return 0;
}
