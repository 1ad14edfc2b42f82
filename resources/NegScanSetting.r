// SPDX-License-Identifier: GPL-3.0-or-later
// The negative scan settings window: items 1 to 16 are its controls (IDs
// 'NSST' 1-16): 1 preset, 2 brand, 3 film type, 4 ISO pop-ups; 5 the
// film-table editor; 6 automatic exposure, 7 the exposure field (stops),
// 8 its slider (tenths of a stop); 9 the color temperature's label, 10 its
// slider (hundreds of kelvin); 11 one-shot color cast (hidden), 12 automatic
// color cast, 13 negative gradation, 14 the color-cast picker; 15 help,
// 16 reset. The items after them are labels.
resource 'DLOG' (16700, "Negative scan settings") {
  rect {60, 620, 400, 930};
  word 0;                 // a document window
  byte 0, 0, 0, 0;
  long 0;
  word 16700;
  pstring "Negative Scan Settings";
}

resource 'DITL' (16700, "Negative scan settings") {
  array word -1 {
    { fill 4; rect {10, 90, 30, 300}; byte 7; byte 2; word 16701; }
    { fill 4; rect {45, 90, 65, 300}; byte 7; byte 2; word 16702; }
    { fill 4; rect {70, 90, 90, 300}; byte 7; byte 2; word 16703; }
    { fill 4; rect {95, 90, 115, 190}; byte 7; byte 2; word 16704; }
    { fill 4; rect {95, 200, 115, 300}; byte 4; pstring "Film Table..."; align 2; }
    { fill 4; rect {130, 10, 148, 200}; byte 5; pstring "Auto exposure"; align 2; }
    { fill 4; rect {155, 90, 171, 130}; byte 16; pstring "0.0"; align 2; }
    { fill 4; rect {153, 140, 173, 300}; byte 7; byte 2; word 16708; }
    { fill 4; rect {185, 240, 201, 300}; byte 136; pstring "5000K"; align 2; }
    { fill 4; rect {183, 90, 203, 235}; byte 7; byte 2; word 16710; }
    { fill 4; rect {211, 200, 235, 228}; byte 7; byte 2; word 16711; }
    { fill 4; rect {215, 10, 233, 190}; byte 5; pstring "Auto color cast"; align 2; }
    { fill 4; rect {240, 10, 258, 190}; byte 5; pstring "Negative gradation"; align 2; }
    { fill 4; rect {236, 200, 260, 228}; byte 7; byte 2; word 16714; }
    { fill 4; rect {305, 10, 325, 35}; byte 4; pstring "?"; align 2; }
    { fill 4; rect {305, 220, 325, 300}; byte 4; pstring "Reset"; align 2; }
    { fill 4; rect {12, 10, 28, 85}; byte 136; pstring "Preset:"; align 2; }
    { fill 4; rect {47, 10, 63, 85}; byte 136; pstring "Brand:"; align 2; }
    { fill 4; rect {72, 10, 88, 85}; byte 136; pstring "Film type:"; align 2; }
    { fill 4; rect {97, 10, 113, 85}; byte 136; pstring "ISO:"; align 2; }
    { fill 4; rect {155, 10, 171, 85}; byte 136; pstring "Exposure:"; align 2; }
    { fill 4; rect {185, 10, 201, 85}; byte 136; pstring "Color temp:"; align 2; }
  };
}

// The preset pop-up's five fixed items; the presets go before them.
resource 'MENU' (16701, "Presets") {
  word 16701, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Presets";
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Add Preset..."; byte 0, 0, 0, 0;
  pstring "Remove Presets..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'CNTL' (16701, "Preset pop-up") {
  rect {10, 90, 30, 300};
  word 2;
  byte 1, 0;
  word 0, 16701;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16702, "Brand pop-up") {
  rect {45, 90, 65, 300};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16703, "Film type pop-up") {
  rect {70, 90, 90, 300};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16704, "ISO pop-up") {
  rect {95, 90, 115, 190};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16708, "Exposure slider") {
  rect {153, 140, 173, 300};
  word 0;
  byte 1, 0;
  word 40, 0xFFEC;        // -20 to 40 tenths of a stop
  word 49;
  long 0;
  pstring "";
}

