// SPDX-License-Identifier: GPL-3.0-or-later
// Negative-film tables: the film-table list of a folder, the working record
// and its lookup tables, curve editing, exposure correction and saving.
#include <pixelmill/FilmTables.h>

#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "DensityScale.h"
#include "NegFilmSupport.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::negfilm;

// The film-table list of the last enumeration: FILM_PROFILE_INFO entries.
Handle hFPInfoList = nullptr;

// ---- The file image ------------------------------------------------------------

SInt32 PointCount(const unsigned char* table) { return be::GetS32(table + kFTPointCount); }

// A film table whose curves and depth word can be trusted: 2 to 32 points per
// channel (a curve needs two), made for 8 to 16 bits.
bool FilmTableIntact(const unsigned char* table) {
  const SInt32 points = PointCount(table);
  return points >= 2 && points <= kMaxCurvePoints &&
         density::IsLevelDepth(be::Get16(table + kFTBitsPerChannel));
}

Size PointOffset(int channel, int i) { return kFTCurves + channel * kFTCurveBytes + 4 * i; }
UPOINT GetPoint(const unsigned char* table, int channel, int i) {
  const unsigned char* p = table + PointOffset(channel, i);
  return {be::Get16(p), be::Get16(p + 2)};
}
void PutPoint(unsigned char* table, int channel, int i, UPOINT point) {
  unsigned char* p = table + PointOffset(channel, i);
  be::Put16(p, point.output);
  be::Put16(p + 2, point.input);
}

// Text of at most srcSize bytes, cut to fit dstSize with its NUL; the rest of
// the destination field is cleared.
void CopyPaddedText(char* dst, std::size_t dstSize, const char* src, std::size_t srcSize) {
  const std::size_t length = strnlen(src, std::min(srcSize, dstSize - 1));
  std::memcpy(dst, src, length);
  std::memset(dst + length, 0, dstSize - length);
}

// Polynomials of a 16-bit table rescaled for 12-bit levels: y12(x) =
// y16(16 x) / 16, with 65535 / 4095 standing for 16.
void RescalePolynomials(unsigned char* table) {
  constexpr double kFactor = 65535.0 / 4095.0;
  for (int c = 0; c < 3; ++c) {
    unsigned char* poly = table + kFTPolynomials + 48 * c;
    be::PutDouble(poly, be::GetDouble(poly) * (4095.0 / 65535.0));
    for (int k = 2; k < 6; ++k) {
      double v = be::GetDouble(poly + 8 * k);
      for (int j = 1; j < k; ++j) v *= kFactor;
      be::PutDouble(poly + 8 * k, v);
    }
  }
}

// ---- Tables ------------------------------------------------------------------

// Rebuilds the three tables from the working curves: smooth splines over the
// 16-bit scale, then, for a shallower record, the curve sampled at each
// level widened to 16 bits and its output narrowed back, so every depth uses
// the whole curve.
void BuildTables(FilmTableRecord& r) {
  const SInt32 points = PointCount(r.work);
  UPOINT lists[3][kMaxCurvePoints] = {};  // past the points, input 0 ends the list
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < points; ++i) lists[c][i] = GetPoint(r.work, c, i);
  LUT lut;
  SetLut(&lut, r.tables[0], r.tables[1], r.tables[2], 65536, 2);
  IPPts2Lut(kCurveSmooth, kNegAllChannels, lists[0], lists[1], lists[2], &lut);
  if (r.count == 65536) return;
  const SInt16 bits = SInt16(std::countr_zero(UInt32(r.count)));
  for (UInt16* table : r.tables) {
    // Level i widens to a level at or above i, which is not yet overwritten.
    for (SInt32 i = 0; i < r.count; ++i)
      table[i] = density::RescaleLevel(16, bits, table[density::RescaleLevel(bits, 16, UInt16(i))]);
    std::fill(table + r.count, table + 65536, UInt16(0));
  }
}

// ---- Curve edits ---------------------------------------------------------------

UInt16 KeepOnScale(SInt64 level) { return UInt16(std::clamp<SInt64>(level, 0, 65535)); }

