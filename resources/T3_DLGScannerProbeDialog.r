// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner probe dialog: 1 done, 2 the bus label, 3 the bus pop-up
// (its items are the buses the connection manager reports), 4 probe
// again, 5 the device list's place, 6 help (shown only when help is
// installed).
resource 'DLOG' (1320, "Scanner probe") {
  rect {80, 140, 460, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1320;
  pstring "Scanner Probe";
}

resource 'DITL' (1320, "Scanner probe") {
  array word -1 {
    { fill 4; rect {345, 290, 365, 370}; byte 4; pstring "Done"; align 2; }
    { fill 4; rect {16, 16, 32, 60}; byte 136; pstring "Bus:"; align 2; }
    { fill 4; rect {12, 60, 32, 260}; byte 7; byte 2; word 1320; }
    { fill 4; rect {12, 270, 32, 370}; byte 4; pstring "Probe"; align 2; }
    { fill 4; rect {44, 16, 332, 355}; byte 128; byte 0; }
    { fill 4; rect {345, 16, 365, 36}; byte 4; pstring "?"; align 2; }
  };
}

// The bus pop-up; it starts without a menu.
resource 'CNTL' (1320, "Bus pop-up") {
  rect {12, 60, 32, 260};
  word 0;                 // value
  byte 1, 0;              // visible
  word 0, 0;              // title width, menu ID
  word 400;               // pop-up button
  long 0;
  pstring "";
}

// Column titles: the number (on SCSI buses, the target), the product, the revision.
resource 'STR#' (17101, "Probe columns") {
  strings { "ID", "Product", "Revision" };
}
