// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH tool screens' item lists and menus. Item rectangles are relative
// to the tool dialog's anchor item (the screens' area starts 30 pixels
// above it, below the screen menu).

// The saturation curve: 2 method menu, 4 and 6 the read-outs of the input
// and output saturation under the mouse, 7 the curve editor (a user pane
// that tracks the mouse and idles), 13 the lightness band menu.
resource 'DITL' (17230, "LCH saturation curve") {
  array word -1 {
    { fill 4; rect {0, 240, 16, 320}; byte 136; pstring "Method:"; align 2; }            // 1
    { fill 4; rect {-2, 320, 18, 500}; byte 7; byte 2; word 17231; align 2; }            // 2
    { fill 4; rect {40, 240, 56, 320}; byte 136; pstring "Input:"; align 2; }            // 3
    { fill 4; rect {40, 320, 56, 380}; byte 136; pstring ""; align 2; }                  // 4
    { fill 4; rect {64, 240, 80, 320}; byte 136; pstring "Output:"; align 2; }           // 5
    { fill 4; rect {64, 320, 80, 380}; byte 136; pstring ""; align 2; }                  // 6
    { fill 4; rect {0, 10, 196, 206}; byte 7; byte 2; word 17232; align 2; }             // 7
    { fill 4; rect {40, 380, 56, 400}; byte 136; pstring "%"; align 2; }                 // 8
    { fill 4; rect {64, 380, 80, 400}; byte 136; pstring "%"; align 2; }                 // 9
    { fill 4; rect {198, 10, 214, 110}; byte 136; pstring "Saturation in"; align 2; }    // 10
    { fill 4; rect {198, 120, 214, 206}; byte 136; pstring ""; align 2; }                // 11
    { fill 4; rect {104, 240, 120, 400}; byte 136; pstring "Lightness band:"; align 2; } // 12
    { fill 4; rect {124, 240, 144, 500}; byte 7; byte 2; word 17233; align 2; }          // 13
  };
}

resource 'CNTL' (17231, "Saturation curve method") {
  rect {-2, 320, 18, 500};
  word 0;
  byte 1, 0;
  word 0, 17231;
  word 400;
  long 0;
  pstring "";
}

// A user pane whose value is its features: tracking and idle.
resource 'CNTL' (17232, "Saturation curve editor") {
  rect {0, 10, 196, 206};
  word 0x28;
  byte 1, 0;
  word 0, 0;
  word 256;
  long 0;
  pstring "";
}

