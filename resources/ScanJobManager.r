// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job manager dialog: its custom area beside the file browser (468
// by 265), the list's texts, the alert's buttons and the new-folder dialog.

resource 'DITL' (2001, "Scan-job manager") {
  array word -1 {
    { fill 4; rect {22, 316, 42, 468}; byte 4; pstring "Add"; align 2; }                  // 1
    { fill 4; rect {48, 316, 68, 468}; byte 4; pstring "Add All"; align 2; }              // 2
    { fill 4; rect {86, 316, 106, 468}; byte 4; pstring "Save as Template"; align 2; }    // 3
    { fill 4; rect {150, 316, 170, 468}; byte 4; pstring "Remove All"; align 2; }         // 4
    { fill 4; rect {124, 316, 144, 468}; byte 4; pstring "Remove"; align 2; }             // 5
    { fill 4; rect {22, 0, 238, 300}; byte 136; pstring ""; align 2; }                    // 6: the list's place
    { fill 4; rect {244, 0, 262, 300}; byte 5; pstring "Rename when the name is taken"; align 2; }  // 7
    { fill 4; rect {0, 0, 16, 300}; byte 136; pstring "Jobs of the current settings:"; align 2; }  // 8
    { fill 4; rect {196, 316, 262, 468}; byte 136; pstring "Add and Save work on the folder shown above."; align 2; }  // 9
    { fill 4; rect {0, 316, 20, 468}; byte 4; pstring "New Folder"; align 2; }            // 10
  };
}

resource 'STR#' (2001, "Scan-job manager texts") {
  strings {
    "", "",
    "Scan Jobs",             // 3: the list's column title
    "untitled folder",       // 4: the name proposed for a new folder
    "New Job",               // 5-6: the buttons of the alert when every job would go
    "Cancel"
  };
}

resource 'DLOG' (2010, "New folder") {
  rect {120, 160, 230, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2010;
  pstring "New Folder";
}

resource 'DITL' (2010, "New folder") {
  array word -1 {
    { fill 4; rect {75, 270, 95, 350}; byte 4; pstring "Create"; align 2; }
    { fill 4; rect {75, 180, 95, 260}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {40, 20, 56, 340}; byte 16; pstring ""; align 2; }
    { fill 4; rect {12, 20, 30, 340}; byte 136; pstring "Name of the new folder:"; align 2; }
  };
}
