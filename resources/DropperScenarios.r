// SPDX-License-Identifier: GPL-3.0-or-later
// The dropper's scenario file: the module tables of the readouts of the
// information window, the tag windows and the tool screens' droppers.
// Identifiers are 0x4000 plus the sequence image type (bits 0-3), the action
// (bits 4-6: 0 the shared work buffers, 2 the readout, 3 a tool screen's
// readout, 4 and 5 the same under the LCH readout), the depth flag (bit 7,
// a high-depth preview) and the tool screen (bits 8-11); 'ssqN' tables for
// the standard tool set, 'ssqL' for the LCH tool set.
//
// A readout runs over the 5 x 5 patch of the preview image 'r8  ' (the
// preview's own buffer, rows at their place; nothing writes into it). Its
// image-data taps, from the image end: the image as scanned (input
// densities), the image before the job's corrections, and after them in the
// job's color format. The work buffers: 'dwk1' the corrected RGB a color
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
resource 'ssqN' (16419, "Dropper, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16547, "Dropper, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16424, "Dropper, color, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16552, "Dropper, color, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16425, "Dropper, color, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16553, "Dropper, color, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

// ---- The tool screens' droppers ('ssqN', action 3, the screen in bits 8-11) ----
resource 'ssqN' (16435, "Dropper, density range screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16563, "Dropper, density range screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16440, "Dropper, density range screen, color, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16568, "Dropper, density range screen, color, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16441, "Dropper, density range screen, color, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16569, "Dropper, density range screen, color, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16691, "Dropper, curves screen, color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16819, "Dropper, curves screen, color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16696, "Dropper, curves screen, color, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16824, "Dropper, curves screen, color, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16697, "Dropper, curves screen, color, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16825, "Dropper, curves screen, color, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16947, "Dropper, filter screen, color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17075, "Dropper, filter screen, color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16952, "Dropper, filter screen, color, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17080, "Dropper, filter screen, color, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16953, "Dropper, filter screen, color, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17081, "Dropper, filter screen, color, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17203, "Dropper, white and black points screen, color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17331, "Dropper, white and black points screen, color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17208, "Dropper, white and black points screen, color, matched") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17336, "Dropper, white and black points screen, color, matched, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17209, "Dropper, white and black points screen, color, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17337, "Dropper, white and black points screen, color, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17459, "Dropper, brightness and contrast screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17587, "Dropper, brightness and contrast screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17464, "Dropper, brightness and contrast screen, color, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17592, "Dropper, brightness and contrast screen, color, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17465, "Dropper, brightness and contrast screen, color, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17593, "Dropper, brightness and contrast screen, color, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17715, "Dropper, color correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17843, "Dropper, color correction screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17720, "Dropper, color correction screen, color, matched") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17848, "Dropper, color correction screen, color, matched, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17721, "Dropper, color correction screen, color, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17849, "Dropper, color correction screen, color, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

// ---- Grey, line-art and indexed jobs ----
// Their readouts run as the color ones: the taps see RGB pixels, of which a
// grey or line-art job reads the green sample as its grey value and an
// indexed job its three colors. Sequence image types 2 and 10 grey, 0 line
// art, 4 and 7 indexed color.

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

resource 'ssqN' (17714, "Dropper, grey correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17842, "Dropper, grey correction screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16426, "Dropper, grey, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16442, "Dropper, density range screen, grey, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16554, "Dropper, grey, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16570, "Dropper, density range screen, grey, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16698, "Dropper, curves screen, grey, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16826, "Dropper, curves screen, grey, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16954, "Dropper, filter screen, grey, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17082, "Dropper, filter screen, grey, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17210, "Dropper, white and black points screen, grey, no color management") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17338, "Dropper, white and black points screen, grey, no color management, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17466, "Dropper, brightness and contrast screen, grey, no color management") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17594, "Dropper, brightness and contrast screen, grey, no color management, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17722, "Dropper, grey, no color management correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17850, "Dropper, grey, no color management correction screen, color, high-depth preview") {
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

resource 'ssqN' (17712, "Dropper, line art correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17840, "Dropper, line art correction screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16420, "Dropper, indexed color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16436, "Dropper, density range screen, indexed color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16548, "Dropper, indexed color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16564, "Dropper, density range screen, indexed color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16692, "Dropper, curves screen, indexed color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16820, "Dropper, curves screen, indexed color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16948, "Dropper, filter screen, indexed color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17076, "Dropper, filter screen, indexed color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17204, "Dropper, white and black points screen, indexed color") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17332, "Dropper, white and black points screen, indexed color, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17460, "Dropper, brightness and contrast screen, indexed color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17588, "Dropper, brightness and contrast screen, indexed color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17716, "Dropper, indexed color correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17844, "Dropper, indexed color correction screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16423, "Dropper, indexed color, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16439, "Dropper, density range screen, indexed color, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16551, "Dropper, indexed color, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16567, "Dropper, density range screen, indexed color, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16695, "Dropper, curves screen, indexed color, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16823, "Dropper, curves screen, indexed color, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000078; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (16951, "Dropper, filter screen, indexed color, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17079, "Dropper, filter screen, indexed color, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17207, "Dropper, white and black points screen, indexed color, second kind") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17335, "Dropper, white and black points screen, indexed color, second kind, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001E0; long 0; ostype 'dwk3'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17463, "Dropper, brightness and contrast screen, indexed color, second kind") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17591, "Dropper, brightness and contrast screen, indexed color, second kind, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17719, "Dropper, indexed color, second kind correction screen, color") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (17847, "Dropper, indexed color, second kind correction screen, color, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}


