// SPDX-License-Identifier: GPL-3.0-or-later
// The brightness and contrast screen's items, appended to the tool dialog
// relative to its anchor item.
resource 'DITL' (16560, "Brightness and contrast") {
  array word -1 {
    { fill 4; rect {10, 110, 30, 420}; byte 7; byte 2; word 16561; align 2; }        // 1: brightness slider
    { fill 4; rect {60, 110, 80, 420}; byte 7; byte 2; word 16562; align 2; }        // 2: contrast slider
    { fill 4; rect {12, 440, 28, 490}; byte 16; pstring ""; align 2; }               // 3: brightness
    { fill 4; rect {62, 440, 78, 490}; byte 16; pstring ""; align 2; }               // 4: contrast
    { fill 4; rect {12, 0, 28, 100}; byte 136; pstring "Brightness:"; align 2; }     // 5
    { fill 4; rect {62, 0, 78, 100}; byte 136; pstring "Contrast:"; align 2; }       // 6
  };
}

// Live sliders: value, visible, maximum, minimum, procedure (slider with
// live feedback).
resource 'CNTL' (16561, "Brightness") {
  rect {0, 0, 20, 310}; word 0; byte 1, 0; word 100, -101; word 49; long 0; pstring "";
}
resource 'CNTL' (16562, "Contrast") {
  rect {0, 0, 20, 310}; word 0; byte 1, 0; word 100, -101; word 49; long 0; pstring "";
}
