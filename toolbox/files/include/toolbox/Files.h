// SPDX-License-Identifier: GPL-3.0-or-later
// File Manager: FSSpecs, data forks, catalog information and
// file references over the POSIX file system.
//
// There is one volume (kTBVolumeRefNum, vRefNum 0 means it too) whose root
// directory is "/". A directory is named by a 32-bit directory ID kept in a
// catalogue on disk, so an ID stays the same across runs: fsRtDirID is "/",
// fsRtParID its parent. The catalogue is $SUITE_HOME/Library/State/
// directory-ids, or without SUITE_HOME $XDG_STATE_HOME (~/.local/state)/
// scanner-suite/directory-ids.
//
// Names are the system's 8-bit text (Mac Roman), at most 63 bytes. On disk a
// name is UTF-8 and the two characters that are separators on the other side
// trade places: a '/' inside a name is stored as ':' and a ':' on disk shows
// as '/'. A disk name that Mac Roman cannot hold, or that is longer than 63
// bytes, shows as a shortened name ending in "#" and eight hexadecimal digits
// (before its extension); that name finds the file again. Lookups are
// case-sensitive, as the disk is. The names "." and "..", and names holding
// a NUL byte, are refused with bdNamErr, so no name leaves its folder.
//
// In a name parameter a ':' separates folders, as on the original system:
// "name" is an item of the given directory, ":a:b" a partial path below it,
// "::" its parent, and "Root:a:b" a full path from the volume's root.
//
// Dates are local seconds since 1904-01-01 (see Time.h). File type, creator
// and Finder flags live in extended attributes (user.suite.typecreator,
// user.suite.finderflags); a file without them takes its type from its name's
// extension. Every call that creates, writes, renames, deletes or marks an
// item refuses one in the running install's folders with permErr
// (TBRefuseInstallWrite, Folders.h). All calls are thread-safe.
#pragma once

#include <toolbox/MacTypes.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// ---- Volume, directories, FSSpecs -----------------------------------------
enum : SInt16 { kTBVolumeRefNum = -1 };
enum : SInt32 { fsRtParID = 1, fsRtDirID = 2 };
// The volume's name, the first element of a full path.
inline constexpr char kTBVolumeName[] = "Root";

// In memory the record has its natural alignment (72 bytes); its stored
// 70-byte form goes through TBStoreFSSpec and TBLoadFSSpec.
struct FSSpec {
  SInt16 vRefNum;
  SInt32 parID;
  Str63 name;
};
using FSSpecPtr = FSSpec*;

// Script codes for the create calls (the script is not kept here).
enum : ScriptCode { smSystemScript = -1, smRoman = 0 };

// Makes the FSSpec of fileName (a name, a partial or a full path, or
// empty/null for the directory dirID itself) relative to directory dirID.
// dirID 0 is the process's working directory with vRefNum 0, else the root.
// A missing item whose folder exists still fills spec and answers fnfErr;
// a missing folder on the way gives dirNFErr and leaves spec untouched.
OSErr FSMakeFSSpec(SInt16 vRefNum, SInt32 dirID, ConstStr255Param fileName, FSSpec* spec);

// ---- Finder information ------------------------------------------------
// Finder flags (fdFlags, frFlags).
enum : UInt16 {
  kHasCustomIcon = 0x0400,
  kIsInvisible = 0x4000,  // also reported for names starting with '.'
  kIsAlias = 0x8000,      // reported for symbolic links; never stored
};

struct FInfo {
  OSType fdType;
  OSType fdCreator;
  UInt16 fdFlags;
  Point fdLocation;  // not kept
  SInt16 fdFldr;     // not kept
};
struct FXInfo {
  SInt16 fdIconID;
  SInt16 fdReserved[3];
  SInt8 fdScript;
  SInt8 fdXFlags;
  SInt16 fdComment;
  SInt32 fdPutAway;
};
struct DInfo {
  Rect frRect;  // not kept
  UInt16 frFlags;
  Point frLocation;  // not kept
  SInt16 frView;     // not kept
};
struct DXInfo {
  Point frScroll;
  SInt32 frOpenChain;
  SInt8 frScript;
  SInt8 frXFlags;
  SInt16 frComment;
  SInt32 frPutAway;
};

// A file without stored type and creator, or on a file system without
// extended attributes, reports the values derived from its extension;
// FSpSetFInfo there keeps the derived values and answers noErr.
OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo);  // fnfErr for a folder
OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo);

