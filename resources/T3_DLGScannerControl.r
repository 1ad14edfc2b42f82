// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner control dialog (3500, with the pages of item list 3601
// appended) and the calibration progress dialog (3602).
//
// 3500: 1 OK, 2 Cancel, 3 help, 4 the tabs (Lamp, Calibration) over the
// page area. Lamp page: 5 automatic lamp-off check box, 6 its minutes, 7
// the words after them, 8 the warm-up time (always disabled), 9 the lamp's
// label, 10 the lamp's state, 11 the lamp button, 12 the minutes pop-up, 20
// a note. Calibration page: 13 and 16 the questions, 14/15 and 17/18 their
// No/Yes pairs, 19 Calibrate Now, 21 and 22 notes.
resource 'DLOG' (3500, "Scanner control") {
  rect {100, 150, 400, 610};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 3500;
  pstring "Scanner Control";
}

resource 'DITL' (3500, "Scanner control") {
  array word -1 {
    { fill 4; rect {262, 364, 282, 444}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {262, 272, 282, 352}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {262, 16, 282, 36}; byte 4; pstring "?"; align 2; }
    { fill 4; rect {12, 16, 248, 444}; byte 0; byte 0; }
  };
}

resource 'DITL' (3601, "Scanner control pages") {
  array word -1 {
    { fill 4; rect {52, 32, 70, 240}; byte 5; pstring "Switch the lamp off after"; align 2; }  // 5
    { fill 4; rect {52, 244, 70, 274}; byte 16; pstring ""; align 2; }  // 6
    { fill 4; rect {53, 352, 69, 436}; byte 136; pstring "minutes"; align 2; }  // 7
    { fill 4; rect {86, 244, 106, 436}; byte 7; byte 2; word 3502; }  // 8
    { fill 4; rect {130, 32, 146, 100}; byte 136; pstring "Lamp:"; align 2; }  // 9
    { fill 4; rect {130, 104, 146, 300}; byte 136; pstring ""; align 2; }  // 10
    { fill 4; rect {126, 310, 146, 430}; byte 4; pstring ""; align 2; }  // 11
    { fill 4; rect {50, 280, 70, 348}; byte 7; byte 2; word 3501; }  // 12
    { fill 4; rect {52, 32, 68, 300}; byte 136; pstring "Calibrate before every prescan:"; align 2; }  // 13
    { fill 4; rect {72, 48, 90, 120}; byte 6; pstring "No"; align 2; }  // 14
    { fill 4; rect {72, 128, 90, 200}; byte 6; pstring "Yes"; align 2; }  // 15
    { fill 4; rect {102, 32, 118, 300}; byte 136; pstring "Calibrate before every final scan:"; align 2; }  // 16
    { fill 4; rect {122, 48, 140, 120}; byte 6; pstring "No"; align 2; }  // 17
    { fill 4; rect {122, 128, 140, 200}; byte 6; pstring "Yes"; align 2; }  // 18
    { fill 4; rect {160, 32, 180, 160}; byte 4; pstring "Calibrate Now"; align 2; }  // 19
    { fill 4; rect {88, 32, 104, 240}; byte 136; pstring "Lamp warm-up time:"; align 2; }  // 20
    { fill 4; rect {196, 32, 232, 430}; byte 136; pstring "Calibration measures the lamp's light on the scanner's white strip. The lamp warms up first."; align 2; }  // 21
    { fill 4; rect {164, 170, 180, 430}; byte 136; pstring "Calibrates the scanner now."; align 2; }  // 22
  };
}

// The minutes of the automatic lamp-off; the last item is the field's own.
resource 'CNTL' (3501, "Minutes") {
  rect {50, 280, 70, 348};
  word 0;
  byte 1, 0;
  word 0, 3501;           // title width, menu ID
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (3501, "Minutes") {
  word 3501, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Minutes";
  pstring "6"; byte 0, 0, 0, 0;
  pstring "10"; byte 0, 0, 0, 0;
  pstring "15"; byte 0, 0, 0, 0;
  pstring "30"; byte 0, 0, 0, 0;
  pstring "60"; byte 0, 0, 0, 0;
  pstring "Other"; byte 0, 0, 0, 0;
  byte 0;
}

// The lamp's warm-up time: shown, never chosen.
resource 'CNTL' (3502, "Warm-up time") {
  rect {86, 244, 106, 436};
  word 0;
  byte 1, 0;
  word 0, 3502;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (3502, "Warm-up time") {
  word 3502, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Warm-up";
  pstring "Scanner's own"; byte 0, 0, 0, 0;
  byte 0;
}

// 1 and 2 the lamp button's titles while the lamp is off and on, 3 and 4
// the lamp's state while on and off, 5 and 6 the tabs' titles, 7 the text
// of a calibration that failed, before the scanner's error number; 8 the
// minutes field named in the message about a time out of range, 9 its unit.
resource 'STR#' (3501, "Scanner control texts") {
  strings { "Switch On", "Switch Off", "On", "Off", "Lamp", "Calibration",
            "The calibration failed: the scanner reported error ", "The time before the lamp switches off",
            "minutes" };
}

// The calibration's progress: 1 OK, 2 Cancel, 3 the moving bar, 4 the
// completion text, 5 the text while calibrating.
resource 'DLOG' (3602, "Calibration") {
  rect {160, 200, 290, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 3602;
  pstring "Calibration";
}

resource 'DITL' (3602, "Calibration") {
  array word -1 {
    { fill 4; rect {95, 270, 115, 344}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {95, 270, 115, 344}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {50, 16, 66, 344}; byte 7; byte 2; word 3602; }
    { fill 4; rect {16, 16, 80, 344}; byte 136; pstring "The calibration has finished."; align 2; }
    { fill 4; rect {16, 16, 40, 344}; byte 136; pstring "The scanner is calibrating. Please wait."; align 2; }
  };
}

resource 'CNTL' (3602, "Calibration progress") {
  rect {50, 16, 66, 344};
  word 0;
  byte 1, 0;
  word 100, 0;
  word 80;                // progress bar
  long 0;
  pstring "";
}
