// SPDX-License-Identifier: GPL-3.0-or-later
// The film selection popups (FilmMenus.h).
#include <glimmerset/FilmMenus.h>

#include "CFSupport.h"

#include <toolbox/Menus.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using negfilm::CFHeld;
using negfilm::NewMacRomanString;

// Deletes from the end and reads the count again each time, so no item has to be renumbered along
// the way.
void EmptyMenu(MenuRef menu) {
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, CountMenuItems(menu));
}

// Appends one item showing text literally (no metacharacters).
void AppendLiteral(MenuRef menu, CFStringRef text) {
  Str255 p{};
  // Text that does not fit or has no Mac Roman form becomes an empty item. The item is still
  // added, so menu positions keep matching list positions.
  if (!CFStringGetPascalString(text, p, sizeof p, kCFStringEncodingMacRoman)) p[0] = 0;
  // AppendMenu treats characters such as ; ( and / as commands, while SetMenuItemText takes them
  // as they are. So a blank goes in first and is then renamed; the count taken before appending
  // gives its number, at + 1.
  const UInt16 at = CountMenuItems(menu);
  static const unsigned char kPlaceholder[] = {1, ' '};
  AppendMenu(menu, kPlaceholder);
  SetMenuItemText(menu, MenuItemIndex(at + 1), p);
}

// The popup refilled with the list's texts (strings, or numbers as decimal
// text); value 1 unless keepValue.
void Refill(ControlRef popup, CFArrayRef list, bool keepValue) {
  // A popup without a menu is left alone. The list may mix strings and numbers, since each element
  // is checked for its own type.
  MenuRef menu = PopupMenuOf(popup);
  if (!menu) return;
  EmptyMenu(menu);
  const CFIndex n = CFArrayGetCount(list);
  for (CFIndex i = 0; i < n; ++i) {
    const CFTypeRef v = CFArrayGetValueAtIndex(list, i);
    if (CFGetTypeID(v) == CFNumberGetTypeID()) {
      SInt32 number = 0;
      CFNumberGetValue(static_cast<CFNumberRef>(v), kCFNumberSInt32Type, &number);
      char text[16];
      std::snprintf(text, sizeof text, "%d", int(number));
      const CFHeld s(NewMacRomanString(text));
      AppendLiteral(menu, static_cast<CFStringRef>(s.ref));
    } else {
      AppendLiteral(menu, static_cast<CFStringRef>(v));
    }
  }
  // Read before the limits change, because a control may pull its value into a new range. With
  // keepValue, item 5 of a list that now has three items becomes item 3.
  const SInt32 value = GetControl32BitValue(popup);
  SetControl32BitMinimum(popup, 1);
  SetControl32BitMaximum(popup, SInt32(n));
  if (!keepValue)
    SetControl32BitValue(popup, 1);
  else
    SetControl32BitValue(popup, value > n ? SInt32(n) : value);
}

// Selects the first item equal to text ignoring case; false when none is.
bool SelectIgnoringCase(ControlRef popup, CFStringRef text) {
  // The first match wins, and without one the popup keeps its value. Only the selection changes;
  // drawing is left to the caller.
  MenuRef menu = PopupMenuOf(popup);
  if (!menu || !text) return false;
  for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
    Str255 item{};
    GetMenuItemText(menu, i, item);
    const CFHeld s(CFStringCreateWithPascalString(nullptr, item, kCFStringEncodingMacRoman));
    if (s.ref && CFStringCompare(static_cast<CFStringRef>(s.ref), text, kCFCompareCaseInsensitive) == kCFCompareEqualTo) {
      SetControl32BitValue(popup, i);
      return true;
    }
  }
  return false;
}

}  // namespace

MenuRef GivePopupMenu(ControlRef popup, MenuID id) {
  MenuRef menu = NewMenu(id, reinterpret_cast<ConstStr255Param>("\0"));
  // The control takes the menu handle by address, so the size given is that of the handle and not
  // of the menu.
  if (popup && menu) SetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu);
  return menu;
}

