// SPDX-License-Identifier: GPL-3.0-or-later
// The application chooser: an open dialog that lists the applications able
// to open one of the export formats, with the folders and other items.
#include <quasset/SaveDialog.h>

#include <toolbox/CFBundle.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/Memory.h>
#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs the open dialog in which an application is chosen and decides item by item what it lists.
// GetApplicationFSSpec picks a start folder, sets the options and lends the dialog a FilterData
// from its own stack, which comes back to myCustomFilterProc as its user data. The filter keeps
// whatever it can't identify as an application, then judges bundles by their document types,
// desktop entries by MIME and file types, and the rest by creator. gLastChosen carries a
// successful choice over to later calls as a fallback start folder.
constexpr SInt16 kAppTypeList = 300;
constexpr OSType kListedCreator = FourCC("PEX6");
// The content types whose applications are listed whatever the formats, as
// a bundle's document types name them and as MIME types of desktop entries.
constexpr const char* kBundleContentTypes[] = {"public.jpeg", "public.tiff", "com.apple.pict", "com.adobe.pdf",
                                               "com.adobe.encapsulated-postscript"};
constexpr const char* kMimeTypes[] = {"image/jpeg", "image/tiff", "image/x-pict", "application/pdf", "image/x-eps"};

// Borrows the caller's array of types, so that array must stay valid until the dialog returns. The
// count is 0 when there is no array.
struct FilterData {
  const SInt32* types;
  SInt16 count;
};

// A parID of 0 means nothing has been chosen yet. A cancelled or failed dialog leaves the earlier
// choice in place.
FSSpec gLastChosen{};

// Gives an empty string for a value that is no CFString, has characters outside MacRoman or needs
// more than 255 bytes. MacRoman uses one byte per character, so a four-character file type stays
// four bytes long even with accented letters; UTF-8 would stretch it and break the comparison.
std::string Text(CFTypeRef value) {
  char buffer[256] = {};
  if (CFGetTypeID(value) != CFStringGetTypeID() ||
      !CFStringGetCString(static_cast<CFStringRef>(value), buffer, sizeof buffer, kCFStringEncodingMacRoman))
    return {};
  return buffer;
}

bool IsExportType(const FilterData& data, OSType type) {
  return std::find(data.types, data.types + data.count, SInt32(type)) != data.types + data.count;
}

// A bundle application: one of its document types is an export file type,
// or one of their content types is listed.
bool BundleOpensFormats(const std::string& path, const FilterData& data) {
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.c_str()),
                                                         CFIndex(path.size()), true);
  CFBundleRef bundle = url ? CFBundleCreate(nullptr, url) : nullptr;
  bool listed = false;
  // The array is borrowed from the bundle and is not released here, so it must be read before the
  // bundle is.
  const auto* docTypes =
      bundle ? static_cast<CFArrayRef>(CFBundleGetValueForInfoDictionaryKey(bundle, CFSTR("CFBundleDocumentTypes")))
             : nullptr;
  // A property list can hold any kind of value under a key, so the array and its entries are
  // checked by type ID before use. A bundle without document types skips the loop and is not
  // listed.
  for (CFIndex i = 0; docTypes && CFGetTypeID(docTypes) == CFArrayGetTypeID() && i < CFArrayGetCount(docTypes); ++i) {
    const auto* entry = static_cast<CFDictionaryRef>(CFArrayGetValueAtIndex(docTypes, i));
    if (CFGetTypeID(entry) != CFDictionaryGetTypeID()) continue;
    // An absent key gives a null list and no passes. Once listed is true the short circuit skips
    // the remaining tests, so a later mismatch can't undo a match.
    auto each = [&](CFStringRef key, auto test) {
      const auto* list = static_cast<CFArrayRef>(CFDictionaryGetValue(entry, key));
      for (CFIndex k = 0; list && CFGetTypeID(list) == CFArrayGetTypeID() && k < CFArrayGetCount(list); ++k)
        listed = listed || test(Text(CFArrayGetValueAtIndex(list, k)));
    };
    // Get32 reads four bytes, hence the length test. The text "TIFF" becomes 0x54494646, the same
    // number as the type code.
    each(CFSTR("CFBundleTypeOSTypes"), [&](const std::string& t) { return t.size() >= 4 && IsExportType(data, be::Get32(t.data())); });
    each(CFSTR("LSItemContentTypes"), [](const std::string& t) {
      return std::find(std::begin(kBundleContentTypes), std::end(kBundleContentTypes), t) != std::end(kBundleContentTypes);
    });
  }
  if (bundle) CFRelease(bundle);
  if (url) CFRelease(url);
  return listed;
}

