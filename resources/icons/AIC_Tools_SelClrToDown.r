// SPDX-License-Identifier: GPL-3.0-or-later
// The selective colour's to-dropper: picks the colour it becomes (a swatch beside the dropper).
// On a light blue plate: the button is on.
resource 'icns' (1, "AIC_Tools_SelClrToDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'o' 0x3070D0;
      colour 'p' 0xB4CDEF;
      colour 's' 0x3070D0;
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
      "ppp#ooo#p#####pp"
      "pp#ooo#pp#sss#pp"
      "pp#oo#ppp#sss#pp"
      "p#p##pppp#sss#pp"
      "p#ppppppp#####pp"
      ".pppppppppppppp."
    };
  };
}
