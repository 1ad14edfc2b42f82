// SPDX-License-Identifier: GPL-3.0-or-later
// The host preferences record: loading, saving, defaults and repair; the
// host-application log; the host's strings; checks on applications and
// FSSpecs; the OK/Cancel confirmation.
#include <quasset/HostPrefs.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>
#include <toolbox/LaunchServices.h>
#include <toolbox/Memory.h>
#include <toolbox/Processes.h>
#include <toolbox/Resources.h>
#include <toolbox/TerminalText.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

QSSETHeader gStHeader{};

namespace {

constexpr SInt16 kNames = 24000;
constexpr OSType kPrefCreator = FourCC("zrQ5");
constexpr OSType kPrefType = FourCC("pref");
constexpr std::size_t kMaxExtension = 31;
constexpr const char* kLogFolder = "Glimmerset Pro 7";
constexpr const char* kLogName = "Korvessa Host App Log";

// What a takeover displaced, given back when the run ends.
struct Takeover {
  bool active = false;
  UInt8 target[qsset::kFSSpecBytes]{};
  UInt8 first[qsset::kFSSpecBytes]{};
  SInt16 number = 0;
  SInt16 send = 0;
};
Takeover gTakeover;

OSErr PrefFileSpec(FSSpec* spec) {
  SInt16 vRef = 0;
  SInt32 dir = 0;
  if (OSErr err = FindFolder(kOnSystemDisk, kPreferencesFolderType, kCreateFolder, &vRef, &dir); err != noErr)
    return err;
  Str255 name{};
  SetPString(name, QuassetString(kNames, 1), 63);
  const OSErr err = FSMakeFSSpec(vRef, dir, name, spec);
  return err == fnfErr ? OSErr(noErr) : err;
}

// The host-application log lies in the person's own Application Support
// folder, not the machine's (the install's, which the suite never writes):
// only the person's own programs may name the application that receives
// their scans.
std::string LogPath() {
  SInt16 vRef = 0;
  SInt32 dir = 0;
  if (FindFolder(kUserDomain, kApplicationSupportFolderType, kDontCreateFolder, &vRef, &dir) != noErr) return {};
  FSSpec folder{};
  if (FSMakeFSSpec(vRef, dir, nullptr, &folder) != noErr) return {};
  std::string path;
  if (FSSpecToPath(&folder, &path) != noErr) return {};
  return path + "/" + kLogFolder + "/" + kLogName;
}

// The log is removed once read, as its writer expects: a regular file of the
// person's own, nothing else that stands at its name (a FIFO, a folder, a
// symbolic link, another user's file), which is left as it is.
void RemoveLog(const std::string& path) {
  struct stat st {};
  if (!path.empty() && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
    unlink(path.c_str());
}

}  // namespace

void SetPString(StringPtr out, const std::string& text, std::size_t max) {
  out[0] = UInt8(std::min({text.size(), max, std::size_t(255)}));
  std::memcpy(out + 1, text.data(), out[0]);
}

namespace {
SInt16 gHostResFile = 0;
int gHostResUsers = 0;
}  // namespace

QuassetResources::QuassetResources() {
  if (gHostResUsers++ > 0) return;
  const SInt16 current = CurResFile();
  const std::string path = TBInstalledPath(kTBInstallData, "Quasset.rsrc");
  gHostResFile = std::max<SInt16>(TBOpenResFilePath(path.c_str(), fsRdPerm), 0);
  UseResFile(current);
}

QuassetResources::~QuassetResources() {
  if (--gHostResUsers > 0 || gHostResFile == 0) return;
  const SInt16 current = CurResFile();
  CloseResFile(gHostResFile);
  if (current != gHostResFile) UseResFile(current);
  gHostResFile = 0;
}

SInt16 QuassetResources::ref() const { return gHostResFile; }

UseQuassetResources::UseQuassetResources() : saved_(CurResFile()) {
  if (resources_.ref()) UseResFile(resources_.ref());
}
UseQuassetResources::~UseQuassetResources() { UseResFile(saved_); }

std::string QuassetString(SInt16 list, SInt16 index) {
  UseQuassetResources resources;
  Str255 text{};
  if (resources.ref()) GetIndString(text, list, index);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

std::string QuassetMessage(SInt16 index, const std::vector<std::string>& params) {
  std::string text = QuassetString(24001, index);
  for (std::size_t i = 0; i < params.size(); ++i) {
    std::string key = std::to_string(i);
    key.insert(key.begin(), '^');
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), params[i]);
  }
  return text;
}

