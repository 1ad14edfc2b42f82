// SPDX-License-Identifier: GPL-3.0-or-later
// Resources of the color-profile managers: the file names of the default
// output profiles, the alert text of a substituted scanner profile and the
// dialog shown while profile lists are built.

// Strings 20101 and 20102: the default RGB and CMYK output profiles of the
// system profiles folder; 20104 to 20106 the titles of the display, RGB and
// CMYK profile information; 20107 the loaded-profile item of the profile
// pop-ups and 20108 the RGB pop-up's item that follows the scanner
// profile; 20109 to 20111 and 20117 the Show item of the profile open
// dialog for RGB, CMYK, scanner and other profiles.
resource 'STR#' (20100, "Color-management texts") {
  strings {
    "OutputRGB.PF",
    "OutputCMYK.PF",
    "",
    "Display Profile",
    "RGB Output Profile",
    "CMYK Output Profile",
    "Other Profile",
    "Same as the Scanner Profile",
    "RGB Output Profiles",
    "CMYK Output Profiles",
    "Profiles of This Scanner",
    "", "", "", "", "",
    "Color Profiles"
  };
}

// Errors -17001 and -17002: a job's scanner profile, or a destination
// profile of the preferences, was missing and the default took its place
// (^0 the missing file, ^1 the substitute).
resource 'STR#' (17001, "Profile errors") {
  strings {
    "The scanner profile could not be found.++The profile \"^0\" is missing; \"^1\" is used instead.",
    "An output profile could not be found.++The profile \"^0\" is missing; \"^1\" is used instead."
  };
}

resource 'DLOG' (2203, "Building profile lists") {
  rect {160, 200, 230, 560};
  word 1;                 // modal box
  byte 0, 0, 0, 0;
  long 0;
  word 2203;
  pstring "";
}

resource 'DITL' (2203, "Building profile lists") {
  array word -1 {
    { fill 4; rect {20, 20, 52, 340}; byte 136; pstring "Reading the color profiles, please wait..."; align 2; }
  };
}
