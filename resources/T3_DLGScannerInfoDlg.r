// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner information dialog: 1 OK, 2-8 and 15 labels, 9-14 and 16
// the current scanner's name, interface, bus, device, firmware and driver
// versions and maximum depth, 17 help (shown only when help is installed).
resource 'DLOG' (1400, "Scanner information") {
  rect {100, 160, 330, 560};
  word 5;                 // movable modal
  byte 0, 0, 0, 0;        // invisible until filled
  long 0;
  word 1400;
  pstring "Scanner Information";
}

resource 'DITL' (1400, "Scanner information") {
  array word -1 {
    { fill 4; rect {195, 300, 215, 380}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {16, 20, 32, 150}; byte 136; pstring "Scanner:"; align 2; }
    { fill 4; rect {40, 20, 56, 150}; byte 136; pstring "Interface:"; align 2; }
    { fill 4; rect {64, 20, 80, 150}; byte 136; pstring "Bus:"; align 2; }
    { fill 4; rect {88, 20, 104, 150}; byte 136; pstring "Device:"; align 2; }
    { fill 4; rect {112, 20, 128, 150}; byte 136; pstring "Firmware:"; align 2; }
    { fill 4; rect {136, 20, 152, 150}; byte 136; pstring "Driver version:"; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {16, 160, 32, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {40, 160, 56, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {64, 160, 80, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {88, 160, 104, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {112, 160, 128, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {136, 160, 152, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {160, 20, 176, 150}; byte 136; pstring "Maximum depth:"; align 2; }
    { fill 4; rect {160, 160, 176, 380}; byte 136; pstring ""; align 2; }
    { fill 4; rect {195, 20, 215, 40}; byte 4; pstring "?"; align 2; }
  };
}
