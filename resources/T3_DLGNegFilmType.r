// SPDX-License-Identifier: GPL-3.0-or-later
// The negative film type dialog: 1 OK, 2 Cancel, 3 favourites, 5 brand,
// 6 film type and 7 ISO pop-ups (their menus are made by the dialog),
// 8 color temperature slider (hundreds of kelvin), 9 live preview (on in
// the resource: the dialog toggles it once as it opens, so it starts off),
// 11 the temperature's label, 14 the film's own temperature; 4, 10, 12 and
// 13 are labels.
resource 'DLOG' (25876, "Film type") {
  rect {100, 120, 330, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 25876;
  pstring "Film Type";
}

resource 'DITL' (25876, "Film type") {
  array word -1 {
    { fill 4; rect {195, 350, 215, 425}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {195, 265, 215, 340}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {195, 15, 215, 125}; byte 4; pstring "Favorites..."; align 2; }
    { fill 4; rect {18, 15, 34, 95}; byte 136; pstring "Brand:"; align 2; }
    { fill 4; rect {15, 100, 35, 425}; byte 7; byte 2; word 25876; }
    { fill 4; rect {45, 100, 65, 425}; byte 7; byte 2; word 25877; }
    { fill 4; rect {75, 100, 95, 220}; byte 7; byte 2; word 25878; }
    { fill 4; rect {120, 100, 140, 330}; byte 7; byte 2; word 25879; }
    { fill 4; rect {160, 100, 178, 260}; byte 7; byte 2; word 25880; }
    { fill 4; rect {122, 15, 138, 95}; byte 136; pstring "Color temp:"; align 2; }
    { fill 4; rect {122, 340, 138, 425}; byte 136; pstring "5000K"; align 2; }
    { fill 4; rect {48, 15, 64, 95}; byte 136; pstring "Film type:"; align 2; }
    { fill 4; rect {78, 15, 94, 95}; byte 136; pstring "ISO:"; align 2; }
    { fill 4; rect {158, 265, 178, 425}; byte 4; pstring "Film's Temperature"; align 2; }
  };
}

resource 'CNTL' (25876, "Brand pop-up") {
  rect {15, 100, 35, 425};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (25877, "Film type pop-up") {
  rect {45, 100, 65, 425};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (25878, "ISO pop-up") {
  rect {75, 100, 95, 220};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (25879, "Color temperature slider") {
  rect {120, 100, 140, 330};
  word 50;
  byte 1, 0;
  word 85, 40;
  word 49;                // slider with live feedback
  long 0;
  pstring "";
}

resource 'CNTL' (25880, "Live preview") {
  rect {160, 100, 178, 260};
  word 1;
  byte 1, 0;
  word 1, 0;
  word 369;
  long 0;
  pstring "Live preview";
}
