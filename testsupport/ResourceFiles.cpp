// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/ResourceFiles.h>

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>

namespace testsupport {

// Creates, opens and dumps resource files for tests through the Resource Manager. Writing goes
// through the manager's current file, so the caller's current file is noted before opening and
// selected again after closing.
SInt16 OpenFrameworkResources() {
  const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
  return TBOpenResFilePath(path.c_str(), fsRdPerm);
}

OSErr WriteResourceFile(const std::string& path, const std::vector<TestResource>& resources) {
  if (OSErr err = TBCreateResFilePath(path.c_str())) return err;
  const SInt16 saved = CurResFile();
  const SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdWrPerm);
  if (ref < 0) return ResError();
  OSErr err = noErr;
  for (const TestResource& r : resources) {
    Handle h = nullptr;
    if ((err = PtrToHand(r.data.data(), &h, long(r.data.size()))) != noErr) break;
    Str255 name;
    // The length byte holds at most 255, so a 300-character name keeps its first 255.
    name[0] = static_cast<unsigned char>(std::min<std::size_t>(r.name.size(), 255));
    std::memcpy(name + 1, r.name.data(), name[0]);
    AddResource(h, r.type, r.id, name);
    if ((err = ResError()) != noErr) {
      // AddResource takes over the handle only when it succeeds; after a failure it is still ours
      // to dispose of.
      DisposeHandle(h);
      break;
    }
  }
  CloseResFile(ref);
  if (err == noErr) err = ResError();
  UseResFile(saved);
  return err;
}

std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  // Unsigned bytes keep the index within 0 to 15: 0xA5 gives digits 10 and 5, "A5".
  for (unsigned char c : bytes) {
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

}  // namespace testsupport