void QuassetSay(const std::string& line) { std::fprintf(stderr, "Quasset: %s\n", Printable(line).c_str()); }

namespace {
bool gUnattended = false;
}  // namespace

void SetQuassetUnattended(bool unattended) { gUnattended = unattended; }
bool QuassetUnattended() { return gUnattended; }

SInt16 QuassetAlert(AlertType type, const std::string& text, const std::string& explanation) {
  if (gUnattended) return 0;
  Str255 message{}, below{};
  SetPString(message, text, 255);
  SetPString(below, explanation, 255);
  SInt16 hit = 0;
  StandardAlert(type, message, explanation.empty() ? nullptr : below, nullptr, &hit);
  return hit;
}

bool QuassetConfirm(const std::string& text, SInt16 defaultButton) {
  if (gUnattended) return false;
  Str255 message{};
  SetPString(message, text, 255);
  AlertStdAlertParamRec param{};
  param.defaultText = kAlertDefaultOKText;
  param.cancelText = kAlertDefaultCancelText;
  param.defaultButton = defaultButton;
  param.cancelButton = kAlertStdAlertCancelButton;
  SInt16 hit = kAlertStdAlertCancelButton;
  return StandardAlert(kAlertCautionAlert, message, nullptr, &param, &hit) == noErr && hit == kAlertStdAlertOKButton;
}

std::string SpecName(const FSSpec& spec) { return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]); }

std::string DiskName(const FSSpec& spec) {
  std::string path;
  if (FSSpecToPath(&spec, &path) != noErr) return SpecName(spec);
  return path.substr(path.rfind('/') + 1);
}

bool IsValidNameComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/:\0", 3)) == std::string::npos;
}

std::string FolderPath(const FSSpec& file) {
  FSSpec folder{};
  std::string path;
  if (FSMakeFSSpec(file.vRefNum, file.parID, nullptr, &folder) != noErr || FSSpecToPath(&folder, &path) != noErr)
    return {};
  return path;
}

OSErr FolderContents(const std::string& path, FSSpec* contents) {
  // A symbolic link stands for the folder it names, followed as the toolbox
  // follows links: another user's in a shared folder is refused, a loop
  // said as such.
  std::string real;
  FSSpec folder{};
  CInfoPBRec pb{};
  OSErr err = TBResolvePath(path.c_str(), false, &real);
  if (err == noErr) err = PathToFSSpec(real.c_str(), &folder);
  if (err == noErr) {
    pb.dirInfo.ioVRefNum = folder.vRefNum;
    pb.dirInfo.ioDrDirID = folder.parID;
    pb.dirInfo.ioNamePtr = folder.name;
    err = PBGetCatInfoSync(&pb);
  }
  // A missing folder, or a file in its place, is no folder.
  if (err == fnfErr || (err == noErr && !(pb.dirInfo.ioFlAttrib & kioFlAttribDirMask))) err = dirNFErr;
  if (err == noErr) *contents = FSSpec{folder.vRefNum, pb.dirInfo.ioDrDirID, {}};
  return err;
}

std::string ApplicationName(const FSSpec& application) {
  FSRef ref{};
  CFStringRef shown = nullptr;
  char text[256] = {};
  const bool named = FSpMakeFSRef(&application, &ref) == noErr && LSCopyDisplayNameForRef(&ref, &shown) == noErr &&
                     CFStringGetCString(shown, text, sizeof text, kCFStringEncodingMacRoman);
  if (shown) CFRelease(shown);
  return named ? std::string(text) : SpecName(application);
}

CIconHandle GetIconSuiteHdlFromFSSpec(const FSSpec* application, SInt16 size) {
  FSRef ref{};
  if (!application || FSpMakeFSRef(application, &ref) != noErr) return nullptr;
  return TBCopyApplicationIcon(&ref, size);
}

