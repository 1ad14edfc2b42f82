// SPDX-License-Identifier: GPL-3.0-or-later
// Launch Services: known applications (registered, or in the install
// prefix's programs folder), opening items with them, finding them.

#include "ProcessInternals.h"

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Icons.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/UITestDriver.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

namespace {

// Turns file references and URLs into paths, decides which program should open each one, and hands
// the launch to proc::Launch. Opening calls go through OpenPath, which starts a program itself,
// records a folder as opened, or finds a document's application by its creator code. Lookups scan
// the list from KnownApps, where registered applications come before those in the programs folder,
// so a registration wins. Answer then converts the chosen path back to the reference forms the
// caller asked for.
struct KnownApp {
  std::string path;
  OSType creator;
};

// One static vector behind a reference, so registering, searching and resetting all act on the
// same list.
std::vector<KnownApp>& Registered() {
  static std::vector<KnownApp> apps;
  return apps;
}

// Works on a copy and lists the folder again on each call, so the registered list stays as it was
// and newly installed programs are found.
std::vector<KnownApp> KnownApps() {
  std::vector<KnownApp> apps = Registered();
  const std::string bin = TBInstalledPath(kTBInstallPrograms);
  std::vector<TBFolderItem> items;
  TBListFolder(bin.c_str(), &items);
  for (const TBFolderItem& item : items) {
    const std::string path = bin + "/" + item.name;
    // A path that is also registered appears twice here; searches stop at the first match, so the
    // registered entry is the one used.
    if (proc::ProgramOf(path, nullptr)) apps.push_back(KnownApp{path, proc::SignatureOf(path)});
  }
  return apps;
}

// Extensions are optional on either side: /x/Paint.app matches Paint.app, Paint and Paint.exe.
// Case must agree.
bool NameMatches(const std::string& path, const std::string& name) {
  const std::string file = std::filesystem::path(path).filename().string();
  const std::string stem = std::filesystem::path(path).stem().string();
  const std::string nameStem = std::filesystem::path(name).stem().string();
  // The middle test is needed for names with a dot of their own: Tool 2.1.app has the stem Tool
  // 2.1, but the wanted name Tool 2.1 would itself be cut to Tool 2.
  return file == name || stem == name || stem == nameStem;
}

// A null string becomes an empty one, which FindApp takes as no condition on the name.
std::string StringOf(CFStringRef s) {
  if (!s) return std::string();
  char buffer[1024];
  if (!CFStringGetCString(s, buffer, sizeof buffer, kCFStringEncodingUTF8)) return std::string();
  return buffer;
}

OSStatus PathOfRef(const FSRef* ref, std::string* path) {
  if (!ref) return paramErr;
  UInt8 buffer[4096];
  if (OSErr err = FSRefMakePath(ref, buffer, sizeof buffer); err != noErr) return err;
  *path = reinterpret_cast<const char*>(buffer);
  return noErr;
}

// The true argument resolves a relative URL against its base before the path is taken.
OSStatus PathOfURL(CFURLRef url, std::string* path) {
  UInt8 buffer[4096];
  if (!url || !CFURLGetFileSystemRepresentation(url, true, buffer, sizeof buffer)) return paramErr;
  *path = reinterpret_cast<const char*>(buffer);
  return noErr;
}

// Either output may be null and is then skipped. The reference is made first, so if that fails the
// URL is not created.
OSStatus Answer(const std::string& path, FSRef* outRef, CFURLRef* outURL) {
  if (outRef) {
    if (OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), outRef, nullptr); err != noErr) {
      return err;
    }
  }
  if (outURL) {
    *outURL = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                      CFIndex(path.size()), proc::ProgramOf(path, nullptr));
  }
  return noErr;
}

bool FindApp(OSType creator, const std::string& name, std::string* path) {
  for (const KnownApp& app : KnownApps()) {
    if (creator != kLSUnknownCreator && app.creator != creator) continue;
    if (!name.empty() && !NameMatches(app.path, name)) continue;
    *path = app.path;
    return true;
  }
  return false;
}

