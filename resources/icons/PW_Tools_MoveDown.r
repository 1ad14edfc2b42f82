// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's hand tool: four arrows from the centre.
// On a light blue plate: the tool is chosen.
resource 'icns' (1, "PW_Tools_MoveDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "ppppppp##ppppppp"
      "pppppp####pppppp"
      "ppppp######ppppp"
      "ppppppp##ppppppp"
      "ppp#ppp##ppp#ppp"
      "pp##ppp##ppp##pp"
      "p##############p"
      "p##############p"
      "pp##ppp##ppp##pp"
      "ppp#ppp##ppp#ppp"
      "ppppppp##ppppppp"
      "ppppp######ppppp"
      "pppppp####pppppp"
      "ppppppp##ppppppp"
      ".pppppppppppppp."
    };
  };
}
