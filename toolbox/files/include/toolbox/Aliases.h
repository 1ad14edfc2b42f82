// Alias Manager: alias files are symbolic links here.
#pragma once

#include <toolbox/Files.h>

// When theSpec names a symbolic link, replaces it with the FSSpec of
// the link's target (of the last link of a chain when resolveAliasChains is
// set). wasAliased tells whether it was a link, targetIsFolder whether the
// result is a folder. fnfErr for a missing item or a link to nothing; a chain
// of more than 32 links gives fnfErr too.
OSErr ResolveAliasFile(FSSpec* theSpec, Boolean resolveAliasChains, Boolean* targetIsFolder,
                       Boolean* wasAliased);
