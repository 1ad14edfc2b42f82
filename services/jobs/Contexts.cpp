// SPDX-License-Identifier: GPL-3.0-or-later
// Settings contexts: the current and default context, copies, clearing,
// validation, deletion of job files by material and loading a context
// without dialogs.
#include <servicore/Contexts.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobServiceHooks.h>
#include <servicore/NewJobs.h>
#include <servicore/ScannerAccess.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/SettingsFiles.h>
#include <servicore/UIStrings.h>

#include "FolderListing.h"
#include "JobFileNames.h"

#include <pixelmill/PString.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/QuickDraw.h>
#include <utilkit/DisplayUtils.h>

#include <cstring>
#include <memory>

namespace {

// Zeroed until CXMSetCurrentContext first succeeds, and written nowhere else. A zero volume, zero
// parent or empty name means that no context is set.
FSSpec gCurrentContext{};

// Works on a copy, so the caller's folder spec stays usable as a copy destination while `contents`
// serves for listing. The two forms are not interchangeable: the list, copy-source and erase
// helpers below take the contents form.
OSErr Contents(const FSSpec* folder, FSSpec* contents) {
  if (!folder) return fnfErr;
  *contents = *folder;
  return SJFMMakeDirFSSp(contents);
}

OSType TypeOf(SInt16 material, SInt16 kind, SInt16 model) {
  return MDUSetFileType(SJFMGetFileTypeForMaterial(material, kind), model);
}

// Copies one file into the destination folder under its own name.
OSErr CopyInto(const FSSpec& file, const FSSpec* destination) {
  // The null name keeps the source's name, the null buffer leaves buffering to the copy routine,
  // and the final `true` has free space checked before copying starts.
  return FSpFileCopy(&file, destination, nullptr, nullptr, 0, true);
}

// Deletes each listed file with its image file; the last deletion's result.
OSErr EraseListed(const std::vector<FSSpec>& files) {
  // An empty list therefore reports fnfErr. The value returned concerns the listed files; the
  // outcome of deleting an image is dropped, as many files may have none.
  OSErr err = fnfErr;
  for (const FSSpec& file : files) {
    err = FSpDelete(&file);
    FSSpec image;
    if (JobImageSpec(file, &image) == noErr) FSpDelete(&image);
  }
  return err;
}

// The three materials' preview files, job files, then the preference files
// of the folder, each handed to `each`; the last result.
template <class Each>
OSErr ForContextTypes(SInt16 model, Each each) {
  // Seven calls in a fixed order, and a failure does not stop the later ones. Since the preference
  // files come last, their result is what callers see, even when an earlier type failed.
  for (SInt16 kind : {kFileKindPreview, kFileKindJob})
    for (SInt16 material = 0; material <= 2; ++material) each(TypeOf(material, kind, model));
  return each(kPrefFileType);
}

// `material` indexes the table directly and must be 0 to 2, the range the caller's loop covers.
// Unlike TypeOf, these types do not depend on the model.
OSType JobTypeOfMaterialBit(int material) {
  static constexpr OSType kJobTypes[] = {FourCC("r000"), FourCC("p000"), FourCC("n000")};
  return kJobTypes[material];
}

// Walks the preference files of a context folder; `visit` returns true to
// stop (and the walk then answers true).
template <class Visit>
bool ForPreferenceFiles(const FSSpec* context, Visit visit) {
  FSSpec contents;
  if (Contents(context, &contents) != noErr) return false;
  // The list is complete before the first visit. A null or unusable context ends above with false,
  // the same answer as a folder where no visit succeeded.
  for (const FSSpec& file : ListSuiteFiles(contents, kPrefFileType))
    if (visit(file)) return true;
  return false;
}

void ArrowCursor() { InitCursor(); }

}  // namespace

// Creator and type must both match, so a file copied in without its Finder information is not
// listed. `folder` is the contents form of a folder spec.
std::vector<FSSpec> ListSuiteFiles(const FSSpec& folder, OSType type) {
  return ListFiles(folder, [&](FSSpec* spec, SInt16* index) { return SJFMFindFile(spec, index, kSuiteCreator, type); });
}

// ---- Current context ------------------------------------------------------------

