// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in job-service hooks (see JobServiceHooks.h): the managers of
// this library that the job services call, in the folders above jobs/.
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

constexpr JobServiceHooks kBuiltInJobHooks{PFLM_ScannerPFConfirm,
                                   CurrentDensityTable,
                                   SetDMax,
                                   SetDMin,
                                   SJFMIsJobFileHasPreview,
                                   SJFMUnloadIEFMImportModule,
                                   IEFMInit,
                                   IEFMTerm,
                                   DeleteScratchFiles};
// Installed as the library loads, before anything can call the job services.
struct Installer {
  Installer() { InstallBuiltInJobServiceHooks(kBuiltInJobHooks); }
} gInstaller;

}  // namespace

