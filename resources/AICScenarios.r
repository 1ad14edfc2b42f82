// The tool dialog's scenario file: module tables of the thumbnails.
// Identifiers are 0x6000 plus the sequence image type (bits 0-3), the
// action (bits 4-6: 0 the buffers, 3 the first stage, 4 the second), the
// depth flag
// (bit 7) and the screen code (bits 8-11).
//
// The dialog's buffers: 'tsrc' the job's area of the preview at the
// thumbnail's size (three bytes a pixel), 'tdsp' the display pixels the
// thumbnails show (four bytes a pixel); each laid out at the thumbnail's
// size when a screen starts.

resource 'ssqN' (24579, "Thumbnail buffers, RGB") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24707, "Thumbnail buffers, RGB, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24581, "Thumbnail buffers, CMYK") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24709, "Thumbnail buffers, CMYK, high-depth preview") {
  long 7;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// Second stages: the job's tone from the source buffer into display pixels,
// for colour jobs (sequence image types 3 tagged, 8 matched, 9 without
// colour management) on the classic screens: density range (0), curves
// (1), filter (2), white/black points (3), brightness/contrast or threshold
// (4), colour correction (5). The filter and the colour correction are not
// drawn on the thumbnails yet: their tables carry the tone alone.

resource 'ssqN' (24643, "Thumbnail, density range, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24771, "Thumbnail, density range, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24648, "Thumbnail, density range, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24776, "Thumbnail, density range, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24649, "Thumbnail, density range, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24777, "Thumbnail, density range, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24899, "Thumbnail, curves, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25027, "Thumbnail, curves, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24904, "Thumbnail, curves, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25032, "Thumbnail, curves, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24905, "Thumbnail, curves, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25033, "Thumbnail, curves, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25411, "Thumbnail, white and black points, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25539, "Thumbnail, white and black points, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25416, "Thumbnail, white and black points, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25544, "Thumbnail, white and black points, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25417, "Thumbnail, white and black points, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25545, "Thumbnail, white and black points, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25667, "Thumbnail, brightness and contrast, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25795, "Thumbnail, brightness and contrast, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25672, "Thumbnail, brightness and contrast, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25800, "Thumbnail, brightness and contrast, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25673, "Thumbnail, brightness and contrast, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25801, "Thumbnail, brightness and contrast, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25155, "Thumbnail, filter, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25283, "Thumbnail, filter, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25160, "Thumbnail, filter, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25288, "Thumbnail, filter, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25161, "Thumbnail, filter, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25289, "Thumbnail, filter, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25923, "Thumbnail, colour correction, type 3") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26051, "Thumbnail, colour correction, type 3, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25928, "Thumbnail, colour correction, type 8") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26056, "Thumbnail, colour correction, type 8, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25929, "Thumbnail, colour correction, type 9") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26057, "Thumbnail, colour correction, type 9, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// First stages on the classic screens: the source buffer as the screen's
// second stage reads it. The colour and indexed jobs' copies are drawn as
// they are (an indexed job's tone and palette come in the second stage), so
// the stage reads the rows in place.