SInt16 GetApplicationSupportFileTypeList(const FSSpec* application, Handle* types) {
  // The MIME types of the file types the host's formats and the platform name.
  static constexpr struct {
    const char* mime;
    OSType type;
  } kTypes[] = {{"image/tiff", FourCC("TIFF")}, {"image/jpeg", FourCC("JPEG")}, {"image/png", FourCC("PNGf")},
                {"image/x-pict", FourCC("PICT")}, {"application/pdf", FourCC("PDF ")},
                {"image/x-eps", FourCC("EPSF")}, {"application/postscript", FourCC("EPSF")}};
  if (types) *types = nullptr;
  std::string path;
  std::vector<std::string> mimeTypes;
  if (!application || IsApplication(application) != 1 || FSSpecToPath(application, &path) != noErr) return -1;
  if (!TBDesktopEntryMimeTypes(path.c_str(), &mimeTypes)) return 0;
  std::vector<OSType> found;
  for (const std::string& m : mimeTypes)
    for (const auto& t : kTypes)
      if (m == t.mime && std::find(found.begin(), found.end(), t.type) == found.end()) found.push_back(t.type);
  if (found.empty() || !types) return SInt16(found.size());
  *types = NewHandle(Size(found.size() * 4));
  if (!*types) return 0;
  for (std::size_t i = 0; i < found.size(); ++i) be::Put32(**types + 4 * i, found[i]);
  return SInt16(found.size());
}

bool QSSETNumbersFiles(const QSSETHeader& record) {
  return record.s16(qsset::kNumbering) != 0 || record.s16(qsset::kJobsInScan) >= 2;
}

std::string QSSETExtension(const QSSETHeader& record) {
  const std::size_t length = std::min<std::size_t>(record.u8(qsset::kExtension), kMaxExtension);
  return std::string(reinterpret_cast<const char*>(record.at(qsset::kExtension + 1)), length);
}

void QSSETSetExtension(QSSETHeader* record, const std::string& extension) {
  std::memset(record->at(qsset::kExtension), 0, kMaxExtension + 1);
  SetPString(record->at(qsset::kExtension), extension, kMaxExtension);
}

namespace {

// The base names given that a record's name field holds shortened, by the
// field's text that stands for each.
std::map<std::string, std::string> gGivenNames;
// The field of the record the preferences file holds (as read, or last
// written), and what the file of given names beside it holds.
std::string gStoredField;
std::vector<UInt8> gStoredNames;

std::string SaveField(const QSSETHeader& record) { return SpecName(record.fsspec(qsset::kSaveSpec)); }
// The field's text as a name, where it holds the name whole.
std::string FieldName(const std::string& field) {
  return TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(field.data()), field.size());
}

}  // namespace

std::string QSSETSaveName(const QSSETHeader& record) {
  const std::string field = SaveField(record);
  const auto given = gGivenNames.find(field);
  return given != gGivenNames.end() ? given->second : FieldName(field);
}

void QSSETSetSaveSpec(QSSETHeader* record, const FSSpec& spec, const std::string& name) {
  record->setFSSpec(qsset::kSaveSpec, spec);
  const std::string field = SpecName(spec);
  if (FieldName(field) == name)
    gGivenNames.erase(field);
  else
    gGivenNames[field] = name;
}

bool QSSETEntryUsed(const QSSETHeader& record, int index) {
  return index >= 0 && index < qsset::kAppListCount && record.s32(qsset::AppEntry(index) + 2) != 0;
}

namespace {
// The preferences file could not be read in this run: it is never written
// over, whatever it holds.
bool gPreferencesUnreadable = false;

constexpr SInt16 kPreferencesUnreadableMessage = 16, kPreferencesDamagedMessage = 17;
constexpr SInt16 kNamesUnreadableMessage = 35, kLockUnusableMessage = 37, kNamesDamagedMessage = 38;

// Why a file the person's settings keep could not be used, in words.
std::string Why(OSErr err, int errnum) {
  if (err == linkRefusedErr)
    return "its path goes through another user's symbolic link in a shared folder, one anyone may write, as /tmp";
  if (err == fileRefusedErr)
    return "it, or a folder on its path, is another user's, in a shared folder, one anyone may write, as /tmp";
  return std::strerror(errnum);
}

// The file of given names beside the preferences: for each name, the
// name field's length (1 to 63) and text, then the name's length (1 to 255)
// and bytes. It holds the name of the record the preferences file holds,
// and while a save replaces that record, the name of the one it writes too.
std::string GivenNamesPath(const std::string& preferences) { return preferences + ".name"; }
constexpr std::size_t kLongestField = 63, kLongestName = 255;
constexpr std::size_t kMostGivenNames = 2 * (2 + kLongestField + kLongestName);

// The file of given names as this run found it, when it could not give the
// names back (see QSSETSaveNameLost). It is never removed; the names it
// held go into every file of names written after.
std::optional<LostSaveName> gUnusableNames;
std::set<std::string> gKeptFields;

void ForgetGivenNames() {
  gGivenNames.clear();
  gStoredNames.clear();
  gStoredField.clear();
  gUnusableNames.reset();
  gKeptFields.clear();
}

// The names of a whole file of them, by field; false for anything else.
bool ParseGivenNames(const std::vector<UInt8>& bytes, std::map<std::string, std::string>* names) {
  const auto text = [&bytes](std::size_t from, std::size_t length) {
    return std::string(reinterpret_cast<const char*>(bytes.data()) + from, length);
  };
  if (bytes.size() > kMostGivenNames) return false;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t field = bytes[at];
    const std::size_t name = at + 1 + field < bytes.size() ? bytes[at + 1 + field] : 0;
    if (field == 0 || field > kLongestField || name == 0 || at + 2 + field + name > bytes.size()) return false;
    const std::string given = text(at + 2 + field, name);
    if (!IsValidNameComponent(given)) return false;
    (*names)[text(at + 1, field)] = given;
    at += 2 + field + name;
  }
  return true;
}

