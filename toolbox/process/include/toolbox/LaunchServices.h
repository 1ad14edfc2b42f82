// SPDX-License-Identifier: GPL-3.0-or-later
// Launch Services: opening documents, folders and URLs with applications,
// and finding applications.
//
// Applications are known by registration (LSRegisterURL) and by the
// programs folder of the install prefix (TBInstallPrefix()/bin). A document opens with the application registered for
// its creator code. Everything opened is recorded as an effect for tests
// (UITestDriver.h): an application launch as kTBEffectLaunch, a folder as
// kTBEffectOpenDocument (headless, nothing shows it).
#pragma once

#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/Processes.h>

#include <string>
#include <vector>

struct CIcon;  // Icons.h

using LSLaunchFlags = UInt32;
using LSRolesMask = UInt32;
enum : LSLaunchFlags {
  kLSLaunchDefaults = 0x00000001,
  kLSLaunchAndPrint = 0x00000002,
  kLSLaunchDontAddToRecents = 0x00000100,
  kLSLaunchDontSwitch = 0x00000200,
  kLSLaunchNoParams = 0x00000800,
  kLSLaunchAsync = 0x00010000,
  kLSLaunchNewInstance = 0x00080000,
};
enum : LSRolesMask { kLSRolesNone = 1, kLSRolesViewer = 2, kLSRolesEditor = 4, kLSRolesAll = 0xFFFFFFFF };
enum : OSType { kLSUnknownCreator = 0 };

struct LSLaunchFSRefSpec {
  const FSRef* appRef;        // null: each item's own application
  UInt32 numDocs;
  const FSRef* itemRefs;
  const void* passThruParams;  // not used
  LSLaunchFlags launchFlags;
  void* asyncRefCon;
};

// An application file (or bundle folder) opens by launching it; a document
// opens with its creator's application, which gets the document's path as
// argument; other items are recorded. outLaunchedRef (may be null) gets the
// application. fnfErr for a missing item; kLSApplicationNotFoundErr when a
// document's application is unknown.
OSStatus LSOpenFSRef(const FSRef* inRef, FSRef* outLaunchedRef);
// The URL's item as LSOpenFSRef (every URL here is a file URL).
OSStatus LSOpenCFURLRef(CFURLRef inURL, CFURLRef* outLaunchedURL);
// Launches appRef (or each document's application) with the documents as
// arguments.
OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef);
// The first application known with the creator code (kLSUnknownCreator: any
// creator), whose file name is inName (with or without its extension) when
// inName is given; inBundleID is not used. Either output may be null; the URL
// is the caller's to release. kLSApplicationNotFoundErr when none matches.
OSStatus LSFindApplicationForInfo(OSType inCreator, CFStringRef inBundleID, CFStringRef inName, FSRef* outAppRef,
                                  CFURLRef* outAppURL);
// The application that opens the item: its creator's.
OSStatus LSGetApplicationForItem(const FSRef* inItemRef, LSRolesMask inRoleMask, FSRef* outAppRef,
                                 CFURLRef* outAppURL);
// What an item is. Only the flags are answered: an application is a
// program, a bundle with one, or a desktop entry of type Application whose
// program exists.
using LSRequestedInfo = UInt32;
enum : LSRequestedInfo { kLSRequestBasicFlagsOnly = 0x00000004, kLSRequestAllFlags = 0x00000010 };
enum : UInt32 { kLSItemInfoIsPlainFile = 0x1, kLSItemInfoIsPackage = 0x2, kLSItemInfoIsApplication = 0x4 };
struct LSItemInfoRecord {
  UInt32 flags;
};
OSStatus LSCopyItemInfoForRef(const FSRef* inItemRef, LSRequestedInfo inWhichInfo, LSItemInfoRecord* outItemInfo);
// Makes an application known (its creator code from its file's Finder
// information, or from a bundle's Contents/PkgInfo: 'APPL' and the creator).
OSStatus LSRegisterURL(CFURLRef inURL, Boolean inUpdate);
OSStatus LSRegisterFSRef(const FSRef* inRef, Boolean inUpdate);
// This port: the MIME types a desktop entry of type Application declares it
// opens (its MimeType list); false for any other file.
bool TBDesktopEntryMimeTypes(const char* path, std::vector<std::string>* types);
// This port: the name a desktop entry of type Application shows (its Name,
// localised by the messages locale of LC_ALL, LC_MESSAGES or LANG as the
// desktop does); false for any other file.
bool TBDesktopEntryDisplayName(const char* path, std::string* name);
// This port: the PNG file of a desktop entry's Icon: an absolute path, or a
// name looked up in the default icon theme's application icons of the
// user's and the system's data folders (XDG_DATA_HOME, XDG_DATA_DIRS),
// `size` pixels first, then larger, then smaller ones, then their pixmaps.
// False when there is none.
bool TBDesktopEntryIconPath(const char* path, int size, std::string* icon);
// The name to show for an item: a desktop application's own name (above),
// else the item's file name. The caller releases the string.
OSStatus LSCopyDisplayNameForRef(const FSRef* inRef, CFStringRef* outDisplayName);
// This port: an application's icon of size x size pixels (the desktop
// entry's), or null when it has none; the caller disposes of it with
// DisposeCIcon.
CIcon** TBCopyApplicationIcon(const FSRef* inRef, SInt16 size);
// Forgets every registration (tests).
void TBLSResetRegistrations();
