// SPDX-License-Identifier: GPL-3.0-or-later
// USB Manager: counted device references over the chosen backend, matching,
// and the argument checks every call shares.
#include <toolbox/Folders.h>
#include <toolbox/TerminalText.h>
#include <toolbox/USB.h>

#include "USBBackends.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

// Gives callers counted references to devices and forwards their calls to the backend's device
// objects. The backend is chosen on first use from the environment, or installed by
// TBUSBSetBackend, and is shared under one lock. USBCopyMatchingDevices lists the backend's
// devices, filters them and wraps each match in a new reference, which the caller must release.
// The remaining calls check their arguments and pass the work on; open state and transfers are
// left to the device object.
struct __USBDevice {
  std::atomic<int> refs{1};
  std::shared_ptr<TBUSBDevice> device;
};

namespace {

// A backend that lists nothing: the "none" setting, and what a setting
// falls back to when its backend cannot be had.
class NoDevices final : public TBUSBBackend {
 public:
  // Having no devices is a success with an empty list, not an error.
  OSStatus Enumerate(std::vector<std::shared_ptr<TBUSBDevice>>* devices) override {
    devices->clear();
    return noErr;
  }
};

// Guards gBackend, both its first creation and its replacement.
std::mutex gLock;
std::shared_ptr<TBUSBBackend> gBackend;

std::shared_ptr<TBUSBBackend> LoadSimulator() {
  // The library stays loaded for the life of the process: its device objects
  // may outlive any one backend.
  std::string path = TBInstalledPath(kTBInstallLibraries, "libSimScanner.so");
  // RTLD_NOW makes an unresolved symbol fail here and not in a later call; RTLD_LOCAL keeps the
  // library's symbols from serving other libraries.
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!lib) return nullptr;
  auto factory = reinterpret_cast<TBUSBBackendFactory>(dlsym(lib, TB_USB_SIMULATOR_ENTRY));
  if (!factory) return nullptr;
  // The factory returns a bare pointer, which the shared_ptr now owns and will delete.
  return std::shared_ptr<TBUSBBackend>(factory());
}

// Creates the backend under the lock, so two first callers cannot build two. The returned copy
// keeps the backend alive for the caller even if TBUSBSetBackend replaces it meanwhile.
// TBUSBBackendFromSetting runs with gLock held and so must not take it.
std::shared_ptr<TBUSBBackend> CurrentBackend() {
  std::lock_guard lock(gLock);
  if (!gBackend) gBackend = TBUSBBackendFromSetting();
  return gBackend;
}

bool Matches(const USBMatching& m, const USBDeviceInfo& info) {
  // The wildcard is tested before the conversion to unsigned; a wanted vendor of 0x1234 then
  // matches only 0x1234.
  auto field = [](SInt32 want, UInt32 have) { return want == kUSBAnyValue || UInt32(want) == have; };
  return field(m.vendor, info.vendor) && field(m.product, info.product) && field(m.deviceClass, info.deviceClass) &&
         field(m.deviceSubClass, info.deviceSubClass);
}

}  // namespace

std::shared_ptr<TBUSBBackend> TBUSBBackendFromSetting() {
  const char* setting = std::getenv("SUITE_USB");
  // Set but empty is the default, as unset.
  std::string name = setting && *setting ? setting : "libusb";
  std::shared_ptr<TBUSBBackend> backend;
  if (name == "simulated") {
    backend = LoadSimulator();
  } else if (name == "libusb") {
    backend = TBUSBMakeLibusbBackend();
  } else if (name != "none") {
    // A misspelt setting is said once, not taken silently for "no scanner".
    static std::once_flag said;
    // The message appears once per process, though the setting is read again whenever a backend
    // has to be chosen.
    std::call_once(said, [&] {
      std::fprintf(stderr, "SUITE_USB=%s is not libusb, simulated or none: no scanner is used\n",
                   Printable(name).c_str());
    });
  }
  // A backend that could not be loaded or started ends up here as null, just as none does, so
  // callers get a usable object in each case.
  return backend ? backend : std::make_shared<NoDevices>();
}

void TBUSBSetBackend(std::shared_ptr<TBUSBBackend> backend) {
  std::lock_guard lock(gLock);
  gBackend = std::move(backend);
}

OSStatus USBCopyMatchingDevices(const USBMatching* matching, std::vector<USBDeviceRef>* devices) {
  if (!devices) return kUSBBadArgumentErr;
  // Cleared before the backend is asked, so an error leaves the list empty.
  devices->clear();
  std::vector<std::shared_ptr<TBUSBDevice>> all;
  OSStatus err = CurrentBackend()->Enumerate(&all);
  if (err != noErr) return err;
  // Its fields all default to the wildcard, so a null matching selects every device.
  USBMatching any;
  for (auto& d : all) {
    if (!d || !Matches(matching ? *matching : any, d->Info())) continue;
    // Each call makes new references, so two for the same device differ as pointers; USBDeviceSame
    // compares the device objects behind them.
    auto* ref = new __USBDevice;
    ref->device = d;
    devices->push_back(ref);
  }
  return noErr;
}

