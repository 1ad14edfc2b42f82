// SPDX-License-Identifier: GPL-3.0-or-later
// The ruler's colour picker and colour-icon recolouring.
#include <utilkit/ColorPickMgr.h>

#include <utilkit/ColorIconTables.h>

#include <toolbox/ColorPicker.h>

#include <cstring>

namespace {

// Shows the system colour picker starting from the caller's colour, and passes icon recolouring on
// to the colour-table code.
constexpr char kPrompt[] = "Choose a New Color:";
// The edit menu the picker's fields would use: menu 130 and its items.
constexpr PickerMenuItemInfo kEditMenu{130, 1, 3, 4, 5, 6};

}  // namespace

OSErr QPColorPickMgr::DoGetColorDlg(RGBColor* color, SInt32 flags, SInt32 pickerType) {
  if (!color) return paramErr;
  ColorPickerInfo info{};
  info.theColor.profile = nullptr;
  info.theColor.color.rgb = CMRGBColor{color->red, color->green, color->blue};
  info.dstProfile = nullptr;
  info.flags = UInt32(flags);
  info.placeWhere = kCenterOnMainScreen;
  // The origin counts only for a picker placed at a given point, not for a centred one.
  info.dialogOrigin = Point{0, 0};
  info.pickerType = OSType(pickerType);
  // The prompt is a Pascal string: the length byte, here 19, comes first and the terminating zero
  // is left out.
  info.prompt[0] = UInt8(sizeof kPrompt - 1);
  std::memcpy(info.prompt + 1, kPrompt, sizeof kPrompt - 1);
  info.mInfo = kEditMenu;
  const RGBColor start = *color;
  const OSErr err = PickColor(&info);
  // Cancelling can return noErr too, so newColorChosen must also be set before the caller's colour
  // changes.
  if (err == noErr && info.newColorChosen) {
    const CMRGBColor& chosen = info.theColor.color.rgb;
    *color = RGBColor{chosen.red, chosen.green, chosen.blue};
  } else {
    *color = start;
  }
  return err;
}

OSErr QPColorPickMgr::ChangeCIconIXColor(Handle icon, SInt16 index, const RGBColor* color) {
  return SetCIconTableColor(icon, index, color);
}
