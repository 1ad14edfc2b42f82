// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point preference dialog's tabs: the item lists that the
// panes (static items) and folders (edit fields and arrows) append after the
// dialog's own six items, and the texts of the tabs' messages. Item lists
// are overlaid, so their rectangles are in the dialog's own coordinates.

// Errors -17400 to -17403 of the tabs' fields, entries 1 to 4.
resource 'STR#' (17400, "White/black-point errors") {
  strings {
    "The clip value is not valid.++Enter a percentage from 0.00% to 10.00%.",
    "The value is not valid.++Enter a whole percentage from 0% to 100%.",
    "The output levels are too close.++The lowest level must be at least 2% below the highest.",
    "The marker limits are too close.++The lower limit must be at least 2% below the upper limit."
  };
}

// The little arrows beside every field.
resource 'CNTL' (17400, "Field arrows") {
  rect {0, 0, 22, 13};
  word 0;                 // value
  byte 1, 0;              // visible
  word 100, 0;            // maximum, minimum
  word 96;                // little arrows
  long 0;
  pstring "";
}

// ---- Auto clip and output levels: channel c (0 master, then red, green,
// blue, cyan, magenta, yellow and black; CMYK scans use the last four) has
// its name at item 7 + 2c and a word between its two fields at 8 + 2c; 23
// and 24 head the columns, 25 says what the tab sets. The folders' fields of
// channel c are items 26 + 4c to 29 + 4c.
resource 'DITL' (17402, "Auto clip") {
  array word -1 {
    { fill 4; rect {98, 30, 114, 125}; byte 136; pstring "Master:"; align 2; }  // 7
    { fill 4; rect {98, 214, 114, 244}; byte 136; pstring "and"; align 2; }  // 8
    { fill 4; rect {126, 30, 142, 125}; byte 136; pstring "Red:"; align 2; }  // 9
    { fill 4; rect {126, 214, 142, 244}; byte 136; pstring "and"; align 2; }  // 10
    { fill 4; rect {154, 30, 170, 125}; byte 136; pstring "Green:"; align 2; }  // 11
    { fill 4; rect {154, 214, 170, 244}; byte 136; pstring "and"; align 2; }  // 12
    { fill 4; rect {182, 30, 198, 125}; byte 136; pstring "Blue:"; align 2; }  // 13
    { fill 4; rect {182, 214, 198, 244}; byte 136; pstring "and"; align 2; }  // 14
    { fill 4; rect {210, 30, 226, 125}; byte 136; pstring "Cyan:"; align 2; }  // 15
    { fill 4; rect {210, 214, 226, 244}; byte 136; pstring "and"; align 2; }  // 16
    { fill 4; rect {238, 30, 254, 125}; byte 136; pstring "Magenta:"; align 2; }  // 17
    { fill 4; rect {238, 214, 254, 244}; byte 136; pstring "and"; align 2; }  // 18
    { fill 4; rect {266, 30, 282, 125}; byte 136; pstring "Yellow:"; align 2; }  // 19
    { fill 4; rect {266, 214, 282, 244}; byte 136; pstring "and"; align 2; }  // 20
    { fill 4; rect {294, 30, 310, 125}; byte 136; pstring "Black:"; align 2; }  // 21
    { fill 4; rect {294, 214, 310, 244}; byte 136; pstring "and"; align 2; }  // 22
    { fill 4; rect {74, 130, 90, 240}; byte 136; pstring "Shadows"; align 2; }  // 23
    { fill 4; rect {74, 250, 90, 360}; byte 136; pstring "Highlights"; align 2; }  // 24
    { fill 4; rect {50, 30, 66, 470}; byte 136; pstring "Pixels clipped to black and white by the automatic setting:"; align 2; }  // 25
  };
}

resource 'DITL' (17403, "Output levels") {
  array word -1 {
    { fill 4; rect {98, 30, 114, 125}; byte 136; pstring "Master:"; align 2; }  // 7
    { fill 4; rect {98, 214, 114, 244}; byte 136; pstring "to"; align 2; }  // 8
    { fill 4; rect {126, 30, 142, 125}; byte 136; pstring "Red:"; align 2; }  // 9
    { fill 4; rect {126, 214, 142, 244}; byte 136; pstring "to"; align 2; }  // 10
    { fill 4; rect {154, 30, 170, 125}; byte 136; pstring "Green:"; align 2; }  // 11
    { fill 4; rect {154, 214, 170, 244}; byte 136; pstring "to"; align 2; }  // 12
    { fill 4; rect {182, 30, 198, 125}; byte 136; pstring "Blue:"; align 2; }  // 13
    { fill 4; rect {182, 214, 198, 244}; byte 136; pstring "to"; align 2; }  // 14
    { fill 4; rect {210, 30, 226, 125}; byte 136; pstring "Cyan:"; align 2; }  // 15
    { fill 4; rect {210, 214, 226, 244}; byte 136; pstring "to"; align 2; }  // 16
    { fill 4; rect {238, 30, 254, 125}; byte 136; pstring "Magenta:"; align 2; }  // 17
    { fill 4; rect {238, 214, 254, 244}; byte 136; pstring "to"; align 2; }  // 18
    { fill 4; rect {266, 30, 282, 125}; byte 136; pstring "Yellow:"; align 2; }  // 19
    { fill 4; rect {266, 214, 282, 244}; byte 136; pstring "to"; align 2; }  // 20
    { fill 4; rect {294, 30, 310, 125}; byte 136; pstring "Black:"; align 2; }  // 21
    { fill 4; rect {294, 214, 310, 244}; byte 136; pstring "to"; align 2; }  // 22
    { fill 4; rect {74, 130, 90, 240}; byte 136; pstring "Lowest"; align 2; }  // 23
    { fill 4; rect {74, 250, 90, 360}; byte 136; pstring "Highest"; align 2; }  // 24
    { fill 4; rect {50, 30, 66, 470}; byte 136; pstring "Output range of each channel, in percent:"; align 2; }  // 25
  };
}

