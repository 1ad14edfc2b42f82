// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's master channel: a disc of red, green and blue.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_FilmTableMasterDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'b' 0x4060E0;
      colour 'g' 0x40B040;
      colour 'p' 0xB4CDEF;
      colour 'r' 0xE04040;
      ".pppppppppppppp."
      "pppppppppppppppp"
      "pppppp####pppppp"
      "pppp##rrrr##pppp"
      "ppp#rrrrrrrr#ppp"
      "ppp#rrrrrrrr#ppp"
      "pp#rrrrrrrrrr#pp"
      "pp#gggggbbbbb#pp"
      "pp#gggggbbbbb#pp"
      "pp#gggggbbbbb#pp"
      "ppp#ggggbbbb#ppp"
      "ppp#ggggbbbb#ppp"
      "pppp##ggbb##pppp"
      "pppppp####pppppp"
      "pppppppppppppppp"
      ".pppppppppppppp."
    };
  };
}