// The application that opens a document: its creator's.
OSStatus AppForDocument(const std::string& document, std::string* app) {
  FSSpec spec{};
  FInfo info{};
  // Both failures are reported as no application found, not as a file error.
  if (PathToFSSpec(document.c_str(), &spec) != noErr || FSpGetFInfo(&spec, &info) != noErr) {
    return kLSApplicationNotFoundErr;
  }
  return FindApp(info.fdCreator, std::string(), app) ? OSStatus(noErr) : OSStatus(kLSApplicationNotFoundErr);
}

// The launched path is filled in before the launch is tried, so it means something only when the
// result is noErr.
OSStatus OpenPath(const std::string& path, std::string* launched) {
  struct stat st {};
  if (TBStatItem(path.c_str(), true, &st) != noErr) return fnfErr;
  // Must come before the folder test: an application bundle is itself a folder and would otherwise
  // be recorded as opened instead of being launched.
  if (proc::ProgramOf(path, nullptr)) {
    *launched = path;
    return proc::Launch(path, {}, nullptr);
  }
  if (S_ISDIR(st.st_mode)) {
    // A plain folder has no program to start, so the opening is only recorded, and the folder
    // itself is reported as the launched item.
    TBUITestRecordEffect(kTBEffectOpenDocument, 0, path);
    *launched = path;
    return noErr;
  }
  std::string app;
  if (OSStatus err = AppForDocument(path, &app); err != noErr) return err;
  *launched = app;
  return proc::Launch(app, {path}, nullptr);
}

}  // namespace

OSStatus LSOpenFSRef(const FSRef* inRef, FSRef* outLaunchedRef) {
  std::string path, launched;
  if (OSStatus err = PathOfRef(inRef, &path); err != noErr) return err;
  if (OSStatus err = OpenPath(path, &launched); err != noErr) return err;
  return Answer(launched, outLaunchedRef, nullptr);
}

OSStatus LSOpenCFURLRef(CFURLRef inURL, CFURLRef* outLaunchedURL) {
  std::string path, launched;
  if (OSStatus err = PathOfURL(inURL, &path); err != noErr) return err;
  if (OSStatus err = OpenPath(path, &launched); err != noErr) return err;
  return Answer(launched, nullptr, outLaunchedURL);
}

OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef) {
  // A null itemRefs is accepted only when numDocs is 0.
  if (!inLaunchSpec || (inLaunchSpec->numDocs && !inLaunchSpec->itemRefs)) return paramErr;
  std::vector<std::string> docs;
  // All references are resolved before anything starts, so a bad one stops the call with nothing
  // launched.
  for (UInt32 i = 0; i < inLaunchSpec->numDocs; ++i) {
    std::string path;
    if (OSStatus err = PathOfRef(&inLaunchSpec->itemRefs[i], &path); err != noErr) return err;
    docs.push_back(path);
  }
  if (!inLaunchSpec->appRef) {
    // Each document with its own application.
    std::string launched;
    // Stops at the first failure, with earlier documents already opened. The path kept for the
    // answer is that of the last document.
    for (const std::string& d : docs) {
      if (OSStatus err = OpenPath(d, &launched); err != noErr) return err;
    }
    // Still empty when there were no documents: the call succeeds and leaves the output reference
    // alone.
    return launched.empty() ? OSStatus(noErr) : Answer(launched, outLaunchedRef, nullptr);
  }
  std::string app;
  if (OSStatus err = PathOfRef(inLaunchSpec->appRef, &app); err != noErr) return err;
  if (OSErr err = proc::Launch(app, docs, nullptr); err != noErr) return err;
  return Answer(app, outLaunchedRef, nullptr);
}

