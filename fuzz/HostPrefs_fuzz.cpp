// SPDX-License-Identifier: GPL-3.0-or-later
// The host's 968-byte preferences file as it lies in the preferences
// folder, whole, cut short or longer: loaded, repaired, its extension and
// application list read, saved and loaded again. The saved record must
// read back as it was written, its extension within its field.

#include <quasset/HostPrefs.h>

#include <toolbox/Files.h>
#include <toolbox/Folders.h>

#include <cstring>
#include <string>

#include "FuzzSupport.h"

namespace {

const std::string& PrefPath() {
  static const std::string path = [] {
    fuzz::Scratch();
    SInt16 vRef = 0;
    SInt32 dir = 0;
    if (FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &vRef, &dir) != noErr)
      fuzz::Broken("no preferences folder");
    const std::string name = QuassetString(24000, 1);
    if (name.empty()) fuzz::Broken("no host strings");
    FSSpec folder{};
    std::string made;
    if (FSMakeFSSpec(vRef, dir, nullptr, &folder) != noErr || FSSpecToPath(&folder, &made) != noErr)
      fuzz::Broken("no path for the preferences folder");
    return made + "/" + name;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (TBReplaceFile(PrefPath().c_str(), data, size) != noErr) fuzz::Broken("cannot write the input");
  ForgetQuassetRun();
  QSSETHeader record{};
  if (GetQuassetPreference(&record) != 0) fuzz::Broken("the preferences did not load");
  CheckQuassetHeaders(&record);
  if (QSSETExtension(record).size() > 31) fuzz::Broken("an extension beyond its field");
  for (int i = 0; i < qsset::kAppListCount; ++i) {
    if (!QSSETEntryUsed(record, i)) continue;
    FSSpec app = record.fsspec(qsset::AppEntry(i));
    IsApplication(&app);
  }
  FSSpec target = record.fsspec(qsset::kTargetApp);
  IsApplication(&target);
  if (SaveQuassetPreference(&record) != noErr) fuzz::Broken("the preferences were not saved");
  QSSETHeader back{};
  if (GetQuassetPreference(&back) != 0) fuzz::Broken("the saved preferences did not load");
  if (std::memcmp(back.bytes, record.bytes, kQSSETHeaderSize) != 0) fuzz::Broken("the saved record reads back changed");
  RemoveHostAppLog(&back);
  return 0;
}
