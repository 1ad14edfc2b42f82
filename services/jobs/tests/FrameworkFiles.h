// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures of the job-service tests: the framework's compiled resource
// file opened and handed to the services, and the maker's folders made
// under the test's temporary root.
#pragma once

#include <servicore/BaseGlobals.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>
#include <toolbox/Folders.h>
#include <toolbox/Resources.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace jobstest {

// Open for the life of the object; the services read it as their own.
class FrameworkResources {
 public:
  FrameworkResources() {
    const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
    ref_ = TBOpenResFilePath(path.c_str(), fsRdPerm);
    EXPECT_GT(ref_, 0) << path;
    BaseModule_Init(nullptr, nullptr, ref_, 0, nullptr);
  }
  ~FrameworkResources() {
    if (ref_ > 0) CloseResFile(ref_);
  }
  SInt16 ref() const { return ref_; }

 private:
  SInt16 ref_ = -1;
};

// Where the folders the services look for lie below a test root.
inline std::string MakerFolder(const testsupport::TempRoot& root) {
  return root.Join("Local/Library/Application Support/Korvessa");
}
inline std::string PreferencesFolder(const testsupport::TempRoot& root) { return root.Join("Library/Preferences"); }
// The user's Documents folder; the services use the home folder itself when
// the tests run as the super-user.
inline std::string DocumentsFolder(const testsupport::TempRoot& root) {
  return geteuid() == 0 ? root.path() : root.Join("Documents");
}
// The user's own working folder of the suite: the maker's folder in the
// user's data folder.
inline std::string UserWorkFolder(const testsupport::TempRoot& root) {
  return root.Join("Library/Application Support/Korvessa");
}

inline void MakeFolder(const std::string& path) { std::filesystem::create_directories(path); }

// The test root, then the framework's resources (in that order).
class JobServicesTest : public ::testing::Test {
 protected:
  testsupport::TempRoot root_;
  FrameworkResources resources_;
};

}  // namespace jobstest
