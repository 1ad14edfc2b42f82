// SPDX-License-Identifier: GPL-3.0-or-later
// The USB Manager's backend for real devices, over libusb-1.0.
#include "USBBackends.h"

#include <libusb.h>

#include <map>
#include <mutex>

namespace {

// Presents the devices libusb lists as TBUSBDevice objects and turns libusb's results into the USB
// Manager's codes. The factory starts a libusb context and gives it to the backend, which passes
// it on to each device it creates; the last holder ends it. Enumerate keeps weak references to
// earlier devices, so an attached device that is still in use comes back as the same object, with
// its open state. Transfers need an open device and a claimed interface, and look up the pipe in
// the active configuration before moving data.
OSStatus FromLibusb(int r) {
  switch (r) {
    case LIBUSB_SUCCESS: return noErr;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND: return kUSBNoDeviceErr;
    case LIBUSB_ERROR_TIMEOUT: return kUSBTimeoutErr;
    case LIBUSB_ERROR_PIPE: return kUSBPipeStalledErr;
    case LIBUSB_ERROR_BUSY:
    case LIBUSB_ERROR_ACCESS: return kUSBExclusiveAccessErr;
    case LIBUSB_ERROR_OVERFLOW: return kUSBOverrunErr;
    case LIBUSB_ERROR_INVALID_PARAM: return kUSBBadArgumentErr;
    default: return kUSBIOErr;
  }
}

// Shared by the backend and its devices, so a device outlives the backend.
struct Context {
  // Null means there is no context to end, so the destructor skips libusb_exit after a failed
  // start.
  libusb_context* ctx = nullptr;
  ~Context() {
    if (ctx) libusb_exit(ctx);
  }
};

// Holds one libusb reference to the device for its whole life. A non-null handle_ means open, and
// claimed_ records the interfaces held through that handle.
class LibusbDevice final : public TBUSBDevice {
 public:
  LibusbDevice(std::shared_ptr<Context> context, libusb_device* dev) : context_(std::move(context)), dev_(dev) {
    // Enumerate drops the list's own references when it frees the list, so this one keeps dev_
    // valid.
    libusb_ref_device(dev_);
    libusb_device_descriptor d{};
    // If the descriptor cannot be read, the device is still listed, with zeros for its info and
    // its configuration count.
    if (libusb_get_device_descriptor(dev_, &d) == 0)
      info_ = {d.idVendor, d.idProduct, d.bDeviceClass, d.bDeviceSubClass, d.bcdDevice};
    configs_ = d.bNumConfigurations;
  }
  ~LibusbDevice() override {
    // The handle must go before the device reference. Close answers kUSBNotOpenErr if nothing is
    // open, which is harmless here. context_ is released after this body, so libusb is still
    // running for both steps.
    Close();
    libusb_unref_device(dev_);
  }

