// SPDX-License-Identifier: GPL-3.0-or-later
// The host's preferences record and what lives beside it: the 968-byte
// record stored raw in the preferences file, its defaults and repair, the
// host-application log through which the suite's loader names the
// application for one run, the host's own strings, and the small checks on
// applications and FSSpecs the dialogs share.
//
// Applications are desktop-entry files ("*.desktop", Type=Application) or
// programs; they receive the written files as arguments, never through a
// shell. The application that receives scans always comes from the user's
// own list in this record.
#pragma once

#include <servicore/StoredRecord.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Files.h>
#include <toolbox/Icons.h>
#include <toolbox/MacTypes.h>

#include <string>
#include <vector>

constexpr std::size_t kQSSETHeaderSize = 968;
struct QSSETHeader : StoredRecord<kQSSETHeaderSize> {};

namespace qsset {
enum : std::size_t {
  kRecordSize = 0,       // u32, 968
  kSendToApp = 8,        // s16
  kAppNumber = 10,       // s16, 0 to 10
  kExportType = 12,      // OSType
  kPrefDialogApp = 16,   // FSSpec
  kSaveSpec = 86,        // FSSpec: folder and base name
  kAppList = 156,        // 10 FSSpecs
  kNextNumber = 856,     // s16
  kJobsInScan = 858,     // s16
  kNumbering = 860,      // s16
  kExtension = 862,      // Str31
  kExtensionFlag = 894,  // s16
  kTargetApp = 896,      // FSSpec
};
constexpr int kAppListCount = 10;
constexpr std::size_t kFSSpecBytes = 70;
constexpr std::size_t AppEntry(int i) { return kAppList + kFSSpecBytes * std::size_t(i); }
}  // namespace qsset

// The process-wide record of the running host.
extern QSSETHeader gStHeader;

// The host's own resource file (its strings, menus and dialogs), open for
// the object's life (one path shared by all the objects alive); the current
// resource file is left as it was. ref() is 0 when it cannot be opened.
class QuassetResources {
 public:
  QuassetResources();
  ~QuassetResources();
  QuassetResources(const QuassetResources&) = delete;
  QuassetResources& operator=(const QuassetResources&) = delete;
  SInt16 ref() const;
};
// The host's resource file open and current for the object's life.
class UseQuassetResources {
 public:
  UseQuassetResources();
  ~UseQuassetResources();
  UseQuassetResources(const UseQuassetResources&) = delete;
  UseQuassetResources& operator=(const UseQuassetResources&) = delete;
  SInt16 ref() const { return resources_.ref(); }

 private:
  SInt16 saved_;
  QuassetResources resources_;
};

// Item `index` of the host's string list `list` (24000 names, 24001
// messages); empty when missing.
std::string QuassetString(SInt16 list, SInt16 index);
// Message `index` (list 24001) with ^0, ^1... replaced by the parameters.
std::string QuassetMessage(SInt16 index, const std::vector<std::string>& params = {});
// Says a line on standard error after the program's name; the outside text
// in it (names, paths, the system's reasons) shows its control characters
// and malformed UTF-8 as \xNN.
void QuassetSay(const std::string& line);
// A standard alert of that type showing the text (and the explanation
// below it, when given) with OK; the item hit.
SInt16 QuassetAlert(AlertType type, const std::string& text, const std::string& explanation = {});

// Unattended, nobody answers an alert: QuassetAlert shows nothing and
// answers 0, QuassetConfirm answers Cancel (what they say went to standard
// error already, or is a question nobody asked for).
void SetQuassetUnattended(bool unattended);
bool QuassetUnattended();

// A caution alert showing `text` with OK and Cancel, `defaultButton` (OK or
// Cancel) taking Return; true when OK was pressed.
bool QuassetConfirm(const std::string& text, SInt16 defaultButton);

// The name an FSSpec holds, as text.
std::string SpecName(const FSSpec& spec);
// The file's name as it is on disk (UTF-8, whole), as messages show it.
std::string DiskName(const FSSpec& spec);
// The path of the folder holding `file`; empty when it cannot be found.
std::string FolderPath(const FSSpec& file);
// 1 when a name component typed by the user or read from a file can be
// part of a file name: not empty, no '/', ':' or NUL, not "." or "..".
bool IsValidNameComponent(const std::string& name);
// The contents of the folder at `path`, symbolic links followed (volume,
// the folder's own ID, empty name): noErr, dirNFErr when nothing or a file
// is there, or the error that kept it from being looked up (linkRefusedErr,
// linkLoopErr among them).
OSErr FolderContents(const std::string& path, FSSpec* contents);
// The name an application shows: a desktop entry's own (localised) Name,
// else its file name.
std::string ApplicationName(const FSSpec& application);
// The application's icon of size x size pixels (a desktop entry's Icon), or
// null; the caller disposes of it with DisposeCIcon. This port's form of
// the icon suite: one colour icon with its mask.
CIconHandle GetIconSuiteHdlFromFSSpec(const FSSpec* application, SInt16 size = 32);
// The file types an application declares it opens, from a desktop entry's
// MIME types: a new handle of 32-bit types in *types; their count, 0 (and
// no handle) when it declares none of the types known here, -1 when the
// file is no application.
SInt16 GetApplicationSupportFileTypeList(const FSSpec* application, Handle* types);
// Text into a length-prefixed string, cut to max bytes.
void SetPString(StringPtr out, const std::string& text, std::size_t max = 255);