// Edit field and arrows of the first value, then of the second, per channel.
resource 'DITL' (17405, "Auto clip fields") {
  array word -1 {
    { fill 4; rect {96, 130, 116, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 193, 117, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {96, 250, 116, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 313, 117, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {124, 130, 144, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {123, 193, 145, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {124, 250, 144, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {123, 313, 145, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {152, 130, 172, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {151, 193, 173, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {152, 250, 172, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {151, 313, 173, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {180, 130, 200, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {179, 193, 201, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {180, 250, 200, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {179, 313, 201, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {208, 130, 228, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {207, 193, 229, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {208, 250, 228, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {207, 313, 229, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {236, 130, 256, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {235, 193, 257, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {236, 250, 256, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {235, 313, 257, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {264, 130, 284, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {263, 193, 285, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {264, 250, 284, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {263, 313, 285, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {292, 130, 312, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {291, 193, 313, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {292, 250, 312, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {291, 313, 313, 326}; byte 7; byte 2; word 17400; }
  };
}

resource 'DITL' (17406, "Output level fields") {
  array word -1 {
    { fill 4; rect {96, 130, 116, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 193, 117, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {96, 250, 116, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 313, 117, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {124, 130, 144, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {123, 193, 145, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {124, 250, 144, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {123, 313, 145, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {152, 130, 172, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {151, 193, 173, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {152, 250, 172, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {151, 313, 173, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {180, 130, 200, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {179, 193, 201, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {180, 250, 200, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {179, 313, 201, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {208, 130, 228, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {207, 193, 229, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {208, 250, 228, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {207, 313, 229, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {236, 130, 256, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {235, 193, 257, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {236, 250, 256, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {235, 313, 257, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {264, 130, 284, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {263, 193, 285, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {264, 250, 284, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {263, 313, 285, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {292, 130, 312, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {291, 193, 313, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {292, 250, 312, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {291, 313, 313, 326}; byte 7; byte 2; word 17400; }
  };
}

// ---- Markers: 7 the tab's line, 8 and 9 the column heads, 10 to 12 the
// markers' names, 13 to 15 the words between their fields, 16 and 17 the
// radio buttons, 18 and 19 the check boxes, 20 and 21 their heads. Marker
// m's fields are items 22 + 4m to 25 + 4m.
resource 'DITL' (17401, "Markers") {
  array word -1 {
    { fill 4; rect {50, 30, 66, 470}; byte 136; pstring "Limits of the three markers, in percent:"; align 2; }  // 7
    { fill 4; rect {84, 130, 100, 240}; byte 136; pstring "From"; align 2; }  // 8
    { fill 4; rect {84, 250, 100, 360}; byte 136; pstring "To"; align 2; }  // 9
    { fill 4; rect {112, 30, 128, 125}; byte 136; pstring "Marker 1:"; align 2; }  // 10
    { fill 4; rect {140, 30, 156, 125}; byte 136; pstring "Marker 2:"; align 2; }  // 11
    { fill 4; rect {168, 30, 184, 125}; byte 136; pstring "Marker 3:"; align 2; }  // 12
    { fill 4; rect {112, 214, 128, 244}; byte 136; pstring "to"; align 2; }  // 13
    { fill 4; rect {140, 214, 156, 244}; byte 136; pstring "to"; align 2; }  // 14
    { fill 4; rect {168, 214, 184, 244}; byte 136; pstring "to"; align 2; }  // 15
    { fill 4; rect {236, 40, 252, 240}; byte 6; pstring "The scan frame"; align 2; }  // 16
    { fill 4; rect {256, 40, 272, 240}; byte 6; pstring "The whole preview"; align 2; }  // 17
    { fill 4; rect {236, 260, 252, 470}; byte 5; pstring "The darkest point"; align 2; }  // 18
    { fill 4; rect {256, 260, 272, 470}; byte 5; pstring "The brightest point"; align 2; }  // 19
    { fill 4; rect {214, 30, 230, 240}; byte 136; pstring "Look for the points in:"; align 2; }  // 20
    { fill 4; rect {214, 250, 230, 470}; byte 136; pstring "Mark:"; align 2; }  // 21
  };
}

resource 'DITL' (17404, "Marker fields") {
  array word -1 {
    { fill 4; rect {110, 130, 130, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {109, 193, 131, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {110, 250, 130, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {109, 313, 131, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {138, 130, 158, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {137, 193, 159, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {138, 250, 158, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {137, 313, 159, 326}; byte 7; byte 2; word 17400; }
    { fill 4; rect {166, 130, 186, 190}; byte 16; pstring ""; align 2; }
    { fill 4; rect {165, 193, 187, 206}; byte 7; byte 2; word 17400; }
    { fill 4; rect {166, 250, 186, 310}; byte 16; pstring ""; align 2; }
    { fill 4; rect {165, 313, 187, 326}; byte 7; byte 2; word 17400; }
  };
}
