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
// tone or a Lab image, 'dwk4' CMYK or Lab pixels after their own set's
// tools.
//
// The tone is the preview display's (contrast, brightness, levels and
// curves). A tool screen's dropper reads before the screen's own tool: the
// curves after contrast, brightness and levels, the white and black points
// after contrast and brightness, the filter after the whole tone; the other
// screens before the tone.

resource 'ssqN' (16387, "Dropper work buffers") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16515, "Dropper work buffers, high-depth preview") {
  long 5;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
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

// ---- Grey, line-art and indexed jobs ----
// Their readouts run as the colour ones: the taps see RGB pixels, of which a
// grey or line-art job reads the green sample as its grey value and an
// indexed job its three colours. Sequence image types 2 and 10 grey, 0 line
// art, 4 and 7 indexed colour.

resource 'ssqN' (16418, "Dropper, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16434, "Dropper, density range screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16546, "Dropper, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16562, "Dropper, density range screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16690, "Dropper, curves screen, grey") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16818, "Dropper, curves screen, grey, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16946, "Dropper, filter screen, grey") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17074, "Dropper, filter screen, grey, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17202, "Dropper, white and black points screen, grey") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17330, "Dropper, white and black points screen, grey, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17458, "Dropper, brightness and contrast screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17586, "Dropper, brightness and contrast screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17714, "Dropper, grey correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17842, "Dropper, grey correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16426, "Dropper, grey, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16442, "Dropper, density range screen, grey, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16554, "Dropper, grey, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16570, "Dropper, density range screen, grey, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16698, "Dropper, curves screen, grey, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16826, "Dropper, curves screen, grey, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16954, "Dropper, filter screen, grey, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17082, "Dropper, filter screen, grey, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17210, "Dropper, white and black points screen, grey, no colour management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17338, "Dropper, white and black points screen, grey, no colour management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17466, "Dropper, brightness and contrast screen, grey, no colour management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17594, "Dropper, brightness and contrast screen, grey, no colour management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17722, "Dropper, grey, no colour management correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17850, "Dropper, grey, no colour management correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16416, "Dropper, line art") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16432, "Dropper, density range screen, line art") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16544, "Dropper, line art, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16560, "Dropper, density range screen, line art, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16688, "Dropper, curves screen, line art") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16816, "Dropper, curves screen, line art, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16944, "Dropper, filter screen, line art") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17072, "Dropper, filter screen, line art, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17200, "Dropper, white and black points screen, line art") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17328, "Dropper, white and black points screen, line art, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17456, "Dropper, brightness and contrast screen, line art") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17584, "Dropper, brightness and contrast screen, line art, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17712, "Dropper, line art correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17840, "Dropper, line art correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16420, "Dropper, indexed colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16436, "Dropper, density range screen, indexed colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16548, "Dropper, indexed colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16564, "Dropper, density range screen, indexed colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16692, "Dropper, curves screen, indexed colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16820, "Dropper, curves screen, indexed colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16948, "Dropper, filter screen, indexed colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17076, "Dropper, filter screen, indexed colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17204, "Dropper, white and black points screen, indexed colour") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17332, "Dropper, white and black points screen, indexed colour, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17460, "Dropper, brightness and contrast screen, indexed colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17588, "Dropper, brightness and contrast screen, indexed colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17716, "Dropper, indexed colour correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17844, "Dropper, indexed colour correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16423, "Dropper, indexed colour, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16439, "Dropper, density range screen, indexed colour, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16551, "Dropper, indexed colour, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16567, "Dropper, density range screen, indexed colour, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16695, "Dropper, curves screen, indexed colour, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16823, "Dropper, curves screen, indexed colour, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16951, "Dropper, filter screen, indexed colour, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17079, "Dropper, filter screen, indexed colour, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17207, "Dropper, white and black points screen, indexed colour, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17335, "Dropper, white and black points screen, indexed colour, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17463, "Dropper, brightness and contrast screen, indexed colour, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17591, "Dropper, brightness and contrast screen, indexed colour, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17719, "Dropper, indexed colour, second kind correction screen, colour") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17847, "Dropper, indexed colour, second kind correction screen, colour, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}


// ---- CMYK and Lab jobs, as their scans are made ----
// Contrast and brightness on the scanner's colours (0x18), the transform to
// the CMYK destination ('cms ' kind 1) or to Lab (kind 5): the before tap
// sees the inks or the Lab pixels there, the after tap the same after the
// CMYK or Lab set's levels and curves (0x1E0). Every tool screen reads the
// same way: the set's own tools all act after the transform.

resource 'ssqN' (16421, "Dropper, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16437, "Dropper, density range screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16693, "Dropper, curves screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16949, "Dropper, filter screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17205, "Dropper, white and black points screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17461, "Dropper, brightness and contrast screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17717, "Dropper, colour correction screen, CMYK") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16549, "Dropper, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16565, "Dropper, density range screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16821, "Dropper, curves screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17077, "Dropper, filter screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17333, "Dropper, white and black points screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17589, "Dropper, brightness and contrast screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (17845, "Dropper, colour correction screen, CMYK, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80020001; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqN' (16422, "Dropper, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16438, "Dropper, density range screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16694, "Dropper, curves screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16950, "Dropper, filter screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17206, "Dropper, white and black points screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17462, "Dropper, brightness and contrast screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17718, "Dropper, colour correction screen, Lab") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16550, "Dropper, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16566, "Dropper, density range screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (16822, "Dropper, curves screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17078, "Dropper, filter screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17334, "Dropper, white and black points screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17590, "Dropper, brightness and contrast screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqN' (17846, "Dropper, colour correction screen, Lab, high-depth preview") {
  long 8;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 8, 3; long 0; long 0;
}
