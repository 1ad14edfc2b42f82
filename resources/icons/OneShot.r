// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot colour-cast button: a grey dropper marked 1.
resource 'icns' (1, "OneShot") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour '1' 0x303034;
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
      "...#ooo#...1...."
      "..#ooo#...11...."
      "..#oo#.....1...."
      ".#.##......1...."
      ".#........111..."
      "................"
    };
  };
}
