// SPDX-License-Identifier: GPL-3.0-or-later
// Import/export file modules in a test root: the modules the build staged,
// copied into the maker's "Support Bundles/IEFM" folder below the root
// (where the host looks for them while SUITE_HOME names the root), and a
// way to run a command-line tool on the files they write.
#pragma once

#include <testsupport/TempRoot.h>

#include <string>
#include <vector>

namespace testsupport {

// The maker's plug-in folder and its module folder below a test root.
inline constexpr char kSupportBundlesFolder[] = "Local/Library/Application Support/Korvessa/Support Bundles";
inline constexpr char kFileModulesFolder[] = "Local/Library/Application Support/Korvessa/Support Bundles/IEFM";

// Copies the staged bundle folder <name>.iefm into the root's module folder.
void InstallFileModule(const TempRoot& root, const std::string& name);
// Copies the staged filter bundle <name>.imagefilter of "Support Bundles/<folder>"
// into the same folder below the root.
void InstallFilter(const TempRoot& root, const std::string& folder, const std::string& name);
// A filter bundle <name>.imagefilter in "Support Bundles/Filters" below the
// root around a module the tests built (its path relative to the build
// folder), under the display name given.
void InstallTestFilter(const TempRoot& root, const std::string& name, const std::string& module,
                       const std::string& displayName);

// Runs argv[0] (looked up in PATH) with the arguments, no shell in between;
// its standard output and error go to *output. The exit status, or -1 when
// it could not be started.
int RunTool(const std::vector<std::string>& argv, std::string* output);

}  // namespace testsupport
