// SPDX-License-Identifier: GPL-3.0-or-later
// The calls between window families: empty until the window manager fills
// them when the framework loads.
#include "FamilyLinks.h"

#include "HookTable.h"

namespace {

using FamilyTable = HookTable<FamilyLinks>;

}  // namespace

FamilyLinks& GetFamilyLinks() { return FamilyTable::Current(); }
void SetBuiltinFamilyLinks(void (*install)(FamilyLinks& links)) { FamilyTable::SetBuiltin(install); }