resource 'ssqN' (24627, "Thumbnail, first stage, density range, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24755, "Thumbnail, first stage, density range, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24632, "Thumbnail, first stage, density range, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24760, "Thumbnail, first stage, density range, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24633, "Thumbnail, first stage, density range, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24761, "Thumbnail, first stage, density range, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24628, "Thumbnail, first stage, density range, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24756, "Thumbnail, first stage, density range, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24631, "Thumbnail, first stage, density range, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24759, "Thumbnail, first stage, density range, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24883, "Thumbnail, first stage, curves, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25011, "Thumbnail, first stage, curves, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24888, "Thumbnail, first stage, curves, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25016, "Thumbnail, first stage, curves, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24889, "Thumbnail, first stage, curves, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25017, "Thumbnail, first stage, curves, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24884, "Thumbnail, first stage, curves, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25012, "Thumbnail, first stage, curves, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (24887, "Thumbnail, first stage, curves, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25015, "Thumbnail, first stage, curves, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25139, "Thumbnail, first stage, filter, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25267, "Thumbnail, first stage, filter, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25144, "Thumbnail, first stage, filter, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25272, "Thumbnail, first stage, filter, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25145, "Thumbnail, first stage, filter, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25273, "Thumbnail, first stage, filter, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25140, "Thumbnail, first stage, filter, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25268, "Thumbnail, first stage, filter, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25143, "Thumbnail, first stage, filter, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25271, "Thumbnail, first stage, filter, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25395, "Thumbnail, first stage, white and black points, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25523, "Thumbnail, first stage, white and black points, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25400, "Thumbnail, first stage, white and black points, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25528, "Thumbnail, first stage, white and black points, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25401, "Thumbnail, first stage, white and black points, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25529, "Thumbnail, first stage, white and black points, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25396, "Thumbnail, first stage, white and black points, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25524, "Thumbnail, first stage, white and black points, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25399, "Thumbnail, first stage, white and black points, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25527, "Thumbnail, first stage, white and black points, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25651, "Thumbnail, first stage, brightness and contrast, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25779, "Thumbnail, first stage, brightness and contrast, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25656, "Thumbnail, first stage, brightness and contrast, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25784, "Thumbnail, first stage, brightness and contrast, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25657, "Thumbnail, first stage, brightness and contrast, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25785, "Thumbnail, first stage, brightness and contrast, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25652, "Thumbnail, first stage, brightness and contrast, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25780, "Thumbnail, first stage, brightness and contrast, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25655, "Thumbnail, first stage, brightness and contrast, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25783, "Thumbnail, first stage, brightness and contrast, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25907, "Thumbnail, first stage, colour correction, type 3") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26035, "Thumbnail, first stage, colour correction, type 3, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25912, "Thumbnail, first stage, colour correction, type 8") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26040, "Thumbnail, first stage, colour correction, type 8, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25913, "Thumbnail, first stage, colour correction, type 9") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26041, "Thumbnail, first stage, colour correction, type 9, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25908, "Thumbnail, first stage, colour correction, indexed colour") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26036, "Thumbnail, first stage, colour correction, indexed colour, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (25911, "Thumbnail, first stage, colour correction, indexed colour, second kind") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

resource 'ssqN' (26039, "Thumbnail, first stage, colour correction, indexed colour, second kind, high-depth preview") {
  long 2;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
}

// Second stages of indexed jobs (sequence image types 4 and 7): the tone,
// then the job's palette, which the preview window made; the display module
// shows the palette's colours. The dialog switches the palette module off
// while an event is handled and on again for the redraw at its end.

resource 'ssqN' (24644, "Thumbnail, density range, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24772, "Thumbnail, density range, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24647, "Thumbnail, density range, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24775, "Thumbnail, density range, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24900, "Thumbnail, curves, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25028, "Thumbnail, curves, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24903, "Thumbnail, curves, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25031, "Thumbnail, curves, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25156, "Thumbnail, filter, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25284, "Thumbnail, filter, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25159, "Thumbnail, filter, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25287, "Thumbnail, filter, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25412, "Thumbnail, white and black points, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25540, "Thumbnail, white and black points, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25415, "Thumbnail, white and black points, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25543, "Thumbnail, white and black points, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25668, "Thumbnail, brightness and contrast, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25796, "Thumbnail, brightness and contrast, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25671, "Thumbnail, brightness and contrast, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25799, "Thumbnail, brightness and contrast, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25924, "Thumbnail, colour correction, indexed colour") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26052, "Thumbnail, colour correction, indexed colour, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (25927, "Thumbnail, colour correction, indexed colour, second kind") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (26055, "Thumbnail, colour correction, indexed colour, second kind, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'indc'; long 0x80000000; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
  ostype 'dom '; long 0x80000028; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