// ---- CMYK and Lab jobs, as their scans are made ----
// Contrast and brightness on the scanner's colors (0x18), the transform to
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

resource 'ssqN' (17717, "Dropper, color correction screen, CMYK") {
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

resource 'ssqN' (17845, "Dropper, color correction screen, CMYK, high-depth preview") {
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

resource 'ssqN' (17718, "Dropper, color correction screen, Lab") {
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

resource 'ssqN' (17846, "Dropper, color correction screen, Lab, high-depth preview") {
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

// ---- Color and indexed jobs on the LCH tool set ('ssqL', the same identifiers) ----
// The classic curves, brightness and contrast the set keeps act on the
// scanner's colors (0x198, into 'dwk1'), which go to Lab ('cms ' kind 5,
// into 'dwk3') and to LCH ('lchc' 1, into 'dwk4'); the LCH tools work on the
// LCH image in place, which then goes back to Lab ('lchc' 2) and to the RGB
// destination (kind 9, into 'dwk1'), the output the display values come
// from. The automatic analyses are left out: a 5 x 5 patch is no image to
// analyse. Readouts (action 2) and tool screens (3) read after the tools in
// RGB; the LCH readout (4) and its tool screens (5) read the LCH image after
// the tools. Before reads the preview image, or for the LCH readout the LCH
// image ahead of the tools. A tool screen reads before its own tool: the
// white and black points (3) ahead of 'lwbp', the gradation (4) ahead of
// 'lgrd', the color cast (5) ahead of 'lccc'; density range, curves and
// filter (0 to 2) the preview image. Sequence image types 3 tagged, 8
// matched, 9 and 13 the same with the filter in the LCH space; indexed 4,
// 7, 10 and 12; each at either depth.

resource 'ssqL' (16419, "Dropper, LCH tools, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16435, "Dropper, LCH tools, density range screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16691, "Dropper, LCH tools, curves screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16947, "Dropper, LCH tools, filter screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17203, "Dropper, LCH tools, white and black points screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17459, "Dropper, LCH tools, gradation screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17715, "Dropper, LCH tools, color cast screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16547, "Dropper, LCH tools, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16563, "Dropper, LCH tools, density range screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16819, "Dropper, LCH tools, curves screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17075, "Dropper, LCH tools, filter screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17331, "Dropper, LCH tools, white and black points screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17587, "Dropper, LCH tools, gradation screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17843, "Dropper, LCH tools, color cast screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16424, "Dropper, LCH tools, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16440, "Dropper, LCH tools, density range screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16696, "Dropper, LCH tools, curves screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16952, "Dropper, LCH tools, filter screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17208, "Dropper, LCH tools, white and black points screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17464, "Dropper, LCH tools, gradation screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17720, "Dropper, LCH tools, color cast screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16552, "Dropper, LCH tools, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16568, "Dropper, LCH tools, density range screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16824, "Dropper, LCH tools, curves screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17080, "Dropper, LCH tools, filter screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17336, "Dropper, LCH tools, white and black points screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17592, "Dropper, LCH tools, gradation screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17848, "Dropper, LCH tools, color cast screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16425, "Dropper, LCH tools, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16441, "Dropper, LCH tools, density range screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16697, "Dropper, LCH tools, curves screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16953, "Dropper, LCH tools, filter screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17209, "Dropper, LCH tools, white and black points screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17465, "Dropper, LCH tools, gradation screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17721, "Dropper, LCH tools, color cast screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16553, "Dropper, LCH tools, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16569, "Dropper, LCH tools, density range screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16825, "Dropper, LCH tools, curves screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17081, "Dropper, LCH tools, filter screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17337, "Dropper, LCH tools, white and black points screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17593, "Dropper, LCH tools, gradation screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17849, "Dropper, LCH tools, color cast screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16429, "Dropper, LCH tools, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16445, "Dropper, LCH tools, density range screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16701, "Dropper, LCH tools, curves screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16957, "Dropper, LCH tools, filter screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17213, "Dropper, LCH tools, white and black points screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17469, "Dropper, LCH tools, gradation screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17725, "Dropper, LCH tools, color cast screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16557, "Dropper, LCH tools, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16573, "Dropper, LCH tools, density range screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16829, "Dropper, LCH tools, curves screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17085, "Dropper, LCH tools, filter screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17341, "Dropper, LCH tools, white and black points screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17597, "Dropper, LCH tools, gradation screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17853, "Dropper, LCH tools, color cast screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16420, "Dropper, LCH tools, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16436, "Dropper, LCH tools, density range screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16692, "Dropper, LCH tools, curves screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16948, "Dropper, LCH tools, filter screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17204, "Dropper, LCH tools, white and black points screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17460, "Dropper, LCH tools, gradation screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17716, "Dropper, LCH tools, color cast screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16548, "Dropper, LCH tools, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16564, "Dropper, LCH tools, density range screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16820, "Dropper, LCH tools, curves screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17076, "Dropper, LCH tools, filter screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17332, "Dropper, LCH tools, white and black points screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17588, "Dropper, LCH tools, gradation screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17844, "Dropper, LCH tools, color cast screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16423, "Dropper, LCH tools, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16439, "Dropper, LCH tools, density range screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16695, "Dropper, LCH tools, curves screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16951, "Dropper, LCH tools, filter screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17207, "Dropper, LCH tools, white and black points screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17463, "Dropper, LCH tools, gradation screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17719, "Dropper, LCH tools, color cast screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16551, "Dropper, LCH tools, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16567, "Dropper, LCH tools, density range screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16823, "Dropper, LCH tools, curves screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17079, "Dropper, LCH tools, filter screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17335, "Dropper, LCH tools, white and black points screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17591, "Dropper, LCH tools, gradation screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17847, "Dropper, LCH tools, color cast screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16426, "Dropper, LCH tools, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16442, "Dropper, LCH tools, density range screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16698, "Dropper, LCH tools, curves screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16954, "Dropper, LCH tools, filter screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17210, "Dropper, LCH tools, white and black points screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17466, "Dropper, LCH tools, gradation screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17722, "Dropper, LCH tools, color cast screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16554, "Dropper, LCH tools, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16570, "Dropper, LCH tools, density range screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16826, "Dropper, LCH tools, curves screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17082, "Dropper, LCH tools, filter screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17338, "Dropper, LCH tools, white and black points screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17594, "Dropper, LCH tools, gradation screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17850, "Dropper, LCH tools, color cast screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16428, "Dropper, LCH tools, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16444, "Dropper, LCH tools, density range screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16700, "Dropper, LCH tools, curves screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16956, "Dropper, LCH tools, filter screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17212, "Dropper, LCH tools, white and black points screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17468, "Dropper, LCH tools, gradation screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17724, "Dropper, LCH tools, color cast screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16556, "Dropper, LCH tools, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16572, "Dropper, LCH tools, density range screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16828, "Dropper, LCH tools, curves screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17084, "Dropper, LCH tools, filter screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17340, "Dropper, LCH tools, white and black points screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17596, "Dropper, LCH tools, gradation screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17852, "Dropper, LCH tools, color cast screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16451, "Dropper, LCH readout, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16467, "Dropper, LCH readout, density range screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16723, "Dropper, LCH readout, curves screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16979, "Dropper, LCH readout, filter screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17235, "Dropper, LCH readout, white and black points screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17491, "Dropper, LCH readout, gradation screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17747, "Dropper, LCH readout, color cast screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16579, "Dropper, LCH readout, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16595, "Dropper, LCH readout, density range screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16851, "Dropper, LCH readout, curves screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17107, "Dropper, LCH readout, filter screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17363, "Dropper, LCH readout, white and black points screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17619, "Dropper, LCH readout, gradation screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17875, "Dropper, LCH readout, color cast screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16456, "Dropper, LCH readout, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16472, "Dropper, LCH readout, density range screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16728, "Dropper, LCH readout, curves screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16984, "Dropper, LCH readout, filter screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17240, "Dropper, LCH readout, white and black points screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17496, "Dropper, LCH readout, gradation screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17752, "Dropper, LCH readout, color cast screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16584, "Dropper, LCH readout, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16600, "Dropper, LCH readout, density range screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16856, "Dropper, LCH readout, curves screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17112, "Dropper, LCH readout, filter screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17368, "Dropper, LCH readout, white and black points screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17624, "Dropper, LCH readout, gradation screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17880, "Dropper, LCH readout, color cast screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16457, "Dropper, LCH readout, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16473, "Dropper, LCH readout, density range screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16729, "Dropper, LCH readout, curves screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16985, "Dropper, LCH readout, filter screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17241, "Dropper, LCH readout, white and black points screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17497, "Dropper, LCH readout, gradation screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17753, "Dropper, LCH readout, color cast screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16585, "Dropper, LCH readout, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16601, "Dropper, LCH readout, density range screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16857, "Dropper, LCH readout, curves screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17113, "Dropper, LCH readout, filter screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17369, "Dropper, LCH readout, white and black points screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17625, "Dropper, LCH readout, gradation screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17881, "Dropper, LCH readout, color cast screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16461, "Dropper, LCH readout, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16477, "Dropper, LCH readout, density range screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16733, "Dropper, LCH readout, curves screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16989, "Dropper, LCH readout, filter screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17245, "Dropper, LCH readout, white and black points screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17501, "Dropper, LCH readout, gradation screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17757, "Dropper, LCH readout, color cast screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16589, "Dropper, LCH readout, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16605, "Dropper, LCH readout, density range screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16861, "Dropper, LCH readout, curves screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17117, "Dropper, LCH readout, filter screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17373, "Dropper, LCH readout, white and black points screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17629, "Dropper, LCH readout, gradation screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17885, "Dropper, LCH readout, color cast screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16452, "Dropper, LCH readout, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16468, "Dropper, LCH readout, density range screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16724, "Dropper, LCH readout, curves screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16980, "Dropper, LCH readout, filter screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17236, "Dropper, LCH readout, white and black points screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17492, "Dropper, LCH readout, gradation screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17748, "Dropper, LCH readout, color cast screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16580, "Dropper, LCH readout, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16596, "Dropper, LCH readout, density range screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16852, "Dropper, LCH readout, curves screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17108, "Dropper, LCH readout, filter screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17364, "Dropper, LCH readout, white and black points screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17620, "Dropper, LCH readout, gradation screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17876, "Dropper, LCH readout, color cast screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16455, "Dropper, LCH readout, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16471, "Dropper, LCH readout, density range screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16727, "Dropper, LCH readout, curves screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16983, "Dropper, LCH readout, filter screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17239, "Dropper, LCH readout, white and black points screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17495, "Dropper, LCH readout, gradation screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17751, "Dropper, LCH readout, color cast screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16583, "Dropper, LCH readout, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16599, "Dropper, LCH readout, density range screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16855, "Dropper, LCH readout, curves screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17111, "Dropper, LCH readout, filter screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17367, "Dropper, LCH readout, white and black points screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17623, "Dropper, LCH readout, gradation screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17879, "Dropper, LCH readout, color cast screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16458, "Dropper, LCH readout, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16474, "Dropper, LCH readout, density range screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16730, "Dropper, LCH readout, curves screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16986, "Dropper, LCH readout, filter screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17242, "Dropper, LCH readout, white and black points screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17498, "Dropper, LCH readout, gradation screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17754, "Dropper, LCH readout, color cast screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16586, "Dropper, LCH readout, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16602, "Dropper, LCH readout, density range screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16858, "Dropper, LCH readout, curves screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17114, "Dropper, LCH readout, filter screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17370, "Dropper, LCH readout, white and black points screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17626, "Dropper, LCH readout, gradation screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17882, "Dropper, LCH readout, color cast screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16460, "Dropper, LCH readout, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16476, "Dropper, LCH readout, density range screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16732, "Dropper, LCH readout, curves screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16988, "Dropper, LCH readout, filter screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17244, "Dropper, LCH readout, white and black points screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17500, "Dropper, LCH readout, gradation screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17756, "Dropper, LCH readout, color cast screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16588, "Dropper, LCH readout, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16604, "Dropper, LCH readout, density range screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16860, "Dropper, LCH readout, curves screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17116, "Dropper, LCH readout, filter screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17372, "Dropper, LCH readout, white and black points screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17628, "Dropper, LCH readout, gradation screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17884, "Dropper, LCH readout, color cast screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

// Grey jobs on the LCH tool set (sequence image type 2): the LCH tools are
// color tools, so the grey value (the green sample, as for the other grey
// readouts) reads before and after the classic curves, brightness and
// contrast the set keeps, on every screen and under either readout.

resource 'ssqL' (16418, "Dropper, LCH tools, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16434, "Dropper, LCH tools, density range screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16690, "Dropper, LCH tools, curves screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16946, "Dropper, LCH tools, filter screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17202, "Dropper, LCH tools, white and black points screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17458, "Dropper, LCH tools, gradation screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17714, "Dropper, LCH tools, color cast screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16546, "Dropper, LCH tools, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16562, "Dropper, LCH tools, density range screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16818, "Dropper, LCH tools, curves screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17074, "Dropper, LCH tools, filter screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17330, "Dropper, LCH tools, white and black points screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17586, "Dropper, LCH tools, gradation screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17842, "Dropper, LCH tools, color cast screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16450, "Dropper, LCH readout, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16466, "Dropper, LCH readout, density range screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16722, "Dropper, LCH readout, curves screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16978, "Dropper, LCH readout, filter screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17234, "Dropper, LCH readout, white and black points screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17490, "Dropper, LCH readout, gradation screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17746, "Dropper, LCH readout, color cast screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16578, "Dropper, LCH readout, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16594, "Dropper, LCH readout, density range screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (16850, "Dropper, LCH readout, curves screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17106, "Dropper, LCH readout, filter screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17362, "Dropper, LCH readout, white and black points screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17618, "Dropper, LCH readout, gradation screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17874, "Dropper, LCH readout, color cast screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

// ---- CMYK and Lab jobs on the LCH tool set ('ssqL', the same identifiers) ----
// As their LCH scans are made: contrast and brightness on the scanner's
// colors (0x18, into 'dwk1'), to Lab ('cms ' kind 5, into 'dwk3'), to LCH
// and through the LCH tools in place ('dwk4'), back to Lab; CMYK then goes
// to the CMYK destination (kind 10, evaluated exactly as the scan does, into
// 'dwk2'), and each takes its own set's curve or gamma there (0x180, in
// place). The plain readout (2) and its tool screens (3) read after in the
// job's own format: the inks or the Lab image at the end. Before is the Lab
// image ahead of the LCH space (asked as inks, it goes through the job's
// converter), except where a screen reads ahead of its own tool: the curves
// (1) ahead of the set's own curve, the white and black points (3) ahead of
// 'lwbp', the gradation (4) ahead of 'lgrd', the color cast (5) ahead of
// 'lccc'. The LCH readout (4) and its screens (5) read, as for color jobs,
// the LCH image after the tools, and before it the LCH image ahead of the
// tools or ahead of the screen's own LCH tool. Sequence image types 5 CMYK,
// 11 CMYK with the filter in the LCH space (left out, as in the color
// tables), 6 Lab; each at either depth. The output is no RGB, so there are
// no display values, as on the standard tool set.

resource 'ssqL' (16421, "Dropper, LCH tools, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16437, "Dropper, LCH tools, density range screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16693, "Dropper, LCH tools, curves screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16949, "Dropper, LCH tools, filter screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17205, "Dropper, LCH tools, white and black points screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17461, "Dropper, LCH tools, gradation screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17717, "Dropper, LCH tools, color cast screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16549, "Dropper, LCH tools, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16565, "Dropper, LCH tools, density range screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16821, "Dropper, LCH tools, curves screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17077, "Dropper, LCH tools, filter screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17333, "Dropper, LCH tools, white and black points screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17589, "Dropper, LCH tools, gradation screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17845, "Dropper, LCH tools, color cast screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16427, "Dropper, LCH tools, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16443, "Dropper, LCH tools, density range screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16699, "Dropper, LCH tools, curves screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16955, "Dropper, LCH tools, filter screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17211, "Dropper, LCH tools, white and black points screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17467, "Dropper, LCH tools, gradation screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17723, "Dropper, LCH tools, color cast screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16555, "Dropper, LCH tools, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16571, "Dropper, LCH tools, density range screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16827, "Dropper, LCH tools, curves screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17083, "Dropper, LCH tools, filter screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17339, "Dropper, LCH tools, white and black points screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17595, "Dropper, LCH tools, gradation screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17851, "Dropper, LCH tools, color cast screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16422, "Dropper, LCH tools, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16438, "Dropper, LCH tools, density range screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16694, "Dropper, LCH tools, curves screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16950, "Dropper, LCH tools, filter screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17206, "Dropper, LCH tools, white and black points screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17462, "Dropper, LCH tools, gradation screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17718, "Dropper, LCH tools, color cast screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16550, "Dropper, LCH tools, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16566, "Dropper, LCH tools, density range screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16822, "Dropper, LCH tools, curves screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17078, "Dropper, LCH tools, filter screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17334, "Dropper, LCH tools, white and black points screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17590, "Dropper, LCH tools, gradation screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17846, "Dropper, LCH tools, color cast screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16453, "Dropper, LCH readout, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16469, "Dropper, LCH readout, density range screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16725, "Dropper, LCH readout, curves screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16981, "Dropper, LCH readout, filter screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17237, "Dropper, LCH readout, white and black points screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17493, "Dropper, LCH readout, gradation screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17749, "Dropper, LCH readout, color cast screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16581, "Dropper, LCH readout, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16597, "Dropper, LCH readout, density range screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16853, "Dropper, LCH readout, curves screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17109, "Dropper, LCH readout, filter screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17365, "Dropper, LCH readout, white and black points screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17621, "Dropper, LCH readout, gradation screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17877, "Dropper, LCH readout, color cast screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16459, "Dropper, LCH readout, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16475, "Dropper, LCH readout, density range screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16731, "Dropper, LCH readout, curves screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16987, "Dropper, LCH readout, filter screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17243, "Dropper, LCH readout, white and black points screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17499, "Dropper, LCH readout, gradation screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17755, "Dropper, LCH readout, color cast screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16587, "Dropper, LCH readout, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16603, "Dropper, LCH readout, density range screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16859, "Dropper, LCH readout, curves screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17115, "Dropper, LCH readout, filter screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17371, "Dropper, LCH readout, white and black points screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17627, "Dropper, LCH readout, gradation screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17883, "Dropper, LCH readout, color cast screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (16454, "Dropper, LCH readout, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16470, "Dropper, LCH readout, density range screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16726, "Dropper, LCH readout, curves screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16982, "Dropper, LCH readout, filter screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17238, "Dropper, LCH readout, white and black points screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17494, "Dropper, LCH readout, gradation screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17750, "Dropper, LCH readout, color cast screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16582, "Dropper, LCH readout, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16598, "Dropper, LCH readout, density range screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (16854, "Dropper, LCH readout, curves screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17110, "Dropper, LCH readout, filter screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17366, "Dropper, LCH readout, white and black points screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17622, "Dropper, LCH readout, gradation screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (17878, "Dropper, LCH readout, color cast screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

// ---- The LCH tool set's saturation (6) and selective color (7) screens ----
// The tool window's dropper asks with its screen's own code; the
// information and tag windows never do (their screen number stays within 0
// to 5). As on the set's other screens, a screen reads before its own tool:
// the saturation ahead of 'lsat', the selective color ahead of 'lslc', so
// that the selective color's droppers get the lightness, chroma and hue of
// what they pick under either readout. After reads as the kind's other
// screens do. Grey reads as on every other screen. Every kind of the
// sections above, at either depth.

resource 'ssqL' (17971, "Dropper, LCH tools, saturation screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18227, "Dropper, LCH tools, selective color screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18099, "Dropper, LCH tools, saturation screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18355, "Dropper, LCH tools, selective color screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17976, "Dropper, LCH tools, saturation screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18232, "Dropper, LCH tools, selective color screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18104, "Dropper, LCH tools, saturation screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18360, "Dropper, LCH tools, selective color screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17977, "Dropper, LCH tools, saturation screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18233, "Dropper, LCH tools, selective color screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18105, "Dropper, LCH tools, saturation screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18361, "Dropper, LCH tools, selective color screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17981, "Dropper, LCH tools, saturation screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18237, "Dropper, LCH tools, selective color screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18109, "Dropper, LCH tools, saturation screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18365, "Dropper, LCH tools, selective color screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17972, "Dropper, LCH tools, saturation screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18228, "Dropper, LCH tools, selective color screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18100, "Dropper, LCH tools, saturation screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18356, "Dropper, LCH tools, selective color screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17975, "Dropper, LCH tools, saturation screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18231, "Dropper, LCH tools, selective color screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18103, "Dropper, LCH tools, saturation screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18359, "Dropper, LCH tools, selective color screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17978, "Dropper, LCH tools, saturation screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18234, "Dropper, LCH tools, selective color screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18106, "Dropper, LCH tools, saturation screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18362, "Dropper, LCH tools, selective color screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17980, "Dropper, LCH tools, saturation screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18236, "Dropper, LCH tools, selective color screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18108, "Dropper, LCH tools, saturation screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18364, "Dropper, LCH tools, selective color screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17970, "Dropper, LCH tools, saturation screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18226, "Dropper, LCH tools, selective color screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18098, "Dropper, LCH tools, saturation screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18354, "Dropper, LCH tools, selective color screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (17973, "Dropper, LCH tools, saturation screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18229, "Dropper, LCH tools, selective color screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18101, "Dropper, LCH tools, saturation screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18357, "Dropper, LCH tools, selective color screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17979, "Dropper, LCH tools, saturation screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18235, "Dropper, LCH tools, selective color screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18107, "Dropper, LCH tools, saturation screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18363, "Dropper, LCH tools, selective color screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (17974, "Dropper, LCH tools, saturation screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18230, "Dropper, LCH tools, selective color screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18102, "Dropper, LCH tools, saturation screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18358, "Dropper, LCH tools, selective color screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18003, "Dropper, LCH readout, saturation screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18259, "Dropper, LCH readout, selective color screen, color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18131, "Dropper, LCH readout, saturation screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18387, "Dropper, LCH readout, selective color screen, color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18008, "Dropper, LCH readout, saturation screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18264, "Dropper, LCH readout, selective color screen, color, matched") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18136, "Dropper, LCH readout, saturation screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18392, "Dropper, LCH readout, selective color screen, color, matched, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18009, "Dropper, LCH readout, saturation screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18265, "Dropper, LCH readout, selective color screen, color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18137, "Dropper, LCH readout, saturation screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18393, "Dropper, LCH readout, selective color screen, color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18013, "Dropper, LCH readout, saturation screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18269, "Dropper, LCH readout, selective color screen, color, matched, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18141, "Dropper, LCH readout, saturation screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18397, "Dropper, LCH readout, selective color screen, color, matched, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18004, "Dropper, LCH readout, saturation screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18260, "Dropper, LCH readout, selective color screen, indexed color") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18132, "Dropper, LCH readout, saturation screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18388, "Dropper, LCH readout, selective color screen, indexed color, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18007, "Dropper, LCH readout, saturation screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18263, "Dropper, LCH readout, selective color screen, indexed color, second kind") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18135, "Dropper, LCH readout, saturation screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18391, "Dropper, LCH readout, selective color screen, indexed color, second kind, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18010, "Dropper, LCH readout, saturation screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18266, "Dropper, LCH readout, selective color screen, indexed color, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18138, "Dropper, LCH readout, saturation screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18394, "Dropper, LCH readout, selective color screen, indexed color, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18012, "Dropper, LCH readout, saturation screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18268, "Dropper, LCH readout, selective color screen, indexed color, second kind, LCH filter") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18140, "Dropper, LCH readout, saturation screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18396, "Dropper, LCH readout, selective color screen, indexed color, second kind, LCH filter, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18002, "Dropper, LCH readout, saturation screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18258, "Dropper, LCH readout, selective color screen, grey") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18130, "Dropper, LCH readout, saturation screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18386, "Dropper, LCH readout, selective color screen, grey, high-depth preview") {
  long 6;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000198; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqL' (18005, "Dropper, LCH readout, saturation screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18261, "Dropper, LCH readout, selective color screen, CMYK") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18133, "Dropper, LCH readout, saturation screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18389, "Dropper, LCH readout, selective color screen, CMYK, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18011, "Dropper, LCH readout, saturation screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18267, "Dropper, LCH readout, selective color screen, CMYK, LCH filter") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18139, "Dropper, LCH readout, saturation screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18395, "Dropper, LCH readout, selective color screen, CMYK, LCH filter, high-depth preview") {
  long 18;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x8002000A; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk2'; word 4, 32, 7, 4; long 0; long 0;
}

resource 'ssqL' (18006, "Dropper, LCH readout, saturation screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18262, "Dropper, LCH readout, selective color screen, Lab") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18134, "Dropper, LCH readout, saturation screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}

resource 'ssqL' (18390, "Dropper, LCH readout, selective color screen, Lab, high-depth preview") {
  long 17;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lut '; long 0x80000018; long 0; ostype 'r8  '; word 3, 24, 1, 3; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'dwk1'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'idat'; long 0x80000000; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'dwk4'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000180; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'dwk3'; word 3, 24, 8, 3; long 0; long 0;
}
