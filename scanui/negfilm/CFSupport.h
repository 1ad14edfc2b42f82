// SPDX-License-Identifier: GPL-3.0-or-later
// What the negative-film units share of the CoreFoundation subset: an
// owner that releases, new dictionaries of CF objects, and a dictionary's
// keys or values in its enumeration order.
#pragma once

#include <toolbox/CoreFoundation.h>

#include <vector>

namespace negfilm {

// Releases what it holds (null ignored) when it goes.
template <class Ref = CFTypeRef>
struct CFHeld {
  Ref ref;
  explicit CFHeld(Ref r) : ref(r) {}
  ~CFHeld() { CFRelease(ref); }
  CFHeld(const CFHeld&) = delete;
  CFHeld& operator=(const CFHeld&) = delete;
};

inline CFMutableDictionaryRef NewDictionary() {
  return CFDictionaryCreateMutable(nullptr, 0, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
}

inline std::vector<const void*> KeysOf(CFDictionaryRef dict) {
  std::vector<const void*> keys(static_cast<std::size_t>(CFDictionaryGetCount(dict)));
  if (!keys.empty()) CFDictionaryGetKeysAndValues(dict, keys.data(), nullptr);
  return keys;
}

inline std::vector<const void*> ValuesOf(CFDictionaryRef dict) {
  std::vector<const void*> values(static_cast<std::size_t>(CFDictionaryGetCount(dict)));
  if (!values.empty()) CFDictionaryGetKeysAndValues(dict, nullptr, values.data());
  return values;
}

inline CFStringRef NewMacRomanString(const char* text) {
  return CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman);
}

}  // namespace negfilm