// The extension (at most 31 bytes, whatever the file holds) and its setter.
std::string QSSETExtension(const QSSETHeader& record);
void QSSETSetExtension(QSSETHeader* record, const std::string& extension);
// An application-list entry is in use when its folder is not 0.
bool QSSETEntryUsed(const QSSETHeader& record, int index);
// Whether the scan's files are numbered: always for two or more jobs, else
// as the person chose. The record keeps only the choice, so a batch leaves
// the next single scan as it was.
bool QSSETNumbersFiles(const QSSETHeader& record);
// The base name of the record's save specification as it was given, in
// UTF-8 as the disk names it. The specification's name field holds at most
// 63 bytes of the system's 8-bit text, which keeps a name of another script,
// or a longer one, only shortened (as "????#CF57339B"): such a name, once set
// through QSSETSetSaveSpec, is known for the field that stands for it, is
// kept beside the preferences file when the record is saved, and is known
// again when they are read.
std::string QSSETSaveName(const QSSETHeader& record);
// Sets the save specification (the folder, and the field the file system
// gives `name` in it) and knows `name` as the base name given.
void QSSETSetSaveSpec(QSSETHeader* record, const FSSpec& spec, const std::string& name);
// A base name the record's field holds shortened that the file of given
// names beside the preferences could not give back when they were read
// (the file there but unreadable, damaged, or keeping no name for it): the
// file, why in words, and the error of reading it (paramErr for what it
// holds). QSSETSaveName gives the shortened field then.
struct LostSaveName {
  std::string names;
  std::string why;
  OSErr error = noErr;
};
bool QSSETSaveNameLost(const QSSETHeader& record, LostSaveName* lost);

// The record from the preferences file, or the defaults. A file that is not
// one whole record is put aside as "NAME.damaged" (or "NAME.damaged N", the
// first free one: one put aside before is kept); a file that cannot be read
// (another user's, or one in another user's folder, in a shared folder
// among them) is left alone, and SaveQuassetPreference writes nothing in
// that run. Either is said in one line on standard error. The base names
// kept beside it ("NAME.name", see QSSETSaveName) are read with it; a file
// of them that cannot give them back is said, and never removed.
SInt16 GetQuassetPreference(QSSETHeader* record);
// The folder of the preferences file (ending in '/'), which stands for the
// person's settings; empty when it cannot be found.
std::string QuassetPreferencesFolder();
// Takes the lock that keeps the unattended runs of one user one after
// another (they share the preferences, with the next number, and the
// framework's job list), waiting for it with one line said when another run
// holds it; a signal (SIGINT, SIGTERM, SIGHUP) ends the wait. The lock's
// descriptor, held until the process ends; -1 when no lock file could be
// made or used (the run goes on without, said: a folder in its place, or
// another user's file or link, which is never waited for) or the wait was
// ended.
int LockQuassetRuns();
// Stores the record (replacing the file as a whole) with the base name it
// holds shortened, if any, beside it; *failed names the file a failure is
// of. The run says a failure through StoreQuassetSettings.
OSErr SaveQuassetPreference(QSSETHeader* record, std::string* failed = nullptr);
// Whether this run leaves the preferences file as it found it, unread (see
// GetQuassetPreference): SaveQuassetPreference stores nothing then.
bool QuassetPreferencesLeftAlone();
// Forgets what this run learnt of the preferences, the names beside them and
// the host-application log (tests: each starts as a fresh run).
void ForgetQuassetRun();
SInt16 GetQSSETDefaultHeader(QSSETHeader* record);
SInt16 CheckQuassetHeaders(QSSETHeader* record);
OSErr GetSelfAPFSSpec(FSSpec* spec);

// The host-application log. A log is taken over only when the application
// it names is an application of the user's own list.
void AddHostAppFromLog(QSSETHeader* record);
void RemoveHostAppLog(QSSETHeader* record);
OSErr GetHostAppLog(FSSpec* log);

// 1 when the file is an application: a program, or a desktop entry of type
// Application with a command.
SInt16 IsApplication(const FSSpec* file);
SInt16 IsInPtrList(const char* list, SInt16 count, long value, SInt16 size);
SInt16 IsInHandleList(Handle list, SInt16 count, long value, SInt16 size);
SInt16 IsSameFSSpec(const FSSpec* a, const FSSpec* b);
