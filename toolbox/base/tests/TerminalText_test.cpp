// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text on a terminal: control characters (C0, DEL and C1), direction
// controls and every byte of malformed UTF-8 shown as \xNN, all else kept,
// UTF-8 whole.
#include <toolbox/TerminalText.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalText, ControlsAndMalformedBytesAreShownAsHexAndTheRestIsKept) {
  const struct {
    std::string text, shown;
  } kCases[] = {
      {"plain name.tif", "plain name.tif"},
      {"", ""},
      // UTF-8 of two, three and four bytes, and the last characters before
      // and after the C1 range, stay whole.
      {"caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\xB7", "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\xB7"},
      {"~\xC2\xA0\xC2\xBF\xF4\x8F\xBF\xBF", "~\xC2\xA0\xC2\xBF\xF4\x8F\xBF\xBF"},
      {"a\x1B[31mb\x07", "a\\x1B[31mb\\x07"},
      {"two\nlines\r", "two\\x0Alines\\x0D"},
      {std::string("nul\0end", 7), "nul\\x00end"},
      {"del\x7F~\x1A", "del\\x7F~\\x1A"},
      // C1 controls: both bytes of their UTF-8 shown.
      {"c1\xC2\x9B" "31m", "c1\\xC2\\x9B31m"},
      {"\xC2\x80\xC2\x85\xC2\x9F", "\\xC2\\x80\\xC2\\x85\\xC2\\x9F"},
      // Bytes that are no UTF-8: stray, cut short, overlong, a surrogate,
      // beyond U+10FFFF; each byte shown, what follows them kept.
      {"bad\xFF\xFE.tif", "bad\\xFF\\xFE.tif"},
      {"\x80x\xBF", "\\x80x\\xBF"},
      {"cut\xE6\x97", "cut\\xE6\\x97"},
      {"cut\xE6\x97x", "cut\\xE6\\x97x"},
      {"\xC3\xC3\xA9", "\\xC3\xC3\xA9"},
      {"\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      // Direction controls, each byte of their UTF-8 shown: an override
      // that makes "gpj.exe" read "exe.jpg", the embeddings, the isolates
      // and the marks. Characters beside them (the joiner U+200D, U+2010,
      // U+202F, U+061B) stay whole.
      {"scan\xE2\x80\xAEgpj.exe", "scan\\xE2\\x80\\xAEgpj.exe"},
      {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD",
       "\\xE2\\x80\\xAA\\xE2\\x80\\xAB\\xE2\\x80\\xAC\\xE2\\x80\\xAD"},
      {"\xE2\x81\xA6" "a\xE2\x81\xA7" "b\xE2\x81\xA8" "c\xE2\x81\xA9",
       "\\xE2\\x81\\xA6a\\xE2\\x81\\xA7b\\xE2\\x81\\xA8c\\xE2\\x81\\xA9"},
      {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C"},
      {"\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xAF\xD8\x9B", "\xE2\x80\x8D\xE2\x80\x90\xE2\x80\xAF\xD8\x9B"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.shown, Printable(c.text)) << c.shown;
}

}  // namespace