// The bump rule: level v moves by d at mid-scale, proportionally less toward
// 0 and 65535, which never move. Moves may span the whole scale, so the
// arithmetic is 64-bit and the result kept within 0 to 65535.
UInt16 Bump(UInt16 v, SInt32 d) {
  return KeepOnScale(v < 32768 ? v + SInt64(v) * d / 32767 : v - SInt64(d) * (SInt64(v) - 65535) / 32767);
}

// The level the bump rule moves to v (the nearest where none lands on it
// exactly): the rule never lowers a higher level below a lower one, so a
// search over the scale finds it.
UInt16 Unbump(UInt16 v, SInt32 d) {
  SInt32 low = 0, high = 65535;
  while (low < high) {
    const SInt32 mid = (low + high) / 2;
    if (Bump(UInt16(mid), d) < v)
      low = mid + 1;
    else
      high = mid;
  }
  if (low > 0 && v - Bump(UInt16(low - 1), d) < Bump(UInt16(low), d) - v) --low;
  return UInt16(low);
}

UPOINT Mean(UPOINT a, UPOINT b, UPOINT c) {
  return {UInt16((UInt32(a.output) + b.output + c.output) / 3),
          UInt16((UInt32(a.input) + b.input + c.input) / 3)};
}

// The moves of a drag from `before` to `after` (packed points), over the
// whole 16-bit range.
SInt32 InputMove(UInt32 before, UInt32 after) { return SInt32(after & 0xFFFF) - SInt32(before & 0xFFFF); }
SInt32 OutputMove(UInt32 before, UInt32 after) { return SInt32(after >> 16) - SInt32(before >> 16); }

// The one channel a flag word selects when it is not 7.
int SelectedChannel(SInt16 channels) {
  return channels & kNegRed ? 0 : channels & kNegGreen ? 1 : 2;
}

void LoadCurves(const FilmTableRecord& r, UPOINT* const (&out)[3], UPOINT* average) {
  const SInt32 points = PointCount(r.work);
  for (int i = 0; i < points; ++i) {
    for (int c = 0; c < 3; ++c) out[c][i] = GetPoint(r.work, c, i);
    average[i] = Mean(out[0][i], out[1][i], out[2][i]);
  }
}

void StoreCurves(FilmTableRecord& r, const UPOINT* const (&in)[3]) {
  const SInt32 points = PointCount(r.work);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < points; ++i) PutPoint(r.work, c, i, in[c][i]);
}

// Bends input and output of every point of the channels in `mask` (bits 0
// to 2).
void BumpCurves(FilmTableRecord& r, int mask, SInt32 inMove, SInt32 outMove) {
  const SInt32 points = PointCount(r.work);
  for (int c = 0; c < 3; ++c) {
    if (!(mask & (1 << c))) continue;
    for (int i = 0; i < points; ++i) {
      const UPOINT p = GetPoint(r.work, c, i);
      PutPoint(r.work, c, i, {Bump(p.output, outMove), Bump(p.input, inMove)});
    }
  }
}

// ---- Applying ------------------------------------------------------------------

template <class T, bool kScaled>
T MapSample(const UInt16* table, UInt32 v, UInt32 last, const SampleScale& scale) {
  if constexpr (kScaled) return T(scale.Down(table[TableIndex(scale.Up(v), last)]));
  return T(table[TableIndex(v, last)]);
}

template <class T, bool kScaled>
void MapRgbRow(const FilmTableRecord& r, const unsigned char* in, unsigned char* out, SInt32 width,
               const SampleScale& scale) {
  const UInt32 last = UInt32(r.count - 1);
  for (SInt32 x = 0; x < width; ++x, in += 3 * sizeof(T), out += 3 * sizeof(T))
    for (int c = 0; c < 3; ++c)
      Store<T>(out + c * sizeof(T), MapSample<T, kScaled>(r.tables[c], Load<T>(in + c * sizeof(T)), last, scale));
}

template <class T, bool kScaled>
void MapGreyRow(const FilmTableRecord& r, const unsigned char* in, unsigned char* out, SInt32 width,
                const SampleScale& scale) {
  const UInt32 last = UInt32(r.count - 1);
  for (SInt32 i = 0; i < width; ++i)
    Store<T>(out + i * sizeof(T), MapSample<T, kScaled>(r.tables[1], Load<T>(in + i * sizeof(T)), last, scale));
}

