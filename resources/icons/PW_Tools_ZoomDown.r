// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's zoom tool: a magnifier.
// On a light blue plate: the tool is chosen.
resource 'icns' (1, "PW_Tools_ZoomDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "pppp#####ppppppp"
      "ppp#wwwww#pppppp"
      "pp#wwwwwww#ppppp"
      "pp#wwwwwww#ppppp"
      "pp#wwwwwww#ppppp"
      "pp#wwwwwww#ppppp"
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
