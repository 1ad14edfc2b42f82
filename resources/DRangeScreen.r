// SPDX-License-Identifier: GPL-3.0-or-later
// The density-range screen: its item list (placed relative to the tool
// dialog's anchor item), the drawn controls' panes, the channel menus, the
// indicator icons, the spectrum's ramp and the DMin-range colors.

resource 'DITL' (16530, "Density range") {
  array word -1 {
    { fill 4; rect {0, 0, 144, 258}; byte 7; byte 2; word 16540; align 2; }                 // 1: histogram
    { fill 4; rect {0, 290, 16, 420}; byte 5; pstring "All channels"; align 2; }            // 2
    { fill 4; rect {20, 290, 36, 420}; byte 5; pstring "Per channel"; align 2; }            // 3
    { fill 4; rect {44, 290, 64, 420}; byte 7; byte 2; word 16542; align 2; }                // 4: channels
    { fill 4; rect {190, 80, 206, 160}; byte 8; pstring ""; align 2; }                      // 5: density read-out
    { fill 4; rect {146, -7, 162, 264}; byte 7; byte 2; word 16541; align 2; }               // 6: indicators
    { fill 4; rect {166, 1, 180, 257}; byte 7; byte 2; word 16544; align 2; }                // 7: spectrum
    { fill 4; rect {80, 340, 96, 420}; byte 16; pstring ""; align 2; }                      // 8: DMax
    { fill 4; rect {110, 340, 126, 420}; byte 16; pstring ""; align 2; }                    // 9: DMin
    { fill 4; rect {0, 0, 24, 28}; byte 7; byte 2; word 16500; align 2; }                       // 10: pickers,
    { fill 4; rect {0, 28, 24, 56}; byte 7; byte 2; word 16500; align 2; }                     // 11: placed by the screen
    { fill 4; rect {140, 290, 156, 420}; byte 5; pstring "Automatic"; align 2; }            // 12
    { fill 4; rect {44, 430, 60, 500}; byte 8; pstring "Channel"; align 2; }                // 13
    { fill 4; rect {44, 290, 64, 420}; byte 7; byte 2; word 16543; align 2; }                // 14: master
    { fill 4; rect {80, 290, 96, 336}; byte 8; pstring "DMax:"; align 2; }                  // 15
    { fill 4; rect {110, 290, 126, 336}; byte 8; pstring "DMin:"; align 2; }                // 16
    { fill 4; rect {190, 0, 206, 76}; byte 8; pstring "Density:"; align 2; }                // 17
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                           // 18
    { fill 4; rect {0, 0, 0, 0}; byte 136; pstring ""; align 2; }                           // 19
  };
}

// User panes: the value word holds the features the drawn control may use
// (0x20 tracking, 0x08 idle).
resource 'CNTL' (16540, "Density-range histogram") {
  rect {0, 0, 144, 258}; word 0x28; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16541, "Density-range indicators") {
  rect {146, -7, 162, 264}; word 0x20; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16544, "Density-range spectrum") {
  rect {166, 1, 180, 257}; word 0; byte 1, 0; word 0, 0; word 256; long 0; pstring "";
}
resource 'CNTL' (16542, "Density-range channels") {
  rect {44, 290, 64, 420}; word 0; byte 1, 0; word 0, 16542; word 400; long 0; pstring "";
}
resource 'CNTL' (16543, "Density-range master") {
  rect {44, 290, 64, 420}; word 0; byte 1, 0; word 0, 16543; word 400; long 0; pstring "";
}

resource 'MENU' (16542, "Channels") {
  word 16542, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Channels";
  pstring "Red"; byte 0, 0, 0, 0;
  pstring "Green"; byte 0, 0, 0, 0;
  pstring "Blue"; byte 0, 0, 0, 0;
  byte 0;
}

resource 'MENU' (16543, "Master") {
  word 16543, 0, 0, 0;
  fill 2;
  long 0xFFFFFFFF;
  pstring "Master";
  pstring "RGB"; byte 0, 0, 0, 0;
  byte 0;
}