template <class T, bool kScaled>
void MapBand(const FilmTableRecord& r, const IMAGEBUF& src, IMAGEBUF& dst, const SampleScale& scale) {
  if (src.format == kIBFormatcrgb)
    ForEachRow(src, dst, [&](auto in, auto out, SInt32 w) { MapRgbRow<T, kScaled>(r, in, out, w, scale); });
  else
    ForEachRow(src, dst, [&](auto in, auto out, SInt32 w) { MapGreyRow<T, kScaled>(r, in, out, w, scale); });
}

template <class T>
void MapBand(const FilmTableRecord& r, const IMAGEBUF& src, IMAGEBUF& dst, int bits) {
  const SampleScale scale = SampleScale::Between(bits, r.count);
  if (scale.gap == 0)
    MapBand<T, false>(r, src, dst, scale);
  else
    MapBand<T, true>(r, src, dst, scale);
}

// ---- Listing -------------------------------------------------------------------

bool SameTextIgnoringCase(const unsigned char* a, std::size_t length, const char* b) {
  if (std::strlen(b) != length) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (std::tolower(a[i]) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The list entry of the film table `item`; false when it cannot be read, is
// damaged, or its path does not fit the entry.
bool FillEntry(const FSSpec& item, FILM_PROFILE_INFO& entry) {
  std::string path;
  unsigned char table[kFilmTableFileSize];
  if (FSSpecToPath(&item, &path) != noErr || path.size() >= sizeof entry.path) return false;
  if (ReadRecordFile(path.c_str(), table, kFilmTableFileSize) != noErr || !FilmTableIntact(table))
    return false;
  const auto text = [&](Size offset) { return reinterpret_cast<const char*>(table + offset); };
  CopyPaddedText(entry.path, sizeof entry.path, path.c_str(), path.size());
  CopyPaddedText(entry.filmName, sizeof entry.filmName, text(kFTFilmName), kFTFilmNameSize);
  CopyPaddedText(entry.secondName, sizeof entry.secondName, text(kFTSecondName), kFTSecondNameSize);
  std::snprintf(entry.version, sizeof entry.version, "%x.%x", unsigned(table[kFTVersionMajor]),
                unsigned(table[kFTVersionMinor]));
  // Length byte, text and NUL, the text ending at its first zero byte.
  const std::size_t dateLength =
      strnlen(text(kFTDate + 1), std::min<std::size_t>({table[kFTDate], kFTDateSize - 1, sizeof entry.date - 2}));
  entry.date[0] = char(dateLength);
  CopyPaddedText(entry.date + 1, sizeof entry.date - 1, text(kFTDate + 1), dateLength);
  entry.filmValue = be::Get16(table + kFTFilmValue);
  for (int c = 0; c < 3; ++c) entry.exposures[c] = be::Get16(table + kFTExposures + 2 * c);
  entry.colorTemperature = 5000;
  entry.bitsPerChannel = be::Get16(table + kFTBitsPerChannel);
  CopyPaddedText(entry.thirdText, sizeof entry.thirdText, text(kFTThirdText), kFTThirdTextSize);
  return true;
}

// The platform's short date: month/day/two-digit year.
void PutShortDate(unsigned char* field) {
  UInt32 secs = 0;
  GetDateTime(&secs);
  DateTimeRec d;
  SecondsToDate(secs, &d);
  char text[kFTDateSize];
  const int length = std::snprintf(text, sizeof text, "%d/%d/%02d", d.month, d.day, d.year % 100);
  std::memset(field, 0, kFTDateSize);
  field[0] = UInt8(length);
  std::memcpy(field + 1, text, std::size_t(length));
}

}  // namespace

// ---- The preview's bytes of a negative ----------------------------------------------

namespace {
constexpr double kPreviewDensityRange = 3.0;
double LevelTop(SInt16 bits) { return double((UInt32(1) << std::clamp<SInt16>(bits, 1, 16)) - 1); }
}  // namespace

UInt8 NEG_PreviewCode(UInt32 level, SInt16 bits) {
  const double top = LevelTop(bits);
  const double density = std::min(-std::log10(std::max(double(level), 0.5) / top), kPreviewDensityRange);
  return UInt8(std::lround(255 * (1 - std::max(density, 0.0) / kPreviewDensityRange)));
}

UInt16 NEG_PreviewLevel(UInt8 code, SInt16 bits) {
  const double density = (1 - code / 255.0) * kPreviewDensityRange;
  return UInt16(std::lround(LevelTop(bits) * std::pow(10.0, -density)));
}

IMAGEBUF NEG_PreviewBytesWidened(const IMAGEBUF& bytes, SInt16 bits, std::unique_ptr<UInt16[]>& store) {
  if (bytes.depth != 24 || bytes.format != kIBFormatcrgb || bits <= 8 || bits > 16) return bytes;
  UInt16 levels[256];
  for (int code = 0; code < 256; ++code) levels[code] = NEG_PreviewLevel(UInt8(code), bits);
  const std::size_t samples = std::size_t(std::max<SInt32>(bytes.width, 0)) * 3;
  IMAGEBUF wide = bytes;
  wide.depth = SInt16(3 * bits);
  wide.rowBytes = SInt32(samples * sizeof(UInt16));
  store.reset(new (std::nothrow) UInt16[std::max<std::size_t>(samples * std::size_t(std::max<SInt32>(bytes.height, 0)), 1)]);
  wide.planes[0] = reinterpret_cast<Ptr>(store.get());
  if (!store) return wide;
  for (SInt32 y = 0; y < bytes.height; ++y) {
    const auto* from = reinterpret_cast<const UInt8*>(bytes.planes[0]) + std::size_t(y) * std::size_t(bytes.rowBytes);
    UInt16* to = store.get() + std::size_t(y) * samples;
    for (std::size_t i = 0; i < samples; ++i) to[i] = levels[from[i]];
  }
  return wide;
}

// ---- Listing ---------------------------------------------------------------------

SInt32 NEG_Initialize() { return 1; }

void NEG_Terminate() {
  if (hFPInfoList) DisposeHandle(hFPInfoList);
  hFPInfoList = nullptr;
}

SInt32 macCheckFileExt(const FSSpec* spec, const char* extension) {
  if (!spec || !extension) return 0;
  const unsigned char* name = spec->name + 1;
  const std::size_t length = std::min<std::size_t>(spec->name[0], sizeof spec->name - 1);
  const unsigned char* dot = nullptr;
  for (std::size_t i = 0; i < length; ++i)
    if (name[i] == '.') dot = name + i;
  if (!dot) return 0;
  return SameTextIgnoringCase(dot + 1, std::size_t(name + length - dot - 1), extension) ? 1 : 0;
}

void macIterateProfileProc(const CInfoPBRec* cpbPtr, Boolean* /*quitFlag*/, void* yourDataPtr) {
  auto* count = static_cast<NEGProfileCount*>(yourDataPtr);
  const HFileInfo& info = cpbPtr->hFileInfo;
  if ((info.ioFlAttrib & kioFlAttribDirMask) || !info.ioNamePtr) return;
  FSSpec spec{info.ioVRefNum, info.ioFlParID, {}};
  std::memcpy(spec.name, info.ioNamePtr, std::min<std::size_t>(info.ioNamePtr[0], 63) + 1);
  if (macCheckFileExt(&spec, count->extension))
    ++count->model;
  else if (macCheckFileExt(&spec, kFilmTableFallbackExtension))
    ++count->fallback;
}

SInt32 NEG_EnumProfile(const char* folderPath, FILM_PROFILE_INFO** out, UInt16 model) {
  FSRef ref;
  Boolean isDirectory = false;
  FSCatalogInfo info;
  FSSpec folder;
  if (!folderPath || !out ||
      FSPathMakeRef(reinterpret_cast<const UInt8*>(folderPath), &ref, &isDirectory) != noErr ||
      !isDirectory ||
      FSGetCatalogInfo(&ref, kFSCatInfoNodeID, &info, nullptr, &folder, nullptr) != noErr)
    return 0;
  const SInt16 vRefNum = folder.vRefNum;
  const SInt32 dirID = SInt32(info.nodeID);

  NEGProfileCount count{};
  std::snprintf(count.extension, sizeof count.extension, "%02xN7", unsigned(model & 0xFF));
  if (IterateDirectory(vRefNum, dirID, nullptr, 1, macIterateProfileProc, &count) != noErr) return 0;
  const char* extension = count.model > 0 ? count.extension : kFilmTableFallbackExtension;
  const SInt32 wanted = count.model > 0 ? count.model : count.fallback;
  if (wanted <= 0) return 0;

  Handle list = NewHandleClear(Size(wanted) * Size(sizeof(FILM_PROFILE_INFO)));
  if (!list) return 0;
  NEG_Terminate();
  hFPInfoList = list;
  HLock(list);
  auto* entries = reinterpret_cast<FILM_PROFILE_INFO*>(*list);
  *out = entries;

  SInt32 filled = 0;
  SInt16 index = 1;
  FSSpec item;
  SInt16 found = 0;
  while (filled < wanted &&
         GetDirItems(vRefNum, dirID, nullptr, true, false, &item, 1, &found, &index) == noErr && found == 1)
    if (macCheckFileExt(&item, extension) && FillEntry(item, entries[filled])) ++filled;
  return filled;
}

// ---- Opening and applying ------------------------------------------------------------

intptr_t NEG_Start(const char* path, UInt16 bits) {
  unsigned char table[kFilmTableFileSize];
  if (OSErr err = ReadRecordFile(path, table, kFilmTableFileSize)) return err;
  if (!FilmTableIntact(table)) return negFileDamagedErr;
  if (!density::IsLevelDepth(bits)) return negDepthMismatchErr;

  Handle h = NewRecord<FilmTableRecord>();
  if (!h) return memFullErr;
  {
    LockedRecord<FilmTableRecord> r(h);
    std::memcpy(r->fileCopy, table, sizeof table);
    std::memcpy(r->work, table, sizeof table);
    if (bits < be::Get16(table + kFTBitsPerChannel)) RescalePolynomials(r->work);
    r->count = SInt32(1) << bits;
    BuildTables(*r.get());
  }
  return reinterpret_cast<intptr_t>(h);
}

void NEG_Finish(Handle record) {
  if (IsRecordHandle<FilmTableRecord>(record)) DisposeHandle(record);
}

SInt32 NEG_Continue(Handle record, const IMAGEBUF* src, IMAGEBUF* dst) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !src || !dst) return paramErr;
  int bits, samples;
  if (src->format == kIBFormatcrgb) {
    bits = src->depth / 3;
    samples = 3;
  } else if (src->format == kIBFormatRGB) {
    bits = src->depth;
    samples = 1;
  } else {
    return negPixelFormatErr;
  }
  if (bits < 1 || bits > 16 || (SInt32(1) << bits) > r->count) return negDepthMismatchErr;
  const int sampleBytes = bits <= 8 ? 1 : 2;
  if (!BandFits(*src, *dst, samples, sampleBytes)) return paramErr;
  if (sampleBytes == 1)
    MapBand<UInt8>(*r.get(), *src, *dst, bits);
  else
    MapBand<UInt16>(*r.get(), *src, *dst, bits);
  return 0;
}

