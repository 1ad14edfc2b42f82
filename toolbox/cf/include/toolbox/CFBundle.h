// SPDX-License-Identifier: GPL-3.0-or-later
// Bundles: folders that hold a shared library together with its information
// list and resources, laid out as
//   Name.ext/Contents/Info.plist        the information dictionary
//   Name.ext/Contents/MacOS/<exec>      the executable, an ELF shared object
//   Name.ext/Contents/Resources/        resource files and other data
// where <exec> is the information list's "CFBundleExecutable", or the
// folder's name without its extension.
//
// There is one bundle object per folder: creating a bundle for a folder that
// already has one retains that one. A bundle whose executable is loaded
// stays alive until the executable is unloaded, so code found in it is never
// freed under its caller. All calls are thread-safe.
#pragma once

#include <toolbox/CoreFoundation.h>

using CFBundleRef = struct __CFBundle*;
using CFBundleRefNum = SInt16;  // a Resource Manager file reference number

CFTypeID CFBundleGetTypeID();

// The bundle of a folder (created, or the existing one retained); null when
// the URL names no folder. A folder without a readable Info.plist is a
// bundle without an information dictionary.
CFBundleRef CFBundleCreate(CFAllocatorRef allocator, CFURLRef bundleURL);
// The bundles among the folder's sub-folders whose names have the extension
// bundleType (any extension when null), sorted by name; an empty array when
// the folder cannot be read.
CFArrayRef CFBundleCreateBundlesFromDirectory(CFAllocatorRef allocator, CFURLRef directoryURL, CFStringRef bundleType);

// The bundle whose "CFBundleIdentifier" equals bundleID (a Get call: not
// retained for the caller). Searched in this order: the bundles that exist
// now, then the sub-folders of each folder added with
// TBAddBundleSearchFolder (in the order added), then those of the install
// prefix's lib folder. A bundle found on disk is kept for the life of the
// process.
CFBundleRef CFBundleGetBundleWithIdentifier(CFStringRef bundleID);
// Adds a folder whose sub-folders CFBundleGetBundleWithIdentifier searches
// (this port).
void TBAddBundleSearchFolder(const char* path);
// The bundle of the running program when it runs as Name/Contents/MacOS/name;
// null otherwise.
CFBundleRef CFBundleGetMainBundle();

CFStringRef CFBundleGetIdentifier(CFBundleRef bundle);
// The information dictionary (not retained for the caller); null when the
// bundle has no Info.plist or it is not a dictionary.
CFDictionaryRef CFBundleGetInfoDictionary(CFBundleRef bundle);
CFTypeRef CFBundleGetValueForInfoDictionaryKey(CFBundleRef bundle, CFStringRef key);

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);
CFURLRef CFBundleCopyExecutableURL(CFBundleRef bundle);  // null when there is no executable file
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
// Contents/Resources/[subDirName/]resourceName[.resourceType] when that file
// exists; null otherwise, or when a name climbs out with "..".
CFURLRef CFBundleCopyResourceURL(CFBundleRef bundle, CFStringRef resourceName, CFStringRef resourceType,
                                 CFStringRef subDirName);

// Loads the executable (shared with every other user of the same file).
Boolean CFBundleLoadExecutable(CFBundleRef bundle);
Boolean CFBundleIsExecutableLoaded(CFBundleRef bundle);
void CFBundleUnloadExecutable(CFBundleRef bundle);
// The address of an exported C function, or of exported data, loading the
// executable first when needed; null when the executable exports no symbol
// of that name and kind.
void* CFBundleGetFunctionPointerForName(CFBundleRef bundle, CFStringRef functionName);
void* CFBundleGetDataPointerForName(CFBundleRef bundle, CFStringRef symbolName);

// Opens the bundle's resource files read-only through the Resource Manager:
// Contents/Resources/<exec>.rsrc into *refNum and
// Contents/Resources/en.lproj/Localized.rsrc into *localizedRefNum, -1 for
// a file that is missing. noErr when either opened, else the Resource
// Manager's error for the first.
SInt32 CFBundleOpenBundleResourceFiles(CFBundleRef bundle, CFBundleRefNum* refNum, CFBundleRefNum* localizedRefNum);
// Opens Contents/Resources/<exec>.rsrc; -1 when it cannot be opened.
CFBundleRefNum CFBundleOpenBundleResourceMap(CFBundleRef bundle);
void CFBundleCloseBundleResourceMap(CFBundleRef bundle, CFBundleRefNum refNum);
