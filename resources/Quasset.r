// SPDX-License-Identifier: GPL-3.0-or-later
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
// confirmation of files the scan writes that will be replaced (^0 the
// first, ^1 how many), 3 a start number
// outside 1 to 999, 4 a start number too large for the jobs, 5 an image
// that could not be written (^0 the file), 6 a marked job the chosen format
// cannot store, 7 a scan the framework could not start, 8 files the
// receiving application could not open, 9 no export module, 10 a folder
// that cannot hold the files (^0 the folder), 11 a run that wrote nothing,
// 12 jobs an earlier run left unscanned (^0 how many), 13 a file that an
// unattended run would write over without --replace (^0 the file), 14 a
// format no export module writes (^0 its type), 15 files to be sent with no
// receiving application chosen, 16 preferences that cannot be read (^0 the
// file, ^1 why), 17 damaged preferences put aside (^0 the file, ^1 where),
// 18 an unattended run waiting for another to end, 19 a scan the framework
// or the scanner ended with a failure, 20 a scan the person stopped, 21 the
// question before Quit stops a scan, 22 the lamp still warming while the
// scan waits (^0 the seconds the wait may still last), 23 a scan that
// failed because the lamp did not warm up in time, 24 the scanner answering
// busy while the scan waits (^0 as for 22), 25 a start with windows that
// brought forward those of the Quasset already open on the same settings,
// 26 a run without --folder whose stored folder is no longer known (the
// folder catalogue lost, or the folder removed), 27 a scan with no place
// for its working folder (^0 and ^1 the places tried), 28 no scanner found
// as the windows came back after a scan, 29 a numbered save whose name has
// no free numbers left (^0 the name, ^1 the last number), 30 a scan not
// started because a file it would write cannot be written (^0 the file), 31
// settings that could not be saved (^0 the file); 32 and 33 where the last
// scan was saved, said with 28 (its file, or its folder and the number of
// its files); 34 settings that could not be saved when no file was
// written (^0 the file); 35 a file of given names that cannot be read (^0
// the file, ^1 why), 36 an unattended run whose last name only that file
// kept whole (^0 and ^1 as for 35), 37 a lock file another user's or
// otherwise unusable (^0 the file, ^1 why), 38 a damaged file of given
// names put aside (^0 the file, ^1 where), 39 the confirmation of the one
// file the scan writes that will be replaced (^0 the file), 40 scan jobs
// that could not be saved (^0 the file or folder); the last line of a run
// with windows that ended unasked: 41 by a signal (^0 its number, ^1 its
// name, ^2 what is saved), 42 as the display went away (^0 what is
// saved), and what is saved, 43 to 46 at a signal, 47 to 50 as the display
// went away (their window places too): all, not the settings, not the scan
// jobs, neither.
// A failure said on standard error is followed by the error's text and
// number.
resource 'STR#' (24001, "Messages") {
  strings {
    "Send the scanned files to \"^0\"?",
    "\"^0\" and more of the files the scan writes exist already (^1 in all). Replace them?",
    "The start number must lie between 1 and 999.",
    "The start number is too large for the number of jobs to scan.",
    "The scanned image could not be written to \"^0\"",
    "The chosen format cannot store the image type of a marked job",
    "The scan could not start",
    "The receiving application could not open the scanned files",
    "No export module could be set up",
    "The scanned files cannot be saved in \"^0\"",
    "Nothing was scanned",
    "Scan jobs left by an earlier run are still waiting (^0). Scan them now as well?",
    "\"^0\" exists already and is kept (--replace writes over it)",
    "No export module writes the format \"^0\"",
    "The scanned files were not sent: no receiving application is chosen (Edit > Applications...)",
    "The preferences \"^0\" cannot be read (^1): this run uses the defaults and leaves the file as it is",
    "The preferences \"^0\" are damaged: kept as \"^1\", this run uses the defaults",
    "Another Quasset run is scanning: this one waits for it to end",
    "The scan failed",
    "The scan was cancelled",
    "A scan is running. Stop it and quit Quasset?",
    "The lamp is warming up: the scan waits up to ^0 more seconds",
    "The scan failed: the lamp did not warm up in time",
    "The scanner is busy: the scan waits up to ^0 more seconds",
    "Quasset is already open with its windows on these settings: they were brought forward",
    "The folder the last scan went to is no longer known (give the folder with --folder)",
    "The scan could not start: its working folder could be made neither in \"^0\" nor in \"^1\"",
    "The windows could not come back for the next scan",
    "No free numbers are left for \"^0\" (they end at ^1): give another name or folder",
    "The scan was not started: \"^0\" cannot be written",
    "The scanned files are kept, but the settings were not saved (the next run starts from those before): \"^0\" could not be written",
    "The last scan is saved in \"^0\"",
    "The last scan's ^1 files are saved in \"^0\"",
    "The settings were not saved (the next run starts from those before): \"^0\" could not be written",
    "The names kept beside the preferences in \"^0\" cannot be read (^1): the file is left as it is",
    "The last run's name is kept whole only in \"^0\", which cannot give it back (^1): give the name with --name",
    "The lock \"^0\" that has runs take turns cannot be used (^1): this run does not wait for other runs",
    "The names kept beside the preferences in \"^0\" are damaged: kept as \"^1\"",
    "\"^0\" exists already. Replace it?",
    "The scan jobs were not saved (the next run starts from those before): \"^0\" could not be written",
    "ended by signal ^0 (^1) as by Quit; ^2",
    "the display went away; ^0",
    "the scan jobs and settings are saved",
    "the scan jobs are saved, but not the settings",
    "the settings are saved, but not the scan jobs",
    "neither the scan jobs nor the settings are saved",
    "the scan jobs, settings and window places are saved",
    "the scan jobs and window places are saved, but not the settings",
    "the settings and window places are saved, but not the scan jobs",
    "the window places are saved, but neither the scan jobs nor the settings"
  };
}

