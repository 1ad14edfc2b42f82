// SPDX-License-Identifier: GPL-3.0-or-later
// Presets of the negative scan settings window: named copies of a job's
// negative-film settings, kept in "NSSPreset.pref" in the job files' working
// folder and shared by every job.
//
// File: a big-endian 16-bit count, then that many 120-byte records:
//   0 name[32]  32 brand[32]  64 film type[32]  (zero-terminated)
//   96 u16 ISO  98 u16 automatic exposure (0/1)  100 f64 exposure (stops)
//   108 u16 colour temperature (K)  110 u16 automatic colour cast (0/1)
//   112 u16 negative gradation (0/1)  114 3 x s16 colour-cast corrections
#pragma once

#include <servicore/UISB.h>

#include <cstddef>
#include <string>
#include <vector>

constexpr std::size_t kNSSPresetSize = 120;
constexpr std::size_t kNSSTextSize = 32;
constexpr double kExposureCorrectMin = -2.0;
constexpr double kExposureCorrectMax = 4.0;
// The colour-temperature range the window's slider offers, in kelvin.
constexpr UInt16 kColorTempMin = 4000;
constexpr UInt16 kColorTempMax = 8500;

struct NSSPreset {
  char name[kNSSTextSize] = {};
  char brand[kNSSTextSize] = {};
  char filmType[kNSSTextSize] = {};
  UInt16 iso = 0;
  UInt16 autoExposure = 0;
  double exposure = 0;
  UInt16 colorTemp = 0;
  UInt16 autoCast = 0;
  UInt16 negCurve = 0;
  SInt16 cast[3] = {};
};

// Copies text into a 32-byte field, cut to 31 bytes and terminated.
void SetNSSText(char (&field)[kNSSTextSize], const char* text);

// One record to and from its 120 stored bytes. Decoding is the check of
// outside input: texts are terminated within their fields, a flag other
// than 0 or 1 and a colour temperature outside the slider's range read as
// 0, an exposure that is not a number or outside -2 to 4 stops reads as 0.
void EncodeNSSPreset(const NSSPreset& preset, unsigned char* out);
NSSPreset DecodeNSSPreset(const unsigned char* in);

// The file's bytes: the count then the records. Decoding appends the records
// the bytes hold whole (a record cut short is dropped, as is anything past
// the count).
std::vector<unsigned char> EncodeNSSPresets(const std::vector<NSSPreset>& presets);
void DecodeNSSPresets(const unsigned char* bytes, std::size_t size, std::vector<NSSPreset>* out);

// The path of "NSSPreset.pref" in the working folder; the folder's error.
OSErr NSSPresetFilePath(std::string* path);
// Appends the file's presets; fnfErr for a missing file (list unchanged).
OSErr LoadNSSPresets(std::vector<NSSPreset>* list);
// Replaces the file whole through a temporary: noErr or the error (the old
// file is then kept).
OSErr SaveNSSPresets(const std::vector<NSSPreset>& list);

// A preset of the job's settings under name (flags from bit 0 of the job's
// words), and a preset copied into the job (the words take the flags whole,
// clearing their state bits).
NSSPreset NSSPresetFromJob(const UISB& job, const char* name);
void NSSPresetToJob(const NSSPreset& preset, UISB* job);
