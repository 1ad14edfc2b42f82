// SPDX-License-Identifier: GPL-3.0-or-later
// The negative-film profile catalogue (NegFilmCatalogue.h).
#include <glimmerset/NegFilmCatalogue.h>

#include "CFSupport.h"

#include <servicore/NegFilmProfiles.h>
#include <toolbox/CFPropertyList.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the negative-film profiles as a property list of nested dictionaries: brand name, then
// film table file name, then an entry with the five values keyed below. NewNegFilmCatalogue fills
// it from the profile manager through addProfile, the queries search it by brand or index, and
// writeNEGCPF_XML_To_File saves it as XML. Dictionaries and values passed around inside are
// borrowed, while objects handed out through the public out parameters belong to the caller, who
// must release them. A query by brand returns kNegCatBrandUnknown when the brand is not there.
const CFStringRef kFilmTypeKey = CFSTR("BRANDFILMTYPES");
const CFStringRef kISOKey = CFSTR("BRANDISO");
const CFStringRef kBrandColorTempKey = CFSTR("BRANDCOLORTEMP");
const CFStringRef kPathKey = CFSTR("BRANDFILEPATH");
const CFStringRef kIndexKey = CFSTR("BRANDINDEX");
// Factory film tables carry this in their path; user tables are "UserNFP" + n.
const CFStringRef kFactoryMark = CFSTR("negfilm");

using negfilm::KeysOf;
using negfilm::NewDictionary;
using negfilm::ValuesOf;

// CFRelease must not be given null; unique_ptr never calls its deleter for a null pointer, so
// empty holders are fine.
struct CFReleaser {
  void operator()(CFTypeRef cf) const { CFRelease(cf); }
};
// A CF reference is itself a pointer type, so the pointer is stripped first for unique_ptr to hold
// the reference and not a pointer to it.
template <class T>
using CFOwned = std::unique_ptr<std::remove_pointer_t<T>, CFReleaser>;
CFMutableArrayRef NewArray() { return CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks); }

// Gives a borrowed reference, or null when the key is missing or holds something other than a
// string.
CFStringRef StringValue(CFDictionaryRef entry, CFStringRef key) {
  const void* v = CFDictionaryGetValue(entry, key);
  return v && CFGetTypeID(v) == CFStringGetTypeID() ? static_cast<CFStringRef>(v) : nullptr;
}
CFNumberRef NumberValue(CFDictionaryRef entry, CFStringRef key) {
  const void* v = CFDictionaryGetValue(entry, key);
  return v && CFGetTypeID(v) == CFNumberGetTypeID() ? static_cast<CFNumberRef>(v) : nullptr;
}
// False when the value is missing, is no number or does not fit 32 bits; use *out only after true.
bool IntValue(CFDictionaryRef entry, CFStringRef key, SInt32* out) {
  const CFNumberRef n = NumberValue(entry, key);
  return n && CFNumberGetValue(n, kCFNumberSInt32Type, out);
}
// A film type as it is compared: without case, and "colour" read as
// "color", so that jobs, presets and tables that name a shipped film in the
// spelling of earlier versions ("Colour Negative 100") still find it.
std::string FilmTypeKey(CFStringRef text) {
  char bytes[256] = {};
  // Text that does not convert or fit yields an empty key, which SameFilmType never takes as a
  // match.
  if (!CFStringGetCString(text, bytes, sizeof bytes, kCFStringEncodingMacRoman)) return {};
  std::string key(bytes);
  for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
  // Erasing the character at offset 4 drops the "u": "colour negative 100" becomes "color negative
  // 100". Each pass removes one occurrence, so the loop ends.
  for (std::size_t at = key.find("colour"); at != std::string::npos; at = key.find("colour", at))
    key.erase(at + 4, 1);
  return key;
}
bool SameFilmType(CFStringRef a, CFStringRef b) {
  if (!a || !b) return false;
  // Compared directly first, so equal names match even when they cannot be written in Mac Roman.
  // The keys are built only when this fails.
  if (CFStringCompare(a, b, kCFCompareCaseInsensitive) == kCFCompareEqualTo) return true;
  const std::string key = FilmTypeKey(a);
  return !key.empty() && key == FilmTypeKey(b);
}

