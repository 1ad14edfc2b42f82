// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/OwnFolders.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace testsupport {

OwnFolders::OwnFolders(const std::string& root, bool home) : root_(root) {
  if (home) Set("HOME", root);
  Set("XDG_CONFIG_HOME", root + "/config");
  Set("XDG_DATA_HOME", root + "/data");
  Set("XDG_STATE_HOME", root + "/state");
  Set("XDG_CACHE_HOME", root + "/cache");
  Set("XDG_DOCUMENTS_DIR", root + "/Documents");
  Set("XDG_DESKTOP_DIR", root + "/Desktop");
  // The folders the variables' readers expect to find made, private to the
  // user. Temporary files too: a death test's copy of the program ends
  // without running destructors, so what it makes (its own folders, its
  // test's root) must lie below the folders of the program that started
  // it, which removes them.
  for (const auto& [name, folder] : {std::pair<const char*, std::string>{"XDG_RUNTIME_DIR", root + "/runtime"},
                                     {"TMPDIR", root + "/tmp"}}) {
    std::filesystem::create_directories(folder);
    chmod(folder.c_str(), 0700);
    Set(name, folder);
  }
}

namespace {

std::string MakeTemporaryFolder() {
  std::string folder = (std::filesystem::temp_directory_path() / "suite-home-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("mkdtemp failed");
  return folder;
}

}  // namespace

OwnFolders::OwnFolders() : OwnFolders(MakeTemporaryFolder()) { made_ = true; }

OwnFolders::~OwnFolders() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
    it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
  std::error_code ec;
  if (made_) std::filesystem::remove_all(root_, ec);
}

void OwnFolders::Set(const char* name, const std::string& value) {
  const char* old = std::getenv(name);
  saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  setenv(name, value.c_str(), 1);
}

}  // namespace testsupport
