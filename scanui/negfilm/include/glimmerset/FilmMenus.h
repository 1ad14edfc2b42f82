// SPDX-License-Identifier: GPL-3.0-or-later
// The three popups that choose a negative film (brand, film type, ISO
// speed), filled from a catalogue (NegFilmCatalogue.h). The negative scan
// settings window, the film type dialog and the save dialog of the
// film-table editor each bind these to their own popups.
#pragma once

#include <glimmerset/NegFilmCatalogue.h>

#include <toolbox/Controls.h>

struct FilmPopups {
  ControlRef brand = nullptr;
  ControlRef type = nullptr;
  ControlRef iso = nullptr;
};

// A new empty menu `id` given to the popup (owned by the caller), or null.
MenuRef GivePopupMenu(ControlRef popup, MenuID id);
// The popup's menu (null for a control without one).
MenuRef PopupMenuOf(ControlRef popup);
// The selected item's text as a string (null when it has none), the
// caller releases it.
CFStringRef CopySelectedItemText(ControlRef popup);

// Every brand name; the popup's value is kept within the new count.
void buildFilmBrandsMenu(ControlRef popup, const NEGCPF_XML_Rep& catalogue);
// The film types of the brand selected in brandPopup, item 1 selected; a
// brand the catalogue does not hold leaves the old items.
void buildFilmTypesMenu(ControlRef popup, ControlRef brandPopup, const NEGCPF_XML_Rep& catalogue);
// The ISO speeds of the selected brand and film type, item 1 selected.
void buildFilmISOMenu(ControlRef popup, ControlRef typePopup, ControlRef brandPopup, const NEGCPF_XML_Rep& catalogue);
// "100" to "3200", the speeds a film table can be saved under.
void buildFilmConstISOMenu(ControlRef popup);

// Selects the item whose text equals text exactly: 0, or -1 (value kept).
SInt32 SetMenuItemByString(ControlRef popup, const char* text);
SInt32 SetMenuItemByNumber(ControlRef popup, UInt16 number);

// Fills the three popups and selects the profile's brand, film type and ISO
// (ignoring case): 0, or the catalogue's code when it does not hold the
// profile (only the brand popup is rebuilt then).
SInt32 SelectFilmProfile(const FilmPopups& popups, const NEGCPF_XML_Rep& catalogue, SInt32 index);
// The profile index of the three selections, -1 when no profile matches.
SInt32 FilmProfileOfSelection(const FilmPopups& popups, const NEGCPF_XML_Rep& catalogue);
