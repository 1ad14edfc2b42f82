// SPDX-License-Identifier: GPL-3.0-or-later
// The reset dialog (the framework's own file): 1 OK, 2 Cancel, 3 the frame
// around the boxes, 4 All, 5-11 the groups of both tool sets (8 brightness
// and contrast or threshold, 11 descreening or the negative film type),
// 12-15 the LCH tools' groups (laid over rows 3-6; the dialog moves 7, 10
// and 11 below them), 16 and 17 the alternative titles (outside the
// window), 18 help.
resource 'DLOG' (600, "Reset settings") {
  rect {100, 160, 352, 506};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 600;
  pstring "Reset Settings";
}

resource 'DITL' (600, "Reset settings") {
  array word -1 {
    { fill 4; rect {220, 250, 240, 330}; byte 4; pstring "OK"; align 2; }  // 1
    { fill 4; rect {220, 160, 240, 240}; byte 4; pstring "Cancel"; align 2; }  // 2
    { fill 4; rect {36, 16, 192, 330}; byte 7; byte 2; word 600; }  // 3 frame
    { fill 4; rect {12, 20, 30, 320}; byte 5; pstring "All"; align 2; }  // 4
    { fill 4; rect {44, 32, 62, 320}; byte 5; pstring "Density range"; align 2; }  // 5
    { fill 4; rect {64, 32, 82, 320}; byte 5; pstring "White and black points"; align 2; }  // 6
    { fill 4; rect {84, 32, 102, 320}; byte 5; pstring "Tone curves"; align 2; }  // 7
    { fill 4; rect {104, 32, 122, 320}; byte 5; pstring "Brightness and contrast"; align 2; }  // 8
    { fill 4; rect {124, 32, 142, 320}; byte 5; pstring "Color correction"; align 2; }  // 9
    { fill 4; rect {144, 32, 162, 320}; byte 5; pstring "Filter"; align 2; }  // 10
    { fill 4; rect {164, 32, 182, 320}; byte 5; pstring "Descreening"; align 2; }  // 11
    { fill 4; rect {84, 32, 102, 320}; byte 5; pstring "Gradation"; align 2; }  // 12
    { fill 4; rect {104, 32, 122, 320}; byte 5; pstring "Color cast"; align 2; }  // 13
    { fill 4; rect {124, 32, 142, 320}; byte 5; pstring "Saturation curve"; align 2; }  // 14
    { fill 4; rect {144, 32, 162, 320}; byte 5; pstring "Selective color"; align 2; }  // 15
    { fill 4; rect {-40, 20, -22, 320}; byte 5; pstring "Threshold"; align 2; }  // 16
    { fill 4; rect {-40, 20, -22, 320}; byte 5; pstring "Negative film type"; align 2; }  // 17
    { fill 4; rect {220, 16, 240, 36}; byte 4; pstring "?"; align 2; }  // 18
  };
}

resource 'CNTL' (600, "Reset frame") {
  rect {36, 16, 192, 330};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 160;               // group box
  long 0;
  pstring "";
}