resource 'CNTL' (17233, "Saturation curve band") {
  rect {124, 240, 144, 500};
  word 0;
  byte 1, 0;
  word 0, 17233;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (17231, "Saturation curve methods") {
  word 17231, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Method";
  pstring "Smooth"; byte 0, 0, 0, 0;
  pstring "Straight segments"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (17233, "Lightness bands") {
  word 17233, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Band";
  pstring "All lightness"; byte 0, 0, 0, 0;
  pstring "Shadows (0 to 25 %)"; byte 0, 0, 0, 0;
  pstring "Midtones (25 to 75 %)"; byte 0, 0, 0, 0;
  pstring "Highlights (75 to 100 %)"; byte 0, 0, 0, 0;
  byte 0;
}

// The color cast: 2 mode menu, 3 to 5 the lightness, chroma and hue
// fields, 6 the a/b pane (tracks the mouse), 10 the lightness bar and 11
// its indicator (tracks), 12 the dropper button (placed at the bottom
// right of the screens' area when the screen starts), 13 the automatic
// button.
resource 'DITL' (17220, "LCH color cast") {
  array word -1 {
    { fill 4; rect {0, 250, 16, 320}; byte 136; pstring "Mode:"; align 2; }              // 1
    { fill 4; rect {-2, 320, 18, 500}; byte 7; byte 2; word 17221; align 2; }            // 2
    { fill 4; rect {40, 330, 56, 390}; byte 16; pstring ""; align 2; }                   // 3
    { fill 4; rect {66, 330, 82, 390}; byte 16; pstring ""; align 2; }                   // 4
    { fill 4; rect {92, 330, 108, 390}; byte 16; pstring ""; align 2; }                  // 5
    { fill 4; rect {0, 10, 180, 190}; byte 7; byte 2; word 17222; align 2; }             // 6
    { fill 4; rect {40, 250, 56, 330}; byte 136; pstring "Lightness:"; align 2; }        // 7
    { fill 4; rect {66, 250, 82, 330}; byte 136; pstring "Chroma:"; align 2; }           // 8
    { fill 4; rect {92, 250, 108, 330}; byte 136; pstring "Hue:"; align 2; }             // 9
    { fill 4; rect {0, 200, 180, 216}; byte 7; byte 2; word 17223; align 2; }            // 10
    { fill 4; rect {-6, 216, 186, 232}; byte 7; byte 2; word 17224; align 2; }           // 11
    { fill 4; rect {170, 420, 194, 448}; byte 7; byte 2; word 16500; align 2; }           // 12
    { fill 4; rect {130, 250, 150, 350}; byte 4; pstring "Automatic"; align 2; }         // 13
  };
}

resource 'CNTL' (17221, "Color-cast mode") {
  rect {-2, 320, 18, 500};
  word 0;
  byte 1, 0;
  word 0, 17221;
  word 400;
  long 0;
  pstring "";
}

// User panes whose value is their features: the pane and the indicator
// track the mouse, the bar only draws.
resource 'CNTL' (17222, "Color-cast pane") {
  rect {0, 10, 180, 190}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17223, "Lightness bar") {
  rect {0, 200, 180, 216}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17224, "Lightness indicator") {
  rect {-6, 216, 186, 232}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}

resource 'MENU' (17221, "Color-cast modes") {
  word 17221, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Mode";
  pstring "Remove the cast"; byte 0, 0, 0, 0;
  pstring "Add the cast"; byte 0, 0, 0, 0;
  byte 0;
}

// The white and black points: 1 the lightness histogram, 2 the shadow and
// highlight indicators, 3 the spectrum, 4 to 6 and 7 to 9 the shadow's and
// the highlight's lightness, chroma and hue, 10 to 12 the read-outs of the
// column under the mouse, 13 and 14 the droppers (placed at the bottom
// right of the screens' area), 15 the preferences, 16 automatic, 27 and 28
// the neutralisation of each point (its chroma and hue with captions 21,
// 22 and 24, 25).
resource 'DITL' (17200, "LCH white and black points") {
  array word -1 {
    { fill 4; rect {0, 0, 144, 258}; byte 7; byte 2; word 17201; align 2; }                 // 1: histogram
    { fill 4; rect {146, -7, 162, 264}; byte 7; byte 2; word 17202; align 2; }               // 2: indicators
    { fill 4; rect {166, 1, 180, 257}; byte 7; byte 2; word 17203; align 2; }                // 3: spectrum
    { fill 4; rect {24, 340, 40, 384}; byte 16; pstring ""; align 2; }                      // 4
    { fill 4; rect {24, 408, 40, 452}; byte 16; pstring ""; align 2; }                      // 5
    { fill 4; rect {24, 474, 40, 518}; byte 16; pstring ""; align 2; }                      // 6
    { fill 4; rect {78, 340, 94, 384}; byte 16; pstring ""; align 2; }                      // 7
    { fill 4; rect {78, 408, 94, 452}; byte 16; pstring ""; align 2; }                      // 8
    { fill 4; rect {78, 474, 94, 518}; byte 16; pstring ""; align 2; }                      // 9
    { fill 4; rect {190, 50, 206, 100}; byte 8; pstring ""; align 2; }                      // 10: value
    { fill 4; rect {190, 150, 206, 210}; byte 8; pstring ""; align 2; }                     // 11: count
    { fill 4; rect {190, 250, 206, 320}; byte 8; pstring ""; align 2; }                     // 12: percent
    { fill 4; rect {0, 0, 24, 28}; byte 7; byte 2; word 16500; align 2; }                     // 13: droppers,
    { fill 4; rect {0, 28, 24, 56}; byte 7; byte 2; word 16500; align 2; }                // 14: placed by the screen
    { fill 4; rect {130, 340, 150, 470}; byte 4; pstring "Preferences..."; align 2; }       // 15
    { fill 4; rect {156, 340, 176, 470}; byte 4; pstring "Automatic"; align 2; }            // 16
    { fill 4; rect {24, 266, 40, 338}; byte 8; pstring "Shadow"; align 2; }                 // 17
    { fill 4; rect {78, 266, 94, 338}; byte 8; pstring "Highlight"; align 2; }              // 18
    { fill 4; rect {190, 0, 206, 46}; byte 8; pstring "Value:"; align 2; }                  // 19
    { fill 4; rect {190, 104, 206, 146}; byte 8; pstring "Count:"; align 2; }               // 20
    { fill 4; rect {24, 390, 40, 406}; byte 8; pstring "C"; align 2; }                      // 21
    { fill 4; rect {24, 458, 40, 472}; byte 8; pstring "H"; align 2; }                      // 22
    { fill 4; rect {190, 214, 206, 246}; byte 8; pstring "%:"; align 2; }                   // 23
    { fill 4; rect {78, 390, 94, 406}; byte 8; pstring "C"; align 2; }                      // 24
    { fill 4; rect {78, 458, 94, 472}; byte 8; pstring "H"; align 2; }                      // 25
    { fill 4; rect {4, 408, 20, 518}; byte 8; pstring "Color"; align 2; }                  // 26
    { fill 4; rect {46, 340, 62, 518}; byte 5; pstring "Neutralise the shadow"; align 2; }  // 27
    { fill 4; rect {100, 340, 116, 518}; byte 5; pstring "Neutralise the highlight"; align 2; }  // 28
  };
}

// User panes: the value word holds the features the drawn control may use
// (0x20 tracking, 0x08 idle).
resource 'CNTL' (17201, "Lightness histogram") {
  rect {0, 0, 144, 258}; word 0x28; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17202, "Shadow and highlight") {
  rect {146, -7, 162, 264}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17203, "Lightness spectrum") {
  rect {166, 1, 180, 257}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}

// The gradation: 2 the method menu, 4 and 6 the read-outs of the curve
// point under the mouse, 7 the curve editor, 12 the saturation range's
// check box, 13 its indicators, 14 its caption, 15 and 16 its ends, 17 and
// 18 the gamma (the gamma method only), 19 automatic, 20 and 21 the
// droppers of the range's ends (placed at the bottom right of the screens'
// area).
resource 'DITL' (17210, "LCH gradation") {
  array word -1 {
    { fill 4; rect {0, 240, 16, 320}; byte 136; pstring "Method:"; align 2; }             // 1
    { fill 4; rect {-2, 320, 18, 500}; byte 7; byte 2; word 17211; align 2; }             // 2
    { fill 4; rect {28, 240, 44, 320}; byte 136; pstring "Input:"; align 2; }             // 3
    { fill 4; rect {28, 320, 44, 370}; byte 136; pstring ""; align 2; }                   // 4
    { fill 4; rect {48, 240, 64, 320}; byte 136; pstring "Output:"; align 2; }            // 5
    { fill 4; rect {48, 320, 64, 370}; byte 136; pstring ""; align 2; }                   // 6
    { fill 4; rect {0, 10, 196, 206}; byte 7; byte 2; word 17212; align 2; }              // 7
    { fill 4; rect {28, 370, 44, 390}; byte 136; pstring "%"; align 2; }                  // 8
    { fill 4; rect {48, 370, 64, 390}; byte 136; pstring "%"; align 2; }                  // 9
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                         // 10
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                         // 11
    { fill 4; rect {100, 240, 116, 500}; byte 5; pstring "Limit to a saturation range"; align 2; }  // 12
    { fill 4; rect {120, 233, 136, 507}; byte 7; byte 2; word 17213; align 2; }           // 13
    { fill 4; rect {142, 240, 158, 320}; byte 136; pstring "Range (%):"; align 2; }       // 14
    { fill 4; rect {142, 320, 158, 370}; byte 16; pstring ""; align 2; }                  // 15
    { fill 4; rect {142, 380, 158, 430}; byte 16; pstring ""; align 2; }                  // 16
    { fill 4; rect {72, 240, 88, 320}; byte 136; pstring "Gamma:"; align 2; }             // 17
    { fill 4; rect {72, 320, 88, 370}; byte 16; pstring ""; align 2; }                    // 18
    { fill 4; rect {170, 240, 190, 340}; byte 4; pstring "Automatic"; align 2; }          // 19
    { fill 4; rect {0, 0, 24, 28}; byte 7; byte 2; word 16500; align 2; }                      // 20
    { fill 4; rect {0, 28, 24, 56}; byte 7; byte 2; word 16500; align 2; }                   // 21
  };
}

resource 'CNTL' (17211, "Gradation method") {
  rect {-2, 320, 18, 500}; word 0; byte 1, 0; word 0, 17211; word 400; long 0; pstring "";
}
// User panes: the editor tracks the mouse and idles, the indicators track.
resource 'CNTL' (17212, "Gradation curve editor") {
  rect {0, 10, 196, 206}; word 0x28; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (17213, "Saturation range") {
  rect {120, 233, 136, 507}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}

resource 'MENU' (17211, "Gradation methods") {
  word 17211, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Method";
  pstring "Smooth"; byte 0, 0, 0, 0;
  pstring "Straight segments"; byte 0, 0, 0, 0;
  pstring "Gamma"; byte 0, 0, 0, 0;
  byte 0;
}
