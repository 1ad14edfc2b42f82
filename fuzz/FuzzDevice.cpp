// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzDevice.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace fuzz {

namespace {

// Two members form one cursor over the input: `data_` is the next unread byte and `left_` how many
// remain. Reads move it through `Answer`, while the configuration, interface, pipe and write calls
// only ask `Present` whether input remains and use none up. The bytes are not copied, so the input
// must outlive the device.
class AnsweringDevice : public TBUSBDevice {
 public:
  AnsweringDevice(const std::uint8_t* data, std::size_t size, UInt16 vendor, UInt16 product)
      : data_(data), left_(size), vendor_(vendor), product_(product) {}

  USBDeviceInfo Info() const override { return {vendor_, product_, 0xFF, 3, 0x0100}; }
  OSStatus Open() override { return Present(); }
  // Closing succeeds even when the input is used up, unlike opening, so a reader can still tear
  // down after the device has gone.
  OSStatus Close() override { return noErr; }
  OSStatus GetConfigurationCount(UInt8* count) override {
    *count = 1;
    return Present();
  }
  OSStatus GetConfigurationValue(UInt8, UInt8* value) override {
    *value = 1;
    return Present();
  }
  OSStatus SetConfiguration(UInt8) override { return Present(); }
  OSStatus GetInterfaceCount(UInt8* count) override {
    *count = 1;
    return Present();
  }
  OSStatus OpenInterface(UInt8) override { return Present(); }
  OSStatus CloseInterface(UInt8) override { return noErr; }
  OSStatus GetEndpointCount(UInt8, UInt8* count) override {
    *count = 3;
    return Present();
  }
  OSStatus GetPipeProperties(UInt8, UInt8 pipe, USBPipeProperties* properties) override {
    static constexpr UInt8 kDirection[] = {kUSBIn, kUSBOut, kUSBIn};
    static constexpr UInt8 kType[] = {kUSBBulk, kUSBBulk, kUSBInterrupt};
    // Pipes count from 1, so pipe 1 takes entry 0 of the tables; this check keeps the index within
    // their three entries.
    if (pipe < 1 || pipe > 3) return kUSBBadArgumentErr;
    properties->direction = kDirection[pipe - 1];
    properties->number = pipe;
    properties->transferType = kType[pipe - 1];
    properties->maxPacketSize = pipe == 3 ? 8 : 512;
    return Present();
  }
  OSStatus DeviceRequest(USBDevRequest* request, UInt32) override {
    // Bit 7 of the request type marks device-to-host. A request the other way takes no input and
    // reports its full length as sent.
    if (!(request->bmRequestType & 0x80)) {
      request->count = request->wLength;
      return Present();
    }
    UInt32 count = request->wLength;
    const OSStatus err = Answer(request->data, &count);
    // Set on failure too: `Answer` zeroes the count first, so a failed request reports no bytes.
    request->count = count;
    return err;
  }
  OSStatus ReadPipe(UInt8, UInt8, void* buffer, UInt32* count, UInt32) override { return Answer(buffer, count); }
  OSStatus WritePipe(UInt8, UInt8, const void*, UInt32, UInt32) override { return Present(); }

 private:
  OSStatus Present() const { return left_ ? OSStatus(noErr) : kUSBNoDeviceErr; }
  OSStatus Answer(void* buffer, UInt32* count) {
    const UInt32 want = *count;
    *count = 0;
    if (!left_) return kUSBNoDeviceErr;
    const std::uint8_t selector = Take(1)[0];
    if (selector & 0x80) return kUSBPipeStalledErr;
    // Asked for 36 bytes, selector 0x45 delivers 5 and 0x05 delivers 36, or 10 if only 10 remain.
    // Selector 0x40 is a successful answer of no bytes.
    UInt32 n = (selector & 0x40) ? std::min<UInt32>(want, selector & 0x3F) : want;
    n = UInt32(std::min<std::size_t>(n, left_));
    if (n && buffer) std::memcpy(buffer, Take(n), n);
    *count = n;
    return noErr;
  }
  // Does not check the bounds itself: `n` must not exceed `left_`, which `Answer` ensures before
  // both calls.
  const std::uint8_t* Take(std::size_t n) {
    const std::uint8_t* at = data_;
    data_ += n;
    left_ -= n;
    return at;
  }

  const std::uint8_t* data_;
  std::size_t left_;
  UInt16 vendor_, product_;
};

class OneDevice : public TBUSBBackend {
 public:
  explicit OneDevice(std::shared_ptr<TBUSBDevice> device) : device_(std::move(device)) {}
  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) override {
    // Each search returns the same device, so its answers carry on where the last read stopped
    // instead of starting again.
    devices->assign(1, device_);
    return noErr;
  }

 private:
  std::shared_ptr<TBUSBDevice> device_;
};

}  // namespace

std::shared_ptr<TBUSBBackend> DeviceAnswering(const std::uint8_t* data, std::size_t size, UInt16 vendor,
                                              UInt16 product) {
  return std::make_shared<OneDevice>(std::make_shared<AnsweringDevice>(data, size, vendor, product));
}

}  // namespace fuzz
