// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a scanner's USB device as the engine's transport and the
// connection manager's command managers both do.
#pragma once

#include <toolbox/USB.h>

// Opens the device, trying up to ten times a second (60 ticks) apart, the
// tries ending when the device waits are asked to end (toolbox/Time.h); a
// device that has gone away will not come back within the retries and is
// tried once. `failedTry` (may be null) hears the status of each refused
// try. noErr, or the last try's status.
OSStatus OpenUSBDeviceWithRetries(USBDeviceRef device, void (*failedTry)(OSStatus status) = nullptr);
// Selects the open device's first configuration: noErr, kUSBNoDeviceErr
// when it has none, or the platform's error.
OSStatus SetFirstUSBConfiguration(USBDeviceRef device);