// ---- Editing -----------------------------------------------------------------------------

SInt32 NEG_LoadFilmTable(Handle record, UPOINT* red, UPOINT* green, UPOINT* blue, UPOINT* average) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !red || !green || !blue || !average) return paramErr;
  LoadCurves(*r.get(), {red, green, blue}, average);
  return PointCount(r->work);
}

SInt32 NEG_UpdateFilmTable(Handle record, const UPOINT* red, const UPOINT* green, const UPOINT* blue) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !red || !green || !blue) return paramErr;
  StoreCurves(*r.get(), {red, green, blue});
  BuildTables(*r.get());
  return 0;
}

SInt32 NEG_UpdateAllCurvePoints(Handle record, SInt16 channels, UInt32 before, UInt32 after,
                                UPOINT* red, UPOINT* green, UPOINT* blue, UPOINT* average) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !red || !green || !blue || !average) return paramErr;
  const int mask = channels == kNegAllChannels ? 7 : 1 << SelectedChannel(channels);
  BumpCurves(*r.get(), mask, InputMove(before, after), OutputMove(before, after));
  LoadCurves(*r.get(), {red, green, blue}, average);
  BuildTables(*r.get());
  return 0;
}

SInt32 NEG_UpdateOneCurvePoint(Handle record, SInt16 channels, SInt16 index, UInt32 before,
                               UInt32 after, UPOINT* red, UPOINT* green, UPOINT* blue,
                               UPOINT* average) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !red || !green || !blue || !average) return paramErr;
  if (index < 0 || index >= PointCount(r->work)) return paramErr;
  UPOINT* const arrays[3] = {red, green, blue};
  if (channels == kNegAllChannels) {
    // Each channel takes the share of three times the move that its own
    // value has of the three; with all three at 0 each takes the move.
    const SInt64 inMove = 3 * SInt64(InputMove(before, after));
    const SInt64 outMove = 3 * SInt64(OutputMove(before, after));
    const SInt64 inSum = SInt64(red[index].input) + green[index].input + blue[index].input;
    const SInt64 outSum = SInt64(red[index].output) + green[index].output + blue[index].output;
    for (int c = 0; c < 3; ++c) {
      UPOINT& p = arrays[c][index];
      p.input = KeepOnScale(p.input + (inSum ? p.input * inMove / inSum : inMove / 3));
      p.output = KeepOnScale(p.output + (outSum ? p.output * outMove / outSum : outMove / 3));
      PutPoint(r->work, c, index, p);
    }
  } else {
    const int c = SelectedChannel(channels);
    PutPoint(r->work, c, index, arrays[c][index]);
    average[index] = Mean(red[index], green[index], blue[index]);
  }
  BuildTables(*r.get());
  return 0;
}

