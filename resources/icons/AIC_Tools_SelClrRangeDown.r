// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's range dropper: widens or narrows the range (plus and minus).
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_Tools_SelClrRangeDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour '+' 0x303034;
      colour 'o' 0x40A040;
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
      "ppp#ooo#ppp+pppp"
      "pp#ooo#ppp+++ppp"
      "pp#oo#ppppp+pppp"
      "p#p##ppppppppppp"
      "p#pppppppp+++ppp"
      ".pppppppppppppp."
    };
  };
}
