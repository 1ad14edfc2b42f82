// SPDX-License-Identifier: GPL-3.0-or-later
// The engine bundle's resources: model codes, engine information, the
// capability tables and defaults, the configuration record and the names of
// the preference folder and file.

resource 'Zpqx' (128) { word 0x00B5; }   // film-lid model code
resource 'KVMA' (128) { word 0x00B6; }   // adapter model code

resource 'SEif' (0) {
  cstring[32] "Scanner Engine R26QT";      // engine identification
  long 100;                                // engine version in hundredths (1.00)
  word 0x00B4;                             // model code: product low byte, INQUIRY byte 36
  word 0x0100;                             // lowest firmware revision accepted
  word 0;                                  // flags
  word 0;
}

// Default exposure sets (flatbed, feeder, transparency, negative): master,
// red, green, blue in the unit of the exposure table, percent added to the
// scanner's gain, so 0 leaves a channel as the scanner reads it. The
// transparency unit's lamp is balanced: slides take no gain of their own.
resource 'nRct' (16002) {
  array word {
    { word 0, 0, 0, 0; }
    { word 0, 10, 0, -5; }
    { word 0, 0, 0, 0; }
    { word 0, -10, 0, 10; }
  };
}
// Value tables: minimum, maximum, number of values; the second entry ends each.
resource 'nRct' (16003) { array word { { word -100, 100, 201, 0; } { word 0, 0, 0, 0; } }; }  // exposure
resource 'nRct' (16004) { array word { { word 50, 3200, 3151, 0; } { word 0, 0, 0, 0; } }; }  // resolution
resource 'nRct' (16005) { array word { { word -100, 100, 201, 0; } { word 0, 0, 0, 0; } }; }  // brightness
resource 'nRct' (16006) { array word { { word 0, 255, 256, 0; } { word 0, 0, 0, 0; } }; }      // threshold
resource 'nRct' (16007) { array word { { word -100, 100, 201, 0; } { word 0, 0, 0, 0; } }; }  // contrast
resource 'nRct' (16008) { array word { { word -100, 100, 201, 0; } { word 0, 0, 0, 0; } }; }  // offset
resource 'nRct' (16009) { array word { { word 0, 128, 255, 0; } }; }    // shadow, midtone, highlight in
resource 'nRct' (16010) { array word { { word 0, 128, 255, 0; } }; }    // and out
resource 'nRct' (16011) { array word { { word 1, 0, 0, 0; } }; }        // default image attributes

// Defaults: brightness, contrast, exposure, dither pattern, offset, speed,
// resolution, threshold, exposure mode, bit depth, backtrack, source, lens,
// shading, gamma extend, old SCSI manager, fewer shading lines, lamp
// stability test, raw data.
resource 'DEFV' (128) { word 0, 0, 0, 5, 0, 0, 300, 128, 0, 8, 0, 1, 0, 1, 0, 0, 0, 1, 0; }
resource 'SHAD' (128) { word 68, 34, 16, 0, 0; }
resource 'SEcf' (16003) { hex "01 00 00 00 00 00 00 00 00 00"; }

resource 'STR#' (16003) {
  strings { "Scanner Engine R26QT", "Engine R26QT Preferences" };
}
