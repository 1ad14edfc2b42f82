// SPDX-License-Identifier: GPL-3.0-or-later
// Storing the film-table editor's table as a user film profile. A film is
// named by brand, film type and ISO: a name no profile carries makes a new
// file "UserNFP" + five digits beside the job's current film table; the name
// of a user profile overwrites that profile's file; the name of a factory
// profile is refused. Files are replaced through a temporary.
#pragma once

#include <glimmerset/FilmTableRecords.h>
#include <glimmerset/NegFilmCatalogue.h>

#include <toolbox/CoreFoundation.h>

enum : SInt32 {
  kFTSaveRefused = -1,         // no free file name, or no table to store
  kFTSaveFactoryProfile = -2,  // the name of a factory profile
  kFTSaveNameEmpty = -3,       // a brand or film type empty (or only spaces)
  kFTSaveNameTooLong = -4,     // a brand or film type above 31 characters
  kFTSaveNameNotPlain = -5,    // a brand or film type beyond plain ASCII
};

constexpr char kUserFilmTablePrefix[] = "UserNFP";
constexpr UInt16 kUserFilmTableColorTemp = 5000;

// Stores save->curves' film table with its red, green and blue lists under
// the name (brand and film type trimmed of white space at both ends, then
// plain ASCII of 1 to 31 characters), the rest of the profile record copied
// from profile `current` of the profile manager. 0 with save->profile
// holding the stored record; kFTSaveFactoryProfile; what is wrong with the
// name (kFTSaveNameEmpty, kFTSaveNameTooLong, kFTSaveNameNotPlain, the
// brand's before the film type's); kFTSaveRefused; or the
// write's error (no file changed then). save->saved is left to the caller.
SInt32 StoreUserFilmTable(ST_FilmTableDlgSavePara* save, const NEGCPF_XML_Rep& catalogue, SInt16 current,
                          CFStringRef brand, CFStringRef filmType, SInt32 iso);

// True when the file name (the text after the path's last '/') marks a
// user profile.
bool IsUserFilmTablePath(const char* path);
