// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point screen: its item list (placed relative to the tool
// dialog's anchor item), the drawn controls' panes and the channel menus.
// The spectrum's ramp and the indicator icons 16500 to 16504 are the
// density-range screen's; 16505 to 16507 are the CMYK shadow icons.

resource 'DITL' (16540, "White and black points") {
  array word -1 {
    { fill 4; rect {0, 0, 144, 258}; byte 7; byte 2; word 16545; align 2; }                 // 1: histogram
    { fill 4; rect {0, 290, 20, 420}; byte 7; byte 2; word 16548; align 2; }                 // 2: RGB channels
    { fill 4; rect {0, 290, 20, 420}; byte 7; byte 2; word 16549; align 2; }                 // 3: CMYK channels
    { fill 4; rect {0, 290, 16, 420}; byte 8; pstring "Grey"; align 2; }                    // 4
    { fill 4; rect {0, 290, 16, 420}; byte 8; pstring "Lightness"; align 2; }               // 5
    { fill 4; rect {146, -7, 162, 264}; byte 7; byte 2; word 16546; align 2; }               // 6: indicators
    { fill 4; rect {166, 1, 180, 257}; byte 7; byte 2; word 16547; align 2; }                // 7: spectrum
    { fill 4; rect {40, 350, 56, 420}; byte 16; pstring ""; align 2; }                      // 8: shadow
    { fill 4; rect {70, 350, 86, 420}; byte 16; pstring ""; align 2; }                      // 9: highlight
    { fill 4; rect {190, 50, 206, 100}; byte 8; pstring ""; align 2; }                      // 10: value
    { fill 4; rect {190, 150, 206, 210}; byte 8; pstring ""; align 2; }                     // 11: count
    { fill 4; rect {190, 250, 206, 310}; byte 8; pstring ""; align 2; }                     // 12: percent
    { fill 4; rect {0, 0, 24, 28}; byte 7; byte 2; word 16500; align 2; }                     // 13: droppers,
    { fill 4; rect {0, 28, 24, 56}; byte 7; byte 2; word 16500; align 2; }                // 14: placed by the screen
    { fill 4; rect {110, 290, 130, 420}; byte 4; pstring "Preferences..."; align 2; }         // 15
    { fill 4; rect {140, 290, 160, 420}; byte 4; pstring "Automatic"; align 2; }            // 16
    { fill 4; rect {40, 290, 56, 346}; byte 8; pstring "Shadow:"; align 2; }                // 17
    { fill 4; rect {70, 290, 86, 346}; byte 8; pstring "Highlight:"; align 2; }             // 18
    { fill 4; rect {190, 0, 206, 46}; byte 8; pstring "Value:"; align 2; }                  // 19
    { fill 4; rect {190, 104, 206, 146}; byte 8; pstring "Count:"; align 2; }               // 20
    { fill 4; rect {190, 214, 206, 246}; byte 8; pstring "%:"; align 2; }                   // 21
  };
}

resource 'CNTL' (16545, "White/black-point histogram") {
  rect {0, 0, 144, 258}; word 0x28; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16546, "White/black-point indicators") {
  rect {146, -7, 162, 264}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16547, "White/black-point spectrum") {
  rect {166, 1, 180, 257}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16548, "RGB channels") {
  rect {0, 290, 20, 420}; word 0; byte 1, 0; word 0, 16548; word 400; long 0; pstring "";
}
resource 'CNTL' (16549, "CMYK channels") {
  rect {0, 290, 20, 420}; word 0; byte 1, 0; word 0, 16549; word 400; long 0; pstring "";
}

resource 'MENU' (16548, "RGB channels") {
  word 16548, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFB;
  pstring "Channels";
  pstring "RGB"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Red"; byte 0, 0, 0, 0;
  pstring "Green"; byte 0, 0, 0, 0;
  pstring "Blue"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16549, "CMYK channels") {
  word 16549, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFB;
  pstring "Channels";
  pstring "CMYK"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Cyan"; byte 0, 0, 0, 0;
  pstring "Magenta"; byte 0, 0, 0, 0;
  pstring "Yellow"; byte 0, 0, 0, 0;
  pstring "Black"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'cicn' (16505, "Shadow cyan") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 0, 65535, 65535;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16506, "Shadow magenta") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 65535, 0, 65535;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16507, "Shadow yellow") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 65535, 65535, 0;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}