// ---- Creating, deleting, renaming --------------------------------------
// Each but the two that create refuses another user's item in a shared
// folder (sticky and writable by all, as /tmp), whoever the caller is:
// fileRefusedErr.
OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
OSErr FSpDirCreate(const FSSpec* spec, ScriptCode scriptTag, SInt32* createdDirID);
// A folder must be empty and a file closed, else fBsyErr.
OSErr FSpDelete(const FSSpec* spec);
// Renames in place; dupFNErr when newName is taken. A folder keeps its ID.
OSErr FSpRename(const FSSpec* spec, ConstStr255Param newName);
// Swaps the contents of two files; names and Finder information stay.
OSErr FSpExchangeFiles(const FSSpec* source, const FSSpec* dest);
// Moves an item into the folder dest names (its contents' form: dest's
// name empty, or the folder itself), keeping its name; dupFNErr when the
// name is taken there.
OSErr FSpCatMove(const FSSpec* source, const FSSpec* dest);

// ---- Data forks --------------------------------------------------------
enum : SInt8 { fsCurPerm = 0, fsRdPerm = 1, fsWrPerm = 2, fsRdWrPerm = 3, fsRdWrShPerm = 4 };
enum : SInt16 { fsAtMark = 0, fsFromStart = 1, fsFromLEOF = 2, fsFromMark = 3 };

// One writer per file at a time: asking write access to a file that is open
// for writing (other than fsRdWrShPerm on both sides) gives opWrErr and no
// reference. fsCurPerm opens for reading and writing when it can, else for
// reading only. Writing through a read-only path gives wrPermErr.
OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, SInt16* refNum);
// Reads *count bytes at the mark; fewer at the end of file give eofErr with
// *count the bytes read.
OSErr FSRead(SInt16 refNum, long* count, void* buffPtr);
OSErr FSWrite(SInt16 refNum, long* count, const void* buffPtr);
OSErr FSClose(SInt16 refNum);  // rfNumErr for a reference that is not open
OSErr GetFPos(SInt16 refNum, long* filePos);
// A position past the end of file leaves the mark at the end and gives
// eofErr; before the start, posErr.
OSErr SetFPos(SInt16 refNum, SInt16 posMode, long posOff);
OSErr GetEOF(SInt16 refNum, long* logEOF);
OSErr SetEOF(SInt16 refNum, long logEOF);

// ---- Catalog information -----------------------------------------------
// ioFlAttrib bits.
enum : SInt8 {
  kioFlAttribLockedMask = 0x01,
  kioFlAttribDataOpenMask = 0x08,
  kioFlAttribDirMask = 0x10,
  kioFlAttribFileOpenMask = SInt8(0x80),
};

// Only the synchronous calls exist, so the queue fields of the original
// records are gone; the rest keep their names and meaning. As on the
// original system the two views lay their common fields at the same
// offsets, so ioFlParID, ioFlMdDat and the like can be read through
// hFileInfo for a folder too.
struct HFileInfo {
  OSErr ioResult;
  StringPtr ioNamePtr;
  SInt16 ioVRefNum;
  SInt16 ioFRefNum;
  SInt8 ioFVersNum;
  SInt8 filler1;
  SInt16 ioFDirIndex;
  SInt8 ioFlAttrib;
  SInt8 ioACUser;
  FInfo ioFlFndrInfo;
  SInt32 ioDirID;  // in: the directory; out: the file's number
  UInt16 ioFlStBlk;
  SInt32 ioFlLgLen;
  SInt32 ioFlPyLen;
  UInt16 ioFlRStBlk;
  SInt32 ioFlRLgLen;
  SInt32 ioFlRPyLen;
  UInt32 ioFlCrDat;
  UInt32 ioFlMdDat;
  UInt32 ioFlBkDat;
  FXInfo ioFlXFndrInfo;
  SInt32 ioFlParID;
  SInt32 ioFlClpSiz;
};
struct DirInfo {
  OSErr ioResult;
  StringPtr ioNamePtr;
  SInt16 ioVRefNum;
  SInt16 ioFRefNum;
  SInt8 ioFVersNum;
  SInt8 filler1;
  SInt16 ioFDirIndex;
  SInt8 ioFlAttrib;
  SInt8 ioACUser;
  alignas(4) DInfo ioDrUsrWds;
  SInt32 ioDrDirID;  // in: the directory; out: the folder's own ID
  UInt16 ioDrNmFls;
  SInt16 filler3[11];
  UInt32 ioDrCrDat;
  UInt32 ioDrMdDat;
  UInt32 ioDrBkDat;
  DXInfo ioDrFndrInfo;
  SInt32 ioDrParID;
};
union CInfoPBRec {
  HFileInfo hFileInfo;
  DirInfo dirInfo;
};
#define TB_SAME_OFFSET(a, b) static_assert(offsetof(HFileInfo, a) == offsetof(DirInfo, b))
TB_SAME_OFFSET(ioFlFndrInfo, ioDrUsrWds);
TB_SAME_OFFSET(ioDirID, ioDrDirID);
TB_SAME_OFFSET(ioFlCrDat, ioDrCrDat);
TB_SAME_OFFSET(ioFlMdDat, ioDrMdDat);
TB_SAME_OFFSET(ioFlBkDat, ioDrBkDat);
TB_SAME_OFFSET(ioFlXFndrInfo, ioDrFndrInfo);
TB_SAME_OFFSET(ioFlParID, ioDrParID);
#undef TB_SAME_OFFSET
using CInfoPBPtr = CInfoPBRec*;

