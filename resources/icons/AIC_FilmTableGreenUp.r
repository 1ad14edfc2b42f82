// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's green channel: a green disc.
resource 'icns' (1, "AIC_FilmTableGreenUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x40B040;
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
