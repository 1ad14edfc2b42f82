// SPDX-License-Identifier: GPL-3.0-or-later
// filmgen FOLDER   writes the film tables and colour-process profiles that
//                  ship with the system into FOLDER (created when missing)
#include <filmdata/FilmData.h>

#include <toolbox/Folders.h>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: filmgen FOLDER\n";
    return 2;
  }
  // The folder is the install's data, which this tool makes.
  TBAllowInstallWrites();
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  if (ec || !filmdata::WriteShippedSet(argv[1])) {
    std::cerr << "filmgen: cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
