// SPDX-License-Identifier: GPL-3.0-or-later
// The working-file manager: the working folder of the current settings
// context and the settings files resolved inside it. Opening a working file
// resolves (and, when asked, creates) a settings file and records it as the
// current file, which the settings-file functions are then given; nothing
// stays open between an open and a close. The framework has one manager,
// made when the job-file manager starts.
//
// Names are resolved inside the working folder only: a name that could
// leave it (holding ':', "." or "..", empty or over 63 bytes) is refused
// with bdNamErr.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

using WFMRef = Handle;

// Results besides the File Manager's codes: -1 for a null manager, name or
// FSSpec.
enum : OSErr { kWFMNullErr = -1 };

WFMRef WFMNew();
void WFMDispose(WFMRef manager);
// Stores the folder (its own FSSpec: volume, parent, name); with create 1 a
// missing folder is made and that result returned.
OSErr WFMSetWorkingDir(WFMRef manager, const FSSpec* folder, SInt16 create);
OSErr WFMGetWorkingDir(WFMRef manager, FSSpec* folder);
// The settings file resolved by the last successful open. 0, or -1.
OSErr WFMGetCurrentFile(WFMRef manager, FSSpec* file);
// Resolves a settings file by name in the working folder; an image-file
// name (".tif") stands for its settings file. A missing file is created with
// creator and type unless noCreate is set.
OSErr WFMOpenWorkingFile(WFMRef manager, ConstStr255Param name, SInt16 noCreate, OSType creator, OSType type);
// The same for a settings file given by FSSpec, anywhere; the file's image
// companion is created (typed 'TIFF') when missing.
OSErr WFMOpenFSSPWorkingFile(WFMRef manager, const FSSpec* spec, SInt16 noCreate, OSType creator, OSType type);
void WFMCloseWorkingFile(WFMRef manager);
OSErr WFMDeleteWorkingFile(WFMRef manager, ConstStr255Param name);
// 1 when the file's type is 'TIFF'.
SInt16 WFMIsTIFFfile(const FSSpec* spec);

// Settings kept as resources of an open working file. Working files are
// plain data forks on this system and never stay open, so reads fall back
// to the resource chain and writes find no file to change.
OSErr WFMReadSetting(WFMRef manager, ResType type, SInt16 id, Handle* data);
OSErr WFMReadIndSetting(WFMRef manager, ResType type, Handle* data);
OSErr WFMGetDefault(WFMRef manager, ResType type, Handle* data);
void WFMWriteSetting(WFMRef manager, ResType type, SInt16 id, Handle data);
void WFMWriteIndSetting(WFMRef manager, ResType type, Handle data);
