// The entries of other managers that the job services call (see
// JobServiceHooks.h): the built-in table holds the managers of this library.
#include <servicore/DensityTables.h>
#include <servicore/IEFM.h>
#include <servicore/JobProfiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/PreviewFiles.h>
#include <servicore/SmartSave.h>

namespace {

std::uintptr_t CurrentDensityTable() { return std::uintptr_t(DCTMGetCurrentDensityCorrectionRef()); }
void DeleteScratchFiles() { SaveBase::deleteScratchFiles(); }

// The automatic density-range functions are not part of this library yet.
constexpr JobServiceHooks kBuiltIn{PFLM_ScannerPFConfirm,
                                   CurrentDensityTable,
                                   nullptr,
                                   nullptr,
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
