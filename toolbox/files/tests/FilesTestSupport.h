// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the File Manager tests: Pascal strings from text, and
// FSSpecs and IDs of paths below a test's temporary root.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MoreFiles.h>

#include <gtest/gtest.h>
#include <testsupport/TempRoot.h>

#include <cstring>
#include <string>

namespace filestest {

// A Pascal string holding text (at most 255 bytes).
class PStr {
 public:
  explicit PStr(const std::string& text) {
    std::size_t n = std::min<std::size_t>(text.size(), 255);
    buf_[0] = static_cast<unsigned char>(n);
    std::memcpy(buf_ + 1, text.data(), n);
  }
  operator ConstStr255Param() const { return buf_; }
  operator StringPtr() { return buf_; }

 private:
  Str255 buf_{};
};

inline std::string Text(ConstStr255Param p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

// The FSSpec of a path (which may be missing).
inline FSSpec SpecOf(const std::string& path) {
  FSSpec spec{};
  OSErr err = PathToFSSpec(path.c_str(), &spec);
  EXPECT_TRUE(err == noErr || err == fnfErr) << path << ": " << err;
  return spec;
}

// The directory ID of an existing folder.
inline SInt32 FolderID(const std::string& path) {
  FSSpec spec = SpecOf(path);
  SInt32 id = 0;
  Boolean isDir = false;
  EXPECT_EQ(noErr, GetDirectoryID(spec.vRefNum, spec.parID, spec.name, &id, &isDir)) << path;
  EXPECT_TRUE(isDir) << path;
  return id;
}

inline std::string PathOf(const FSSpec& spec) {
  std::string path;
  EXPECT_EQ(noErr, FSSpecToPath(&spec, &path));
  return path;
}

}  // namespace filestest
