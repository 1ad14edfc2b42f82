// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's range dropper: widens or narrows the range (plus and minus).
resource 'icns' (1, "AIC_Tools_SelClrRangeUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour '+' 0x303034;
      colour 'o' 0x40A040;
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
      "...#ooo#...+...."
      "..#ooo#...+++..."
      "..#oo#.....+...."
      ".#.##..........."
      ".#........+++..."
      "................"
    };
  };
}
