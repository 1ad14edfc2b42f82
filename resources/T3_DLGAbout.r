// SPDX-License-Identifier: GPL-3.0-or-later
// The about box, also the start-up splash: 1 the product's name, 2 the
// status line (the current scanner, then the start-up steps), 3 the version
// line (this text is the prefix of the framework's version), 4 a line on
// what the software does, 5 Close (shown only in the about box; the splash
// goes by itself).
resource 'DLOG' (1060, "About") {
  rect {120, 160, 320, 580};
  word 1;                 // plain box
  byte 0, 0, 0, 0;        // invisible until filled
  long 0;
  word 1060;
  pstring "About";
}

resource 'DITL' (1060, "About") {
  array word -1 {
    { fill 4; rect {20, 20, 44, 400}; byte 136; pstring "Scanner Suite"; align 2; }
    { fill 4; rect {130, 20, 150, 400}; byte 136; pstring ""; align 2; }
    { fill 4; rect {52, 20, 70, 400}; byte 136; pstring "Version "; align 2; }
    { fill 4; rect {80, 20, 116, 400}; byte 136; pstring "Scanning, preview, tone and color tools for flatbed and film scanners."; align 2; }
    { fill 4; rect {164, 320, 184, 400}; byte 4; pstring "Close"; align 2; }
  };
}