// ioFDirIndex > 0: the index-th item of directory ioDirID, in a stable order
// sorted by name without regard to case (fnfErr past the last item); its
// name is returned in ioNamePtr when that is not null.
// ioFDirIndex = 0: the item named by ioNamePtr (a name or partial path; empty
// or null for directory ioDirID itself).
// ioFDirIndex < 0: directory ioDirID itself; its name goes to ioNamePtr.
OSErr PBGetCatInfoSync(CInfoPBPtr pb);
// Sets the Finder information (type, creator and flags of a file; flags of a
// folder) and, when it differs, the modification date of the item named as
// with index 0 (ioFDirIndex < 0: of directory ioDirID itself).
OSErr PBSetCatInfoSync(CInfoPBPtr pb);

// ---- Catalog search records --------------------------------------------
// The request of a catalog search; searches by directory walk (MoreFiles.h)
// read it.
enum : SInt32 {
  fsSBPartialName = 0x0001,
  fsSBFullName = 0x0002,
  fsSBFlAttrib = 0x0004,
  fsSBFlFndrInfo = 0x0008,
  fsSBFlLgLen = 0x0020,
  fsSBFlPyLen = 0x0040,
  fsSBFlRLgLen = 0x0080,
  fsSBFlRPyLen = 0x0100,
  fsSBFlCrDat = 0x0200,
  fsSBFlMdDat = 0x0400,
  fsSBFlBkDat = 0x0800,
  fsSBFlXFndrInfo = 0x1000,
  fsSBFlParID = 0x2000,
  fsSBNegate = 0x4000,
  fsSBDrUsrWds = 0x0008,
  fsSBDrNmFls = 0x0010,
  fsSBDrCrDat = 0x0200,
  fsSBDrMdDat = 0x0400,
  fsSBDrBkDat = 0x0800,
  fsSBDrFndrInfo = 0x1000,
  fsSBDrParID = 0x2000,
};

struct CatPositionRec {
  SInt32 initialize;
  SInt16 priv[6];
};

struct CSParam {
  OSErr ioResult;
  StringPtr ioNamePtr;
  SInt16 ioVRefNum;
  FSSpecPtr ioMatchPtr;     // the caller's array of results
  SInt32 ioReqMatchCount;   // its capacity
  SInt32 ioActMatchCount;   // results found
  SInt32 ioSearchBits;      // fsSB... criteria in use
  CInfoPBPtr ioSearchInfo1; // values, and the low end of ranges
  CInfoPBPtr ioSearchInfo2; // masks, and the high end of ranges
  SInt32 ioSearchTime;      // time limit, 0 for none
  CatPositionRec ioCatPosition;
  Ptr ioOptBuffer;
  SInt32 ioOptBufSize;
};
using CSParamPtr = CSParam*;

// ---- File references ---------------------------------------------------
// A reference to an existing item; opaque.
struct FSRef {
  UInt8 hidden[80];
};

struct HFSUniStr255 {
  UInt16 length;
  UniChar unicode[255];
};

