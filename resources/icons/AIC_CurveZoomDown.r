// SPDX-License-Identifier: GPL-3.0-or-later
// The curve's zoom tool: a magnifier with a plus.
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_CurveZoomDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "pppp#####ppppppp"
      "ppp#wwwww#pppppp"
      "pp#wwwwwww#ppppp"
      "pp#www#www#ppppp"
      "pp#w#####w#ppppp"
      "pp#www#www#ppppp"
      "pp#wwwwwww#ppppp"
      "ppp#wwwww#pppppp"
      "pppp######pppppp"
      "pppppppp###ppppp"
      "ppppppppp###pppp"
      "pppppppppp###ppp"
      "ppppppppppp###pp"
      "pppppppppppp##pp"
      ".pppppppppppppp."
    };
  };
}
