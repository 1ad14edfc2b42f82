// SPDX-License-Identifier: GPL-3.0-or-later
// The scan-job window (window 131): its buttons, the placement of the list
// and of the buttons made by placement, the column titles and image-type
// names of the job list, the stock thumbnails, the help tags, the rename
// and new-job dialogs and the window's error texts.
//
// 'RECT' placements of buttons: top is the distance of the button's top
// above the window's bottom edge, left its distance from the left edge.
// 'RECT' 19009: the list's insets from the window's top, left, bottom and
// right edges.

resource 'CNTL' (19003, "Add") {
  rect {0, 10, 20, 60}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Add";
}
resource 'CNTL' (19004, "Duplicate") {
  rect {0, 64, 20, 134}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Duplicate";
}
resource 'CNTL' (19005, "Delete") {
  rect {0, 138, 20, 193}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Delete";
}
resource 'CNTL' (19007, "Mark") {
  rect {0, 197, 20, 252}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Mark";
}
resource 'CNTL' (19008, "Select all") {
  rect {0, 256, 20, 326}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Select All";
}
resource 'CNTL' (19006, "Job manager") {
  rect {0, 330, 20, 420}; word 0; byte 1, 0; word 0, 0; word 0; long 0; pstring "Job Manager…";
}
resource 'CNTL' (19001, "Move up") {
  rect {0, 0, 20, 40}; word 0; byte 0, 0; word 0, 0; word 0; long 0; pstring "Up";
}
resource 'CNTL' (19002, "Move down") {
  rect {0, 0, 20, 40}; word 0; byte 0, 0; word 0, 0; word 0; long 0; pstring "Down";
}
// The output format of batch scans: a bevel button with the menu 19010,
// filled with the host's formats.
resource 'CNTL' (19010, "Output format") {
  rect {0, 0, 20, 86}; word 19010; byte 1, 0; word 0, 0; word 33; long 0; pstring "";
}
resource 'MENU' (19010, "Output formats") {
  word 19010, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Format";
  byte 0;
}

resource 'RECT' (19001, "Move up") { rect {27, 430, 7, 470}; }
resource 'RECT' (19002, "Move down") { rect {27, 474, 7, 514}; }
resource 'RECT' (19010, "Output format") { rect {27, 424, 7, 510}; }
resource 'RECT' (19009, "Job list") { rect {10, 10, 35, 10}; }

// Column titles (items 2 to 5), as item 7 error -18206 of the thumbnail
// sequence and as item 8 error -18207 of an image type the chosen output
// format cannot store.
resource 'STR#' (18200, "Job list") {
  strings {
    "#", "Type", "Preview", "Name", "Size", "",
    "The thumbnails cannot be made: there is not enough memory for their buffers.",
    "The chosen output file format cannot store this image type.++Choose another image type, or another format in the scan-job window first."
  };
}
resource 'STR#' (18201, "Job thumbnail and job manager errors") {
  strings {
    "",
    "The job cannot be added.++A job of this name is in the list already. Turn on renaming or rename the file.",
    "The template cannot be saved.++A file of this name is in the folder already. Turn on renaming or choose another folder.",
    "Every job would be removed.++At least one job must remain: a new job can take their place.",
    "The folder cannot be created.++Check that the name is free and that the folder shown can be written.",
    "The thumbnails cannot be made: there is not enough memory for their buffers."
  };
}

// Names of the image types, by item of the image-type menu 16131.
resource 'STR#' (18210, "Image types") {
  strings {
    "Color", "Color 48", "Grey", "Grey 16", "CMYK", "Lab", "", "Indexed", "Web", "Adaptive", "",
    "Line Art", "Halftone"
  };
}

// Errors -2, -6 and -8 of the job commands, -12 and -13 of the settings
// window's size menus, -19 and -20 of a value typed into one of its fields
// out of range (^0 the field, ^1 and ^2 the range, ^3 what was typed).
resource 'STR#' (1, "Scan-job and settings errors") {
  strings {
    "",
    "At least one job must remain.++Not every job can be deleted: leave one row unselected.",
    "", "", "",
    "The job could not be duplicated.++The copy could not be written into the job folder.",
    "",
    "The job name is too long to be duplicated.++Give the job a shorter name first.",
    "", "", "",
    "The chosen size is larger than the scan area.++The scan frame was cut to fit it.",  // 12
    "The chosen output size needs a larger scaling.++The scaling was raised so that the scan frame fits the scan area.",  // 13
    "", "", "", "", "",
    "^0 must be from ^1 to ^2.++\"^3\" is outside that range: correct it in the field, where it is still selected.",  // 19
    "With dust removal on, ^0 must be from ^1 to ^2.++\"^3\" is outside that range: correct it in the field, where it is still selected."  // 20
  };
}

// Help tags: entries of item, control id, two longs, string list, index.
resource 'ytmR' (16140, "Scan-job window tags") {
  long 7;
  word 0, 19003; long 0, 0; word 16140, 1;
  word 0, 19004; long 0, 0; word 16140, 2;
  word 0, 19005; long 0, 0; word 16140, 3;
  word 0, 19007; long 0, 0; word 16140, 4;
  word 0, 19006; long 0, 0; word 16140, 5;
  word 0, 19001; long 0, 0; word 16140, 6;
  word 0, 19002; long 0, 0; word 16140, 7;
}
resource 'STR#' (16140, "Scan-job window tag texts") {
  strings {
    "Adds a new scan job at the end of the list.",
    "Duplicates the selected jobs.",
    "Deletes the selected jobs.",
    "Marks the selected jobs for scanning, or unmarks them.",
    "Saves the jobs and opens the scan-job manager.",
    "Moves the job up.",
    "Moves the job down.",
    "The file format of the scanned images."
  };
}