// Seconds since 1904-01-01 in 48 bits, and a fraction of a second in 1/65536.
struct UTCDateTime {
  UInt16 highSeconds;
  UInt32 lowSeconds;
  UInt16 fraction;
};

using FSCatalogInfoBitmap = UInt32;
enum : FSCatalogInfoBitmap {
  kFSCatInfoNone = 0,
  kFSCatInfoNodeFlags = 0x0002,
  kFSCatInfoVolume = 0x0004,
  kFSCatInfoParentDirID = 0x0008,
  kFSCatInfoNodeID = 0x0010,
  kFSCatInfoCreateDate = 0x0020,
  kFSCatInfoContentMod = 0x0040,
  kFSCatInfoFinderInfo = 0x0800,
  kFSCatInfoValence = 0x2000,
  kFSCatInfoDataSizes = 0x4000,
};
enum : UInt16 { kFSNodeLockedMask = 0x0001, kFSNodeIsDirectoryMask = 0x0010 };

// finderInfo holds a FileInfo for a file and a FolderInfo for a folder.
struct FileInfo {
  OSType fileType;
  OSType fileCreator;
  UInt16 finderFlags;
  Point location;
  UInt16 reservedField;
};
struct FolderInfo {
  Rect windowBounds;
  UInt16 finderFlags;
  Point location;
  UInt16 reservedField;
};

// The members named by the bitmap are filled; the others are left alone.
struct FSCatalogInfo {
  UInt16 nodeFlags;
  SInt16 volume;
  UInt32 parentDirID;
  UInt32 nodeID;  // a folder's directory ID, a file's number
  UTCDateTime createDate;
  UTCDateTime contentModDate;
  alignas(4) UInt8 finderInfo[16];
  UInt64 dataLogicalSize;
  UInt64 dataPhysicalSize;
  UInt32 valence;  // items in a folder
};

// fnfErr when the item does not exist.
OSErr FSpMakeFSRef(const FSSpec* source, FSRef* newRef);
// path is a NUL-terminated POSIX path (UTF-8); isDirectory may be null.
OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);
// The POSIX path, NUL-terminated; pathTooLongErr when it does not fit.
OSErr FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize);
// Any of catalogInfo, outName (the name as stored on disk), fsSpec and
// parentRef may be null. Bits outside the ones above give paramErr.
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef);
// Files have one fork here; its name is empty.
OSErr FSGetDataForkName(HFSUniStr255* dataForkName);

// ---- This port ---------------------------------------------------------
// The POSIX path an FSSpec names (the item need not exist; its folder must).
OSErr FSSpecToPath(const FSSpec* spec, std::string* path);
// The FSSpec of a POSIX path whose parent folder exists; fnfErr when the item
// itself is missing (the spec is still filled). A relative path starts at
// the working directory; "/" is the root.
OSErr PathToFSSpec(const char* path, FSSpec* spec);
// noErr when a new file can be made in the folder (one is made and gone
// again, without a name where the file system allows), else why not:
// dirNFErr for a folder that is not there, permErr, wPrErr (read-only
// disk), dskFulErr, fnfErr (a system folder that holds no files, as those
// under /proc) ...
OSErr TBFolderTakesFiles(SInt16 vRefNum, SInt32 dirID);
// The folder an XDG base-directory variable names when it holds an absolute
// path, else fallback in the user's home (HOME, or the password database's
// home when HOME is unset or empty), as every folder of the suite is found.
std::string TBXdgFolder(const char* variable, const char* fallback);

// The 70-byte stored form of an FSSpec: big-endian volume (2), parent
// directory ID (4), then the 64 bytes of the name as they lie.
inline constexpr std::size_t kFSSpecStoredSize = 70;
void TBStoreFSSpec(const FSSpec& spec, void* dst);
// paramErr for a null argument, bdNamErr when the length byte exceeds 63
// (spec untouched).
OSErr TBLoadFSSpec(const void* src, FSSpec* spec);

// Text in the system's 8-bit encoding (Mac Roman) and UTF-8.
std::string TBMacRomanToUTF8(const unsigned char* text, std::size_t length);
// False when utf8 is not valid UTF-8 or holds a character Mac Roman lacks;
// each such character (or bad byte) becomes '?' in *out.
bool TBUTF8ToMacRoman(std::string_view utf8, std::string* out);

