// SPDX-License-Identifier: GPL-3.0-or-later
// SCSI command manager over the task transport.
#include "XSCSICM.h"

#include <cstring>

XSCSICM::XSCSICM() = default;

XSCSICM::XSCSICM(std::uintptr_t service, UInt8 bus, UInt8 target, SInt16* status) : service_(service) {
  // The object keeps the device while it lives, so it can reopen it.
  SCSIDeviceRetain(reinterpret_cast<SCSIDeviceRef>(service));
  const UInt8 identity[4] = {0, bus, target, 0};
  SetDeviceIdent(identity);
  // Without a service there is no transport: this system reaches every SCSI
  // device through the task interface.
  *status = service ? Init(service) : SInt16(0);
  if (*status != 1) return;
  UInt8 inquiry[96] = {};
  *status = Inquiry(inquiry);
  if (*status == 1) SetIdentity(inquiry, kKSGDSCSI, bus, target);
}

XSCSICM::~XSCSICM() {
  Free();
  SCSIDeviceRelease(reinterpret_cast<SCSIDeviceRef>(service_));
}

void XSCSICM::SetDeviceIdent(const UInt8 identity[4]) { std::memcpy(identity_, identity, sizeof identity_); }

SInt16 XSCSICM::Init(std::uintptr_t service) { return task_.Init(reinterpret_cast<SCSIDeviceRef>(service)); }

void XSCSICM::Free() { task_.Free(); }

SInt16 XSCSICM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  return task_.IsOpen() ? task_.Send(command, in, out) : SInt16(kTransportFailed);
}

SInt16 XSCSICM::ActivateCommandManager() {
  if (active_) return 1;
  if (!service_) {
    active_ = 1;
    return 1;
  }
  const SInt16 r = Init(service_);
  if (r == 1) active_ = 1;
  return r;
}

void XSCSICM::DisableCommandManager() {
  Free();
  active_ = 0;
}
