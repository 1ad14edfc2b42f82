// SPDX-License-Identifier: GPL-3.0-or-later
// The further preferences: 1 OK, 2 Cancel, 3 the frame tool stays chosen,
// 4 the tool set, 5 scan quality, 6 resolution adjustment, 7 (not shown),
// 8 the working folder, 9, 10, 11 and 16 labels, 13 to 15 (spare), 12 help,
// 17 (spare), 18 (not shown), 19 the calibration reminder, 20 automatic
// focus (two models only; the items below it move up 12 pixels for the
// others), 21 (not shown).
resource 'DLOG' (1100, "More preferences") {
  rect {90, 140, 372, 620};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1100;
  pstring "More Preferences";
}

resource 'DITL' (1100, "More preferences") {
  array word -1 {
    { fill 4; rect {246, 380, 266, 460}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {246, 290, 266, 370}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {66, 20, 84, 460}; byte 5; pstring "Keep the frame tool chosen after drawing a frame"; align 2; }  // 3
    { fill 4; rect {14, 140, 34, 300}; byte 7; byte 2; word 1101; }  // 4
    { fill 4; rect {128, 140, 148, 400}; byte 7; byte 2; word 1102; }  // 5
    { fill 4; rect {158, 140, 178, 460}; byte 7; byte 2; word 1103; }  // 6
    { fill 4; rect {14, 320, 34, 460}; byte 7; byte 2; word 1104; }  // 7
    { fill 4; rect {188, 140, 208, 460}; byte 7; byte 2; word 1120; }  // 8
    { fill 4; rect {130, 20, 146, 136}; byte 136; pstring "Scan quality:"; align 2; }  // 9
    { fill 4; rect {160, 20, 176, 136}; byte 136; pstring "Resolution:"; align 2; }  // 10
    { fill 4; rect {16, 20, 32, 136}; byte 136; pstring "Tools:"; align 2; }  // 11
    { fill 4; rect {246, 20, 266, 40}; byte 4; pstring "?"; align 2; }  // 12
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 13
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 14
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 15
    { fill 4; rect {190, 20, 206, 136}; byte 136; pstring "Working folder:"; align 2; }  // 16
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 17
    { fill 4; rect {-40, 0, -22, 10}; byte 5; pstring ""; align 2; }  // 18
    { fill 4; rect {92, 20, 110, 460}; byte 5; pstring "Remind me to calibrate the scanner every 14 days"; align 2; }  // 19
    { fill 4; rect {44, 20, 62, 460}; byte 5; pstring "Focus automatically"; align 2; }  // 20
    { fill 4; rect {-40, 0, -22, 10}; byte 5; pstring ""; align 2; }  // 21
  };
}

resource 'CNTL' (1101, "Tool set") {
  rect {14, 140, 34, 300};
  word 0;
  byte 1, 0;
  word 0, 1101;           // title width, menu
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1102, "Scan quality") {
  rect {128, 140, 148, 400};
  word 0;
  byte 1, 0;
  word 0, 1102;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1103, "Resolution") {
  rect {158, 140, 178, 460};
  word 0;
  byte 1, 0;
  word 0, 1103;
  word 400;
  long 0;
  pstring "";
}

// Starts at its first entry and is not read; not shown.
resource 'CNTL' (1104, "Spare") {
  rect {14, 320, 34, 460};
  word 0;
  byte 0, 0;
  word 0, 1104;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1120, "Working folder") {
  rect {188, 140, 208, 460};
  word 0;
  byte 1, 0;
  word 0, 1120;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (1101, "Tool set") {
  word 1101, 0, 0, 0;
  fill 2;
  long 0x7;
  pstring "Tools";
  pstring "RGB tools"; byte 0, 0, 0, 0;
  pstring "LCH tools"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1102, "Scan quality") {
  word 1102, 0, 0, 0;
  fill 2;
  long 0xF;
  pstring "Quality";
  pstring "Fastest"; byte 0, 0, 0, 0;
  pstring "Standard"; byte 0, 0, 0, 0;
  pstring "Best"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1103, "Resolution") {
  word 1103, 0, 0, 0;
  fill 2;
  long 0x7;
  pstring "Resolution";
  pstring "Scan at the resolution asked for"; byte 0, 0, 0, 0;
  pstring "Scan at the scanner's own and resample"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1104, "Spare") {
  word 1104, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "Spare";
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}

// The folders used are inserted before the last two items.
resource 'MENU' (1120, "Working folder") {
  word 1120, 0, 0, 0;
  fill 2;
  long 0x5;
  pstring "Folder";
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Choose…"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'STR#' (5591, "Focus note") {
  strings { "Focusing adds a few seconds to every prescan and scan." };
}
