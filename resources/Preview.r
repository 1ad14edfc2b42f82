// SPDX-License-Identifier: GPL-3.0-or-later
// Module tables of the preview. The preview image buffer 'r8  ' (three
// bytes a pixel, red, green, blue), the restored image 'r8r ' (the same
// layout), the Lab and LCH images of the LCH tool set 'r8lb' and 'r8lh'
// (three bytes a pixel) and the display buffer 'd2  ' (four bytes a pixel,
// pad, red, green, blue) are fixed buffers shared by every sequence of the
// preview: each row of an image sits at its place in them, so a sequence
// run over a rectangle reads and writes that rectangle only. The preview
// keeps them in one buffer list, allocated from table 139 with a share per
// byte of a pixel (3, 3, 3, 3 and 4) and the unit the preview's size needs;
// the sequences below find them there by type.

// The preview buffers (the display chain over the whole preview).
resource 'ssqN' (139, "Preview buffers") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// An overview of the bed, or a prescan of a job's area, read into the
// preview image buffer: 8 bits, read at 8 bits (8211) or at the scanner's
// high depth (8339). From the high depth a negative comes in bytes of equal
// density steps (init flag 4 of the scan module), which the film module of
// the high-depth preview tables below widens back (its init flag 1).
resource 'ssqN' (8211, "Preview, color") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (8339, "Preview, color, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000005; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
}

// A prescan of one job in the background, into the job's stored preview:
// the file output writes each strip as it arrives, from buffers the run
// allocates for itself within its budget (the unit of these shares).
resource 'ssqN' (142, "Background prescan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'fom '; long 0x80000000; long 0; ostype 'pvb1'; word 0, 0, 0, 3; long 0; long 0;
}

resource 'ssqN' (143, "Background prescan, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000005; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'fom '; long 0x80000000; long 0; ostype 'pvb1'; word 0, 0, 0, 3; long 0; long 0;
}

// The stored overview (or a job's stored prescan) read back into the
// preview image buffer when the windows come up.
resource 'ssqN' (131, "Stored preview into the preview buffer") {
  long 2;
  ostype 'fim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (132, "Stored preview into the preview buffer, high-depth preview") {
  long 2;
  ostype 'fim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
}

