// SPDX-License-Identifier: GPL-3.0-or-later
// The overview set-up: 1 OK, 2 Cancel, 3 take an overview, 4 to 10
// labels, 11 the unit's name, 12 the frame size, 13 to 16 left, top,
// width and height of the frame, 17 high-quality overview, 18 and 19 (not
// shown), 20 the scan bed and the frame, 21 and 22 the vertical and
// horizontal rulers, 23 the ruler unit, 24 stop and 25 the progress of an
// overview, 26 and 27 hidden during an overview, 28 automatic overview,
// 29 ask before an overview, 30 keep the overview, 31 help.
resource 'DLOG' (1000, "Overview set-up") {
  rect {40, 100, 476, 680};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1000;
  pstring "Overview Options";
}

resource 'DITL' (1000, "Overview set-up") {
  array word -1 {
    { fill 4; rect {400, 480, 420, 560}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {400, 390, 420, 470}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {326, 320, 346, 440}; byte 4; pstring "Overview"; align 2; }  // 3
    { fill 4; rect {20, 320, 36, 560}; byte 136; pstring "Frame size:"; align 2; }  // 4
    { fill 4; rect {74, 320, 90, 400}; byte 136; pstring "Left:"; align 2; }  // 5
    { fill 4; rect {100, 320, 116, 400}; byte 136; pstring "Top:"; align 2; }  // 6
    { fill 4; rect {126, 320, 142, 400}; byte 136; pstring "Width:"; align 2; }  // 7
    { fill 4; rect {152, 320, 168, 400}; byte 136; pstring "Height:"; align 2; }  // 8
    { fill 4; rect {178, 320, 194, 400}; byte 136; pstring "Unit:"; align 2; }  // 9
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 10
    { fill 4; rect {178, 404, 194, 560}; byte 136; pstring ""; align 2; }  // 11
    { fill 4; rect {38, 320, 58, 560}; byte 7; byte 2; word 1000; }  // 12
    { fill 4; rect {74, 404, 90, 480}; byte 16; pstring ""; align 2; }  // 13
    { fill 4; rect {100, 404, 116, 480}; byte 16; pstring ""; align 2; }  // 14
    { fill 4; rect {126, 404, 142, 480}; byte 16; pstring ""; align 2; }  // 15
    { fill 4; rect {152, 404, 168, 480}; byte 16; pstring ""; align 2; }  // 16
    { fill 4; rect {210, 320, 228, 560}; byte 5; pstring "High-quality overview"; align 2; }  // 17
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 18
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 19
    { fill 4; rect {36, 36, 396, 296}; byte 7; byte 2; word 1020; }  // 20
    { fill 4; rect {36, 20, 396, 36}; byte 7; byte 2; word 1021; }  // 21
    { fill 4; rect {20, 36, 36, 296}; byte 7; byte 2; word 1022; }  // 22
    { fill 4; rect {20, 20, 36, 36}; byte 7; byte 2; word 1023; }  // 23
    { fill 4; rect {326, 450, 346, 560}; byte 4; pstring "Stop"; align 2; }  // 24
    { fill 4; rect {356, 320, 368, 560}; byte 7; byte 2; word 1025; }  // 25
    { fill 4; rect {356, 320, 372, 560}; byte 136; pstring "An overview shows the originals."; align 2; }  // 26
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 27
    { fill 4; rect {234, 320, 252, 560}; byte 5; pstring "Take an overview at start"; align 2; }  // 28
    { fill 4; rect {258, 320, 276, 560}; byte 5; pstring "Ask before replacing prescans"; align 2; }  // 29
    { fill 4; rect {282, 320, 300, 560}; byte 5; pstring "Keep the overview"; align 2; }  // 30
    { fill 4; rect {400, 20, 420, 40}; byte 4; pstring "?"; align 2; }  // 31
  };
}

resource 'CNTL' (1000, "Frame size") {
  rect {38, 320, 58, 560};
  word 0;
  byte 1, 0;
  word 0, 1000;
  word 400;
  long 0;
  pstring "";
}

// The pane handles its own mouse-downs (feature bit 5).
resource 'CNTL' (1020, "Scan bed") {
  rect {36, 36, 396, 296};
  word 32;
  byte 1, 0;
  word 0, 0;
  word 256;
  long 0;
  pstring "";
}

resource 'CNTL' (1021, "Vertical ruler") {
  rect {36, 20, 396, 36};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 256;
  long 0;
  pstring "";
}

resource 'CNTL' (1022, "Horizontal ruler") {
  rect {20, 36, 36, 296};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 256;
  long 0;
  pstring "";
}

// A small bevel button with the unit menu (its value is the menu).
resource 'CNTL' (1023, "Ruler unit") {
  rect {20, 20, 36, 36};
  word 1001;
  byte 1, 0;
  word 0, 0;
  word 32;
  long 0;
  pstring "";
}

resource 'CNTL' (1025, "Progress") {
  rect {356, 320, 368, 560};
  word 0;
  byte 1, 0;
  word 100, 0;
  word 80;
  long 0;
  pstring "";
}

// The standard sizes that fit the bed go in front of these.
resource 'MENU' (1000, "Frame size") {
  word 1000, 0, 0, 0;
  fill 2;
  long 0xD;
  pstring "Size";
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Largest Area"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (1001, "Ruler unit") {
  word 1001, 0, 0, 0;
  fill 2;
  long 0x7F;
  pstring "Unit";
  pstring "Inches"; byte 0, 0, 0, 0;
  pstring "Centimetres"; byte 0, 0, 0, 0;
  pstring "Millimetres"; byte 0, 0, 0, 0;
  pstring "Points"; byte 0, 0, 0, 0;
  pstring "Picas"; byte 0, 0, 0, 0;
  pstring "Pixels"; byte 0, 0, 0, 0;
  byte 0;
}
