// SPDX-License-Identifier: GPL-3.0-or-later
// Every field kind, checked byte for byte by Rescomp_test.cpp.
resource 'AqTm' (128, "Timing") {
  long 0;   // foreground run ticks
  long 5, 0, 10;
}

resource 'Fld ' (-2, purgeable, locked) {
  byte 1, 255, -1;
  word -2, 0x1234;
  long 0xFFFFFFFF;
  ostype 'abcd';
  bool true;
  bool 0;
  pstring "Café";
  pstring[7] "ab";
  cstring "hi\n";
  cstring[4] "x";
  hex "00 11 AaBb";
  rect {1, 2, 3, 4};
  point {-1, 2};
  fill 3, 0xEE;
  align 4;
  include "Fixture.bin";
}

/* A string list,
   and arrays with their counts. */
resource 'STR#' (300) {
  strings { "One", "Tw\"o", "" };
}

resource 'Arr ' (1) {
  array word { { byte 1; } { byte 2; pstring "x"; } }
  array byte -1 { { long 7; } };
  array long { };
}
