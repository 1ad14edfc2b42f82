// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine call layer tells the engine callbacks of each command:
// its end, after which the wait the engine said it was in is over.
#pragma once

#include <cstdint>

// A command that reached the engine ended with `status` (the engine's
// answer in its command block).
void SENoteCommandEnd(std::int16_t status);
