// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's focus tool: a frame with a cross at its centre.
// On a light blue plate: the tool is chosen.
resource 'icns' (1, "PW_Tools_AFFrameDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "p####pppppp####p"
      "p#pppppppppppp#p"
      "p#pppppppppppp#p"
      "p#ppppp##ppppp#p"
      "pppppppppppppppp"
      "ppppppp##ppppppp"
      "pppp########pppp"
      "pppp########pppp"
      "ppppppp##ppppppp"
      "pppppppppppppppp"
      "p#ppppp##ppppp#p"
      "p#pppppppppppp#p"
      "p#pppppppppppp#p"
      "p####pppppp####p"
      ".pppppppppppppp."
    };
  };
}
