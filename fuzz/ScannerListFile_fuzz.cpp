// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner-list file as it lies in the preferences folder: its count
// checked against what the file holds, its entries read, each entry's
// engine file looked up, one entry added and the list written back.

#include <servicore/ScannerList.h>

#include <toolbox/Files.h>

#include <string>

#include "FuzzSupport.h"

namespace {

// The list's path, learnt by making it once with the framework's strings
// open.
const std::string& ListPath() {
  static const std::string path = [] {
    fuzz::OpenFrameworkStrings();
    SInt16 err = 0;
    SSPFileRef ref = NewSSPFileRef(1, &err);
    std::string made;
    if (!ref || FSSpecToPath(&(*ref)->spec, &made) != noErr) fuzz::Broken("no scanner-list file");
    DisposeSSPFileRef(ref);
    return made;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (TBReplaceFile(ListPath().c_str(), data, size) != noErr) fuzz::Broken("cannot write the input");
  for (long options : {0L, long(kSSPOptionCloseBetween)}) {
    SInt16 err = 0;
    SSPFileRef ref = NewSSPFileRef(0, &err, options);
    if (!ref) fuzz::Broken("the list did not open");
    ValidateSSPEntries(ref);
    SSPData* entries = nullptr;
    const SInt16 count = GetSSPData(ref, &entries);
    if (count < 0 || (count > 0 && !entries)) fuzz::Broken("entries held without a list");
    const SSPData added{};
    if (AppendSSPData(ref, entries, &added, 1, &entries) != count + 1) fuzz::Broken("the entry was not added");
    ReleaseSSPData(ref, entries);
    DisposeSSPFileRef(ref);
  }
  return 0;
}
