// The dropper's scenario file: the module tables of the readouts of the
// information window and the tag windows. Identifiers are 0x4000 plus the
// sequence image type (bits 0-3), the action (bits 4-6: 0 the shared work
// buffers, 2 the readout) and the depth flag (bit 7, a high-depth preview).
//
// A readout runs over the 5 x 5 patch of the preview image 'r8  ' (the
// preview's own buffer, rows at their place). Its image-data taps, from
// the image end: the image as scanned (input densities), the image before
// the job's corrections, and after them in the job's colour format. 'dwk1'
// holds the corrected RGB the colour transform reads, 'dwk2' the output.

resource 'ssqN' (16387, "Dropper work buffers") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16515, "Dropper work buffers, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

// Colour jobs (sequence image types 3 tagged, 8 matched, 9 without colour
// management): the tone, the output in RGB.
resource 'ssqN' (16419, "Dropper, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16424, "Dropper, colour, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16425, "Dropper, colour, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16547, "Dropper, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16552, "Dropper, colour, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16553, "Dropper, colour, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

// CMYK jobs (type 5): the tone, then the colour transform of kind 1 from
// the scanner's profile to the CMYK destination, evaluated exactly as the
// final scan does; Lab jobs (type 6): kind 5, to Lab.
resource 'ssqN' (16421, "Dropper, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16422, "Dropper, Lab") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16549, "Dropper, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16550, "Dropper, Lab, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 8, 3; long 0; long 0;
}
