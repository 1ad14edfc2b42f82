// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of a scan: folder and base name of the files, the export
// format, numbering with its start number, the extension, and whether and to
// which application the written files go. The controls' answer comes from
// the dialog a display shows or, unattended, from the settings and the
// program's arguments (SetSaveDialogProc). Before the scan is accepted the
// numbered names that will be written are checked for existing files, with
// one confirmation for all of them; nothing is deleted here: the export
// overwrites what the user agreed to replace.
#pragma once

#include <quasset/ExportFront.h>
#include <quasset/HostPrefs.h>

#include <toolbox/CoreFoundation.h>
#include <toolbox/Controls.h>
#include <toolbox/Events.h>

#include <string>
#include <vector>

struct SaveDialogAnswer {
  bool save = false;            // Save, not Cancel
  FSSpec file{};                // the chosen folder and the name in the name field
  // The name as given, in UTF-8 (the arguments give it whole, in any
  // script and up to 255 bytes); empty: the name in `file`.
  std::string name;
  OSType format = 0;            // 0 keeps the record's
  SInt16 numbering = 0;
  SInt16 startNumber = 1;       // 1 to kLastStartNumber as given; the counter may be past it
  // No start number was given: a numbered scan takes the first numbers of
  // its name free in its folder, from the stored counter when the folder
  // and name are those of the save before, else from 1.
  bool nextFree = false;
  // The person's dialog: its start number was left to follow the name and
  // folder (NumberOfName), not given by the person.
  bool followsName = false;
  // The answer is the program's arguments, not a person's: refused, it
  // changes no setting.
  bool fromArguments = false;
  SInt16 extensionFlag = 1;
  SInt16 send = 0;
  SInt16 target = -1;           // application-list entry; -1 keeps the record's target
  SInt16 replaceAnswer = 0;     // the confirmation answered ahead: 1 OK, -1 Cancel, 0 ask
  bool replacing = false;       // the user confirmed replacing the file named in the dialog
};
// Fills the answer from the working record (already repaired and showing
// the record's values); false when no answer can be had.
using SaveDialogProc = bool (*)(const QSSETHeader& working, const IEFM_ShowUI* formats, SaveDialogAnswer* answer);
void SetSaveDialogProc(SaveDialogProc proc);

// The framework's event procedure: the save dialog hands it the update
// events of the windows behind it.
using SaveEventProc = SInt16 (*)(EventRecord* event);

// -1 without record or formats; else 0 when the user saved, 1 when not.
// *accepted is 1 when the scan may go ahead. The record takes the
// dialog's settings in every case in which it ran. Without an answer
// procedure the dialog is the one a person answers (below).
SInt16 Navi_GetSaveFile(QSSETHeader* record, SInt16* accepted, const IEFM_ShowUI* formats,
                        SaveEventProc eventProc = nullptr);
// The save dialog a person answers: the platform's save dialog with the
// scan's options below its file list. It edits the working record (its
// format and flags as they are clicked, its application list through the
// preferences dialog) and fills the answer; false when it could not run.
bool RunSaveDialogWindow(QSSETHeader* working, const IEFM_ShowUI* formats, SaveEventProc eventProc,
                         SaveDialogAnswer* answer);
// The little arrows' action: the number in the text field they refer to
// steps by one within their range; above kLastStartNumber the range holds
// only its maximum (the counter, where the runs took it past), to which a
// step up goes on and from which a step down comes back to kLastStartNumber.
void LittleArrowFunction(ControlRef arrows, ControlPartCode part);
// The application chooser: an open dialog that lists only applications
// able to open one of the file types (all items when count is 0), starting
// in the folder of *application when it is an application, else where the
// last choice of the run was made, else in the Applications folder. 0 with
// the chosen application in *application; -1 when none is given, the dialog
// was cancelled or failed. eventProc and unused are not read.
SInt16 GetApplicationFSSpec(FSSpec* application, void* eventProc, SInt16* unused, const SInt32* fileTypes,
                            SInt16 count);
// 1 when the user confirmed replacing the files of this scan that exist.
SInt16 ReplaceConfirmed();
// Whether the files of the last save accepted go to the receiving
// application: a person's save as the record's box says, the arguments'
// only with --send (never the box an earlier run left stored).
bool SaveHandsOver();

// Looks the format's extension up in the host's information list (key
// "ExportedImageExtensions", format name to extension) and copies it as a
// length-prefixed string of at most size - 1 bytes: 0 with the extension
// copied when the format has an entry, 0 without a copy when it has none or
// the host has no information list, -1 when the key is missing.
SInt16 GetFileExtensionFromKey(CFStringRef formatName, unsigned char* extension, int size);
// The extension of a format (".tif" for "TIFF"); empty when unknown.
std::string FormatExtension(const std::string& formatName);
// The name field for a base name: "_N" when numbering, then the extension.
std::string ComposeSaveName(const std::string& base, bool numbering, SInt16 number, bool withExtension,
                            const std::string& extension);
// The base name in a typed name: a trailing extension (the format's or a
// known one, any case) and then, when `number` is not negative, a trailing
// "_number" are stripped, and nothing else.
std::string StripSaveName(const std::string& name, const std::string& extension, SInt16 number);
// The answer's choices put into the record as a save takes them: the
// format and its extension, numbering and start number, the extension box
// and the receiving application.
void ApplySaveAnswer(QSSETHeader* record, const IEFM_ShowUI* formats, const SaveDialogAnswer& answer);
// The first number of a numbered save of `jobs` files to `save` (folder and
// base name, the names ending in `extension`) whose number is left to it: for
// the folder and name of the last save, that save's counter; for another,
// the first numbers at which all its names are free in its folder, from 1
// (0 when there are none by kLastFileNumber).
SInt16 NumberOfName(const FSSpec& last, SInt16 counter, const FSSpec& save, SInt16 jobs, const std::string& extension);
// The base name in a name given for a record the answer went into.
std::string SaveBaseName(const QSSETHeader& record, const std::string& name);
// The base name (UTF-8, as the disk names it) that a base name the dialog
// shows (the system's 8-bit text) stands for: the record's own as it was
// given (QSSETSaveName) where it is left as the record holds it.
std::string ShownBaseName(const QSSETHeader& record, const std::string& shown);
// The name of the first file written for a name given ("shut" is
// "shut.tif", or "shut_1.tif" when numbered).
std::string FirstNameToBeWritten(const QSSETHeader& record, const std::string& name);
// The names a scan of `jobs` jobs will write.
std::vector<std::string> NamesToBeWritten(const std::string& base, bool numbering, SInt16 first, SInt16 jobs,
                                          bool withExtension, const std::string& extension);
// Whether each file a save the record holds will write for `jobs` jobs may
// be written, asked before the scan (TBCheckReplaceable): noErr, or the
// first refusal with *refused naming its file (the base name, for a folder
// no longer there).
OSErr CheckFilesToBeWritten(const QSSETHeader& record, SInt16 jobs, FSSpec* refused);
// The names of the files of `jobs` jobs an earlier run left unscanned, as
// that run named its own (the record it stored: its folder, base name,
// extension and numbering): numbered from the first numbers free from its
// counter on (the record's next number becomes the first), or the
// person's name, which a file standing there lets be written only once the
// person agreed to replace it. False when the scan may not go ahead
// (Cancel, or no free numbers left, said).
bool NameLeftJobs(QSSETHeader* record, SInt16 jobs);
