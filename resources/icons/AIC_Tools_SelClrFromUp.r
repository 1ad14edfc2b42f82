// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's from-dropper: picks the colour to change (an arrow out of the dropper).
resource 'icns' (1, "AIC_Tools_SelClrFromUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0xD04040;
      colour 'r' 0x303034;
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
      "...#ooo#...r...."
      "..#ooo#....rr..."
      "..#oo#...rrrrr.."
      ".#.##......rr..."
      ".#.........r...."
      "................"
    };
  };
}
