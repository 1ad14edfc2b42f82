// SPDX-License-Identifier: GPL-3.0-or-later
// The bulk pipes of a scanner's open USB interface, as the engine's
// transport and the connection manager's command managers choose them: one
// bulk IN and one bulk OUT pipe, each the largest (the engine) or the
// smallest (the connection manager) by maximum packet size, the lower pipe
// on equal sizes.
#pragma once

#include <toolbox/USB.h>

enum class BulkPipeSize { kLargest, kSmallest };

// Pipes 1..endpointCount of the interface: noErr with both pipes set, -1
// when a direction has no bulk pipe (its pipe then 0), or the platform's
// error.
OSStatus ChooseBulkPipes(USBDeviceRef device, UInt8 interfaceIndex, UInt8 endpointCount, BulkPipeSize size,
                         UInt8* in, UInt8* out);
