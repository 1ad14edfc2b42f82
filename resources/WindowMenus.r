// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's menus, shown by the menu bars inside its windows and by
// pop-up controls. The framework knows each menu by number and each item by
// its place: the scanner and view menus get their first items (scanners,
// image views) from the preview when they are built, and the preferences
// menu loses its item 13 at set-up. Layout of a 'MENU': ID, width, height,
// definition, filler, enable flags (bit 0 the menu, bit n item n), title,
// then per item its text, icon, key, mark and style.

// Settings contexts; in batch mode items 1, 2, 3 and 7 take strings 131 to 134.
resource 'MENU' (16139, "Settings context") {
  word 16139, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "New Settings…"; byte 0, 0, 0, 0;
  pstring "Open Settings…"; byte 0, 0, 0, 0;
  pstring "Save Settings…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Templates…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Show Settings File…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Close"; byte 0, 0, 0, 0;
  byte 0;
}

// Scanner commands, after the scanners the preview lists at the top.
resource 'MENU' (16135, "Scanner") {
  word 16135, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Scanner";
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Scanner Information…"; byte 0, 0, 0, 0;
  pstring "Find Scanners…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Scanner Driver Manager…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Scanner Control…"; byte 0, 0, 0, 0;
  byte 0;
}

// Item 1 shows the overview; the preview inserts one item per prescanned job after it. After these N image items: N + 2 and N + 3 zoom, N + 5 fit, N + 7 to N + 11 windows and overlays, the last the about box.
resource 'MENU' (16136, "View") {
  word 16136, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "View";
  pstring "Overview"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Zoom In"; byte 0, 0, 0, 0;
  pstring "Zoom Out"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Fit in Window"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Settings Window"; byte 0, 0, 0, 0;
  pstring "Hide Information Window"; byte 0, 0, 0, 0;
  pstring "Hide Scan Jobs Window"; byte 0, 0, 0, 0;
  pstring "Hide Tag Windows"; byte 0, 0, 0, 0;
  pstring "Hide Markers"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "About the Scanner Software…"; byte 0, 0, 0, 0;
  byte 0;
}

// Preferences; item 13 is removed at set-up, so More Preferences is item 13 and Default Preferences item 15.
// The set-up adds Shift to the keys of items 4, 5, 8 and 9: Ctrl+Shift+M, K, O and P, letters no other
// menu of the framework or the host takes. More Preferences is Ctrl+comma.
resource 'MENU' (16137, "Preferences") {
  word 16137, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Preferences";
  pstring "Units and Rulers"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Color Management…"; byte 0, 0x4D, 0, 0;
  pstring "White and Black Points…"; byte 0, 0x4B, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Overview Set-up…"; byte 0, 0x4F, 0, 0;
  pstring "Prescan Set-up…"; byte 0, 0x50, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Preview Shows Effects"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Calibrate Now"; byte 0, 0, 0, 0;
  pstring "More Preferences…"; byte 0, 0x2C, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Default Preferences…"; byte 0, 0, 0, 0;
  byte 0;
}

// The tool mode.
resource 'MENU' (188, "Tool mode") {
  word 188, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Tools";
  pstring "Classic Tools"; byte 0, 0, 0, 0;
  pstring "LCH Tools"; byte 0, 0, 0, 0;
  byte 0;
}

// Auxiliary lines: item 4 for choice 0, 2 for 1, 3 for 2, 1 for 3.
resource 'MENU' (129, "Auxiliary lines") {
  word 129, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Guides";
  pstring "Grid"; byte 0, 0, 0, 0;
  pstring "Centre Lines"; byte 0, 0, 0, 0;
  pstring "Thirds"; byte 0, 0, 0, 0;
  pstring "None"; byte 0, 0, 0, 0;
  byte 0;
}

// Materials: item = material + 1.
resource 'MENU' (128, "Material") {
  word 128, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Material";
  pstring "Reflective"; byte 0, 0, 0, 0;
  pstring "Positive Film"; byte 0, 0, 0, 0;
  pstring "Negative Film"; byte 0, 0, 0, 0;
  byte 0;
}

// The information window's readouts (1, 2 the first; 4, 5 the second) and dropper sizes (7 to 11).
resource 'MENU' (16138, "Meter") {
  word 16138, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Meter";
  pstring "Levels"; byte 0, 0, 0, 0;
  pstring "Percent"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Image Colors"; byte 0, 0, 0, 0;
  pstring "LCH"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Point Sample"; byte 0, 0, 0, 0;
  pstring "2 by 2 Average"; byte 0, 0, 0, 0;
  pstring "3 by 3 Average"; byte 0, 0, 0, 0;
  pstring "4 by 4 Average"; byte 0, 0, 0, 0;
  pstring "5 by 5 Average"; byte 0, 0, 0, 0;
  byte 0;
}

// The tools, opened on the current job (classic mode: 1 to 6 and 7 the film type; LCH mode: 1 to 8 and 9 the film type).
resource 'MENU' (16140, "Corrections") {
  word 16140, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Corrections";
  pstring "Tone Curves…"; byte 0, 0, 0, 0;
  pstring "Levels…"; byte 0, 0, 0, 0;
  pstring "Color…"; byte 0, 0, 0, 0;
  pstring "Brightness and Contrast…"; byte 0, 0, 0, 0;
  pstring "Color Balance…"; byte 0, 0, 0, 0;
  pstring "Selective Color…"; byte 0, 0, 0, 0;
  pstring "Film Type…"; byte 0, 0, 0, 0;
  pstring "Sharpening…"; byte 0, 0, 0, 0;
  pstring "Film Type…"; byte 0, 0, 0, 0;
  byte 0;
}

// Help pages, by place.
resource 'MENU' (16141, "Help") {
  word 16141, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Help";
  pstring "Scanning Help"; byte 0, 0, 0, 0;
  pstring "Preview Help"; byte 0, 0, 0, 0;
  pstring "Settings Help"; byte 0, 0, 0, 0;
  pstring "Tools Help"; byte 0, 0, 0, 0;
  byte 0;
}

// Image types; items 2, 4 and 6 are removed when the scanner or the client does not offer them.
resource 'MENU' (16131, "Image type") {
  word 16131, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Image Type";
  pstring "Color"; byte 0, 0, 0, 0;
  pstring "Color, 16 bits a channel"; byte 0, 0, 0, 0;
  pstring "Greyscale"; byte 0, 0, 0, 0;
  pstring "Greyscale, 16 bits"; byte 0, 0, 0, 0;
  pstring "CMYK"; byte 0, 0, 0, 0;
  pstring "Lab"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Indexed, System Palette"; byte 0, 0, 0, 0;
  pstring "Indexed, Web Palette"; byte 0, 0, 0, 0;
  pstring "Indexed, Adaptive Palette"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Line Art"; byte 0, 0, 0, 0;
  pstring "Halftone"; byte 0, 0, 0, 0;
  byte 0;
}
