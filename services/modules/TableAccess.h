// SPDX-License-Identifier: GPL-3.0-or-later
// Private helpers for walking a module table handle.
#pragma once

#include <servicore/ModuleTable.h>

#include <toolbox/Memory.h>
#include <utilkit/HandleStateLock.h>

namespace pipeline {

// The table's entry count when the handle holds that many entries; -1 for
// no table, a negative count or a block shorter than the count claims.
SInt32 HeldEntryCount(ModuleTableHdl table);

// Locks the table for a walk and puts its lock state back afterwards.
class TableLock : public HandleStateLock {
 public:
  explicit TableLock(ModuleTableHdl table) : HandleStateLock(reinterpret_cast<Handle>(table)) {}
};

}  // namespace pipeline
