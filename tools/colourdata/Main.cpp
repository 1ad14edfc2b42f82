// SPDX-License-Identifier: GPL-3.0-or-later
// colourdata MAKERFOLDER   writes the "LCH Resources" table into the
//                          settings folder and the film tables, colour-
//                          process profiles (the models' and the reference
//                          "VGREF.CP") and density tables of the
//                          film-scanner models into the colour-data folder
//                          of the maker's folder (folders made when missing)
#include <colourdata/ColourData.h>
#include <filmdata/FilmData.h>

#include <toolbox/Folders.h>

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: colourdata MAKERFOLDER\n";
    return 2;
  }
  // The folder is the install's data, which this tool makes.
  TBAllowInstallWrites();
  const std::string settings = std::string(argv[1]) + "/Settings", colour = std::string(argv[1]) + "/Color Data";
  std::error_code ec;
  std::filesystem::create_directories(settings, ec);
  std::filesystem::create_directories(colour, ec);
  bool ok = !ec && colourdata::WriteFile(settings + "/LCH Resources", colourdata::LchResourcesImage()) &&
            filmdata::WriteShippedSet(colour) &&
            filmdata::WriteBytes(colour + "/VGREF.CP", filmdata::ColorProcessImage());
  for (UInt16 model : filmdata::kFilmScannerModels)
    for (bool film : {false, true})
      ok = ok && colourdata::WriteFile(colour + "/" + colourdata::DensityTableName(model, film),
                                       colourdata::DensityTableImage(16));
  if (!ok) {
    std::cerr << "colourdata: cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
