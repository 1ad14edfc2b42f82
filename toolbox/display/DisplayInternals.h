// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop display offers the other managers of the toolbox.
#pragma once

#include <string>

namespace display {

// The desktop's clipboard text, in Mac Roman: false when the desktop
// display is not open on this thread (the caller keeps its own scrap then).
// Reading an empty clipboard gives true and empty text.
bool GetClipboardText(std::string* roman);
bool SetClipboardText(const std::string& roman);

}  // namespace display
