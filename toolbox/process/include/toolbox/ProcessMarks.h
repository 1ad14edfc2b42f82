// SPDX-License-Identifier: GPL-3.0-or-later
// Process marks: what a process writes beside something it leaves for a
// while (a name it reserved, a temporary it writes), so that a later run
// can tell whether the process that made it still runs. A mark names the
// process and where it runs: "PID BOOT PIDNS MACHINE HOSTNAME", the
// kernel's boot (a random number each start of each machine), the
// process-number namespace, the machine's identity and its host name; the
// process number alone where the system does not say where it runs (and
// as older builds wrote).
#pragma once

#include <cstddef>
#include <string>

// The mark of this process.
std::string TBProcessMark();

// The process a mark names (0 for none), and in *gone whether it is known
// to run no more: a process of this boot and namespace that is gone, or
// any process of this machine before it last started. A process of another
// machine sharing the folder, or of another namespace, is never known
// gone, nor is any process where this one cannot tell where it runs. A
// mark of the process number alone names a process here. A mark is read
// as any bytes (any program of the user may have written it): the process
// number is a whole decimal number from 1 to the largest process number,
// and anything else names no process.
long TBMarkedProcess(const char* mark, std::size_t size, bool* gone);

