// SPDX-License-Identifier: GPL-3.0-or-later
// The scanning framework's resources, opened by the acquire entry and
// handed to the services (BaseModule_Init).
//
// Interface strings: GetUIString(n) reads item n of list 10000; the
// numbered look-up reads item n % 100 of list (n / 100) x 100. Error e has
// its text in item (-e) % 100 of list ((-e) / 100) x 100 + 1. Items nothing
// reads yet are empty; the windows that show them fill them in.
resource 'STR#' (10000, "Interface strings") {
  strings {
    "", "", "", "", "", "", "", "",     // 1-8
    "X:", "Y:",                         // 9-10: readout labels of the pointer position
    "R", "G", "B",                      // 11-13: channel labels of RGB readouts
    "",                                 // 14
    "Show Information Window",          // 15-16: view-menu items of hidden floating windows
    "Show Scan Jobs Window",
    "",                                 // 17
    "Hide Information Window",          // 18-19: and of shown ones
    "Hide Scan Jobs Window",
    "",                                 // 20
    "Custom",                           // 21-23: saved-settings menus: the custom item, the
    "Presets:", "Your Settings:",       // preset and user placeholders
    "", "", "", "", "", "", "",         // 24-30
    "", "", "", "", "", "",             // 31-36
    "Save Settings...",                 // 37-38: add and remove items of the saved-settings menus
    "Remove Settings...",
    "", "",                             // 39-40
    "", "", "", "",                     // 41-44
    "Yes", "No",                        // 45-46: the buttons of question alerts
    "",                                 // 47
    "Untitled",                         // 48: the name dialog's proposal without a name
    "", "",                             // 49-50
    "", "", "", "", "", "", "", "", "", "",  // 51-60
    "", "", "",                         // 61-63
    "Looking for scanners",             // 64-67: splash texts while the interface comes up
    "Preparing the preview",
    "Opening the windows",
    "Setting up the preview window",
    "", "", "",                         // 68-70
    "", "", "", "", "",                 // 71-75
    "Letter (8.5 x 11 in)",             // 76-78: standard frames of the overview set-up
    "A4 (210 x 297 mm)",
    "Legal (8.5 x 14 in)",
    "TIFF",                             // 79: the import/export module of preview images
    "", "",                             // 80-81
    "Scanner Preferences",              // 82: preference files, followed by the model code
    "", "", "",                         // 83-85
    "Prescan",                          // 86: view-menu items of prescanned jobs, before "-" and the job's name
    "Korvessa Preferences",             // 87: the maker's preferences folder
    "IEFM",                             // 88: import/export modules, in string 187's folder
    "",                                 // 89
    "C", "M", "Y", "K",                 // 90-93: channel labels of CMYK (93 also grey) readouts
    "",                                 // 94
    "L", "a", "b",                      // 95-97: channel labels of Lab readouts
    "Density", "Color",                // 98-99: readout headings
    "", "",                             // 100-101
    "Scanner Settings",                 // 102: the default settings context
    "",                                 // 103
    "Support Bundles",                  // 104: plug-in bundles in the maker's folder
    "Filters",                          // 105: image-filter plug-ins
    "Settings",                         // 106: settings files in the maker's folders
    "", "", "",                         // 107-109
    "Preset Settings",                  // 110-111: the settings files in string 106's folders
    "User Settings",
    "",                                 // 112
    "Name of the new settings:",        // 113: the name dialog's prompt (stored settings, negative presets)
    "Show Tag Windows", "Hide Tag Windows",  // 114-117: view-menu items of the preview's overlays
    "Show Markers", "Hide Markers",
    "", "", "", "",                     // 118-121
    "Reflective Scan",                  // 122-124: default names of new jobs by material
    "Positive Scan",
    "Negative Scan",
    "Inches", "Centimetres",            // 125-128: ruler units of the overview set-up (176 the fifth)
    "Millimetres", "Points",
    "",                                 // 129
    "Untitled",                         // 130: the proposed name of new stored settings or presets
    "New Batch…", "Open Batch…", "Save Batch…", "Show Batch File…",  // 131-134: the settings menu in batch mode
    "",                                 // 135
    ".tif",                             // 136: suffix of the output names of batch jobs
    "The current batch is kept in this folder:",  // 137: the settings-folder dialog's title in batch running
    "Scanner List",                     // 138: the scanner-list file in the preferences folder
    "Icon",                             // 139: a folder's custom-icon file
    "", "", "",                         // 140-142
    " bus ", " ID ",                    // 143-144: a SCSI scanner's bus and identifier in the scanner menu
    "SCSI", "USB", "FireWire",          // 145-147: interface kinds in the scanner information
    "", "", "", "", "",                 // 148-152
    " dpi",                             // 153: after a stored or the preview's resolution
    " MB", " KB",                       // 154-155: units of job sizes (181 the third)
    "", "",                             // 156-157
    "", "",                             // 158-159
    "bits per channel",                 // 160: after the scanner's maximum depth
    "Density Range", "White/Black Points", "Curves", "Brightness/Contrast",  // 161-166: the tool dialog's screen menu
    "Color Correction", "Filter",
    "Descreening",                      // 167: the Corrections menu's reflective-only item
    "Threshold", "Gradation", "Color Cast", "Saturation", "Selective Color",  // 168-172
    "L", "C", "H",                      // 173-175: channel labels of LCH readouts
    "Picas",                            // 176
    "Help",                             // 177: the help folder's name
    "Several Jobs",                     // 178: the job popup while the selected jobs differ
    "Dropper Scenarios.rsrc", "",       // 179: the dropper's module tables, in string 106's folder; 180
    " GB",                              // 181: unit of job sizes above a gigabyte
    "",                                 // 182
    ".rsj", ".nsj", ".psj",             // 183-185: job-file extensions of materials 0, 2, 1
    "",                                 // 186
    "Support Bundles",                  // 187: the folder holding the module folder (88)
    "_Reflective Overview.ovw.tif",     // 188-190: overview images by material
    "_Positive Overview.ovw.tif",
    "_Negative Overview.ovw.tif",
    "Reflective Overview.ovw",          // 191-193: their settings files
    "Positive Overview.ovw",
    "Negative Overview.ovw",
    "tag",                              // 194: tag-window files, after the image name
    "New Scan Job", "",                 // 195: title of the new-job dialog; 196
    "Choose a Color Profile",          // 197: title of the profile open dialog
    "",                                 // 198
    "Korvessa",                         // 199: the maker's folder in Application Support
    "", "", "", "", "", "", "", "",     // 200-207
    "Choose Film Type...",              // 208: film-type popup item choosing a film
    "",                                 // 209
    "", "", "", "", "", "", "",         // 210-216
    "Color Data",                       // 217: density tables, film tables and color-process profiles
    "Film Favorites.plist",             // 218: the favourite film settings, in the user's work folder
    "Add or Remove Favorites...",       // 219: film-type popup item editing the favourites
    "", "", "", "", "", "", "", "",     // 220-227
    "", "", "", "", "", "", "", "",     // 228-235
    "Scanner:"                          // 236: before the current scanner's name and version on the about box
  };
}

