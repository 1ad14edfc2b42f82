// The help manager's entries. Button help: entry n + 1 of list 23000 is the
// page (or, after ':', the address) of the help button whose index is n;
// the list ends at its first empty entry. Menu help: 'HlpM' 128 to 131 are
// the items of the Help menu, each a title (at most 31 characters) and a
// target (at most 255). Pages are single file names in the framework
// bundle's Resources/Help folder.
resource 'STR#' (23000, "Button help") {
  strings {
    "scanning.html",             // 0
    "scanning.html",             // 1
    "colour-management.html",    // 2: colour-management set-up
    "scanning.html",             // 3: custom descreen
    "scanning.html",             // 4
    "scanning.html",             // 5: more preferences
    "scanning.html",             // 6
    "scanning.html",             // 7
    "scanning.html",             // 8
    "driver-manager.html",       // 9: scanner driver manager
    "scanner-control.html",      // 10: scanner control
    "scanner-probe.html",        // 11: scanner probe
    "scanning.html",             // 12: custom LPI
    "scanning.html",             // 13: indexed colour
    "colour-management.html",    // 14: colour-management set-up
    "scanning.html",             // 15: reset settings
    "colour-management.html",    // 16: colour-management set-up
    "scanning.html",             // 17: context path
    "scanning.html",             // 18
    "scanning.html",             // 19: white and black point
    "scanning.html",             // 20
    "scanner-information.html",  // 21: scanner information
    "film.html"                  // 22: negative scan settings and film
  };
}

resource 'HlpM' (128, "Scanning help") { pstring[31] "Scanning Help"; pstring[255] "scanning.html"; }
resource 'HlpM' (129, "Preview help") { pstring[31] "Preview Help"; pstring[255] "preview.html"; }
resource 'HlpM' (130, "Settings help") { pstring[31] "Settings Help"; pstring[255] "settings.html"; }
resource 'HlpM' (131, "Tools help") { pstring[31] "Tools Help"; pstring[255] "tools.html"; }
