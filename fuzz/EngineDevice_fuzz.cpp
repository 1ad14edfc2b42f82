// SPDX-License-Identifier: GPL-3.0-or-later
// What a scanner answers the command engine, from the search to the opened
// device: the status bytes, the INQUIRY data with its model and firmware
// revision, the attribute block and the lamp status. Whatever the device
// says, the engine must answer with a result, never read past an answer.

#include "Mac/CallBack.h"
#include "Mac/main.h"

#include <toolbox/Time.h>

#include <filesystem>

#include "FuzzDevice.h"
#include "FuzzSupport.h"

namespace {

constexpr UInt16 kMakerVendor = 0xF0E1;
constexpr UInt16 kEngineProduct = 0x20B4;

SInt16 Command(std::int16_t code, std::int16_t operation, std::uintptr_t value, std::uintptr_t data) {
  ECDB b{};
  b.code = code;
  b.operation = operation;
  b.value = value;
  b.data = data;
  return SE_main(kSEMainCommand, &b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    std::filesystem::create_directories(fuzz::Scratch() + "/home/Library/Preferences");
    TBClockSetManual(true);
    return true;
  }();
  (void)ready;
  ClearCallBacks();
  TBUSBSetBackend(fuzz::DeviceAnswering(data, size, kMakerVendor, kEngineProduct));
  ECDB block{};
  if (SE_main(kSEMainOpen, &block) == 1) {
    EngineInfo2 info{};
    if (Command(kSECmdInfo2, 0, 0, reinterpret_cast<std::uintptr_t>(&info)) == 1 && info.deviceCount > 0) {
      EngineDeviceInfo device{};
      Command(kSECmdDeviceInfo, 0, info.deviceRef[0], reinterpret_cast<std::uintptr_t>(&device));
      if (Command(kSECmdOpen2, 0, 0, info.deviceRef[0]) == 1) {
        std::uint32_t resolution = 0;
        Command(kSECmdResolution, kSEOpGet, 0, reinterpret_cast<std::uintptr_t>(&resolution));
        Command(kSECmdCloseDevice, 0, 0, 0);
      }
    }
    ECDB close{};
    SE_main(kSEMainClose, &close);
  }
  TBUSBSetBackend(nullptr);
  return 0;
}
