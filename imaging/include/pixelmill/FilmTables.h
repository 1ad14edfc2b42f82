// SPDX-License-Identifier: GPL-3.0-or-later
// Negative-film tables: how one negative film stock becomes a positive. A
// film table is a 996-byte file (per channel a tone curve of up to 32 points,
// polynomial coefficients, exposure values, density limits and texts); this
// unit lists the tables of a folder for a scanner model, opens one as a
// working record with three 16-bit lookup tables built from its curves,
// applies them to image bands, edits the curves, corrects for exposure and
// saves the edited table.
//
// Records belong to their caller from NEG_Start to NEG_Finish and may be used
// by one thread at a time. The film-table list is process-wide and not
// guarded: list from one thread only.
#pragma once

#include <pixelmill/CurveTables.h>
#include <pixelmill/ImageBuf.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <memory>

#include <cstdint>

// ---- The film-table file ---------------------------------------------------
// 996 bytes, big-endian; doubles are IEEE 754 64-bit; texts are NUL-terminated
// within their fields. Byte offsets of the fields the system reads or writes;
// every other byte is kept as it was read.
constexpr Size kFilmTableFileSize = 996;

enum : Size {
  kFTFilmName = 4,         // 64: film name
  kFTSecondName = 68,      // 128: second name
  kFTThirdText = 196,      // 64: third text
  kFTBitsPerChannel = 262, // u16: depth the table was made for (16 as a rule)
  kFTVersionMajor = 264,   // u8, shown in hexadecimal
  kFTVersionMinor = 265,   // u8
  kFTFilmValue = 266,      // u16
  kFTDate = 268,           // 20: length-prefixed short date of the last save
  kFTPolynomials = 288,    // 3 x 6 doubles c0..c5: red, green, blue
  kFTExposures = 506,      // 3 x u16
  kFTPointCount = 560,     // s32: curve points per channel, 2 to 32
  kFTCurves = 564,         // 3 x 32 points of 4 bytes: u16 output, u16 input
  kFTReferenceDensity = 952,  // s32: density x 10000
  kFTLowerDensity = 972,      // s32: density x 10000
  kFTUpperDensity = 976,      // s32: density x 10000
};
enum : Size {
  kFTFilmNameSize = 64,
  kFTSecondNameSize = 128,
  kFTThirdTextSize = 64,
  kFTDateSize = 20,
  kFTPolynomialBytes = 3 * 6 * 8,
  kFTCurveBytes = kMaxCurvePoints * 4,  // one channel
};

// The extension of a model's film tables ("%02x" of the model code's low byte
// and "N7"), and that of the tables serving models without their own.
constexpr char kFilmTableFallbackExtension[] = "00N7";

// ---- The film-table list -----------------------------------------------------
// One entry of the list, 484 bytes, copied whole by its users; an in-memory
// record (never stored), numbers in host order. Texts are NUL-terminated.
struct FILM_PROFILE_INFO {
  char path[256];        // POSIX path of the film-table file
  char filmName[64];     // file offset 4
  char secondName[64];   // file offset 68, cut to 63 bytes
  char version[8];       // "%x.%x" of the two version bytes
  char date[16];         // the file's length-prefixed date: length byte, text, NUL
  UInt16 filmValue;      // file offset 266
  UInt16 exposures[3];   // file offsets 506, 508, 510
  UInt16 colorTemperature;  // always 5000
  UInt16 bitsPerChannel;    // file offset 262
  char thirdText[64];       // file offset 196
};
static_assert(sizeof(FILM_PROFILE_INFO) == 484);

// ---- The working record -------------------------------------------------------
// A relocatable block of this layout; in memory only. `fileCopy` holds the
// bytes as read and never changes; `work` is the table as edited, in the
// file's layout. The tables hold `count` = 2^(bits asked at opening) entries,
// built from the working curves over the whole input range of that depth and
// giving levels of that depth.
struct FilmTableRecord {
  UInt8 fileCopy[kFilmTableFileSize];
  UInt8 work[kFilmTableFileSize];
  SInt32 count;
  UInt16 tables[3][65536];  // red, green, blue
  SInt32 exposureMove;      // the bump of the last exposure correction, 0 without
};

// Channel flags of the editing calls: 1 red, 2 green, 4 blue, 7 all three.
enum : SInt16 { kNegRed = 1, kNegGreen = 2, kNegBlue = 4, kNegAllChannels = 7 };

// A curve point passed as one 32-bit word: output in the high half, input in
// the low half.
constexpr UInt32 PackUPoint(UPOINT p) { return (UInt32(p.output) << 16) | p.input; }

// ---- Listing -----------------------------------------------------------------
SInt32 NEG_Initialize();  // 1
void NEG_Terminate();     // releases the film-table list

// Lists the film tables of the folder at folderPath for `model`: the plain
// files whose extension (compared without regard to case) is the model's,
// or, when there are none, those with the fallback extension. *out receives
// the first entry of the new list, which replaces the previous one (entries
// handed out earlier are then invalid). Files that are short, damaged, or
// whose path does not fit an entry are not listed. The number of entries;
// 0 when the folder is missing (the previous list is kept) or nothing
// matches.
SInt32 NEG_EnumProfile(const char* folderPath, FILM_PROFILE_INFO** out, UInt16 model);

