// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped stored settings of the settings window's popups, in the
// maker's "Settings" folder: the density ranges and the sharpening levels
// that new jobs name (a new job's density range is "Full Range", or
// "Automatic" on negative film; its filter names the automatic sharpening
// level, "Sharpen Medium" by default).
//
// Each resource is an instruction set: 'IPst', one block; the block's
// header is 32 reserved bytes, its flags (the image types it is listed
// for, 0x3FE all of them, and bit 0x1 apply) and its instruction count;
// each instruction its code, 'ISet', element size and count, then the data.

// Density range: the automatic-range flags, then the highlight and shadow
// densities of the master and of red, green and blue. The automatic range
// comes first: picking it on negative film keeps the film's own range.
resource 'smDR' (128, "Automatic") {
  ostype 'IPst'; long 1;
  fill 32; word 0x3FF, 9;
  ostype 'Adrf', 'ISet'; word 2, 1; word 1;
  ostype 'gdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Rdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Gdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Bdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'gdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Rdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Gdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Bdmn', 'ISet'; word 2, 1; word 500;
}

resource 'smDR' (129, "Full Range") {
  ostype 'IPst'; long 1;
  fill 32; word 0x3FF, 9;
  ostype 'Adrf', 'ISet'; word 2, 1; word 0;
  ostype 'gdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Rdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Gdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'Bdmx', 'ISet'; word 2, 1; word 40000;
  ostype 'gdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Rdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Gdmn', 'ISet'; word 2, 1; word 500;
  ostype 'Bdmn', 'ISet'; word 2, 1; word 500;
}

// Filter: the unsharp-mask image filter (found by its name in the maker's
// filters folder) with the automatic sharpening block: its 16-bit mark
// 552, the level at byte 46 (2 low, 3 medium, 4 high) and the name of the
// sharpening settings file from byte 47, which applying the item fills in.
// The element is the filter word, the filter's 70-byte file record (FSSpec)
// and the 76-byte block.
resource 'smFL' (128, "Sharpen Low") {
  ostype 'IPst'; long 1;
  fill 32; word 0x3FF, 1;
  ostype 'Extf', 'ISet'; word 150, 1;
  long 0;
  word 0; long 0; pstring "UnsharpMask.imagefilter"; fill 40;
  word 552; fill 44; byte 2; fill 29;
}

resource 'smFL' (129, "Sharpen Medium") {
  ostype 'IPst'; long 1;
  fill 32; word 0x3FF, 1;
  ostype 'Extf', 'ISet'; word 150, 1;
  long 0;
  word 0; long 0; pstring "UnsharpMask.imagefilter"; fill 40;
  word 552; fill 44; byte 3; fill 29;
}

resource 'smFL' (130, "Sharpen High") {
  ostype 'IPst'; long 1;
  fill 32; word 0x3FF, 1;
  ostype 'Extf', 'ISet'; word 150, 1;
  long 0;
  word 0; long 0; pstring "UnsharpMask.imagefilter"; fill 40;
  word 552; fill 44; byte 4; fill 29;
}
