// SPDX-License-Identifier: GPL-3.0-or-later
// Device waits: the one wait for a device that answers busy, and the
// process-wide requests that end such waits early (a Stop, the program's
// end, the bound once the work's files are whole). The waits count the
// ticks of the process clock (Time.h), so on its manual clock they pass at
// once. All calls are thread-safe.
#pragma once

#include <toolbox/MacTypes.h>

// ---- Ending the waits for a device -------------------------------------
// A process-wide request that the waits for a device still busy end now
// instead of at their time-out; the device's busy loops read it between
// their retries. TBEndDeviceWaits: the program is told to stop (from a
// signal handler too: the call is async-signal-safe); the request holds for
// the rest of the process. TBStopDeviceWaits: the person stopped the work
// under way (or it ended on a device still busy when its wait ran out);
// the request holds until the person begins the next work
// (TBResumeDeviceWaits), through the stopped work's wind-down and the way
// back to the windows. Either way the commands that wind the scan down do
// not wait again. TBDeviceWaitsStopped: the person's request holds, and
// the process is not ending. TBProgramEnding: the program is told to stop;
// every other wait of its own (a lock another process holds) ends too.
void TBEndDeviceWaits();
void TBStopDeviceWaits();
void TBResumeDeviceWaits();
bool TBDeviceWaitsEnded();
bool TBDeviceWaitsStopped();
bool TBProgramEnding();

// ---- Waiting out a busy device -----------------------------------------
// Every wait for a device that answers busy goes through these. A wait
// starts at the tick of the device's first busy answer (`start`) and may
// last `limitTicks`; it is over once more have passed, once the device
// waits were asked to end (above), or once the wind-down's bound has passed.
// TBBoundDeviceWaits: the work's results are safe (every file whole), so the
// device is waited for at most `ticks` more, whatever its waits' limits; the
// bound holds until the person begins the next work (TBResumeDeviceWaits).
// TBDeviceWaitsCutShort: a wait ended at that bound since it was set.
constexpr UInt32 kTBNoBusyLimit = 0xFFFFFFFF;
using TBTickSleep = void (*)(UInt32 ticks, UInt32* finalTicks);
bool TBDeviceBusyWaitOver(UInt32 start, UInt32 limitTicks);
// The ticks the wait may still last (0 once over).
UInt32 TBDeviceBusyTicksLeft(UInt32 start, UInt32 limitTicks);
// Between two tries: sleeps retryTicks (at least one) through `sleep`
// (Delay when null), a few ticks at a time so that a request to end is seen
// within a tenth of a second, and answers whether the device may be tried
// again (the wait is not over).
bool TBDeviceBusyRetry(UInt32 start, UInt32 limitTicks, UInt32 retryTicks, TBTickSleep sleep = nullptr);
void TBBoundDeviceWaits(UInt32 ticks);
bool TBDeviceWaitsCutShort();
