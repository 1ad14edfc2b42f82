// SPDX-License-Identifier: GPL-3.0-or-later
// Scanner access: the names of the connection manager's interface kinds
// (list 17100: SCSI, USB, FireWire, and the suffix for several buses).
resource 'STR#' (17100, "Interface kinds") {
  strings {
    "SCSI",
    "USB",
    "FireWire",
    " (several buses)"
  };
}