// The entries of a brand dictionary in enumeration order.
std::vector<CFDictionaryRef> Entries(CFDictionaryRef brand) {
  // The pointers are not retained, so they last only as long as the brand dictionary holds the
  // entries. A CFDictionary promises no order, so where several entries fit, which comes first is
  // not fixed.
  std::vector<CFDictionaryRef> out;
  for (const void* v : ValuesOf(brand))
    if (CFGetTypeID(v) == CFDictionaryGetTypeID()) out.push_back(static_cast<CFDictionaryRef>(v));
  return out;
}

CFStringRef CString(const unsigned char* text) { return negfilm::NewMacRomanString(reinterpret_cast<const char*>(text)); }
CFNumberRef Int32(SInt32 value) { return CFNumberCreate(nullptr, kCFNumberSInt32Type, &value); }

// The last component of a path: the film table's file name.
CFStringRef FileNameOf(const unsigned char* path) {
  const char* text = reinterpret_cast<const char*>(path);
  const char* slash = std::strrchr(text, '/');
  // "/tables/UserNFP00003.tbl" gives "UserNFP00003.tbl"; a path without a slash is taken whole.
  // The caller owns the string.
  return negfilm::NewMacRomanString(slash ? slash + 1 : text);
}

}  // namespace

NEGCPF_XML_Rep::NEGCPF_XML_Rep() : catalogue_(NewDictionary()) {}

// Copies only the outer dictionary, so both catalogues share the brand dictionaries. That works
// because addProfileToDictionary never changes a brand dictionary in place but puts a changed copy
// in its stead.
NEGCPF_XML_Rep::NEGCPF_XML_Rep(const NEGCPF_XML_Rep& other)
    : catalogue_(CFDictionaryCreateMutableCopy(nullptr, 0, other.catalogue_)) {}

NEGCPF_XML_Rep::~NEGCPF_XML_Rep() { CFRelease(catalogue_); }

CFDictionaryRef NEGCPF_XML_Rep::brandDictionary(CFStringRef brand) const {
  if (!brand || !catalogue_) return nullptr;
  const void* v = CFDictionaryGetValue(catalogue_, brand);
  return v && CFGetTypeID(v) == CFDictionaryGetTypeID() ? static_cast<CFDictionaryRef>(v) : nullptr;
}

SInt32 NEGCPF_XML_Rep::addProfile(SInt32 index) {
  // Checked before the cast to SInt16 below, where 32768 would turn into -32768.
  if (index < 0 || index > 32767) return kNegCatNotFound;
  unsigned char brand[256] = {}, type[256] = {}, path[256] = {};
  int iso = 0, temperature = 0;
  if (NEGCFPM_GetFilmProfileInfo(SInt16(index), brand, type, path, &iso, &temperature) != 1) return kNegCatNotFound;
  const CFOwned<CFStringRef> b(CString(brand)), t(CString(type)), p(CString(path)), key(FileNameOf(path));
  const CFOwned<CFNumberRef> i(Int32(iso)), c(Int32(temperature)), n(Int32(index));
  // A string that could not be created stops the add here, before the catalogue is touched.
  if (!b || !t || !p || !key) return kNegCatNoBrand;
  return addProfileToDictionary(b.get(), t.get(), i.get(), c.get(), p.get(), n.get(), key.get());
}

