// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of the scanner model's negative-film profiles: an in-memory
// property-list index by film brand that the film popups are filled from and
// that turns a brand, film type and ISO selection into a profile index of the
// profile manager's table (NegFilmProfiles.h).
//
// catalogue dictionary: brand -> brand dictionary
// brand dictionary:     profile key -> profile entry
// profile entry:        "BRANDFILMTYPES" film type, "BRANDISO" ISO,
//                       "BRANDCOLORTEMP" kelvin, "BRANDFILEPATH" path,
//                       "BRANDINDEX" profile index
//
// The profile key is the film table's file name, which stays the same when
// the table is enumerated again after a user film table was saved; the
// index is a value of the entry. Every array, string and number handed out
// is new and released by the caller. The catalogue never sorts: lists come
// in the order the profiles were added.
#pragma once

#include <toolbox/CoreFoundation.h>

enum : SInt32 {
  kNegCatNoBrand = -100000,
  kNegCatDuplicate = -100001,
  kNegCatBrandUnknown = -100002,
  kNegCatNotFound = -100003,
};

class NEGCPF_XML_Rep {
 public:
  NEGCPF_XML_Rep();
  // Holds the same brand dictionaries; the two stay independent, as a brand
  // dictionary is replaced, never changed, when a profile is added.
  NEGCPF_XML_Rep(const NEGCPF_XML_Rep& other);
  ~NEGCPF_XML_Rep();
  NEGCPF_XML_Rep& operator=(const NEGCPF_XML_Rep&) = delete;

  CFMutableDictionaryRef getInternalRep() const { return catalogue_; }

  // Adds profile `index` of the profile manager's table: 0, kNegCatDuplicate,
  // kNegCatNoBrand, or kNegCatNotFound for an index the table does not hold.
  SInt32 addProfile(SInt32 index);
  SInt32 addProfileToDictionary(CFStringRef brand, CFStringRef filmType, CFNumberRef iso, CFNumberRef colorTemp,
                                CFStringRef path, CFNumberRef index, CFStringRef key);

  SInt32 getAllBrandNames(CFArrayRef* out) const;
  SInt32 getAllProfilesForBrandName(CFStringRef brand, CFArrayRef* out) const;
  SInt32 getAllKeysForBrand(CFStringRef brand, CFArrayRef* out) const;
  // Distinct film types (exact comparison); _ButFactory lists only those
  // carried by a user profile (a path without "negfilm").
  SInt32 getProfileFilmTypesForBrand(CFStringRef brand, CFArrayRef* out) const;
  SInt32 getProfileFilmTypesForBrand_ButFactory(CFStringRef brand, CFArrayRef* out) const;
  // Film types compared ignoring case; ISO duplicates stay.
  SInt32 get_ISOS_GivenFilmBrandAndType(CFStringRef brand, CFStringRef filmType, CFArrayRef* out) const;
  // The first matching profile's value; *out untouched when none matches.
  SInt32 get_COLORTEMP_GivenFilmBrandAndType(CFStringRef brand, CFStringRef filmType, CFNumberRef* out) const;
  SInt32 get_AllProfilePathsForBrandName(CFStringRef brand, CFArrayRef* out) const;
  // Outputs may be null. 0, or kNegCatNotFound with no output made.
  SInt32 getProfileInfoFromIndex(SInt32 index, CFStringRef* brand, CFStringRef* filmType, CFNumberRef* iso,
                                 CFNumberRef* colorTemp, CFStringRef* path) const;
  // The first profile of the brand whose film type (ignoring case, as the
  // ISO list gathers it) and ISO are these, each compared with its own
  // value: 0 with *index set, or -1 in *index when none is;
  // kNegCatBrandUnknown for a brand not held.
  SInt32 getProfileIndex(SInt32* index, CFStringRef brand, CFStringRef filmType, SInt32 iso) const;
  // The whole catalogue as an XML property list, replacing the file whole;
  // the write's error code (0 success).
  SInt32 writeNEGCPF_XML_To_File(CFURLRef url) const;

 private:
  CFDictionaryRef brandDictionary(CFStringRef brand) const;

  CFMutableDictionaryRef catalogue_;
};

// A catalogue of every profile of the profile manager's table, in index
// order; null when memory runs out.
NEGCPF_XML_Rep* NewNegFilmCatalogue();
