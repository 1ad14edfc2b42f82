// SPDX-License-Identifier: GPL-3.0-or-later
// The tool screens' picker and icon buttons: a push bevel button the size of
// a 16-pixel icon and its border. The screen toggles a picker's value and
// gives the button the icon of its state.
resource 'CNTL' (16500, "Picker button") {
  rect {0, 0, 24, 28}; word 0; byte 1, 0; word 0, 0; word 33; long 0; pstring "";
}
