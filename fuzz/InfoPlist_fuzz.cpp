// SPDX-License-Identifier: GPL-3.0-or-later
// A bundle's Info.plist: the bundle is made from a folder holding the input
// as its Info.plist, and its identifier and keys are looked up.

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>

#include <filesystem>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A new folder each time: bundles are kept by their URL.
  static unsigned serial = 0;
  const std::string name = "Input" + std::to_string(serial++) + ".bundle";
  const std::string contents = fuzz::Scratch() + "/" + name + "/Contents";
  std::filesystem::create_directories(contents);
  fuzz::WriteInput(name + "/Contents/Info.plist", data, size);
  const std::string bundlePath = fuzz::Scratch() + "/" + name;
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(
      kCFAllocatorDefault, reinterpret_cast<const UInt8*>(bundlePath.data()), CFIndex(bundlePath.size()), true);
  if (CFBundleRef bundle = CFBundleCreate(kCFAllocatorDefault, url)) {
    CFBundleGetIdentifier(bundle);
    CFBundleGetInfoDictionary(bundle);
    for (const char* key : {"CFBundleExecutable", "CFBundleIdentifier", "CFBundleVersion", "CFBundlePackageType"}) {
      CFStringRef k = CFStringCreateWithCString(kCFAllocatorDefault, key, kCFStringEncodingUTF8);
      CFBundleGetValueForInfoDictionaryKey(bundle, k);
      CFRelease(k);
    }
    CFRelease(bundle);
  }
  CFRelease(url);
  std::filesystem::remove_all(bundlePath);
  return 0;
}
