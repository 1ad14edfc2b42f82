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

// Final scans of a colour (image type 3) and a grey (2) job straight from
// the scanner to memory: the scan module fills the scan buffer and the
// memory output hands each strip to the caller.
resource 'ssqN' (4099, "Final scan, colour, to memory") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn1'; word 0, 0, 0, 1; long 0; long 0;
}

resource 'ssqN' (4098, "Final scan, grey, to memory") {
  long 2;
  ostype 'scan'; long 0x80000001; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'scn1'; word 0, 0, 0, 1; long 0; long 0;
}

// Resolution policy: maximum preview and scan resolution, minimum preview
// and scan resolution, a spare value, and the maximum scaling in percent.
resource 'polR' (16300, "Resolution policy") {
  long 9600; long 9600; long 10; long 10; long 0; long 1600;
}
