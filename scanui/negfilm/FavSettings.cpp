// SPDX-License-Identifier: GPL-3.0-or-later
// Favourite film settings (FavSettings.h).
#include <glimmerset/FavSettings.h>

#include "CFSupport.h"

#include <toolbox/CFPropertyList.h>

#include <cmath>
#include <vector>

namespace {

// These two strings are the keys inside each saved entry. If either changes, the number in
// existing files is no longer found and reads as 0.
const CFStringRef kProfileIndexKey = CFSTR("FAVORITE_PROFILE_INDEX");
const CFStringRef kFavColorTempKey = CFSTR("FAVORITE_CUSTOMCOLORTEMP");
// Used for sorting only. Numeric comparison puts "Roll 2" before "Roll 10". Dictionary lookup goes
// by exact equality, so "Gold" and "gold" are two separate favourites even though they compare as
// equal here.
constexpr CFStringCompareFlags kNameOrder = kCFCompareCaseInsensitive | kCFCompareLocalized | kCFCompareNumerically;

using negfilm::CFHeld;
using negfilm::KeysOf;
using negfilm::NewDictionary;
using negfilm::ValuesOf;

// A stored number as a 32-bit integer: 0 for a non-number, a fraction, a
// value that is not finite or one outside 32 bits.
SInt32 StoredInt(CFTypeRef v) {
  // A key missing from an entry arrives here as null, which has to be caught before its type is
  // asked for.
  if (!v || CFGetTypeID(v) != CFNumberGetTypeID()) return 0;
  double d = 0;
  if (!CFNumberGetValue(static_cast<CFNumberRef>(v), kCFNumberFloat64Type, &d)) return 0;
  // The range must be settled before the cast, because converting a double that does not fit is
  // undefined. 5500 passes; 5500.5 differs from its truncation 5500 and gives 0; 2147483648 is
  // over the upper bound and gives 0. A double holds every 32-bit integer exactly, so nothing is
  // lost on the way.
  if (!std::isfinite(d) || d != std::trunc(d) || d < -2147483648.0 || d > 2147483647.0) return 0;
  return SInt32(d);
}

// The dictionary retains both numbers, so the local holders can release theirs on return. The
// caller owns the new entry.
CFDictionaryRef NewEntry(SInt32 profileIndex, SInt32 colorTemp) {
  const CFHeld index(CFNumberCreate(nullptr, kCFNumberSInt32Type, &profileIndex));
  const CFHeld temp(CFNumberCreate(nullptr, kCFNumberSInt32Type, &colorTemp));
  const void* keys[] = {kProfileIndexKey, kFavColorTempKey};
  const void* values[] = {index.ref, temp.ref};
  return CFDictionaryCreate(nullptr, keys, values, 2, &kCFTypeDictionaryKeyCallBacks, &kCFTypeDictionaryValueCallBacks);
}

// The favourites a parsed file holds: string names with dictionary entries,
// their two numbers checked; at most twelve, in file order.
CFMutableDictionaryRef WellFormed(CFPropertyListRef read) {
  CFMutableDictionaryRef out = NewDictionary();
  // Input that is missing or not a dictionary gives an empty set of favourites, not a failure.
  // Null comes back only when the dictionary itself could not be made.
  if (!out || !read || CFGetTypeID(read) != CFDictionaryGetTypeID()) return out;
  const auto root = static_cast<CFDictionaryRef>(read);
  // Keys and values are fetched separately and paired by index. That works because the dictionary
  // is not changed between the two calls.
  const std::vector<const void*> keys = KeysOf(root), values = ValuesOf(root);
  // The limit looks at what has been accepted, not at i, so a malformed entry does not use up one
  // of the places.
  for (std::size_t i = 0; i < keys.size() && CFDictionaryGetCount(out) < kMaxFavorites; ++i) {
    if (CFGetTypeID(keys[i]) != CFStringGetTypeID() || CFStringGetLength(static_cast<CFStringRef>(keys[i])) == 0 ||
        CFGetTypeID(values[i]) != CFDictionaryGetTypeID())
      continue;
    const auto entry = static_cast<CFDictionaryRef>(values[i]);
    // Builds a new entry instead of keeping the one read, which drops unknown keys and lets
    // getFavSetting cast its values without checking their type.
    const CFHeld clean(NewEntry(StoredInt(CFDictionaryGetValue(entry, kProfileIndexKey)),
                                StoredInt(CFDictionaryGetValue(entry, kFavColorTempKey))));
    if (clean.ref) CFDictionarySetValue(out, keys[i], clean.ref);
  }
  return out;
}

}  // namespace

CFComparisonResult CompareFavoriteNames(const void* a, const void* b, void*) {
  return CFStringCompare(static_cast<CFStringRef>(a), static_cast<CFStringRef>(b), kNameOrder);
}