// Whether a classic name stands for a disk name it could not hold whole (a
// longer one, or one of characters outside the 8-bit set): the form that
// ends in "#" and eight hexadecimal digits, before the kept extension.
bool TBNameShortened(std::string_view classic);

// Cleans a name that comes from a user, a job or a file before it becomes a
// file name: ':' '/' and control characters become '-', "." and ".." become
// "-" and "--", an empty name becomes "-", and a name longer than 63 bytes
// is shortened keeping its extension (up to 15 bytes). Pascal strings; name
// and cleaned may be the same buffer. True when anything changed.
bool TBSanitizeFileName(ConstStr255Param name, Str63 cleaned);

// Replaces the file at path with size bytes, or creates it. The bytes go to a
// temporary beside it, which takes over the old file's mode and extended
// attributes and is then renamed over path; on failure the old file is
// untouched and the temporary removed. With keepOpen, *keepOpen receives a
// read-write descriptor of the new file (the caller closes it).
OSErr TBReplaceFile(const char* path, const void* bytes, std::size_t size, int* keepOpen = nullptr);

// The same replacement in steps, for contents written as they are made:
// begin creates the temporary (with the old file's mode and attributes) and
// gives its descriptor in fd; commit syncs it and renames it over path (with
// keepOpen, the descriptor stays open for the caller); abandon closes and
// removes it. A failed commit abandons. Each step after begin ends with fd -1.
// A symbolic link given as path stands for the file it names, which is
// replaced (or created) while the link stays, as TBResolvePath follows it
// (another user's link in a shared folder is refused: linkRefusedErr); a
// folder, device, FIFO or socket there is never replaced (notAFileErr; all
// but the folder said as TBOpenRegularFile says them), nor anything of
// another user's in a shared folder (sticky and writable by all, as /tmp),
// a file, link or FIFO alike, whoever the caller is, root too:
// fileRefusedErr, from begin, or from commit when such an item came at the
// name meanwhile, which is kept (the replacement is abandoned;
// the kernel's rename looks at the name as it renames, where the file
// system takes renameat2's flags). The folder begin found is held: a
// commit after it was renamed, removed or swapped for a link fails
// (dirNFErr, or linkRefusedErr for another user's link), and the temporary
// goes from the folder wherever it went. Abandon removes the name this
// process reserved for the file (TBReserveName) too; a temporary its folder
// no longer lets it remove is emptied and stays marked, for the next run
// to remove (TBRemoveLeftTemporaries).
struct TBFileReplacement {
  int fd = -1;
  int folder = -1;        // the folder of the file and its temporary, held (O_PATH)
  std::string path;       // the file replaced, its links followed
  std::string temp;       // the temporary's name in the folder
};
OSErr TBBeginReplacement(const char* path, TBFileReplacement* r);
OSErr TBCommitReplacement(TBFileReplacement* r, int* keepOpen = nullptr);
void TBAbandonReplacement(TBFileReplacement* r);
// Whether a file written through a replacement may take the place of what
// is at path, asked before the work to write it is done: noErr for a name
// not taken or a regular file this process may write, in a folder it may
// write (symbolic links followed as a replacement follows them,
// linkRefusedErr for one it refuses); notAFileErr for a folder, device,
// FIFO or socket, and for a file of the kernel's information file systems
// (/proc, /sys); fileRefusedErr for another user's item in a shared folder,
// at the name or on the way to it;
// otherwise the reason it may not be written (permErr for a read-only file
// or a folder this process may not write, wPrErr on a read-only disk).
// Never waits (a FIFO is not opened).
OSErr TBCheckReplaceable(const char* path);
// Removes the temporaries in folder that replacements of processes no longer
// running left behind (a program killed while writing); the number removed.
// Only a temporary a replacement made and marked (NAME.PID.N.tmp, a regular
// file of this user, the mark naming the same process, known to have ended
// as TBNameAbandoned knows it) goes: a file that only has such a name is
// kept, and so is another machine's temporary in a shared folder.
int TBRemoveLeftTemporaries(const char* folder);
// Reserves a name for a file written later, so that another run choosing
// at the same time moves on: the name is created empty and exclusively and
// marked with this process (the mark does not go over to the file written
// there through a replacement). 0, or errno of the failed creation (EEXIST:
// the name is taken; EACCES too for a name in the install, see
// TBRefuseInstallWrite).
int TBReserveName(const char* path);
// True when path is an empty file of this user that a process no longer
// running reserved and never wrote (a program killed before its file was
// whole): a name free to be taken. Another user's file is never free,
// whatever its mark says, nor is one a process on another machine sharing
// the folder, or in another process-number namespace, reserved: a mark says
// where its process runs. Reclaiming it also takes the reservation over
// for this process, as one step: of several runs reclaiming one name at
// once, one only is answered true.
bool TBNameAbandoned(const char* path);
bool TBReclaimAbandonedName(const char* path);
// Removes from folder the names that processes of this user no longer
// running reserved and left empty (as TBNameAbandoned knows them), whatever
// name the caller writes itself; the number removed. Each item is looked at
// before it is opened: only an empty regular file of this user is, and a
// run taking one back at the same time keeps it (TBReclaimAbandonedName).
int TBRemoveAbandonedReservations(const char* folder);

