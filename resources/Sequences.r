// Module tables of the sequences that need no scanner. Each entry:
//   ostype module; long initFlags; long 0;
//   ostype buffer; word pixelSize, bitsPerPixel, pixelFormat, share;
//   long fixedSize; long 0 (run-time buffer reference)
// Bit 31 of the init flags enables a module at start. 'imag' is the shared
// fixed image buffer (4 bytes a pixel, room for 0rgb display rows) that the
// windows fill and read; 'disp' is the display buffer of the preview.

// Rows placed in the image buffer, handed back as they lie.
resource 'ssqN' (128, "Memory to memory") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'imag'; word 4, -1, 1, 1; long 0; long 0;
}

// Rows of the image buffer shown as 32-bit display pixels in place.
resource 'ssqN' (129, "Memory to display") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'imag'; word 4, -1, 1, 1; long 0; long 0;
}

// The job's stored preview (or a blank page) shown as display pixels.
resource 'ssqN' (130, "Stored preview to display") {
  long 2;
  ostype 'fim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'disp'; word 4, 24, 2, 1; long 0; long 0;
}

// Final scans from the scanner to memory, one table for each identifier the
// scan manager computes (final-scan action 1): by sequence image type, grey
// (2 with colour management, 10 without), colour tagged with its profile
// (3), colour matched from the scanner's profile to the RGB destination (8)
// and colour without colour management (9); and by depth, 8 bits (depth
// words 0, 0), 8 bits scanned at the scanner's high depth (1, 0) and 16
// bits (1, 1). The scan module fills the scan buffer, the memory output
// hands each strip to the caller.
resource 'ssqN' (4114, "Final scan, grey") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4115, "Final scan, colour, tagged") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4120, "Final scan, colour, matched") {
  long 3;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4121, "Final scan, colour") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4122, "Final scan, grey, no colour management") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4242, "Final scan, grey, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4243, "Final scan, colour, tagged, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4248, "Final scan, colour, matched, high-depth scan") {
  long 3;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4249, "Final scan, colour, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4250, "Final scan, grey, no colour management, high-depth scan") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4498, "Final scan, grey, 16 bits") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4499, "Final scan, colour, tagged, 16 bits") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4504, "Final scan, colour, matched, 16 bits") {
  long 3;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000002; long 0; ostype 'cms1'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4505, "Final scan, colour, 16 bits") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4506, "Final scan, grey, no colour management, 16 bits") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn2'; word 0, 0, 0, 1; long 0; long 0;
}

// Resolution policy: maximum preview and scan resolution, minimum preview
// and scan resolution, a spare value, and the maximum scaling in percent.
resource 'polR' (16300, "Resolution policy") {
  long 9600; long 9600; long 10; long 10; long 0; long 1600;
}
