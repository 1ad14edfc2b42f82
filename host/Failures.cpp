// SPDX-License-Identifier: GPL-3.0-or-later
// The run's failures, said on standard error.
#include <quasset/Failures.h>

#include <quasset/HostPrefs.h>

#include <glimmerset/AcquireEntry.h>

#include <servicore/BaseGlobals.h>
#include <servicore/ErrorAlerts.h>

#include <toolbox/Resources.h>

#include <cstdio>

namespace {

SInt16 gLastFailure = 0;

// The texts of the platform's and the framework's errors are the
// framework's resources, open while it runs. A code the acquisition
// answered is said in the words the framework gives its results.
std::string ErrorText(SInt16 code) {
  const SInt16 saved = CurResFile();
  if (const SInt16 framework = BaseGetPIResFileRef(); framework > 0) UseResFile(framework);
  std::string text = ErrorMessageLine(AcquireFailureTextCode(code));
  UseResFile(saved);
  return text;
}

}  // namespace

SInt16 QuassetLastFailure() { return gLastFailure; }
void ClearQuassetFailure() { gLastFailure = 0; }

std::string QuassetFailure(const std::string& what, SInt16 code) {
  const std::string text = ErrorText(code);
  const std::string line = what + (text.empty() ? std::string() : ": " + text) + " (" + std::to_string(code) + ")";
  // The names in it (a file's, a folder's, a format's) are outside text.
  QuassetSay(line);
  gLastFailure = code;
  return line;
}
