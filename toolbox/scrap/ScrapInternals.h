// SPDX-License-Identifier: GPL-3.0-or-later
// What the test driver needs of the Scrap Manager.
#pragma once

namespace scrap {

// Empties the in-process scrap and starts a new one.
void Reset();

}  // namespace scrap