// ---- The menu bar: the application menu, File (disabled as a whole) and
// Edit, whose item 8 opens the preferences dialog. MENU: ID, width, height,
// definition, filler, enable flags (bit 0 the menu, bit n item n), title,
// then per item its text, icon, key, mark and style.
resource 'MBAR' (24300, "Menu bar") {
  word 3;
  word 24301, 24302, 24303;
}

resource 'MENU' (24301, "Quasset") {
  word 24301, 0, 0, 0;
  fill 2;
  long 0x23;              // the menu, About and Quit; Preferences by its command
  pstring "Quasset";
  pstring "About Quasset…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Preferences…"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Quit Quasset"; byte 0; byte 0x51; byte 0, 0;
  byte 0;
}

resource 'MENU' (24302, "File") {
  word 24302, 0, 0, 0;
  fill 2;
  long 0x3;
  pstring "File";
  pstring "Close"; byte 0; byte 0x57; byte 0, 0;
  byte 0;
}

resource 'MENU' (24303, "Edit") {
  word 24303, 0, 0, 0;
  fill 2;
  long 0x101;             // the menu and item 8
  pstring "Edit";
  pstring "Undo"; byte 0; byte 0x5A; byte 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Cut"; byte 0; byte 0x58; byte 0, 0;
  pstring "Copy"; byte 0; byte 0x43; byte 0, 0;
  pstring "Paste"; byte 0; byte 0x56; byte 0, 0;
  pstring "Clear"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Applications…"; byte 0, 0, 0, 0;
  byte 0;
}

// ---- The version ('vers' 1, which the about box shows) is made from the
// project's version by the build: QuassetVersion.r in the build folder.

// ---- About box: 1 Close, 2 name, 3 the short version, 4 what it does.
resource 'DLOG' (24202, "About") {
  rect {120, 200, 260, 560};
  word 1;                 // modal box
  byte 1, 0, 0, 0;        // visible
  long 0;
  word 24202;
  pstring "About Quasset";
}

resource 'DITL' (24202, "About") {
  array word -1 {
    { fill 4; rect {100, 270, 120, 340}; byte 4; pstring "Close"; align 2; }
    { fill 4; rect {16, 20, 36, 340}; byte 136; pstring "Quasset"; align 2; }
    { fill 4; rect {40, 20, 58, 340}; byte 136; pstring ""; align 2; }
    { fill 4; rect {62, 20, 94, 340}; byte 136; pstring "Scans from the scanning framework into image files."; align 2; }
  };
}

// ---- Preferences dialog: 1 OK, 2 Cancel, 3 the current application's
// icon, 4 its full path, 5 choose it, 6 caption of the list, 7 add, 8
// remove, 9 up, 10 down, 11 the list's frame (the list takes its place),
// 12 note below the list, 13 the caption of the current application (14
// once the list is inserted after 12).
resource 'DLOG' (24204, "Preferences") {
  rect {80, 120, 444, 640};
  word 5;                 // movable modal
  byte 0, 0, 0, 0;        // shown by the dialog
  long 0;
  word 24204;
  pstring "Quasset Preferences";
}

