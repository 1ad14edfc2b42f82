// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <testsupport/OwnFolders.h>
#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// gcc and clang say in different ways that they build with the address
// sanitizer, whose leak checker this build has then.
#if defined(__SANITIZE_ADDRESS__)
#define SUITE_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUITE_LEAK_CHECKER 1
#endif
#endif
#if defined(SUITE_LEAK_CHECKER)
#include <sanitizer/lsan_interface.h>
#endif

namespace fuzz {

namespace {

// Runs at exit, where an exception would end the program, so a failed removal is ignored.
void RemoveScratch() {
  std::error_code ignored;
  std::filesystem::remove_all(Scratch(), ignored);
}

}  // namespace

const std::string& Scratch() {
  // The string is never deleted, so the reference stays valid for exit handlers, `RemoveScratch`
  // among them.
  static const std::string* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
    // `mkdtemp` writes the chosen name over the X's in place, so `pattern` holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) Broken("cannot make a scratch folder");
    auto* made = new std::string(pattern);
    std::filesystem::create_directories(*made + "/home");
    setenv("SUITE_HOME", (*made + "/home").c_str(), 1);
    // Readers that find their folders through HOME and the XDG variables
    // find them here too, for the life of the process.
    static const testsupport::OwnFolders folders(*made + "/home");
    // Exit handlers run in reverse order, so those registered after this first call finish while
    // the folder still exists.
    std::atexit(RemoveScratch);
    return made;
  }();
  return *folder;
}

void KeepForTheProcess(const std::function<void()>& make) {
#if defined(SUITE_LEAK_CHECKER)
  __lsan_disable();
  make();
  __lsan_enable();
#else
  make();
#endif
}

void BeforeFirstInput() {
  // Comes first so that the environment already points into the scratch folder when the toolbox is
  // called.
  Scratch();
  KeepForTheProcess([] { GetMainDevice(); });
}

void OpenFrameworkStrings() {
  static SInt16 file = 0;
  if (file > 0) return;
  const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
  KeepForTheProcess([&] {
    file = TBOpenResFilePath(path.c_str(), fsRdPerm);
    // Resource indexes start at 1. A failed open leaves `file` at zero or below, which skips the
    // loop and is reported after it.
    for (SInt16 i = 1; file > 0 && i <= Count1Resources(FourCC("STR#")); ++i) Get1IndResource(FourCC("STR#"), i);
  });
  if (file <= 0) Broken("no framework strings");
  // `file` is static, so the lambda needs no capture and converts to the plain function pointer
  // `atexit` takes.
  std::atexit([] { CloseResFile(file); });
}

bool LeaksFound() {
#if defined(SUITE_LEAK_CHECKER)
  // The recoverable check returns its finding and lets the process go on, so it can be called
  // again after later inputs.
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = Scratch() + "/" + name;
  // A name may hold folders, as in "films/input.00N7", so the parent is made before the file is
  // written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (TBReplaceFile(path.c_str(), data, size) != noErr) Broken("cannot write the input");
  return path;
}

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz
