// SPDX-License-Identifier: GPL-3.0-or-later
// The custom output factor dialog: 1 OK, 2 Cancel, 3 the factor, 4 the
// prompt, 5 the factor's sign, 6 the range, 7 help.
resource 'DLOG' (2300, "Custom factor") {
  rect {120, 180, 250, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2300;
  pstring "Custom Output Factor";
}

resource 'DITL' (2300, "Custom factor") {
  array word -1 {
    { fill 4; rect {90, 240, 110, 320}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {90, 150, 110, 230}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {46, 44, 62, 104}; byte 16; pstring ""; align 2; }
    { fill 4; rect {16, 20, 34, 320}; byte 136; pstring "Output resolution = scan resolution x"; align 2; }
    { fill 4; rect {46, 24, 62, 40}; byte 136; pstring "x"; align 2; }
    { fill 4; rect {46, 114, 62, 320}; byte 136; pstring "(1.00 to 4.00)"; align 2; }
    { fill 4; rect {90, 20, 110, 40}; byte 4; pstring "?"; align 2; }
  };
}
