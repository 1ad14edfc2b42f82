// SPDX-License-Identifier: GPL-3.0-or-later
// Reader of the connection manager's own Info.plist: the button lists and
// the product names registered per model code.
#pragma once

#include <toolbox/CoreFoundation.h>

// The bundle identifier by which the connection manager finds itself.
#define LINKHUB_BUNDLE_ID "org.scannersuite.linkhub"

class ResourceM {
 public:
  ResourceM();
  virtual ~ResourceM();
  virtual CFTypeRef GetCustomButtonModelCode();
  virtual CFTypeRef GetMultipleButtonModelCode();
  // The name under "KorvessaScannerName" for the code's low byte as "%02X";
  // borrowed, null when there is none.
  virtual CFStringRef GetScannerNameByModelCode(UInt16 code);
  virtual SInt16 Init();
  virtual SInt16 Free();

 private:
  CFDictionaryRef info_ = nullptr;
};
