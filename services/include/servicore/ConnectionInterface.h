// SPDX-License-Identifier: GPL-3.0-or-later
// The connection-manager plug-in interface: the request block and device
// record passed to `SCM_DeviceServices`, the one entry of the connection
// manager bundle. The connection manager includes this header too, so it
// depends on nothing but the C++ standard library.
//
// Layout: native, fields in the order the interface defines them; pointers
// and device references are pointer-wide.
#pragma once

#include <cstdint>

// Interface kinds.
enum : std::int16_t {
  kSCMInterfaceSCSI = 1,
  kSCMInterfaceUSB = 2,
  kSCMInterfaceFireWire = 3,
};

// Requests.
enum : std::int16_t {
  kSCMRequestSupported = 1,   // answer: non-zero when the kind is supported here
  kSCMRequestBusCount = 2,    // answer: number of buses of the kind
  kSCMRequestDeviceInfo = 3,  // answer: number of device records filled
};

enum { kSCMInquirySize = 96 };

// One device as the manager reports it. INQUIRY bytes 16-31 are the product
// identification, 32-35 the product revision.
struct SCMDeviceRecord {
  std::uintptr_t deviceRef;
  std::uint8_t inquiry[kSCMInquirySize];
  std::uint8_t valid;  // 1 when the record was filled
  std::uint8_t unused[3];
};

struct SCM_DevInfoServiceBlock {
  std::int16_t interfaceKind;
  std::int16_t request;
  std::int16_t busIndex;         // request 3; used by SCSI
  std::int16_t maxDevices;       // request 3: room in `devices`
  std::int16_t* answer;
  SCMDeviceRecord* devices;      // request 3
};

using SCMDeviceServicesProc = std::int16_t (*)(SCM_DevInfoServiceBlock* block);

// 1 for a handled request, else 0.
extern "C" std::int16_t SCM_DeviceServices(SCM_DevInfoServiceBlock* block);
