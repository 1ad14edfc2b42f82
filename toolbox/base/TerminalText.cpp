// SPDX-License-Identifier: GPL-3.0-or-later
// Control characters and malformed UTF-8 of outside text made visible (see
// TerminalText.h).
#include <toolbox/TerminalText.h>
#include <toolbox/UTF8.h>

#include <cstdio>

namespace {

// C0 controls, DEL and the C1 controls U+0080 to U+009F: a terminal takes
// each as a command (U+009B alone opens a control sequence, as ESC [ does).
// The invisible direction controls (the marks U+200E, U+200F and U+061C,
// the embeddings and overrides U+202A to U+202E, the isolates U+2066 to
// U+2069) reorder what follows them, so that a name reads as another.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    char32_t c = 0;
    // A malformed sequence moves on one byte: each of its bytes is shown.
    if (unicode::NextUTF8(text, &i, &c) && !IsControl(c)) {
      shown.append(text, start, i - start);
      continue;
    }
    for (std::size_t k = start; k < i; ++k) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[k]));
      shown += escaped;
    }
  }
  return shown;
}
