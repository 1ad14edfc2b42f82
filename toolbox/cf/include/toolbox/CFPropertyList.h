// SPDX-License-Identifier: GPL-3.0-or-later
// Property lists: trees of dictionaries, arrays, strings, numbers, booleans,
// data and dates, read from and written as XML property-list documents
// (version 1.0: <plist> holding dict, array, key, string, integer, real,
// true, false, data in base64, and date as UTC "YYYY-MM-DDTHH:MM:SSZ").
#pragma once

#include <toolbox/CoreFoundation.h>

using CFPropertyListRef = CFTypeRef;

using CFPropertyListMutabilityOptions = CFOptionFlags;
enum : CFPropertyListMutabilityOptions {
  kCFPropertyListImmutable = 0,
  kCFPropertyListMutableContainers = 1,
  // Strings are always immutable here: this reads as mutable containers.
  kCFPropertyListMutableContainersAndLeaves = 2,
};

// The property list held by an XML document, or null when the data is not a
// well-formed property list; then *errorString (when asked) is a new string
// that says why, for the caller to release. The parser loads no external
// entity or document type. Integers must fit 64 signed bits.
CFPropertyListRef CFPropertyListCreateFromXMLData(CFAllocatorRef alloc, CFDataRef xmlData,
                                                  CFOptionFlags mutabilityOption, CFStringRef* errorString);

// The XML document (UTF-8) of a property list, or null when the tree holds
// anything a property list cannot: another type of object, a dictionary key
// that is not a string, a string with a character XML cannot carry, a
// non-finite date, or nesting deeper than 512 levels (a container holding
// itself).
CFDataRef CFPropertyListCreateXMLData(CFAllocatorRef alloc, CFPropertyListRef propertyList);