resource 'CNTL' (16710, "Color temperature slider") {
  rect {183, 90, 203, 235};
  word 50;
  byte 1, 0;
  word 85, 40;
  word 49;
  long 0;
  pstring "";
}

// The film-table editor's save dialog: 1 brand, 2 film type, 3 ISO pop-ups
// (IDs 'SFTB' 1-3), 4 Save, 5 Cancel, 6 help, 7 brand and 8 film type
// fields, 9 the ISO field (hidden); labels after them. The brand and film type
// pop-ups are wide enough for the shipped films' names whole ("Color
// Negative 100") and most of a user's.
resource 'DLOG' (16720, "Save film table") {
  rect {120, 230, 290, 710};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 16720;
  pstring "Save Film Table";
}

resource 'DITL' (16720, "Save film table") {
  array word -1 {
    { fill 4; rect {12, 80, 32, 280}; byte 7; byte 2; word 16721; }
    { fill 4; rect {44, 80, 64, 280}; byte 7; byte 2; word 16722; }
    { fill 4; rect {76, 80, 96, 180}; byte 7; byte 2; word 16723; }
    { fill 4; rect {135, 390, 155, 470}; byte 4; pstring "Save"; align 2; }
    { fill 4; rect {135, 300, 155, 380}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {135, 10, 155, 30}; byte 4; pstring "?"; align 2; }
    { fill 4; rect {14, 290, 30, 470}; byte 16; pstring ""; align 2; }
    { fill 4; rect {46, 290, 62, 470}; byte 16; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 16; pstring ""; align 2; }
    { fill 4; rect {14, 10, 30, 75}; byte 136; pstring "Brand:"; align 2; }
    { fill 4; rect {46, 10, 62, 75}; byte 136; pstring "Film type:"; align 2; }
    { fill 4; rect {78, 10, 94, 75}; byte 136; pstring "ISO:"; align 2; }
  };
}

resource 'CNTL' (16721, "Save brand pop-up") {
  rect {12, 80, 32, 280};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16722, "Save film type pop-up") {
  rect {44, 80, 64, 280};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16723, "Save ISO pop-up") {
  rect {76, 80, 96, 180};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

// The refusal to overwrite a factory film table: 1 OK ('CNSF' 1).
resource 'DLOG' (16730, "Cannot overwrite a factory film table") {
  rect {160, 320, 250, 620};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 16730;
  pstring "";
}

resource 'DITL' (16730, "Cannot overwrite a factory film table") {
  array word -1 {
    { fill 4; rect {55, 210, 75, 290}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {10, 10, 46, 290}; byte 136; pstring "A factory film table cannot be overwritten. Choose another brand, film type or ISO."; align 2; }
  };
}

// What is wrong with a film table's name in the save dialog: 1 the alert's
// message, then the explanation for an empty name, a name too long and a
// name beyond plain letters.
resource 'STR#' (16731, "Film table name problems") {
  strings {
    "The film table cannot be saved under this name.",
    "Type a brand and a film type.",
    "A brand or a film type has at most 31 characters.",
    "A brand or a film type uses plain letters, digits and signs only, without accents."
  };
}

// Why the film-table editor took a drag step back: a point it would bring
// within the editor's spacing of a neighbour that lay farther apart.
resource 'STR#' (16733, "Film table point held") {
  strings {
    "A point stops 300 levels from its neighbour: the curve keeps its points apart."
  };
}

// A film table that jobs used is no longer there: 1 the alert's message,
// 2 a line for each such job (^0 the job, ^1 its film, ^2 the film it
// uses now).
resource 'STR#' (16732, "Films gone") {
  strings {
    "The film of a job is no longer there.",
    "The job \"^0\" used the film ^1, which was removed; it now uses ^2."
  };
}

// The one-shot and the color-cast picker buttons: push bevel buttons the
// window gives their icons (and toggles the picker's value itself).
resource 'CNTL' (16711, "One-shot color cast") {
  rect {211, 200, 235, 228}; word 0; byte 1, 0; word 0, 0; word 33; long 0; pstring "";
}
resource 'CNTL' (16714, "Color-cast picker") {
  rect {236, 200, 260, 228}; word 0; byte 1, 0; word 0, 0; word 33; long 0; pstring "";
}
