// SPDX-License-Identifier: GPL-3.0-or-later
// Module tables of the sequences that need no scanner. Each entry:
//   ostype module; long initFlags; long 0;
//   ostype buffer; word pixelSize, bitsPerPixel, pixelFormat, share;
//   long fixedSize; long 0 (run-time buffer reference)
// Bit 31 of the init flags enables a module at start. 'imag' is the shared
// fixed image buffer (4 bytes a pixel, room for 0rgb display rows) that the
// windows fill and read; 'disp' is the display buffer of the preview.

// The overview the overview set-up dialog takes onto its own pane: the bed
// read into a buffer of the dialog's (three bytes a pixel, red, green,
// blue), four shares of the unit the dialog allocates.
resource 'ssqN' (130, "Overview set-up") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'ovsb'; word 3, 24, 1, 4; long 0; long 0;
}

// The preview window's scenario (color space any, RGB, 8 and deeper
// samples): the stored preview, or a blank page, shown as display pixels.
resource 'ssqN' (8195, "Preview window") {
  long 2;
  ostype 'fim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'disp'; word 4, 24, 2, 1; long 0; long 0;
}

resource 'ssqN' (8323, "Preview window, deep samples") {
  long 2;
  ostype 'fim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'disp'; word 4, 24, 2, 1; long 0; long 0;
}

// The filter's own dialog: the filter module starts the job's filter on a
// small image, which shows the dialog; the sequence never continues.
resource 'ssqN' (138, "Filter dialog") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'imag'; word 4, -1, 1, 1; long 0; long 0;
}

// Final scans from the scanner to memory, one table for each identifier the
// scan manager computes (final-scan action 1): by sequence image type, grey
// (2 with color management, 10 without), color tagged with its profile
// (3), color matched from the scanner's profile to the RGB destination (8)
// and color without color management (9); and by depth, 8 bits (depth
// words 0, 0), 8 bits scanned at the scanner's high depth (1, 0) and 16
// bits (1, 1). The scan module fills the scan buffer; in the grey and
// color tables the descreen module right after it chooses the resolution
// the scanner reads at and resamples to the job's size when the job asks
// for descreening, dust removal or interpolation (otherwise it stands
// aside); in every table but line art and grey without color management
// (the paths every negative takes) a negative-film job is turned positive
// through its film table, at the job's color temperature, by the film
// module after that (it passes other materials' strips on untouched; a grey
// or halftone job's negative is scanned in color and its positive's green
// kept; CMYK, Lab and indexed jobs take the positive's colors on); the
// tone module applies the job's contrast, brightness, levels and curves or
// gamma (init flags 0x1F8, split for CMYK and Lab below; at the job's
// defaults every table is the identity and the module stands aside), the
// filter module runs the job's image filter on the scanner's colors (it
// stands aside when the job names no
// filter), the rotation module turns the finished image by the job's quarter
// turns (it stands aside at 0 degrees) and the memory output hands each strip
// to the caller. Every native final scan below starts with the scan module,
// the film module (line art aside) and the tone module, filters before its
// color transform, indexing, threshold or
// diffusion, and turns the image just before the memory output (the
// bilevel scans turn the grey samples before their one-bit step). The scan
// buffer ('scn2', the memory output's, handed to the host band by band)
// takes one share per channel of the job's image (3 for color, Lab and
// indexed color, which is scanned in color; 4 for CMYK): the modules'
// smallest buffer counts one channel, and the scan manager wants the
// scan buffer to hold it for every channel.
resource 'ssqN' (4114, "Final scan, grey") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4115, "Final scan, color, tagged") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4120, "Final scan, color, matched") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4121, "Final scan, color") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4122, "Final scan, grey, no color management") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4242, "Final scan, grey, high-depth scan") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4243, "Final scan, color, tagged, high-depth scan") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4248, "Final scan, color, matched, high-depth scan") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4249, "Final scan, color, high-depth scan") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4250, "Final scan, grey, no color management, high-depth scan") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4498, "Final scan, grey, 16 bits") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4499, "Final scan, color, tagged, 16 bits") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4504, "Final scan, color, matched, 16 bits") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4505, "Final scan, color, 16 bits") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4506, "Final scan, grey, no color management, 16 bits") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

