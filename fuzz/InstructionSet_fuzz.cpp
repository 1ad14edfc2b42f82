// SPDX-License-Identifier: GPL-3.0-or-later
// A stored instruction set, as settings files and templates hand it over:
// applied to a default settings block (into itself and into a second
// block) and walked block by block as the settings menus step over it.
#include <widgetry/InstructionSets.h>

#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Endian.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UISB source, target;
  GetDefaultUISB(&source, 0, 0);
  GetDefaultUISB(&target, 0, 0);
  IPInstrs2UISB(&source, &target, data, UInt32(size));
  IPInstrs2UISB(&source, &source, data, UInt32(size));
  SJFDeleteExternalBlocks(&source);
  SJFDeleteExternalBlocks(&target);

  if (size < kIPSetHeaderSize) return 0;
  const std::uint8_t* end = data + size;
  const std::uint8_t* block = data + kIPSetHeaderSize;
  for (UInt16 n = be::Get16(data + 6); n > 0 && block; --n) block = GetNextIPBlockPtr(block, end);
  return 0;
}
