// SPDX-License-Identifier: GPL-3.0-or-later
#include "UtilkitResources.h"

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <string>

namespace utilkit {

// Hands out two kinds of handle, one still owned by an open resource file or one detached from the
// fallback file, and frees each kind its own way.
Handle GetUtilkitResource(ResType type, SInt16 id) {
  if (Handle h = GetResource(type, id)) return h;
  const SInt16 current = CurResFile();
  const std::string path = TBInstalledPath(kTBInstallData, kUtilkitResourceFile);
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  if (file < 0) return nullptr;
  // A copy that outlives the file, which is closed again at once.
  Handle h = Get1Resource(type, id);
  if (h) DetachResource(h);
  CloseResFile(file);
  // Opening the file made it current, so the caller's choice is put back.
  UseResFile(current);
  return h;
}

void ReleaseUtilkitResource(Handle resource) {
  if (!resource) return;
  // DetachResource cleared this bit on fallback handles.
  if (HGetState(resource) & kHandleIsResourceMask)
    ReleaseResource(resource);
  else
    DisposeHandle(resource);
}

}  // namespace utilkit