// The DMin-range band's color per channel (red, green, blue words).
resource 'rgb ' (16500, "Master DMin range") { word 52000, 52000, 52000; }
resource 'rgb ' (16501, "Red DMin range") { word 65535, 52000, 52000; }
resource 'rgb ' (16502, "Green DMin range") { word 52000, 65535, 52000; }
resource 'rgb ' (16503, "Blue DMin range") { word 52000, 52000, 65535; }

// The indicators: DMax (16500) black; DMin white, red, green, blue by channel.
resource 'cicn' (16500, "DMax") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 0, 0, 0;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16501, "DMin") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 65535, 65535, 65535;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16502, "DMin red") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 65535, 0, 0;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16503, "DMin green") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 0, 65535, 0;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

resource 'cicn' (16504, "DMin blue") {
  long 0; word 0x8008; rect {0, 0, 8, 16}; word 0, 0; long 0, 0x00480000, 0x00480000;
  word 0, 4, 1, 4; long 0, 0, 0;            // pixel map: 8 bytes a row, 4 bits a pixel
  long 0; word 2; rect {0, 0, 8, 16};       // mask
  long 0; word 2; rect {0, 0, 8, 16};       // bit map
  long 0;
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // mask
  word 0x0180, 0x03C0, 0x07E0, 0x0FF0, 0x1FF8, 0x3FFC, 0x7FFE, 0xFFFF;  // bit map
  long 0; word 0, 2;                         // color table: 3 entries
  word 0, 65535, 65535, 65535;
  word 1, 0, 0, 65535;
  word 2, 0, 0, 0;
  hex "00 00 00 02 20 00 00 00";
  hex "00 00 00 21 12 00 00 00";
  hex "00 00 02 11 11 20 00 00";
  hex "00 00 21 11 11 12 00 00";
  hex "00 02 11 11 11 11 20 00";
  hex "00 21 11 11 11 11 12 00";
  hex "02 11 11 11 11 11 11 20";
  hex "22 22 22 22 22 22 22 22";
}

