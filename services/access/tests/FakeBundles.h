// SPDX-License-Identifier: GPL-3.0-or-later
// Module bundles for the host's tests: the scriptable module copied into
// bundles with the information lists a test asks for, in the maker's module
// folder below the test root.
#pragma once

#include "FakeFileModule.h"
#include "FrameworkFiles.h"

#include <servicore/IEFM.h>

#include <testsupport/BuildTree.h>
#include <testsupport/FileModules.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Memory.h>

#include <filesystem>
#include <string>
#include <vector>

namespace iefmtest {

// Writes <bundle>.iefm with the keys given (an empty value leaves a key out).
inline void AddBundle(const testsupport::TempRoot& root, const std::string& bundle, const std::string& pluginType,
                      const std::string& moduleName, bool valid = true, int imageModes = 122) {
  const std::string contents = std::string(testsupport::kFileModulesFolder) + "/" + bundle + ".iefm/Contents";
  std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  if (!pluginType.empty()) plist += "<key>IEFM_PluginType</key><string>" + pluginType + "</string>\n";
  if (!moduleName.empty()) plist += "<key>IEFM_ModuleName</key><string>" + moduleName + "</string>\n";
  if (valid) plist += "<key>IEFM_Valid</key><true/>\n";
  plist += "<key>IEFM_ImageModes</key><integer>" + std::to_string(imageModes) + "</integer>\n</dict>\n</plist>\n";
  root.WriteFile(contents + "/Info.plist", plist);
  std::filesystem::create_directories(root.Join(contents + "/MacOS"));
  std::filesystem::copy_file(testsupport::BuildPath(FAKE_FILE_MODULE), root.Join(contents + "/MacOS/" + bundle));
}

// The record of the module in <bundle>.iefm; only once the host loaded it.
inline FakeFileModuleState* StateOf(const testsupport::TempRoot& root, const std::string& bundle) {
  const std::string path = root.Join(std::string(testsupport::kFileModulesFolder) + "/" + bundle + ".iefm");
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.c_str()),
                                                         CFIndex(path.size()), true);
  CFBundleRef b = CFBundleCreate(nullptr, url);
  CFRelease(url);
  FakeFileModuleState* state = nullptr;
  if (b && CFBundleIsExecutableLoaded(b))
    state = static_cast<FakeFileModuleState*>(CFBundleGetDataPointerForName(b, CFSTR("gFakeFileModule")));
  if (b) CFRelease(b);
  return state;
}

struct Lists {
  SInt16 result = 0;
  SInt16 exportCount = 0, importCount = 0;
  std::vector<std::string> exports, imports;  // names, or the type list's names
};

// IEFMInit in name mode, the lists unpacked and freed.
inline Lists InitNames() {
  Lists l;
  FSSpec folder{};
  char* exp = nullptr;
  char* imp = nullptr;
  l.result = IEFMInit(&folder, &exp, &l.exportCount, &imp, &l.importCount);
  for (auto [list, count, out] : {std::tuple{exp, l.exportCount, &l.exports}, std::tuple{imp, l.importCount, &l.imports}}) {
    const char* p = list;
    for (int i = 0; p && i < count; ++i) {
      out->emplace_back(p + 1, std::size_t(UInt8(p[0])));
      p += 1 + UInt8(p[0]);
    }
    if (list) DisposePtr(list);
  }
  return l;
}

class HostTest : public jobstest::JobServicesTest {};

}  // namespace iefmtest
