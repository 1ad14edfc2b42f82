// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's to-dropper: picks the colour it becomes (a swatch beside the dropper).
resource 'icns' (1, "AIC_Tools_SelClrToUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x3070D0;
      colour 's' 0x3070D0;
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
      "...#ooo#.#####.."
      "..#ooo#..#sss#.."
      "..#oo#...#sss#.."
      ".#.##....#sss#.."
      ".#.......#####.."
      "................"
    };
  };
}
