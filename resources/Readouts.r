// SPDX-License-Identifier: GPL-3.0-or-later
// The color readouts: the information window's layout and meter button,
// the tag windows (window, layout, readout pop-up, reset button and their
// menus) and the neutral-point dropper cursor. 'RECT' layouts are top,
// left, bottom, right in the window's content; a separator 'RECT' holds four
// vertical positions instead (0: none).

// ---- Information window (window 130) ----
resource 'RECT' (16252, "Info separators") { rect {22, 35, 97, 175}; }
resource 'RECT' (16253, "Info position heading") { rect {38, 8, 50, 100}; }
resource 'RECT' (16254, "Info color heading") { rect {101, 8, 113, 100}; }
resource 'RECT' (16255, "Info horizontal position") { rect {6, 40, 18, 100}; }
resource 'RECT' (16256, "Info vertical position") { rect {6, 140, 18, 210}; }
resource 'RECT' (16257, "Info density 1") { rect {53, 40, 65, 100}; }
resource 'RECT' (16258, "Info density 2") { rect {66, 40, 78, 100}; }
resource 'RECT' (16259, "Info density 3") { rect {79, 40, 91, 100}; }
resource 'RECT' (16260, "Info channel 1") { rect {116, 40, 128, 112}; }
resource 'RECT' (16261, "Info channel 2") { rect {129, 40, 141, 112}; }
resource 'RECT' (16262, "Info channel 3") { rect {142, 40, 154, 112}; }
resource 'RECT' (16263, "Info channel 4") { rect {155, 40, 167, 112}; }
resource 'RECT' (16264, "Info magnifier") { rect {40, 120, 112, 192}; }

// The meter button: a bevel button whose menu is the meter menu (16138).
resource 'CNTL' (16251, "Meter button") {
  rect {118, 124, 138, 200};
  word 16138;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "Meter";
}

// ---- Tag windows (window 132) ----
resource 'WIND' (132, "Tag window") {
  rect {100, 100, 256, 330};
  word 1985;              // floating
  byte 0, 0, 1, 0;        // hidden, close box
  long 0;
  pstring "Tag";
  align 2;
}

resource 'RECT' (26000, "Tag separators") { rect {22, 22, 114, 0}; }
resource 'RECT' (26001, "Tag horizontal location") { rect {5, 30, 17, 88}; }
resource 'RECT' (26002, "Tag vertical location") { rect {5, 110, 17, 170}; }
resource 'RECT' (26006, "Tag channel 1") { rect {48, 42, 60, 140}; }
resource 'RECT' (26007, "Tag channel 2") { rect {62, 42, 74, 140}; }
resource 'RECT' (26008, "Tag channel 3") { rect {76, 42, 88, 140}; }
resource 'RECT' (26009, "Tag channel 4") { rect {90, 42, 102, 140}; }
resource 'RECT' (26050, "Tag black point") { rect {120, 8, 148, 36}; }
resource 'RECT' (26051, "Tag white point") { rect {120, 40, 148, 68}; }
resource 'RECT' (26052, "Tag swatch") { rect {123, 110, 145, 140}; }
resource 'RECT' (26053, "Tag neutral point") { rect {120, 72, 148, 100}; }

resource 'CNTL' (26001, "Tag readout") {
  rect {0, 0, 18, 56};
  word 0;
  byte 1, 0;
  word 0, 26001;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (26002, "Tag reset") {
  rect {0, 0, 20, 60};
  word 253;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "Reset";
}

resource 'MENU' (26001, "Tag readout") {
  word 26001, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Readout";
  pstring "RGB"; byte 0, 0, 0, 0;
  pstring "LCH"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (253, "Tag reset") {
  word 253, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Reset";
  pstring "White and Black Points"; byte 0, 0, 0, 0;
  pstring "Color Cast"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'CURS' (149, "Dropper, neutral point", purgeable) {
  word 0x000E;  // ............XXX.
  word 0x001F;  // ...........XXXXX
  word 0x003F;  // ..........XXXXXX
  word 0x00BF;  // ........X.XXXXXX
  word 0x007E;  // .........XXXXXX.
  word 0x00BC;  // ........X.XXXX..
  word 0x0114;  // .......X...X.X..
  word 0x0220;  // ......X...X.....
  word 0x0440;  // .....X...X......
  word 0x0880;  // ....X...X.......
  word 0x1100;  // ...X...X........
  word 0x2238;  // ..X...X...XXX...
  word 0x2444;  // ..X..X...X...X..
  word 0x5844;  // .X.XX....X...X..
  word 0x4038;  // .X........XXX...
  word 0x8000;  // X...............
  word 0x003F, 0x007F, 0x01FF, 0x01FF, 0x01FF, 0x03FF, 0x07FE, 0x0FFE;
  word 0x1FF0, 0x3FFC, 0x7FFE, 0x7FFE, 0xFFFE, 0xFE7C, 0xFC38, 0xE000;
  point {15, 0};
}

// The tag indicator over the preview: a dark plate, ringed in white and
// black, its top-left corner on the tagged pixel; the window draws "#" and
// the tag number on it in white.
resource 'cicn' (26000, "Tag indicator") {
  long 0; word 0x800E; rect {0, 0, 16, 28}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 14 bytes a row, 4 bits a pixel
  long 0; word 4; rect {0, 0, 16, 28};      // mask
  long 0; word 4; rect {0, 0, 16, 28};      // bit map
  long 0;
  long 0xFFFFFFC0, 0xFFFFFFE0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0,
       0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0x7FFFFFE0, 0x3FFFFFC0;  // mask
  long 0xFFFFFFC0, 0xFFFFFFE0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0,
       0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0x7FFFFFE0, 0x3FFFFFC0;  // bit map
  long 0; word 0, 3;                         // color table: 4 entries
  word 0, 65535, 65535, 65535;
  word 1, 1024, 1024, 3072;
  word 2, 65535, 65535, 65535;
  word 3, 0, 0, 0;
  hex "33 33 33 33 33 33 33 33 33 33 33 33 33 00";
  hex "32 22 22 22 22 22 22 22 22 22 22 22 23 30";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 22 33";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 12 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 11 11 11 11 11 11 11 11 11 11 11 11 23";
  hex "32 21 11 11 11 11 11 11 11 11 11 11 12 23";
  hex "33 22 11 11 11 11 11 11 11 11 11 11 22 33";
  hex "03 32 22 22 22 22 22 22 22 22 22 22 23 30";
  hex "00 33 33 33 33 33 33 33 33 33 33 33 33 00";
}
