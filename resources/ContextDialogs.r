// The load dialog of settings contexts: the dialogs' titles, the text that
// names the selected folder, and the custom area below the folder browser
// (469 by 112 pixels; the layout centres items 1 to 3 and puts the icon
// just left of the hint).
resource 'STR#' (9601, "Context dialog titles") {
  strings {
    "New Settings",
    "Save Settings As",
    "Choose a Settings Folder",
    "New Settings from a Template"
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
