// SPDX-License-Identifier: GPL-3.0-or-later
// Scrap Manager: the clipboard. The current scrap holds at most one datum
// of each flavour (a four-character type); 'TEXT' is Mac Roman text without
// a terminator.
//
// On the desktop display the 'TEXT' flavour is the desktop's clipboard
// (converted to and from UTF-8), so text copied in another program can be
// pasted here and the other way round; other flavours stay in the process.
// Headless (and in every test-driver session, which starts with an empty
// scrap) the whole scrap lives in the process.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>

using ScrapRef = struct OpaqueScrapRef*;
using ScrapFlavorType = OSType;
using ScrapFlavorFlags = UInt32;

enum : ScrapFlavorType { kScrapFlavorTypeText = FourCC("TEXT") };
enum : ScrapFlavorFlags { kScrapFlavorMaskNone = 0 };

enum : OSStatus {
  noScrapErr = -100,               // no scrap to read
  noTypeErr = -102,                // the scrap has no datum of that flavour
  duplicateScrapFlavorErr = -4989,  // the flavour was put already since the scrap was cleared
  badScrapRefErr = -4990,           // a reference to a scrap cleared since
  nilScrapFlavorDataErr = -4994,
  illegalScrapFlavorSizeErr = -4999,
};

// The current scrap. A reference stays good until the next ClearCurrentScrap.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// Empties the scrap (on the desktop, the clipboard's text too) and makes a
// new current one.
OSStatus ClearCurrentScrap();
// Adds a flavour to the current scrap: once per flavour after a clear.
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flavorFlags, Size flavorSize,
                        const void* flavorData);
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// Copies at most *byteCount bytes and sets *byteCount to the number copied.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination);

// The scrap's text in one call (Mac Roman); false when it holds none.
bool TBGetScrapText(std::string* text);
// Clears the scrap and puts text as its 'TEXT' flavour.
OSStatus TBPutScrapText(const std::string& text);