// Final scan of an indexed job (sequence image type 4, 8 bits): the scan
// module reads color (a negative's turned positive by the film module), the
// indexed-color module maps it onto the job's palette.
resource 'ssqN' (4116, "Final scan, indexed color") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

// Final scan of a job whose palette is the second indexed kind (sequence
// image type 7): the same road as the first kind.
resource 'ssqN' (4119, "Final scan, indexed color, second kind") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4244, "Final scan, indexed color, high-depth scan") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4247, "Final scan, indexed color, second kind, high-depth scan") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

// Bilevel final scans (sequence image types 0 and 1, no depth variants):
// the threshold or the error diffusion asks the scan module for 8-bit grey
// (init-flag bit 0) and writes one bit a pixel, set for the pixels darker
// than the level; the acquire entry inverts the bands for the host. A
// negative's halftone is diffused from the film module's positive; the
// threshold inverts a negative's line art itself. The
// rotation turns the grey samples before that step: the threshold works
// pixel by pixel, and the one-bit rows keep their padding bits clear.
resource 'ssqN' (4112, "Final scan, line art") {
  long 6;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tsh1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4113, "Final scan, halftone") {
  long 7;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'dff1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

// CMYK final scans (sequence image type 5) at 8 bits, from a high-depth
// scan and at 16 bits: the descreen module reads and resamples and the film
// module turns a negative positive as in the color tables; the color
// transform of kind 1 asks the scan module
// for RGB and converts it from the scanner's profile to the CMYK
// destination, evaluated exactly (init flag bit 17: the precalculated table
// misses CMYK by several levels; every CMYK final scan, the LCH ones too,
// sets it); a 16-bit job reaches the host as 16-bit CMYK. The job's tone
// is split about the color transform: contrast and brightness (0x18) on
// the scanner's colors, and the CMYK set's levels and curves or gamma
// (0x1E0), which the CMYK white/black-point and curve screens write, on
// the converted inks with the CMYK output range of the preferences (the
// RGB set's points, which the automatic white and black points also write,
// would otherwise act twice). No 16-bit
// table exists for the indexed kinds: their images are palette indices of
// one byte, and the acquire protocol has no deeper indexed image.
resource 'ssqN' (4117, "Final scan, CMYK") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqN' (4245, "Final scan, CMYK, high-depth scan") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqN' (4501, "Final scan, CMYK, 16 bits") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

// Lab final scans (sequence image type 6) at 8 bits and from a high-depth
// scan: the film module turns a negative positive as for color, and the
// color transform of kind 5 converts from the scanner's profile to Lab.
// Lab, like CMYK, is told to the host at 8 bits a sample. The tone
// is split as for CMYK: the Lab set's lightness levels and curve or gamma
// act on the converted image (the table leaves its a and b as they are).
resource 'ssqN' (4118, "Final scan, Lab") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4246, "Final scan, Lab, high-depth scan") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (4502, "Final scan, Lab, 16 bits") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

