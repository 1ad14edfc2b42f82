// SPDX-License-Identifier: GPL-3.0-or-later
// Negative scan presets and their file (NegScanPresets.h).
#include <glimmerset/NegScanPresets.h>

#include <servicore/JobFiles.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Converts negative scan presets between the NSSPreset record, a fixed-size big-endian record on
// disk, and the fields of a job's settings block. Loading goes from the path through the file's
// bytes to DecodeNSSPresets, which replaces unusable values on the way; saving encodes the whole
// list and replaces the file. The file is a 16-bit count followed by that many records, so offsets
// and record size are a format that saved files depend on. No state is kept between calls.
constexpr char kPresetFileName[] = "NSSPreset.pref";

// Offsets within one stored record. The texts start 32 bytes apart, the exposure is an eight-byte
// double at 100 to 107, and the three cast words fill 114 to 119. Moving one makes files already
// saved decode wrongly.
enum : std::size_t {
  kOffName = 0,
  kOffBrand = 32,
  kOffType = 64,
  kOffISO = 96,
  kOffAutoExposure = 98,
  kOffExposure = 100,
  kOffColorTemp = 108,
  kOffAutoCast = 110,
  kOffNegCurve = 112,
  kOffCast = 114,
};

// A stored 2 or 3 reads as off, since nothing but 1 counts as on.
UInt16 Flag(UInt16 v) { return v == 1 ? 1 : 0; }

// An infinity, a NaN or a value outside the limits becomes 0.0 rather than the nearest limit.
double Exposure(double v) {
  return std::isfinite(v) && v >= kExposureCorrectMin && v <= kExposureCorrectMax ? v : 0.0;
}

UInt16 ColorTemp(UInt16 v) { return v >= kColorTempMin && v <= kColorTempMax ? v : 0; }

// The last byte is forced to zero after the copy, so a text that fills the field loses its final
// character but stays terminated.
void ReadText(char (&field)[kNSSTextSize], const unsigned char* in) {
  std::memcpy(field, in, kNSSTextSize);
  field[kNSSTextSize - 1] = 0;
}

void CopyJobText(const UISB& job, std::size_t offset, char (&field)[kNSSTextSize]) { ReadText(field, job.at(offset)); }

// The local field is zero-filled by SetNSSText, so writing a short text also clears what a longer
// one left in the job.
void SetJobText(UISB* job, std::size_t offset, const char* text) {
  char field[kNSSTextSize];
  SetNSSText(field, text);
  std::memcpy(job->at(offset), field, kNSSTextSize);
}

}  // namespace

// Clearing first supplies both the terminator and the padding; a null text leaves the field empty.
// The text must not lie inside the field, which is cleared before the text is read.
void SetNSSText(char (&field)[kNSSTextSize], const char* text) {
  std::memset(field, 0, kNSSTextSize);
  if (text) std::memcpy(field, text, strnlen(text, kNSSTextSize - 1));
}

void EncodeNSSPreset(const NSSPreset& p, unsigned char* out) {
  std::memset(out, 0, kNSSPresetSize);
  std::memcpy(out + kOffName, p.name, kNSSTextSize);
  std::memcpy(out + kOffBrand, p.brand, kNSSTextSize);
  std::memcpy(out + kOffType, p.filmType, kNSSTextSize);
  be::Put16(out + kOffISO, p.iso);
  be::Put16(out + kOffAutoExposure, p.autoExposure);
  be::PutDouble(out + kOffExposure, p.exposure);
  be::Put16(out + kOffColorTemp, p.colorTemp);
  be::Put16(out + kOffAutoCast, p.autoCast);
  be::Put16(out + kOffNegCurve, p.negCurve);
  for (int i = 0; i < 3; ++i) be::Put16(out + kOffCast + 2 * i, UInt16(p.cast[i]));
}

NSSPreset DecodeNSSPreset(const unsigned char* in) {
  NSSPreset p;
  ReadText(p.name, in + kOffName);
  ReadText(p.brand, in + kOffBrand);
  ReadText(p.filmType, in + kOffType);
  p.iso = be::Get16(in + kOffISO);
  p.autoExposure = Flag(be::Get16(in + kOffAutoExposure));
  p.exposure = Exposure(be::GetDouble(in + kOffExposure));
  p.colorTemp = ColorTemp(be::Get16(in + kOffColorTemp));
  p.autoCast = Flag(be::Get16(in + kOffAutoCast));
  p.negCurve = Flag(be::Get16(in + kOffNegCurve));
  for (int i = 0; i < 3; ++i) p.cast[i] = be::GetS16(in + kOffCast + 2 * i);
  return p;
}

