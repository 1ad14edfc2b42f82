// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow dropper: a dropper filled with black.
resource 'icns' (1, "AIC_Tools_DRangeMaxUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x000000;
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
