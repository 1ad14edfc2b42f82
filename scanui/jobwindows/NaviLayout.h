// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and custom areas shared by the file dialogs of the settings windows.
#pragma once

#include <toolbox/Navigation.h>

// Centres custom items first to last horizontally in the custom area
// (counted from the first custom item); their tops stay.
OSErr HandleUIItemsLayout(NavCBRec* p, short first, short last);

namespace navi {

// The dialog's number of the first custom item, and custom item n.
SInt16 FirstItem(NavCBRec* p);
ControlRef CustomItem(NavCBRec* p, SInt16 n);
// Asks for the dialog's area: a larger offer is taken; a smaller one only
// when it is what was settled the previous time.
void Customize(NavCBRec* p, SInt16 width, SInt16 height);
// The first selected entry of the browser, when there is one.
bool FirstSelected(NavCBRec* p, FSSpec* entry);
bool IsFolder(const FSSpec& spec);
// The custom item a mouse-down in the dialog hit and tracked to its end; 0
// for none (a click on another control of the dialog is still tracked).
SInt16 TrackCustomClick(NavCBRec* p, const EventRecord* event);
// Update events of the framework's windows behind a dialog go to the window
// manager, so they redraw while the dialog is up.
void ForwardUpdate(NavCBRec* p, EventRecord* event);
// Adds item list id to the custom area (false without it); it stays loaded
// until ReleaseItems. One dialog at a time.
bool AddItems(NavCBRec* p, SInt16 id);
void ReleaseItems();
void SetItemFont(NavCBRec* p, SInt16 n, SInt16 font, SInt16 size, SInt16 just = teFlushDefault);
void SetItemActive(ControlRef c, bool on);

}  // namespace navi
