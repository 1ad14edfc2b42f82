// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of USB command manager by product identifier, and forwarding.
#include "XUSBCM.h"
#include "USBN602CM.h"
#include "USBSQModelCM.h"
#include "USBT815CM.h"

#include <toolbox/USB.h>

namespace {

// Picks the command manager that fits a USB product identifier and passes calls on to it. The
// constructor reads the identifier, walks the table for the first match and lets that entry create
// its manager, which opens the device and reports through the status. A manager whose status is
// not 1 is discarded, so each forwarding method has to cope with having none.
template <class Manager>
std::unique_ptr<KSGD> Make(std::uintptr_t service, SInt16* status) {
  return std::make_unique<Manager>(service, status);
}

// Matched in order: a product whose bits under `mask` equal `product`.
struct Choice {
  UInt16 product, mask;
  std::unique_ptr<KSGD> (*create)(std::uintptr_t, SInt16*);
};

// The order matters: the exact 0x30xx entries must stand before the 0xFF00 entry for 0x3000, which
// would otherwise catch them. 0x30D8 picks USBSQScan11DovraCM, while 0x3010 matches no exact entry
// and falls to USBSQCM.
constexpr Choice kChoices[] = {
    {0x2000, 0xFF00, Make<USBN602CM>},
    {0x3008, 0xFFFF, Make<USBSQScan113VGR63CM>},
    {0x300A, 0xFFFF, Make<USBSQScan113VGw52CM>},
    {0x30D8, 0xFFFF, Make<USBSQScan11DovraCM>},
    {0x30D9, 0xFFFF, Make<USBSQScan11CM>},
    {0x30E4, 0xFFFF, Make<USBSQScan113AmbrinCM>},
    {0x30E5, 0xFFFF, Make<USBSQScan113TorvelCM>},
    {0x30E6, 0xFFFF, Make<USBSQScan113Quelix_ICECM>},
    {0x3000, 0xFF00, Make<USBSQCM>},
    {0x5013, 0xFFFF, Make<USBT815CM>},
};

}  // namespace

// Returns null with status 0 when no entry matches. On a match the manager is returned even if its
// status reports failure, so the caller has to check both.
std::unique_ptr<KSGD> CreateUSBCommandManager(UInt16 product, std::uintptr_t service, SInt16* status) {
  *status = 0;
  for (const Choice& c : kChoices)
    if ((product & c.mask) == c.product) return c.create(service, status);
  return nullptr;
}

XUSBCM::XUSBCM(std::uintptr_t service, SInt16* status) {
  *status = 0;
  if (!service) return;
  const UInt16 product = GetProducID(service);
  if (product == 0) return;
  manager_ = CreateUSBCommandManager(product, service, status);
  // Destroys a manager that did not start, leaving the object in the same state as with an unknown
  // product.
  if (*status != 1) manager_.reset();
}

XUSBCM::~XUSBCM() = default;

// 0 stands for an identifier that could not be read, and the constructor gives up on it.
UInt16 XUSBCM::GetProducID(std::uintptr_t service) {
  USBDeviceInfo info;
  return USBDeviceGetInfo(reinterpret_cast<USBDeviceRef>(service), &info) == noErr ? info.product : UInt16(0);
}

SInt16 XUSBCM::Initiator(CMDOUT* command, DATAPTR* in, DATAPTR* out) {
  // Without a manager the command counts as done although nothing is sent, and the data buffers
  // stay untouched.
  return manager_ ? manager_->Initiator(command, in, out) : SInt16(kTransportDone);
}

UInt16 XUSBCM::GetDeviceInterface() { return manager_ ? manager_->GetDeviceInterface() : 0; }
void XUSBCM::GetDeviceFwRev(UInt8* buffer) {
  if (manager_) manager_->GetDeviceFwRev(buffer);
}
UInt16 XUSBCM::GetDeviceModelCode() { return manager_ ? manager_->GetDeviceModelCode() : 0; }
UInt16 XUSBCM::GetDeviceBus() { return manager_ ? manager_->GetDeviceBus() : 0; }
std::uintptr_t XUSBCM::GetDeviceID() { return manager_ ? manager_->GetDeviceID() : 0; }
void XUSBCM::GetDeviceName(UInt8* buffer) {
  if (manager_) manager_->GetDeviceName(buffer);
}

SInt16 XUSBCM::ActivateCommandManager() {
  if (!manager_) return 0;
  const SInt16 r = manager_->ActivateCommandManager();
  // Keeps this object's flag in step with the inner manager: any result other than 1 clears it,
  // while the caller still gets the result itself.
  active_ = r == 1 ? 1 : 0;
  return r;
}

void XUSBCM::DisableCommandManager() {
  if (!manager_) return;
  manager_->DisableCommandManager();
  active_ = 0;
}
