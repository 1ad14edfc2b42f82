// SPDX-License-Identifier: GPL-3.0-or-later
// The words of errors that come from the scanner engine, the scan sequence,
// the acquisition and the windows and dialogs, as the error alert finds
// them: item (-n) % 100 of list (-n) / 100 x 100 + 1, or entry (-n) % 100
// + 1 of list (-n) - (-n) % 100. A "++" splits the text into what happened
// and what to do.

// Answers of the scanner engine, -101 to -199 (item = -code - 100).
resource 'STR#' (101, "Scanner engine errors") {
  strings {
    "",
    "The scanner cannot be reached.++Check that it is connected and switched on, then try again.",  // 2
    "The scanner engine could not be started.++Quit, check the scanner's connection and start again.",  // 3
    "The scanner does not know the chosen halftone pattern.++Choose another halftone in the job's settings.",  // 4
    "The scanner does not know the chosen halftone.++Choose another halftone in the job's settings.",  // 5
    "The scanner cannot scan the job's image type.++Choose another type in the Settings window.",  // 6
    "The scanner cannot scan at the job's bit depth.++Choose another type or depth in the Settings window.",  // 7
    "", "", "",
    "The tone curve does not suit the scanner.++Reset the job's tone settings and try again.",  // 11
    "The scanner is not ready.++Wait until its lamp is warm and it has finished moving, then try again.",  // 12
    "There is nothing in the scanner.++Put the original or the film holder in and try again.",  // 13
    "", "", "",
    "The scanner gave an answer that is missing a part.++Try again; if it happens again, switch the scanner off and on.",  // 17
    "", "", "", "",
    "The scanner reports no original or holder in place.++Put the original or the film holder in and try again.",  // 22
    "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "",
    "The scanner reports a fault of its mechanism.++Switch the scanner off and on, then try again.",  // 43
    "", "", "", "", "", "", "",
    "The scanner reported a fault that the scanner engine does not know.++Switch the scanner off and on, then try again.",  // 51
    "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "",
    "The connection to the scanner failed.++Check the cable, switch the scanner off and on, and try again.",  // 80
    "The scanner gave an answer that cannot be read.++Switch the scanner off and on, then try again.",  // 81
    "",
    "The scanner's own button stopped the scan.++Start the scan again when you are ready.",  // 83
    "The scanner could not go on with the scan.++Try again; if it happens again, switch the scanner off and on.",  // 84
    "The scan was stopped by the scanner.++Start the scan again.",  // 85
    "", "",
    "The scanner did not answer in time.++Check the connection, switch the scanner off and on, and try again.",  // 88
    "The scanner reported a fault.++Switch the scanner off and on, then try again.",  // 89
    "The scanner reported a fault and could not say which.++Switch the scanner off and on, then try again."  // 90
  };
}

// The engine's -308.
resource 'STR#' (301, "Scanner color errors") {
  strings {
    "", "", "", "", "", "", "",
    "The scanner cannot scan in color.++Choose grey or line art in the Settings window."  // 8
  };
}

// The engine's -501 (entry = -code - 500 + 1).
resource 'STR#' (500, "Scanner transport errors") {
  strings {
    "",
    "The scanner answered with a status it does not use.++Switch the scanner off and on, then try again."  // 2
  };
}

// -1001 to -1099 (item = -code - 1000): the dialogs' errors and the engine's.
resource 'STR#' (1001, "Dialog and engine errors") {
  strings {
    "The folder chooser is not available.++The folder cannot be changed here.",  // 1
    "", "",
    "The overview frame is not valid.++Draw it inside the scanner's bed, at least a quarter inch each way.",  // 4
    "", "",
    "The scanner engine ran out of memory.++Quit other programs and try again.",  // 7
    "No scanner is open.++Connect the scanner and switch it on, then choose it in the Scanner Driver Manager.",  // 8
    "",
    "The scanner does not support this command.",  // 10
    "",
    "The current job has no settings.++Choose another job in Scan Jobs, or add a new one.",  // 12
    // ^0 the settings that could not be found, ^1 the default that took their place.
    "The settings in use could not be found.++The settings \"^0\" are missing; \"^1\" are used instead.",  // 13
    "", "", "", "", "", "", "",
    "An adaptive palette is made from the preview.++Take a preview first, or choose a fixed palette."  // 21
  };
}

// -9300 (entry 1).
resource 'STR#' (9300, "Residual jobs question") {
  strings {
    "Scan jobs of an earlier run are still marked.++That run ended before it scanned them. Unless they are scanned now, they stay ticked in Scan Jobs: untick them there to leave them out. Scan them now?"  // 1
  };
}

