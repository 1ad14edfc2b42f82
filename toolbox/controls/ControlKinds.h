// The kinds of controls: one factory per kind, selected by the resource ID
// part of the procID (ControlKinds.cpp), and what several kinds share.
#pragma once

#include "ControlRecord.h"

#include <toolbox/Menus.h>

#include <memory>

// variation: the procID's low four bits.
using ControlFactory = std::unique_ptr<ControlDefinition> (*)(ControlRef c, SInt16 variation);

std::unique_ptr<ControlDefinition> MakeButton(ControlRef c, SInt16 variation);  // push, check box, radio
std::unique_ptr<ControlDefinition> MakeBevelButton(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakePopupButton(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeScrollBar(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeSlider(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeLittleArrows(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeProgressBar(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeGroupBox(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeUserPane(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeEditText(ControlRef c, SInt16 variation);
std::unique_ptr<ControlDefinition> MakeStaticText(ControlRef c, SInt16 variation);

// The menu of a pop-up or bevel button made with a menu ID: the installed
// menu of that ID, else the one its 'MENU' resource makes, which is then
// installed among the pop-up menus and stays there for every control that
// names it. Null for ID 0 or a missing resource.
MenuRef LoadControlMenu(MenuID menuID);
// The menu when it is still a live menu, else null.
inline MenuRef LiveMenu(MenuRef menu) { return IsValidMenu(menu) ? menu : nullptr; }

// Runs the menu below or over a control: item popUpItem at the local point
// topLeft of the control's window; the chosen item, 0 for none.
MenuItemIndex RunControlMenu(ControlRef c, MenuRef menu, Point topLeft, SInt16 popUpItem);
