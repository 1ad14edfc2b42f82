// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text on a terminal: control characters shown as \xNN, all else
// kept, UTF-8 included.
#include <toolbox/TerminalText.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalText, ControlCharactersAreShownAsHexAndTheRestIsKept) {
  const struct {
    std::string text, shown;
  } kCases[] = {
      {"plain name.tif", "plain name.tif"},
      {"caf\xC3\xA9 \xE6\x97\xA5", "caf\xC3\xA9 \xE6\x97\xA5"},
      {"a\x1B[31mb\x07", "a\\x1B[31mb\\x07"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7F~", "del\\x7F~"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.shown, Printable(c.text)) << c.shown;
}

}  // namespace