CCPF_FavSettings_XML_Rep::CCPF_FavSettings_XML_Rep(const FSRef* file) : favorites_(nullptr), file_{} {
  if (file) file_ = *file;
  // file_ must be set by now, since the read works from it alone. The parsed tree can go at the
  // end of the constructor because favorites_ retains the names and holds rebuilt entries.
  const CFHeld read(readFavSettings());
  favorites_ = WellFormed(read.ref);
}

CCPF_FavSettings_XML_Rep::~CCPF_FavSettings_XML_Rep() { CFRelease(favorites_); }

// The caller owns the result. Null stands for a missing, empty or unparsable file alike, and the
// constructor turns it into an empty set.
CFPropertyListRef CCPF_FavSettings_XML_Rep::readFavSettings() const {
  const CFHeld url(CFURLCreateFromFSRef(nullptr, &file_));
  if (!url.ref) return nullptr;
  CFDataRef data = nullptr;
  SInt32 err = 0;
  if (!CFURLCreateDataAndPropertiesFromResource(nullptr, static_cast<CFURLRef>(url.ref), &data, nullptr, nullptr,
                                                &err) ||
      !data)
    return nullptr;
  // Takes ownership before the length test, so the early return for an empty file releases the
  // data too.
  const CFHeld held(data);
  if (CFDataGetLength(data) == 0) return nullptr;
  return CFPropertyListCreateFromXMLData(nullptr, data, kCFPropertyListImmutable, nullptr);
}

// An existing name is refused, not overwritten, so changing a favourite means removing it first.
// An empty name, a duplicate and a full table all give fnfErr. The change stays in memory until
// saveFavSettings runs.
OSStatus CCPF_FavSettings_XML_Rep::addFavSetting(CFStringRef name, SInt32 profileIndex, SInt32 colorTemp) {
  if (!favorites_ || !name || CFStringGetLength(name) == 0 || CFDictionaryContainsKey(favorites_, name) ||
      CFDictionaryGetCount(favorites_) >= kMaxFavorites)
    return fnfErr;
  const CFHeld entry(NewEntry(profileIndex, colorTemp));
  if (!entry.ref) return memFullErr;
  CFDictionarySetValue(favorites_, name, entry.ref);
  return 0;
}

// An unknown name leaves both outputs as they were, so the caller should set defaults beforehand.
// Either pointer may be null.
void CCPF_FavSettings_XML_Rep::getFavSetting(CFStringRef name, SInt32* profileIndex, SInt32* colorTemp) const {
  if (!name || !favorites_) return;
  const void* v = CFDictionaryGetValue(favorites_, name);
  if (!v) return;
  const auto entry = static_cast<CFDictionaryRef>(v);
  if (profileIndex) *profileIndex = StoredInt(CFDictionaryGetValue(entry, kProfileIndexKey));
  if (colorTemp) *colorTemp = StoredInt(CFDictionaryGetValue(entry, kFavColorTempKey));
}

void CCPF_FavSettings_XML_Rep::removeFavSetting(CFStringRef name) {
  if (name && favorites_) CFDictionaryRemoveValue(favorites_, name);
}

// KeysOf returns borrowed pointers in no useful order. They go into an array that retains them, a
// mutable copy is sorted, and an immutable copy is handed out for the caller to release.
OSStatus CCPF_FavSettings_XML_Rep::getFavSettingsName(CFArrayRef* out) const {
  if (!favorites_) return memFullErr;
  std::vector<const void*> keys = KeysOf(favorites_);
  const CFIndex n = CFIndex(keys.size());
  const CFHeld names(CFArrayCreate(nullptr, keys.data(), n, &kCFTypeArrayCallBacks));
  if (!names.ref) return memFullErr;
  CFMutableArrayRef list = CFArrayCreateMutableCopy(nullptr, 0, static_cast<CFArrayRef>(names.ref));
  if (!list) return memFullErr;
  const CFHeld held(list);
  CFArraySortValues(list, CFRangeMake(0, n), CompareFavoriteNames, nullptr);
  *out = CFArrayCreateCopy(nullptr, list);
  return *out ? 0 : memFullErr;
}

CFIndex CCPF_FavSettings_XML_Rep::getFavSettingsCount() const {
  return favorites_ ? CFDictionaryGetCount(favorites_) : 0;
}

OSStatus CCPF_FavSettings_XML_Rep::saveFavSettings() const {
  const CFHeld url(CFURLCreateFromFSRef(nullptr, &file_));
  if (!url.ref) return fnfErr;
  const CFHeld xml(CFPropertyListCreateXMLData(nullptr, favorites_));
  if (!xml.ref) return memFullErr;
  SInt32 err = 0;
  if (CFURLWriteDataAndPropertiesToResource(static_cast<CFURLRef>(url.ref), static_cast<CFDataRef>(xml.ref), nullptr,
                                            &err))
    return 0;
  // The write can fail without giving a code; ioErr then keeps the failure from being returned as
  // 0, which means success.
  return err ? err : ioErr;
}
