// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-cast dropper: a dropper filled with neutral grey.
resource 'icns' (1, "AIC_Tools_ColorCastUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x8C8C8C;
      "................"
      "............##.."
      "...........####."
      "..........#####."
      ".........#####.."
      "........#o###..."
      ".......#ooo#...."
      "......#ooo#....."
      ".....#ooo#......"
      "....#ooo#......."
      "...#ooo#........"
      "..#ooo#........."
      "..#oo#.........."
      ".#.##..........."
      ".#.............."
      "................"
    };
  };
}
