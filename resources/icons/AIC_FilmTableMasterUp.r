// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's master channel: a disc of red, green and blue.
resource 'icns' (1, "AIC_FilmTableMasterUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'b' 0x4060E0;
      colour 'g' 0x40B040;
      colour 'r' 0xE04040;
      "................"
      "................"
      "......####......"
      "....##rrrr##...."
      "...#rrrrrrrr#..."
      "...#rrrrrrrr#..."
      "..#rrrrrrrrrr#.."
      "..#gggggbbbbb#.."
      "..#gggggbbbbb#.."
      "..#gggggbbbbb#.."
      "...#ggggbbbb#..."
      "...#ggggbbbb#..."
      "....##ggbb##...."
      "......####......"
      "................"
      "................"
    };
  };
}
