// SPDX-License-Identifier: GPL-3.0-or-later
// The favourites dialog: 1 the new favourite's name, 2 Done, 3 Remove,
// 4 Add, 5 to 7 labels, 8 the place of the list of favourites (hidden).
resource 'DLOG' (16578, "Favorites") {
  rect {100, 140, 400, 500};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 16578;
  pstring "Favorites";
}

resource 'DITL' (16578, "Favorites") {
  array word -1 {
    { fill 4; rect {36, 18, 52, 240}; byte 16; pstring ""; align 2; }
    { fill 4; rect {262, 265, 282, 345}; byte 4; pstring "Done"; align 2; }
    { fill 4; rect {225, 255, 245, 345}; byte 4; pstring "Remove"; align 2; }
    { fill 4; rect {34, 255, 54, 345}; byte 4; pstring "Add"; align 2; }
    { fill 4; rect {12, 15, 28, 240}; byte 136; pstring "Name of the new favorite:"; align 2; }
    { fill 4; rect {68, 15, 84, 240}; byte 136; pstring "Favorites:"; align 2; }
    { fill 4; rect {262, 15, 282, 240}; byte 136; pstring "Up to 12 favorites."; align 2; }
    { fill 4; rect {90, 15, 250, 240}; byte 128; byte 0; }
  };
}
