// File Manager and Folder Manager (contract stub: the files manager fills this in).
#pragma once

#include <toolbox/MacTypes.h>

#include <string>

struct FSSpec {
  SInt16 vRefNum;
  SInt32 parID;
  Str63 name;
};
using FSSpecPtr = FSSpec*;

// The POSIX path an FSSpec names (the item need not exist).
OSErr FSSpecToPath(const FSSpec* spec, std::string* path);
// The FSSpec of a POSIX path whose parent folder exists; fnfErr when the item
// itself is missing (the spec is still filled).
OSErr PathToFSSpec(const char* path, FSSpec* spec);
