// SPDX-License-Identifier: GPL-3.0-or-later
// Negative colour-film profiles of the current scanner model: the model's
// and the reference colour-process profile ("VG%04XT.CP", "VGREF.CP"), the
// film tables the negative-film library lists for the model, and the
// started film-table reference each negative-film job carries (UISB byte
// 2888). Jobs of the same film and the same exposure correction share one
// reference; a job with another correction gets its own, so each job is
// converted with its own exposure.
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/FilmTables.h>

#include <string>

// Film-table reference as stored in a job: a handle ID, 0 for none.
using NegFPRef = UInt32;

// 1 when the folder's path was had, 0 when not, -1 when the record list
// could not be made.
SInt16 NEGCFPM_Init(SInt16 material, SInt16 model);
SInt16 NEGCFPM_Term();  // 1
SInt16 NEGCFPM_GetFilmProfileNumber();
// 1, or 0 for no table or an index outside it.
SInt16 NEGCFPM_CopyProfileInfo(SInt16 index, FILM_PROFILE_INFO* info);
// Outputs may be null: brand, film type, path (zero-terminated; brand and
// film type at least 89 bytes, path 256), ISO speed, colour temperature.
// 1, -1 without a table, -2 for an index outside it.
SInt16 NEGCFPM_GetFilmProfileInfo(SInt16 index, unsigned char* brand, unsigned char* type, unsigned char* path,
                                  int* iso, int* temperature);
// The job takes entry `index` as its film: the index, and the brand, film
// type and ISO speed that name the film across runs (an index may name
// another table once tables are added). A job given another film than it
// had names no preset. 1; 0 for a null job or an index outside the table
// (the job as it was).
SInt16 NEGCFPM_GiveFilmToJob(UISB* job, SInt16 index);
// The entry's three exposure values (an index outside the table reads entry
// 0): 1, -1 without a table.
SInt16 NEGCFPM_GetExposure(SInt16 index, SInt16* exposures);
// The first entry whose file name is `name` exactly: 0 with its index, -1
// for a null name or no table, -2 when none is.
SInt16 NEGCFPM_GetProfileIndexByFileName(SInt16* index, const unsigned char* name);
// The model's and the reference colour-process profile's paths (empty when
// missing); either output may be null.
void NEGCFPM_GetCPProfilePath(const unsigned char** scanner, const unsigned char** reference);
// The job's film-table reference (one use more), 0 when none.
NegFPRef NEGCFPM_GetNegFPHandleByUisb(UISB* settings);
// Gives a negative-film job its reference with its exposure correction: 1;
// 0 for a null job or a failed correction (logged, the job keeps the
// reference).
SInt16 NEGCFPM_SetNegProfileRef2Job(UISB* settings, UIPB* parameters);
SInt16 NEGCFPM_FlushNegProfileRef();  // 1
SInt16 NEGCFPM_ExposureCorrection(bool unused, SInt16 value);  // value

// For inspection: the number of started references and a reference's use
// count (0 when unknown).
SInt32 NEGCFPM_RecordCount();
SInt32 NEGCFPM_UseCount(NegFPRef ref);
