// Dialog resource files: every modal dialog of the framework keeps its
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