// -9402: the scanner not ready for what was asked of it (an overview, a
// prescan, another material or scanner, a scanner chosen from the list).
resource 'STR#' (9401, "Scanner readiness errors") {
  strings {
    "",
    "The scanner is not ready.++Check that it is connected and switched on, wait until it has finished what it is doing, then try again."  // 2
  };
}

// -9600 (entry 1).
resource 'STR#' (9600, "Context errors") {
  strings {
    "This folder holds no settings.++Choose a folder that was saved with Save Settings."  // 1
  };
}

// Results of the acquisition, -16202 to -16209.
resource 'STR#' (16201, "Acquisition errors") {
  strings {
    "",
    "The scan was cancelled before it started.",  // 2
    "The scanner software was not prepared for the scan.++Quit and start again.",  // 3
    "",
    "Several jobs of this image type cannot go through the document feeder.++Scan the jobs one by one, or choose grey or line art.",  // 5
    "Several jobs are marked for the document feeder.++Scan them all from the feeder?",  // 6
    "There is not enough memory.++Quit other programs, or make the frame or the resolution smaller.",  // 7
    "",
    "The scan jobs could not be made or read: the scanner profile they need is missing from the install, or a job file is damaged."  // 9
  };
}

// -18001 and -18004.
resource 'STR#' (18001, "Preview errors") {
  strings {
    "No scan job is chosen.++Choose a job in the Scan Jobs window first.",  // 1
    "", "",
    "Some jobs have prescans.++A new preview replaces them. Take the preview?"  // 4
  };
}

// Color management, -18500 to -18513 (entry -code - 18500 + 1): the
// color modules of a preview or a scan hand them on as they come.
resource 'STR#' (18500, "Color management errors") {
  strings {
    "A color profile cannot be opened.++Choose another profile, or reinstall the scanner software.",  // 1: -18500
    "The colors could not be matched: an unknown conversion was asked for.++Quit and start again.",  // 2
    "", "",
    "The color profiles could not be searched.++Check the profile folders, then try again.",  // 5
    "A color profile gives no conversion for this job.++Choose another profile for the job.",  // 6
    "The job's color conversions could not be combined.++Choose other profiles for the job, then try again.",  // 7
    "A color profile cannot be loaded, or is not of the color space the job needs.++Choose another profile for the job.",  // 8
    "The colors could not be converted at this bit depth.++Choose another bit depth for the job.",  // 9
    "The colors could not be converted for this image type.++Choose another image type for the job.",  // 10
    "The colors could not be converted: the job's color conversion is missing or failed.++Quit and start again; if it happens again, choose other profiles for the job.",  // 11: -18510
    "There is not enough memory to match the colors.++Quit other programs, then try again.",  // 12
    "The colors could not be converted: a part of the conversion is missing.++Quit and start again.",  // 13
    "A color profile file cannot be loaded.++Choose another profile, or reinstall the scanner software."  // 14
  };
}

// -18301.
resource 'STR#' (18301, "Dropper errors") {
  strings {
    "The dropper's readout tables are missing.++Reinstall the scanner software."  // 1
  };
}

// Errors of the scan sequence, -21601 to -21639.
resource 'STR#' (21601, "Scan sequence errors") {
  strings {
    "The scan frame lies outside the image.++Draw the frame again inside the preview.",  // 1
    "A step of the scan cannot handle this job.++Choose another image type or turn off a correction and try again.",  // 2
    "A step of the scan was not given what it needs.++Try again; if it happens again, reset the job.",  // 3
    "The steps of this scan could not be found.++Reinstall the scanner software.",  // 4
    "A step of this scan is missing.++Reinstall the scanner software.",  // 5
    "The scan's rows came in the wrong order.++Try the scan again.",  // 6
    "A work file of the scan could not be read or written.++Check that the disk has room and try again.",  // 7
    "", "", "", "",
    "The scanner sent no rows.++Try the scan again; if it happens again, switch the scanner off and on.",  // 12
    "",
    "The scan produced no image.++Try again with a larger frame.",  // 14
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "",
    "There is not enough memory for the scan.++Make the frame or the resolution smaller, or quit other programs."  // 39
  };
}

// The engine's -27600 (entry 1).
resource 'STR#' (27600, "Scanner data errors") {
  strings {
    "The scanner has no more data for this scan.++Try the scan again."  // 1
  };
}