// Error -16604 (item 4): the job's color profiles could not be set up.
resource 'STR#' (16601, "Color set-up errors") {
  strings {
    "", "", "",
    "The job's color profiles could not be set up: a profile is missing from the install or cannot be read."
  };
}

// Errors of the settings services: -9321 and -9322 (a null parameter or
// settings block given to the defaults); -9313 of the scanner list; -9301
// and -9302 of the scan manager's start; -9303, -9306, -9310 and -9312 of
// the preview; -9305, a new job that could not be made.
resource 'STR#' (9301, "Settings errors") {
  strings {
    "No scanner was found.++Check that the scanner is connected and switched on. Search again?",
    "No scanner answers. Check that the scanner is connected and switched on.",
    "The preview's steps could not be found.++Reinstall the scanner software.",  // 3
    "",
    "A new scan job could not be made: the scanner profile it needs is missing from the install, or memory ran out.",  // 5
    "Some scan frames lie outside the new preview area.++Keep the new area anyway?",  // 6
    "", "", "",
    "The stored preview is too large to read.++Take a new preview.",  // 10
    "",
    "There is not enough memory for the overview.++Make the overview area smaller, or quit other programs.",  // 12
    "A scanner with more than 8 bits per sample was found while the system works with 8 bits; it cannot be used until the next start.",  // 13
    "", "", "", "", "", "", "",                                   // 14-20
    "The preferences could not be set to their defaults.",        // 21
    "The scan job could not be set to its defaults."              // 22
  };
}

