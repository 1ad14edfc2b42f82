// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a scanner's USB device with retries, and its first configuration.
#include <devicecodes/UsbOpen.h>

#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

namespace {
constexpr int kOpenAttempts = 10;
constexpr UInt32 kOpenRetryTicks = 60;
}  // namespace

OSStatus OpenUSBDeviceWithRetries(USBDeviceRef device, void (*failedTry)(OSStatus status)) {
  const UInt32 start = TickCount();
  for (int attempt = 1;; ++attempt) {
    const OSStatus err = USBDeviceOpen(device);
    if (err == noErr) return noErr;
    if (failedTry) failedTry(err);
    // The retries wait as every device wait does: they end when asked.
    if (attempt == kOpenAttempts || err == kUSBNoDeviceErr || !TBDeviceBusyRetry(start, kTBNoBusyLimit, kOpenRetryTicks))
      return err;
  }
}

OSStatus SetFirstUSBConfiguration(USBDeviceRef device) {
  UInt8 configs = 0, value = 0;
  OSStatus err = USBDeviceGetConfigurationCount(device, &configs);
  if (err != noErr) return err;
  if (configs == 0) return kUSBNoDeviceErr;
  err = USBDeviceGetConfigurationValue(device, 0, &value);
  return err != noErr ? err : USBDeviceSetConfiguration(device, value);
}