// Puts the regular file at path aside under a free name beside it: NAME
// followed by suffix, else by suffix, a space and 2, 3 ... up to 99; a name
// taken is never written over. Only the file `held` is (the one a caller
// read: its device and inode) moves, and only one this process may change
// (another user's in a shared folder: fileRefusedErr). The new path in
// *kept; fnfErr when the file at path is no longer the one held, dupFNErr
// when no free name was left.
OSErr TBKeepAside(const char* path, const char* suffix, const struct stat& held, std::string* kept);

// The File Manager's code for errno of a failed call; writing tells a refused
// write (permErr) from a refused read.
OSErr TBErrnoToOSErr(int err, bool writing);

// Opens a file the suite keeps and reads or writes itself (its preferences,
// lists, job and settings files, tables, locks) as open() does with flags
// and mode, never waiting on what is there: only a regular file is opened
// for use. A folder, FIFO, device or socket is refused (notAFileErr; errno
// EISDIR for a folder, else ENXIO), a device never opened; each but a
// folder is said once a run on standard error, naming it, and a folder too
// for a file whose reader has no words of its own for one (a lock, the
// folder catalogue: kSaid). Every open follows the path's symbolic links as
// TBResolvePath does, whatever the machine's protection of links and files,
// and opens only an item of this user's or the folder owner's in a shared
// folder (sticky and writable by all, as /tmp), root's open too: another
// user's link there is not followed (linkRefusedErr), nor another user's
// file or folder there read, written or gone through (fileRefusedErr, also
// for one made at the name while a creating open looked; errno EACCES),
// each said as the folder is for kSaid. A link that comes at the last name
// between that look and the open is looked at again; with O_NOFOLLOW a
// link at the last name is refused (linkLoopErr). Flags holding O_EXCL are
// refused (paramErr). Other failures: the code of errno (kept), for a write
// when flags ask to write.
enum class TBFolderInPlace { kLeftUnsaid, kSaid };
OSErr TBOpenRegularFile(const char* path, int flags, mode_t mode, int* fd,
                        TBFolderInPlace folder = TBFolderInPlace::kLeftUnsaid);
// Takes the exclusive lock of an open lock file (flock), waiting while
// another process holds it until it is let go or the program is told to end
// (TBProgramEnding: a signal); false when it was not taken.
bool TBLockExclusive(int fd);
// The bytes of such a file from its start, at most `most` of them; with
// held, the file read (its fstat), as a caller that moves it later asks.
OSErr TBReadRegularFile(const char* path, std::size_t most, std::vector<unsigned char>* bytes,
                        struct stat* held = nullptr);

// The absolute path of the existing item path names once its symbolic links
// are followed, as realpath() gives it, except that another user's link in
// a shared folder (sticky and writable by all, such as /tmp) is not followed
// (linkRefusedErr), nor another user's item there used (fileRefusedErr), as
// the kernel's protection of such links and files would refuse them: the
// suite follows links and uses what it finds itself where the kernel would
// not look. Other failures: the code of errno for a read, or for a write
// with writing.
OSErr TBResolvePath(const char* path, bool writing, std::string* resolved);

