// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's frame tool: a dashed rectangle with a corner handle.
// On a light blue plate: the tool is chosen.
resource 'icns' (1, "PW_Tools_MarqueeDown") {
  iconfamily {
    icon 16 {
      colour '#' 0x303034;
      colour 'p' 0xB4CDEF;
      colour 'w' 0xFFFFFF;
      ".pppppppppppppp."
      "pppppppppppppppp"
      "p##p##p##p##p#pp"
      "p#ppppppppppp#pp"
      "pppppppppppppppp"
      "p#ppppppppppp#pp"
      "p#ppppppppppp#pp"
      "pppppppppppppppp"
      "p#ppppppppppp#pp"
      "p#ppppppppppp#pp"
      "pppppppppppppppp"
      "p#ppppppppppp#pp"
      "p##p##p##p##p###"
      "ppppppppppppp###"
      "ppppppppppppp###"
      ".pppppppppppppp."
    };
  };
}
