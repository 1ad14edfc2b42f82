// SPDX-License-Identifier: GPL-3.0-or-later
// The paper check: 1 OK (available while the feeder holds paper), 2 Cancel,
// 3 the request.
resource 'DLOG' (1700, "Paper check") {
  rect {140, 180, 260, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1700;
  pstring "Document Feeder";
}

resource 'DITL' (1700, "Paper check") {
  array word -1 {
    { fill 4; rect {85, 290, 105, 370}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {85, 200, 105, 280}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {16, 20, 70, 360}; byte 136; pstring "Please load the originals into the document feeder."; align 2; }
  };
}
