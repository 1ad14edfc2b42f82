// SPDX-License-Identifier: GPL-3.0-or-later
// The import/export file-module host: finds the "iefm" module bundles in
// "Support Bundles/IEFM" of the maker's folder (the local domain's
// Application Support, where the system installs them), keeps one table of
// export and one of import modules, loads a module by number and drives it
// through its one entry (IEFMBlocks.h).
//
// Results are 0 for success, the module's own result, or the host's codes
// below. The host keeps process-wide state without locks: callers run on
// cooperative threads and each call completes before the next. The forms
// ending in 2 take the caller's re-entry record, which parks the caller's
// loaded module while others use the host.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

#include <pixelmill/LongRectType.h>

enum : SInt16 {
  kIEFMMissingArgument = 203,
  kIEFMBadListRequest = 400,
  kIEFMBadDepth = 401,
  kIEFMBadMemoryRequest = 403,
  kIEFMNoModules = 405,
  kIEFMBadDepthFormat = 406,
  kIEFMNoCatalogSearch = 407,
  kIEFMMissingImageInfo = 409,
  kIEFMCannotLoad = 410,
  kIEFMNoConnection = 411,
  kIEFMUnequalResolutions = 412,
  kIEFMOptionsNotAllowed = 413,
  kIEFMBadImageMode = 432,
};

// List requests of IEFMInit: the incoming values of the list arguments.
inline constexpr uintptr_t kIEFMNameList = 0;
inline constexpr uintptr_t kIEFMTypeList = 0x10000;
// Bytes per module in the two kinds of list.
enum : Size { kIEFMNameEntryBytes = 32, kIEFMTypeEntryBytes = 40 };

// The colour profile to embed on export: its size and data handle, or the
// profile file.
struct ICCProfileInfo {
  SInt32 size;
  Handle data;
  FSSpec file;
};

// Seven words copied unchanged to and from the export block; words that
// carry handles hold their IDs.
struct ThumbnailInfo {
  UInt32 words[7];
};

// ---- Discovery and loading ------------------------------------------------
SInt16 IEFMInit(FSSpec* moduleFolder, char** exportList, SInt16* exportCount, char** importList,
                SInt16* importCount);
void IEFMTerm();
// Starts the modules of the maker's "Support Bundles/IEFM" folder and
// answers the 1-based number of the export module named `name`, or 0 (the
// modules stay started; IEFMTerm ends them).
SInt16 IEFMFindExportModule(const char* name);

SInt16 IEFMLoadExport2(SInt16 module, Handle* reEntry);
SInt16 IEFMLoadImport2(SInt16 module, Handle* reEntry);
SInt16 IEFMUnloadExport2(Handle reEntry);
SInt16 IEFMUnloadImport2(Handle reEntry);
SInt16 IEFMLoadExport(SInt16 module);
SInt16 IEFMLoadImport(SInt16 module);
SInt16 IEFMUnloadExport();
SInt16 IEFMUnloadImport();

SInt16 IEFMGetExportFileTypes(SInt16 module, SInt16* count, UInt32** types);
SInt16 IEFMGetImportFileTypes(SInt16 module, SInt16* count, UInt32** types);

// kind: 1 export, 2 import.
void AllocReEntryGlobal2(Handle* record);
void StoreReEntryGlobal2(SInt16 kind, Handle record);
void RetrieveReEntryGlobal2(SInt16 kind, Handle record);
void DeallocReEntryGlobal2(Handle record);

// ---- Export calls ------------------------------------------------------------
SInt16 IEFMPrepareExport2(UInt32 creator, UInt32* memory, Handle reEntry);
SInt16 IEFMSetImageInfoExport2(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 format,
                               SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 option1, UInt16 option2,
                               SInt16 optionsAllowed, Handle reEntry, const ICCProfileInfo* profile,
                               Handle extension);
SInt16 IEFMStartExport2(SInt16* startAnswer, Handle reEntry);
SInt16 IEFMWritePaletteExport2(ColorSpec* entries, SInt16 count, Handle reEntry);
SInt16 IEFMContinueExport2(char* data, LONGRECT* band, Handle reEntry);
SInt16 IEFMContinueExport2(char* data, Rect* band, Handle reEntry);
SInt16 IEFMFinishExport2(Handle reEntry);
SInt16 IEFMSetExportThumbnail2(const ThumbnailInfo* thumbnail, Handle reEntry);

SInt16 IEFMPrepareExport(UInt32 creator, UInt32* memory);
SInt16 IEFMSetImageInfoExport(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 format,
                              SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 option1, UInt16 option2,
                              SInt16 optionsAllowed, const ICCProfileInfo* profile, Handle extension);
SInt16 IEFMStartExport(SInt16* startAnswer);
SInt16 IEFMWritePaletteExport(ColorSpec* entries, SInt16 count);
SInt16 IEFMContinueExport(char* data, LONGRECT* band);
SInt16 IEFMFinishExport();
SInt16 IEFMSetExportThumbnail(const ThumbnailInfo* thumbnail);

// ---- Import calls ------------------------------------------------------------
SInt16 IEFMPrepareImport2(UInt32 creator, UInt32* memory, Handle reEntry);
// Outputs: resolution, bits per pixel, pixel format, width, height, row
// bytes, palette entries, the block's value at 26, the extension's value.
SInt16 IEFMGetImageInfoImport2(const FSSpec* file, SInt16* resolution, SInt16* bitsPerPixel, SInt16* format,
                               SInt32* width, SInt32* height, SInt32* rowBytes, SInt16* paletteCount,
                               SInt16* value26, SInt32* extensionValue, SInt16 option1, UInt16 option2,
                               SInt16 unused, Handle reEntry, const ICCProfileInfo* profile);
SInt16 IEFMStartImport2(SInt16* startAnswer, SInt16 extensionValue, Handle reEntry);
SInt16 IEFMReadPaletteImport2(ColorSpec* entries, Handle reEntry);
SInt16 IEFMContinueImport2(char* data, LONGRECT* band, Handle reEntry);
SInt16 IEFMContinueImport2(char* data, Rect* band, Handle reEntry);
SInt16 IEFMFinishImport2(Handle reEntry);
SInt16 IEFMGetImportThumbnail2(ThumbnailInfo* thumbnail, Handle reEntry);

SInt16 IEFMPrepareImport(UInt32 creator, UInt32* memory);
SInt16 IEFMGetImageInfoImport(const FSSpec* file, SInt16* resolution, SInt16* bitsPerPixel, SInt16* format,
                              SInt32* width, SInt32* height, SInt32* rowBytes, SInt16* paletteCount,
                              SInt16* value26, SInt32* extensionValue, SInt16 option1, UInt16 option2,
                              SInt16 unused, const ICCProfileInfo* profile);
SInt16 IEFMStartImport(SInt16* startAnswer, SInt16 extensionValue);
SInt16 IEFMReadPaletteImport(ColorSpec* entries);
SInt16 IEFMContinueImport(char* data, LONGRECT* band);
SInt16 IEFMFinishImport();
SInt16 IEFMGetImportThumbnail(ThumbnailInfo* thumbnail);
