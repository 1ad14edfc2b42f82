// SPDX-License-Identifier: GPL-3.0-or-later
// The curve's zoom tool: a magnifier with a plus.
resource 'icns' (1, "AIC_CurveZoomUp") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'w' 0xFFFFFF;
      "................"
      "....#####......."
      "...#wwwww#......"
      "..#wwwwwww#....."
      "..#www#www#....."
      "..#w#####w#....."
      "..#www#www#....."
      "..#wwwwwww#....."
      "...#wwwww#......"
      "....######......"
      "........###....."
      ".........###...."
      "..........###..."
      "...........###.."
      "............##.."
      "................"
    };
  };
}
