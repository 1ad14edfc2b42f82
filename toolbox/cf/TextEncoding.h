// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the text encodings strings accept and UTF-16.
#pragma once

#include <toolbox/CoreFoundation.h>

#include <cstddef>
#include <string>

namespace cf {

// False when the bytes are not valid in the encoding (or it is unknown).
// UTF-8 is checked strictly: no overlong forms, surrogates or values past
// U+10FFFF.
bool DecodeText(const UInt8* bytes, std::size_t count, CFStringEncoding encoding, std::u16string* out);
// Never fails: each byte of a malformed sequence becomes U+FFFD.
std::u16string DecodeUTF8Leniently(const std::string& utf8);
// False when a character has no form in the encoding (or it is unknown), or
// a surrogate is unpaired.
bool EncodeText(const char16_t* chars, std::size_t count, CFStringEncoding encoding, std::string* out);

}  // namespace cf
