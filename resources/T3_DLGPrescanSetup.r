// SPDX-License-Identifier: GPL-3.0-or-later
// The prescan set-up: 1 OK, 2 Cancel, 3 high-quality prescans, 4 and 8
// (spare), 5 the margin, 6 the preview's size after a prescan, 7 and 13
// to 15 labels, 9 the sound when a prescan ends, 10 show the job after its
// prescan, 11 keep prescan images, 12 (spare), 16 help, 17 and 18 (not
// shown; the items below them move up 12 pixels, OK and Cancel 7).
resource 'DLOG' (1002, "Prescan set-up") {
  rect {100, 160, 350, 600};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1002;
  pstring "Prescan Options";
}

resource 'DITL' (1002, "Prescan set-up") {
  array word -1 {
    { fill 4; rect {217, 340, 237, 420}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {217, 250, 237, 330}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {40, 20, 58, 420}; byte 5; pstring "Prescan at the scanner's higher quality"; align 2; }  // 3
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 4
    { fill 4; rect {112, 200, 132, 420}; byte 7; byte 2; word 1002; }  // 5
    { fill 4; rect {142, 200, 162, 420}; byte 7; byte 2; word 1003; }  // 6
    { fill 4; rect {114, 20, 130, 196}; byte 136; pstring "Margin around the frame:"; align 2; }  // 7
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 8
    { fill 4; rect {172, 200, 192, 420}; byte 7; byte 2; word 1004; }  // 9
    { fill 4; rect {64, 20, 82, 420}; byte 5; pstring "Show the job in the preview after its prescan"; align 2; }  // 10
    { fill 4; rect {88, 20, 106, 420}; byte 5; pstring "Keep prescan images with their jobs"; align 2; }  // 11
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 12
    { fill 4; rect {144, 20, 160, 196}; byte 136; pstring "Preview after a prescan:"; align 2; }  // 13
    { fill 4; rect {174, 20, 190, 196}; byte 136; pstring "Sound when done:"; align 2; }  // 14
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 15
    { fill 4; rect {224, 20, 244, 40}; byte 4; pstring "?"; align 2; }  // 16
    { fill 4; rect {14, 20, 32, 420}; byte 5; pstring ""; align 2; }  // 17
    { fill 4; rect {14, 200, 34, 420}; byte 7; byte 2; word 1005; }  // 18
  };
}

resource 'CNTL' (1002, "Margin") {
  rect {112, 200, 132, 420};
  word 0;
  byte 1, 0;
  word 0, 1002;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1003, "Size after prescan") {
  rect {142, 200, 162, 420};
  word 0;
  byte 1, 0;
  word 0, 1003;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1004, "Sound") {
  rect {172, 200, 192, 420};
  word 0;
  byte 1, 0;
  word 0, 1004;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (1005, "Spare") {
  rect {14, 200, 34, 420};
  word 0;
  byte 0, 0;
  word 0, 1005;
  word 400;
  long 0;
  pstring "";
}

// Items are the stored margins: 2 is none.
resource 'MENU' (1002, "Margin") {
  word 1002, 0, 0, 0;
  fill 2;
  long 0x3F;
  pstring "Margin";
  pstring "0.05 inch"; byte 0, 0, 0, 0;
  pstring "None"; byte 0, 0, 0, 0;
  pstring "0.2 inch"; byte 0, 0, 0, 0;
  pstring "0.45 inch"; byte 0, 0, 0, 0;
  pstring "0.75 inch"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1003, "Size after prescan") {
  word 1003, 0, 0, 0;
  fill 2;
  long 0x1F;
  pstring "Size";
  pstring "Keep its size"; byte 0, 0, 0, 0;
  pstring "Fit the prescan"; byte 0, 0, 0, 0;
  pstring "Half the screen"; byte 0, 0, 0, 0;
  pstring "Whole screen"; byte 0, 0, 0, 0;
  byte 0;
}

// The sounds are inserted after the divider.
resource 'MENU' (1004, "Sound") {
  word 1004, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "Sound";
  pstring "No sound"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1005, "Spare") {
  word 1005, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "Spare";
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}