// The names the file holds, when it is whole and gives back the stored
// record's own where its field holds it shortened. Otherwise said once: a
// damaged file is put aside beside it, anything else left as it is.
void ReadGivenNames(const std::string& preferences) {
  const std::string path = GivenNamesPath(preferences);
  std::vector<UInt8> bytes;
  std::map<std::string, std::string> names;
  struct stat held {};
  const OSErr err = TBReadRegularFile(path.c_str(), kMostGivenNames + 1, &bytes, &held);
  if (err == fnfErr) return;
  const int errnum = errno;
  const bool damaged = err == noErr && !ParseGivenNames(bytes, &names);
  LostSaveName unusable{path, "", noErr};
  if (err != noErr)
    unusable = {path, Why(err, errnum), err};
  else if (damaged)
    unusable = {path, bytes.size() > kMostGivenNames ? "it is longer than a file of names can be" : "it is damaged",
                paramErr};
  else if (TBNameShortened(gStoredField) && names.count(gStoredField) == 0)
    unusable = {path, "it keeps no name for the preferences' own", paramErr};
  // What a whole file holds is known, to be written again only changed.
  if (err == noErr && !damaged) gStoredNames = bytes;
  gGivenNames.insert(names.begin(), names.end());
  if (unusable.error == noErr) return;
  gUnusableNames = unusable;
  for (const auto& [field, name] : names) gKeptFields.insert(field);
  std::string kept;
  const OSErr aside = damaged ? TBKeepAside(path.c_str(), ".damaged", held, &kept) : OSErr(paramErr);
  if (aside == noErr) {
    gUnusableNames->why += ", and is kept as \"" + kept + "\"";
    QuassetSay(QuassetMessage(kNamesDamagedMessage, {path, kept}));
  } else if (err != notAFileErr || errnum != ENXIO) {
    // A FIFO or device in its place was said by the toolbox.
    QuassetSay(QuassetMessage(kNamesUnreadableMessage, {path, unusable.why}));
  }
}

// The file's bytes for the given names of these fields (those known).
std::vector<UInt8> GivenNamesBytes(std::set<std::string> fields) {
  fields.insert(gKeptFields.begin(), gKeptFields.end());
  std::vector<UInt8> bytes;
  for (const std::string& field : fields) {
    const auto given = gGivenNames.find(field);
    if (given == gGivenNames.end()) continue;
    bytes.push_back(UInt8(field.size()));
    bytes.insert(bytes.end(), field.begin(), field.end());
    bytes.push_back(UInt8(given->second.size()));
    bytes.insert(bytes.end(), given->second.begin(), given->second.end());
  }
  return bytes;
}

// Makes the file of given names at `path` hold `bytes` (removed when they
// are none), unless it holds them already. Only the file read whole goes:
// one this run could not use stays as it is.
OSErr StoreGivenNames(const std::string& path, const std::vector<UInt8>& bytes) {
  if (bytes == gStoredNames) return noErr;
  if (!bytes.empty()) {
    if (const OSErr err = TBReplaceFile(path.c_str(), bytes.data(), bytes.size()); err != noErr) return err;
    gUnusableNames.reset();
  } else if (struct stat st {}; !gUnusableNames && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    FSSpec names{};
    OSErr err = PathToFSSpec(path.c_str(), &names);
    if (err == noErr) err = FSpDelete(&names);
    if (err != noErr) return err;
  }
  gStoredNames = bytes;
  return noErr;
}