// Adds one entry under the brand, creating the brand when it is new. The new brand dictionary is
// built aside and stored last, so each early return leaves the catalogue as it was. The
// dictionaries retain what they are given, and the caller keeps its own references.
SInt32 NEGCPF_XML_Rep::addProfileToDictionary(CFStringRef brand, CFStringRef filmType, CFNumberRef iso,
                                              CFNumberRef colorTemp, CFStringRef path, CFNumberRef index,
                                              CFStringRef key) {
  if (!brand || !catalogue_) return kNegCatNoBrand;
  if (!key) return kNegCatNotFound;
  const CFDictionaryRef old = brandDictionary(brand);
  const CFOwned<CFMutableDictionaryRef> changed(old ? CFDictionaryCreateMutableCopy(nullptr, 0, old) : NewDictionary());
  if (!changed) return kNegCatNoBrand;
  // The file name is the key within a brand, so two tables of one brand with the same file name in
  // different folders collide: the first stays and the second is refused.
  if (CFDictionaryContainsKey(changed.get(), key)) return kNegCatDuplicate;
  const CFOwned<CFMutableDictionaryRef> entry(NewDictionary());
  const std::pair<CFStringRef, CFTypeRef> values[] = {
      {kFilmTypeKey, filmType}, {kISOKey, iso}, {kBrandColorTempKey, colorTemp}, {kPathKey, path}, {kIndexKey, index}};
  for (const auto& [k, v] : values)
    if (v) CFDictionarySetValue(entry.get(), k, v);
  CFDictionarySetValue(changed.get(), key, entry.get());
  CFDictionarySetValue(catalogue_, brand, changed.get());
  return 0;
}

SInt32 NEGCPF_XML_Rep::getAllBrandNames(CFArrayRef* out) const {
  std::vector<const void*> keys = KeysOf(catalogue_);
  // The array retains the names, so it stays valid if the catalogue changes or goes away. *out is
  // written only on success.
  const CFArrayRef list = CFArrayCreate(nullptr, keys.data(), CFIndex(keys.size()), &kCFTypeArrayCallBacks);
  if (!list) return memFullErr;
  *out = list;
  return 0;
}

SInt32 NEGCPF_XML_Rep::getAllProfilesForBrandName(CFStringRef brand, CFArrayRef* out) const {
  const CFDictionaryRef b = brandDictionary(brand);
  if (!b) return kNegCatBrandUnknown;
  std::vector<CFDictionaryRef> entries = Entries(b);
  const CFArrayRef list = CFArrayCreate(nullptr, reinterpret_cast<const void**>(entries.data()),
                                        CFIndex(entries.size()), &kCFTypeArrayCallBacks);
  if (!list) return kNegCatBrandUnknown;
  *out = list;
  return 0;
}

SInt32 NEGCPF_XML_Rep::getAllKeysForBrand(CFStringRef brand, CFArrayRef* out) const {
  const CFDictionaryRef b = brandDictionary(brand);
  if (!b) return kNegCatBrandUnknown;
  // The keys of a brand are the film table file names, not the film types.
  std::vector<const void*> keys = KeysOf(b);
  const CFArrayRef list = CFArrayCreate(nullptr, keys.data(), CFIndex(keys.size()), &kCFTypeArrayCallBacks);
  if (!list) return kNegCatBrandUnknown;
  *out = list;
  return 0;
}