  USBDeviceInfo Info() const override { return info_; }
  OSStatus Open() override {
    // References to one attached device share this object, so this test is what makes opening
    // exclusive among them.
    if (handle_) return kUSBExclusiveAccessErr;
    return FromLibusb(libusb_open(dev_, &handle_));
  }
  OSStatus Close() override {
    if (!handle_) return kUSBNotOpenErr;
    // Claimed interfaces are released while the handle is still valid; each bit of claimed_ stands
    // for one interface index.
    for (int i = 0; i < 32; ++i)
      if (claimed_ & (1u << i)) libusb_release_interface(handle_, i);
    claimed_ = 0;
    libusb_close(handle_);
    handle_ = nullptr;
    return noErr;
  }
  OSStatus GetConfigurationCount(UInt8* count) override {
    *count = configs_;
    return noErr;
  }
  OSStatus GetConfigurationValue(UInt8 index, UInt8* value) override {
    libusb_config_descriptor* c = nullptr;
    // Descriptors are read through dev_, so this works on a device that is not open. libusb
    // allocates the descriptor, and it must be freed after use.
    int r = libusb_get_config_descriptor(dev_, index, &c);
    if (r != 0) return FromLibusb(r);
    *value = c->bConfigurationValue;
    libusb_free_config_descriptor(c);
    return noErr;
  }
  OSStatus SetConfiguration(UInt8 value) override {
    if (!handle_) return kUSBNotOpenErr;
    int current = -1;
    // Setting the active configuration again would reset the device's state.
    if (libusb_get_configuration(handle_, &current) == 0 && current == value) return noErr;
    return FromLibusb(libusb_set_configuration(handle_, value));
  }
  OSStatus GetInterfaceCount(UInt8* count) override {
    libusb_config_descriptor* c = nullptr;
    int r = libusb_get_active_config_descriptor(dev_, &c);
    if (r != 0) return FromLibusb(r);
    *count = c->bNumInterfaces;
    libusb_free_config_descriptor(c);
    return noErr;
  }
  OSStatus OpenInterface(UInt8 index) override {
    if (!handle_) return kUSBNotOpenErr;
    // claimed_ has 32 bits, and shifting by 32 or more would be undefined.
    if (index >= 32) return kUSBBadArgumentErr;
    // Lets libusb detach a kernel driver at the claim and reattach it at the release. The result
    // is ignored; if the interface cannot be had, the claim below reports it.
    libusb_set_auto_detach_kernel_driver(handle_, 1);
    int r = libusb_claim_interface(handle_, index);
    if (r == 0) claimed_ |= 1u << index;
    return FromLibusb(r);
  }
  OSStatus CloseInterface(UInt8 index) override {
    if (!handle_ || index >= 32 || !(claimed_ & (1u << index))) return kUSBNotOpenErr;
    // The bit is cleared first, so the interface counts as closed even if the release reports an
    // error.
    claimed_ &= ~(1u << index);
    return FromLibusb(libusb_release_interface(handle_, index));
  }
  OSStatus GetEndpointCount(UInt8 interfaceIndex, UInt8* count) override {
    return WithInterface(interfaceIndex, [&](const libusb_interface_descriptor& d) -> OSStatus {
      *count = d.bNumEndpoints;
      return noErr;
    });
  }
  OSStatus GetPipeProperties(UInt8 interfaceIndex, UInt8 pipe, USBPipeProperties* p) override {
    return WithInterface(interfaceIndex, [&](const libusb_interface_descriptor& d) -> OSStatus {
      if (pipe == 0 || pipe > d.bNumEndpoints) return kUSBBadArgumentErr;
      // Pipes count from 1 and the endpoint array from 0, so pipe 1 is endpoint[0].
      const libusb_endpoint_descriptor& e = d.endpoint[pipe - 1];
      // An address of 0x82 splits into direction in (top bit) and endpoint number 2 (low four
      // bits).
      p->direction = (e.bEndpointAddress & LIBUSB_ENDPOINT_IN) ? kUSBIn : kUSBOut;
      p->number = e.bEndpointAddress & 0x0F;
      p->transferType = e.bmAttributes & 3;
      p->maxPacketSize = e.wMaxPacketSize;
      p->interval = e.bInterval;
      return noErr;
    });
  }
  OSStatus DeviceRequest(USBDevRequest* q, UInt32 timeoutMs) override {
    if (!handle_) return kUSBNotOpenErr;
    int r = libusb_control_transfer(handle_, q->bmRequestType, q->bRequest, q->wValue, q->wIndex,
                                    static_cast<unsigned char*>(q->data), q->wLength, timeoutMs);
    // libusb returns the bytes moved or a negative error, so 12 becomes a count of 12 with noErr,
    // and an error a count of 0.
    q->count = r >= 0 ? UInt32(r) : 0;
    return r >= 0 ? noErr : FromLibusb(r);
  }
  OSStatus ReadPipe(UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count, UInt32 timeoutMs) override {
    return Transfer(interfaceIndex, pipe, kUSBIn, buffer, count, timeoutMs);
  }
  OSStatus WritePipe(UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count, UInt32 timeoutMs) override {
    // libusb takes one non-const buffer type for both directions; with an out endpoint it only
    // reads from it. The moved length lands in the local count and is not passed back.
    return Transfer(interfaceIndex, pipe, kUSBOut, const_cast<void*>(buffer), &count, timeoutMs);
  }

