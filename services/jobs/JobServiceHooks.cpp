// The entries of other managers that the job services call (see
// JobServiceHooks.h): empty until those managers install theirs.
#include <servicore/JobServiceHooks.h>

namespace {
JobServiceHooks gJobHooks{};
}

const JobServiceHooks& JobHooks() { return gJobHooks; }
void SetJobServiceHooks(const JobServiceHooks* table) { gJobHooks = table ? *table : JobServiceHooks{}; }