MenuRef PopupMenuOf(ControlRef popup) {
  MenuRef menu = nullptr;
  // A null control and one that holds no menu give the same answer, so callers need only test the
  // result for null.
  if (!popup || GetControlData(popup, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr)
    return nullptr;
  return menu;
}

CFStringRef CopySelectedItemText(ControlRef popup) {
  MenuRef menu = PopupMenuOf(popup);
  const SInt32 value = popup ? GetControl32BitValue(popup) : 0;
  // Control values count from 1 and can be stale after a menu has been refilled, so both ends are
  // checked before the item is read. The caller releases the returned string.
  if (!menu || value < 1 || value > CountMenuItems(menu)) return nullptr;
  Str255 item{};
  GetMenuItemText(menu, MenuItemIndex(value), item);
  return CFStringCreateWithPascalString(nullptr, item, kCFStringEncodingMacRoman);
}

void buildFilmBrandsMenu(ControlRef popup, const NEGCPF_XML_Rep& catalogue) {
  MenuRef menu = PopupMenuOf(popup);
  if (!menu) return;
  // Clears the old brands before asking the catalogue, so a failed lookup leaves an empty menu.
  // The type and speed menus instead keep their items when their lookup fails.
  EmptyMenu(menu);
  CFArrayRef brands = nullptr;
  if (catalogue.getAllBrandNames(&brands) == 0) {
    const CFHeld held(brands);
    // Keeps the chosen position, since the brand list depends on no other popup. Types and speeds
    // go back to item 1, because an old position means nothing in another brand's list.
    Refill(popup, brands, true);
  }
  Draw1Control(popup);
}

void buildFilmTypesMenu(ControlRef popup, ControlRef brandPopup, const NEGCPF_XML_Rep& catalogue) {
  // Works from the brand popup's current text, so the brand must be filled and selected before
  // this runs.
  const CFHeld brand(CopySelectedItemText(brandPopup));
  CFArrayRef types = nullptr;
  if (brand.ref && catalogue.getProfileFilmTypesForBrand(static_cast<CFStringRef>(brand.ref), &types) == 0) {
    const CFHeld held(types);
    Refill(popup, types, false);
  }
  if (popup) Draw1Control(popup);
}

void buildFilmISOMenu(ControlRef popup, ControlRef typePopup, ControlRef brandPopup, const NEGCPF_XML_Rep& catalogue) {
  // Needs both earlier choices, which makes this the last of the three popups to build: brand,
  // type, then speed.
  const CFHeld brand(CopySelectedItemText(brandPopup)), type(CopySelectedItemText(typePopup));
  CFArrayRef speeds = nullptr;
  if (brand.ref &&
      catalogue.get_ISOS_GivenFilmBrandAndType(static_cast<CFStringRef>(brand.ref), static_cast<CFStringRef>(type.ref),
                                               &speeds) == 0) {
    const CFHeld held(speeds);
    Refill(popup, speeds, false);
  }
  if (popup) Draw1Control(popup);
}

void buildFilmConstISOMenu(ControlRef popup) {
  static const SInt32 kSpeeds[] = {100, 160, 200, 400, 800, 1600, 3200};
  const void* values[7];
  CFNumberRef numbers[7];
  // Each number is kept twice: values feeds the array constructor, and numbers keeps the typed
  // reference for releasing. The array retains its elements, so the loop below can drop these
  // references while the list stays valid.
  for (int i = 0; i < 7; ++i) values[i] = numbers[i] = CFNumberCreate(nullptr, kCFNumberSInt32Type, &kSpeeds[i]);
  const CFHeld list(CFArrayCreate(nullptr, values, 7, &kCFTypeArrayCallBacks));
  for (CFNumberRef n : numbers) CFRelease(n);
  if (list.ref) Refill(popup, static_cast<CFArrayRef>(list.ref), false);
  if (popup) Draw1Control(popup);
}

// Unlike the catalogue selection, this compares bytes exactly, so case matters. It returns 0 when
// an item was selected, and -1 with the selection unchanged when none fits.
SInt32 SetMenuItemByString(ControlRef popup, const char* text) {
  MenuRef menu = PopupMenuOf(popup);
  if (!menu || !text) return -1;
  // A menu item holds at most 255 characters, so nothing beyond that could be compared.
  const size_t n = strnlen(text, 255);
  for (SInt32 i = GetControl32BitMinimum(popup); i <= GetControl32BitMaximum(popup); ++i) {
    // The control's limits may not agree with the menu, so positions the menu does not have are
    // skipped.
    if (i < 1 || i > CountMenuItems(menu)) continue;
    Str255 item{};
    GetMenuItemText(menu, MenuItemIndex(i), item);
    if (item[0] == n && std::memcmp(item + 1, text, n) == 0) {
      SetControl32BitValue(popup, i);
      return 0;
    }
  }
  return -1;
}

SInt32 SetMenuItemByNumber(ControlRef popup, UInt16 number) {
  // The largest 16-bit number, 65535, needs five digits and a terminator, which fits in eight.
  char text[8];
  std::snprintf(text, sizeof text, "%d", int(number));
  return SetMenuItemByString(popup, text);
}

// Goes from brand to type to speed, selecting in each popup before filling the next, because the
// next list is looked up from the text now selected. Swapping a select and a build would fill the
// following popup for the wrong film.
SInt32 SelectFilmProfile(const FilmPopups& popups, const NEGCPF_XML_Rep& catalogue, SInt32 index) {
  buildFilmBrandsMenu(popups.brand, catalogue);
  CFStringRef brand = nullptr, type = nullptr;
  CFNumberRef iso = nullptr;
  // On an unknown index the brand menu has already been rebuilt, but the type and speed popups are
  // untouched and the catalogue's error is returned.
  if (const SInt32 err = catalogue.getProfileInfoFromIndex(index, &brand, &type, &iso, nullptr, nullptr)) return err;
  // The catalogue hands over references that must be released here; the holders do so on each way
  // out below.
  const CFHeld b(brand), t(type);
  const CFHeld i(iso);
  SelectIgnoringCase(popups.brand, brand);
  buildFilmTypesMenu(popups.type, popups.brand, catalogue);
  SelectIgnoringCase(popups.type, type);
  buildFilmISOMenu(popups.iso, popups.type, popups.brand, catalogue);
  SInt32 speed = 0;
  // Without a usable speed, the first item chosen by the refill stays selected.
  if (iso && CFNumberGetValue(iso, kCFNumberSInt32Type, &speed)) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(speed));
    const CFHeld s(NewMacRomanString(text));
    SelectIgnoringCase(popups.iso, static_cast<CFStringRef>(s.ref));
  }
  // Selecting happened after the builders had drawn, so the popups are drawn again to show the
  // final choice.
  for (ControlRef c : {popups.brand, popups.type, popups.iso})
    if (c) Draw1Control(c);
  return 0;
}

SInt32 FilmProfileOfSelection(const FilmPopups& popups, const NEGCPF_XML_Rep& catalogue) {
  const CFHeld brand(CopySelectedItemText(popups.brand)), type(CopySelectedItemText(popups.type)), iso(CopySelectedItemText(popups.iso));
  // A profile is identified by brand, type and speed together, so one empty popup already means
  // -1.
  if (!brand.ref || !type.ref || !iso.ref) return -1;
  char text[32] = {};
  // The buffer starts zeroed, so a failed conversion leaves no characters to parse and the speed
  // becomes 0.
  CFStringGetCString(static_cast<CFStringRef>(iso.ref), text, sizeof text, kCFStringEncodingMacRoman);
  // Stays -1 unless the catalogue writes an index, so a combination it does not set one for reads
  // the same as an incomplete selection.
  SInt32 index = -1;
  catalogue.getProfileIndex(&index, static_cast<CFStringRef>(brand.ref), static_cast<CFStringRef>(type.ref),
                            SInt32(std::strtol(text, nullptr, 10)));
  return index;
}
