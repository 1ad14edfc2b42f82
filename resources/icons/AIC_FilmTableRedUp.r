// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's red channel: a red disc.
resource 'icns' (1, "AIC_FilmTableRedUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0xE04040;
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
