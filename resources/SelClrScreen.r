// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-color screen: its item list, controls, menus, color
// icons and the lightness ramp. Item rectangles are relative to the tool
// dialog's anchor item. 1 to 9 the range widths and the from and to
// colors (L, C, H), 10 to 17 the from and to colors in RGB or CMYK, 18
// and 19 the from and to captions, 20 the color wheel, 21 and 23 the from
// and to lightness indicators beside 22 the lightness bar, 30 the hidden
// check box of the RGB/CMYK fields, 36 to 39 their labels, 40 their color
// space, 41 the mapping check box, 42, 52 and 56 the from, range and to
// droppers (placed at the bottom right of the screens' area), 44 the
// number of replacements, 48 Delete, 49 New, 51 the mapping-color button,
// 53 and 54 the from and to radios, 55 the list of replacements.
resource 'DITL' (17240, "Selective color") {
  array word -1 {
    { fill 4; rect {20, 240, 36, 282}; byte 16; pstring ""; align 2; }  // 1
    { fill 4; rect {42, 240, 58, 282}; byte 16; pstring ""; align 2; }  // 2
    { fill 4; rect {64, 240, 80, 282}; byte 16; pstring ""; align 2; }  // 3
    { fill 4; rect {20, 288, 36, 330}; byte 16; pstring ""; align 2; }  // 4
    { fill 4; rect {42, 288, 58, 330}; byte 16; pstring ""; align 2; }  // 5
    { fill 4; rect {64, 288, 80, 330}; byte 16; pstring ""; align 2; }  // 6
    { fill 4; rect {20, 336, 36, 378}; byte 16; pstring ""; align 2; }  // 7
    { fill 4; rect {42, 336, 58, 378}; byte 16; pstring ""; align 2; }  // 8
    { fill 4; rect {64, 336, 80, 378}; byte 16; pstring ""; align 2; }  // 9
    { fill 4; rect {130, 288, 146, 330}; byte 16; pstring ""; align 2; }  // 10
    { fill 4; rect {149, 288, 165, 330}; byte 16; pstring ""; align 2; }  // 11
    { fill 4; rect {168, 288, 184, 330}; byte 16; pstring ""; align 2; }  // 12
    { fill 4; rect {187, 288, 203, 330}; byte 16; pstring ""; align 2; }  // 13
    { fill 4; rect {130, 336, 146, 378}; byte 16; pstring ""; align 2; }  // 14
    { fill 4; rect {149, 336, 165, 378}; byte 16; pstring ""; align 2; }  // 15
    { fill 4; rect {168, 336, 184, 378}; byte 16; pstring ""; align 2; }  // 16
    { fill 4; rect {187, 336, 203, 378}; byte 16; pstring ""; align 2; }  // 17
    { fill 4; rect {0, 288, 16, 330}; byte 136; pstring "From"; align 2; }  // 18
    { fill 4; rect {0, 336, 16, 378}; byte 136; pstring "To"; align 2; }  // 19
    { fill 4; rect {0, 0, 170, 170}; byte 7; byte 2; word 17240; align 2; }  // 20
    { fill 4; rect {-6, 172, 176, 186}; byte 7; byte 2; word 17241; align 2; }  // 21
    { fill 4; rect {0, 186, 170, 202}; byte 7; byte 2; word 17242; align 2; }  // 22
    { fill 4; rect {-6, 202, 176, 216}; byte 7; byte 2; word 17243; align 2; }  // 23
    { fill 4; rect {0, 240, 16, 282}; byte 136; pstring "Range"; align 2; }  // 24
    { fill 4; rect {20, 222, 36, 242}; byte 136; pstring "L:"; align 2; }  // 25
    { fill 4; rect {42, 222, 58, 242}; byte 136; pstring "C:"; align 2; }  // 26
    { fill 4; rect {64, 222, 80, 242}; byte 136; pstring "H:"; align 2; }  // 27
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 28
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 29
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring "RGB or CMYK values"; align 2; }  // 30
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 31
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 32
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 33
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 34
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 35
    { fill 4; rect {130, 222, 146, 242}; byte 136; pstring ""; align 2; }  // 36
    { fill 4; rect {149, 222, 165, 242}; byte 136; pstring ""; align 2; }  // 37
    { fill 4; rect {168, 222, 184, 242}; byte 136; pstring ""; align 2; }  // 38
    { fill 4; rect {187, 222, 203, 242}; byte 136; pstring ""; align 2; }  // 39
    { fill 4; rect {106, 222, 126, 378}; byte 7; byte 2; word 17246; align 2; }  // 40
    { fill 4; rect {176, 0, 192, 132}; byte 5; pstring "Show selection"; align 2; }  // 41
    { fill 4; rect {184, 426, 208, 454}; byte 7; byte 2; word 16500; align 2; }  // 42
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 43
    { fill 4; rect {146, 388, 162, 515}; byte 136; pstring ""; align 2; }  // 44
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 45
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 46
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 47
    { fill 4; rect {120, 456, 144, 484}; byte 7; byte 2; word 16500; align 2; }  // 48
    { fill 4; rect {120, 424, 144, 452}; byte 7; byte 2; word 16500; align 2; }  // 49
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }  // 50
    { fill 4; rect {174, 136, 194, 170}; byte 7; byte 2; word 17244; align 2; }  // 51
    { fill 4; rect {184, 398, 208, 426}; byte 7; byte 2; word 16500; align 2; }  // 52
    { fill 4; rect {86, 284, 102, 340}; byte 6; pstring "From"; align 2; }  // 53
    { fill 4; rect {86, 342, 102, 388}; byte 6; pstring "To"; align 2; }  // 54
    { fill 4; rect {0, 388, 120, 515}; byte 7; byte 2; word 17245; align 2; }  // 55
    { fill 4; rect {184, 454, 208, 482}; byte 7; byte 2; word 16500; align 2; }  // 56
  };
}

