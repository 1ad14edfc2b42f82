// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen: its items (appended to the tool dialog relative to
// the dialog's anchor item, so rectangles are relative), menus, the tool
// buttons, and the item lists and titles of its two file dialogs.
resource 'DITL' (16550, "Curves screen") {
  array word -1 {
    { fill 4; rect {0, 290, 16, 360}; byte 136; pstring "Method:"; align 2; }         // 1
    { fill 4; rect {-2, 365, 18, 505}; byte 7; byte 2; word 16551; align 2; }         // 2: method
    { fill 4; rect {30, 290, 46, 360}; byte 136; pstring "Channel:"; align 2; }       // 3
    { fill 4; rect {28, 365, 48, 505}; byte 7; byte 2; word 16552; align 2; }         // 4: RGB channel
    { fill 4; rect {60, 290, 76, 360}; byte 136; pstring "Input:"; align 2; }         // 5
    { fill 4; rect {60, 365, 76, 430}; byte 136; pstring ""; align 2; }               // 6
    { fill 4; rect {80, 290, 96, 360}; byte 136; pstring "Output:"; align 2; }        // 7
    { fill 4; rect {80, 365, 96, 430}; byte 136; pstring ""; align 2; }               // 8
    { fill 4; rect {0, 60, 196, 256}; byte 7; byte 2; word 16553; align 2; }          // 9: curve
    { fill 4; rect {0, 0, 14, 56}; byte 136; pstring ""; align 2; }                   // 10: output high
    { fill 4; rect {182, 0, 196, 56}; byte 136; pstring ""; align 2; }                // 11: output low
    { fill 4; rect {197, 60, 210, 120}; byte 136; pstring ""; align 2; }              // 12: input low
    { fill 4; rect {197, 196, 210, 256}; byte 136; pstring ""; align 2; }             // 13: input high
    { fill 4; rect {170, 290, 194, 318}; byte 7; byte 2; word 16555; align 2; }       // 14: handle
    { fill 4; rect {170, 318, 194, 346}; byte 7; byte 2; word 16556; align 2; }       // 15: zoom
    { fill 4; rect {170, 346, 194, 374}; byte 7; byte 2; word 16557; align 2; }       // 16: pane
    { fill 4; rect {110, 290, 126, 360}; byte 136; pstring "Gamma:"; align 2; }       // 17
    { fill 4; rect {110, 365, 126, 425}; byte 16; pstring ""; align 2; }              // 18: gamma
    { fill 4; rect {140, 290, 160, 380}; byte 4; pstring "Save…"; align 2; }          // 19
    { fill 4; rect {140, 390, 160, 480}; byte 4; pstring "Load…"; align 2; }          // 20
    { fill 4; rect {30, 365, 46, 505}; byte 136; pstring "Gray"; align 2; }           // 21: grey channel
    { fill 4; rect {110, 290, 126, 360}; byte 136; pstring "Zoom:"; align 2; }        // 22
    { fill 4; rect {110, 365, 126, 430}; byte 136; pstring ""; align 2; }             // 23: zoom
    { fill 4; rect {28, 365, 48, 505}; byte 7; byte 2; word 16554; align 2; }         // 24: CMYK channel
    { fill 4; rect {30, 365, 46, 505}; byte 136; pstring "Lightness"; align 2; }      // 25: Lab channel
  };
}

