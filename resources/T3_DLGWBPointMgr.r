// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preferences: 1 OK, 2 Cancel, 3 Defaults, 4 Preview,
// 5 the panel chooser (1 auto clip, 2 output levels, 3 markers), 6 help.
// Each panel appends its item lists (17401 to 17406, in the framework's
// own file) after these six.
resource 'DLOG' (17400, "White and black points") {
  rect {60, 120, 450, 620};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 17400;
  pstring "White and Black Points";
}

resource 'DITL' (17400, "White and black points") {
  array word -1 {
    { fill 4; rect {350, 400, 370, 480}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {350, 310, 370, 390}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {350, 60, 370, 160}; byte 4; pstring "Defaults"; align 2; }
    { fill 4; rect {351, 180, 369, 290}; byte 5; pstring "Preview"; align 2; }
    { fill 4; rect {14, 130, 34, 370}; byte 7; byte 2; word 17410; }
    { fill 4; rect {350, 20, 370, 40}; byte 4; pstring "?"; align 2; }
  };
}

resource 'CNTL' (17410, "Panel") {
  rect {14, 130, 34, 370};
  word 0;
  byte 1, 0;
  word 0, 17410;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (17410, "Panel") {
  word 17410, 0, 0, 0;
  fill 2;
  long 0xF;
  pstring "Panel";
  pstring "Automatic Clipping"; byte 0, 0, 0, 0;
  pstring "Output Levels"; byte 0, 0, 0, 0;
  pstring "Markers"; byte 0, 0, 0, 0;
  byte 0;
}
