// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel white/black-point set-up: 1 OK, 2 Cancel, 3 and 4 the
// shadow and highlight clip (percent), 5 and 6 the output shadow and
// highlight levels (percent), 7 to 10 their labels.
resource 'DLOG' (2400, "White and black points") {
  rect {120, 180, 300, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2400;
  pstring "White and Black Points";
}

resource 'DITL' (2400, "White and black points") {
  array word -1 {
    { fill 4; rect {140, 240, 160, 320}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {140, 150, 160, 230}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {16, 240, 32, 300}; byte 16; pstring ""; align 2; }
    { fill 4; rect {44, 240, 60, 300}; byte 16; pstring ""; align 2; }
    { fill 4; rect {72, 240, 88, 300}; byte 16; pstring ""; align 2; }
    { fill 4; rect {100, 240, 116, 300}; byte 16; pstring ""; align 2; }
    { fill 4; rect {16, 20, 32, 236}; byte 136; pstring "Shadows clipped (%):"; align 2; }
    { fill 4; rect {44, 20, 60, 236}; byte 136; pstring "Highlights clipped (%):"; align 2; }
    { fill 4; rect {72, 20, 88, 236}; byte 136; pstring "Darkest output level (%):"; align 2; }
    { fill 4; rect {100, 20, 116, 236}; byte 136; pstring "Brightest output level (%):"; align 2; }
  };
}