// The display of one job's area: the preview image through the job's film,
// tone and color into display pixels, as its final scan makes it. Color
// jobs (sequence image type 3 tagged, 8 matched, 9 without color
// management) at either depth. A negative-film job is turned positive
// through its film table first (the film module reads the preview image and
// writes the restored image, 'r8r '; for other materials it only copies),
// as the final scans of color do. The automatic shadow, highlight and
// midtone read that image through their tap ahead of the tone module, which
// shows what they found in the same run. The color restoration ('acrl', its
// levels only) finds the automatic restoration there and restores it in
// place, and the tone module works on it in place; at the identity both
// stand aside. With color management the color transform of kind 0 then
// takes the scanner's colors to the display's profile (the job's file,
// tagged with the scanner's profile or matched to the RGB destination, shows
// the same colors in a viewer that honours its profile); the display
// module widens its rows to display pixels.
resource 'ssqN' (8227, "Preview display, color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8355, "Preview display, color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8232, "Preview display, color, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8360, "Preview display, color, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8233, "Preview display, color, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8361, "Preview display, color, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of a grey job (sequence image type 2 with color management,
// 10 without) at either depth: the color road above without the color
// transform, the display module showing each pixel's green sample as grey
// (the grey the scanner reads, as the final scan gives it).
resource 'ssqN' (8226, "Preview display, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8354, "Preview display, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8234, "Preview display, grey, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8362, "Preview display, grey, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of an indexed job (sequence image types 4 and 7): the tone,
// then the job's palette (made from the job's area of the preview when the
// job has none yet); the display module shows the palette's colors.
resource 'ssqN' (8228, "Preview display, indexed color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8356, "Preview display, indexed color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8231, "Preview display, indexed color, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8359, "Preview display, indexed color, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of a line-art or halftone job (sequence image types 0 and 1)
// at either depth: the tone on the restored image, then the job's threshold
// or the error diffusion on its green samples (the grey the scanner reads
// for the final scan) straight into black and white display pixels, black
// where the file holds black. A negative is shown through its film first
// (init flag 0x01000000 tells the threshold its input is positive already;
// the final scan inverts the threshold instead).
resource 'ssqN' (8224, "Preview display, line art") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'tshl'; long 0x81000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8352, "Preview display, line art, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'tshl'; long 0x81000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8225, "Preview display, halftone") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dffs'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8353, "Preview display, halftone, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dffs'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of a CMYK job (sequence image type 5) at either depth, as its
// final scan makes it: contrast and brightness on the scanner's colors
// (0x18), the transform to the CMYK destination ('cms ' kind 1, evaluated
// exactly) into the display buffer, which holds four bytes a pixel, the
// CMYK set's levels and curves or gamma on the inks there (0x1E0), and the
// inks shown through the transform from the CMYK destination to the
// display (kind 3) into the restored-image buffer, copied into display
// pixels.
resource 'ssqN' (8229, "Preview display, CMYK") {
  long 10;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8357, "Preview display, CMYK, high-depth preview") {
  long 10;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of a Lab job (sequence image type 6) at either depth, as its
// final scan makes it: contrast and brightness on the scanner's colors,
// the transform to Lab (kind 5) into the Lab buffer, the Lab set's
// lightness levels and curve or gamma there, and from Lab to the display
// (kind 6), widened into display pixels.
resource 'ssqN' (8230, "Preview display, Lab") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8358, "Preview display, Lab, high-depth preview") {
  long 9;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'acrl'; long 0x80000020; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// The display of a job on the LCH tool set ('ssqL', the same identifiers):
// the film module turns a negative positive into the restored-image buffer
// (it copies other materials), as the set's final scans do; the classic
// curves, brightness and contrast the set keeps act there on the scanner's
// colors (0x198, in place), which go to
// Lab ('cms ' kind 5, into 'r8lb') and to LCH ('lchc' 1, into 'r8lh'). The
// automatic color cast, negative color cast and shadow/highlight/midtone
// read the LCH image through their taps ahead of the LCH tools, which show
// what they found in the same run; the tools work on the LCH image in
// place, then it goes back to Lab ('lchc' 2) and to the RGB destination
// (kind 9, into the restored-image buffer) and on into display pixels.
// Tools the job does not use stand aside and copy. Color jobs (sequence
// image types 3 tagged, 8 matched, 9 and 13 the same with the filter in the
// LCH space, which the display leaves out as it does every filter) and
// indexed jobs (4, 7, 10 and 12) at either depth.
resource 'ssqL' (8227, "Preview display, LCH, color") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8355, "Preview display, LCH, color, high-depth preview") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8232, "Preview display, LCH, color, matched") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8360, "Preview display, LCH, color, matched, high-depth preview") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8233, "Preview display, LCH, color, filter in the LCH space") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8361, "Preview display, LCH, color, filter in the LCH space, high-depth preview") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8237, "Preview display, LCH, color, matched, filter in the LCH space") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8365, "Preview display, LCH, color, matched, filter in the LCH space, high-depth preview") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8228, "Preview display, LCH, indexed color") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8356, "Preview display, LCH, indexed color, high-depth preview") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8231, "Preview display, LCH, indexed color, second kind") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8359, "Preview display, LCH, indexed color, second kind, high-depth preview") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8234, "Preview display, LCH, indexed color, filter in the LCH space") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8362, "Preview display, LCH, indexed color, filter in the LCH space, high-depth preview") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8236, "Preview display, LCH, indexed color, second kind, filter in the LCH space") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8364, "Preview display, LCH, indexed color, second kind, filter in the LCH space, high-depth preview") {
  long 20;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// CMYK and Lab jobs on the LCH tool set (sequence image types 5, 11 with
// the filter in the LCH space, and 6) at either depth, as their final scans
// make them: contrast and brightness only on the scanner's colors (0x18),
// the LCH tools as for color, then from Lab to the CMYK destination (kind
// 10, evaluated exactly) into the display buffer, the CMYK set's curve or
// gamma on the inks (0x180) and back to the display (kind 3), copied into
// display pixels; or, for Lab, the Lab set's curve or gamma on the Lab
// image and from Lab to the display (kind 6).
resource 'ssqL' (8229, "Preview display, LCH, CMYK") {
  long 21;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8357, "Preview display, LCH, CMYK, high-depth preview") {
  long 21;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8235, "Preview display, LCH, CMYK, filter in the LCH space") {
  long 21;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8363, "Preview display, LCH, CMYK, filter in the LCH space, high-depth preview") {
  long 21;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'cms '; long 0x80000003; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8230, "Preview display, LCH, Lab") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (8358, "Preview display, LCH, Lab, high-depth preview") {
  long 19;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ngFP'; long 0x80000001; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'r8r '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'alcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ancc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'r8lh'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'cms '; long 0x80000006; long 0; ostype 'r8lb'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'dom '; long 0x80000000; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// Status lines of the preview runs (numbers 21101 to 21111): before the
// scanner starts, while it reads, at the end; 21105 to 21108 are the
// models that focus before a preview (with or without automatic focus, on
// the flatbed or on film); 21109 while the scanner waits for its lamp (^0
// the time the wait may still last, minutes and seconds); 21110 said in the
// idle status when the windows come back from a Stop that cut a wait for
// the busy scanner; 21111 while a run waits for the scanner answering busy
// (^0 as in 21109); 21112 in its place when the wait cut was a scan's
// wind-down once the host had its files whole.
resource 'STR#' (21100, "Preview status") {
  strings {
    "Preparing the preview",
    "Scanning the preview",
    "Finishing the preview",
    "",
    "Focusing and preparing the preview",
    "Preparing the preview",
    "Focusing and preparing the film preview",
    "Preparing the film preview",
    "The lamp is warming up: at most ^0 left",
    "The scanner is still busy: wait until it has finished",
    "The scanner is busy: at most ^0 left",
    "The scan is kept; the scanner is still busy: wait until it has finished"
  };
}

// ---- The preview window ------------------------------------------------
// Layout parts: four values e, f, g, h placed against the window's edges
// T, L, B, R by the part's own rule (WMPWGetRect). The window is at least
// as wide as its tool row, the frame tool's margin on both sides (the
// material pop-up ends it), so every part fits.
resource 'RECT' (18001, "Menu bar strip") { rect {0, 0, 22, 0}; }       // T+e L+f T+g R-h
resource 'RECT' (18002, "Logo") { rect {21, 112, 3, 136}; }             // B-e L+f B-g L+h
resource 'RECT' (18003, "Status area") { rect {19, 212, 1, 16}; }       // B-e L+f B-g R-h
resource 'RECT' (18004, "Resolution") { rect {19, 141, 2, 207}; }       // B-e L+f-1 B-g+1 L+h+1
resource 'RECT' (18005, "Horizontal scroll bar") { rect {36, 24, 21, 17}; }  // B-e L+f B-g+1 R-h+1
resource 'RECT' (18006, "Vertical scroll bar") { rect {70, 16, 37, 1}; }     // T+e R-f B-g+1 R-h+1
resource 'RECT' (18007, "Horizontal ruler") { rect {54, 24, 71, 16}; }  // T+e L+f T+g-1 R-h
resource 'RECT' (18008, "Vertical ruler") { rect {70, 8, 36, 25}; }     // T+e L+f B-g L+h-1
resource 'RECT' (18009, "Ruler unit cell") { rect {53, 8, 70, 24}; }    // T+e+1 L+f T+g L+h
resource 'RECT' (18010, "Image area") { rect {70, 24, 36, 16}; }        // T+e L+f B-g R-h
resource 'RECT' (18011, "Tool row") { rect {24, 0, 52, 0}; }            // T+e L+f T+g R-h
resource 'RECT' (18012, "Flash button") { rect {19, 94, 2, 111}; }      // B-e L+f B-g+1 L+h+1
resource 'RECT' (18013, "Zoom-out button") { rect {19, 4, 2, 21}; }
resource 'RECT' (18014, "Zoom-in button") { rect {19, 72, 2, 89}; }
resource 'RECT' (18015, "Absolute") { rect {0, 0, 0, 0}; }
resource 'RECT' (18016, "Zoom level") { rect {19, 24, 2, 69}; }         // B-e L+f B-g+1 L+h+1

// Controls: bounds, value, visible, maximum, minimum, definition,
// reference, title. Bevel buttons take their menu from the value and
// their behaviour from the minimum's high byte (the tools stick down).
resource 'CNTL' (139, "Frame tool") {
  rect {26, 8, 48, 58}; word 0; byte 1, 0; word 0, 0x0200; word 32; long 0; pstring "Frame";
}
resource 'CNTL' (140, "Zoom tool") {
  rect {26, 60, 48, 110}; word 0; byte 1, 0; word 0, 0x0200; word 32; long 0; pstring "Zoom";
}
resource 'CNTL' (141, "Pane tool") {
  rect {26, 112, 48, 162}; word 0; byte 1, 0; word 0, 0x0200; word 32; long 0; pstring "Hand";
}
resource 'CNTL' (142, "Dropper tool") {
  rect {26, 164, 48, 220}; word 0; byte 1, 0; word 0, 0x0200; word 32; long 0; pstring "Dropper";
}
resource 'CNTL' (134, "Focus tool") {
  rect {26, 222, 48, 272}; word 0; byte 1, 0; word 0, 0x0200; word 32; long 0; pstring "Focus";
}
resource 'CNTL' (143, "Overview") {
  rect {26, 284, 48, 364}; word 0; byte 1, 0; word 0, 0; word 368; long 0; pstring "Preview";
}
resource 'CNTL' (144, "Prescan") {
  rect {26, 368, 48, 448}; word 0; byte 1, 0; word 0, 0; word 368; long 0; pstring "Prescan";
}
resource 'CNTL' (148, "Scan") {
  rect {26, 452, 48, 522}; word 0; byte 1, 0; word 0, 0; word 368; long 0; pstring "Scan";
}
resource 'CNTL' (160, "Scan, batch") {
  rect {26, 452, 48, 522}; word 0; byte 1, 0; word 0, 0; word 368; long 0; pstring "Done";
}
resource 'CNTL' (18001, "Prescan cancel") {
  rect {26, 368, 48, 448}; word 0; byte 0, 0; word 0, 0; word 368; long 0; pstring "Stop";
}
resource 'CNTL' (18003, "Overview cancel") {
  rect {26, 284, 48, 364}; word 0; byte 0, 0; word 0, 0; word 368; long 0; pstring "Stop";
}
resource 'CNTL' (18002, "Progress bar") {
  rect {0, 0, 16, 100}; word 0; byte 0, 0; word 100, 0; word 80; long 0; pstring "";
}
resource 'CNTL' (18004, "Ruler units") {
  rect {0, 0, 14, 14}; word 18004; byte 1, 0; word 0, 0; word 32; long 0; pstring "";
}
resource 'CNTL' (18005, "Material") {
  rect {26, 530, 48, 630}; word 128; byte 1, 0; word 0, 0; word 32; long 0; pstring "Material";
}
resource 'CNTL' (18006, "Second separator") {
  rect {26, 526, 48, 528}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (18007, "First separator") {
  rect {26, 277, 48, 279}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}

// The window's menu bar: settings contexts, scanners, views, preferences.
resource 'MBAR' (16130, "Preview menu bar") {
  word 4;
  word 16139, 16135, 16136, 16137;
}

// Zoom levels 1, 2, 4, 8 and 16.
resource 'MENU' (16132, "Zoom level") {
  word 16132, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Zoom";
  pstring "100%"; byte 0, 0, 0, 0;
  pstring "200%"; byte 0, 0, 0, 0;
  pstring "400%"; byte 0, 0, 0, 0;
  pstring "800%"; byte 0, 0, 0, 0;
  pstring "1600%"; byte 0, 0, 0, 0;
  byte 0;
}

// Ruler units: items 1 to 7 (6 pixels), then the ruler's two colors.
resource 'MENU' (18004, "Ruler units") {
  word 18004, 0, 0, 0;
  fill 2;
  long 0xFFFFFF7F;
  pstring "Units";
  pstring "Inches"; byte 0, 0, 0, 0;
  pstring "Centimetres"; byte 0, 0, 0, 0;
  pstring "Millimetres"; byte 0, 0, 0, 0;
  pstring "Points"; byte 0, 0, 0, 0;
  pstring "Picas"; byte 0, 0, 0, 0;
  pstring "Pixels"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Ruler Color…"; byte 125, 0, 0, 0;
  pstring "Ruler Background…"; byte 126, 0, 0, 0;
  byte 0;
}

// The swatches beside the color items (icons 125 and 126 of the menu):
// entry 0 of each table is the color, set to the ruler's as the menu
// opens; entry 1 the frame.
resource 'cicn' (381, "Ruler color") {
  long 0; word 0x8008; rect {0, 0, 12, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 12, 16};
  long 0; word 2; rect {0, 0, 12, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 1;
  word 0, 0, 0, 0;
  word 1, 32896, 32896, 32896;
  hex "11 11 11 11 11 11 11 11";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "11 11 11 11 11 11 11 11";
}
resource 'cicn' (382, "Ruler background") {
  long 0; word 0x8008; rect {0, 0, 12, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;
  long 0; word 2; rect {0, 0, 12, 16};
  long 0; word 2; rect {0, 0, 12, 16};
  long 0;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  word 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF;
  long 0; word 0, 1;
  word 0, 65535, 65535, 65535;
  word 1, 32896, 32896, 32896;
  hex "11 11 11 11 11 11 11 11";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "10 00 00 00 00 00 00 01";
  hex "11 11 11 11 11 11 11 11";
}

// The current tool's line in the status area.
resource 'STR#' (18010, "Tool names") {
  strings {
    "Frame: drag to draw a scan frame",
    "Zoom: click to enlarge, Alt-click to reduce",
    "Hand: drag to move the enlarged preview",
    "Dropper: Alt-click a black point, Ctrl-click a white point",
    "Focus: drag the focus frame"
  };
}

// Help tags of the preview's buttons (1 overview, 2 prescan, 3-6 the tools,
// 7 scan, 8 material, 9-10 zoom, 11 the batch scan button).
resource 'STR#' (16110, "Preview help tags") {
  strings {
    "Scan the whole bed at low resolution",
    "Scan the selected frames for a closer look",
    "Draw, move and resize scan frames",
    "Click to enlarge the preview, Alt-click to reduce it",
    "Drag to move the enlarged preview",
    "Pick black, white and neutral points from the preview",
    "Scan the jobs marked for scanning",
    "The material on the scanner",
    "Reduce the preview",
    "Enlarge the preview",
    "Scan the marked jobs of the batch"
  };
}

// The preview's controls by help-tag id (the scan button's text for the
// ordinary scan button).
resource 'ytmR' (16110, "Preview help tags") {
  long 10;
  word 0, 143; long 0, 0; word 16110, 1;
  word 0, 144; long 0, 0; word 16110, 2;
  word 0, 139; long 0, 0; word 16110, 3;
  word 0, 140; long 0, 0; word 16110, 4;
  word 0, 141; long 0, 0; word 16110, 5;
  word 0, 142; long 0, 0; word 16110, 6;
  word 0, 148; long 0, 0; word 16110, 7;
  word 0, 201; long 0, 0; word 16110, 8;
  word 0, 18013; long 0, 0; word 16110, 9;
  word 0, 18014; long 0, 0; word 16110, 10;
}

// Errors of the scan: the question whether to mark the current job when
// none is marked (-9201); no engine ready (-9203); no job marked, and no
// current job (-9204); the scan manager's disk too full for the scan
// (-9205); the question before a close box ends a running preview (-9206);
// a marked job too large (-9208).
resource 'STR#' (9201, "Preview scan errors") {
  strings {
    "No scan job is marked for scanning.++Mark the current job and scan it?",
    "",
    "No scanner engine is ready.++Check that the scanner is connected and switched on, then start again.",
    "No scan job is marked for scanning. Mark a job in the Scan Jobs window first.",
    "There is not enough disk space for the scan.++Make room on the disk of the working folder chosen in More Preferences, or make the frame or the resolution smaller.",
    "A preview is running.++Stop it and close the scanner windows?",
    "",
    "A marked scan job is larger than 30000 pixels on a side at its output resolution. Make its frame or its resolution smaller."
  };
}

// The frame color of selected jobs when the system highlight is darker
// than the threshold in every component (too dark to see on the image).
resource 'rgb ' (18001, "Selected frame") { word 0, 40000, 65535; }
resource 'rgb ' (18002, "Selected frame threshold") { word 16384, 16384, 16384; }

// The markers over the preview image: a white disc ringed in black on the
// brightest point, a black disc ringed in white on the darkest; a red dot
// at the centre marks the pixel.
resource 'cicn' (18001, "Brightest point") {
  long 0; word 0x8008; rect {0, 0, 16, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 16, 16};      // mask
  long 0; word 2; rect {0, 0, 16, 16};      // bit map
  long 0;
  word 0x0000, 0x0000, 0x07E0, 0x1FF8, 0x1FF8, 0x3FFC, 0x3FFC, 0x3FFC,
       0x3FFC, 0x3FFC, 0x3FFC, 0x1FF8, 0x1FF8, 0x07E0, 0x0000, 0x0000;  // mask
  word 0x0000, 0x0000, 0x07E0, 0x1FF8, 0x1FF8, 0x3FFC, 0x3FFC, 0x3FFC,
       0x3FFC, 0x3FFC, 0x3FFC, 0x1FF8, 0x1FF8, 0x07E0, 0x0000, 0x0000;  // bit map
  long 0; word 0, 3;                         // color table: 4 entries
  word 0, 65535, 65535, 65535;
  word 1, 65535, 65535, 65535;
  word 2, 0, 0, 0;
  word 3, 65535, 0, 0;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 02 22 22 20 00 00";
  hex "00 02 22 21 12 22 20 00";
  hex "00 02 21 11 11 12 20 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 21 11 13 31 11 12 00";
  hex "00 21 11 13 31 11 12 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 02 21 11 11 12 20 00";
  hex "00 02 22 21 12 22 20 00";
  hex "00 00 02 22 22 20 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}

resource 'cicn' (18002, "Darkest point") {
  long 0; word 0x8008; rect {0, 0, 16, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 16, 16};      // mask
  long 0; word 2; rect {0, 0, 16, 16};      // bit map
  long 0;
  word 0x0000, 0x0000, 0x07E0, 0x1FF8, 0x1FF8, 0x3FFC, 0x3FFC, 0x3FFC,
       0x3FFC, 0x3FFC, 0x3FFC, 0x1FF8, 0x1FF8, 0x07E0, 0x0000, 0x0000;  // mask
  word 0x0000, 0x0000, 0x07E0, 0x1FF8, 0x1FF8, 0x3FFC, 0x3FFC, 0x3FFC,
       0x3FFC, 0x3FFC, 0x3FFC, 0x1FF8, 0x1FF8, 0x07E0, 0x0000, 0x0000;  // bit map
  long 0; word 0, 3;                         // color table: 4 entries
  word 0, 65535, 65535, 65535;
  word 1, 0, 0, 0;
  word 2, 65535, 65535, 65535;
  word 3, 65535, 0, 0;
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 02 22 22 20 00 00";
  hex "00 02 22 21 12 22 20 00";
  hex "00 02 21 11 11 12 20 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 21 11 13 31 11 12 00";
  hex "00 21 11 13 31 11 12 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 22 11 11 11 11 22 00";
  hex "00 02 21 11 11 12 20 00";
  hex "00 02 22 21 12 22 20 00";
  hex "00 00 02 22 22 20 00 00";
  hex "00 00 00 00 00 00 00 00";
  hex "00 00 00 00 00 00 00 00";
}

// The maker's logo at the foot of the preview window: a white K on the
// maker's blue.
resource 'cicn' (18021, "Maker logo") {
  long 0; word 0x8008; rect {0, 0, 16, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 16, 16};      // mask
  long 0; word 2; rect {0, 0, 16, 16};      // bit map
  long 0;
  word 0x7FFE, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x7FFE;  // mask
  word 0x7FFE, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
       0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x7FFE;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 7967, 20046, 40092;
  word 2, 65535, 65535, 65535;
  hex "01 11 11 11 11 11 11 10";
  hex "11 11 11 11 11 11 11 11";
  hex "11 12 21 11 11 12 21 11";
  hex "11 12 21 11 11 22 11 11";
  hex "11 12 21 11 12 21 11 11";
  hex "11 12 21 11 22 11 11 11";
  hex "11 12 21 12 21 11 11 11";
  hex "11 12 22 22 11 11 11 11";
  hex "11 12 22 22 11 11 11 11";
  hex "11 12 21 12 21 11 11 11";
  hex "11 12 21 11 22 11 11 11";
  hex "11 12 21 11 12 21 11 11";
  hex "11 12 21 11 11 22 11 11";
  hex "11 12 21 11 11 12 21 11";
  hex "11 11 11 11 11 11 11 11";
  hex "01 11 11 11 11 11 11 10";
}
