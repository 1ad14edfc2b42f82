// SPDX-License-Identifier: GPL-3.0-or-later
// The colour list's new-entry button: a page with a green plus.
resource 'icns' (1, "AIC_Tools_ClrListNew") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'g' 0x2E9E3E;
      colour 'w' 0xFFFFFF;
      "................"
      "..#######......."
      "..#wwwww##......"
      "..#wwwww#w#....."
      "..#wwwww####...."
      "..#wwwwwwww#...."
      "..#wwwwwwww#...."
      "..#wwwwwwwg#...."
      "..#wwwwwwggg...."
      "..#wwwwwwggg...."
      "..#wwwgggggggg.."
      "..#wwwgggggggg.."
      "..#wwwwwwggg...."
      "..#######ggg...."
      ".........ggg...."
      "................"
    };
  };
}