resource 'DITL' (24204, "Preferences") {
  array word -1 {
    { fill 4; rect {330, 420, 350, 500}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {330, 330, 350, 410}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {38, 16, 74, 52}; byte 7; byte 2; word 24204; }
    { fill 4; rect {38, 62, 74, 400}; byte 136; pstring ""; align 2; }
    { fill 4; rect {44, 410, 64, 500}; byte 4; pstring "Choose…"; align 2; }
    { fill 4; rect {88, 16, 106, 400}; byte 136; pstring "Applications that can receive the scanned files:"; align 2; }
    { fill 4; rect {114, 410, 134, 500}; byte 4; pstring "Add…"; align 2; }
    { fill 4; rect {142, 410, 162, 500}; byte 4; pstring "Remove"; align 2; }
    { fill 4; rect {170, 410, 190, 500}; byte 4; pstring "Move Up"; align 2; }
    { fill 4; rect {198, 410, 218, 500}; byte 4; pstring "Move Down"; align 2; }
    { fill 4; rect {114, 16, 298, 400}; byte 128; pstring ""; align 2; }
    { fill 4; rect {304, 16, 322, 400}; byte 136; pstring "The first application receives the scanned files."; align 2; }
    { fill 4; rect {14, 16, 32, 400}; byte 136; pstring "Current application:"; align 2; }
  };
}

// The icon button of the preferences dialog (a bevel button showing the
// application's icon).
resource 'CNTL' (24204, "Application icon") {
  rect {38, 16, 74, 52};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;                // normal bevel button
  long 0;
  pstring "";
}

// ---- The application chooser's type list: applications.
resource 'open' (300, "Applications") {
  ostype 'zrQ5';
  fill 2;
  word 1;
  ostype 'APPL';
}

// ---- The save dialog's custom area (items counted from the first custom
// item F): 1 format pop-up, 2 numbering, 3 start number, 4 (not used),
// 5 little arrows of the start number, 6 the layout's anchor, 7 names carry
// the extension, 8 the extension, 9 send to an application, 10 the
// application. Rectangles are relative to the custom area.
resource 'DITL' (24200, "Save options") {
  array word -1 {
    { fill 4; rect {6, 100, 26, 300}; byte 7; byte 2; word 24200; }
    { fill 4; rect {34, 98, 52, 238}; byte 5; pstring "Number, starting at"; align 2; }
    { fill 4; rect {37, 238, 55, 283}; byte 16; pstring "1"; align 2; }
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }
    { fill 4; rect {34, 287, 56, 302}; byte 7; byte 2; word 24202; }
    { fill 4; rect {8, 40, 26, 100}; byte 136; pstring "Format:"; align 2; }
    { fill 4; rect {60, 98, 78, 238}; byte 5; pstring "Add the extension"; align 2; }
    { fill 4; rect {63, 239, 81, 300}; byte 136; pstring ""; align 2; }
    { fill 4; rect {86, 98, 104, 238}; byte 5; pstring "Send the files to:"; align 2; }
    { fill 4; rect {114, 117, 134, 340}; byte 7; byte 2; word 24201; }
  };
}

// Pop-up buttons (menus set by the dialog) and the little arrows (1 to 999).
resource 'CNTL' (24200, "Format") {
  rect {6, 100, 26, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (24201, "Application") {
  rect {114, 117, 134, 340};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (24202, "Start number arrows") {
  rect {34, 287, 56, 302};
  word 1;
  byte 1, 0;
  word 999, 1;
  word 96;
  long 0;
  pstring "";
}

// ---- The confirmation of numbered files that will be replaced: 1 Replace
// (command '  ok'), 2 Cancel ('canl', the default), 3 the message.
resource 'DLOG' (24301, "Replace") {
  rect {140, 200, 260, 600};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 24301;
  pstring "";
}

resource 'DITL' (24301, "Replace") {
  array word -1 {
    { fill 4; rect {84, 190, 104, 280}; byte 4; pstring "Replace"; align 2; }
    { fill 4; rect {84, 290, 104, 380}; byte 4; pstring "Cancel"; align 2; }
    { fill 4; rect {16, 20, 72, 380}; byte 136; pstring "^0"; align 2; }
  };
}

// ---- The note alert of the start number: 1 OK, 2 the message (^0).
resource 'ALRT' (24100, "Start number") {
  rect {140, 200, 240, 560};
  word 24100;
  word 0x5555;
}

resource 'DITL' (24100, "Start number") {
  array word -1 {
    { fill 4; rect {66, 270, 86, 340}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {16, 70, 58, 340}; byte 136; pstring "^0"; align 2; }
  };
}
