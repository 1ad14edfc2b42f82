// SPDX-License-Identifier: GPL-3.0-or-later
// Color Picker: lets the user choose a colour in a modal dialog.
//
// The picker is a dialog with the prompt, the red, green and blue
// components as numbers from 0 to 65535 in edit fields that take digits
// only, a swatch showing the starting colour (left) beside the colour the
// fields give (right), and OK (item 1, the default) and Cancel (item 2, also
// Escape) buttons. It runs with ModalDialog (Dialogs.h), so a test drives it
// by typing into the fields and pressing Return, or answers it at once with
// TBUITestAnswerColorPicker (UITestDriver.h); every picker is recorded as a
// kTBEffectColorPicker effect whose text is the prompt.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/Events.h>
#include <toolbox/QuickDraw.h>

// Where the picker opens: at the origin given (global top-left of its
// content), or centred on the main screen (the deepest screen is the main
// screen here).
using DialogPlacementSpec = SInt16;
enum : DialogPlacementSpec { kAtSpecifiedOrigin = 0, kDeepestColorScreen = 1, kCenterOnMainScreen = 2 };

struct CMRGBColor {
  UInt16 red;
  UInt16 green;
  UInt16 blue;
};
union CMColor {
  CMRGBColor rgb;
};
// Colour-matching profiles are not used by this picker; the fields stay null.
using CMProfileHandle = Handle;
struct PMColor {
  CMProfileHandle profile;
  CMColor color;
};

// The edit menu the picker would use for its fields (kept, not used here).
struct PickerMenuItemInfo {
  SInt16 editMenuID;
  SInt16 undoItem;
  SInt16 cutItem;
  SInt16 copyItem;
  SInt16 pasteItem;
  SInt16 clearItem;
};

using UserEventProcPtr = Boolean (*)(EventRecord* event);
using UserEventUPP = UserEventProcPtr;
using ColorChangedProcPtr = void (*)(long userData, PMColor* newColor);
using ColorChangedUPP = ColorChangedProcPtr;

// A request to PickColor. The event and colour-changed procedures, the flags
// and the picker type are accepted and not used.
struct ColorPickerInfo {
  PMColor theColor;  // in: the starting colour; out: the chosen one
  CMProfileHandle dstProfile;
  UInt32 flags;
  DialogPlacementSpec placeWhere;
  Point dialogOrigin;
  OSType pickerType;
  UserEventUPP eventProc;
  ColorChangedUPP colorProc;
  long colorProcData;
  Str255 prompt;
  PickerMenuItemInfo mInfo;
  Boolean newColorChosen;  // out: OK was pressed
  SInt8 filler;
};

// Runs the picker from inColor at where (global; (0, 0): centred on the
// main screen). True and the chosen colour in outColor for OK; false and
// outColor = inColor for Cancel.
Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* inColor, RGBColor* outColor);
// Runs the picker for the request: noErr, with newColorChosen and the
// colour set as for GetColor (paramErr for no request, memFullErr when the
// dialog cannot be made).
OSErr PickColor(ColorPickerInfo* theColorInfo);
