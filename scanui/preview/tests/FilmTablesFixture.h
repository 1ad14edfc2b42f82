// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped film tables where the film-table manager finds them, and the
// manager started on them for negative film (as the windows' set-up does),
// for as long as the object lives.
#pragma once

#include <servicore/NegFilmProfiles.h>
#include <servicore/UIPB.h>

#include <filmdata/FilmData.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace previewtest {

class FilmTables {
 public:
  FilmTables(const std::string& makerFolder, SInt16 model) {
    const std::string colourData = makerFolder + "/Color Data";
    std::filesystem::create_directories(colourData);
    EXPECT_TRUE(filmdata::WriteShippedSet(colourData));
    EXPECT_EQ(1, NEGCFPM_Init(kMaterialNegative, model));
    EXPECT_GT(NEGCFPM_GetFilmProfileNumber(), 0);
  }
  ~FilmTables() { NEGCFPM_Term(); }
  FilmTables(const FilmTables&) = delete;
  FilmTables& operator=(const FilmTables&) = delete;
};

}  // namespace previewtest
