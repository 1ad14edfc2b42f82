// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of other managers that the job services call (see
// JobServiceHooks.h). The built-in table names managers of the folders
// above; pipeline/BuiltInJobHooks.cpp installs it as the library loads.
#include <servicore/JobServiceHooks.h>

namespace {

JobServiceHooks gBuiltIn{};
JobServiceHooks gJobHooks{};

}  // namespace

const JobServiceHooks& JobHooks() { return gJobHooks; }
void SetJobServiceHooks(const JobServiceHooks* table) { gJobHooks = table ? *table : gBuiltIn; }
const JobServiceHooks& BuiltInJobServiceHooks() { return gBuiltIn; }
void InstallBuiltInJobServiceHooks(const JobServiceHooks& table) {
  gBuiltIn = table;
  gJobHooks = table;
}
