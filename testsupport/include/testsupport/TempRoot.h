// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder that stands in for the user's home for the life
// of one test: SUITE_HOME points at it, so no test touches real folders.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class TempRoot {
 public:
  TempRoot();
  ~TempRoot();
  TempRoot(const TempRoot&) = delete;
  TempRoot& operator=(const TempRoot&) = delete;

  const std::string& path() const { return path_; }
  // Path of a file or folder below the root.
  std::string Join(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes bytes to a file below the root, creating its folders.
  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::string ReadFile(const std::string& relative) const;

 private:
  std::string path_;
  std::string oldHome_;
  bool hadHome_ = false;
};

// Fixture form: each test of a suite derived from it gets its own root.
class TempRootTest : public ::testing::Test {
 protected:
  TempRoot root_;
};

}  // namespace testsupport
