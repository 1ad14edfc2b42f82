// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's dropper tool: a dropper with an empty tip.
// On a light blue plate: the tool is chosen.
resource 'icns' (1, "PW_Tools_DropperDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "pppppppppppp##pp"
      "ppppppppppp####p"
      "pppppppppp#####p"
      "ppppppppp#####pp"
      "pppppppp#w###ppp"
      "ppppppp#www#pppp"
      "pppppp#www#ppppp"
      "ppppp#www#pppppp"
      "pppp#www#ppppppp"
      "ppp#www#pppppppp"
      "pp#www#ppppppppp"
      "pp#ww#pppppppppp"
      "p#p##ppppppppppp"
      "p#pppppppppppppp"
      ".pppppppppppppp."
    };
  };
}
