// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of other managers that the job files, new jobs and settings
// contexts call: the per-job profile manager, the density-correction
// tables, the automatic density-range functions, the preview image files,
// the import/export module host and the pipeline's scratch storage. The
// built-in table holds the managers of this library; an entry left null is
// answered as described at each one, so the job services work on their own.
#pragma once

#include <pixelmill/LongRectType.h>

#include <cstdint>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct UISB;
struct UIPB;

struct JobServiceHooks {
  // Confirms a job's scanner profile (substituting the default one when the
  // stored file is gone); 1 when confirmed. Without it every profile counts
  // as confirmed.
  SInt16 (*PFLM_ScannerPFConfirm)(FSSpec* stored, FSSpec* confirmed, SInt16 model, SInt16* notice);

  // The current density-correction reference; without it 0.
  std::uintptr_t (*DCTMGetCurrentDensityCorrectionRef)();
  // Store a block's highest and lowest density (bits, channel 0 the
  // master, the density's 16-bit field as read) with the levels the table
  // gives them. Without them the stored levels stay.
  void (*ADR_SetDMaxLevel)(UISB* settings, UIPB* parameters, std::uintptr_t table, SInt16 bits, SInt16 channel,
                           SInt16 density);
  void (*ADR_SetDMinLevel)(UISB* settings, UIPB* parameters, std::uintptr_t table, SInt16 bits, SInt16 channel,
                           SInt16 density);

  // Preview image files: 1 when the job's settings file describes a preview,
  // with its bounds in internal units. Without it no job holds a preview.
  SInt16 (*SJFMIsJobFileHasPreview)(UInt32 job, LONGRECT* bounds);
  // Unloads the preview import module when it is loaded; may be null.
  SInt16 (*SJFMUnloadIEFMImportModule)();

  // The import/export module host: started on the module folder, it hands
  // back the export and import module names as packed length-prefixed
  // strings in new pointers (asked for by passing null pointers) that the
  // caller disposes. 0 on success. Without it the job-file manager cannot
  // start (-4001).
  SInt16 (*IEFMInit)(FSSpec* folder, char** exportNames, SInt16* exportCount, char** importNames,
                     SInt16* importCount);
  void (*IEFMTerm)();

  // Deletes the pipeline's scratch files; may be null.
  void (*deleteScratchFiles)();
};

// The entries in use; never null.
const JobServiceHooks& JobHooks();
// Installs a table (copied); null restores the built-in one. A test that
// wants none installs an empty table.
void SetJobServiceHooks(const JobServiceHooks* table);
// The built-in table.
const JobServiceHooks& BuiltInJobServiceHooks();
// Makes a table the built-in one and installs it; the library's own
// managers sit above the job services and install theirs as it loads.
void InstallBuiltInJobServiceHooks(const JobServiceHooks& table);
