// SPDX-License-Identifier: GPL-3.0-or-later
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

// Controls that take the keyboard focus as a whole (push buttons, bevel
// buttons, check boxes, radio buttons, pop-ups): Tab or Shift+Tab moves in, the next one
// moves on, and a ring in the accent colour shows where the focus is.
inline constexpr SInt16 kFocusInset = 3;  // the focus ring, inside a face
enum : SInt16 { kSpaceChar = ' ', kDownArrowChar = 31 };  // keys several kinds take

class WholeControlFocus : public ControlDefinition {
 public:
  UInt32 Features(ControlRef) const override { return kControlSupportsFocus; }
  ControlPartCode Focus(ControlRef c, ControlFocusPart part) override;

 protected:
  // The ring inside r, drawn while the control holds the focus and is active.
  void DrawFocusRing(ControlRef c, const Rect& r, double radius, const RGBColor& color) const;

 private:
  bool focused_ = false;
};

// Space presses the focused control as a click would: the part pressed
// (kControlNoPart for another key).
ControlPartCode PressByKey(ControlRef c, SInt16 charCode, ControlPartCode part);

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
