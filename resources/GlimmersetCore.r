// The scanning framework's resources, opened by the acquire entry and
// handed to the services (BaseModule_Init).
//
// Interface strings: GetUIString(n) reads item n of list 10000; the
// numbered look-up reads item n % 100 of list (n / 100) x 100. Error e has
// its text in item (-e) % 100 of list ((-e) / 100) x 100 + 1. Items nothing
// reads yet are empty; the windows that show them fill them in.
resource 'STR#' (10000, "Interface strings") {
  strings {
    "", "", "", "", "", "", "", "", "", "",  // 1-10
    "", "", "", "", "", "", "", "", "", "",  // 11-20
    "", "", "", "", "", "", "", "", "", "",  // 21-30
    "", "", "", "", "", "", "", "", "", "",  // 31-40
    "", "", "", "",                     // 41-44
    "Yes", "No",                        // 45-46: the buttons of question alerts
    "", "", "", "",                     // 47-50
    "", "", "", "", "", "", "", "", "", "",  // 51-60
    "", "", "", "", "", "", "", "", "", "",  // 61-70
    "", "", "", "", "", "", "", "", "", "",  // 71-80
    "", "", "", "", "", "",             // 81-86
    "Korvessa Preferences",             // 87: the maker's preferences folder
    "", "", "", "", "", "", "", "", "", "",  // 88-97
    "", "", "", "",                     // 98-101
    "Scanner Settings",                 // 102: the default settings context
    "",                                 // 103
    "Support Bundles",                  // 104: plug-in bundles in the maker's folder
    "Filters",                          // 105: image-filter plug-ins
    "Settings",                         // 106: settings files in the maker's folders
    "", "", "", "", "", "", "", "", "", "",  // 107-116
    "", "", "", "", "", "", "", "", "", "",  // 117-126
    "", "", "", "", "", "", "", "", "", "",  // 127-136
    "",                                 // 137
    "Scanner List",                     // 138: the scanner-list file in the preferences folder
    "", "", "", "", "", "", "", "",     // 139-146
    "", "", "", "", "", "", "", "", "", "",  // 147-156
    "", "", "", "", "", "", "", "", "", "",  // 157-166
    "", "", "", "", "", "", "", "", "", "",  // 167-176
    "", "", "", "", "", "", "", "", "", "",  // 177-186
    "", "", "", "", "", "", "", "", "", "",  // 187-196
    "", "",                             // 197-198
    "Korvessa",                         // 199: the maker's folder in Application Support
    "", "", "", "", "", "", "", "", "", "",  // 200-209
    "", "", "", "", "", "", "",         // 210-216
    "Color Data"                        // 217: density tables, film tables and colour-process profiles
  };
}

// Errors of the settings services: -9321 and -9322 (a null parameter or
// settings block given to the defaults); -9313 of the scanner list.
resource 'STR#' (9301, "Settings errors") {
  strings {
    "", "", "", "", "", "", "", "", "", "",                       // 1-10
    "", "",                                                       // 11-12
    "A scanner with more than 8 bits per sample was found while the system works with 8 bits; it cannot be used until the next start.",  // 13
    "", "", "", "", "", "", "",                                   // 14-20
    "The preferences could not be set to their defaults.",        // 21
    "The scan job could not be set to its defaults."              // 22
  };
}

// Error -1000 of the frame engine: the fallback list 16400, item 1.
resource 'STR#' (16400, "Frame errors") {
  strings {
    "The scan frame could not be read from the job."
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
