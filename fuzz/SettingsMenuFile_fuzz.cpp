// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file of the settings window, as the saved-settings popups read
// it: every stored setting of each type passed through the popups' load
// filter for several image types, and each one the filter lets through
// applied to a settings block within the resource's size, as choosing it does.
#include <glimmerset/SettingsMenus.h>

#include <widgetry/InstructionSets.h>

#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("settings-file", data, size);
  const SInt16 saved = CurResFile();
  const SInt16 ref = TBOpenResFilePath(path.c_str(), fsRdPerm);
  if (ref <= 0) return 0;
  UISB job;
  GetDefaultUISB(&job, 0, 0);
  // Menu indexes 1 to 13, then the general menus and the resolution popup.
  const OSType types[] = {FourCC("smDR"), FourCC("smWB"), FourCC("smTC"), FourCC("smBC"), FourCC("smCC"),
                          FourCC("smFL"), FourCC("smDS"), FourCC("smWb"), FourCC("smGD"), FourCC("smCT"),
                          FourCC("smSR"), FourCC("smSC"), FourCC("smIC"), FourCC("gmSF"), FourCC("gmSC"),
                          FourCC("gmOP"), kResolutionResType};
  for (SInt16 index = 1; index <= 17; ++index) {
    const OSType type = types[index - 1];
    const SInt16 count = Count1Resources(type);
    for (SInt16 i = 1; i <= count && i <= 64; ++i) {
      Handle resource = Get1IndResource(type, i);
      if (!resource) continue;
      bool listed = false;
      for (SInt16 imageType : {0, 3, 5, 9})
        listed |= checkSettingsMenuItemLoad(resource, getAllowedImageTypes(imageType, index)) != 0;
      if (listed || index >= 14) {
        HLock(resource);
        IPInstrs2UISB(&job, &job, *resource, UInt32(GetHandleSize(resource)));
        HUnlock(resource);
      }
      ReleaseResource(resource);
    }
  }
  SJFDeleteExternalBlocks(&job);
  CloseResFile(ref);
  UseResFile(saved);
  return 0;
}
