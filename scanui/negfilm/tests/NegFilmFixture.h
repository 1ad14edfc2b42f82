// SPDX-License-Identifier: GPL-3.0-or-later
// A test root whose colour-data folder holds generated film tables, with the
// profile manager started on them for a film-scanner model.
#pragma once

#include "ColourRoot.h"

#include <glimmerset/NegFilmCatalogue.h>
#include <servicore/NegFilmProfiles.h>

#include <filmdata/FilmData.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace negfilmtest {

constexpr SInt16 kFilmModel = 0x1F;

struct Film {
  std::string file;
  std::string brand;
  std::string type;
  UInt16 iso;
};

// The shipped stock's curves under another brand, type and speed.
inline std::vector<unsigned char> FilmTable(const Film& film, int stock = 0) {
  filmdata::FilmStock s = filmdata::kShippedStocks[stock];
  s.filmName = film.brand.c_str();
  s.secondName = film.type.c_str();
  s.filmValue = film.iso;
  return filmdata::FilmTableImage(s);
}

// The names of the files in a folder.
inline std::set<std::string> FolderFiles(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}
inline std::vector<unsigned char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct CFReleaser {
  void operator()(CFTypeRef cf) const { CFRelease(cf); }
};
using CFHolder = std::unique_ptr<const void, CFReleaser>;
inline CFHolder Hold(CFTypeRef cf) { return CFHolder(cf); }

inline CFStringRef Str(const char* text) { return CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8); }
inline std::string Text(CFTypeRef s) {
  char buf[256] = {};
  if (s && CFGetTypeID(s) == CFStringGetTypeID())
    CFStringGetCString(static_cast<CFStringRef>(s), buf, sizeof buf, kCFStringEncodingUTF8);
  return buf;
}
inline SInt32 Int(CFTypeRef n) {
  SInt32 v = 0;
  CFNumberGetValue(static_cast<CFNumberRef>(n), kCFNumberSInt32Type, &v);
  return v;
}

class NegFilmTest : public colourtest::ColourTest {
 protected:
  ~NegFilmTest() override { NEGCFPM_Term(); }

  // Writes the films, those of a user's name into the user's film-table
  // folder and the others into the shipped one, and starts the profile
  // manager on them; the profile index of each follows the manager's
  // enumeration.
  void Install(const std::vector<Film>& films) {
    for (std::size_t i = 0; i < films.size(); ++i) {
      const bool users = films[i].file.rfind("UserNFP", 0) == 0;
      const std::string folder = users ? UserFilmFolder() : colourtest::ColourDataFolder(root_);
      std::filesystem::create_directories(folder);
      ASSERT_TRUE(filmdata::WriteBytes(folder + "/" + films[i].file, FilmTable(films[i], int(i % 2))));
    }
    ASSERT_EQ(NEGCFPM_Init(2, kFilmModel), 1);
    ASSERT_EQ(NEGCFPM_GetFilmProfileNumber(), SInt16(films.size()));
  }
  // Where the film tables a person saves go.
  std::string UserFilmFolder() const { return jobstest::UserWorkFolder(root_) + "/Color Data"; }
  // The profile index of a film table by file name.
  static SInt32 IndexOf(const std::string& file) {
    unsigned char path[256];
    for (SInt16 i = 0; i < NEGCFPM_GetFilmProfileNumber(); ++i) {
      NEGCFPM_GetFilmProfileInfo(i, nullptr, nullptr, path, nullptr, nullptr);
      const std::string p(reinterpret_cast<char*>(path));
      if (p.size() >= file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0) return i;
    }
    return -1;
  }
};

// Three brands: Alpha and ALPHA types of one brand, duplicate speeds.
inline const std::vector<Film>& SampleFilms() {
  static const std::vector<Film> films = {
      {"negfilm001.00N7", "Kestrel", "Alpha", 160}, {"negfilm002.00N7", "Kestrel", "Alpha", 400},
      {"negfilm003.00N7", "Kestrel", "ALPHA", 400}, {"negfilm004.00N7", "Orrin", "Vista", 1600},
      {"UserNFP1.00N7", "Orrin", "Vista", 160},     {"UserNFP2.00N7", "Orrin", "Pro", 200},
  };
  return films;
}

}  // namespace negfilmtest
