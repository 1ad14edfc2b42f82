// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's bundle and its resources folder, which the acquire entry
// and every window's resources are found through.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#define kGlimmersetBundleID "org.scannersuite.GlimmersetCore"

// The framework's own resources folder, found by the bundle identifier:
// its FSSpec (fnfErr when the bundle or the folder is missing, else the
// file system's result), and as a directory FSSpec with an
// empty name (1; a failure as it came).
OSErr GetApplicationResourceFSSpecFromBundle(FSSpec* out);
OSErr GetBundleResourceFolderFSSpec(FSSpec* out);
