// SPDX-License-Identifier: GPL-3.0-or-later
// The custom descreen dialog: 1 OK, 2 Cancel, 3 the prompt, 4 the ruling
// (lines per inch), 5 the unit, 6 Add to the descreen settings menu, 7 help.
resource 'DLOG' (751, "Custom descreen") {
  rect {120, 180, 250, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 751;
  pstring "Custom Descreening";
}

resource 'DITL' (751, "Custom descreen") {
  array word -1 {
    { fill 4; rect {90, 280, 110, 360}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {90, 190, 110, 270}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {16, 20, 34, 360}; byte 136; pstring "Screen ruling of the original (50 to 250):"; align 2; }
    { fill 4; rect {46, 24, 62, 84}; byte 16; pstring ""; align 2; }
    { fill 4; rect {46, 94, 62, 220}; byte 136; pstring "lines per inch"; align 2; }
    { fill 4; rect {90, 60, 110, 180}; byte 4; pstring "Add to Menu…"; align 2; }
    { fill 4; rect {90, 20, 110, 40}; byte 4; pstring "?"; align 2; }
  };
}
