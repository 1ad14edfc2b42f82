// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-named portability layer: handle locking, code libraries loaded
// from files with their exported functions, and resources found in a
// library's own resource file.
//
// A library's resources live in a resource file beside it, named after the
// library file with ".rsrc" appended ("libfoo.so" -> "libfoo.so.rsrc").
#pragma once

#include <toolbox/CodeFragments.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// One loaded library. Lives in a relocatable block from KVSALoadLibrary to
// FreeLibrary.
struct KVSALibRec {
  FSSpec spec;
  UInt32 fragOffset;   // 0: the library starts the file's data
  UInt32 fragLength;   // 0: it runs to the end of the file
  Str63 fragName;      // empty
  UInt32 loadFlags;    // always kPrivateCFragCopy
  CFragConnectionID connection;
  Ptr mainAddress;
  Str255 errName;      // filled by the loader when loading fails
  SInt16 resFile;      // 0 until FindResource opens the library's resources
};
using HINSTANCE = KVSALibRec**;

Ptr GlobalLock(Handle h);

HINSTANCE KVSALoadLibrary(FSSpec spec);
// Exported function of that name, or the main address for "ENTRYPOINT" and
// for libraries that export nothing; 0 for data symbols and unknown names.
Ptr GetProcAddress(HINSTANCE library, const char* name);
void FreeLibrary(HINSTANCE library);

// Integer resource names. MakeIntResource keeps its result in one static
// word (big-endian: two zero bytes, then the ID); each call overwrites it.
const char* MakeIntResource(SInt16 id);
// The ID an integer resource name holds, or the number of a "#123" text
// (negated without '-', kept with it: "#12" -> -12, "#-12" -> 12); 0 otherwise.
SInt16 ConvertPCID(const char* name);

// The resource of that name whose type is the first four-character window
// of typeText that finds one, in the library's resource file (or the
// current resource file when library is null). Null when none.
Handle FindResource(HINSTANCE library, const char* name, const char* typeText);
Handle KVSALoadResource(HINSTANCE library, Handle resource);

// There is no Windows directory here: writes an empty string (when size > 0)
// and returns 0.
SInt16 GetWindowsDirectory(char* buffer, SInt16 size);

// The spec's name as a C string, in one static 64-byte buffer.
const char* GetKVSAFileName(FSSpec spec);
