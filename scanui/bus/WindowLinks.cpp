// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in table: the message bus, and what the window manager installs
// when the framework loads (its event processing, the command API's answers
// and the negative scan settings window's colour picker); the preview's
// entries stay empty until the preview window's set-up installs them.
#include "WindowLinks.h"

#include "HookTable.h"

#include <glimmerset/MessageBus.h>

namespace {

void BusLinks(WindowLinks& links) { links.CIMEvent = CIMEvent; }

using LinksTable = HookTable<WindowLinks, BusLinks>;

}  // namespace

WindowLinks& GetWindowLinks() { return LinksTable::Current(); }
void ResetWindowLinks() { LinksTable::Reset(); }
void SetBuiltinWindowLinks(void (*install)(WindowLinks& links)) { LinksTable::SetBuiltin(install); }
