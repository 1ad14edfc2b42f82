// SPDX-License-Identifier: GPL-3.0-or-later
// The host's front end over the import/export module manager: the list of
// export formats the dialogs offer, the module of the chosen format loaded
// and driven image by image, the bands handed over in the form the file
// needs, and the naming of the output files with an optional number.
//
// Results are 16-bit codes, 0 for success; the manager's codes pass through.
#pragma once

#include <glimmerset/AcquireEntry.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

#include <string>

// The format list (IEFM_ShowUI): a pointer block holding a big-endian
// 32-bit count and then, per export module, its file type (4 bytes), name
// (Str31) and image-mode bits (4 bytes, the acquire protocol's set below).
using IEFM_ShowUI = char;
constexpr std::size_t kShowUIEntryBytes = 40;
enum : UInt32 {
  kModeBitBitmap = 0x8000,
  kModeBitGrey = 0x4000,
  kModeBitIndexed = 0x2000,
  kModeBitRGB = 0x1000,
  kModeBitCMYK = 0x800,
  kModeBitLab = 0x40,
  kModeBitGrey16 = 0x20,
  kModeBitRGB48 = 0x10,
};
SInt32 ShowUICount(const IEFM_ShowUI* list);
OSType ShowUIType(const IEFM_ShowUI* list, SInt32 index);
std::string ShowUIName(const IEFM_ShowUI* list, SInt32 index);
UInt32 ShowUIModes(const IEFM_ShowUI* list, SInt32 index);

// -2 without a list pointer, -1 when the manager finds no export module,
// memFullErr without memory.
SInt16 InitIEFMSupport(IEFM_ShowUI** list);
void TermIEFMSupport(IEFM_ShowUI** list);

// 410 when a module is loaded already or there is no list; else the
// manager's result. A file type of 0 or all bits set, or one no module has,
// takes the last 'TIFF' module.
SInt16 IEFM_LoadExpModule(OSType fileType, const IEFM_ShowUI* list);
SInt16 IEFM_UnloadExpModule();
bool IEFM_IsExpModuleLoaded();
SInt16 IEFM_PrepareExpModule(OSType creator);
// The profile handle is copied: the caller keeps its own.
SInt16 IEFM_SetExpImageInfo(const FSSpec* file, SInt16 resolution, SInt16 bitsPerPixel, SInt16 pixelFormat,
                            SInt32 width, SInt32 height, SInt32 rowBytes, SInt16 flag, SInt32 iccSize,
                            Handle iccData);
SInt16 IEFM_StartExport(SInt16* status);
SInt16 IEFM_WritePaletteExport(ColorSpec* palette, SInt16 count);
// Writes the record's current band, converted in place where the file
// needs it (CMYK inverted except for 'JPEG'); -2 without band data.
SInt16 IEFM_ContinueExport(AcquireRecord* record, OSType fileType);
SInt16 IEFM_FinishExport();
// Hands the loaded module a thumbnail icon family (its 'PICT' element the
// thumbnail): a thumbnail record all 0 except its word 6, the family. The
// caller keeps the family. The manager's result.
SInt16 IEFM_NewSetExportThumbnail(Handle iconFamily);

// The image-buffer pixel format of the record's image mode; -1 for a mode
// the framework does not deliver.
SInt16 PIStuff2IBFormat(const AcquireRecord* record);

// A start number given (--start, the save dialog's field) lies in 1 to
// kLastStartNumber; the numbers a name's files run through go on past it up
// to kLastFileNumber, the most the preferences' 16-bit counter holds.
constexpr SInt16 kLastStartNumber = 999;
constexpr SInt16 kLastFileNumber = 0x7FFF;
// The longest name the file system takes, in bytes.
constexpr std::size_t kMaxDiskName = 255;

// Names the output file in file->parID and reserves it: base name (the
// disk name of file->name), then "_N" when number is not 0, then the
// extension, kept whole in one disk name of at most 255 bytes. A name not
// taken is reserved, empty and exclusively, so that another run choosing at
// the same time moves on (*created set), as is one a killed run reserved
// and never wrote. An existing file is taken again only when reuseWritable
// is set, and then it must be a regular file this process may write
// (notAFileErr or the reason otherwise); without reuseWritable a numbered name moves on to the
// next number (up to kLastFileNumber, dupFNErr past it) and a plain one is
// refused (dupFNErr). The number used, or -1
// with the reason in *error (invalid components, a name too long, the
// folder's error).
SInt16 GetIndexFSSpec(FSSpec* file, SInt16 number, const std::string& extension, SInt16 reuseWritable,
                      OSErr* error = nullptr, bool* created = nullptr);