// The unnamed string takes no part in the search; only the creator and the name do.
OSStatus LSFindApplicationForInfo(OSType inCreator, CFStringRef, CFStringRef inName, FSRef* outAppRef,
                                  CFURLRef* outAppURL) {
  std::string path;
  if (!FindApp(inCreator, StringOf(inName), &path)) return kLSApplicationNotFoundErr;
  return Answer(path, outAppRef, outAppURL);
}

OSStatus LSGetApplicationForItem(const FSRef* inItemRef, LSRolesMask, FSRef* outAppRef, CFURLRef* outAppURL) {
  std::string path, app;
  if (OSStatus err = PathOfRef(inItemRef, &path); err != noErr) return err;
  if (OSStatus err = AppForDocument(path, &app); err != noErr) return err;
  return Answer(app, outAppRef, outAppURL);
}

OSStatus LSRegisterURL(CFURLRef inURL, Boolean) {
  std::string path;
  if (OSStatus err = PathOfURL(inURL, &path); err != noErr) return err;
  if (!proc::ProgramOf(path, nullptr)) return kLSNotAnApplicationErr;
  auto& apps = Registered();
  // Removing the old entry and inserting at the front avoids duplicates and makes the latest
  // registration win: A, B, then A again leaves A, B.
  apps.erase(std::remove_if(apps.begin(), apps.end(), [&](const KnownApp& a) { return a.path == path; }), apps.end());
  apps.insert(apps.begin(), KnownApp{path, proc::SignatureOf(path)});
  return noErr;
}

OSStatus LSRegisterFSRef(const FSRef* inRef, Boolean inUpdate) {
  std::string path;
  if (OSStatus err = PathOfRef(inRef, &path); err != noErr) return err;
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                         CFIndex(path.size()), false);
  OSStatus err = LSRegisterURL(url, inUpdate);
  // The URL was created here, so it is released here; CFRelease must not be given null.
  if (url) CFRelease(url);
  return err;
}

OSStatus LSCopyItemInfoForRef(const FSRef* inItemRef, LSRequestedInfo, LSItemInfoRecord* outItemInfo) {
  if (!outItemInfo) return paramErr;
  std::string path;
  if (OSStatus err = PathOfRef(inItemRef, &path); err != noErr) return err;
  struct stat st {};
  if (TBStatItem(path.c_str(), true, &st) != noErr) return fnfErr;
  // An ordinary folder ends with no flags, a runnable file with plain file and application, and a
  // bundle with package and application.
  UInt32 flags = S_ISDIR(st.st_mode) ? 0u : UInt32(kLSItemInfoIsPlainFile);
  if (S_ISDIR(st.st_mode) && proc::ProgramOf(path, nullptr)) flags |= kLSItemInfoIsPackage;
  if (proc::ProgramOf(path, nullptr)) flags |= kLSItemInfoIsApplication;
  outItemInfo->flags = flags;
  return noErr;
}

// Programs in the install folder are still found afterwards, since they are listed anew for each
// search.
void TBLSResetRegistrations() { Registered().clear(); }

OSStatus LSCopyDisplayNameForRef(const FSRef* inRef, CFStringRef* outDisplayName) {
  if (!outDisplayName) return paramErr;
  *outDisplayName = nullptr;
  std::string path, name;
  if (OSStatus err = PathOfRef(inRef, &path); err != noErr) return err;
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  if (!TBDesktopEntryDisplayName(path.c_str(), &name)) name = path.substr(path.rfind('/') + 1);
  *outDisplayName = CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingUTF8);
  // The caller owns the string and must release it.
  return *outDisplayName ? OSStatus(noErr) : OSStatus(memFullErr);
}

CIcon** TBCopyApplicationIcon(const FSRef* inRef, SInt16 size) {
  std::string path, icon;
  if (PathOfRef(inRef, &path) != noErr || !TBDesktopEntryIconPath(path.c_str(), size, &icon)) return nullptr;
  return TBLoadPNGIcon(icon.c_str(), size);
}
