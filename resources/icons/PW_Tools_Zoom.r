// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's zoom tool: a magnifier.
resource 'icns' (1, "PW_Tools_Zoom") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'w' 0xFFFFFF;
      "................"
      "....#####......."
      "...#wwwww#......"
      "..#wwwwwww#....."
      "..#wwwwwww#....."
      "..#wwwwwww#....."
      "..#wwwwwww#....."
      "..#wwwwwww#....."
      "...#wwwww#......"
      "....######......"
      "........###....."
      ".........###...."
      "..........###..."
      "...........###.."
      "............##.."
      "................"
    };
  };
}