// Final scans in the LCH color space ('ssqL', the same identifiers). Color
// goes from the scanner's profile to Lab ('cms ' kind 5), to LCH ('lchc' 1),
// through the LCH tools (color cast, negative color cast, white and black
// points, gradation, negative gradation, saturation, selective color), back
// to Lab ('lchc' 2) and to the destination: the RGB destination (kind 9) for
// color and indexed jobs, the CMYK destination (kind 10) for CMYK, none for
// Lab. With the image filter asked to work in the LCH space (sequence image
// types 9 to 13) the filter runs on the Lab image before the destination
// transform. Grey, line art and halftone take the lightness tools on the
// grey samples. Tools the job does not use stand aside and copy. The
// classic screens the LCH tool set keeps (curves, brightness and contrast)
// reach the scan through a tone module after the scan module (0x198: no
// levels, the LCH white and black points take their place); CMYK and Lab
// jobs keep only contrast and brightness there and take their own set's
// curve or gamma after the last transform (0x180), as their native scans do.
// As in the native tables, the grey, color and CMYK scans read through the
// descreen module right after the scan module, every table but line art
// turns a negative positive through its film table with the film module
// after that (the LCH tools then work on the positive; line art's threshold
// inverts a negative itself), and every table turns the
// finished image just before the memory output (the bilevel ones before
// their one-bit step, the indexed ones after the palette mapping).
resource 'ssqL' (4112, "Final scan, LCH, line art") {
  long 8;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'tshl'; long 0x80000001; long 0; ostype 'tsh1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqL' (4113, "Final scan, LCH, halftone") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'dffs'; long 0x80000001; long 0; ostype 'dff1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqL' (4114, "Final scan, LCH, grey") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqL' (4242, "Final scan, LCH, grey, high-depth scan") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqL' (4498, "Final scan, LCH, grey, 16 bits") {
  long 9;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqL' (4115, "Final scan, LCH, color, tagged") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4243, "Final scan, LCH, color, tagged, high-depth scan") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4499, "Final scan, LCH, color, tagged, 16 bits") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4120, "Final scan, LCH, color, matched") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4248, "Final scan, LCH, color, matched, high-depth scan") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4504, "Final scan, LCH, color, matched, 16 bits") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4121, "Final scan, LCH, color, filtered in Lab") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4249, "Final scan, LCH, color, filtered in Lab, high-depth scan") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4505, "Final scan, LCH, color, filtered in Lab, 16 bits") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4125, "Final scan, LCH, color, matched, filtered in Lab") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4253, "Final scan, LCH, color, matched, filtered in Lab, high-depth scan") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4509, "Final scan, LCH, color, matched, filtered in Lab, 16 bits") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4116, "Final scan, LCH, indexed color") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4244, "Final scan, LCH, indexed color, high-depth scan") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4119, "Final scan, LCH, indexed color, second kind") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4247, "Final scan, LCH, indexed color, second kind, high-depth scan") {
  long 17;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4122, "Final scan, LCH, indexed color, filtered in Lab") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4250, "Final scan, LCH, indexed color, filtered in Lab, high-depth scan") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4124, "Final scan, LCH, indexed color, second kind, filtered in Lab") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4252, "Final scan, LCH, indexed color, second kind, filtered in Lab, high-depth scan") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'indc'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4117, "Final scan, LCH, CMYK") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqL' (4245, "Final scan, LCH, CMYK, high-depth scan") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqL' (4501, "Final scan, LCH, CMYK, 16 bits") {
  long 18;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqL' (4123, "Final scan, LCH, CMYK, filtered in Lab") {
  long 19;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqL' (4251, "Final scan, LCH, CMYK, filtered in Lab, high-depth scan") {
  long 19;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}

resource 'ssqL' (4507, "Final scan, LCH, CMYK, filtered in Lab, 16 bits") {
  long 19;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'desc'; long 0x80000000; long 0; ostype 'dsc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'filt'; long 0x80000000; long 0; ostype 'flt1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'cms2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 4; long 0; long 0;
}


resource 'ssqL' (4118, "Final scan, LCH, Lab") {
  long 16;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4246, "Final scan, LCH, Lab, high-depth scan") {
  long 16;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqL' (4502, "Final scan, LCH, Lab, 16 bits") {
  long 16;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'ngf1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'lut1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'lch1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'lcc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'nlc1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'lwb1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'lgr1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'nlg1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'lst1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'lsl1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'lch2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'lut2'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'rota'; long 0x80000000; long 0; ostype 'rot1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 3; long 0; long 0;
}


// The native tone module's table types in composition order: film gamma,
// exposure correction, density range, color correction, contrast,
// brightness, per-channel and master levels, per-channel and master curves
// or gamma, the second film gamma. A module composes only the types its init
// flags enable.
resource 'SqIP' (128, "Native tables") {
  long 11;
  long 2, 512, 1, 4, 8, 16, 32, 64, 128, 256, 1024;
}

// The LCH lookup-table modules' table types in composition order: white and
// black points, gradation, saturation.
resource 'SqIP' (129, "LCH tables") {
  long 3;
  long 1, 2, 4;
}

// Resolution policy: maximum preview and scan resolution, minimum preview
// and scan resolution, a spare value, and the maximum scaling in percent.
resource 'polR' (16300, "Resolution policy") {
  long 9600; long 9600; long 10; long 10; long 0; long 1600;
}