namespace {

// Walks a brand's entries in order: each entry goes to visit(entry), which
// returns false to stop.
template <class Visit>
bool WalkBrand(CFDictionaryRef brand, Visit visit) {
  // False means only that there is no brand dictionary. A walk that was stopped early or found no
  // entries still returns true.
  if (!brand) return false;
  for (CFDictionaryRef entry : Entries(brand))
    if (!visit(entry)) break;
  return true;
}

// Lists each film type of the brand once. With userOnly, entries whose path carries the factory
// mark are passed over, but their type still appears if a user table has it too.
SInt32 FilmTypes(CFDictionaryRef brand, bool userOnly, CFArrayRef* out) {
  const CFOwned<CFMutableArrayRef> list(NewArray());
  if (!brand || !list) return kNegCatBrandUnknown;
  WalkBrand(brand, [&](CFDictionaryRef entry) {
    const CFStringRef type = StringValue(entry, kFilmTypeKey);
    // This test is exact, unlike SameFilmType: "Color Negative 100" and "color negative 100" are
    // listed as two types.
    if (!type || CFArrayContainsValue(list.get(), CFRangeMake(0, CFArrayGetCount(list.get())), type)) return true;
    if (userOnly) {
      const CFStringRef path = StringValue(entry, kPathKey);
      // The mark is looked for anywhere in the path, folders included, and with case. An entry
      // without a path counts as the user's.
      if (path && CFStringFind(path, kFactoryMark, 0).location != kCFNotFound) return true;
    }
    CFArrayAppendValue(list.get(), type);
    return true;
  });
  *out = CFArrayCreateCopy(nullptr, list.get());
  return *out ? 0 : kNegCatBrandUnknown;
}

}  // namespace

SInt32 NEGCPF_XML_Rep::getProfileFilmTypesForBrand(CFStringRef brand, CFArrayRef* out) const {
  return FilmTypes(brandDictionary(brand), false, out);
}

SInt32 NEGCPF_XML_Rep::getProfileFilmTypesForBrand_ButFactory(CFStringRef brand, CFArrayRef* out) const {
  return FilmTypes(brandDictionary(brand), true, out);
}

SInt32 NEGCPF_XML_Rep::get_ISOS_GivenFilmBrandAndType(CFStringRef brand, CFStringRef filmType,
                                                      CFArrayRef* out) const {
  const CFOwned<CFMutableArrayRef> list(NewArray());
  if (!list || !WalkBrand(brandDictionary(brand), [&](CFDictionaryRef entry) {
        const CFNumberRef iso = NumberValue(entry, kISOKey);
        if (iso && SameFilmType(StringValue(entry, kFilmTypeKey), filmType))
          CFArrayAppendValue(list.get(), iso);
        return true;
      }))
    return kNegCatBrandUnknown;
  *out = CFArrayCreateCopy(nullptr, list.get());
  return *out ? 0 : kNegCatBrandUnknown;
}

// Takes the first matching entry that has a color temperature. When none has, the result is still
// 0 and *out is left alone, so the caller should set it to null beforehand.
SInt32 NEGCPF_XML_Rep::get_COLORTEMP_GivenFilmBrandAndType(CFStringRef brand, CFStringRef filmType,
                                                           CFNumberRef* out) const {
  const bool known = WalkBrand(brandDictionary(brand), [&](CFDictionaryRef entry) {
    SInt32 kelvin = 0;
    if (!SameFilmType(StringValue(entry, kFilmTypeKey), filmType) || !IntValue(entry, kBrandColorTempKey, &kelvin))
      return true;
    *out = Int32(kelvin);
    return false;
  });
  return known ? 0 : kNegCatBrandUnknown;
}

SInt32 NEGCPF_XML_Rep::get_AllProfilePathsForBrandName(CFStringRef brand, CFArrayRef* out) const {
  const CFOwned<CFMutableArrayRef> list(NewArray());
  if (!list || !WalkBrand(brandDictionary(brand), [&](CFDictionaryRef entry) {
        if (const CFStringRef path = StringValue(entry, kPathKey)) CFArrayAppendValue(list.get(), path);
        return true;
      }))
    return kNegCatBrandUnknown;
  *out = CFArrayCreateCopy(nullptr, list.get());
  return *out ? 0 : kNegCatBrandUnknown;
}

