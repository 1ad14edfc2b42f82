// The standalone host's own resources: its file and folder names and titles
// (24000), its messages (24001).

// 1 the preferences file, 2 the base name when none is set, 4 the default
// base name, 6 the application chooser's title, 7 the save dialog's title,
// 8 the maker's folder when the framework names none, 9 the last item of the
// application menu.
resource 'STR#' (24000, "Names") {
  strings {
    "Quasset Preferences",
    "Untitled",
    "Quasset",
    "Scan",
    "",
    "Choose an application",
    "Save scanned images as",
    "Korvessa",
    "Edit applications..."
  };
}

// 1 the confirmation of the receiving application (^0 its name), 2 the
// confirmation of numbered files that will be replaced, 3 a start number
// outside 1 to 999, 4 a start number too large for the jobs, 5 an image
// that could not be written (^0 the file, ^1 the error).
resource 'STR#' (24001, "Messages") {
  strings {
    "Send the scanned files to \"^0\"?",
    "Some of the numbered files already exist. Replace them?",
    "The start number must lie between 1 and 999.",
    "The start number is too large for the number of jobs to scan.",
    "The scanned image could not be written to \"^0\" (error ^1)."
  };
}
