// Resources of the colour-profile managers: the file names of the default
// output profiles, the alert text of a substituted scanner profile and the
// dialog shown while profile lists are built.

// Strings 20101 and 20102: the default RGB and CMYK output profiles of the
// system profiles folder.
resource 'STR#' (20100, "Default output profiles") {
  strings {
    "OutputRGB.PF",
    "OutputCMYK.PF"
  };
}

// Error -17001: a job's scanner profile was missing and the model's default
// took its place (^0 the missing file, ^1 the substitute).
resource 'STR#' (17001, "Profile errors") {
  strings {
    "The scanner profile could not be found.++The profile \"^0\" is missing; \"^1\" is used instead."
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
    { fill 4; rect {20, 20, 52, 340}; byte 136; pstring "Reading the colour profiles, please wait..."; align 2; }
  };
}
