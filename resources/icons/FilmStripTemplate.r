// SPDX-License-Identifier: GPL-3.0-or-later
// The film-holder template's button: a strip of 35 mm film with its
// sprocket holes and two frames.
resource 'icns' (1, "FilmStripTemplate") {
  iconfamily {
    icon 32 {
      colour '#' 0x4A2A12;
      colour 'o' 0xE8E4DC;
      colour 'f' 0xC97A3A;
      "................................"
      "................................"
      "................................"
      "................................"
      "................................"
      "................................"
      "################################"
      "################################"
      "#oo##oo##oo##oo##oo##oo##oo##oo#"
      "#oo##oo##oo##oo##oo##oo##oo##oo#"
      "################################"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "#fffffffffffff###ffffffffffffff#"
      "################################"
      "#oo##oo##oo##oo##oo##oo##oo##oo#"
      "#oo##oo##oo##oo##oo##oo##oo##oo#"
      "################################"
      "################################"
      "................................"
      "................................"
      "................................"
      "................................"
      "................................"
      "................................"
    };
  };
}
