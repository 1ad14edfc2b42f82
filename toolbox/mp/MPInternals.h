// SPDX-License-Identifier: GPL-3.0-or-later
// What the other managers may ask of Multiprocessing Services.
#pragma once

#include <cstddef>

namespace mp {

// Preemptive tasks that have started and not yet ended.
std::size_t RunningTasks();

}  // namespace mp
