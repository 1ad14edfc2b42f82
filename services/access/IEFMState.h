// SPDX-License-Identifier: GPL-3.0-or-later
// The file-module host's process-wide state, shared by its discovery and
// loading unit and its calls unit: the two module tables, the current loaded
// module of each kind and the re-entry records that park a caller's module.
// All of it lives in handles the host owns; callers see only the handles.
#pragma once

#include <servicore/IEFM.h>
#include <servicore/IEFMBlocks.h>

#include <toolbox/CFBundle.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

enum : SInt16 { kIEFMExportKind = 1, kIEFMImportKind = 2 };
inline constexpr int kIEFMMaxModules = 8;

// One entry of a module table (PlugInBlock).
struct IEFMModuleEntry {
  SInt16 valid;
  FSSpec file;          // the bundle folder
  Str255 name;          // "IEFM_ModuleName"
  Str255 entryName;     // empty for bundles
  OSType codeType;      // '8BEM' or '8BAM'
  SInt16 codeID;        // 16500 or 16000
  SInt32 fragmentOffset;
  SInt32 fragmentLength;
  OSType fileType;      // the name's last four characters
  Handle moreTypes;     // further file types; none for bundles
  SInt16 imageModes;    // "IEFM_ImageModes"
};

struct PlugInBlock {
  SInt16 cfmPresent;
  IEFMModuleEntry entries[kIEFMMaxModules];
};

// A loaded module (the module record of a handle).
struct IEFMModuleRecord {
  void* connection;  // code-fragment connection; never set for bundles
  IEFMEntryProc entry;
  IEFMModuleEntry module;
  CFBundleRef bundle;  // the bundle whose executable was loaded for it
};

struct IEFMKindState {
  Handle module;  // IEFMModuleRecord
  Handle data;    // the module's own handle
  Handle params;  // IEFExportBlock or IEFImportBlock
};

// What a re-entry record parks.
struct IEFMReEntry {
  IEFMKindState state;
  FSSpec moduleFile;
  ICCProfileInfo profile;
};

namespace iefm {

IEFMKindState& Current(SInt16 kind);
ICCProfileInfo& KeptProfile();
FSSpec& ModuleFile();
// Frees the module's data handle and the pointer whose token the module
// keeps at byte pointerAt of it.
void DisposeDataHandle(Handle& data, std::size_t pointerAt);

}  // namespace iefm
