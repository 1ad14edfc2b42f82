// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/FilmTableSave.h>

#include "CFSupport.h"

#include <servicore/DensityTables.h>
#include <servicore/FolderUtils.h>
#include <servicore/NegFilmProfiles.h>

#include <toolbox/Files.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text trimmed of white space at both ends: 0 when it is plain ASCII
// of 1 to 31 characters, else what is wrong with it.
SInt32 NameText(CFStringRef s, std::string* out) {
  if (!s) return kFTSaveNameEmpty;
  // At most four bytes a character.
  std::string text(std::size_t(CFStringGetLength(s)) * 4 + 1, '\0');
  if (!CFStringGetCString(s, text.data(), CFIndex(text.size()), kCFStringEncodingUTF8)) return kFTSaveNameNotPlain;
  text.resize(std::strlen(text.c_str()));
  const char* space = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return kFTSaveNameEmpty;
  text = text.substr(first, text.find_last_not_of(space) - first + 1);
  for (unsigned char c : text)
    if (c >= 0x80 || c < 0x20) return kFTSaveNameNotPlain;
  if (text.size() > 31) return kFTSaveNameTooLong;
  *out = text;
  return 0;
}

// A name taken by anything, another account's item too, looked at without
// opening it (a FIFO would wait for a writer).
bool Exists(const std::string& path) {
  struct stat st {};
  const OSErr err = TBStatItem(path.c_str(), false, &st);
  return err == noErr || err == fileRefusedErr || err == linkRefusedErr;
}

// The user's film-table folder as a path, made when missing; empty when it
// cannot be had.
std::string UserFolder(Boolean create) {
  FSSpec folder;
  std::string path;
  if (SJFMGetUserMakerSubFolder(kUIStrColorDataFolder, &folder, create) != noErr ||
      FSSpecToPath(&folder, &path) != noErr)
    return {};
  return path;
}

// The first "UserNFP%05d" path free in the user's film-table folder with
// the extension of `model`, whose file name no listed film table carries
// either; empty when all are taken or the path does not fit a profile
// record.
std::string FreeUserPath(const char* model) {
  const std::string folder = UserFolder(true);
  if (folder.empty()) return {};
  const std::string path(model);
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  const std::string extension = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                    ? std::string()
                                    : path.substr(dot + 1);
  for (int n = 0; n <= 99999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05d.", kUserFilmTablePrefix, n);
    const std::string file = name + extension;
    const std::string candidate = folder + "/" + file;
    if (candidate.size() >= sizeof(FILM_PROFILE_INFO::path)) return {};
    SInt16 listed = -1;
    if (!Exists(candidate) &&
        NEGCFPM_GetProfileIndexByFileName(&listed, reinterpret_cast<const unsigned char*>(file.c_str())) != 0)
      return candidate;
  }
  return {};
}

void CopyText(char* field, std::size_t size, const std::string& text) {
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

bool IsUserFilmTablePath(const char* path) {
  const std::string folder = UserFolder(false);
  const char* slash = std::strrchr(path, '/');
  return !folder.empty() && slash && std::string(path, slash) == folder;
}

SInt32 StoreUserFilmTable(ST_FilmTableDlgSavePara* save, const NEGCPF_XML_Rep& catalogue, SInt16 current,
                          CFStringRef brand, CFStringRef filmType, SInt32 iso) {
  if (!save || !save->curves || !save->curves->filmTable || iso < 0 || iso > 65535) return kFTSaveRefused;
  std::string brandText, typeText;
  if (const SInt32 wrong = NameText(brand, &brandText)) return wrong;
  if (const SInt32 wrong = NameText(filmType, &typeText)) return wrong;

  // The match is looked up under the name as it will be stored, so that a
  // space typed around it cannot make a second film of a factory's name.
  const negfilm::CFHeld<CFStringRef> b(negfilm::NewMacRomanString(brandText.c_str())),
      t(negfilm::NewMacRomanString(typeText.c_str()));
  SInt32 match = -1;
  if (catalogue.getProfileIndex(&match, b.ref, t.ref, iso) != 0) match = -1;

  FILM_PROFILE_INFO info;
  if (NEGCFPM_CopyProfileInfo(current, &info) != 1) return kFTSaveRefused;
  std::string path;
  if (match < 0) {
    path = FreeUserPath(info.path);
    if (path.empty()) return kFTSaveRefused;
  } else {
    unsigned char matched[256] = {};
    if (NEGCFPM_GetFilmProfileInfo(SInt16(match), nullptr, nullptr, matched, nullptr, nullptr) != 1)
      return kFTSaveRefused;
    path = reinterpret_cast<const char*>(matched);
    if (!IsUserFilmTablePath(path.c_str())) return kFTSaveFactoryProfile;
  }
  CopyText(info.filmName, sizeof info.filmName, brandText);
  CopyText(info.secondName, sizeof info.secondName, typeText);
  CopyText(info.path, sizeof info.path, path);
  info.filmValue = UInt16(iso);
  info.colorTemperature = kUserFilmTableColorTemp;

  const FTB_CurveData& curves = *save->curves;
  const SInt32 err = NEG_SaveFilmTable(curves.filmTable, &info, curves.red, curves.green, curves.blue);
  if (err != noErr) return err;
  save->profile = info;
  return noErr;
}