// User panes whose value is their features (0x20 tracking).
resource 'CNTL' (17240, "Color wheel") {
  rect {0, 0, 170, 170}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17241, "From lightness") {
  rect {-6, 172, 176, 186}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17242, "Lightness bar") {
  rect {0, 186, 170, 202}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17243, "To lightness") {
  rect {-6, 202, 176, 216}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17244, "Mapping color") {
  rect {174, 136, 194, 170}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17245, "Replacements") {
  rect {0, 388, 120, 515}; word 0x0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}

resource 'CNTL' (17246, "Color space of the values") {
  rect {106, 222, 126, 378};
  word 0;
  byte 1, 0;
  word 0, 17249;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (17249, "Color spaces") {
  word 17249, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Values";
  pstring "RGB"; byte 0, 0, 0, 0;
  pstring "CMYK"; byte 0, 0, 0, 0;
  byte 0;
}

// The mapping colors: items 1 to 3 show color icons 386 to 384, item 4
// the custom color (icon 383).
resource 'MENU' (17248, "Mapping colors") {
  word 17248, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Mapping";
  pstring "Red"; byte 130, 0, 0, 0;
  pstring "Green"; byte 129, 0, 0, 0;
  pstring "Blue"; byte 128, 0, 0, 0;
  pstring "Custom…"; byte 127, 0, 0, 0;
  byte 0;
}

// Swatches of the mapping colors: entry 0 of each table is the color.
resource 'cicn' (386, "Red") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 0;
  word 0, 65535, 0, 0;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}
resource 'cicn' (385, "Green") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 0;
  word 0, 0, 65535, 0;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}
resource 'cicn' (384, "Blue") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 0;
  word 0, 0, 0, 65535;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}
resource 'cicn' (383, "Custom") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 0;
  word 0, 32768, 32768, 32768;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}

