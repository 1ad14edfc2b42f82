// SPDX-License-Identifier: GPL-3.0-or-later
// Scan-job settings files: the on-disk form of one job (a data fork holding
// an information block, a block-size table, the settings block, the
// description of the job's preview image and the external blocks at fixed
// big-endian offsets), the names that tie a settings file to its image and
// tag-window files, and the folders of job packages.
//
// Every block function takes the settings file's FSSpec and works on the
// file directly. Reading never goes past what the file holds; a change is
// written to a temporary beside the file and renamed over it, so a failed
// or interrupted write leaves the file as it was.
#pragma once

#include <servicore/StoredRecord.h>
#include <servicore/UISB.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// Layout of a settings file.
enum : long {
  kSJInfoOffset = 0,
  kSJInfoSize = 264,
  kSJTableOffset = 264,
  kSJTableEntries = 18,
  kSJTableSize = 4 * kSJTableEntries,
  kSJSettingsOffset = 336,
  kSJPreviewOffset = 3844,
  kSJPreviewSize = 36,
  kSJExternalOffset = 3880,
};
// Entries of the block-size table.
enum : SInt16 { kSJEntrySettings = 0, kSJEntryPreview = 1, kSJEntryExternal = 2 };

// A file declaring more than it holds (a block, the external-block area or
// the external blocks running past its end) is refused with eofErr.
enum : long { kSJMaxFileBytes = 64L << 20 };  // larger files are refused before reading

// The information block.
namespace sjinfo {
enum : std::size_t { kSignature = 0, kMaterial = 4, kModel = 6, kJobFileName = 8 };
}
constexpr OSType kSJInfoSignature = FourCC("kvsa");
struct SJ_Info : StoredRecord<kSJInfoSize> {};

// The preview-image block.
namespace sjpreview {
enum : std::size_t {
  kDescriptionSize = 0,  // s16, 60
  kResolution = 2,       // s16; 0: no preview
  kDepth = 4,
  kRowBytes = 8,         // s32
  kFormat = 12,
  kBounds = 14,          // top, left, bottom, right (s16 each), as rotated
  kFlags = 24,           // u32: rotation and mirror bits with the stored state
  kPixelCoding = 28,     // u32: kDensityStepCoding, or 0 (levels; every older file)
  kJob = 32,             // u32, written and never read back
};
// A negative's preview from a scanner deeper than a byte, kept in bytes of
// equal density steps (NEG_PreviewCode).
constexpr UInt32 kDensityStepCoding = FourCC("dstp");
}
struct SJ_PREVIEWIMAGE : StoredRecord<kSJPreviewSize> {};

struct SJ_DBTable {
  SInt32 entry[kSJTableEntries];
};

// The description of a preview image as the preview files hand it around.
constexpr SInt16 kPreviewHeaderSize = 60;
struct PREVIEWHEADER {
  SInt16 headerSize;
  SInt16 material;
  SInt16 depth;
  SInt16 format;
  SInt16 resolution;  // dots per inch; 0: no preview
  SInt16 model;
  SInt32 rowBytes;
  Rect bounds;        // preview pixels, as rotated
  UInt32 flags;
  UInt32 pixelCoding;  // sjpreview::kPixelCoding
};

