// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed-color set-up: 1 OK, 2 Cancel, 3 keep as the default for new
// jobs, 4 and 5 the groups' labels, 6 and 7 the palette (fixed, adaptive),
// 8 to 10 the dithering, 11 help.
resource 'DLOG' (1010, "Indexed color") {
  rect {100, 180, 330, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1010;
  pstring "256 Indexed Colors";
}

resource 'DITL' (1010, "Indexed color") {
  array word -1 {
    { fill 4; rect {190, 280, 210, 360}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {190, 190, 210, 270}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {156, 20, 174, 360}; byte 5; pstring "Use as the default for new jobs"; align 2; }
    { fill 4; rect {14, 20, 30, 170}; byte 136; pstring "Palette:"; align 2; }
    { fill 4; rect {14, 190, 30, 360}; byte 136; pstring "Dithering:"; align 2; }
    { fill 4; rect {38, 30, 56, 170}; byte 6; pstring "Uniform"; align 2; }
    { fill 4; rect {60, 30, 78, 170}; byte 6; pstring "Adaptive"; align 2; }
    { fill 4; rect {38, 200, 56, 360}; byte 6; pstring "None"; align 2; }
    { fill 4; rect {60, 200, 78, 360}; byte 6; pstring "Pattern"; align 2; }
    { fill 4; rect {82, 200, 100, 360}; byte 6; pstring "Diffusion"; align 2; }
    { fill 4; rect {190, 20, 210, 40}; byte 4; pstring "?"; align 2; }
  };
}