// The spectrum's ramp: 128 grey bands of 2 pixels, black to white (picture
// version 2: 0x001A foreground color, 0x0031 paint rectangle, 0x00FF end).
resource 'PICT' (16500, "Density-range ramp") {
  word 0;
  rect {0, 0, 16, 256};
  hex "0011 02FF 0C00 FFFE 0000 0048 0000 0048 0000 0000 0000 0010 0100 0000 0000";
  hex "001A"; word 0, 0, 0; hex "0031"; rect {0, 0, 16, 2};
  hex "001A"; word 516, 516, 516; hex "0031"; rect {0, 2, 16, 4};
  hex "001A"; word 1032, 1032, 1032; hex "0031"; rect {0, 4, 16, 6};
  hex "001A"; word 1548, 1548, 1548; hex "0031"; rect {0, 6, 16, 8};
  hex "001A"; word 2064, 2064, 2064; hex "0031"; rect {0, 8, 16, 10};
  hex "001A"; word 2580, 2580, 2580; hex "0031"; rect {0, 10, 16, 12};
  hex "001A"; word 3096, 3096, 3096; hex "0031"; rect {0, 12, 16, 14};
  hex "001A"; word 3612, 3612, 3612; hex "0031"; rect {0, 14, 16, 16};
  hex "001A"; word 4128, 4128, 4128; hex "0031"; rect {0, 16, 16, 18};
  hex "001A"; word 4644, 4644, 4644; hex "0031"; rect {0, 18, 16, 20};
  hex "001A"; word 5160, 5160, 5160; hex "0031"; rect {0, 20, 16, 22};
  hex "001A"; word 5676, 5676, 5676; hex "0031"; rect {0, 22, 16, 24};
  hex "001A"; word 6192, 6192, 6192; hex "0031"; rect {0, 24, 16, 26};
  hex "001A"; word 6708, 6708, 6708; hex "0031"; rect {0, 26, 16, 28};
  hex "001A"; word 7224, 7224, 7224; hex "0031"; rect {0, 28, 16, 30};
  hex "001A"; word 7740, 7740, 7740; hex "0031"; rect {0, 30, 16, 32};
  hex "001A"; word 8256, 8256, 8256; hex "0031"; rect {0, 32, 16, 34};
  hex "001A"; word 8772, 8772, 8772; hex "0031"; rect {0, 34, 16, 36};
  hex "001A"; word 9288, 9288, 9288; hex "0031"; rect {0, 36, 16, 38};
  hex "001A"; word 9804, 9804, 9804; hex "0031"; rect {0, 38, 16, 40};
  hex "001A"; word 10320, 10320, 10320; hex "0031"; rect {0, 40, 16, 42};
  hex "001A"; word 10836, 10836, 10836; hex "0031"; rect {0, 42, 16, 44};
  hex "001A"; word 11353, 11353, 11353; hex "0031"; rect {0, 44, 16, 46};
  hex "001A"; word 11869, 11869, 11869; hex "0031"; rect {0, 46, 16, 48};
  hex "001A"; word 12385, 12385, 12385; hex "0031"; rect {0, 48, 16, 50};
  hex "001A"; word 12901, 12901, 12901; hex "0031"; rect {0, 50, 16, 52};
  hex "001A"; word 13417, 13417, 13417; hex "0031"; rect {0, 52, 16, 54};
  hex "001A"; word 13933, 13933, 13933; hex "0031"; rect {0, 54, 16, 56};
  hex "001A"; word 14449, 14449, 14449; hex "0031"; rect {0, 56, 16, 58};
  hex "001A"; word 14965, 14965, 14965; hex "0031"; rect {0, 58, 16, 60};
  hex "001A"; word 15481, 15481, 15481; hex "0031"; rect {0, 60, 16, 62};
  hex "001A"; word 15997, 15997, 15997; hex "0031"; rect {0, 62, 16, 64};
  hex "001A"; word 16513, 16513, 16513; hex "0031"; rect {0, 64, 16, 66};
  hex "001A"; word 17029, 17029, 17029; hex "0031"; rect {0, 66, 16, 68};
  hex "001A"; word 17545, 17545, 17545; hex "0031"; rect {0, 68, 16, 70};
  hex "001A"; word 18061, 18061, 18061; hex "0031"; rect {0, 70, 16, 72};
  hex "001A"; word 18577, 18577, 18577; hex "0031"; rect {0, 72, 16, 74};
  hex "001A"; word 19093, 19093, 19093; hex "0031"; rect {0, 74, 16, 76};
  hex "001A"; word 19609, 19609, 19609; hex "0031"; rect {0, 76, 16, 78};
  hex "001A"; word 20125, 20125, 20125; hex "0031"; rect {0, 78, 16, 80};
  hex "001A"; word 20641, 20641, 20641; hex "0031"; rect {0, 80, 16, 82};
  hex "001A"; word 21157, 21157, 21157; hex "0031"; rect {0, 82, 16, 84};
  hex "001A"; word 21673, 21673, 21673; hex "0031"; rect {0, 84, 16, 86};
  hex "001A"; word 22189, 22189, 22189; hex "0031"; rect {0, 86, 16, 88};
  hex "001A"; word 22705, 22705, 22705; hex "0031"; rect {0, 88, 16, 90};
  hex "001A"; word 23221, 23221, 23221; hex "0031"; rect {0, 90, 16, 92};
  hex "001A"; word 23737, 23737, 23737; hex "0031"; rect {0, 92, 16, 94};
  hex "001A"; word 24253, 24253, 24253; hex "0031"; rect {0, 94, 16, 96};
  hex "001A"; word 24769, 24769, 24769; hex "0031"; rect {0, 96, 16, 98};
  hex "001A"; word 25285, 25285, 25285; hex "0031"; rect {0, 98, 16, 100};
  hex "001A"; word 25801, 25801, 25801; hex "0031"; rect {0, 100, 16, 102};
  hex "001A"; word 26317, 26317, 26317; hex "0031"; rect {0, 102, 16, 104};
  hex "001A"; word 26833, 26833, 26833; hex "0031"; rect {0, 104, 16, 106};
  hex "001A"; word 27349, 27349, 27349; hex "0031"; rect {0, 106, 16, 108};
  hex "001A"; word 27865, 27865, 27865; hex "0031"; rect {0, 108, 16, 110};
  hex "001A"; word 28381, 28381, 28381; hex "0031"; rect {0, 110, 16, 112};
  hex "001A"; word 28897, 28897, 28897; hex "0031"; rect {0, 112, 16, 114};
  hex "001A"; word 29413, 29413, 29413; hex "0031"; rect {0, 114, 16, 116};
  hex "001A"; word 29929, 29929, 29929; hex "0031"; rect {0, 116, 16, 118};
  hex "001A"; word 30445, 30445, 30445; hex "0031"; rect {0, 118, 16, 120};
  hex "001A"; word 30961, 30961, 30961; hex "0031"; rect {0, 120, 16, 122};
  hex "001A"; word 31477, 31477, 31477; hex "0031"; rect {0, 122, 16, 124};
  hex "001A"; word 31993, 31993, 31993; hex "0031"; rect {0, 124, 16, 126};
  hex "001A"; word 32509, 32509, 32509; hex "0031"; rect {0, 126, 16, 128};
  hex "001A"; word 33026, 33026, 33026; hex "0031"; rect {0, 128, 16, 130};
  hex "001A"; word 33542, 33542, 33542; hex "0031"; rect {0, 130, 16, 132};
  hex "001A"; word 34058, 34058, 34058; hex "0031"; rect {0, 132, 16, 134};
  hex "001A"; word 34574, 34574, 34574; hex "0031"; rect {0, 134, 16, 136};
  hex "001A"; word 35090, 35090, 35090; hex "0031"; rect {0, 136, 16, 138};
  hex "001A"; word 35606, 35606, 35606; hex "0031"; rect {0, 138, 16, 140};
  hex "001A"; word 36122, 36122, 36122; hex "0031"; rect {0, 140, 16, 142};
  hex "001A"; word 36638, 36638, 36638; hex "0031"; rect {0, 142, 16, 144};
  hex "001A"; word 37154, 37154, 37154; hex "0031"; rect {0, 144, 16, 146};
  hex "001A"; word 37670, 37670, 37670; hex "0031"; rect {0, 146, 16, 148};
  hex "001A"; word 38186, 38186, 38186; hex "0031"; rect {0, 148, 16, 150};
  hex "001A"; word 38702, 38702, 38702; hex "0031"; rect {0, 150, 16, 152};
  hex "001A"; word 39218, 39218, 39218; hex "0031"; rect {0, 152, 16, 154};
  hex "001A"; word 39734, 39734, 39734; hex "0031"; rect {0, 154, 16, 156};
  hex "001A"; word 40250, 40250, 40250; hex "0031"; rect {0, 156, 16, 158};
  hex "001A"; word 40766, 40766, 40766; hex "0031"; rect {0, 158, 16, 160};
  hex "001A"; word 41282, 41282, 41282; hex "0031"; rect {0, 160, 16, 162};
  hex "001A"; word 41798, 41798, 41798; hex "0031"; rect {0, 162, 16, 164};
  hex "001A"; word 42314, 42314, 42314; hex "0031"; rect {0, 164, 16, 166};
  hex "001A"; word 42830, 42830, 42830; hex "0031"; rect {0, 166, 16, 168};
  hex "001A"; word 43346, 43346, 43346; hex "0031"; rect {0, 168, 16, 170};
  hex "001A"; word 43862, 43862, 43862; hex "0031"; rect {0, 170, 16, 172};
  hex "001A"; word 44378, 44378, 44378; hex "0031"; rect {0, 172, 16, 174};
  hex "001A"; word 44894, 44894, 44894; hex "0031"; rect {0, 174, 16, 176};
  hex "001A"; word 45410, 45410, 45410; hex "0031"; rect {0, 176, 16, 178};
  hex "001A"; word 45926, 45926, 45926; hex "0031"; rect {0, 178, 16, 180};
  hex "001A"; word 46442, 46442, 46442; hex "0031"; rect {0, 180, 16, 182};
  hex "001A"; word 46958, 46958, 46958; hex "0031"; rect {0, 182, 16, 184};
  hex "001A"; word 47474, 47474, 47474; hex "0031"; rect {0, 184, 16, 186};
  hex "001A"; word 47990, 47990, 47990; hex "0031"; rect {0, 186, 16, 188};
  hex "001A"; word 48506, 48506, 48506; hex "0031"; rect {0, 188, 16, 190};
  hex "001A"; word 49022, 49022, 49022; hex "0031"; rect {0, 190, 16, 192};
  hex "001A"; word 49538, 49538, 49538; hex "0031"; rect {0, 192, 16, 194};
  hex "001A"; word 50054, 50054, 50054; hex "0031"; rect {0, 194, 16, 196};
  hex "001A"; word 50570, 50570, 50570; hex "0031"; rect {0, 196, 16, 198};
  hex "001A"; word 51086, 51086, 51086; hex "0031"; rect {0, 198, 16, 200};
  hex "001A"; word 51602, 51602, 51602; hex "0031"; rect {0, 200, 16, 202};
  hex "001A"; word 52118, 52118, 52118; hex "0031"; rect {0, 202, 16, 204};
  hex "001A"; word 52634, 52634, 52634; hex "0031"; rect {0, 204, 16, 206};
  hex "001A"; word 53150, 53150, 53150; hex "0031"; rect {0, 206, 16, 208};
  hex "001A"; word 53666, 53666, 53666; hex "0031"; rect {0, 208, 16, 210};
  hex "001A"; word 54182, 54182, 54182; hex "0031"; rect {0, 210, 16, 212};
  hex "001A"; word 54699, 54699, 54699; hex "0031"; rect {0, 212, 16, 214};
  hex "001A"; word 55215, 55215, 55215; hex "0031"; rect {0, 214, 16, 216};
  hex "001A"; word 55731, 55731, 55731; hex "0031"; rect {0, 216, 16, 218};
  hex "001A"; word 56247, 56247, 56247; hex "0031"; rect {0, 218, 16, 220};
  hex "001A"; word 56763, 56763, 56763; hex "0031"; rect {0, 220, 16, 222};
  hex "001A"; word 57279, 57279, 57279; hex "0031"; rect {0, 222, 16, 224};
  hex "001A"; word 57795, 57795, 57795; hex "0031"; rect {0, 224, 16, 226};
  hex "001A"; word 58311, 58311, 58311; hex "0031"; rect {0, 226, 16, 228};
  hex "001A"; word 58827, 58827, 58827; hex "0031"; rect {0, 228, 16, 230};
  hex "001A"; word 59343, 59343, 59343; hex "0031"; rect {0, 230, 16, 232};
  hex "001A"; word 59859, 59859, 59859; hex "0031"; rect {0, 232, 16, 234};
  hex "001A"; word 60375, 60375, 60375; hex "0031"; rect {0, 234, 16, 236};
  hex "001A"; word 60891, 60891, 60891; hex "0031"; rect {0, 236, 16, 238};
  hex "001A"; word 61407, 61407, 61407; hex "0031"; rect {0, 238, 16, 240};
  hex "001A"; word 61923, 61923, 61923; hex "0031"; rect {0, 240, 16, 242};
  hex "001A"; word 62439, 62439, 62439; hex "0031"; rect {0, 242, 16, 244};
  hex "001A"; word 62955, 62955, 62955; hex "0031"; rect {0, 244, 16, 246};
  hex "001A"; word 63471, 63471, 63471; hex "0031"; rect {0, 246, 16, 248};
  hex "001A"; word 63987, 63987, 63987; hex "0031"; rect {0, 248, 16, 250};
  hex "001A"; word 64503, 64503, 64503; hex "0031"; rect {0, 250, 16, 252};
  hex "001A"; word 65019, 65019, 65019; hex "0031"; rect {0, 252, 16, 254};
  hex "001A"; word 65535, 65535, 65535; hex "0031"; rect {0, 254, 16, 256};
  hex "00FF";
}
