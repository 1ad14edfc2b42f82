// Layout shared by the file dialogs of the settings windows.
#pragma once

#include <toolbox/Navigation.h>

// Centres custom items first to last horizontally in the custom area
// (counted from the first custom item); their tops stay.
OSErr HandleUIItemsLayout(NavCBRec* p, short first, short last);
