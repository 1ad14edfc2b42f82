// SPDX-License-Identifier: GPL-3.0-or-later
// Favourite negative-film settings: up to twelve named pairs of a film
// profile index and a colour temperature, kept as an XML property list
//   root dictionary: name -> { "FAVORITE_PROFILE_INDEX": integer,
//                              "FAVORITE_CUSTOMCOLORTEMP": integer }
// in a file the caller names (an existing file; it may be empty).
#pragma once

#include <toolbox/CFPropertyList.h>
#include <toolbox/Files.h>

constexpr CFIndex kMaxFavorites = 12;

class CCPF_FavSettings_XML_Rep {
 public:
  // Reads the file: its well-formed favourites, or none.
  explicit CCPF_FavSettings_XML_Rep(const FSRef* file);
  // Drops unsaved changes.
  ~CCPF_FavSettings_XML_Rep();
  CCPF_FavSettings_XML_Rep(const CCPF_FavSettings_XML_Rep&) = delete;
  CCPF_FavSettings_XML_Rep& operator=(const CCPF_FavSettings_XML_Rep&) = delete;

  // The file parsed as it stands (caller releases), or null when it cannot
  // be read or is no property list.
  CFPropertyListRef readFavSettings() const;
  // 0, or fnfErr for no name, a name held already or twelve favourites held.
  OSStatus addFavSetting(CFStringRef name, SInt32 profileIndex, SInt32 colorTemp);
  // Outputs unchanged for a name not held.
  void getFavSetting(CFStringRef name, SInt32* profileIndex, SInt32* colorTemp) const;
  void removeFavSetting(CFStringRef name);
  // A new array of the names, case-insensitive and numeric order; 0 or memFullErr.
  OSStatus getFavSettingsName(CFArrayRef* out) const;
  CFIndex getFavSettingsCount() const;
  // Replaces the file whole (a temporary renamed over it): 0 or the error.
  OSStatus saveFavSettings() const;

 private:
  CFMutableDictionaryRef favorites_;
  FSRef file_;
};

// The order of favourite names: case-insensitive, localized and numeric.
CFComparisonResult CompareFavoriteNames(const void* a, const void* b, void* context);