OSErr CXMSetCurrentContext(FSSpec* context) {
  // `context` is both input and output: on success it holds the context really in force, which may
  // be the default instead of the one asked for. If the default cannot be had either, the previous
  // context stays current.
  if (!context) return kNoContextErr;
  bool taken = false;
  const bool named = context->vRefNum != 0 && context->parID != 0 && context->name[0] != 0;
  if (named && NSJIsSafeFileName(context->name)) {
    FSSpec found;
    OSErr err = FSMakeFSSpec(context->vRefNum, context->parID, context->name, &found);
    if (err == fnfErr) {
      // FSMakeFSSpec fills in the spec even when it answers fnfErr, so `found` already describes
      // the folder to create. The second lookup, not the creation's result, decides whether it now
      // exists.
      CXMCreateFolder(&found, 0);
      err = FSMakeFSSpec(context->vRefNum, context->parID, context->name, &found);
    }
    // An existing plain file of that name also resolves, but it cannot be a context, so the
    // default is used.
    if (err == noErr && IsFolder(found)) {
      gCurrentContext = found;
      taken = true;
    }
  }
  if (!taken) {
    FSSpec fallback{};
    if (const OSErr err = CXMGetDefaultContext(nullptr, nullptr, &fallback, 1); err != noErr) return err;
    // Must be set before the message below, because CXMGetCurrentContextName reads the current
    // context to name the substitute.
    gCurrentContext = fallback;
    // The default asked for again by its name, through an ID that an
    // earlier catalogue gave its folder, is no news.
    Str255 shown{};
    if (named && Pstrcmp(context->name, fallback.name) != 0 && CXMGetCurrentContextName(shown) == noErr)
      TellSubstitutionOnce(FourCC("CXM "), kContextSubstitutedErr, context->name, shown);
  }
  *context = gCurrentContext;
  SJFSetWDir(&gCurrentContext);
  return noErr;
}

OSErr CXMGetCurrentContext(FSSpec* context) {
  // `context` is left untouched when there is no current context, so callers must check the result
  // before using it.
  if (!context || gCurrentContext.vRefNum == 0 || gCurrentContext.parID == 0 || gCurrentContext.name[0] == 0)
    return kNoContextErr;
  *context = gCurrentContext;
  return noErr;
}

OSErr CXMGetCurrentContextName(Str255 name) {
  FSSpec current{}, standard{};
  if (!name || CXMGetCurrentContext(&current) != noErr) return kNoContextErr;
  // Volume, parent and name must all match for the context to count as the default. The default
  // then shows under its user-interface string instead of its folder name.
  const bool isDefault = CXMGetDefaultContext(nullptr, nullptr, &standard, 0) == noErr &&
                         standard.vRefNum == current.vRefNum && standard.parID == current.parID &&
                         Pstrcmp(standard.name, current.name) == 0;
  const unsigned char* shown = isDefault ? GetUIString(kUIStrDefaultContext, 0, nullptr, nullptr) : current.name;
  // Byte 0 of a Pascal string is its length, so length plus one bytes copy the whole string.
  std::memcpy(name, shown, std::size_t(shown[0]) + 1);
  return noErr;
}

// ---- Whole contexts ------------------------------------------------------------------

OSErr CXMDeleteContext(const FSSpec* context) {
  // A null context has an error code of its own, apart from the dirNFErr given for a folder that
  // is no context.
  if (!context) return kNullDeleteContextErr;
  // Only a folder that is a context: one holding a readable preference file.
  if (!IsFolder(*context) || CXMFindModelCodeAndValidateContext(context, nullptr, nullptr) != 1) return dirNFErr;
  // This removes the folder with everything in it, job files or not, which is why the test above
  // comes first.
  return DeleteDirectory(context->vRefNum, context->parID, context->name);
}

OSErr copyCXFiles(const FSSpec* source, const FSSpec* destination, OSType type) {
  if (!source || !destination) return fnfErr;
  // Nothing of this type in the source gives fnfErr. Otherwise the result is that of the last
  // copy, whether job or image; an earlier failure does not end the loop.
  OSErr err = fnfErr;
  for (const FSSpec& file : ListSuiteFiles(*source, type)) {
    err = CopyInto(file, destination);
    FSSpec image;
    if (JobImageSpec(file, &image) == noErr) err = CopyInto(image, destination);
  }
  return err;
}

