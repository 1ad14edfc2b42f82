// SPDX-License-Identifier: GPL-3.0-or-later
// The film table's blue channel: a blue disc.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_FilmTableBlueDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x4060E0;
      colour 'p' 0xB4CDEF;
      ".pppppppppppppp."
      "pppppppppppppppp"
      "pppppp####pppppp"
      "pppp##oooo##pppp"
      "ppp#oooooooo#ppp"
      "ppp#oooooooo#ppp"
      "pp#oooooooooo#pp"
      "pp#oooooooooo#pp"
      "pp#oooooooooo#pp"
      "pp#oooooooooo#pp"
      "ppp#oooooooo#ppp"
      "ppp#oooooooo#ppp"
      "pppp##oooo##pppp"
      "pppppp####pppppp"
      "pppppppppppppppp"
      ".pppppppppppppp."
    };
  };
}