// The lightness indicators (17240 from, 17241 to; 17252 and 17253 the
// same while theirs is the color being edited) and the bar's lo and hi
// marks (17242, 17243).
resource 'cicn' (17240, "From") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x0001, 0x0003, 0x0007, 0x000F, 0x000F, 0x0007, 0x0003, 0x0001;
  word 0x0001, 0x0003, 0x0007, 0x000F, 0x000F, 0x0007, 0x0003, 0x0001;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 65535, 65535, 65535;
  hex "00 00 00 00 00 00 00 01";
  hex "00 00 00 00 00 00 00 11";
  hex "00 00 00 00 00 00 01 21";
  hex "00 00 00 00 00 00 12 21";
  hex "00 00 00 00 00 00 12 21";
  hex "00 00 00 00 00 00 01 21";
  hex "00 00 00 00 00 00 00 11";
  hex "00 00 00 00 00 00 00 01";
}
resource 'cicn' (17241, "To") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x8000, 0xC000, 0xE000, 0xF000, 0xF000, 0xE000, 0xC000, 0x8000;
  word 0x8000, 0xC000, 0xE000, 0xF000, 0xF000, 0xE000, 0xC000, 0x8000;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 65535, 65535, 65535;
  hex "10 00 00 00 00 00 00 00";
  hex "11 00 00 00 00 00 00 00";
  hex "12 10 00 00 00 00 00 00";
  hex "12 21 00 00 00 00 00 00";
  hex "12 21 00 00 00 00 00 00";
  hex "12 10 00 00 00 00 00 00";
  hex "11 00 00 00 00 00 00 00";
  hex "10 00 00 00 00 00 00 00";
}
resource 'cicn' (17252, "From, edited") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x0001, 0x0003, 0x0007, 0x000F, 0x000F, 0x0007, 0x0003, 0x0001;
  word 0x0001, 0x0003, 0x0007, 0x000F, 0x000F, 0x0007, 0x0003, 0x0001;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 65535, 52000, 0;
  hex "00 00 00 00 00 00 00 01";
  hex "00 00 00 00 00 00 00 11";
  hex "00 00 00 00 00 00 01 21";
  hex "00 00 00 00 00 00 12 21";
  hex "00 00 00 00 00 00 12 21";
  hex "00 00 00 00 00 00 01 21";
  hex "00 00 00 00 00 00 00 11";
  hex "00 00 00 00 00 00 00 01";
}
resource 'cicn' (17253, "To, edited") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x8000, 0xC000, 0xE000, 0xF000, 0xF000, 0xE000, 0xC000, 0x8000;
  word 0x8000, 0xC000, 0xE000, 0xF000, 0xF000, 0xE000, 0xC000, 0x8000;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 65535, 52000, 0;
  hex "10 00 00 00 00 00 00 00";
  hex "11 00 00 00 00 00 00 00";
  hex "12 10 00 00 00 00 00 00";
  hex "12 21 00 00 00 00 00 00";
  hex "12 21 00 00 00 00 00 00";
  hex "12 10 00 00 00 00 00 00";
  hex "11 00 00 00 00 00 00 00";
  hex "10 00 00 00 00 00 00 00";
}
resource 'cicn' (17242, "Range low") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 32768, 32768, 32768;
  hex "00 00 00 01 10 00 00 00";
  hex "00 00 00 12 21 00 00 00";
  hex "00 00 01 22 22 10 00 00";
  hex "00 00 12 22 22 21 00 00";
  hex "00 01 22 22 22 22 10 00";
  hex "00 12 22 22 22 22 21 00";
  hex "01 22 22 22 22 22 22 10";
  hex "11 11 11 11 11 11 11 11";
}
resource 'cicn' (17243, "Range high") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 8, 16};
  long 0; word 2; rect {0, 0, 8, 16};
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;
  long 0; word 0, 2;
  word 0, 0, 0, 0;
  word 1, 0, 0, 0;
  word 2, 32768, 32768, 32768;
  hex "00 00 00 01 10 00 00 00";
  hex "00 00 00 12 21 00 00 00";
  hex "00 00 01 22 22 10 00 00";
  hex "00 00 12 22 22 21 00 00";
  hex "00 01 22 22 22 22 10 00";
  hex "00 12 22 22 22 22 21 00";
  hex "01 22 22 22 22 22 22 10";
  hex "11 11 11 11 11 11 11 11";
}

