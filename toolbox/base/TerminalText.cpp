// SPDX-License-Identifier: GPL-3.0-or-later
// Control characters of outside text made visible (see TerminalText.h).
#include <toolbox/TerminalText.h>

#include <cstdio>

std::string Printable(std::string_view text) {
  std::string shown;
  for (const unsigned char c : text) {
    if (c >= 0x20 && c != 0x7F) {
      shown += char(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return shown;
}
