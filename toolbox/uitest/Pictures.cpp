// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of windows and of the screen as PNG files.

#include <toolbox/Files.h>
#include <toolbox/Folders.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>

// Renders a window, the screen or a part of the screen and writes it as a PNG, handing back the
// first error met. Pictures that need a temporary offscreen world dispose of it whether or not the
// save succeeds.
OSErr TBUITestSaveWindowPNG(WindowRef window, const char* path) {
  CGrafPtr world = nullptr;
  if (OSErr err = TBRenderWindow(window, &world); err != noErr) return err;
  OSErr err = TBSavePortPNG(world, path);
  DisposeGWorld(world);
  return err;
}

OSErr TBUITestSaveScreenPNG(const char* path) {
  TBComposeScreen();
  return TBSavePixMapPNG((**GetMainDevice()).gdPMap, path);
}

OSErr TBUITestSaveScreenAreaPNG(const Rect* global, const char* path) {
  if (!global) return paramErr;
  TBComposeScreen();
  PixMapHandle screen = (**GetMainDevice()).gdPMap;
  Rect area{};
  if (!SectRect(global, &(**screen).bounds, &area)) return paramErr;
  // Same size moved to the origin: top 100 to 300 and left 50 to 450 become 200 high and 400 wide.
  const Rect local{0, 0, SInt16(area.bottom - area.top), SInt16(area.right - area.left)};
  GWorldPtr world = nullptr;
  if (OSErr err = NewGWorld(&world, 32, &local, nullptr, nullptr, 0); err != noErr) return err;
  CGrafPtr port = nullptr;
  GDHandle device = nullptr;
  // The caller's port and device are kept here and put back after the copy, so drawing elsewhere
  // is not redirected.
  GetGWorld(&port, &device);
  SetGWorld(world, nullptr);
  CopyBits(reinterpret_cast<const BitMap*>(*screen), GetPortBitMapForCopyBits(world), &area, &local, srcCopy,
           nullptr);
  SetGWorld(port, device);
  const OSErr err = TBSavePortPNG(world, path);
  DisposeGWorld(world);
  return err;
}

std::string TBUITestPicturePath(const char* name) {
  const char* dir = std::getenv("SUITE_TEST_PICTURES");
  const std::string folder = dir && *dir ? std::string(dir) : std::string(TBInstallPrefix()) + "/test-pictures";
  TBMakeFolders(folder, 0777);
  return folder + "/" + name + ".png";
}
