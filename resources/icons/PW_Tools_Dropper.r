// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's dropper tool: a dropper with an empty tip.
resource 'icns' (1, "PW_Tools_Dropper") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'w' 0xFFFFFF;
      "................"
      "............##.."
      "...........####."
      "..........#####."
      ".........#####.."
      "........#w###..."
      ".......#www#...."
      "......#www#....."
      ".....#www#......"
      "....#www#......."
      "...#www#........"
      "..#www#........."
      "..#ww#.........."
      ".#.##..........."
      ".#.............."
      "................"
    };
  };
}
