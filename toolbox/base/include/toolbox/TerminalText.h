// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a name read from a file or a device, an argument, a
// file name) said on a terminal: its control characters cannot move the
// cursor, colour the screen or split a line that a script reads as one.
#pragma once

#include <string>
#include <string_view>

// `text` with each control character (0x00 to 0x1F, and DEL) as \xNN;
// every other byte, UTF-8 included, as it is.
std::string Printable(std::string_view text);
