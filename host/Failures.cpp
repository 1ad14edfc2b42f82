// SPDX-License-Identifier: GPL-3.0-or-later
// The run's failures, said on standard error.
#include <quasset/Failures.h>

#include <quasset/HostPrefs.h>

#include <glimmerset/AcquireEntry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/JobFiles.h>

#include <toolbox/Folders.h>
#include <toolbox/Resources.h>

#include <cstdio>

namespace {

constexpr SInt16 kSettingsNotSavedMessage = 31, kSettingsOnlyNotSavedMessage = 34, kJobsNotSavedMessage = 40;

SInt16 gLastFailure = 0;
bool gSettingsFailureSaid = false;
bool gSettingsSaved = true;

// The texts of the platform's and the framework's errors are the
// framework's resources, open while it runs; once it has ended (the
// settings are stored after it), they are read from its file in the
// install. A code the acquisition answered is said in the words the
// framework gives its results.
std::string ErrorText(SInt16 code) {
  const SInt16 saved = CurResFile();
  if (const SInt16 framework = BaseGetPIResFileRef(); framework > 0) UseResFile(framework);
  std::string text = ErrorMessageLine(AcquireFailureTextCode(code));
  if (text.empty()) {
    const std::string path = TBInstalledPath(kTBInstallData, "GlimmersetCore.rsrc");
    const SInt16 installed = TBOpenResFilePath(path.c_str(), fsRdPerm);
    if (installed > 0) {
      UseResFile(installed);
      text = ErrorMessageLine(AcquireFailureTextCode(code));
      CloseResFile(installed);
    }
  }
  UseResFile(saved);
  return text;
}

std::string FailureLine(const std::string& what, SInt16 code) {
  const std::string text = ErrorText(code);
  return what + (text.empty() ? std::string() : ": " + text) + " (" + std::to_string(code) + ")";
}

}  // namespace

SInt16 QuassetLastFailure() { return gLastFailure; }
void ClearQuassetFailure() {
  gLastFailure = 0;
  gSettingsFailureSaid = false;
  gSettingsSaved = true;
}

// The names in a failure's line (a file's, a folder's, a format's) are
// outside text, which QuassetSay shows escaped.
std::string QuassetFailure(const std::string& what, SInt16 code) {
  const std::string line = FailureLine(what, code);
  QuassetSay(line);
  gLastFailure = code;
  return line;
}

bool QuassetSettingsSaved() { return gSettingsSaved && !QuassetPreferencesLeftAlone(); }

std::string StoreQuassetSettings(QSSETHeader* record, bool filesWritten) {
  std::string failed;
  const OSErr err = SaveQuassetPreference(record, &failed);
  gSettingsSaved = err == noErr;
  if (err == noErr || gSettingsFailureSaid) return {};
  gSettingsFailureSaid = true;
  const std::string line =
      FailureLine(QuassetMessage(filesWritten ? kSettingsNotSavedMessage : kSettingsOnlyNotSavedMessage, {failed}), err);
  QuassetSay(line);
  return line;
}

std::string QuassetJobsNotSaved() {
  std::string path;
  const OSErr err = SJFTakeJobsSaveFailure(&path);
  return err == noErr ? std::string() : FailureLine(QuassetMessage(kJobsNotSavedMessage, {path}), err);
}
