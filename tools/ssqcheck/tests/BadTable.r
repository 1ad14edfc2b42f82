// SPDX-License-Identifier: GPL-3.0-or-later
// A good table and one whose output module is not last.
resource 'ssqN' (128, "Good") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'imag'; word 4, -1, 1, 1; long 0; long 0;
}
resource 'ssqL' (129, "Output in the middle") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'imag'; word 0, 0, 0, 1; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'imag'; word 0, 0, 0, 0; long 0; long 0;
}
