// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's blue channel: a blue disc.
resource 'icns' (1, "AIC_FilmTableBlueUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x4060E0;
      "................"
      "................"
      "......####......"
      "....##oooo##...."
      "...#oooooooo#..."
      "...#oooooooo#..."
      "..#oooooooooo#.."
      "..#oooooooooo#.."
      "..#oooooooooo#.."
      "..#oooooooooo#.."
      "...#oooooooo#..."
      "...#oooooooo#..."
      "....##oooo##...."
      "......####......"
      "................"
      "................"
    };
  };
}
