// SPDX-License-Identifier: GPL-3.0-or-later
// The colour list's remove button: a waste basket.
resource 'icns' (1, "AIC_Tools_ClrListDel") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'w' 0xE8E8E8;
      "................"
      "......####......"
      "..############.."
      "..#wwwwwwwwww#.."
      "..############.."
      "...#wwwwwwww#..."
      "...#ww#ww#ww#..."
      "...#ww#ww#ww#..."
      "...#ww#ww#ww#..."
      "...#ww#ww#ww#..."
      "...#ww#ww#ww#..."
      "...#ww#ww#ww#..."
      "...#wwwwwwww#..."
      "....########...."
      "................"
      "................"
    };
  };
}
