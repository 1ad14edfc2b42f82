// SPDX-License-Identifier: GPL-3.0-or-later
// The connection manager's entry: the handlers of the three bus kinds and
// the device-list routine of each bus manager.
#pragma once

#include <servicore/ConnectionInterface.h>

class XSCSIManager;
class XUSBManager;
class XFireWireManager;

extern "C" {
std::int16_t CallSCSIEntry(SCM_DevInfoServiceBlock* block);
std::int16_t CallUSBEntry(SCM_DevInfoServiceBlock* block);
std::int16_t CallFireWireEntry(SCM_DevInfoServiceBlock* block);
}

std::int16_t GetDeviceInfo(XSCSIManager& manager, SCM_DevInfoServiceBlock* block);
std::int16_t GetDeviceInfo(XUSBManager& manager, SCM_DevInfoServiceBlock* block);
std::int16_t GetDeviceInfo(XFireWireManager& manager, SCM_DevInfoServiceBlock* block);