// The record when the file holds exactly one: noErr with *damaged false,
// and the file read in *held; *damaged for a file of another size or one
// that does not give its own; else the failure to read it (fnfErr for none).
OSErr ReadPreferenceFile(const std::string& path, QSSETHeader* record, bool* damaged, struct stat* held) {
  std::vector<UInt8> bytes;
  if (const OSErr err = TBReadRegularFile(path.c_str(), kQSSETHeaderSize + 1, &bytes, held); err != noErr) return err;
  // One byte more than a record, or a record that does not give its own
  // size, is no record of this program.
  *damaged = bytes.size() != kQSSETHeaderSize;
  if (!*damaged) std::memcpy(record->bytes, bytes.data(), kQSSETHeaderSize);
  *damaged = *damaged || record->u32(qsset::kRecordSize) != kQSSETHeaderSize;
  return noErr;
}
}  // namespace

std::string QuassetPreferencesFolder() {
  FSSpec spec{};
  std::string path;
  if (PrefFileSpec(&spec) != noErr || FSSpecToPath(&spec, &path) != noErr) return {};
  return path.substr(0, path.rfind('/') + 1);
}

int LockQuassetRuns() {
  std::string path = QuassetPreferencesFolder();
  if (path.empty()) return -1;
  path += "Quasset.lock";
  int fd = -1;
  if (const OSErr err = TBOpenRegularFile(path.c_str(), O_RDWR | O_CREAT, 0666, &fd); err != noErr) {
    // A FIFO or device in its place was said by the toolbox.
    if (err != notAFileErr || errno != ENXIO) QuassetSay(QuassetMessage(kLockUnusableMessage, {path, Why(err, errno)}));
    return -1;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    std::fprintf(stderr, "Quasset: %s\n", QuassetMessage(18).c_str());
    // A signal ends the wait as it ends a scan's.
    if (!TBLockExclusive(fd)) {
      close(fd);
      return -1;
    }
  }
  return fd;
}

SInt16 GetQuassetPreference(QSSETHeader* record) {
  if (!record) return -1;
  std::memset(record->bytes, 0, kQSSETHeaderSize);
  gPreferencesUnreadable = false;
  FSSpec spec{};
  std::string path;
  OSErr err = PrefFileSpec(&spec);
  if (err == noErr) err = FSSpecToPath(&spec, &path);
  bool damaged = false;
  struct stat held {};
  if (err == noErr) err = ReadPreferenceFile(path, record, &damaged, &held);
  const int errnum = errno;
  if (err != noErr || damaged) GetQSSETDefaultHeader(record);
  if (err != noErr && err != fnfErr) {
    // Not read, so never written over; a FIFO or device in its place was
    // said by the toolbox.
    gPreferencesUnreadable = true;
    if (err != notAFileErr || errnum != ENXIO)
      QuassetSay(QuassetMessage(kPreferencesUnreadableMessage, {path, Why(err, errnum)}));
  } else if (damaged) {
    // Put aside beside it, never over a file put aside before.
    std::string kept;
    if (const OSErr aside = TBKeepAside(path.c_str(), ".damaged", held, &kept); aside == noErr) {
      QuassetSay(QuassetMessage(kPreferencesDamagedMessage, {path, kept}));
    } else {
      // Not kept aside (a read-only folder): left as it is, and said so.
      gPreferencesUnreadable = true;
      const std::string why = "damaged, and not kept aside: " + (aside == dupFNErr ? std::string("no name is free beside it")
                                                                 : aside == fnfErr ? std::string("it changed meanwhile")
                                                                                   : Why(aside, errno));
      QuassetSay(QuassetMessage(kPreferencesUnreadableMessage, {path, why}));
    }
  }
  ForgetGivenNames();
  if (err == noErr && !damaged) {
    gStoredField = SaveField(*record);
    ReadGivenNames(path);
  }
  // Names and strings longer than their fields read as what fits.
  QSSETSetExtension(record, QSSETExtension(*record));
  AddHostAppFromLog(record);
  return 0;
}

bool QSSETSaveNameLost(const QSSETHeader& record, LostSaveName* lost) {
  const std::string field = SaveField(record);
  if (!gUnusableNames || !TBNameShortened(field) || gGivenNames.count(field) != 0) return false;
  *lost = *gUnusableNames;
  return true;
}