// The fallback list 16400: kMissingPartErr, worded for the frame engine's
// job without settings (item 1), the scanner control's -16401 and -16402,
// and -16403, a save the host cannot go ahead with (item 4).
resource 'STR#' (16400, "Frame and save errors") {
  strings {
    "The scan frame could not be read from the job.",
    "The scanner control window could not be opened.++Quit and start again.",
    "The scanner is not ready.++Wait until it has finished, then try again.",
    "The chosen format cannot store the scans.++A marked job has an image type or depth that the format cannot store. Choose another format, or change the job."
  };
}

// The default image filter of new jobs: its plug-in file and the name of
// its setting.
resource 'STR#' (16350, "Default filter") {
  strings {
    "UnsharpMask.imagefilter",
    "Sharpen Medium"
  };
}

// Settings data of the default filter (external block 0 of a job): the
// automatic-sharpening block at level 3 with no setting file named yet.
resource 'dFlt' (16350, "Default filter settings") {
  word 552;
  fill 44;
  byte 3;
  fill 29;
}

// Automatic-correction mode of new preferences (UIPB byte 1082).
resource 'clSp' (16600, "Correction mode") {
  word 0;
}

// ---- Calibration reminder: 6300 the first time, 6301 afterwards. 1 icon,
// 2 to 4 texts, 5 later (cancel), 6 calibrate now (default), 7 the label of
// the interval choice, whose menu a later layout adds as item 8.
resource 'DLOG' (6300, "Calibration reminder") {
  rect {120, 160, 270, 580};
  word 5;                 // movable modal
  byte 0, 0, 0, 0;
  long 0;
  word 6300;
  pstring "Calibration";
}

resource 'DITL' (6300, "Calibration reminder") {
  array word -1 {
    { fill 4; rect {12, 16, 44, 48}; byte 192; byte 2; word 1203; }
    { fill 4; rect {12, 64, 30, 410}; byte 136; pstring "Your scanner has not been calibrated yet."; align 2; }
    { fill 4; rect {34, 64, 70, 410}; byte 136; pstring "Calibrating gives the most faithful colors. Calibrate now?"; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {115, 200, 135, 300}; byte 4; pstring "Later"; align 2; }
    { fill 4; rect {115, 310, 135, 410}; byte 4; pstring "Calibrate Now"; align 2; }
    { fill 4; rect {84, 64, 102, 410}; byte 136; pstring "Later reminds you again when the interval has passed."; align 2; }
  };
}

resource 'DLOG' (6301, "Calibration reminder") {
  rect {120, 160, 270, 580};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 6301;
  pstring "Calibration";
}

resource 'DITL' (6301, "Calibration reminder") {
  array word -1 {
    { fill 4; rect {12, 16, 44, 48}; byte 192; byte 2; word 1203; }
    { fill 4; rect {12, 64, 30, 410}; byte 136; pstring "Your scanner's calibration is getting old."; align 2; }
    { fill 4; rect {34, 64, 70, 410}; byte 136; pstring "Calibrating again keeps colors faithful. Calibrate now?"; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {115, 200, 135, 300}; byte 4; pstring "Later"; align 2; }
    { fill 4; rect {115, 310, 135, 410}; byte 4; pstring "Calibrate Now"; align 2; }
    { fill 4; rect {84, 64, 102, 410}; byte 136; pstring "Later reminds you again when the interval has passed."; align 2; }
  };
}
