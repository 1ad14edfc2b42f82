// SPDX-License-Identifier: GPL-3.0-or-later
// The help manager's entries. Button help: entry n + 1 of list 23000 is the
// page (or, after ':', the address) of the help button whose index is n;
// the list ends at its first empty entry. Menu help: 'HlpM' 128 to 131 are
// the items of the Help menu, each a title (at most 31 characters) and a
// target (at most 255). Pages are single file names in the framework
// bundle's Resources/Help folder.
resource 'STR#' (23000, "Button help") {
  strings {
    "saved-settings.html",       // 0: name of saved settings
    "tool-window.html",          // 1: tool window
    "color-management.html",    // 2: color-management set-up
    "descreen.html",             // 3: custom descreen
    "scanning.html",             // 4
    "preferences.html",          // 5: more preferences
    "overview-setup.html",       // 6: overview options
    "prescan-setup.html",        // 7: prescan options
    "saved-settings.html",       // 8: remove saved settings
    "driver-manager.html",       // 9: scanner driver manager
    "scanner-control.html",      // 10: scanner control
    "scanner-probe.html",        // 11: scanner probe
    "output-factor.html",        // 12: custom output factor
    "indexed-color.html",       // 13: indexed color
    "color-management.html",    // 14: color-management set-up
    "reset-settings.html",       // 15: reset settings
    "color-management.html",    // 16: color-management set-up
    "settings-folder.html",      // 17: context path
    "scan-jobs.html",            // 18: rename a scan job
    "white-black-points.html",   // 19: white and black point
    "scan-jobs.html",            // 20: new scan job
    "scanner-information.html",  // 21: scanner information
    "film.html",                 // 22: negative scan settings and film
    "film-table.html",           // 23: film-table editor
    "save-film-table.html"       // 24: save a film table
  };
}

resource 'HlpM' (128, "Scanning help") { pstring[31] "Scanning Help"; pstring[255] "scanning.html"; }
resource 'HlpM' (129, "Preview help") { pstring[31] "Preview Help"; pstring[255] "preview.html"; }
resource 'HlpM' (130, "Settings help") { pstring[31] "Settings Help"; pstring[255] "settings.html"; }
resource 'HlpM' (131, "Tools help") { pstring[31] "Tools Help"; pstring[255] "tools.html"; }