namespace {

// The record, and the given name it holds shortened, stored; *failed names
// the file a failure is of. The names are written first, the name of the
// record stored before kept with them, and a name no longer needed goes
// only once the record is written: whichever record a failure leaves in the
// preferences file finds its name.
OSErr StoreRecord(QSSETHeader* record, std::string* failed) {
  FSSpec spec{};
  std::string preferences;
  if (OSErr err = PrefFileSpec(&spec); err != noErr) return err;
  if (OSErr err = FSSpecToPath(&spec, &preferences); err != noErr) return err;
  const std::string field = SaveField(*record), names = GivenNamesPath(preferences);
  *failed = names;
  if (const std::vector<UInt8> both = GivenNamesBytes({field, gStoredField}); !both.empty())
    if (OSErr err = StoreGivenNames(names, both); err != noErr) return err;
  *failed = preferences;
  // A new file gets its type and creator once it is whole: a write that
  // fails leaves no file behind (an empty one would read as damaged).
  FInfo info{};
  const bool made = FSpGetFInfo(&spec, &info) == fnfErr;
  record->set32(qsset::kRecordSize, kQSSETHeaderSize);
  if (OSErr err = TBReplaceFile(preferences.c_str(), record->bytes, kQSSETHeaderSize); err != noErr) return err;
  if (made && FSpGetFInfo(&spec, &info) == noErr) {
    info.fdType = kPrefType;
    info.fdCreator = kPrefCreator;
    FSpSetFInfo(&spec, &info);
  }
  gStoredField = field;
  *failed = names;
  return StoreGivenNames(names, GivenNamesBytes({field}));
}

}  // namespace

bool QuassetPreferencesLeftAlone() { return gPreferencesUnreadable; }

OSErr SaveQuassetPreference(QSSETHeader* record, std::string* failed) {
  if (!record) return paramErr;
  if (gPreferencesUnreadable) return noErr;
  std::string path;
  const OSErr err = StoreRecord(record, &path);
  if (failed) *failed = err == noErr ? std::string() : path;
  return err;
}

SInt16 GetQSSETDefaultHeader(QSSETHeader* record) {
  if (!record) return 0;
  std::memset(record->bytes, 0, kQSSETHeaderSize);
  record->set32(qsset::kRecordSize, kQSSETHeaderSize);
  record->set32(qsset::kExportType, FourCC("TIFF"));
  FSSpec self{};
  GetSelfAPFSSpec(&self);
  record->setFSSpec(qsset::kPrefDialogApp, self);
  FSSpec save{};
  SetPString(save.name, QuassetString(kNames, 4), 63);
  record->setFSSpec(qsset::kSaveSpec, save);
  record->setS16(qsset::kExtensionFlag, 1);
  return 1;
}

SInt16 CheckQuassetHeaders(QSSETHeader* record) {
  if (!record) return 0;
  if (record->s16(qsset::kAppNumber) > 10) {
    record->setS16(qsset::kAppNumber, 0);
    record->setS16(qsset::kSendToApp, 0);
  }
  FSSpec save = record->fsspec(qsset::kSaveSpec);
  if (save.name[0] == 0) {
    save = FSSpec{};
    SetPString(save.name, QuassetString(kNames, 2), 63);
    record->setFSSpec(qsset::kSaveSpec, save);
  }
  FSSpec app = record->fsspec(qsset::kPrefDialogApp);
  if (!IsApplication(&app)) {
    FSSpec self{};
    GetSelfAPFSSpec(&self);
    record->setFSSpec(qsset::kPrefDialogApp, self);
  }
  return 1;
}

OSErr GetSelfAPFSSpec(FSSpec* spec) {
  ProcessSerialNumber self{0, kCurrentProcess};
  ProcessInfoRec info{};
  FSSpec found{};
  info.processInfoLength = sizeof info;
  info.processAppSpec = &found;
  if (GetProcessInformation(&self, &info) == noErr && spec) *spec = found;
  return noErr;
}