// Copies the types of the current scanner's model, so other files stay behind. The result comes
// from the preference files: a source without one yields fnfErr even if its jobs were copied.
OSErr CXMCopyContext(const FSSpec* source, const FSSpec* destination) {
  const SInt16 model = Scanner().GetCurrentModelCode();
  if (model < 0) return kCopyNoScannerErr;
  FSSpec contents;
  if (const OSErr err = Contents(source, &contents); err != noErr) return err;
  return ForContextTypes(model, [&](OSType type) { return copyCXFiles(&contents, destination, type); });
}

// The jobs go first and then the template's preference files, if it has some. In that case the
// preference copy's result replaces the jobs' result.
OSErr CXMCopyTemplateContext(const FSSpec* templ, const FSSpec* destination, SInt16 material) {
  const SInt16 model = Scanner().GetCurrentModelCode();
  if (model < 0) return kCopyNoScannerErr;
  if (!templ) return fnfErr;
  const OSErr jobs =
      copyCXTemplateFiles(templ, destination, TypeOf(material, kFileKindTemplate, model), material, model);
  // The shipped templates carry no preference file (an installation keeps
  // no file types to know one by): the new context then takes the
  // preferences a new context takes, and the jobs' copy is the result.
  const FSSpec prefs{templ->vRefNum, templ->parID, {}};
  if (ListSuiteFiles(prefs, kPrefFileType).empty()) return jobs;
  return copyCXFiles(&prefs, destination, kPrefFileType);
}

OSErr CXMCopyOverview(const FSSpec* source, const FSSpec* destination, SInt16 material) {
  const SInt16 model = Scanner().GetCurrentModelCode();
  if (model < 0) return kCopyNoScannerErr;
  FSSpec from, to;
  if (const OSErr err = Contents(source, &from); err != noErr) return err;
  if (const OSErr err = Contents(destination, &to); err != noErr) return err;
  const OSType type = TypeOf(material, kFileKindPreview, model);
  // An overview already in the destination is kept, and that counts as success. This makes the
  // call repeatable without overwriting a newer preview.
  if (!ListSuiteFiles(to, type).empty()) return noErr;
  return copyCXFiles(&from, destination, type);
}

OSErr copyCXTemplateFiles(const FSSpec* source, const FSSpec* destination, OSType type, SInt16 material,
                          SInt16 model) {
  return cxmCopyDirContents(source, destination, type, material, model);
}

SInt16 checkExtension(const FSSpec* file, const char* extension) { return checkFileExt(file, extension); }

// Picks files by extension, not by type, and gives the copies the type and creator that the
// suite's own listing looks for. The answer is noErr whatever happens, so callers cannot tell a
// partial copy from a full one.
OSErr cxmCopyDirContents(const FSSpec* source, const FSSpec* destination, OSType, SInt16 material, SInt16 model) {
  if (!source || !destination) return noErr;
  FSSpec target;
  if (Contents(destination, &target) != noErr) return noErr;
  const OSType jobType = TypeOf(material, kFileKindJob, model);
  // GetDirItems advances `index` itself, one file per call, so `continue` moves on to the next
  // item. The flags ask for files and leave out folders.
  for (SInt16 index = 1;;) {
    FSSpec item;
    SInt16 got = 0;
    if (GetDirItems(source->vRefNum, source->parID, source->name, true, false, &item, 1, &got, &index) != noErr ||
        got == 0)
      break;
    // The octal \011 is the Pascal length byte: ".DS_Store" has 9 characters.
    if (Pstrcmp(item.name, reinterpret_cast<ConstStringPtr>("\011.DS_Store")) == 0) continue;
    if (!checkExtension(&item, "rsj") && !checkExtension(&item, "psj") && !checkExtension(&item, "nsj")) continue;
    if (CopyInto(item, destination) != noErr) break;
    FSSpec copy;
    FInfo info{};
    // The copy is looked up again in the destination's contents, because the type must be set on
    // the copy and not on the template. Without it ListSuiteFiles, which matches on creator and
    // type, would not find the job.
    if (FSMakeFSSpec(target.vRefNum, target.parID, item.name, &copy) == noErr && FSpGetFInfo(&copy, &info) == noErr) {
      info.fdType = jobType;
      info.fdCreator = kSuiteCreator;
      FSpSetFInfo(&copy, &info);
    }
  }
  return noErr;
}