// Whether an item is listed: applications only when they can open the
// formats, everything else always.
Boolean myCustomFilterProc(AEDesc* item, void* info, void* callBackUD, NavFilterModes) {
  const auto* data = static_cast<const FilterData*>(callBackUD);
  FSSpec spec{};
  // From here on, an item that can't be read or resolved stays listed: doubt shows an item rather
  // than hiding it.
  if (!item || !data || AEGetDescData(item, &spec, sizeof spec) != noErr) return true;
  FSRef ref{};
  LSItemInfoRecord what{};
  if (FSpMakeFSRef(&spec, &ref) != noErr || LSCopyItemInfoForRef(&ref, kLSRequestAllFlags, &what) != noErr ||
      !(what.flags & kLSItemInfoIsApplication))
    return true;
  std::string path;
  if (FSSpecToPath(&spec, &path) != noErr) return true;
  if (what.flags & kLSItemInfoIsPackage) return BundleOpensFormats(path, *data);
  std::vector<std::string> mimeTypes;
  if (TBDesktopEntryMimeTypes(path.c_str(), &mimeTypes)) {
    Handle types = nullptr;
    const SInt16 count = GetApplicationSupportFileTypeList(&spec, &types);
    bool opens = false;
    // The handle holds the types as big-endian 32-bit numbers, so the third one is at byte 8.
    for (SInt16 i = 0; i < count && types; ++i) opens = opens || IsExportType(*data, be::Get32(*types + 4 * i));
    if (types) DisposeHandle(types);
    return opens || std::any_of(mimeTypes.begin(), mimeTypes.end(), [](const std::string& m) {
             return std::find(std::begin(kMimeTypes), std::end(kMimeTypes), m) != std::end(kMimeTypes);
           });
  }
  // An application that is neither a bundle nor a desktop entry is listed only by its creator
  // code. Without file information it is hidden.
  const auto* fileInfo = static_cast<const NavFileOrFolderInfo*>(info);
  return fileInfo && !fileInfo->isFolder && fileInfo->fileAndFolder.fileInfo.finderInfo.fdCreator == kListedCreator;
}

// The folder an application lies in.
bool FolderOf(const FSSpec& item, FSSpec* folder) { return FSMakeFSSpec(item.vRefNum, item.parID, nullptr, folder) == noErr; }

}  // namespace

// Returns 0 with the choice in application, or -1. On entry application may already name one,
// whose folder then comes first as the start. Without file types, or with a count of 0 or less, no
// filter is installed.
SInt16 GetApplicationFSSpec(FSSpec* application, void*, SInt16*, const SInt32* fileTypes, SInt16 count) {
  if (!application) return -1;
  FSSpec start{};
  bool known = false;
  if (IsApplication(application) == 1) known = FolderOf(*application, &start);
  if (!known && gLastChosen.parID != 0) known = FolderOf(gLastChosen, &start);
  if (!known) {
    // The user's applications: "applications" in the user's data folder, as
    // the desktop-entry conventions place them.
    SInt16 vRef = 0;
    SInt32 dir = 0;
    // The leading byte is the Pascal length, 12. The literal is split because the "a" of the word
    // is a hex digit and would otherwise join the \x escape. If the folder can't be found, known
    // stays false and the dialog gets no start location.
    known = FindFolder(kUserDomain, kApplicationSupportFolderType, kDontCreateFolder, &vRef, &dir) == noErr &&
            FSMakeFSSpec(vRef, dir, reinterpret_cast<ConstStr255Param>("\x0C" "applications"), &start) == noErr;
  }
  NavDialogOptions options{};
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags |= kNavNoTypePopup | kNavDontAutoTranslate | kNavSupportPackages | kNavSelectDefaultLocation;
  // Only the first item of the selection is read below, so multiple selection has to be off.
  options.dialogOptionFlags &= ~(kNavAllowPreviews | kNavAllowMultipleFiles);
  SetPString(options.windowTitle, QuassetString(24000, 6));

  AEDesc location{};
  if (known) AECreateDesc(typeFSS, &start, sizeof start, &location);
  FilterData data{fileTypes, fileTypes ? count : SInt16(0)};
  Handle typeList = nullptr;
  if (data.count > 0) {
    UseQuassetResources resources;
    typeList = Get1Resource(FourCC("open"), kAppTypeList);
    // HandToHand swaps the resource for a private copy, because DisposeHandle below must not be
    // given a handle the Resource Manager owns.
    if (typeList) HandToHand(&typeList);
  }
  NavReplyRecord reply{};
  OSErr err = NavGetFile(known ? &location : nullptr, &reply, &options, nullptr, nullptr,
                         data.count > 0 ? myCustomFilterProc : nullptr, typeList, &data);
  if (typeList) DisposeHandle(typeList);
  AEDisposeDesc(&location);
  FSSpec chosen{};
  AEKeyword keyword = 0;
  DescType type = 0;
  Size size = 0;
  if (err == noErr && reply.validRecord &&
      AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, &chosen, sizeof chosen, &size) == noErr) {
    *application = chosen;
    gLastChosen = chosen;
  } else {
    // Cancelling and real errors both end as -1, so the caller can't tell them apart. The reply is
    // disposed of on either path.
    err = -1;
  }
  NavDisposeReply(&reply);
  return err == noErr ? 0 : -1;
}
