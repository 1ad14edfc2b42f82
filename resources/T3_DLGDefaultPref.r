// SPDX-License-Identifier: GPL-3.0-or-later
// The default preferences dialog: 1 OK, 2 Cancel, 3 All, 4-10 the groups
// put back to their defaults, 11 hidden.
resource 'DLOG' (6401, "Default preferences") {
  rect {100, 160, 336, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 6401;
  pstring "Default Preferences";
}

resource 'DITL' (6401, "Default preferences") {
  array word -1 {
    { fill 4; rect {200, 300, 220, 380}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {200, 210, 220, 290}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {12, 20, 30, 380}; byte 5; pstring "All"; align 2; }
    { fill 4; rect {40, 36, 58, 380}; byte 5; pstring "Tool set"; align 2; }
    { fill 4; rect {60, 36, 78, 380}; byte 5; pstring "Output levels of the white and black points"; align 2; }
    { fill 4; rect {80, 36, 98, 380}; byte 5; pstring "Color management and profiles"; align 2; }
    { fill 4; rect {100, 36, 118, 380}; byte 5; pstring "Overview options and frame"; align 2; }
    { fill 4; rect {120, 36, 138, 380}; byte 5; pstring "Prescan options"; align 2; }
    { fill 4; rect {140, 36, 158, 380}; byte 5; pstring "Scan quality"; align 2; }
    { fill 4; rect {160, 36, 178, 380}; byte 5; pstring "Resolution adjustment"; align 2; }
    { fill 4; rect {200, 20, 218, 180}; byte 136; pstring ""; align 2; }
  };
}
