// SPDX-License-Identifier: GPL-3.0-or-later
// The highlight dropper: a dropper filled with white.
resource 'icns' (1, "AIC_Tools_DRangeMinUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0xFFFFFF;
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
