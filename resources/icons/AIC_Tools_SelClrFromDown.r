// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's from-dropper: picks the colour to change (an arrow out of the dropper).
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_Tools_SelClrFromDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0xD04040;
      colour 'p' 0xB4CDEF;
      colour 'r' 0x303034;
      ".pppppppppppppp."
      "pppppppppppp##pp"
      "ppppppppppp####p"
      "pppppppppp#####p"
      "ppppppppp#####pp"
      "pppppppp#o###ppp"
      "ppppppp#ooo#pppp"
      "pppppp#ooo#ppppp"
      "ppppp#ooo#pppppp"
      "pppp#ooo#ppppppp"
      "ppp#ooo#ppprpppp"
      "pp#ooo#pppprrppp"
      "pp#oo#ppprrrrrpp"
      "p#p##pppppprrppp"
      "p#ppppppppprpppp"
      ".pppppppppppppp."
    };
  };
}
