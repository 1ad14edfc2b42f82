// SPDX-License-Identifier: GPL-3.0-or-later
// The film-table editor: dialog 26100 (its own items 1-8) and the curve
// screen's items (list 26130), laid over the dialog at their own places.
resource 'DLOG' (26100, "Film table editor") {
  rect {80, 300, 400, 570};
  word 4;                 // a movable modal frame, kept modeless
  byte 0, 0, 0, 0;
  long 0;
  word 26100;
  pstring "Film Table Editor";
}

resource 'DITL' (26100, "Film table editor") {
  array word -1 {
    { fill 4; rect {290, 190, 310, 260}; byte 4; pstring "OK"; align 2; }          // 1
    { fill 4; rect {290, 110, 310, 180}; byte 4; pstring "Cancel"; align 2; }      // 2
    { fill 4; rect {290, 38, 310, 100}; byte 4; pstring "Reset"; align 2; }        // 3
    { fill 4; rect {0, 0, 0, 0}; byte 4; pstring ""; align 2; }                    // 4
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 5
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }                    // 6
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }                    // 7
    { fill 4; rect {290, 10, 310, 30}; byte 4; pstring "?"; align 2; }             // 8: help
  };
}

// Screen items 1-25 (dialog items 9-33).
resource 'DITL' (26130, "Film table curves") {
  array word -1 {
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 1
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 2
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 3
    { fill 4; rect {8, 10, 28, 150}; byte 7; byte 2; word 26131; align 2; }        // 4: channel
    { fill 4; rect {36, 10, 232, 206}; byte 7; byte 2; word 26132; align 2; }      // 5: curves
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 6
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 7
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 8
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 9
    { fill 4; rect {36, 212, 60, 240}; byte 7; byte 2; word 26133; align 2; }  // 10: handle tool
    { fill 4; rect {62, 212, 86, 240}; byte 7; byte 2; word 26133; align 2; }  // 11: zoom tool
    { fill 4; rect {88, 212, 112, 240}; byte 7; byte 2; word 26133; align 2; }  // 12: pan tool
    { fill 4; rect {250, 10, 270, 80}; byte 4; pstring "Save…"; align 2; }         // 13: save
    { fill 4; rect {0, 0, 0, 0}; byte 4; pstring ""; align 2; }                    // 14
    { fill 4; rect {250, 88, 284, 262}; byte 136; pstring ""; align 2; }          // 15: why a point held
    { fill 4; rect {124, 212, 148, 240}; byte 7; byte 2; word 26133; align 2; }  // 16: master
    { fill 4; rect {150, 212, 174, 240}; byte 7; byte 2; word 26133; align 2; }  // 17: red
    { fill 4; rect {176, 212, 200, 240}; byte 7; byte 2; word 26133; align 2; }  // 18: green
    { fill 4; rect {202, 212, 226, 240}; byte 7; byte 2; word 26133; align 2; }  // 19: blue
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 20
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 21
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 22
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 23
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 24
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                  // 25
  };
}

resource 'MENU' (26131, "Channel") {
  word 26131, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Channel";
  pstring "Master"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Red"; byte 0, 0, 0, 0;
  pstring "Green"; byte 0, 0, 0, 0;
  pstring "Blue"; byte 0, 0, 0, 0;
  byte 0;
}

// The tool and channel buttons: push bevel buttons the screen gives the
// icon of their state.
resource 'CNTL' (26133, "Icon button") {
  rect {0, 0, 24, 28}; word 0; byte 1, 0; word 0, 0; word 33; long 0; pstring "";
}

resource 'CNTL' (26131, "Channel pop-up") {
  rect {8, 10, 28, 150};
  word 0;
  byte 1, 0;
  word 0, 26131;
  word 400;
  long 0;
  pstring "";
}

// The curve control's user pane: tracking and idle time.
resource 'CNTL' (26132, "Curves pane") {
  rect {36, 10, 232, 206};
  word 0x28;
  byte 1, 0;
  word 0, 0;
  word 256;
  long 0;
  pstring "";
}