 private:
  // Calls f with the interface's first alternate setting. The descriptor is freed straight after,
  // so f must copy what it needs and keep no pointer into it.
  template <class F>
  OSStatus WithInterface(UInt8 index, F f) {
    libusb_config_descriptor* c = nullptr;
    int r = libusb_get_active_config_descriptor(dev_, &c);
    if (r != 0) return FromLibusb(r);
    OSStatus err = index < c->bNumInterfaces && c->interface[index].num_altsetting > 0
                       ? f(c->interface[index].altsetting[0])
                       : OSStatus(kUSBBadArgumentErr);
    libusb_free_config_descriptor(c);
    return err;
  }

  OSStatus Transfer(UInt8 interfaceIndex, UInt8 pipe, UInt8 direction, void* buffer, UInt32* count,
                    UInt32 timeoutMs) {
    if (!handle_ || interfaceIndex >= 32 || !(claimed_ & (1u << interfaceIndex))) return kUSBNotOpenErr;
    USBPipeProperties p;
    OSStatus err = GetPipeProperties(interfaceIndex, pipe, &p);
    if (err != noErr) return err;
    // A pipe of the wrong direction is refused here, and control and isochronous pipes are too,
    // which leaves bulk and interrupt for the choice below.
    if (p.direction != direction || p.transferType == kUSBControl || p.transferType == kUSBIsoc)
      return kUSBBadArgumentErr;
    // Rebuilds the endpoint address from its parts: number 2 read inwards gives 0x82.
    unsigned char endpoint = p.number | (direction == kUSBIn ? 0x80 : 0x00);
    // libusb can move part of the data before a time-out, so the count is stored before the result
    // is returned, error or not.
    int moved = 0;
    int want = int(*count);
    int r = p.transferType == kUSBBulk
                ? libusb_bulk_transfer(handle_, endpoint, static_cast<unsigned char*>(buffer), want, &moved, timeoutMs)
                : libusb_interrupt_transfer(handle_, endpoint, static_cast<unsigned char*>(buffer), want, &moved,
                                            timeoutMs);
    *count = UInt32(moved);
    return FromLibusb(r);
  }

  std::shared_ptr<Context> context_;
  libusb_device* dev_;
  libusb_device_handle* handle_ = nullptr;
  UInt32 claimed_ = 0;
  USBDeviceInfo info_;
  UInt8 configs_ = 0;
};

class LibusbBackend final : public TBUSBBackend {
 public:
  explicit LibusbBackend(std::shared_ptr<Context> context) : context_(std::move(context)) {}

  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) override {
    devices->clear();
    libusb_device** list = nullptr;
    ssize_t n = libusb_get_device_list(context_->ctx, &list);
    // A negative count is a libusb error; no list was made, so there is nothing to free.
    if (n < 0) return FromLibusb(int(n));
    std::lock_guard lock(lock_);
    std::map<libusb_device*, std::weak_ptr<LibusbDevice>> still;
    for (ssize_t i = 0; i < n; ++i) {
      std::shared_ptr<LibusbDevice> d;
      auto it = known_.find(list[i]);
      // A lock that succeeds means someone still holds the object, and with it the libusb_device,
      // so the address cannot have passed to another device. An expired entry gets a new object.
      if (it != known_.end()) d = it->second.lock();
      if (!d) d = std::make_shared<LibusbDevice>(context_, list[i]);
      still[list[i]] = d;
      devices->push_back(d);
    }
    // Only devices listed this time are carried over, so entries for unplugged ones do not pile
    // up.
    known_ = std::move(still);
    // The 1 also drops the list's reference to each device; the objects made above hold their own.
    libusb_free_device_list(list, 1);
    return noErr;
  }

 private:
  std::shared_ptr<Context> context_;
  std::mutex lock_;
  // Devices handed out before, so one attached device stays one object.
  std::map<libusb_device*, std::weak_ptr<LibusbDevice>> known_;
};

}  // namespace

// Returns null if libusb cannot start, which TBUSBBackendFromSetting turns into an empty backend.
std::shared_ptr<TBUSBBackend> TBUSBMakeLibusbBackend() {
  auto context = std::make_shared<Context>();
  if (libusb_init(&context->ctx) != 0) {
    context->ctx = nullptr;
    return nullptr;
  }
  return std::make_shared<LibusbBackend>(context);
}
