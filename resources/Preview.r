// Module tables of the preview. The preview image buffer 'r8  ' (three
// bytes a pixel, red, green, blue) and the display buffer 'd2  ' (four
// bytes a pixel, pad, red, green, blue) are fixed buffers shared by every
// sequence of the preview: each row of an image sits at its place in them,
// so a sequence run over a rectangle reads and writes that rectangle only.
// The preview keeps them in one buffer list, allocated from table 139 with
// a share per byte of a pixel (3 and 4) and the unit the preview's size
// needs; the sequences below find them there by type.

// The preview buffers (the display chain over the whole preview).
resource 'ssqN' (139, "Preview buffers") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// An overview of the bed, or a prescan of a job's area, read into the
// preview image buffer: 8 bits, read at 8 bits (8211) or at the scanner's
// high depth (8339).
resource 'ssqN' (8211, "Preview, colour") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (8339, "Preview, colour, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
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
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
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

// The display of one job's area: the preview image through the job's tone
// into display pixels. Colour jobs (sequence image type 3 tagged, 8
// matched, 9 without colour management) at either depth; the tone module
// stands aside when every table is the identity. The automatic shadow,
// highlight and midtone read the preview image through their tap ahead of
// the tone module, which shows what they found in the same run.
resource 'ssqN' (8227, "Preview display, colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8355, "Preview display, colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8232, "Preview display, colour, matched") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8360, "Preview display, colour, matched, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8233, "Preview display, colour, no colour management") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (8361, "Preview display, colour, no colour management, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'ashm'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'd2  '; word 4, 24, 2, 4; long 0; long 0;
}

// Status lines of the preview runs (numbers 21101 to 21108): before the
// scanner starts, while it reads, at the end; 21105 to 21108 are the
// models that focus before a preview (with or without automatic focus, on
// the flatbed or on film).
resource 'STR#' (21100, "Preview status") {
  strings {
    "Preparing the preview",
    "Scanning the preview",
    "Finishing the preview",
    "",
    "Focusing and preparing the preview",
    "Preparing the preview",
    "Focusing and preparing the film preview",
    "Preparing the film preview"
  };
}