// 'CNTL': bounds, value, visible, maximum and minimum (a pop-up's title
// width and menu ID; a bevel button's content and behaviour), definition
// procedure, reference constant, title.
resource 'CNTL' (16551, "Curve method") {
  rect {0, 0, 20, 140}; word 1; byte 1, 0; word 0, 16551; word 400; long 0; pstring "";
}
resource 'CNTL' (16552, "RGB channel") {
  rect {0, 0, 20, 140}; word 1; byte 1, 0; word 0, 16552; word 400; long 0; pstring "";
}
resource 'CNTL' (16554, "CMYK channel") {
  rect {0, 0, 20, 140}; word 1; byte 1, 0; word 0, 16554; word 400; long 0; pstring "";
}
// The curve editor's pane: its value holds the pane's features (tracking,
// idle time, activation), as the editor draws and tracks itself.
resource 'CNTL' (16553, "Curve editor") {
  rect {0, 0, 196, 196}; word 0x428; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
// Sticky bevel buttons (behaviour 0x200): the screen sets which one is
// down and gives each the icon of its state (the title stands in when the
// icon is missing).
resource 'CNTL' (16555, "Handle tool") {
  rect {0, 0, 24, 28}; word 0; byte 1, 0; word 0, 512; word 33; long 0; pstring "Edit";
}
resource 'CNTL' (16556, "Zoom tool") {
  rect {0, 0, 24, 28}; word 0; byte 1, 0; word 0, 512; word 33; long 0; pstring "Zoom";
}
resource 'CNTL' (16557, "Pane tool") {
  rect {0, 0, 24, 28}; word 0; byte 1, 0; word 0, 512; word 33; long 0; pstring "Pan";
}

resource 'MENU' (16551, "Curve methods") {
  word 16551, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Method";
  pstring "Smooth"; byte 0, 0, 0, 0;
  pstring "Straight"; byte 0, 0, 0, 0;
  pstring "Gamma"; byte 0, 0, 0, 0;
  byte 0;
}
resource 'MENU' (16552, "RGB channels") {
  word 16552, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Channel";
  pstring "Master"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Red"; byte 0, 0, 0, 0;
  pstring "Green"; byte 0, 0, 0, 0;
  pstring "Blue"; byte 0, 0, 0, 0;
  byte 0;
}
resource 'MENU' (16554, "CMYK channels") {
  word 16554, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Channel";
  pstring "Composite"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Cyan"; byte 0, 0, 0, 0;
  pstring "Magenta"; byte 0, 0, 0, 0;
  pstring "Yellow"; byte 0, 0, 0, 0;
  pstring "Black"; byte 0, 0, 0, 0;
  byte 0;
}

// The file dialogs' custom items, placed by the screen.
resource 'DITL' (701, "Load curves") {
  array word -1 {
    { fill 4; rect {10, 0, 26, 450}; byte 136; pstring "Curve files, and image editor curves (8-bit levels)"; align 2; }
  };
}
resource 'DITL' (702, "Save curves") {
  array word -1 {
    { fill 4; rect {4, 60, 24, 190}; byte 7; byte 2; word 16558; align 2; }               // 1: format
    { fill 4; rect {4, 250, 24, 354}; byte 7; byte 2; word 16559; align 2; }              // 2: channels
    { fill 4; rect {26, 0, 40, 354}; byte 136; pstring "Image editor curves keep 8-bit levels."; align 2; }  // 3
    { fill 4; rect {6, 0, 22, 60}; byte 136; pstring "Format:"; align 2; }                // 4
    { fill 4; rect {6, 190, 22, 250}; byte 136; pstring "Save:"; align 2; }               // 5
  };
}
resource 'CNTL' (16558, "Curve file format") {
  rect {0, 0, 20, 130}; word 1; byte 1, 0; word 0, 16558; word 400; long 0; pstring "";
}
resource 'CNTL' (16559, "Curve file channels") {
  rect {0, 0, 20, 104}; word 2; byte 1, 0; word 0, 16559; word 400; long 0; pstring "";
}
resource 'MENU' (16558, "Curve file formats") {
  word 16558, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Format";
  pstring "Curves"; byte 0, 0, 0, 0;
  pstring "Image Editor"; byte 0, 0, 0, 0;
  pstring "Plain Data"; byte 0, 0, 0, 0;
  byte 0;
}
resource 'MENU' (16559, "Curve file channels") {
  word 16559, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Channels";
  pstring "Current"; byte 0, 0, 0, 0;
  pstring "All"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'STR#' (540, "Curve file dialogs") {
  strings { "Curves", "Load Curves", "Save Curves" };
}
