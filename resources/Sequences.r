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