void AddHostAppFromLog(QSSETHeader* record) {
  if (!record || gTakeover.active) return;
  const std::string path = LogPath();
  std::vector<UInt8> bytes;
  if (path.empty() || TBReadRegularFile(path.c_str(), qsset::kFSSpecBytes, &bytes) != noErr) return;
  // The log comes from another program: its application is taken only when
  // it is an application the user listed.
  FSSpec app{};
  bool listed = false;
  if (bytes.size() >= qsset::kFSSpecBytes && TBLoadFSSpec(bytes.data(), &app) == noErr && IsApplication(&app)) {
    for (int i = 0; i < qsset::kAppListCount && !listed; ++i) {
      FSSpec entry = record->fsspec(qsset::AppEntry(i));
      listed = QSSETEntryUsed(*record, i) && IsSameFSSpec(&entry, &app) == 1;
    }
  }
  RemoveLog(path);
  if (!listed) return;
  std::memcpy(gTakeover.target, record->at(qsset::kTargetApp), qsset::kFSSpecBytes);
  std::memcpy(gTakeover.first, record->at(qsset::AppEntry(0)), qsset::kFSSpecBytes);
  gTakeover.number = record->s16(qsset::kAppNumber);
  gTakeover.send = record->s16(qsset::kSendToApp);
  gTakeover.active = true;
  record->setFSSpec(qsset::kTargetApp, app);
  record->setS16(qsset::kSendToApp, 1);
  record->setS16(qsset::kAppNumber, 1);
  record->setFSSpec(qsset::AppEntry(0), app);
}

void RemoveHostAppLog(QSSETHeader* record) {
  RemoveLog(LogPath());
  if (!gTakeover.active || !record) return;
  std::memcpy(record->at(qsset::kTargetApp), gTakeover.target, qsset::kFSSpecBytes);
  std::memcpy(record->at(qsset::AppEntry(0)), gTakeover.first, qsset::kFSSpecBytes);
  record->setS16(qsset::kAppNumber, gTakeover.number);
  record->setS16(qsset::kSendToApp, gTakeover.send);
  gTakeover = Takeover{};
}

OSErr GetHostAppLog(FSSpec* log) {
  const std::string path = LogPath();
  if (gTakeover.active) return noErr;
  if (path.empty()) return fnfErr;
  FSSpec spec{};
  const OSErr err = PathToFSSpec(path.c_str(), &spec);
  if (err == noErr && log) *log = spec;
  return err;
}

void ForgetQuassetRun() {
  gTakeover = Takeover{};
  gPreferencesUnreadable = false;
  ForgetGivenNames();
}

SInt16 IsApplication(const FSSpec* file) {
  FSRef ref{};
  LSItemInfoRecord info{};
  if (!file || FSpMakeFSRef(file, &ref) != noErr || LSCopyItemInfoForRef(&ref, kLSRequestAllFlags, &info) != noErr)
    return 0;
  return (info.flags & kLSItemInfoIsApplication) ? 1 : 0;
}

SInt16 IsInPtrList(const char* list, SInt16 count, long value, SInt16 size) {
  if (!list || count <= 0 || (size != 1 && size != 2 && size != 4)) return -1;
  for (SInt16 i = 0; i < count; ++i) {
    const UInt8* p = reinterpret_cast<const UInt8*>(list) + i * size;
    const long element = size == 1 ? long(p[0]) : size == 2 ? long(be::Get16(p)) : long(be::Get32(p));
    const long wanted = size == 1 ? long(UInt8(value)) : size == 2 ? long(UInt16(value)) : long(UInt32(value));
    if (element == wanted) return 1;
  }
  return 0;
}

SInt16 IsInHandleList(Handle list, SInt16 count, long value, SInt16 size) {
  if (!list || !IsHandleValid(list) || GetHandleSize(list) < Size(count) * size) return -1;
  const SignedByte state = HGetState(list);
  HLock(list);
  const SInt16 found = IsInPtrList(*list, count, value, size);
  HSetState(list, state);
  return found;
}

SInt16 IsSameFSSpec(const FSSpec* a, const FSSpec* b) {
  if (!a || !b) return -1;
  FSSpec ra{}, rb{};
  if (FSMakeFSSpec(a->vRefNum, a->parID, a->name, &ra) != noErr ||
      FSMakeFSSpec(b->vRefNum, b->parID, b->name, &rb) != noErr)
    return -1;
  if (ra.vRefNum != rb.vRefNum || ra.parID != rb.parID || ra.name[0] != rb.name[0]) return 0;
  for (int i = 1; i <= ra.name[0]; ++i)
    if (std::tolower(ra.name[i]) != std::tolower(rb.name[i])) return 0;
  return 1;
}
