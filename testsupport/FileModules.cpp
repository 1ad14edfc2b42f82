// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/FileModules.h>

#include <testsupport/BuildTree.h>

#include <toolbox/Folders.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

// Puts plug-in bundles below a test's root folder and runs command-line tools for the tests.
// Staged bundles are copied whole, while a test filter is assembled from a built module and a
// property list written here. Failed copies are reported as test failures, not thrown. RunTool is
// separate from the installers: it passes this environment on to the child and collects its output
// through a pipe.
extern char** environ;

namespace testsupport {

// Copies the staged bundle "Support Bundles/<folder>/<bundle>" into the same
// place below the root.
static void InstallSupportBundle(const TempRoot& root, const std::string& folder, const std::string& bundle) {
  namespace fs = std::filesystem;
  const fs::path staged = fs::path(TBInstalledPath(kTBInstallBundles, "Application Support/Korvessa")) /
                          "Support Bundles" / folder / bundle;
  const fs::path target = root.Join(std::string(kSupportBundlesFolder) + "/" + folder);
  fs::create_directories(target);
  std::error_code err;
  fs::copy(staged, target / bundle, fs::copy_options::recursive | fs::copy_options::overwrite_existing, err);
  EXPECT_FALSE(err) << staged << ": " << err.message();
}

void InstallFileModule(const TempRoot& root, const std::string& name) {
  InstallSupportBundle(root, "IEFM", name + ".iefm");
}

void InstallFilter(const TempRoot& root, const std::string& folder, const std::string& name) {
  InstallSupportBundle(root, folder, name + ".imagefilter");
}

void InstallTestFilter(const TempRoot& root, const std::string& name, const std::string& module,
                       const std::string& displayName) {
  namespace fs = std::filesystem;
  std::string contents(kSupportBundlesFolder);
  contents.append("/Filters/").append(name).append(".imagefilter/Contents");
  fs::create_directories(root.Join(contents + "/MacOS"));
  std::error_code err;
  // The executable takes the filter's name, not the module's, because CFBundleExecutable below
  // names it so.
  fs::copy_file(BuildPath(module.c_str()), root.Join(contents + "/MacOS/" + name), fs::copy_options::overwrite_existing,
                err);
  EXPECT_FALSE(err) << module << ": " << err.message();
  std::string plist("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n");
  plist.append("<key>CFBundleExecutable</key><string>").append(name).append("</string>\n");
  plist.append("<key>CFBundleName</key><string>").append(displayName).append("</string>\n</dict>\n</plist>\n");
  root.WriteFile(contents + "/Info.plist", plist);
}

// Returns the tool's exit code, with stdout and stderr interleaved in output. A failed pipe, spawn
// or wait, or a death by signal, gives -1.
int RunTool(const std::vector<std::string>& argv, std::string* output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end in a null pointer.
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read loop below would never see end of file.
  close(pipeFds[1]);
  output->clear();
  char buf[4096];
  // Drains the pipe before waiting: a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) output->append(buf, std::size_t(n));
  close(pipeFds[0]);
  // Checked only now so that both pipe ends are closed on this path too.
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace testsupport
