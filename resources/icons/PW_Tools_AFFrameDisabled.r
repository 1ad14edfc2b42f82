// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's focus tool: a frame with a cross at its centre.
// In grey: focusing is off for the material.
resource 'icns' (1, "PW_Tools_AFFrameDisabled") {
  iconfamily {
    icon 16 {
      colour '#' 0xA0A0A4;
      colour 'w' 0xFFFFFF;
      "................"
      ".####......####."
      ".#............#."
      ".#............#."
      ".#.....##.....#."
      "................"
      ".......##......."
      "....########...."
      "....########...."
      ".......##......."
      "................"
      ".#.....##.....#."
      ".#............#."
      ".#............#."
      ".####......####."
      "................"
    };
  };
}
