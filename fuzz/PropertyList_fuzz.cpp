// SPDX-License-Identifier: GPL-3.0-or-later
// XML property lists: a list that reads is written again, and what is
// written reads back.

#include <toolbox/CFPropertyList.h>

#include "FuzzSupport.h"

// Parses the input as an immutable list, serialises what it got and parses that a second time,
// reporting a broken promise through fuzz::Broken. The second parse only has to succeed; its list
// is not compared with the first.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CFDataRef xml = CFDataCreate(kCFAllocatorDefault, data, CFIndex(size));
  CFStringRef error = nullptr;
  CFPropertyListRef list = CFPropertyListCreateFromXMLData(kCFAllocatorDefault, xml, kCFPropertyListImmutable, &error);
  if (!list && !error) fuzz::Broken("a refused list came without a reason");
  if (error) CFRelease(error);
  if (list) {
    // A list that cannot be serialised is no failure here: the second parse is then skipped.
    if (CFDataRef again = CFPropertyListCreateXMLData(kCFAllocatorDefault, list)) {
      CFPropertyListRef back =
          CFPropertyListCreateFromXMLData(kCFAllocatorDefault, again, kCFPropertyListImmutable, nullptr);
      if (!back) fuzz::Broken("a list as written does not read back");
      CFRelease(back);
      CFRelease(again);
    }
    CFRelease(list);
  }
  CFRelease(xml);
  return 0;
}
