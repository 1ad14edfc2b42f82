// SPDX-License-Identifier: GPL-3.0-or-later
// Info.plist look-ups of the connection manager.
#include "ResourceM.h"

#include <toolbox/CFBundle.h>

#include <cstdio>

// Looks up values in the Info.plist dictionary of the bundle registered as LINKHUB_BUNDLE_ID.
// Construction fetches that dictionary through Init, and the getters read from it, answering null
// when the bundle or its dictionary was not found.
ResourceM::ResourceM() { Init(); }
ResourceM::~ResourceM() { Free(); }

SInt16 ResourceM::Init() {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(LINKHUB_BUNDLE_ID));
  info_ = bundle ? CFBundleGetInfoDictionary(bundle) : nullptr;
  return info_ ? 0 : -1;
}

SInt16 ResourceM::Free() { return 0; }

CFTypeRef ResourceM::GetCustomButtonModelCode() {
  return info_ ? CFDictionaryGetValue(info_, CFSTR("CustomButtonSupport")) : nullptr;
}

CFTypeRef ResourceM::GetMultipleButtonModelCode() {
  return info_ ? CFDictionaryGetValue(info_, CFSTR("MultipleButtonSupport")) : nullptr;
}

CFStringRef ResourceM::GetScannerNameByModelCode(UInt16 code) {
  if (!info_) return nullptr;
  auto names = static_cast<CFDictionaryRef>(CFDictionaryGetValue(info_, CFSTR("KorvessaScannerName")));
  if (!names || CFGetTypeID(names) != CFDictionaryGetTypeID()) return nullptr;
  char hex[3];
  // The mask keeps the text at two digits, which with the terminator fill hex exactly: code 0x012B
  // looks up "2B".
  std::snprintf(hex, sizeof hex, "%02X", unsigned(code & 0xFF));
  CFStringRef key = CFStringCreateWithCString(nullptr, hex, kCFStringEncodingMacRoman);
  auto name = static_cast<CFStringRef>(CFDictionaryGetValue(names, key));
  // Only the key was created here; the name still belongs to the dictionary and outlives this
  // release.
  CFRelease(key);
  return name && CFGetTypeID(name) == CFStringGetTypeID() ? name : nullptr;
}
