// Pictures of windows and of the screen as PNG files.

#include <toolbox/Folders.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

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

std::string TBUITestPicturePath(const char* name) {
  const char* dir = std::getenv("SUITE_TEST_PICTURES");
  const std::string folder = dir && *dir ? std::string(dir) : std::string(TBInstallPrefix()) + "/test-pictures";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return folder + "/" + name + ".png";
}
