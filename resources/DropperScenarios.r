// The dropper's scenario file: the module tables of the readouts of the
// information window, the tag windows and the tool screens' droppers.
// Identifiers are 0x4000 plus the sequence image type (bits 0-3), the action
// (bits 4-6: 0 the shared work buffers, 2 the readout, 3 a tool screen's
// readout), the depth flag (bit 7, a high-depth preview) and the tool screen
// (bits 8-11).
//
// A readout runs over the 5 x 5 patch of the preview image 'r8  ' (the
// preview's own buffer, rows at their place; nothing writes into it). Its
// image-data taps, from the image end: the image as scanned (input
// densities), the image before the job's corrections, and after them in the
// job's colour format. The work buffers: 'dwk1' the corrected RGB a colour
// transform reads, 'dwk2' the output, 'dwk3' the image half-way through the
// tone.
//
// The tone is the preview display's (contrast, brightness, levels and
// curves). A tool screen's dropper reads before the screen's own tool: the
// curves after contrast, brightness and levels, the white and black points
// after contrast and brightness, the filter after the whole tone; the other
// screens before the tone.

resource 'ssqN' (16387, "Dropper work buffers") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16515, "Dropper work buffers, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

// ---- Readouts of the native tools ('ssqN', action 2) ----
resource 'ssqN' (16419, "Dropper, colour") {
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

resource 'ssqN' (16424, "Dropper, colour, matched") {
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

resource 'ssqN' (16425, "Dropper, colour, no colour management") {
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

// ---- The tool screens' droppers ('ssqN', action 3, the screen in bits 8-11) ----
resource 'ssqN' (16435, "Dropper, density range screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16563, "Dropper, density range screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16440, "Dropper, density range screen, colour, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16568, "Dropper, density range screen, colour, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16441, "Dropper, density range screen, colour, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16569, "Dropper, density range screen, colour, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16691, "Dropper, curves screen, colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16819, "Dropper, curves screen, colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16696, "Dropper, curves screen, colour, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16824, "Dropper, curves screen, colour, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16697, "Dropper, curves screen, colour, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16825, "Dropper, curves screen, colour, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16947, "Dropper, filter screen, colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17075, "Dropper, filter screen, colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16952, "Dropper, filter screen, colour, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17080, "Dropper, filter screen, colour, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16953, "Dropper, filter screen, colour, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17081, "Dropper, filter screen, colour, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17203, "Dropper, white and black points screen, colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17331, "Dropper, white and black points screen, colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17208, "Dropper, white and black points screen, colour, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17336, "Dropper, white and black points screen, colour, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17209, "Dropper, white and black points screen, colour, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17337, "Dropper, white and black points screen, colour, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17459, "Dropper, brightness and contrast screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17587, "Dropper, brightness and contrast screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17464, "Dropper, brightness and contrast screen, colour, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17592, "Dropper, brightness and contrast screen, colour, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17465, "Dropper, brightness and contrast screen, colour, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17593, "Dropper, brightness and contrast screen, colour, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17715, "Dropper, colour correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17843, "Dropper, colour correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17720, "Dropper, colour correction screen, colour, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17848, "Dropper, colour correction screen, colour, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17721, "Dropper, colour correction screen, colour, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17849, "Dropper, colour correction screen, colour, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