// The stock thumbnails: a job without a picture, and a job whose prescan
// was thrown away.
resource 'PICT' (19001, "No thumbnail") {
  word 0;
  rect {0, 0, 26, 40};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 001A 0028 0000 0000";
  hex "001A"; word 60000, 60000, 60000; hex "0031"; rect {0, 0, 26, 40};
  hex "001A"; word 40000, 40000, 40000; hex "0030"; rect {0, 0, 26, 40};
  hex "001A"; word 48000, 48000, 48000; hex "0031"; rect {8, 12, 18, 28};
  hex "00FF";
}
resource 'PICT' (19002, "Outdated thumbnail") {
  word 0;
  rect {0, 0, 26, 40};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 001A 0028 0000 0000";
  hex "001A"; word 60000, 60000, 60000; hex "0031"; rect {0, 0, 26, 40};
  hex "001A"; word 40000, 40000, 40000; hex "0030"; rect {0, 0, 26, 40};
  hex "001A"; word 48000, 48000, 48000; hex "0031"; rect {4, 4, 22, 36};
  hex "001A"; word 60000, 60000, 60000; hex "0031"; rect {8, 8, 18, 32};
  hex "00FF";
}

// Renaming jobs: 1 OK, 2 Cancel, 3 prompt, 4 name, 5 Previous, 6 Next,
// 7 help.
resource 'DLOG' (2700, "Rename job") {
  rect {120, 160, 250, 560};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2700;
  pstring "Rename Scan Job";
}
resource 'DITL' (2700, "Rename job") {
  array word -1 {
    { fill 4; rect {95, 310, 115, 390}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {95, 220, 115, 300}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {14, 20, 30, 380}; byte 136; pstring "Name of the scan job:"; align 2; }
    { fill 4; rect {40, 20, 56, 380}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 50, 115, 120}; byte 4; pstring "Previous"; align 2; }
    { fill 4; rect {95, 126, 115, 196}; byte 4; pstring "Next"; align 2; }
    { fill 4; rect {95, 20, 115, 40}; byte 4; pstring "?"; align 2; }
  };
}

// Naming a new job: 1 OK, 2 Cancel, 3 prompt, 4 name, 5 help.
resource 'DLOG' (2101, "New job") {
  rect {120, 160, 250, 520};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 2101;
  pstring "New Scan Job";
}
resource 'DITL' (2101, "New job") {
  array word -1 {
    { fill 4; rect {95, 270, 115, 350}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {95, 180, 115, 260}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {14, 20, 30, 340}; byte 136; pstring "Name of the new scan job:"; align 2; }
    { fill 4; rect {40, 20, 56, 340}; byte 16; pstring ""; align 2; }
    { fill 4; rect {95, 20, 115, 40}; byte 4; pstring "?"; align 2; }
  };
}

// The progress dialog of prescans that are not reported in the scan-job
// window: 1 stop, 2 progress bar, 3 status, 4 job name, 10 settings
// context. Opened invisible; the progress object shows it.
resource 'DLOG' (16100, "Prescan progress") {
  rect {120, 160, 255, 542};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 16100;
  pstring "Prescan";
}
resource 'DITL' (16100, "Prescan progress") {
  array word -1 {
    { fill 4; rect {102, 290, 122, 370}; byte 4; pstring "Stop"; align 2; }
    { fill 4; rect {74, 12, 90, 370}; byte 7; byte 2; word 1070; }
    { fill 4; rect {50, 12, 68, 370}; byte 136; pstring ""; align 2; }
    { fill 4; rect {8, 82, 26, 370}; byte 136; pstring ""; align 2; }
    { fill 4; rect {8, 12, 26, 80}; byte 136; pstring "Scan job:"; align 2; }
    { fill 4; rect {28, 12, 46, 80}; byte 136; pstring "Settings:"; align 2; }
    { fill 4; rect {103, 12, 121, 280}; byte 136; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 128; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 128; pstring ""; align 2; }
    { fill 4; rect {28, 82, 46, 370}; byte 136; pstring ""; align 2; }
  };
}

// The thumbnail sequences of the job list (special ids 0x80, and 0x81 for
// a preview deeper than 8 bits): the preview image buffer 'r8  ' through
// the job's film into the restored image 'r8r ' (a negative turned
// positive, as the preview display shows it; for other materials the film
// module only copies), scaled to the thumbnail's size into 'sjts', then
// through the run's tone into display pixels, pad, red, green, blue, in
// 'sjth'. The rows stay three samples a pixel all the way: for line art and
// grey jobs the display module shows each pixel's green sample as grey, as
// the preview's grey display does (told to take one-channel rows, it read
// three-channel rows as grey bytes and drew scrambled blocks). Each of the window's buffers is
// a few shares of 1500 bytes: a 42 x 28 thumbnail of four bytes a pixel
// fits. The window's buffer list holds them, but a run takes 'r8  ' and
// 'r8r ' from the preview's list, assigned after the window's. The scale
// module takes its frame and output size from the run's settings block.
resource 'ssqN' (128, "Job thumbnail") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'scal'; long 0x80000001; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'sjts'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'sjth'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (129, "Job thumbnail, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'scal'; long 0x80000001; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'sjts'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'sjth'; word 4, 24, 2, 4; long 0; long 0;
}
