// SPDX-License-Identifier: GPL-3.0-or-later
// The tool dialog: its window, items, menus and texts. The screens append
// their item lists relative to item 28; the thumbnails (items 9 and 10)
// fill the top band, which the dialog hides by moving everything up by the
// bottom of item 10.
resource 'DLOG' (16500, "Tool dialog") {
  rect {60, 60, 560, 620};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 16500;
  pstring "Tools";
}

resource 'DITL' (16500, "Tool dialog") {
  array word -1 {
    { fill 4; rect {460, 460, 480, 540}; byte 4; pstring "OK"; align 2; }                 // 1
    { fill 4; rect {460, 370, 480, 450}; byte 4; pstring "Cancel"; align 2; }             // 2
    { fill 4; rect {460, 20, 480, 100}; byte 4; pstring "Defaults"; align 2; }            // 3
    { fill 4; rect {460, 110, 480, 190}; byte 4; pstring "Revert"; align 2; }             // 4
    { fill 4; rect {460, 200, 480, 280}; byte 4; pstring "Add…"; align 2; }               // 5
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 6
    { fill 4; rect {200, 20, 440, 540}; byte 128; pstring ""; align 2; }                  // 7: the screens' area
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 8
    { fill 4; rect {12, 20, 172, 270}; byte 0; pstring ""; align 2; }                     // 9: before
    { fill 4; rect {12, 290, 172, 540}; byte 0; pstring ""; align 2; }                    // 10: after
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }                          // 11-16: screen items
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 17
    { fill 4; rect {176, 20, 194, 160}; byte 5; pstring "Thumbnails"; align 2; }          // 18
    { fill 4; rect {176, 170, 194, 280}; byte 5; pstring "Preview"; align 2; }            // 19
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 20
    { fill 4; rect {174, 290, 194, 540}; byte 7; byte 2; word 16521; align 2; }                   // 21: settings menu
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }                          // 22-26: LCH screen items
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 27
    { fill 4; rect {230, 20, 240, 30}; byte 136; pstring ""; align 2; }                   // 28: anchor
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 29
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                        // 30
    { fill 4; rect {200, 20, 220, 260}; byte 7; byte 2; word 16531; align 2; }                    // 31: screen menu
    { fill 4; rect {460, 290, 480, 310}; byte 4; pstring "?"; align 2; }                  // 32: help
  };
}

