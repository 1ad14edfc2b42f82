// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a name read from a file or a device, an argument, a
// file name) said on a terminal: its control characters cannot move the
// cursor, colour the screen or split a line that a script reads as one,
// bytes that are not UTF-8 cannot join the next character or start a
// command on a terminal that reads them as another encoding, and no
// direction control can make a name read as another.
#pragma once

#include <string>
#include <string_view>

// `text` with each control character (0x00 to 0x1F, DEL, and U+0080 to
// U+009F in UTF-8), each invisible direction control (U+061C, U+200E,
// U+200F, U+202A to U+202E and U+2066 to U+2069) and each byte of a
// malformed UTF-8 sequence shown as \xNN, one for each byte of its UTF-8
// (U+202E as \xE2\x80\xAE); every other character, UTF-8 of any length,
// whole.
std::string Printable(std::string_view text);
