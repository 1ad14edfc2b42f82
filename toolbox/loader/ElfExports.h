// SPDX-License-Identifier: GPL-3.0-or-later
// What a loaded ELF shared object exports, read from its dynamic symbol table.
#pragma once

#include <toolbox/CodeFragments.h>

#include <cstddef>
#include <string>
#include <vector>

namespace cfrag {

struct ExportedSymbol {
  std::string name;
  Ptr address;
  CFragSymbolClass symClass;
};

// True when the first bytes of a file start a shared object that this
// process can load: ELF, same class, byte order and machine as the toolbox.
bool IsLoadableSharedObject(const unsigned char* header, std::size_t size);

// The functions and data the object behind a dlopen handle defines and
// exports, in symbol-table order. False when its tables cannot be read.
bool ReadExports(void* handle, std::vector<ExportedSymbol>* out);

}  // namespace cfrag
