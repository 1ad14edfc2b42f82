// The tool dialog's scenario file: module tables of the thumbnails.
// Identifiers are 0x6000 plus the sequence image type (bits 0-3), the
// action (bits 4-6: 0 the buffers, 4 the second stage), the depth flag
// (bit 7) and the screen code (bits 8-11).
//
// The dialog's buffers: 'tsrc' the job's area of the preview at the
// thumbnail's size (three bytes a pixel), 'tdsp' the display pixels the
// thumbnails show (four bytes a pixel); each laid out at the thumbnail's
// size when a screen starts.

resource 'ssqN' (24579, "Thumbnail buffers, RGB") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24707, "Thumbnail buffers, RGB, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24581, "Thumbnail buffers, CMYK") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
  ostype 'dom '; long 0x80000020; long 0; ostype 'tdsp'; word 4, 24, 2, 4; long 0; long 0;
}

resource 'ssqN' (24709, "Thumbnail buffers, CMYK, high-depth preview") {
  long 3;
  ostype 'mim '; long 0x80000000; long 0; ostype 'none'; word 0, 0, 0, 0; long 0; long 0;
  ostype 'lut '; long 0x800001F8; long 0; ostype 'tsrc'; word 3, 24, 1, 3; long 0; long 0;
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
