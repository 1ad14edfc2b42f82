// SPDX-License-Identifier: GPL-3.0-or-later
// The curve's pan tool: an open hand.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_CurvePaneDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xF4D9B4;
      ".pppppppppppppp."
      "pppppp##pppppppp"
      "ppp##p#w#p##pppp"
      "pp#ww##w##w#pppp"
      "pp#ww#ww#ww#pppp"
      "ppp#ww#w#ww#p##p"
      "ppp#ww#w#w#w#w#p"
      "ppp#wwwwwwww#w#p"
      "p##p#wwwwwwwww#p"
      "#ww##wwwwwwwww#p"
      "#wwwwwwwwwwwww#p"
      "p#wwwwwwwwwww#pp"
      "pp#wwwwwwwwww#pp"
      "ppp#wwwwwwww#ppp"
      "pppp#wwwwww#pppp"
      ".pppppppppppppp."
    };
  };
}
