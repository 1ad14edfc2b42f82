// SPDX-License-Identifier: GPL-3.0-or-later
// Settings contexts and preference files. A settings context is a folder
// holding the job files of a scanner model (one set per material), their
// preview and image files, and a preference file; the current context is
// also the job-file manager's working folder. Preference files hold the
// global parameter block (UIPB) written raw, at three levels: general (1),
// per scanner model (2) and per context (3).
//
// Results are 0 or a File Manager code or one of the codes below.
#pragma once

#include <servicore/UIPB.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

enum : OSErr {
  kNoContextErr = -1003,
  kNullDeleteContextErr = -1005,
  kCopyNoScannerErr = -1006,
  kClearNoScannerErr = -1007,
  kLoadPrefNullErr = -1008,
  kSavePrefNullErr = -1009,
  // Said, not returned: settings named in full could not be found and the
  // default context took their place.
  kContextSubstitutedErr = -1013,
};
enum : SInt16 { kPrefGeneral = 1, kPrefModel = 2, kPrefContext = 3 };
constexpr OSType kPrefFileType = FourCC("pref");

// ---- Current and default context --------------------------------------------------
// Resolves the folder (volume, parent, name) as the current context,
// creating it when missing; falls back to the default context (created
// when missing) when the argument is incomplete, names a file or fails.
// The current context is copied back and becomes the working folder.
// Settings named in full that give way to a default of another name (their
// parent folder gone, or named by a folder ID no longer known) are said
// once a run (kContextSubstitutedErr); nothing is made where they were.
OSErr CXMSetCurrentContext(FSSpec* context);
OSErr CXMGetCurrentContext(FSSpec* context);
// The name a person knows the settings in use by: the current context's
// own, or for the scanner's default context (a folder named after the
// scanner, not by the person) user-interface string 102. kNoContextErr
// without a current context.
OSErr CXMGetCurrentContextName(Str255 name);

// ---- Whole contexts ------------------------------------------------------------------
// Deletes the folder with its contents, but only a folder that holds a
// readable preference file (a context): dirNFErr for anything else.
OSErr CXMDeleteContext(const FSSpec* context);
// Copies the preview, job and preference files of the current model.
OSErr CXMCopyContext(const FSSpec* source, const FSSpec* destination);
OSErr copyCXFiles(const FSSpec* source, const FSSpec* destination, OSType type);
OSErr CXMCopyTemplateContext(const FSSpec* templ, const FSSpec* destination, SInt16 material);
// Copies the overview of one material (its preview file with its image) of
// the current model into a context folder that holds none of its own: the
// overview shows what lies on the glass or in the holder, which a new
// context of the same material still finds there. noErr when the
// destination keeps its own; fnfErr when the source has none.
OSErr CXMCopyOverview(const FSSpec* source, const FSSpec* destination, SInt16 material);
OSErr copyCXTemplateFiles(const FSSpec* source, const FSSpec* destination, OSType type, SInt16 material,
                          SInt16 model);
OSErr cxmCopyDirContents(const FSSpec* source, const FSSpec* destination, OSType unused, SInt16 material,
                         SInt16 model);
// 1 when the existing file's name extension is exactly extension.
SInt16 checkExtension(const FSSpec* file, const char* extension);
OSErr convertCXTemplateFiles(const FSSpec* unused, const FSSpec* folder, OSType type, SInt16 material,
                             SInt16 model);
OSErr CXMClearContext(const FSSpec* context);
// Material bits: 1 reflective, 2 positive film, 4 negative film.
OSErr CXMDeleteJobsInContext(const FSSpec* context, SInt16 model, SInt16 materials);
OSErr CXMDeleteJobsInContext2(const FSSpec* context, SInt16 unused, SInt16 materials);
// Delete every matching file of the folder (creator 'zrQ5' and type, or by
// the job extension of 'r000', 'p000', 'n000') with its image file. The
// files are listed first, then deleted; the last deletion's result.
OSErr eraseCXFiles(const FSSpec* folder, OSType type);
OSErr eraseCXFiles2(const FSSpec* folder, OSType jobType);

// ---- Validation ------------------------------------------------------------------------
SInt16 CXMValidateContext(const FSSpec* context);
SInt16 CXMReadUIPBAndValidateContext(const FSSpec* context, UIPB* uipb);
SInt16 CXMFindModelCodeAndValidateContext(const FSSpec* context, SInt16* model, UIPB* uipb);

// ---- Preference files ----------------------------------------------------------------
// The level's file: 0 when it exists, fnfErr when not (outputs filled in
// both cases); any other code clears the outputs.
OSErr getPrefFileInfo(SInt16 level, SInt16 model, FSSpec* spec, StringPtr path, StringPtr name);
// Reads a preference file into uipb, which first takes the defaults. The
// run-time words of the block in memory (the profile-set group manager)
// are kept whatever the file holds. fnfErr for a file of another type or
// creator, size or version.
OSErr readPreferenceFile(const FSSpec* file, UIPB* uipb);
// Writes the block (size, version and model stored into it; the run-time
// words written as 0), replacing the file whole.
OSErr writePreferenceFile(const FSSpec* file, SInt16 model, UIPB* uipb);
// 0 when the level's file was read, 1 when defaults were taken.
OSErr CXMLoadPreference(SInt16 level, SInt16 model, UIPB* uipb);
OSErr CXMSavePreference(SInt16 level, SInt16 model, UIPB* uipb);

// ---- Loading a context without dialogs --------------------------------------------
OSErr CXMLoadContextNoUI(const FSSpec* unused, SInt16 model, UIPB* uipb);
OSErr CXMLoadContextWithSameMaterialNoUI(const FSSpec* unused, SInt16 model, UIPB* uipb);
