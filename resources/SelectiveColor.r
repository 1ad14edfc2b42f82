// SPDX-License-Identifier: GPL-3.0-or-later
// The selective-color screen's texts.

// Item 1: the color picker's prompt for the custom mapping color; items 2
// and 3: the titles of the color list's from and to columns.
resource 'STR#' (550, "Selective color") {
  strings {
    "Choose the mapping color:",
    "From",
    "To"
  };
}
