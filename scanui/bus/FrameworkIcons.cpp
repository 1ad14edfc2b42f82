// SPDX-License-Identifier: GPL-3.0-or-later
// Registering the framework's button icons and putting them on buttons.
#include <glimmerset/FrameworkBundle.h>
#include <glimmerset/FrameworkIcons.h>

#include <algorithm>
#include <cstring>

// Registers icon files from the bundle's resource folder under the framework's creator code and
// puts registered icons on bevel buttons. Icons are looked up by creator and type, so a type has
// to be registered before a button can show it.
OSErr RegisterFrameworkIcon(const char* fileName, OSType iconType, IconRef* out) {
  *out = nullptr;
  Str255 name{};
  // The length byte counts to 255 at most, so a name of 300 characters is cut to 255.
  name[0] = UInt8(std::min<std::size_t>(std::strlen(fileName), 255));
  std::memcpy(name + 1, fileName, name[0]);
  FSSpec folder{}, file{};
  // This call answers 1 when it succeeds, so a test against noErr would take success for failure.
  if (GetBundleResourceFolderFSSpec(&folder) != 1) return fnfErr;
  if (OSErr err = FSMakeFSSpec(folder.vRefNum, folder.parID, name, &file); err != noErr) return err;
  return RegisterIconRefFromIconFile(kFrameworkIconCreator, iconType, &file, out);
}

void UnregisterFrameworkIcon(OSType iconType, IconRef* ref) {
  if (*ref) ReleaseIconRef(*ref);
  *ref = nullptr;
  UnregisterIconRef(kFrameworkIconCreator, iconType);
}

OSErr SetBevelButtonIconRef(ControlRef button, IconRef icon) {
  if (!button) return errItemNotControl;
  ControlButtonContentInfo content{};
  content.contentType = kControlContentIconRef;
  content.u.iconRef = icon;
  return SetControlData(button, kControlEntireControl, kControlBevelButtonContentTag, sizeof content, &content);
}

OSErr SetBevelButtonIcon(ControlRef button, OSType iconType) {
  if (!button) return errItemNotControl;
  IconRef icon = nullptr;
  if (OSErr err = GetIconRef(kOnSystemDisk, kFrameworkIconCreator, iconType, &icon); err != noErr) return err;
  const OSErr err = SetBevelButtonIconRef(button, icon);
  // GetIconRef handed out a reference of its own, released here whether or not the button took the
  // icon.
  ReleaseIconRef(icon);
  return err;
}
