// SPDX-License-Identifier: GPL-3.0-or-later
// What a USB scanner answers the connection manager: the listing's INQUIRY
// through the command manager of its product family, then the commands the
// services send an opened device (test unit ready, sense, system status,
// attributes, reserve and release). Input: a byte choosing the product,
// then the device's answers (fuzz/FuzzDevice.h). Whatever the device says,
// every call ends with a result and nothing reads past an answer.

#include "SCMEntry.h"
#include "XUSBCM.h"

#include <devicecodes/VendorIds.h>
#include <toolbox/CFBundle.h>
#include <toolbox/Folders.h>
#include <toolbox/Time.h>
#include <toolbox/USB.h>

#include <string>
#include <vector>

#include "FuzzDevice.h"
#include "FuzzSupport.h"

namespace {

// One product of each command manager, and neighbours the masks also take.
constexpr UInt16 kProducts[] = {0x2000, 0x20B4, 0x3008, 0x300A, 0x30D8, 0x30D9, 0x30E4,
                                0x30E5, 0x30E6, 0x3000, 0x3011, 0x5013, 0x4000};

void Exercise(KSGD& device) {
  UInt8 buffer[256] = {};
  device.ActivateCommandManager();
  device.TestUnitReady(0);
  device.RequestSense();
  device.GetSenseData(buffer);
  device.Inquiry(buffer);
  device.AccessSystemStatus(kDirectionIn, buffer, 16);
  device.AccessSystemStatus(kDirectionOut, buffer, 16);
  for (UInt8 page : {0, 1}) device.ReadScannerAttr(0, buffer, page, 64);
  device.ReserveUnit();
  device.ReleaseUnit();
  device.GetDeviceFwRev(buffer);
  device.GetDeviceName(buffer);
  device.DisableCommandManager();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    fuzz::Scratch();
    TBClockSetManual(true);
    const std::string others =
        TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa/Support Bundles/Others");
    TBAddBundleSearchFolder(others.c_str());
    return true;
  }();
  (void)ready;
  if (size < 1) return 0;
  const UInt16 product = kProducts[data[0] % std::size(kProducts)];
  TBUSBSetBackend(fuzz::DeviceAnswering(data + 1, size - 1, kIdVendor, product));

  std::int16_t answer = 0;
  SCMDeviceRecord records[2] = {};
  SCM_DevInfoServiceBlock block{kSCMInterfaceUSB, kSCMRequestDeviceInfo, 0, 2, &answer, records};
  if (SCM_DeviceServices(&block) != 1) fuzz::Broken("the listing was not handled");
  if (answer < 0 || answer > 2) fuzz::Broken("more devices listed than there was room for");

  std::vector<USBDeviceRef> refs;
  USBCopyMatchingDevices(nullptr, &refs);
  for (USBDeviceRef ref : refs) {
    SInt16 status = 0;
    XUSBCM device(reinterpret_cast<std::uintptr_t>(ref), &status);
    if (status == 1) Exercise(device);
  }
  for (USBDeviceRef ref : refs) USBDeviceRelease(ref);
  TBUSBSetBackend(nullptr);
  return 0;
}
