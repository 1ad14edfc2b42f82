// Utilkit's own resources: the text styles of the user interface and the
// watch cursor. The display utilities look in the open resource files first,
// so an application's own resources take precedence.

// Text styles: 36-byte entries of font name, smallest text size and text
// mode (-1 leaves the port's mode; 0 copy, 1 or).
resource 't3FL' (500, "Interface text styles") {
  pstring[31] "Geneva";  word 10;  word -1;  // 0: dialogs and panels
  pstring[31] "Geneva";  word 9;   word 1;   // 1: the preview's small labels
  pstring[31] "Monaco";  word 9;   word 0;   // 2: readouts, redrawn in place
  pstring[31] "Chicago"; word 12;  word -1;  // 3: headings of the tool screens
}

// The watch shown during long operations: image rows, mask rows (leftmost
// pixel in the top bit) and the hot spot (v, h) at the dial's centre.
resource 'CURS' (4, "Watch", purgeable) {
  word 0x0FF0;  // ....XXXXXXXX....
  word 0x0810;  // ....X......X....
  word 0x0FF0;  // ....XXXXXXXX....
  word 0x1818;  // ...XX......XX...
  word 0x2104;  // ..X....X.....X..
  word 0x4102;  // .X.....X......X.
  word 0x4102;  // .X.....X......X.
  word 0x41E3;  // .X.....XXXX...XX
  word 0x4003;  // .X............XX
  word 0x4002;  // .X............X.
  word 0x4002;  // .X............X.
  word 0x2004;  // ..X..........X..
  word 0x1818;  // ...XX......XX...
  word 0x0FF0;  // ....XXXXXXXX....
  word 0x0810;  // ....X......X....
  word 0x0FF0;  // ....XXXXXXXX....
  word 0x0FF0, 0x0FF0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0x7FFE, 0x7FFF;
  word 0x7FFF, 0x7FFE, 0x7FFE, 0x3FFC, 0x1FF8, 0x0FF0, 0x0FF0, 0x0FF0;
  point {7, 7};
}