// ---- Blocks ------------------------------------------------------------------
// Each returns 0 or the File Manager's code; fnfErr for a null file or
// buffer.
OSErr NSJWriteSJInfoSetting(const FSSpec* file, const SJ_Info* info);
// A file shorter than the block reads zeros for the rest (and eofErr).
OSErr NSJReadSJInfoSetting(const FSSpec* file, SJ_Info* info);
// Sets one entry (0 to 17; any other gives fnfErr and changes nothing).
OSErr NSJUpdateSJDataBlockSizes(const FSSpec* file, SInt16 entry, SInt32 value);
// Entries past the end of the file read 0.
OSErr NSJReadSJDataBlockSizes(const FSSpec* file, SJ_DBTable* table);
OSErr NSJWriteSJUSBSetting(const FSSpec* file, const UISB* settings);
// fnfErr, copying nothing, when the stored size word is not 3508 or the
// version is not 6; eofErr when the file ends inside the block. The
// external-block handles and run-time references stored with the block
// belong to the run that wrote it and are cleared.
OSErr NSJReadSJUSBSetting(const FSSpec* file, UISB* settings);
// Fills settings with the defaults of the current model and material and
// takes the scan frame, output size and job number of an older, shorter
// block stored at the same place (its first word its own length).
OSErr NSJReadSJUSBSettingWithOldFormat(const FSSpec* file, UISB* settings);
OSErr NSJWriteSJPrvImgSetting(const FSSpec* file, const SJ_PREVIEWIMAGE* block);
// A file shorter than the block reads zeros for the rest (and eofErr).
OSErr NSJReadSJPrvImgSetting(const FSSpec* file, SJ_PREVIEWIMAGE* block);
// Header size, resolution, depth, format, row bytes, bounds and flags from
// the preview-image block, material and model from the information block;
// the other fields stay. 0.
OSErr NSJGetPreviewHeader(const FSSpec* file, PREVIEWHEADER* header);
// The external-block area: length bytes from or into the handle, which
// must hold them (paramErr otherwise); reading needs the file to hold them.
OSErr NSJWriteSJExtBlockSettings(const FSSpec* file, Handle area, long length);
OSErr NSJReadSJExtBlockSettings(const FSSpec* file, Handle area, long length);
// The length of the data fork; 0 when it cannot be opened.
long NSJGetImageFileSize(const FSSpec* file);

// ---- Names ---------------------------------------------------------------------
// "_" + settings name + ".tif"; the overview settings names (interface
// strings 191-193) give the overview image names (188-190).
void NSJGetImageFileFromScanJobSettingsName(ConstStr255Param settingsName, Str255 imageName);
// The reverse: the last four characters dropped and "_" trimmed from both
// ends; empty for a name shorter than four characters.
void NSJGetScanJobSettingsNameFromImageFile(ConstStr255Param imageName, Str255 settingsName);
// The tag-window file of an existing image file with the extension "tif";
// mode 2 creates it (creator 'zrQ5', type 'tagw') when missing. 0, fnfErr
// for a missing image or another extension, or the File Manager's code.
OSErr NSJGetTagWindowFileFromImageFile(const FSSpec* image, FSSpec* tag, SInt16 mode);
// Materials 0-2: suffix becomes the material's extension and ".tif";
// any other material appends ".tif" to suffix. other is not touched.
void NSJGetScanJobNameSuffixes(SInt16 material, Str255 suffix, Str255 other);
// 1 when the existing file's name extension is exactly extension.
SInt16 checkFileExt(const FSSpec* file, const char* extension);
// Removes trim from both ends of the string, as often as it occurs there.
void trimPascalString(StringPtr string, const char* trim);
// Inserts text at character index (0 is the front); the result is cut to
// capacity - 1 characters.
void insertPascalString(StringPtr string, ConstStr255Param text, SInt16 index, SInt16 capacity);
// 1 when the name can name a file inside a folder and nothing else: 1 to
// 63 bytes, no ':' and neither "." nor "..".
Boolean NSJIsSafeFileName(ConstStr255Param name);
// The FSSpec of name inside the folder given in contents form (volume,
// folder ID, empty name); bdNamErr for a name NSJIsSafeFileName refuses.
OSErr NSJMakeFileSpec(const FSSpec* folder, ConstStr255Param name, FSSpec* spec);

// ---- Packages ------------------------------------------------------------------
// A job package is a folder holding "Settings" and "Image". The FSSpec of
// that file inside the package (created with creator and type when missing
// and create is nonzero); an empty FSSpec when folder is not a folder.
FSSpec NSJGetSJSettingsFile(const FSSpec* folder, SInt16 create, OSType creator, OSType type);
FSSpec NSJGetSJImageFile(const FSSpec* folder, SInt16 create, OSType creator, OSType type);
// package becomes the contents of folder name inside item (created when
// missing). 0 or the File Manager's code.
OSErr NSJGetNSJPackage(const FSSpec* item, FSSpec* package, ConstStr255Param name);
// Copies the package folder into destination under name (the package's
// own name when null). 0 or the File Manager's code.
OSErr NSJCopyNSJPackage(const FSSpec* package, const FSSpec* destination, ConstStr255Param name);
// parent becomes the folder's FSSpec (volume, parent, name) of the folder
// holding item. 0 or the File Manager's code.
OSErr NSJGetParentDirectory(const FSSpec* item, FSSpec* parent);
