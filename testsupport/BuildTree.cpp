// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/BuildTree.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

namespace testsupport {

// Resolves a path against the build folder, three levels above the running executable, and keeps
// each distinct result in a static set, so the returned pointer outlives the call.
const char* BuildPath(const char* relative) {
  // Test programs are staged in <build folder>/stage/bin.
  static const std::filesystem::path build =
      std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
  static std::mutex lock;
  static std::set<std::string> paths;
  std::lock_guard<std::mutex> hold(lock);
  return paths.insert((build / relative).string()).first->c_str();
}

}  // namespace testsupport
