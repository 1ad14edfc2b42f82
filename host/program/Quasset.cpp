// Quasset, the standalone host: scans through the framework's acquire entry
// into image files. Arguments (all optional):
//   --folder DIR --name BASE --format TYPE --type lineart|grey|grey16|colour|
//   colour16|cmyk|lab|indexed --jobs N --numbered --start N --replace --send
//   --width Q --height Q (frame size in quarter inches)
// With a display (SUITE_DISPLAY=sdl) and neither --folder nor --name, the
// save dialog is a person's.
#include <quasset/HostMain.h>
#include <quasset/Unattended.h>

#include <toolbox/Display.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  UnattendedScan scan;
  std::string error;
  if (!ParseUnattendedArguments(argc, argv, &scan, &error)) {
    std::fprintf(stderr, "Quasset: %s\n", error.c_str());
    return 2;
  }
  // With a display and no answer in the arguments, a person answers.
  scan.person = TBGetDisplay() == kTBDisplayDesktop && !scan.answered;
  InstallUnattendedScan(scan);
  return QuassetMain(ScannerServiceEntry);
}