resource 'CNTL' (16521, "Settings menu") {
  rect {174, 290, 194, 540};
  word 0;
  byte 1, 0;
  word 0, 16521;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16531, "Screen menu") {
  rect {200, 20, 220, 260};
  word 0;
  byte 1, 0;
  word 0, 16531;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (16521, "Settings") {
  word 16521, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  byte 0;
}

resource 'MENU' (16531, "Screens") {
  word 16531, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Screens";
  byte 0;
}

// UI strings 16500-16517: window titles by screen, the reset button's two
// titles, the threshold's sharpening filter and the scenario file's name.
resource 'STR#' (16500, "Tool dialog strings") {
  strings {
    "Tools: ",                   // 16501: the title before the screen's name
    "Density Range",             // 16502
    "White and Black Points",    // 16503
    "Curves",                    // 16504
    "Brightness and Contrast",   // 16505
    "Color Correction",          // 16506
    "Filter",                    // 16507
    "Threshold",                 // 16508
    "LCH White and Black Points",  // 16509
    "LCH Gradation",             // 16510
    "LCH Color Cast",            // 16511
    "LCH Saturation",            // 16512
    "Selective Color",           // 16513
    "Defaults",                  // 16514: item 3
    "Reset…",                    // 16515: item 3 while Alt is held
    "Unsharp Mask",              // 16516: the threshold screen's filter
    "Tool Scenarios.rsrc"        // 16517: the module tables, in string 106's folder
  };
}

// The out-of-range alert's buttons.
resource 'STR#' (17290, "Edit-field alert buttons") {
  strings { "Use Nearest", "Edit" };
}

// Errors -16501 (a screen's field out of range), -16502 (an automatic
// function without the preview check box).
resource 'STR#' (16501, "Tool screen errors") {
  strings {
    "The value is out of range.++\"^0\" lies outside ^1 to ^2.",
    "Turn Preview on first.++Automatic settings follow the preview window."
  };
}

// Errors -504 (a job without settings) and -517 (the scenario file or a
// module table missing).
resource 'STR#' (501, "Tool dialog errors") {
  strings {
    "", "", "",
    "The scan job has no settings.",
    "", "", "", "", "", "", "", "", "", "", "", "",
    "The tool screens' module tables are missing."
  };
}

// Help tags of the dialog's own items: item, then the text's list and entry.
resource 'ytmR' (16530, "Tool dialog tags") {
  long 9;
  word 1, 0; long 0, 0; word 16530, 1;
  word 2, 0; long 0, 0; word 16530, 2;
  word 3, 0; long 0, 0; word 16530, 3;
  word 4, 0; long 0, 0; word 16530, 4;
  word 5, 0; long 0, 0; word 16530, 5;
  word 18, 0; long 0, 0; word 16530, 6;
  word 19, 0; long 0, 0; word 16530, 7;
  word 21, 0; long 0, 0; word 16530, 8;
  word 31, 0; long 0, 0; word 16530, 9;
}

resource 'STR#' (16530, "Tool dialog tag texts") {
  strings {
    "Keeps the changes and closes the tools.",
    "Puts the job back as it was and closes the tools.",
    "Sets this tool to its defaults; with Alt held, chooses which tools to reset.",
    "Puts this tool's settings back as they were when the tools opened.",
    "Stores the current settings as a new entry of the settings menu.",
    "Shows or hides the before and after thumbnails.",
    "The preview window follows the changes.",
    "Settings stored for this tool.",
    "The tool to work with."
  };
}

// The selective-color pickers' cursors: the dropper with a mark at its
// lower right (plus and minus for the color range, F and T for the from
// and to colors).
resource 'CURS' (150, "Selective color, add to the range", purgeable) {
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
  word 0x1110;  // ...X...X...X....
  word 0x2210;  // ..X...X....X....
  word 0x247C;  // ..X..X...XXXXX..
  word 0x5810;  // .X.XX......X....
  word 0x4010;  // .X.........X....
  word 0x8000;  // X...............
  word 0x003F, 0x007F, 0x01FF, 0x01FF, 0x01FF, 0x03FF, 0x07FE, 0x0FFE;
  word 0x1FF0, 0x3FFE, 0x7FFE, 0x7FFE, 0xFFFE, 0xFEFE, 0xFCFE, 0xE0FE;
  point {15, 0};
}

resource 'CURS' (151, "Selective color, take from the range", purgeable) {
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
  word 0x1110;  // ...X...X...X....
  word 0x2200;  // ..X...X.........
  word 0x247C;  // ..X..X...XXXXX..
  word 0x5800;  // .X.XX...........
  word 0x4000;  // .X..............
  word 0x8000;  // X...............
  word 0x003F, 0x007F, 0x01FF, 0x01FF, 0x01FF, 0x03FF, 0x07FE, 0x0FFE;
  word 0x1FF0, 0x3FFE, 0x7FFE, 0x7FFE, 0xFFFE, 0xFEFE, 0xFCFE, 0xE0FE;
  point {15, 0};
}

resource 'CURS' (152, "Selective color, from color", purgeable) {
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
  word 0x113C;  // ...X...X..XXXX..
  word 0x2220;  // ..X...X...X.....
  word 0x2438;  // ..X..X....XXX...
  word 0x5820;  // .X.XX.....X.....
  word 0x4020;  // .X........X.....
  word 0x8000;  // X...............
  word 0x003F, 0x007F, 0x01FF, 0x01FF, 0x01FF, 0x03FF, 0x07FE, 0x0FFE;
  word 0x1FF0, 0x3FFE, 0x7FFE, 0x7FFE, 0xFFFE, 0xFEFE, 0xFCFE, 0xE0FE;
  point {15, 0};
}

resource 'CURS' (153, "Selective color, to color", purgeable) {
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
  word 0x117C;  // ...X...X.XXXXX..
  word 0x2210;  // ..X...X....X....
  word 0x2410;  // ..X..X.....X....
  word 0x5810;  // .X.XX......X....
  word 0x4010;  // .X.........X....
  word 0x8000;  // X...............
  word 0x003F, 0x007F, 0x01FF, 0x01FF, 0x01FF, 0x03FF, 0x07FE, 0x0FFE;
  word 0x1FF0, 0x3FFE, 0x7FFE, 0x7FFE, 0xFFFE, 0xFEFE, 0xFCFE, 0xE0FE;
  point {15, 0};
}
