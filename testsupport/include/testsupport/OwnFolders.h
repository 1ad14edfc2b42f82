// SPDX-License-Identifier: GPL-3.0-or-later
// A person's folders as the suite's programs and the desktop's find them:
// HOME, the XDG variables (configuration, data, state, cache, the runtime
// folder, documents, the desktop) and TMPDIR. Pointed below a folder of the
// test's own for the life of the object and put back after it, so a test
// reads and writes nothing of the person's who runs it, whatever they
// exported.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class OwnFolders {
 public:
  // HOME becomes `root` itself when `home` is set.
  explicit OwnFolders(const std::string& root, bool home = true);
  // Below a fresh temporary folder, HOME included, removed with the object.
  OwnFolders();
  ~OwnFolders();
  OwnFolders(const OwnFolders&) = delete;
  OwnFolders& operator=(const OwnFolders&) = delete;

 private:
  void Set(const char* name, const std::string& value);

  std::string root_;
  bool made_ = false;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace testsupport
