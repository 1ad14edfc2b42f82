// SPDX-License-Identifier: GPL-3.0-or-later
// The color-management set-up: 1 OK, 2 Cancel, 3 profile information,
// 4, 14 and 20 (not shown), 5, 6, 12, 18, 19 and 21 labels, 7 color
// matching, 8 and 9 the RGB and CMYK output profiles, 10 and 11 load them,
// 13 report changes at once, 15 the display profile, 16 an option of the
// caller's, 17 help, 22 pleasant rendering. The information dialog 3000:
// 1 OK, 2 the kind shown, 3 help (with the kind's title); its texts are
// item list 2510 (9 to 12 the description, color space, version, date).
resource 'DLOG' (2201, "Color management") {
  rect {70, 130, 400, 650};
  word 5;
  byte 1, 0, 0, 0;
  long 0;
  word 2201;
  pstring "Color Management";
}

resource 'DITL' (2201, "Color management") {
  array word -1 {
    { fill 4; rect {290, 420, 310, 500}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {290, 330, 310, 410}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {290, 60, 310, 180}; byte 4; pstring "Profile Info…"; align 2; }  // 3
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 4
    { fill 4; rect {48, 20, 64, 146}; byte 136; pstring "RGB output:"; align 2; }  // 5
    { fill 4; rect {80, 20, 96, 146}; byte 136; pstring "CMYK output:"; align 2; }  // 6
    { fill 4; rect {150, 20, 168, 500}; byte 5; pstring "Match the colors of the scanner to the output"; align 2; }  // 7
    { fill 4; rect {46, 150, 66, 400}; byte 7; byte 2; word 2201; }  // 8
    { fill 4; rect {78, 150, 98, 400}; byte 7; byte 2; word 2202; }  // 9
    { fill 4; rect {46, 410, 66, 500}; byte 4; pstring "Load…"; align 2; }  // 10
    { fill 4; rect {78, 410, 98, 500}; byte 4; pstring "Load…"; align 2; }  // 11
    { fill 4; rect {16, 20, 32, 500}; byte 136; pstring "Output profiles of color-managed scans:"; align 2; }  // 12
    { fill 4; rect {174, 20, 192, 500}; byte 5; pstring "Show changes at once"; align 2; }  // 13
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 14
    { fill 4; rect {118, 150, 134, 500}; byte 136; pstring ""; align 2; }  // 15
    { fill 4; rect {198, 20, 216, 500}; byte 5; pstring "Use the output profile for the preview"; align 2; }  // 16
    { fill 4; rect {290, 20, 310, 40}; byte 4; pstring "?"; align 2; }  // 17
    { fill 4; rect {118, 20, 134, 146}; byte 136; pstring "Display:"; align 2; }  // 18
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 19
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 20
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 21
    { fill 4; rect {222, 20, 240, 500}; byte 5; pstring "Pleasant colors"; align 2; }  // 22
  };
}

resource 'CNTL' (2201, "RGB profiles") {
  rect {46, 150, 66, 400};
  word 0;
  byte 1, 0;
  word 0, 2201;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (2202, "CMYK profiles") {
  rect {78, 150, 98, 400};
  word 0;
  byte 1, 0;
  word 0, 2202;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (2201, "RGB profiles") {
  word 2201, 0, 0, 0;
  fill 2;
  long 0x9;
  pstring "RGB";
  pstring "Loaded"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Scanner"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (2202, "CMYK profiles") {
  word 2202, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "CMYK";
  pstring "Loaded"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'DLOG' (3000, "Profile information") {
  rect {100, 160, 290, 620};
  word 5;
  byte 1, 0, 0, 0;
  long 0;
  word 3000;
  pstring "Profile Information";
}

resource 'DITL' (3000, "Profile information") {
  array word -1 {
    { fill 4; rect {150, 360, 170, 440}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {16, 130, 36, 440}; byte 7; byte 2; word 3000; }  // 2
    { fill 4; rect {150, 20, 170, 40}; byte 4; pstring "?"; align 2; }  // 3
  };
}

resource 'CNTL' (3000, "Kind") {
  rect {16, 130, 36, 440};
  word 0;
  byte 1, 0;
  word 0, 3000;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (3000, "Kind") {
  word 3000, 0, 0, 0;
  fill 2;
  long 0xF;
  pstring "Kind";
  pstring "Display"; byte 0, 0, 0, 0;
  pstring "RGB Output"; byte 0, 0, 0, 0;
  pstring "CMYK Output"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'DITL' (2510, "Profile texts") {
  array word -1 {
    { fill 4; rect {18, 20, 34, 126}; byte 136; pstring "Profile:"; align 2; }  // 4
    { fill 4; rect {50, 20, 66, 126}; byte 136; pstring "Description:"; align 2; }  // 5
    { fill 4; rect {70, 20, 86, 126}; byte 136; pstring "Color space:"; align 2; }  // 6
    { fill 4; rect {90, 20, 106, 126}; byte 136; pstring "Version:"; align 2; }  // 7
    { fill 4; rect {110, 20, 126, 126}; byte 136; pstring "Created:"; align 2; }  // 8
    { fill 4; rect {50, 130, 66, 440}; byte 136; pstring ""; align 2; }  // 9
    { fill 4; rect {70, 130, 86, 440}; byte 136; pstring ""; align 2; }  // 10
    { fill 4; rect {90, 130, 106, 440}; byte 136; pstring ""; align 2; }  // 11
    { fill 4; rect {110, 130, 126, 440}; byte 136; pstring ""; align 2; }  // 12
  };
}

resource 'DITL' (2231, "Profile open area") {
  array word -1 {
    { fill 4; rect {8, 0, 24, 400}; byte 136; pstring "Only profiles of the kind asked for are listed."; align 2; }
  };
}