// Searches brand after brand for the entry with this index. Each out parameter may be null if not
// wanted; the others receive a retained reference, or null where the entry lacks the value. None
// is written when the index is not found.
SInt32 NEGCPF_XML_Rep::getProfileInfoFromIndex(SInt32 index, CFStringRef* brand, CFStringRef* filmType,
                                               CFNumberRef* iso, CFNumberRef* colorTemp, CFStringRef* path) const {
  CFArrayRef brands = nullptr;
  if (const SInt32 err = getAllBrandNames(&brands)) return err;
  // Releases the list of names on every way out, which is why the brand name handed back is
  // retained separately.
  const CFOwned<CFArrayRef> owned(brands);
  for (CFIndex i = 0; i < CFArrayGetCount(brands); ++i) {
    const auto name = static_cast<CFStringRef>(CFArrayGetValueAtIndex(brands, i));
    CFDictionaryRef found = nullptr;
    WalkBrand(brandDictionary(name), [&](CFDictionaryRef entry) {
      SInt32 value = 0;
      if (IntValue(entry, kIndexKey, &value) && value == index) found = entry;
      // Ends the walk within this brand at the first hit; the loop over the brands returns soon
      // after.
      return !found;
    });
    if (!found) continue;
    auto copy = [](CFTypeRef v) { return v ? CFRetain(v) : nullptr; };
    if (brand) *brand = static_cast<CFStringRef>(CFRetain(name));
    if (filmType) *filmType = static_cast<CFStringRef>(copy(StringValue(found, kFilmTypeKey)));
    if (iso) *iso = static_cast<CFNumberRef>(copy(NumberValue(found, kISOKey)));
    if (colorTemp) *colorTemp = static_cast<CFNumberRef>(copy(NumberValue(found, kBrandColorTempKey)));
    if (path) *path = static_cast<CFStringRef>(copy(StringValue(found, kPathKey)));
    return 0;
  }
  return kNegCatNotFound;
}

SInt32 NEGCPF_XML_Rep::getProfileIndex(SInt32* index, CFStringRef brand, CFStringRef filmType, SInt32 iso) const {
  // A known brand without a matching film returns 0 with -1 here, so callers must look at the
  // index and not just at the result, as StoreUserFilmTable does.
  if (index) *index = -1;
  const CFDictionaryRef b = brandDictionary(brand);
  if (!b) return kNegCatBrandUnknown;
  SInt32 result = 0;
  WalkBrand(b, [&](CFDictionaryRef entry) {
    const CFStringRef type = StringValue(entry, kFilmTypeKey);
    SInt32 speed = 0;
    if (!SameFilmType(type, filmType) || !IntValue(entry, kISOKey, &speed) || speed != iso)
      return true;
    SInt32 found = -1;
    // The entry fits but has no usable index. The walk ends all the same, and the caller gets an
    // error instead of a later match.
    if (!IntValue(entry, kIndexKey, &found)) result = kNegCatNotFound;
    if (index && !result) *index = found;
    return false;
  });
  return result;
}

SInt32 NEGCPF_XML_Rep::writeNEGCPF_XML_To_File(CFURLRef url) const {
  const CFOwned<CFDataRef> xml(CFPropertyListCreateXMLData(nullptr, catalogue_));
  if (!xml) return memFullErr;
  SInt32 err = 0;
  // Should the write fail without setting an error code, -1 is returned so that the failure does
  // not read as success.
  return CFURLWriteDataAndPropertiesToResource(url, xml.get(), nullptr, &err) ? 0 : (err ? err : -1);
}

// The caller owns the returned catalogue and must delete it.
NEGCPF_XML_Rep* NewNegFilmCatalogue() {
  auto catalogue = std::make_unique<NEGCPF_XML_Rep>();
  if (!catalogue->getInternalRep()) return nullptr;
  const SInt16 count = NEGCFPM_GetFilmProfileNumber();
  // Results are ignored, so a profile that cannot be read or repeats a file name within its brand
  // is skipped and the rest still load. Each entry keeps its position in the profile list as it
  // stands now.
  for (SInt16 i = 0; i < count; ++i) catalogue->addProfile(i);
  return catalogue.release();
}