void USBDeviceRetain(USBDeviceRef device) {
  if (device) device->refs.fetch_add(1);
}

void USBDeviceRelease(USBDeviceRef device) {
  // fetch_sub returns the count before the subtraction, so exactly one release sees 1 and deletes.
  // With two references held, the first release sees 2 and leaves the object alone.
  if (device && device->refs.fetch_sub(1) == 1) delete device;
}

bool USBDeviceSame(USBDeviceRef a, USBDeviceRef b) { return a && b && a->device == b->device; }

OSStatus USBDeviceGetInfo(USBDeviceRef device, USBDeviceInfo* info) {
  if (!device || !info) return kUSBBadArgumentErr;
  *info = device->device->Info();
  return noErr;
}

// Returns from the enclosing function, which must have a parameter named device. The condition is
// not evaluated when device is null; callers with nothing more to check pass true.
#define TB_USB_CHECK(cond) \
  if (!device || !(cond)) return kUSBBadArgumentErr

OSStatus USBDeviceOpen(USBDeviceRef device) {
  TB_USB_CHECK(true);
  return device->device->Open();
}
OSStatus USBDeviceClose(USBDeviceRef device) {
  TB_USB_CHECK(true);
  return device->device->Close();
}
OSStatus USBDeviceGetConfigurationCount(USBDeviceRef device, UInt8* count) {
  TB_USB_CHECK(count);
  return device->device->GetConfigurationCount(count);
}
OSStatus USBDeviceGetConfigurationValue(USBDeviceRef device, UInt8 index, UInt8* value) {
  TB_USB_CHECK(value);
  return device->device->GetConfigurationValue(index, value);
}
OSStatus USBDeviceSetConfiguration(USBDeviceRef device, UInt8 value) {
  TB_USB_CHECK(true);
  return device->device->SetConfiguration(value);
}
OSStatus USBDeviceGetInterfaceCount(USBDeviceRef device, UInt8* count) {
  TB_USB_CHECK(count);
  return device->device->GetInterfaceCount(count);
}
OSStatus USBInterfaceOpen(USBDeviceRef device, UInt8 interfaceIndex) {
  TB_USB_CHECK(true);
  return device->device->OpenInterface(interfaceIndex);
}
OSStatus USBInterfaceClose(USBDeviceRef device, UInt8 interfaceIndex) {
  TB_USB_CHECK(true);
  return device->device->CloseInterface(interfaceIndex);
}
OSStatus USBInterfaceGetEndpointCount(USBDeviceRef device, UInt8 interfaceIndex, UInt8* count) {
  TB_USB_CHECK(count);
  return device->device->GetEndpointCount(interfaceIndex, count);
}
OSStatus USBInterfaceGetPipeProperties(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe,
                                       USBPipeProperties* properties) {
  // Pipes are numbered from 1, so 0 is refused before it reaches the backend.
  TB_USB_CHECK(properties && pipe != 0);
  return device->device->GetPipeProperties(interfaceIndex, pipe, properties);
}
// A wLength of 8 with a count of 4 is refused, and data may be null only when wLength is 0. The
// libusb backend overwrites count with the bytes moved, so preset it again before reusing a
// request.
OSStatus USBDeviceRequestTO(USBDeviceRef device, USBDevRequest* request, UInt32 timeoutMs) {
  // The data stage never moves more than both the request and the buffer allow.
  TB_USB_CHECK(request && (request->wLength == 0 || request->data) && request->count >= request->wLength);
  return device->device->DeviceRequest(request, timeoutMs);
}
OSStatus USBReadPipeTO(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe, void* buffer, UInt32* count,
                       UInt32 timeoutMs) {
  // count is tested before it is read. A null buffer is accepted only for a length of 0.
  TB_USB_CHECK(count && (buffer || *count == 0) && pipe != 0);
  return device->device->ReadPipe(interfaceIndex, pipe, buffer, count, timeoutMs);
}
OSStatus USBWritePipeTO(USBDeviceRef device, UInt8 interfaceIndex, UInt8 pipe, const void* buffer, UInt32 count,
                        UInt32 timeoutMs) {
  // As for reading, an empty write may have a null buffer.
  TB_USB_CHECK((buffer || count == 0) && pipe != 0);
  return device->device->WritePipe(interfaceIndex, pipe, buffer, count, timeoutMs);
}
