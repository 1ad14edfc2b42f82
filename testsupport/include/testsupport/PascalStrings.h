// SPDX-License-Identifier: GPL-3.0-or-later
// Length-prefixed strings for tests: literals as the system's calls take
// them, and their text back.
#pragma once

#include <toolbox/MacTypes.h>

#include <algorithm>
#include <string>

namespace testsupport {

// A length-prefixed copy of text (cut to 255 bytes), alive as long as the object.
class PStr {
 public:
  explicit PStr(const std::string& text) : bytes_(1, char(std::min<size_t>(text.size(), 255))) {
    bytes_ += text.substr(0, 255);
  }
  operator ConstStr255Param() const { return reinterpret_cast<ConstStr255Param>(bytes_.data()); }

 private:
  std::string bytes_;
};

inline std::string FromPStr(const unsigned char* s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

}  // namespace testsupport