std::vector<unsigned char> EncodeNSSPresets(const std::vector<NSSPreset>& presets) {
  // The count word has 16 bits, so presets past the 65535th are left out and the count matches the
  // records that follow.
  const std::size_t count = std::min<std::size_t>(presets.size(), 0xFFFF);
  std::vector<unsigned char> bytes(2 + count * kNSSPresetSize);
  be::Put16(bytes.data(), UInt16(count));
  for (std::size_t i = 0; i < count; ++i) EncodeNSSPreset(presets[i], bytes.data() + 2 + i * kNSSPresetSize);
  return bytes;
}

// Appends to the list without clearing it. A count of 5 with bytes for three whole records yields
// three, and a trailing part of a record is ignored.
void DecodeNSSPresets(const unsigned char* bytes, std::size_t size, std::vector<NSSPreset>* out) {
  if (size < 2) return;
  const std::size_t count = be::Get16(bytes);
  const std::size_t whole = std::min(count, (size - 2) / kNSSPresetSize);
  for (std::size_t i = 0; i < whole; ++i) out->push_back(DecodeNSSPreset(bytes + 2 + i * kNSSPresetSize));
}

OSErr NSSPresetFilePath(std::string* path) {
  FSSpec folder{};
  if (const OSErr err = SJFGetWDir(&folder)) return err;
  // Before the job files start there is no working folder (not the
  // process's current folder).
  if (folder.vRefNum == 0) return fnfErr;
  std::string dir;
  if (const OSErr err = FSSpecToPath(&folder, &dir)) return err;
  *path = dir + "/" + kPresetFileName;
  return noErr;
}

OSErr LoadNSSPresets(std::vector<NSSPreset>* list) {
  std::string path;
  if (const OSErr err = NSSPresetFilePath(&path)) return err;
  // The count's word says how many presets follow, at most 65535.
  std::vector<unsigned char> bytes;
  const OSErr err = TBReadRegularFile(path.c_str(), 2 + 0xFFFF * kNSSPresetSize, &bytes);
  // A missing folder is reported like a missing file, so a caller can tell that no presets are
  // stored from a read that failed. The list is untouched in both cases.
  if (err == fnfErr || err == dirNFErr) return fnfErr;
  if (err != noErr) return err;
  DecodeNSSPresets(bytes.data(), bytes.size(), list);
  return noErr;
}

OSErr SaveNSSPresets(const std::vector<NSSPreset>& list) {
  std::string path;
  if (const OSErr err = NSSPresetFilePath(&path)) return err;
  // The list becomes the file's whole content, so it must hold the presets to keep as well as the
  // new one.
  const std::vector<unsigned char> bytes = EncodeNSSPresets(list);
  return TBReplaceFile(path.c_str(), bytes.data(), bytes.size());
}

NSSPreset NSSPresetFromJob(const UISB& job, const char* name) {
  NSSPreset p;
  SetNSSText(p.name, name);
  CopyJobText(job, uisb::kFilmBrand, p.brand);
  CopyJobText(job, uisb::kFilmType, p.filmType);
  p.iso = job.u16(uisb::kFilmSpeed);
  // Bit 0 is the switch in the job's words: a word of 3 gives 1 here, where Flag would give 0.
  p.autoExposure = job.u16(uisb::kNegAutoExposure) & 1;
  p.exposure = job.f64(uisb::kNegExposure);
  p.colorTemp = job.u16(uisb::kColorTemperature);
  p.autoCast = job.u16(uisb::kNegCastAuto) & 1;
  p.negCurve = job.u16(uisb::kNegCurveOn) & 1;
  for (int i = 0; i < 3; ++i) p.cast[i] = job.s16(uisb::kNegCast + 2 * i);
  return p;
}

void NSSPresetToJob(const NSSPreset& p, UISB* job) {
  SetJobText(job, uisb::kNamePreset, p.name);
  SetJobText(job, uisb::kFilmBrand, p.brand);
  SetJobText(job, uisb::kFilmType, p.filmType);
  job->set16(uisb::kFilmSpeed, p.iso);
  job->set16(uisb::kColorTemperature, p.colorTemp);
  job->setF64(uisb::kNegExposure, p.exposure);
  for (int i = 0; i < 3; ++i) job->setS16(uisb::kNegCast + 2 * i, p.cast[i]);
  job->set16(uisb::kNegAutoExposure, Flag(p.autoExposure));
  job->set16(uisb::kNegCastAuto, Flag(p.autoCast));
  job->set16(uisb::kNegCurveOn, Flag(p.negCurve));
}
