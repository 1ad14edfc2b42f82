// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the command-API and batch entries: the run folder's name and the
// descreening setting's name (interface strings 16801 and 16802), the
// product identity, and the texts of their error codes.
resource 'STR#' (16800, "Command-API strings") {
  strings {
    "Command API Run",                  // 16801: base name of a run's working folder
    "Command API Descreen"             // 16802: the descreening setting a client turned on
  };
}

resource 'STR#' (770, "Product identity") {
  strings {
    "Scanner Suite",
    "Scanning framework",
    "1.0"
  };
}

resource 'STR#' (16801, "Command-API errors") {
  strings {
    "The command block or the record to fill is missing.",          // -16801
    "The command is not known.",                                    // -16802
    "The command does not take this action.",                       // -16803
    "No scanner is open.",                                          // -16804
    "A value is outside what the command accepts, or its record is missing.",  // -16805
    "There is no scan job to work on.",                             // -16806
    "",                                                             // -16807
    "The scan-job file could not be added."                        // -16808
  };
}

resource 'STR#' (16701, "Batch errors") {
  strings {
    "", "", "",                                                     // -16701 to -16703
    "The batch folder holds no scan job marked for scanning."      // -16704
  };
}
