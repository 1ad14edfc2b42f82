// SPDX-License-Identifier: GPL-3.0-or-later
// The curve's pan tool: an open hand.
resource 'icns' (1, "AIC_CurvePaneUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'w' 0xF4D9B4;
      "................"
      "......##........"
      "...##.#w#.##...."
      "..#ww##w##w#...."
      "..#ww#ww#ww#...."
      "...#ww#w#ww#.##."
      "...#ww#w#w#w#w#."
      "...#wwwwwwww#w#."
      ".##.#wwwwwwwww#."
      "#ww##wwwwwwwww#."
      "#wwwwwwwwwwwww#."
      ".#wwwwwwwwwww#.."
      "..#wwwwwwwwww#.."
      "...#wwwwwwww#..."
      "....#wwwwww#...."
      "................"
    };
  };
}
