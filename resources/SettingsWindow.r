// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's controls (window 129), made at set-up by resource
// number. Controls of the tool section are moved down 39 pixels at set-up
// (their tops here are 39 higher); the sampling and correction controls are
// placed relative to the image category, and the tool rows by the tool mode.
//
// 'CNTL': bounds {top, left, bottom, right}, value, visible, maximum and
// minimum (a pop-up's title width and menu ID), definition procedure,
// reference constant, title.

resource 'CNTL' (16144, "Job caption") {
  rect {12, 10, 26, 78};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Job";
}

resource 'CNTL' (154, "Job") {
  rect {8, 82, 28, 300};
  word 1;
  byte 1, 0;
  word 0, 16170;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16145, "Image type caption") {
  rect {36, 10, 50, 78};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Type";
}

resource 'CNTL' (151, "Image type") {
  rect {32, 82, 52, 300};
  word 1;
  byte 1, 0;
  word 0, 16131;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16146, "Resolution caption") {
  rect {60, 10, 74, 80};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Resolution";
}

resource 'CNTL' (16128, "Resolution") {
  rect {58, 82, 76, 116};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (155, "Resolution presets") {
  rect {56, 118, 76, 169};
  word 1;
  byte 1, 0;
  word 0, 16171;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (152, "Resolution unit") {
  rect {56, 171, 76, 300};
  word 1;
  byte 1, 0;
  word 0, 16134;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16141, "Upper separator") {
  rect {86, 10, 88, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 160;
  long 0;
  pstring "";
}

resource 'CNTL' (161, "Scan frame presets") {
  rect {96, 10, 110, 110};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Scan Frame";
}

resource 'CNTL' (153, "Measurement unit") {
  rect {96, 210, 110, 300};
  word 1;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Inches";
}

resource 'CNTL' (16149, "Frame width caption") {
  rect {118, 10, 132, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Width";
}

resource 'CNTL' (16129, "Frame width") {
  rect {116, 60, 134, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (16135, "Frame width locked") {
  rect {118, 60, 132, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "";
}

resource 'CNTL' (16150, "Frame height caption") {
  rect {142, 10, 156, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Height";
}

resource 'CNTL' (16130, "Frame height") {
  rect {140, 60, 158, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (16136, "Frame height locked") {
  rect {142, 60, 156, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "";
}

resource 'CNTL' (135, "Frame size lock") {
  rect {124, 128, 148, 152};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "";
}

resource 'CNTL' (162, "Scaling presets") {
  rect {168, 10, 182, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Scaling";
}

resource 'CNTL' (16131, "Scaling") {
  rect {166, 60, 184, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (16151, "Scaling caption") {
  rect {168, 124, 182, 140};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "%";
}

resource 'CNTL' (137, "Proportion lock") {
  rect {164, 146, 188, 170};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "";
}

resource 'CNTL' (163, "Output presets") {
  rect {194, 10, 208, 110};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Output";
}

resource 'CNTL' (16152, "Output width caption") {
  rect {216, 10, 230, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Width";
}

resource 'CNTL' (16132, "Output width") {
  rect {214, 60, 232, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (16137, "Output width locked") {
  rect {216, 60, 230, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "";
}

resource 'CNTL' (16153, "Output height caption") {
  rect {240, 10, 254, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Height";
}

resource 'CNTL' (16133, "Output height") {
  rect {238, 60, 256, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 272;
  long 0;
  pstring "";
}

resource 'CNTL' (16138, "Output height locked") {
  rect {240, 60, 254, 120};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "";
}

resource 'CNTL' (136, "Output size lock") {
  rect {222, 128, 246, 152};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "";
}

resource 'CNTL' (16139, "Job size caption") {
  rect {266, 10, 280, 56};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Size";
}

resource 'CNTL' (16134, "Job size") {
  rect {266, 60, 280, 150};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "";
}

resource 'CNTL' (157, "Rotation") {
  rect {260, 260, 284, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "R";
}

resource 'CNTL' (16142, "Profile separator") {
  rect {292, 10, 294, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 160;
  long 0;
  pstring "";
}

resource 'CNTL' (184, "Profile caption") {
  rect {304, 10, 318, 96};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Profile";
}

resource 'CNTL' (182, "Profile") {
  rect {300, 100, 320, 300};
  word 1;
  byte 1, 0;
  word 0, 16172;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16143, "Category separator") {
  rect {328, 10, 330, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 160;
  long 0;
  pstring "";
}

resource 'CNTL' (187, "Category caption") {
  rect {362, 10, 376, 96};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Category";
}

resource 'CNTL' (186, "Category") {
  rect {358, 100, 378, 300};
  word 1;
  byte 1, 0;
  word 0, 16176;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16162, "Sampling caption") {
  rect {0, 0, 14, 70};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Sampling";
}

resource 'CNTL' (16161, "Sampling") {
  rect {0, 0, 20, 140};
  word 1;
  byte 1, 0;
  word 0, 16175;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16158, "Expand") {
  rect {0, 0, 16, 16};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 33;
  long 0;
  pstring "v";
}

resource 'CNTL' (16160, "One-shot correction") {
  rect {0, 0, 20, 26};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 368;
  long 0;
  pstring "A";
}

resource 'CNTL' (16159, "Automatic correction") {
  rect {0, 0, 18, 130};
  word 0;
  byte 1, 0;
  word 1, 0;
  word 369;
  long 0;
  pstring "Auto Correction";
}

resource 'CNTL' (128, "Density range tool") {
  rect {377, 10, 393, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Density Range";
}

resource 'CNTL' (170, "Density range settings") {
  rect {375, 104, 393, 300};
  word 1;
  byte 1, 0;
  word 0, 16178;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (129, "White and black points tool") {
  rect {397, 10, 413, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "White/Black Points";
}

resource 'CNTL' (171, "White and black points settings") {
  rect {395, 104, 413, 300};
  word 1;
  byte 1, 0;
  word 0, 16179;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (130, "Tone curve tool") {
  rect {417, 10, 433, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Tone Curve";
}

resource 'CNTL' (172, "Tone curve settings") {
  rect {415, 104, 433, 300};
  word 1;
  byte 1, 0;
  word 0, 16180;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (131, "Brightness and contrast tool") {
  rect {437, 10, 453, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Brightness";
}

resource 'CNTL' (173, "Brightness and contrast settings") {
  rect {435, 104, 453, 300};
  word 1;
  byte 1, 0;
  word 0, 16181;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (132, "Color correction tool") {
  rect {457, 10, 473, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Color";
}

resource 'CNTL' (174, "Color correction settings") {
  rect {455, 104, 473, 300};
  word 1;
  byte 1, 0;
  word 0, 16182;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (133, "Filter tool") {
  rect {477, 10, 493, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Filter";
}

resource 'CNTL' (175, "Filter settings") {
  rect {475, 104, 493, 300};
  word 1;
  byte 1, 0;
  word 0, 16183;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (179, "Descreen tool") {
  rect {497, 10, 513, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Descreen";
}

resource 'CNTL' (176, "Descreen settings") {
  rect {495, 104, 513, 300};
  word 1;
  byte 1, 0;
  word 0, 16184;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (180, "Film type tool") {
  rect {536, 10, 552, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Film Type";
}

resource 'CNTL' (177, "Film type") {
  rect {534, 104, 552, 300};
  word 1;
  byte 1, 0;
  word 0, 16173;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (181, "Threshold tool") {
  rect {437, 10, 453, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Threshold";
}

resource 'CNTL' (211, "LCH white and black points tool") {
  rect {397, 10, 413, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "LCH Levels";
}

resource 'CNTL' (212, "LCH white and black points settings") {
  rect {395, 104, 413, 300};
  word 1;
  byte 1, 0;
  word 0, 16185;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (205, "LCH tone curve tool") {
  rect {417, 10, 433, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "LCH Curve";
}

resource 'CNTL' (210, "LCH tone curve settings") {
  rect {415, 104, 433, 300};
  word 1;
  byte 1, 0;
  word 0, 16180;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (201, "LCH gradation tool") {
  rect {437, 10, 453, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Gradation";
}

resource 'CNTL' (206, "LCH gradation settings") {
  rect {435, 104, 453, 300};
  word 1;
  byte 1, 0;
  word 0, 16186;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (202, "LCH color cast tool") {
  rect {457, 10, 473, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Color Cast";
}

resource 'CNTL' (207, "LCH color cast settings") {
  rect {455, 104, 473, 300};
  word 1;
  byte 1, 0;
  word 0, 16187;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (203, "LCH saturation tool") {
  rect {477, 10, 493, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Saturation";
}

resource 'CNTL' (208, "LCH saturation settings") {
  rect {475, 104, 493, 300};
  word 1;
  byte 1, 0;
  word 0, 16188;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (204, "Selective color tool") {
  rect {497, 10, 513, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Selective";
}

resource 'CNTL' (209, "Selective color settings") {
  rect {495, 104, 513, 300};
  word 1;
  byte 1, 0;
  word 0, 16189;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16154, "Dust Removal icon") {
  rect {555, 10, 575, 30};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 32;
  long 0;
  pstring "";
}

// The help tags of the greyed dust-removal controls, one a reason: no
// infrared pass, the image type, descreening, the material, no film holder
// found, jobs edited together that differ.
resource 'STR#' (16158, "Dust removal greyed") {
  strings {
    "Dust removal needs an infrared pass; this scanner has no infrared pass, so these controls stay inactive.",
    "Dust removal cleans grey and color images only; choose a grey or color image type to use it.",
    "Dust removal cannot be used on a descreened job; set Descreen to None to use it.",
    "This scanner removes no dust from originals of this material; dust removal stays off.",
    "Dust removal works only with film in the scanner's film holder, and the last overview found no holder; take an overview with the film in its holder.",
    "The jobs edited together differ in whether they can use dust removal; each keeps its own setting."
  };
}

resource 'CNTL' (16156, "Dust Removal caption") {
  rect {557, 34, 571, 100};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 288;
  long 0;
  pstring "Dust Removal";
}

// Placed 20 pixels right of the tool popups' column: 20 pixels narrower
// than they are, so that it ends where they end, inside the window.
resource 'CNTL' (16155, "Dust Removal") {
  rect {555, 104, 575, 220};
  word 1;
  byte 1, 0;
  word 0, 16174;
  word 400;
  long 0;
  pstring "";
}

resource 'CNTL' (16157, "ACR") {
  rect {581, 10, 599, 200};
  word 0;
  byte 1, 0;
  word 1, 0;
  word 369;
  long 0;
  pstring "Restore Color (ACR)";
}

resource 'CNTL' (178, "Reset") {
  rect {607, 220, 627, 300};
  word 0;
  byte 1, 0;
  word 0, 0;
  word 368;
  long 0;
  pstring "Reset";
}

// Measurement units: items 1 to 5 units 0 to 4, item 6 pixels.
resource 'MENU' (16130, "Measurement unit") {
  word 16130, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Unit";
  pstring "Inches"; byte 0, 0, 0, 0;
  pstring "Centimetres"; byte 0, 0, 0, 0;
  pstring "Millimetres"; byte 0, 0, 0, 0;
  pstring "Points"; byte 0, 0, 0, 0;
  pstring "Picas"; byte 0, 0, 0, 0;
  pstring "Pixels"; byte 0, 0, 0, 0;
  byte 0;
}

// Resolution units: item n is unit n - 1; item 5 asks for a custom screen frequency.
resource 'MENU' (16134, "Resolution unit") {
  word 16134, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Resolution Unit";
  pstring "dpi"; byte 0, 0, 0, 0;
  pstring "lpi"; byte 0, 0, 0, 0;
  pstring "lpi x 1.5"; byte 0, 0, 0, 0;
  pstring "lpi x 2"; byte 0, 0, 0, 0;
  pstring "Custom lpi..."; byte 0, 0, 0, 0;
  byte 0;
}

// Presets of the window's text menus.
resource 'MENU' (16157, "Scan frame presets") {
  word 16157, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Scan Frame";
  pstring "Whole Glass"; byte 0, 0, 0, 0;
  pstring "A4"; byte 0, 0, 0, 0;
  pstring "Letter"; byte 0, 0, 0, 0;
  pstring "4 x 6 in"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16156, "Scaling presets") {
  word 16156, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Scaling";
  pstring "25 %"; byte 0, 0, 0, 0;
  pstring "50 %"; byte 0, 0, 0, 0;
  pstring "100 %"; byte 0, 0, 0, 0;
  pstring "200 %"; byte 0, 0, 0, 0;
  pstring "400 %"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16158, "Output presets") {
  word 16158, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Output";
  pstring "4 x 6 in"; byte 0, 0, 0, 0;
  pstring "5 x 7 in"; byte 0, 0, 0, 0;
  pstring "8 x 10 in"; byte 0, 0, 0, 0;
  byte 0;
}

// The job popup, filled with the job names.
resource 'MENU' (16170, "Jobs") {
  word 16170, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Jobs";
  byte 0;
}

resource 'MENU' (16171, "Resolutions") {
  word 16171, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Resolution";
  pstring "72"; byte 0, 0, 0, 0;
  pstring "150"; byte 0, 0, 0, 0;
  pstring "300"; byte 0, 0, 0, 0;
  pstring "600"; byte 0, 0, 0, 0;
  pstring "1200"; byte 0, 0, 0, 0;
  pstring "2400"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16172, "Scanner profiles") {
  word 16172, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Profile";
  pstring "Scanner Default"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16174, "Dust Removal") {
  word 16174, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Dust Removal";
  pstring "Off"; byte 0, 0, 0, 0;
  pstring "Normal"; byte 0, 0, 0, 0;
  pstring "Fine"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16175, "Sampling") {
  word 16175, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Sampling";
  pstring "1x"; byte 0, 0, 0, 0;
  pstring "2x"; byte 0, 0, 0, 0;
  pstring "4x"; byte 0, 0, 0, 0;
  pstring "8x"; byte 0, 0, 0, 0;
  pstring "16x"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16173, "Film types") {
  word 16173, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Film Type";
  pstring "None"; byte 0, 0, 0, 0;
  pstring "Choose..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16176, "Image categories") {
  word 16176, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Category";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

// The saved-settings popups, one menu each (the classic and the LCH tone
// curve share theirs): the default, the automatic correction second in
// the tools that have one (the filter popup gets the image filters after
// the default at set-up), the stored presets and the user's own settings
// where their placeholders stand, the custom item three before the last,
// then storing and removing.
resource 'MENU' (16178, "Density range settings") {
  word 16178, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16179, "White and black points settings") {
  word 16179, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16180, "Tone curve settings") {
  word 16180, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16181, "Brightness and contrast settings") {
  word 16181, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16182, "Color correction settings") {
  word 16182, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16183, "Filter settings") {
  word 16183, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16184, "Descreen settings") {
  word 16184, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16185, "LCH white and black points settings") {
  word 16185, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16186, "LCH gradation settings") {
  word 16186, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16187, "LCH color cast settings") {
  word 16187, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Automatic"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16188, "LCH saturation settings") {
  word 16188, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16189, "Selective color settings") {
  word 16189, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Settings";
  pstring "Default"; byte 0, 0, 0, 0;
  pstring "Presets:"; byte 0, 0, 0, 0;
  pstring "Your Settings:"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Custom"; byte 0, 0, 0, 0;
  pstring "-"; byte 0, 0, 0, 0;
  pstring "Save Settings..."; byte 0, 0, 0, 0;
  pstring "Remove Settings..."; byte 0, 0, 0, 0;
  byte 0;
}

// The rotation chooser shown below the rotation button: the four angles,
// then the same mirrored.
resource 'DLOG' (150, "Rotation") {
  rect {0, 0, 62, 234};
  word 1;
  byte 0, 0, 0, 0;
  long 0;
  word 150;
  pstring "";
}

resource 'DITL' (150, "Rotation") {
  array word -1 {
    { fill 4; rect {6, 6, 28, 58}; byte 4; pstring "0°"; align 2; }            // 1
    { fill 4; rect {6, 62, 28, 114}; byte 4; pstring "90°"; align 2; }          // 2
    { fill 4; rect {6, 118, 28, 170}; byte 4; pstring "180°"; align 2; }        // 3
    { fill 4; rect {6, 174, 28, 228}; byte 4; pstring "270°"; align 2; }       // 4
    { fill 4; rect {34, 6, 56, 58}; byte 4; pstring "0° M"; align 2; }        // 5: mirrored
    { fill 4; rect {34, 62, 56, 114}; byte 4; pstring "90° M"; align 2; }       // 6
    { fill 4; rect {34, 118, 56, 170}; byte 4; pstring "180° M"; align 2; }     // 7
    { fill 4; rect {34, 174, 56, 228}; byte 4; pstring "270° M"; align 2; }    // 8
  };
}

// The numeric fields named in the message about a value out of range, in
// the order resolution, frame width and height, output width and height,
// scaling; and the units of their ranges: 1 dpi, 2 percent, 3 to 7 the
// measurement units (inch, cm, mm, point, pica), 8 pixels, 9 lpi.
resource 'STR#' (16128, "Settings field names") {
  strings {
    "The resolution", "The scan frame's width", "The scan frame's height", "The output width",
    "The output height", "The scaling"
  };
}
resource 'STR#' (16129, "Settings field units") {
  strings { "dpi", "%", "in", "cm", "mm", "pt", "pc", "pixels", "lpi" };
}
