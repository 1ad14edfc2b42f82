// SPDX-License-Identifier: GPL-3.0-or-later
// The select-scanner-profile dialog: 1 OK, 2 Cancel, 3 the scanner
// profiles, 4 load a profile, 5 to 9 labels, 10 to 13 the chosen profile's
// description, color space, version and date, 14 report changes at once,
// 15 (spare), 16 help. 'DITL' 2231 is the custom area of the profile open
// dialog.
resource 'DLOG' (2230, "Scanner profile") {
  rect {90, 150, 330, 610};
  word 5;
  byte 1, 0, 0, 0;
  long 0;
  word 2230;
  pstring "Scanner Profile";
}

resource 'DITL' (2230, "Scanner profile") {
  array word -1 {
    { fill 4; rect {200, 360, 220, 440}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {200, 270, 220, 350}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {16, 130, 36, 440}; byte 7; byte 2; word 2230; }  // 3
    { fill 4; rect {46, 340, 66, 440}; byte 4; pstring "Load…"; align 2; }  // 4
    { fill 4; rect {18, 20, 34, 126}; byte 136; pstring "Profile:"; align 2; }  // 5
    { fill 4; rect {76, 20, 92, 126}; byte 136; pstring "Description:"; align 2; }  // 6
    { fill 4; rect {96, 20, 112, 126}; byte 136; pstring "Color space:"; align 2; }  // 7
    { fill 4; rect {116, 20, 132, 126}; byte 136; pstring "Version:"; align 2; }  // 8
    { fill 4; rect {136, 20, 152, 126}; byte 136; pstring "Created:"; align 2; }  // 9
    { fill 4; rect {76, 130, 92, 440}; byte 136; pstring ""; align 2; }  // 10
    { fill 4; rect {96, 130, 112, 440}; byte 136; pstring ""; align 2; }  // 11
    { fill 4; rect {116, 130, 132, 440}; byte 136; pstring ""; align 2; }  // 12
    { fill 4; rect {136, 130, 152, 440}; byte 136; pstring ""; align 2; }  // 13
    { fill 4; rect {166, 20, 184, 440}; byte 5; pstring "Show changes at once"; align 2; }  // 14
    { fill 4; rect {-40, 0, -20, 10}; byte 136; pstring ""; align 2; }  // 15
    { fill 4; rect {200, 20, 220, 40}; byte 4; pstring "?"; align 2; }  // 16
  };
}

resource 'CNTL' (2230, "Scanner profiles") {
  rect {16, 130, 36, 440};
  word 0;
  byte 1, 0;
  word 0, 2230;
  word 400;
  long 0;
  pstring "";
}

// The list's profiles follow the two fixed items.
resource 'MENU' (2230, "Scanner profiles") {
  word 2230, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "Profiles";
  pstring "Loaded"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'DITL' (2231, "Profile open area") {
  array word -1 {
    { fill 4; rect {8, 0, 24, 400}; byte 136; pstring "Only profiles of the kind asked for are listed."; align 2; }
  };
}
