// SPDX-License-Identifier: GPL-3.0-or-later
// The four main windows of the scanning interface, their content color
// and the window manager's settings. The window manager places them at
// set-up (stored positions, else a default layout around the preview), so
// the bounds here are only their sizes.
//
// 'WIND': bounds {top, left, bottom, right}, definition procedure, visible,
// close box, reference constant, title.
resource 'WIND' (128, "Preview") {
  rect {60, 260, 620, 900};
  word 8;                 // document with grow and zoom boxes
  byte 0, 0, 1, 0;
  long 0;
  pstring "Preview";
  align 2;
}

resource 'WIND' (129, "Settings") {
  rect {60, 20, 740, 335};
  word 4;                 // document without grow box
  byte 0, 0, 0, 0;
  long 0;
  pstring "Settings";
  align 2;
}

resource 'WIND' (130, "Information") {
  rect {60, 940, 230, 1160};
  word 1985;              // floating
  byte 0, 0, 1, 0;
  long 0;
  pstring "Information";
  align 2;
}

resource 'WIND' (131, "Scan Jobs") {
  rect {260, 940, 560, 1460};
  word 1987;              // floating with a grow box
  byte 0, 0, 1, 0;
  long 0;
  pstring "Scan Jobs";
  align 2;
}

// Content colors: an 8-byte header whose last word is the entry count,
// then entries of part code, red, green, blue. Part 0 is the content.
resource 'wctb' (128, "Window colors") {
  long 0;
  word 0, 1;
  word 0, 0xDDDD, 0xDDDD, 0xDDDD;
}

// The scanner's front-panel button is polled every 1.5 seconds
// (microseconds); the second value is kept, unread.
resource 'WmSt' (128, "Window manager") {
  long 1500000, 0;
}

// The preview's display update waits this many ticks after a change
// before it starts.
resource 'dmpT' (128, "Display update delay") {
  long 15;
}
