// SPDX-License-Identifier: GPL-3.0-or-later
// Negative-film tables: the file is opened as a working record at each
// depth, its curves read and edited, and the folder listed for a model.

#include <pixelmill/FilmTables.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("films/input.00N7", data, size);
  for (UInt16 bits : {8, 12, 16}) {
    const intptr_t started = NEG_Start(path.c_str(), bits);
    if (started <= 0) continue;
    Handle record = reinterpret_cast<Handle>(started);
    UPOINT red[32], green[32], blue[32], average[32];
    NEG_LoadFilmTable(record, red, green, blue, average);
    NEG_ExposureCorrection(record, 3);
    NEG_Finish(record);
  }
  FILM_PROFILE_INFO* list = nullptr;
  NEG_EnumProfile((fuzz::Scratch() + "/films").c_str(), &list, 0);
  NEG_Terminate();
  return 0;
}
