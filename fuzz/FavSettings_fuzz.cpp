// SPDX-License-Identifier: GPL-3.0-or-later
// The negative-film favourites file: whatever it holds, at most twelve
// favourites are read, each readable by its name, and what is saved reads
// back as the same favourites.

#include <glimmerset/FavSettings.h>

#include "FuzzSupport.h"

namespace {

struct Held {
  CFTypeRef ref;
  ~Held() { CFRelease(ref); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("favourites.plist", data, size);
  FSRef file{};
  if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &file, nullptr) != noErr)
    fuzz::Broken("no reference for the input");
  CCPF_FavSettings_XML_Rep favs(&file);
  if (favs.getFavSettingsCount() > kMaxFavorites) fuzz::Broken("more than twelve favourites");
  CFArrayRef names = nullptr;
  if (favs.getFavSettingsName(&names) != 0) fuzz::Broken("no names");
  const Held heldNames{names};
  if (CFArrayGetCount(names) != favs.getFavSettingsCount()) fuzz::Broken("names and count disagree");
  if (favs.saveFavSettings() != 0) fuzz::Broken("the favourites were not saved");
  CCPF_FavSettings_XML_Rep back(&file);
  if (back.getFavSettingsCount() != favs.getFavSettingsCount()) fuzz::Broken("saved favourites read back fewer");
  for (CFIndex i = 0; i < CFArrayGetCount(names); ++i) {
    const auto name = static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, i));
    SInt32 index = -1, temp = -1, index2 = -2, temp2 = -2;
    favs.getFavSetting(name, &index, &temp);
    back.getFavSetting(name, &index2, &temp2);
    if (index != index2 || temp != temp2) fuzz::Broken("a favourite read back changed");
  }
  return 0;
}
