// SPDX-License-Identifier: GPL-3.0-or-later
// The curve's handle tool: a curve with a point to drag.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_CurveHandleDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "pppppppppppppp#p"
      "ppppppppppppp#pp"
      "pppppppppppp#ppp"
      "ppppppppppp#pppp"
      "pppppppppp#ppppp"
      "ppppppp#####pppp"
      "ppppppp#www#pppp"
      "ppppppp#www#pppp"
      "ppppppp#####pppp"
      "ppppp##ppppppppp"
      "pppp#ppppppppppp"
      "ppp#pppppppppppp"
      "pp#ppppppppppppp"
      "p#pppppppppppppp"
      ".pppppppppppppp."
    };
  };
}
