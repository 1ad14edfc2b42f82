// SPDX-License-Identifier: GPL-3.0-or-later
// Density-correction tables of the scanner models: the table files
// ("VGDCT.RDCT%04X" reflective, "VGDCT.TDCT%04X" film) in the maker's
// colour-data folder, read and written, and a small most-recently-used
// cache of density-correction references keyed by model and film flag with
// a use count per entry, plus the current reference of the scanner and
// material in use. Materials are the UIPB's: 0 reflective, 1 positive film,
// 2 negative film (which has no table).
#pragma once

#include <pixelmill/DensityCorrection.h>
#include <toolbox/Files.h>

// User-interface string naming the colour-data folder in the maker's folder.
enum : SInt16 { kUIStrColorDataFolder = 217 };
inline constexpr OSType kDCTCreator = FourCC("ZRDP"), kDCTFileType = FourCC("DCTf");

// ---- Files -----------------------------------------------------------------
// The zero-terminated file name (at least 15 bytes): 1, 0 for null.
SInt16 DCTFCreateFileName(SInt16 model, SInt16 film, char* name);
// The table file's FSSpec: 1, the File Manager's code (fnfErr for a
// missing file without `create`), 0 for a null output.
OSErr DCTFConstructDCTFSSpec(SInt16 model, SInt16 film, FSSpec* spec, SInt16 create);
// Reads the header and the points (new pointer blocks the caller frees with
// DisposePtr): 1; 0 when memory runs out; the File Manager's code; eofErr
// when the file is shorter or longer than its point count says, paramErr for
// a negative count. Nothing is handed out on failure.
OSErr DCTFReadDensityTable(FSSpec* spec, DCTFileHeader** header, DC_DATA** points);
// Replaces the file with the header and its points: 1, 0 for a null block,
// or the File Manager's code (the old file is kept).
OSErr DCTFWriteDensityTable(FSSpec* spec, const DCTFileHeader* header, const DC_DATA* points);

// ---- Cache -----------------------------------------------------------------
// Density-correction method 2 as the library default, and the cache list.
// With `memory`: nonzero offers are checked and the capacity lowered to fit;
// the memory the cache needs is written back. 1, or 0 (nothing kept).
SInt32 DCTMInit(SInt32* memory);
SInt32 T3_DCTMInit(long* unused);  // 1
void T3_DCTMTerm();
void DCTMTerm();
// The cached or newly read reference of the model and material (one use
// more), or null: negative film, no cache, no table, every entry held.
DCRef DCTMGetDensityCorrectionRef(SInt32 model, SInt16 material);
// One use fewer (the entry stays): 0 found, 1 not found, -1 no cache.
SInt32 DCTMReleaseDensityCorrectionRef(DCRef ref);
// Drops the entry holding the reference whatever its use count.
void DCTMDeleteDensityCorrectionRef(DCRef ref);
// Releases (and with `remove` deletes) the current reference, then takes the
// model's and material's as current. 1.
SInt16 DCTMSetCurrentScannerSpec(SInt32 model, SInt16 material, SInt16 remove);
DCRef DCTMGetCurrentDensityCorrectionRef();
// 1 for film (materials 1 and 2), else 0.
SInt16 DCTMGlimmerset_2_IPDCMaterialType(SInt16 material);

// For inspection: the cache's capacity and an entry's use count (-1 when
// the reference is not cached).
SInt16 DCTMCapacity();
SInt32 DCTMUseCount(DCRef ref);
