// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs and pictures of the shared services: the progress dialog
// (1070), the error alert (1200) with its icons, and the error texts that
// the alert finds through the open resource files when the framework's own
// lists have none. Compiled into the framework's resource file.

// ---- Progress dialog: 1 stop, 2 progress bar, 3 status, 4 job name,
// 7 the share done and the time left, 10 settings context. Opened
// invisible; the progress object shows it.
resource 'DLOG' (1070, "Progress") {
  rect {120, 160, 255, 542};
  word 5;                 // movable modal
  byte 0, 0, 0, 0;        // invisible, no close box
  long 0;
  word 1070;
  pstring "Scanning";
}

resource 'DITL' (1070, "Progress") {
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

resource 'CNTL' (1070, "Progress bar") {
  rect {74, 12, 90, 370};
  word 0;                 // value
  byte 1, 0;              // visible
  word 100, 0;            // maximum, minimum
  word 80;                // progress bar
  long 0;
  pstring "";
}

// ---- Error alert: 1 and 2 buttons (2 also cancels), 4 heading, 5 check
// box (no caller shows it, so it has no place), 6 icon, 7 message.
resource 'DLOG' (1200, "Error") {
  rect {140, 180, 290, 600};
  word 1;                 // modal box
  byte 0, 0, 0, 0;
  long 0;
  word 1200;
  pstring "";
}

resource 'DITL' (1200, "Error") {
  array word -1 {
    { fill 4; rect {115, 330, 135, 410}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {115, 240, 135, 320}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 128; pstring ""; align 2; }
    { fill 4; rect {12, 64, 30, 410}; byte 136; pstring ""; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 5; pstring ""; align 2; }
    { fill 4; rect {12, 16, 44, 48}; byte 192; byte 2; word 1203; }
    { fill 4; rect {36, 64, 105, 410}; byte 136; pstring ""; align 2; }
  };
}

// The alert's icons, drawn as the toolbox draws the signs of its standard
// alerts: stop a red disc with a white exclamation mark, note a blue disc
// with a white "i", caution a yellow rounded square framed in black with a
// black exclamation mark. Stored pictures (version 2): 0x001A foreground
// color, 0x000B oval size, 0x0031 paint rectangle, 0x0040/0x0041 frame and
// paint round rectangle, 0x0051 paint oval, 0x00FF end.

resource 'PICT' (1201, "Stop") {
  word 0;
  rect {0, 0, 32, 32};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 0020 0020 0000 0000";
  hex "001A"; word 56797, 0, 0;
  hex "0051"; rect {0, 0, 32, 32};
  hex "001A"; word 65535, 65535, 65535;
  hex "0031"; rect {6, 14, 20, 18};
  hex "0051"; rect {22, 14, 26, 18};
  hex "00FF";
}

resource 'PICT' (1202, "Note") {
  word 0;
  rect {0, 0, 32, 32};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 0020 0020 0000 0000";
  hex "001A"; word 0, 17476, 52428;
  hex "0051"; rect {0, 0, 32, 32};
  hex "001A"; word 65535, 65535, 65535;
  hex "0051"; rect {6, 14, 10, 18};
  hex "0031"; rect {12, 14, 26, 18};
  hex "00FF";
}

resource 'PICT' (1203, "Caution") {
  word 0;
  rect {0, 0, 32, 32};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 0020 0020 0000 0000";
  hex "000B 0008 0008";
  hex "001A"; word 65535, 56797, 0;
  hex "0041"; rect {0, 0, 32, 32};
  hex "001A"; word 0, 0, 0;
  hex "0040"; rect {0, 0, 32, 32};
  hex "0031"; rect {6, 14, 20, 18};
  hex "0051"; rect {22, 14, 26, 18};
  hex "00FF";
}



// Errors -1300 to -1399 of the platform: error e is entry -e - 1299.
resource 'STR#' (1300, "Platform item errors") {
  strings {
    "",
    "",
    "It is not a regular file."  // 1302
  };
}

// Errors -2100 to -2199 of the platform: error e is entry -e - 2099.
resource 'STR#' (2100, "Platform path errors") {
  strings {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "The path or a name in it is too long.",  // 2110
    "The file or a folder on its path may not be opened.",  // 2111
    "The path's symbolic links lead round in a loop.",  // 2112
    "The path goes through another user's symbolic link in a shared folder (one anyone may write, such as /tmp): such a link is not followed.",  // 2113
    "The file or a folder on its path is another user's, in a shared folder (one anyone may write, such as /tmp): it is neither used nor changed."  // 2114
  };
}

// Errors -1 to -99 of the platform: error e is entry e + 1.
resource 'STR#' (700, "Platform file errors") {
  strings {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "The scan job's frame is not in the preview shown.++Show the preview that holds the job, or take a new one.",  // 12: -11
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "The folder is full.",  // 34
    "The disk is full.",  // 35
    "The disk could not be found.",  // 36
    "The disk could not be read or written.",  // 37
    "The name is not valid.",  // 38
    "",
    "The file ended before all its data could be read.",  // 40
    "",
    "",
    "",
    "The file could not be found.",  // 44
    "The disk is locked.",  // 45
    "The file is locked.",  // 46
    "",
    "The file is in use.",  // 48
    "A file with this name exists already.",  // 49
    "The file is open already.",  // 50
    "",
    "",
    "",
    "",
    "The file or its folder may not be written.",  // 55
    "",
    "",
    "",
    "",
    "",
    "",
    "The file may not be written."  // 62
  };
}

// Errors -100 to -199 of the platform: error e is entry (-e) - 100 + 1.
resource 'STR#' (100, "Platform memory errors") {
  strings {
    "The scanner is busy.++Wait until it has finished, then try again.",  // 1: the engine's -100
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "There is not enough memory.",  // 9
    "A memory block is no longer valid.",  // 10
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "The folder could not be found.",  // 21
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "The scanner refused a value of the scan.++A frame too small for the resolution is one cause: make it larger.",  // 66: the device's -165
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "A resource of the program is missing."  // 93
  };
}

// Error -5000 of the progress dialog.
resource 'STR#' (5000, "Progress errors") {
  strings {
    "The progress window could not be opened."  // 1
  };
}

// Error -8000 of the worker threads.
resource 'STR#' (8000, "Thread errors") {
  strings {
    "The background task could not be started."  // 1
  };
}
