// SPDX-License-Identifier: GPL-3.0-or-later
// The message after an overview in which the film scanner found no holder
// it can remove dust with: 1 OK, 2 the message.
resource 'DLOG' (1710, "Dust removal off") {
  rect {140, 180, 270, 600};
  word 5;
  byte 0, 0, 0, 0;
  long 0;
  word 1710;
  pstring "Dust Removal";
}

resource 'DITL' (1710, "Dust removal off") {
  array word -1 {
    { fill 4; rect {95, 320, 115, 400}; byte 4; pstring "OK"; align 2; }
    { fill 4; rect {16, 20, 85, 400}; byte 136; pstring "Dust removal works only with the film holder made for this scanner. No such holder was found in the overview, so dust removal has been switched off."; align 2; }
  };
}