SInt32 NEG_ExposureCorrection(Handle record, SInt16 exposure) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get()) return paramErr;
  std::memcpy(r->work, r->fileCopy, sizeof r->work);
  // More exposure gives a lighter positive: the curves move up.
  const SInt32 move = exposure > 0 ? 10 * SInt32(exposure) : 13 * SInt32(exposure);
  BumpCurves(*r.get(), 7, move, move);
  r->exposureMove = move;
  BuildTables(*r.get());
  return 0;
}

SInt32 NEG_SaveFilmTable(Handle record, const FILM_PROFILE_INFO* info, const UPOINT* red,
                         const UPOINT* green, const UPOINT* blue) {
  LockedRecord<FilmTableRecord> r(record);
  if (!r.get() || !info || !red || !green || !blue) return paramErr;
  // A path without its NUL inside the field would name some other file.
  if (!std::memchr(info->path, 0, sizeof info->path) || !info->path[0]) return paramErr;

  unsigned char* work = r->work;
  CopyPaddedText(reinterpret_cast<char*>(work + kFTFilmName), kFTFilmNameSize, info->filmName,
           sizeof info->filmName);
  CopyPaddedText(reinterpret_cast<char*>(work + kFTSecondName), kFTSecondNameSize, info->secondName,
           sizeof info->secondName);
  be::Put16(work + kFTFilmValue, info->filmValue);
  PutShortDate(work + kFTDate);
  StoreCurves(*r.get(), {red, green, blue});

  // The working polynomials may be rescaled for a shallower record; the file
  // keeps those of the depth its header names.
  unsigned char image[kFilmTableFileSize];
  std::memcpy(image, work, sizeof image);
  std::memcpy(image + kFTPolynomials, r->fileCopy + kFTPolynomials, kFTPolynomialBytes);
  if (const SInt32 move = r->exposureMove) {
    const UPOINT* const arrays[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
      for (SInt32 i = 0; i < PointCount(work); ++i)
        PutPoint(image, c, int(i), {Unbump(arrays[c][i].output, move), Unbump(arrays[c][i].input, move)});
  }
  return TBReplaceFile(info->path, image, sizeof image);
}