// Changes types in place, without copying. A folder with no files of `type` gives noErr, unlike
// the copy and erase functions, which answer fnfErr when nothing matches.
OSErr convertCXTemplateFiles(const FSSpec*, const FSSpec* folder, OSType type, SInt16 material, SInt16 model) {
  FSSpec contents;
  OSErr err = Contents(folder, &contents);
  if (err != noErr) return err;
  for (const FSSpec& file : ListSuiteFiles(contents, type)) {
    // The existing information is read first so that creator and flags survive the change of type.
    // A file whose information cannot be read is skipped.
    FInfo info{};
    err = FSpGetFInfo(&file, &info);
    if (err != noErr) continue;
    info.fdType = TypeOf(material, kFileKindJob, model);
    err = FSpSetFInfo(&file, &info);
  }
  return err;
}

// Expects the contents form of a folder spec, as callers here get from Contents. Each deleted file
// takes its image file with it.
OSErr eraseCXFiles(const FSSpec* folder, OSType type) {
  if (!folder) return fnfErr;
  return EraseListed(ListSuiteFiles(*folder, type));
}

// Searches by job type with no creator given, unlike eraseCXFiles.
OSErr eraseCXFiles2(const FSSpec* folder, OSType jobType) {
  if (!folder) return fnfErr;
  return EraseListed(
      ListFiles(*folder, [&](FSSpec* spec, SInt16* index) { return SJFMFindFile2(spec, index, jobType); }));
}

// Empties the context of the current model's previews and jobs and of its preference files; the
// folder itself and files of other types remain. As in CXMCopyContext, the result is that of the
// preference files.
OSErr CXMClearContext(const FSSpec* context) {
  const SInt16 model = Scanner().GetCurrentModelCode();
  if (model < 0) return kClearNoScannerErr;
  FSSpec contents;
  if (const OSErr err = Contents(context, &contents); err != noErr) return err;
  return ForContextTypes(model, [&](OSType type) { return eraseCXFiles(&contents, type); });
}

OSErr CXMDeleteJobsInContext(const FSSpec* context, SInt16 model, SInt16 materials) {
  FSSpec contents;
  OSErr err = Contents(context, &contents);
  if (err != noErr) return err;
  // Bit m of `materials` selects material m: 5, binary 101, deletes the jobs of materials 0 and 2.
  // An empty mask deletes nothing and returns noErr; otherwise the last selected material's result
  // is returned.
  for (int m = 0; m <= 2; ++m)
    if (materials & (1 << m)) err = eraseCXFiles(&contents, TypeOf(SInt16(m), kFileKindJob, model));
  return err;
}

OSErr CXMDeleteJobsInContext2(const FSSpec* context, SInt16, SInt16 materials) {
  FSSpec contents;
  OSErr err = Contents(context, &contents);
  if (err != noErr) return err;
  // The mask reads as in CXMDeleteJobsInContext, but the types carry no model: 5 here means types
  // r000 and n000.
  for (int m = 0; m <= 2; ++m)
    if (materials & (1 << m)) err = eraseCXFiles2(&contents, JobTypeOfMaterialBit(m));
  return err;
}

// ---- Validation --------------------------------------------------------------------

namespace {

// A context holds the current model's level-2 preference file by name
// (which counts only while that file exists in the maker's preferences
// folder); with a UIPB the matching file must also read into it.
SInt16 HoldsModelPreferences(const FSSpec* context, UIPB* uipb) {
  const SInt16 model = Scanner().GetCurrentModelCode();
  Str255 wanted{};
  // Without a scanner model or a known preference file name there is nothing to compare with, so
  // no context is valid.
  if (model < 0 || getPrefFileInfo(kPrefModel, model, nullptr, nullptr, wanted) != noErr) return 0;
  return ForPreferenceFiles(context,
                            [&](const FSSpec& file) {
                              // Returning false continues the walk, so a file with another name,
                              // or one that fails to read, does not by itself make the context
                              // invalid.
                              if (Pstrcmp(file.name, wanted) != 0) return false;
                              return !uipb || readPreferenceFile(&file, uipb) == noErr;
                            })
             ? 1
             : 0;
}

}  // namespace

