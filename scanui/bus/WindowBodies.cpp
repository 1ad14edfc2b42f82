// SPDX-License-Identifier: GPL-3.0-or-later
// The window bodies in force: those the window manager installs as the
// framework's own when it loads (the preview window's and the readouts'),
// the others none until the units that draw those windows install theirs.
#include <glimmerset/WindowBodies.h>

#include "HookTable.h"

namespace {
using BodiesTable = HookTable<WindowBodies>;
}  // namespace

WindowBodies& GetWindowBodies() { return BodiesTable::Current(); }
void ResetWindowBodies() { BodiesTable::Reset(); }
void SetBuiltinWindowBodies(void (*install)(WindowBodies& bodies)) { BodiesTable::SetBuiltin(install); }
