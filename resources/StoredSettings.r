// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of stored settings: the name of a new stored setting (1 OK,
// 2 Cancel, 3 the name, 4 the prompt, 5 help) and the removal of stored
// settings (1 OK, 2 Cancel, 3 Remove, 4 the place of the list, 5 help).
resource 'DLOG' (2100, "Name") {
  rect {120, 160, 250, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2100;
  pstring "Save Settings";
}

resource 'DITL' (2100, "Name") {
  array word -1 {
    { fill 4; rect {95, 270, 115, 350}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {95, 180, 115, 260}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {50, 20, 66, 340}; byte 16; pstring ""; align 2; }
    { fill 4; rect {14, 20, 44, 340}; byte 136; pstring ""; align 2; }
    { fill 4; rect {95, 20, 115, 40}; byte 4; pstring "?"; align 2; }
  };
}

resource 'DLOG' (140, "Remove settings") {
  rect {100, 160, 420, 480};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 140;
  pstring "Remove Settings";
}

resource 'DITL' (140, "Remove settings") {
  array word -1 {
    { fill 4; rect {285, 230, 305, 310}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {285, 140, 305, 220}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {285, 20, 305, 110}; byte 4; pstring "Remove"; align 2; }
    { fill 4; rect {14, 20, 270, 300}; byte 0; pstring ""; align 2; }
    { fill 4; rect {285, 116, 305, 136}; byte 4; pstring "?"; align 2; }
  };
}

