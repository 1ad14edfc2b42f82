// SPDX-License-Identifier: GPL-3.0-or-later
// Resource-file utilities. Dialog resource files: every modal dialog of the framework keeps its
// items, strings and pictures in a flat resource file (the map in the data
// fork) inside the framework bundle, found by name and opened read-only
// around the dialog's life.
#pragma once

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

extern "C" {
// Sets *spec to the default directory, then, when bundle is given, to the
// bundle resource `name` of extension `type`. Failures are not reported:
// opening the default directory as a resource file fails later.
FSSpec* T3_DLG_GetResourceFSSpec(FSSpec* spec, CFBundleRef bundle, CFStringRef name, CFStringRef type);
// Opens the file's data-fork resource map with the permission; the file
// becomes the current resource file. *refNum is 0 when the FSSpec
// names no file. noErr or the platform's error.
OSErr T3_DLG_OpenFlatResourceFile(const FSSpec* spec, SInt16* refNum, SInt8 permission);
}

// The version in 'vers' 1 of the current resource chain: its first four
// bytes as one big-endian number (major version as two BCD digits, minor and
// revision digits, release stage, pre-release number); 0 when there is none
// or it is shorter.
UInt32 T3_GetVersionNumber();
// Rewrites a folder's FSSpec so that its parent directory is the folder
// itself, ready for FSSpecs of the files inside it.
OSErr MakeCanonFSSpec(FSSpec* spec);
