// SPDX-License-Identifier: GPL-3.0-or-later
// The load dialog of settings contexts: the dialogs' titles, the text that
// names the selected folder, and the custom area below the folder browser
// (469 by 112 pixels; the layout centres items 1 to 3 and puts the icon
// just left of the hint).
resource 'STR#' (9601, "Context dialog titles") {
  strings {
    "New Settings",
    "Save Settings As",
    "Choose a Settings Folder",
    "New Settings from a Template",
    "Scan Job Manager",                 // 5-6: the scan-job manager's title and confirming button
    "Done"
  };
}

resource 'STR#' (1213, "Load dialog texts") {
  strings {
    "Selected: \xD2"                  // followed by the folder's name and 'STR ' 1060
  };
}

resource 'STR ' (1060, "Selected folder suffix") {
  pstring "\xD3";
}

resource 'DITL' (1213, "Load a settings context") {
  array word -1 {
    { fill 4; rect {8, 0, 28, 120}; byte 4; pstring "Select"; align 2; }
    { fill 4; rect {36, 0, 52, 440}; byte 136; pstring ""; align 2; }
    { fill 4; rect {64, 0, 96, 380}; byte 136; pstring "Choose a folder of scan settings in the list, then click Select."; align 2; }
    { fill 4; rect {64, 0, 96, 32}; byte 192; byte 2; word 1203; }
  };
}

// The new-context dialog's custom area (422 by 87): the material pop-up
// and its label, both centred.
resource 'DITL' (1211, "New settings") {
  array word -1 {
    { fill 4; rect {8, 0, 28, 220}; byte 7; byte 2; word 12110; }
    { fill 4; rect {40, 0, 76, 380}; byte 136; pstring "The new settings start with the scan jobs of this material."; align 2; }
  };
}

resource 'CNTL' (12110, "Material") {
  rect {8, 0, 28, 220};
  word 0;
  byte 1, 0;
  word 0, 12110;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (12110, "Material") {
  word 12110, 0, 0, 0;
  fill 2;
  long 0xF;
  pstring "Material";
  pstring "Reflective"; byte 0, 0, 0, 0;
  pstring "Positive Film"; byte 0, 0, 0, 0;
  pstring "Negative Film"; byte 0, 0, 0, 0;
  byte 0;
}

// The save-as dialog's custom area (422 by 40): one centred text.
resource 'DITL' (1212, "Save settings as") {
  array word -1 {
    { fill 4; rect {8, 0, 36, 380}; byte 136; pstring "The settings and their scan jobs are saved into a new folder of this name."; align 2; }
  };
}

// The template dialog's custom area (420 by 170): 1 the material pop-up
// (positive and negative film), 2-6 the template buttons, 7-11 their names,
// 12 unused, 13-14 the caption, 15 the material label, 16-17 the lines a
// frame and their pop-up. The layout places them across the area.
resource 'DITL' (1103, "Settings from a template") {
  array word -1 {
    { fill 4; rect {6, 0, 26, 130}; byte 7; byte 2; word 11030; }
    { fill 4; rect {62, 0, 110, 48}; byte 7; byte 2; word 11031; }
    { fill 4; rect {62, 0, 110, 48}; byte 7; byte 2; word 11031; }
    { fill 4; rect {62, 0, 110, 48}; byte 7; byte 2; word 11031; }
    { fill 4; rect {62, 0, 110, 48}; byte 7; byte 2; word 11031; }
    { fill 4; rect {62, 0, 110, 48}; byte 7; byte 2; word 11031; }
    { fill 4; rect {114, 0, 140, 56}; byte 136; pstring ""; align 2; }
    { fill 4; rect {114, 0, 140, 56}; byte 136; pstring ""; align 2; }
    { fill 4; rect {114, 0, 140, 56}; byte 136; pstring ""; align 2; }
    { fill 4; rect {114, 0, 140, 56}; byte 136; pstring ""; align 2; }
    { fill 4; rect {114, 0, 140, 56}; byte 136; pstring ""; align 2; }
    { fill 4; rect {150, 0, 166, 10}; byte 136; pstring ""; align 2; }
    { fill 4; rect {36, 0, 52, 250}; byte 136; pstring "Choose a template for the new settings:"; align 2; }
    { fill 4; rect {36, 0, 52, 140}; byte 136; pstring "(x rows of film)"; align 2; }
    { fill 4; rect {8, 0, 24, 60}; byte 136; pstring "Material:"; align 2; }
    { fill 4; rect {8, 0, 24, 40}; byte 136; pstring "Lines:"; align 2; }
    { fill 4; rect {6, 0, 26, 56}; byte 7; byte 2; word 11032; }
  };
}

resource 'CNTL' (11030, "Template material") {
  rect {6, 0, 26, 130};
  word 0;
  byte 1, 0;
  word 0, 11030;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (11030, "Template material") {
  word 11030, 0, 0, 0;
  fill 2;
  long 0xF;
  pstring "Material";
  pstring "Reflective"; byte 0, 0, 0, 0;
  pstring "Positive Film"; byte 0, 0, 0, 0;
  pstring "Negative Film"; byte 0, 0, 0, 0;
  byte 0;
}

// A template button: a bevel button showing the template's icon, on (1)
// for the chosen template.
resource 'CNTL' (11031, "Template button") {
  rect {62, 0, 110, 48};
  word 0;
  byte 1, 0;
  word 1, 0;
  word 33;
  long 0;
  pstring "";
}

resource 'CNTL' (11032, "Lines a frame") {
  rect {6, 0, 26, 56};
  word 0;
  byte 1, 0;
  word 0, 11032;
  word 400;
  long 0;
  pstring "";
}

resource 'MENU' (11032, "Lines a frame") {
  word 11032, 0, 0, 0;
  fill 2;
  long 0x1F;
  pstring "Lines";
  pstring "1"; byte 0, 0, 0, 0;
  pstring "2"; byte 0, 0, 0, 0;
  pstring "3"; byte 0, 0, 0, 0;
  pstring "4"; byte 0, 0, 0, 0;
  byte 0;
}

// Where the current settings live: 1 OK, 2 the title (user-interface
// string 137 in batch running), 3 the context folder's full path, 4 unused,
// 5 help (shown only when help is installed).
resource 'DLOG' (2600, "Settings folder") {
  rect {100, 120, 230, 620};
  word 5;                 // movable modal
  byte 0, 0, 0, 0;        // invisible until filled
  long 0;
  word 2600;
  pstring "Settings File";
}

resource 'DITL' (2600, "Settings folder") {
  array word -1 {
    { fill 4; rect {95, 400, 115, 480}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {14, 20, 30, 480}; byte 136; pstring "The current settings are kept in this folder:"; align 2; }
    { fill 4; rect {38, 20, 86, 480}; byte 136; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {95, 20, 115, 40}; byte 4; pstring "?"; align 2; }
  };
}