// Whether a folder where the suite keeps the person's files lies only in
// places it may use: each item on the way to it that is there (the folder
// too) is held to the rule for shared folders that TBResolvePath keeps.
// noErr, also for a folder not made yet; linkRefusedErr or fileRefusedErr
// with the item refused in *refused; other failures to look are noErr (the
// use that meets them says them).
OSErr TBCheckOwnFolder(const std::string& folder, std::string* refused);
// Makes a folder and its missing parents with mode (less the umask), each
// folder on the way walked as TBResolvePath walks it: another user's link or
// folder in a shared folder is neither followed nor gone into
// (linkRefusedErr, fileRefusedErr), and a file in a folder's place is
// dirNFErr.
OSErr TBMakeFolders(const std::string& path, mode_t mode);

// Forgets the catalogue held in memory, so that the next call reads it from
// disk again as a new run would. For tests.
void TBResetDirectoryCatalog();

// The call a replacement's commit renames with (renameat2(2) with both names
// in one folder: flags RENAME_NOREPLACE or RENAME_EXCHANGE); null puts the
// system's back. For tests: one that makes a file at the name first shows
// a file that came between the commit's look at the name and its rename,
// one that fails with EINVAL a file system that takes no rename flags.
using TBReplacementRenameProc = int (*)(int folder, const char* from, const char* to, unsigned flags);
void TBSetReplacementRenameHook(TBReplacementRenameProc rename);

// ---- Items by path -------------------------------------------------------
// The suite looks at, lists, makes, renames and removes items by path only
// through these calls and the ones above, so that one walk meets every
// path: it goes as TBResolvePath goes, and another user's link in a shared
// folder (sticky and writable by all, as /tmp) is not followed
// (linkRefusedErr), nor another user's item there used, whatever its kind
// (fileRefusedErr; errno EACCES), whoever the caller is, root too. That
// look comes before anything is opened, listed or removed, and what is then
// used is the item the look found: its folder is held, and the item is
// named in it. Other failures: the code of errno (kept), for a write in
// the calls that change something. The calls that make, rename or remove
// refuse an item of the running install (TBRefuseInstallWrite: permErr).

// The stat of the item at path: with followLast a symbolic link at its last
// name stands for what it names, else for itself (as lstat); fnfErr when it
// is missing.
OSErr TBStatItem(const char* path, bool followLast, struct stat* st);

// One item of a folder: its name, and its own stat (a link not followed).
// `usable` is false for another user's item in a shared folder, which every
// call here refuses.
struct TBFolderItem {
  std::string name;
  struct stat st {};
  bool usable = true;
};
// The items of the folder at path (its links followed), read from the
// folder the walk looked at (opened without following a link that came at
// its name since), by byte order of their names, "." and ".." left out;
// nothing of an item is opened. dirNFErr when path names no folder.
OSErr TBListFolder(const char* path, std::vector<TBFolderItem>* items);

// Makes a new regular file at path with mode (less the umask) and opens it
// as open() does with flags (O_WRONLY or O_RDWR, and its other flags): a
// name already taken, a symbolic link there too, is never opened (dupFNErr,
// errno EEXIST). The descriptor in *fd (close-on-exec), -1 on failure.
OSErr TBCreateNewFile(const char* path, int flags, mode_t mode, int* fd);

// Makes a new folder, readable and writable by this user alone (0700), at
// path, whose last element ends in "XXXXXX": those six characters are
// replaced by ones that make a name no item has, as mkdtemp() does;
// paramErr for a path without them.
OSErr TBMakeTemporaryFolder(std::string* path);

// Gives the item at `from` (a symbolic link there is renamed itself) the
// path `to`, never in place of anything: dupFNErr (errno EEXIST) when `to`
// is taken. Only an item this process may change is renamed.
OSErr TBRenameItem(const char* from, const char* to);

// Removes the file, link or empty folder at path (a link itself, never what
// it names); fBsyErr for a folder that is not empty.
OSErr TBRemoveItem(const char* path);
// Removes the item at path and, for a folder, everything in it, never
// following a link inside it (each link goes as an item) and looking at
// each item before it is removed or gone into: another user's item in a
// shared folder of the tree is left, with the folders above it
// (fileRefusedErr). The rest is removed whatever fails; the first failure
// is the result.
OSErr TBRemoveTree(const char* path);

// noErr when this process (its real user and groups, as access() asks) may
// read, write or run the item at path (mode R_OK, W_OK and X_OK, or F_OK:
// the item is there), its links followed; else why not.
OSErr TBCheckAccess(const char* path, int mode);

// The bytes the file system holding the item at path (its links followed)
// has free for this user, as statvfs() counts them.
OSErr TBFreeSpace(const char* path, UInt64* available);
