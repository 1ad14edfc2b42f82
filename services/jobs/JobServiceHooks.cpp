// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of other managers that the job services call (see
// JobServiceHooks.h): the built-in table holds the managers of this library.
#include <servicore/AutoDensityRange.h>
#include <servicore/DensityTables.h>
#include <servicore/IEFM.h>
#include <servicore/JobProfiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/PreviewFiles.h>
#include <servicore/SmartSave.h>

namespace {

std::uintptr_t CurrentDensityTable() { return std::uintptr_t(DCTMGetCurrentDensityCorrectionRef()); }
void DeleteScratchFiles() { SaveBase::deleteScratchFiles(); }

// The job files pass the table as the reference value they were given and
// the stored density as read from its signed field.
void SetDMax(UISB* settings, UIPB* parameters, std::uintptr_t table, SInt16 bits, SInt16 channel, SInt16 density) {
  ADR_SetDMaxLevel(settings, parameters, reinterpret_cast<DCRef>(table), bits, channel, UInt16(density));
}
void SetDMin(UISB* settings, UIPB* parameters, std::uintptr_t table, SInt16 bits, SInt16 channel, SInt16 density) {
  ADR_SetDMinLevel(settings, parameters, reinterpret_cast<DCRef>(table), bits, channel, UInt16(density));
}

constexpr JobServiceHooks kBuiltIn{PFLM_ScannerPFConfirm,
                                   CurrentDensityTable,
                                   SetDMax,
                                   SetDMin,
                                   SJFMIsJobFileHasPreview,
                                   SJFMUnloadIEFMImportModule,
                                   IEFMInit,
                                   IEFMTerm,
                                   DeleteScratchFiles};
JobServiceHooks gJobHooks = kBuiltIn;

}  // namespace

const JobServiceHooks& JobHooks() { return gJobHooks; }
void SetJobServiceHooks(const JobServiceHooks* table) { gJobHooks = table ? *table : kBuiltIn; }
const JobServiceHooks& BuiltInJobServiceHooks() { return kBuiltIn; }
