// SPDX-License-Identifier: GPL-3.0-or-later
// Templates: ready-made settings files shipped per scanner model and kind of
// material under the maker's folder. The manager finds the folder of a model
// and kind, lists up to five templates with their names and files, and
// registers their icons with Icon Services (creator 'zrQ5', types 'tmp1' to
// 'tmp5') so that dialogs can show them.
//
// Folder layout below the maker's folder (names from STR# 17460 of the
// manager's resource file "TemplateMgr.rsrc" in the framework bundle):
//   <templates folder>/<model "%04X" ...>/<kind folder>[ 2| 3| 4]/1 ... 5
//   <templates folder>/<model ...>/<per-model resource file> (STR# 17461: names)
//   <templates folder>/<model ...>/<name>[ <version>].icns
#pragma once

#include <toolbox/Dialogs.h>
#include <toolbox/Files.h>
#include <toolbox/IconServices.h>
#include <toolbox/MacTypes.h>

constexpr SInt16 kTemplateStrings = 17460;
constexpr SInt16 kTemplateNames = 17461;
constexpr SInt16 kMaxTemplates = 5;
constexpr OSType kTemplateIconCreator = FourCC("zrQ5");

struct TemplateEntry {
  OpaqueIconRef* icon;  // null when none was registered
  Str255 name;          // empty without the per-model resource file
  FSSpec file;
  UInt16 reserved;
};

// A relocatable block made by TMPLGetInfo and disposed by the caller (after
// UnTMPLRegisterTemplateIconRef for each listed template).
struct TemplateInfo {
  SInt16 count;     // templates listed, 0 to 5
  SInt16 versions;  // versions of the kind folder, 1 to 4
  SInt16 vRefNum;   // the model folder
  SInt32 dirID;
  UInt8 reserved[16];
  TemplateEntry entries[kMaxTemplates];
};

// With info: a new list in *info (null on failure), 1 on success, else 0.
// Without: 1 when the model folder holds the kind folder (kind 2: item 3 of
// STR# 17460, any other kind: item 4). A version above the versions found
// becomes the highest found.
SInt16 TMPLGetInfo(SInt16 modelCode, SInt16 kind, SInt16 version, TemplateInfo*** info);
SInt16 TMPLGetInfo(SInt16 modelCode, SInt16 kind, TemplateInfo*** info);

// 'tmp1' ... 'tmp4' for templates 1 to 4, 'tmp5' for every other number.
OSType TMPLIconType(SInt16 number);
// Registers the icon file of a template found in folder (contents form):
// for version v >= 2 "<name> <v>.icns" from v down to 2, else "<name>.icns",
// which is then left in name. fnfErr without a file, or the registration's
// result (*icon is the caller's reference).
OSErr TMPLRegisterTemplateIconRef(const FSSpec* folder, StringPtr name, SInt16 number, SInt16 version,
                                  OpaqueIconRef** icon);
OSErr TMPLRegisterTemplateIconRef(const FSSpec* folder, StringPtr name, SInt16 number, OpaqueIconRef** icon);
// Releases *icon (cleared) and unregisters the template's type: the
// unregistration's result.
OSErr UnTMPLRegisterTemplateIconRef(SInt16 number, OpaqueIconRef** icon);
// The icon registered for the template becomes the content of the dialog
// item's control (a bevel button), which is redrawn: noSuchIconErr when none
// is registered, the Dialog or Control Manager's error otherwise.
OSErr TMPLSetUpTemplateItemIcon(DialogRef dialog, SInt16 item, SInt16 number);

// Item `index` of string list listID in the manager's resource file: 1 when
// read, else 0 with text unchanged.
SInt16 TMPLGetString(StringPtr text, SInt16 listID, SInt16 index);
