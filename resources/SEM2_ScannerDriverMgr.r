// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner driver manager: 1 close (default), 2 update, 3 search all
// buses, 4 remove, 5 the list's place, 6-7 unused, 8 probe, 9 help (shown
// only when help is installed).
resource 'DLOG' (1350, "Scanner driver manager") {
  rect {80, 120, 390, 600};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1350;
  pstring "Scanner Driver Manager";
}

resource 'DITL' (1350, "Scanner driver manager") {
  array word -1 {
    { fill 4; rect {275, 380, 295, 460}; byte 4; pstring "Close"; align 2; }
    { fill 4; rect {16, 350, 36, 460}; byte 4; pstring "Update"; align 2; }
    { fill 4; rect {44, 350, 64, 460}; byte 4; pstring "Search All"; align 2; }
    { fill 4; rect {72, 350, 92, 460}; byte 4; pstring "Remove"; align 2; }
    { fill 4; rect {16, 16, 258, 320}; byte 128; byte 0; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {100, 350, 120, 460}; byte 4; pstring "Probe..."; align 2; }
    { fill 4; rect {275, 16, 295, 36}; byte 4; pstring "?"; align 2; }
  };
}

// 1-2 put before the first and second device identifier, 3-5 the bus
// names (SCSI, USB, FireWire), 6 the column title.
resource 'STR#' (1351, "Driver manager texts") {
  strings { " bus ", " ID ", "SCSI: ", "USB: ", "FireWire: ", "Scanners" };
}