// What macIterateProfileProc counts: files of the model's extension, and
// otherwise files of the fallback extension.
struct NEGProfileCount {
  SInt32 model;
  SInt32 fallback;
  char extension[8];  // the model's, NUL-terminated
};
// Directory-walk callback (MoreFiles.h): counts one item into the
// NEGProfileCount its data pointer names; folders are passed over.
void macIterateProfileProc(const CInfoPBRec* cpbPtr, Boolean* quitFlag, void* yourDataPtr);
// 1 when the name's extension (after its last '.') equals `extension`
// without regard to case, else 0.
SInt32 macCheckFileExt(const FSSpec* spec, const char* extension);

// ---- Opening and applying -------------------------------------------------------
// Opens the film table at `path` for samples of `bits` bits (8 to 16). The
// record as a pointer-width value (a Handle), or negFileNotOpenedErr,
// negFileDamagedErr (short file, point count outside 2 to 32) or
// negDepthMismatchErr (bits outside 8 to 16); nothing stays allocated then.
// Asking fewer bits than the table's rescales the working copy's
// polynomials from 16-bit to 12-bit levels.
intptr_t NEG_Start(const char* path, UInt16 bits);
void NEG_Finish(Handle record);

// Passes the source's rows through the tables into the destination's first
// plane: interleaved RGB (format 1, 2^(depth / 3) entries) channel by
// channel, or one channel (format 0, 2^depth entries) through the green
// table. Samples are bytes at 8 bits and 16-bit words above. Samples
// shallower than the record's tables (an 8-bit preview) are looked up at the
// tables' depth and come out at their own depth. The source's width and
// height; each buffer's own row bytes (the destination's request is
// resolved first). 0; negPixelFormatErr for another format;
// negDepthMismatchErr when the samples are deeper than the record; paramErr for
// a dead record or a buffer without room for the rows. Nothing is written on
// failure.
SInt32 NEG_Continue(Handle record, const IMAGEBUF* src, IMAGEBUF* dst);

// ---- The preview's bytes of a negative --------------------------------------------
// A scanner deeper than a byte gives the preview of a negative in bytes of
// equal density steps (255 at no density down to 0 at density 3 and more),
// not in bytes of equal level: the dense end of a colour negative (its blue
// lies below a seventh of the scale) keeps its steps, and the film step of
// the display widens the bytes back to the scan's depth before its tables,
// as the final scan meets them. The byte of a `bits`-bit level (bits 9 to
// 16), and the `bits`-bit level a byte stands for.
UInt8 NEG_PreviewCode(UInt32 level, SInt16 bits);
UInt16 NEG_PreviewLevel(UInt8 code, SInt16 bits);
// A preview's colour rows of such bytes widened back to `bits`-bit levels
// (bits 9 to 16), as the final scan meets the scanner's rows; other rows are
// returned as they are. The widened rows live in `store`; when it cannot be
// had the result's depth differs from the input's and its plane is null.
IMAGEBUF NEG_PreviewBytesWidened(const IMAGEBUF& bytes, SInt16 bits, std::unique_ptr<UInt16[]>& store);

// ---- Editing ---------------------------------------------------------------------
// The arrays hold 32 points. Results are 0, or paramErr for a dead record or a
// null array (nothing changes then).

// Copies the working curves to the arrays and their per-point integer means
// to `average`; the number of points per channel.
SInt32 NEG_LoadFilmTable(Handle record, UPOINT* red, UPOINT* green, UPOINT* blue,
                         UPOINT* average);
// Stores the arrays' points as the working curves and rebuilds the tables.
SInt32 NEG_UpdateFilmTable(Handle record, const UPOINT* red, const UPOINT* green,
                           const UPOINT* blue);
// Bends every point of the selected channels (all for 7, else red for bit 1,
// else green for bit 2, else blue) by the move from `before` to `after`,
// input and output apart: mid-scale levels move by the full difference,
// levels 0 and 65535 stay. Then copies the curves and their means out and
// rebuilds the tables.
SInt32 NEG_UpdateAllCurvePoints(Handle record, SInt16 channels, UInt32 before, UInt32 after,
                                UPOINT* red, UPOINT* green, UPOINT* blue, UPOINT* average);
// Moves point `index`. All channels: each channel's point moves by its share
// (its value over the three channels' sum) of three times the move, so their
// mean moves by the move; the points are written to the arrays and the
// record. One channel: the caller has moved the point in its array; it is
// stored, and the mean point of `index` recomputed. Rebuilds the tables.
// paramErr for an index outside the curve.
SInt32 NEG_UpdateOneCurvePoint(Handle record, SInt16 channels, SInt16 index, UInt32 before,
                               UInt32 after, UPOINT* red, UPOINT* green, UPOINT* blue,
                               UPOINT* average);
// Restores the working copy from the file copy (dropping edits) and bends
// every point of the three curves by 10 x exposure (exposure > 0) or
// 13 x exposure; exposure is in hundredths of a stop, and more of it gives a
// lighter positive.
SInt32 NEG_ExposureCorrection(Handle record, SInt16 exposure);

// Writes the entry's film name, second name and film value, today's short
// date ("m/d/yy") and the arrays' curves into the working copy, and replaces
// the file at the entry's path with it (through a temporary renamed over it).
// The polynomials are written as the file holds them, for the depth its
// header names. 0; paramErr for a dead record, null arguments or a path not
// terminated within its field; the File Manager's code when the file cannot
// be written (an old file stays as it was). The file's curves are the
// arrays' with the record's exposure correction taken out (the arrays show
// the table under the job's exposure, which the job keeps), so the table
// under the same exposure gives the same positive again, to a level.
SInt32 NEG_SaveFilmTable(Handle record, const FILM_PROFILE_INFO* info, const UPOINT* red,
                         const UPOINT* green, const UPOINT* blue);
