// The colour picker of the preview window's rulers, and recolouring one
// entry of a colour icon's table to show the colour picked.
#pragma once

#include <toolbox/QuickDraw.h>

// A colour icon: a 'cicn' resource's handle, its block a big-endian image
// of the stored record. Offsets: the pixel map (0, 50 bytes); the mask bit
// map (50, 14 bytes; row bytes at 54, bounds bottom at 60); the icon bit map
// (64, 14 bytes; row bytes at 68, bottom at 74); a 4-byte data handle (78);
// from 82 the mask data (row bytes x bottom), the bit-map data (likewise)
// and the colour table (32-bit seed, 16-bit flags, 16-bit entry count minus
// one, then 8-byte entries: value, red, green, blue).
using CIconHandle = Handle;

// The class holds no data; construct it on the stack where needed.
class QPColorPickMgr {
 public:
  // Shows the colour picker ("Choose a New Color:", centred on the main
  // screen) starting from *color with the caller's picker flags and type.
  // *color becomes the colour chosen when the picker succeeds and a new
  // colour was chosen, else it keeps the starting colour. The picker's
  // status (paramErr for a null colour).
  OSErr DoGetColorDlg(RGBColor* color, SInt32 flags, SInt32 pickerType);
  // Stores *color in entry `index` of the icon's colour table (its value
  // field is kept) and gives the table a fresh seed so cached colour
  // translations are rebuilt. The block's state (locked, purgeable) is as
  // it was on return. noErr; paramErr for a null argument, an index outside
  // 0 to the table's count-minus-one field, or a table that does not lie
  // within the block (nothing changed); the Resource Manager's status when
  // the icon's data cannot be loaded.
  OSErr ChangeCIconIXColor(CIconHandle icon, SInt16 index, const RGBColor* color);
};