// The lightness bar's ramp, white at the top.
resource 'PICT' (17240, "Lightness ramp") {
  word 0;
  rect {0, 0, 256, 16};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 0100 0010 0000 0000";
  hex "001A"; word 65535, 65535, 65535; hex "0031"; rect {0, 0, 8, 16};
  hex "001A"; word 63420, 63420, 63420; hex "0031"; rect {8, 0, 16, 16};
  hex "001A"; word 61306, 61306, 61306; hex "0031"; rect {16, 0, 24, 16};
  hex "001A"; word 59192, 59192, 59192; hex "0031"; rect {24, 0, 32, 16};
  hex "001A"; word 57078, 57078, 57078; hex "0031"; rect {32, 0, 40, 16};
  hex "001A"; word 54964, 54964, 54964; hex "0031"; rect {40, 0, 48, 16};
  hex "001A"; word 52850, 52850, 52850; hex "0031"; rect {48, 0, 56, 16};
  hex "001A"; word 50736, 50736, 50736; hex "0031"; rect {56, 0, 64, 16};
  hex "001A"; word 48622, 48622, 48622; hex "0031"; rect {64, 0, 72, 16};
  hex "001A"; word 46508, 46508, 46508; hex "0031"; rect {72, 0, 80, 16};
  hex "001A"; word 44394, 44394, 44394; hex "0031"; rect {80, 0, 88, 16};
  hex "001A"; word 42280, 42280, 42280; hex "0031"; rect {88, 0, 96, 16};
  hex "001A"; word 40166, 40166, 40166; hex "0031"; rect {96, 0, 104, 16};
  hex "001A"; word 38052, 38052, 38052; hex "0031"; rect {104, 0, 112, 16};
  hex "001A"; word 35938, 35938, 35938; hex "0031"; rect {112, 0, 120, 16};
  hex "001A"; word 33824, 33824, 33824; hex "0031"; rect {120, 0, 128, 16};
  hex "001A"; word 31710, 31710, 31710; hex "0031"; rect {128, 0, 136, 16};
  hex "001A"; word 29596, 29596, 29596; hex "0031"; rect {136, 0, 144, 16};
  hex "001A"; word 27482, 27482, 27482; hex "0031"; rect {144, 0, 152, 16};
  hex "001A"; word 25368, 25368, 25368; hex "0031"; rect {149, 0, 160, 16};
  hex "001A"; word 23254, 23254, 23254; hex "0031"; rect {160, 0, 168, 16};
  hex "001A"; word 21140, 21140, 21140; hex "0031"; rect {168, 0, 176, 16};
  hex "001A"; word 19026, 19026, 19026; hex "0031"; rect {176, 0, 184, 16};
  hex "001A"; word 16912, 16912, 16912; hex "0031"; rect {184, 0, 192, 16};
  hex "001A"; word 14798, 14798, 14798; hex "0031"; rect {187, 0, 200, 16};
  hex "001A"; word 12684, 12684, 12684; hex "0031"; rect {200, 0, 208, 16};
  hex "001A"; word 10570, 10570, 10570; hex "0031"; rect {208, 0, 216, 16};
  hex "001A"; word 8456, 8456, 8456; hex "0031"; rect {216, 0, 224, 16};
  hex "001A"; word 6342, 6342, 6342; hex "0031"; rect {224, 0, 232, 16};
  hex "001A"; word 4228, 4228, 4228; hex "0031"; rect {232, 0, 240, 16};
  hex "001A"; word 2114, 2114, 2114; hex "0031"; rect {240, 0, 248, 16};
  hex "001A"; word 0, 0, 0; hex "0031"; rect {248, 0, 256, 16};
  hex "00FF";
}