SInt16 CXMValidateContext(const FSSpec* context) { return HoldsModelPreferences(context, nullptr); }

// A null UIPB gives 0 here. Passed on, it would turn the check into one by name alone, as
// CXMValidateContext does.
SInt16 CXMReadUIPBAndValidateContext(const FSSpec* context, UIPB* uipb) {
  return uipb ? HoldsModelPreferences(context, uipb) : 0;
}

// Accepts the first preference file that can be read, whatever its name, so it needs no scanner
// and also knows contexts of other models. `model` is written on success only.
SInt16 CXMFindModelCodeAndValidateContext(const FSSpec* context, SInt16* model, UIPB* uipb) {
  std::unique_ptr<UIPB> temporary;
  if (!uipb) {
    // Reading needs a block to read into. A caller who wants just the answer or the model code
    // gets a temporary one, freed on return.
    temporary = std::make_unique<UIPB>();
    std::memset(temporary->bytes, 0, kUIPBSize);
    uipb = temporary.get();
  }
  return ForPreferenceFiles(context,
                            [&](const FSSpec& file) {
                              if (readPreferenceFile(&file, uipb) != noErr) return false;
                              if (model) *model = uipb->s16(uipb::kModelCode);
                              return true;
                            })
             ? 1
             : 0;
}

// ---- Loading a context without dialogs ----------------------------------------------

namespace {

OSErr LoadContext(SInt16 model, UIPB* uipb, bool sameMaterial) {
  if (!uipb) return kLoadPrefNullErr;
  KDSP_SetWatchCursor();
  // These and the material are saved now because loading the preferences overwrites the same
  // block.
  const FSSpec rgb = uipb->fsspec(uipb::kRGBProfile), cmyk = uipb->fsspec(uipb::kCMYKProfile);
  const bool remembered = rgb.name[0] && cmyk.name[0];
  const SInt16 material = uipb->s16(uipb::kMaterial);
  CXMLoadPreference(kPrefContext, model, uipb);
  // The two profiles are restored as a pair, even if just one came back blank, so an old RGB
  // profile is not joined to a new CMYK one. If either was blank before loading, nothing is
  // restored.
  if ((!uipb->fsspec(uipb::kRGBProfile).name[0] || !uipb->fsspec(uipb::kCMYKProfile).name[0]) && remembered) {
    uipb->setFSSpec(uipb::kRGBProfile, rgb);
    uipb->setFSSpec(uipb::kCMYKProfile, cmyk);
  }
  if (auto scratch = JobHooks().deleteScratchFiles) scratch();
  if (sameMaterial) {
    // The material has to be put back before the preview frame is loaded, because the frame is
    // loaded from this block.
    uipb->setS16(uipb::kMaterial, material);
    LoadCurrentPreviewFrame(uipb);
  }
  // A negative value is an error code, otherwise it is the number of jobs read. Both exits after
  // this point restore the arrow cursor.
  const SInt16 read = LoadAutoFiles(model);
  if (read < 0) {
    ArrowCursor();
    return read;
  }
  // A context without jobs gets one new job, so that there is something to make current.
  if (read == 0) CIMCreateOneJob();
  // The stored job index counts from 0 and may come from a time with more jobs: with 3 read, an
  // index of 5 becomes 2.
  if (uipb->s16(uipb::kCurrentJob) >= read) uipb->setS16(uipb::kCurrentJob, SInt16(read - 1));
  // The index is turned into a job by stepping that many places on from the first.
  SJDBSetCur(SJDBNext(SJDBFirst(), uipb->s16(uipb::kCurrentJob)));
  ArrowCursor();
  return noErr;
}

}  // namespace

// The material found in the loaded preferences stands, and no preview frame is loaded here.
OSErr CXMLoadContextNoUI(const FSSpec*, SInt16 model, UIPB* uipb) { return LoadContext(model, uipb, false); }

OSErr CXMLoadContextWithSameMaterialNoUI(const FSSpec*, SInt16 model, UIPB* uipb) {
  return LoadContext(model, uipb, true);
}