// The LCH tool set ('ssqL', the same identifiers) for colour jobs
// (sequence image types 3 tagged, 8 matched) on its own screens: white
// and black points (3), gradation (4), colour cast (5), saturation (6),
// selective colour (7). The first stage takes the source buffer from the scanner's colours
// to Lab ('cms ' kind 5) and to LCH ('lchc' 1) into 'tlch'; the second
// runs the LCH tools from there into 'tlc2' (the first stage's copy stays
// as it is for the next redraw), back to Lab and to the RGB destination
// (kind 9) into the display pixels. Tools the job does not use stand aside
// and copy.

resource 'ssqL' (25395, "Thumbnail, LCH first stage, white and black points, type 3") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25411, "Thumbnail, LCH, white and black points, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25523, "Thumbnail, LCH first stage, white and black points, type 3, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25539, "Thumbnail, LCH, white and black points, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25400, "Thumbnail, LCH first stage, white and black points, type 8") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25416, "Thumbnail, LCH, white and black points, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25528, "Thumbnail, LCH first stage, white and black points, type 8, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25544, "Thumbnail, LCH, white and black points, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25651, "Thumbnail, LCH first stage, gradation, type 3") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25667, "Thumbnail, LCH, gradation, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25779, "Thumbnail, LCH first stage, gradation, type 3, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25795, "Thumbnail, LCH, gradation, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25656, "Thumbnail, LCH first stage, gradation, type 8") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25672, "Thumbnail, LCH, gradation, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25784, "Thumbnail, LCH first stage, gradation, type 8, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25800, "Thumbnail, LCH, gradation, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25907, "Thumbnail, LCH first stage, colour cast, type 3") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25923, "Thumbnail, LCH, colour cast, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26035, "Thumbnail, LCH first stage, colour cast, type 3, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26051, "Thumbnail, LCH, colour cast, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (25912, "Thumbnail, LCH first stage, colour cast, type 8") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (25928, "Thumbnail, LCH, colour cast, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26040, "Thumbnail, LCH first stage, colour cast, type 8, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26056, "Thumbnail, LCH, colour cast, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26163, "Thumbnail, LCH first stage, saturation, type 3") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26179, "Thumbnail, LCH, saturation, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26291, "Thumbnail, LCH first stage, saturation, type 3, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26307, "Thumbnail, LCH, saturation, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26168, "Thumbnail, LCH first stage, saturation, type 8") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26184, "Thumbnail, LCH, saturation, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26296, "Thumbnail, LCH first stage, saturation, type 8, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26312, "Thumbnail, LCH, saturation, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26419, "Thumbnail, LCH first stage, selective colour, type 3") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26435, "Thumbnail, LCH, selective colour, type 3") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26547, "Thumbnail, LCH first stage, selective colour, type 3, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26563, "Thumbnail, LCH, selective colour, type 3, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26424, "Thumbnail, LCH first stage, selective colour, type 8") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26440, "Thumbnail, LCH, selective colour, type 8") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqL' (26552, "Thumbnail, LCH first stage, selective colour, type 8, high-depth preview") {
  long 4;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'cms '; long 0x80000005; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000001; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'mom '; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
}

resource 'ssqL' (26568, "Thumbnail, LCH, selective colour, type 8, high-depth preview") {
  long 12;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lccc'; long 0x80000000; long 0; ostype 'tlch'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlcc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lwbp'; long 0x80000001; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lgrd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'nlgd'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lsat'; long 0x80000004; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lslc'; long 0x80000000; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'lchc'; long 0x80000002; long 0; ostype 'tlc2'; word 3, 24, 9, 3; long 0; long 0;
  ostype 'cms '; long 0x80000009; long 0; ostype 'tlab'; word 3, 24, 8, 3; long 0; long 0;
  ostype 'lut '; long 0x80000000; long 0; ostype 'trgb'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}
