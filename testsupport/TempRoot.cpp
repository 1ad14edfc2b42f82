// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/TempRoot.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

// Gives a test a fresh temporary folder and points SUITE_HOME at it until the object goes, when
// the folder is deleted and the variable put back. The environment belongs to the whole process,
// so overlapping objects must be destroyed in reverse order of creation.
TempRoot::TempRoot() {
  std::string tmpl = (fs::temp_directory_path() / "suite-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  if (const char* old = std::getenv("SUITE_HOME")) {
    // Tells a variable that was set but empty from one that was unset.
    hadHome_ = true;
    oldHome_ = old;
  }
  setenv("SUITE_HOME", path_.c_str(), 1);
}

TempRoot::~TempRoot() {
  std::error_code ec;
  // The error code overload reports failure without throwing out of the destructor.
  fs::remove_all(path_, ec);
  if (hadHome_)
    setenv("SUITE_HOME", oldHome_.c_str(), 1);
  else
    unsetenv("SUITE_HOME");
}

void TempRoot::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string TempRoot::ReadFile(const std::string& relative) const {
  std::ifstream in(fs::path(path_) / relative, std::ios::binary);
  std::ostringstream s;
  // A file that cannot be opened reads as an empty string.
  s << in.rdbuf();
  return s.str();
}

}  // namespace testsupport
