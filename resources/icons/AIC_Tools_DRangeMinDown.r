// SPDX-License-Identifier: GPL-3.0-or-later
// The highlight dropper: a dropper filled with white.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_Tools_DRangeMinDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0xFFFFFF;
      colour 'p' 0xB4CDEF;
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
      "ppp#ooo#pppppppp"
      "pp#ooo#ppppppppp"
      "pp#oo#pppppppppp"
      "p#p##ppppppppppp"
      "p#pppppppppppppp"
      ".pppppppppppppp."
    };
  };
}
