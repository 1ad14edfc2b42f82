// SPDX-License-Identifier: GPL-3.0-or-later
// The warm-up count-down: 1 Ignore (scan at once), 2 Cancel, 3 the
// explanation, 4 the time left (minutes:seconds).
resource 'DLOG' (3600, "Warm-up") {
  rect {140, 180, 270, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 3600;
  pstring "Scanner Warm-Up";
}

resource 'DITL' (3600, "Warm-up") {
  array word -1 {
    { fill 4; rect {95, 290, 115, 370}; byte 4; pstring "Ignore"; align 2; }
    { fill 4; rect {95, 200, 115, 280}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {16, 20, 50, 360}; byte 136; pstring "The scanner's lamp is warming up. Time left:"; align 2; }
    { fill 4; rect {56, 20, 80, 360}; byte 136; pstring "00:00"; align 2; }
  };
}
