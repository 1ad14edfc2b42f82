// SPDX-License-Identifier: GPL-3.0-or-later
// ssqcheck [--remove-bad] FILE...: checks every module table of each
// resource file and names each broken rule as "file: 'ssqN' 4096: reason".
// Exit status 1 when a table breaks a rule or a file cannot be read. With
// --remove-bad such a file is deleted, so a build that made it makes it
// again next time instead of keeping a bad file.
#include <ssqcheck/TableCheck.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool CheckFile(const char* path) {
  const SInt16 file = TBOpenResFilePath(path, fsRdPerm);
  if (file == -1) {
    std::fprintf(stderr, "%s: cannot be read as a resource file (%d)\n", path, ResError());
    return false;
  }
  bool ok = true;
  for (ResType type : {ResType(FourCC("ssqN")), ResType(FourCC("ssqL"))}) {
    const SInt16 count = Count1Resources(type);
    for (SInt16 i = 1; i <= count; ++i) {
      Handle h = Get1IndResource(type, i);
      SInt16 id = 0;
      ResType got = 0;
      Str255 name;
      if (h) GetResInfo(h, &id, &got, name);
      std::string reason = "cannot be loaded";
      if (!h || !ssqcheck::CheckModuleTable(reinterpret_cast<const std::uint8_t*>(*h), std::size_t(GetHandleSize(h)),
                                            &reason)) {
        std::fprintf(stderr, "%s: '%.4s' %d: %s\n", path, type == FourCC("ssqN") ? "ssqN" : "ssqL", id,
                     reason.c_str());
        ok = false;
      }
    }
  }
  CloseResFile(file);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool removeBad = argc > 1 && std::strcmp(argv[1], "--remove-bad") == 0;
  if (removeBad) ++first;
  bool ok = argc > first;
  for (int i = first; i < argc; ++i) {
    const bool fileOK = CheckFile(argv[i]);
    if (!fileOK && removeBad) std::remove(argv[i]);
    ok = ok && fileOK;
  }
  return ok ? 0 : 1;
}
