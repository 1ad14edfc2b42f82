// SPDX-License-Identifier: GPL-3.0-or-later
// Colour-temperature correction: tone tables from a colour-process profile's
// polynomials, and the von Kries white-point adaptation between the
// profile's device matrices.
#include <pixelmill/ColorTemperature.h>

#include <cmath>
#include <cstring>

#include "NegFilmSupport.h"

namespace {

using namespace pixelmill;
using namespace pixelmill::negfilm;

using Matrix = double[3][3];

// XYZ to cone response (Hunt, Pointer and Estevez) and its inverse.
constexpr Matrix kMCone = {
    {0.40024, 0.7076, -0.08081}, {-0.2263, 1.16532, 0.0457}, {0, 0, 0.91822}};
constexpr Matrix kInversedMCone = {{1.859936387, -1.129381619, 0.21989741},
                                   {0.361191436, 0.638812463, -6.3706e-06},
                                   {0, 0, 1.089063623}};
// Cone response of the D50 white scaled to Y = 100.
constexpr double kConePrimariesD50[3] = {102.69, 98.48, 75.76};

// Chromaticity of the white of 4000 K + 100 K x i.
struct WhitePoint {
  double x;
  double y;
};
constexpr WhitePoint kColorTempTable[46] = {
    {0.3823, 0.3838}, {0.3779, 0.3812}, {0.3737, 0.3786}, {0.3697, 0.376},  {0.3658, 0.3734},
    {0.3621, 0.3709}, {0.3585, 0.3684}, {0.3551, 0.3659}, {0.3519, 0.3634}, {0.3487, 0.361},
    {0.3457, 0.3587}, {0.3429, 0.3564}, {0.3401, 0.3541}, {0.3375, 0.3519}, {0.3349, 0.3497},
    {0.3325, 0.3476}, {0.3302, 0.3455}, {0.3279, 0.3435}, {0.3258, 0.3416}, {0.3237, 0.3397},
    {0.3217, 0.3378}, {0.3198, 0.336},  {0.3179, 0.3342}, {0.3161, 0.3325}, {0.3144, 0.3308},
    {0.3128, 0.3292}, {0.3112, 0.3276}, {0.3097, 0.326},  {0.3082, 0.3245}, {0.3067, 0.3231},
    {0.3054, 0.3216}, {0.304, 0.3202},  {0.3027, 0.3189}, {0.3015, 0.3176}, {0.3003, 0.3163},
    {0.2991, 0.315},  {0.298, 0.3138},  {0.2969, 0.3126}, {0.2958, 0.3115}, {0.2948, 0.3103},
    {0.2938, 0.3092}, {0.2928, 0.3081}, {0.2919, 0.3071}, {0.291, 0.3061},  {0.2901, 0.3051},
    {0.2892, 0.3041}};

constexpr int kTempSteps = int(sizeof kColorTempTable / sizeof kColorTempTable[0]);

// out = a . b; out must not be a or b.
void Multiply(const Matrix& a, const Matrix& b, Matrix& out) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
}

// The table entry of a temperature (the step at or below it), or -1.
int TemperatureIndex(UInt16 kelvin) {
  const int index = (int(kelvin) - int(kLowestColorTemperature)) / 100;
  return index < 0 || index >= kTempSteps ? -1 : index;
}

// B . C . A: device to XYZ (A), adaptation of the white to D50 (C), back to
// device (B).
void CorrectionMatrix(const ColorTempCorrection& r, int index, Matrix& out) {
  Matrix adapt, tmp;
  ComputeVonKriesMatrix(kColorTempTable[index].x, kColorTempTable[index].y, adapt);
  Multiply(r.xyzToDevice, adapt, tmp);
  Multiply(tmp, r.deviceToXYZ, out);
}

bool ReadMatrix(const unsigned char* p, Matrix& m) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      m[r][c] = be::GetDouble(p + 8 * (3 * r + c));
      if (!std::isfinite(m[r][c])) return false;
    }
  return true;
}

// The polynomial c0 + c1 i + ... + c5 i^5 over every level, clamped to 0
// and max; a value that is not a number gives 0.
void FillToneTable(const double (&c)[6], SInt32 count, UInt16 max, UInt16* table) {
  for (SInt32 i = 0; i < count; ++i) {
    const double x = i;
    double power = x;
    double y = c[0];
    for (int k = 1; k < 6; ++k) {
      y += c[k] * power;
      power *= x;
    }
    table[i] = y > max ? max : y >= 0 ? UInt16(y) : 0;
  }
}

// One row: three samples of type T per pixel through the tables and, with
// kAdapt, the matrix; adapted values go to the nearest level (halves upward)
// within 0 and max, and a value that is not a number to 0. With kScaled the
// samples are shallower than the tables (SampleScale).
template <class T, bool kAdapt, bool kScaled>
void CorrectRow(const ColorTempCorrection& r, const unsigned char* in, unsigned char* out, SInt32 width,
                const SampleScale& scale) {
  const UInt32 last = UInt32(r.count - 1);
  const double max = r.max;
  for (SInt32 x = 0; x < width; ++x, in += 3 * sizeof(T), out += 3 * sizeof(T)) {
    UInt16 rgb[3];
    for (int c = 0; c < 3; ++c) {
      const UInt32 v = Load<T>(in + c * sizeof(T));
      rgb[c] = r.tables[c][TableIndex(kScaled ? scale.Up(v) : v, last)];
    }
    for (int k = 0; k < 3; ++k) {
      UInt32 level = rgb[k];
      if constexpr (kAdapt) {
        const double v = r.matrix[k][0] * rgb[0] + r.matrix[k][1] * rgb[1] + r.matrix[k][2] * rgb[2];
        level = v + 0.5 > max ? r.max : v >= 0 ? UInt32(v + 0.5) : 0;
      }
      Store<T>(out + k * sizeof(T), T(kScaled ? scale.Down(level) : level));
    }
  }
}

template <class T, bool kScaled>
void CorrectBand(const ColorTempCorrection& r, const IMAGEBUF& src, IMAGEBUF& dst, const SampleScale& scale) {
  if (r.temperature == kNeutralColorTemperature)
    ForEachRow(src, dst, [&](auto in, auto out, SInt32 w) { CorrectRow<T, false, kScaled>(r, in, out, w, scale); });
  else
    ForEachRow(src, dst, [&](auto in, auto out, SInt32 w) { CorrectRow<T, true, kScaled>(r, in, out, w, scale); });
}

template <class T>
void CorrectBand(const ColorTempCorrection& r, const IMAGEBUF& src, IMAGEBUF& dst, int bits) {
  const SampleScale scale = SampleScale::Between(bits, r.count);
  if (scale.gap == 0)
    CorrectBand<T, false>(r, src, dst, scale);
  else
    CorrectBand<T, true>(r, src, dst, scale);
}

}  // namespace

void ComputeVonKriesMatrix(double x, double y, double out[3][3]) {
  const double white[3] = {100 * x / y, 100, 100 * (1 - x - y) / y};
  Matrix adapt = {};
  for (int k = 0; k < 3; ++k) {
    const double cone = kMCone[k][0] * white[0] + kMCone[k][1] * white[1] + kMCone[k][2] * white[2];
    adapt[k][k] = kConePrimariesD50[k] / cone;
  }
  Matrix tmp, result;
  Multiply(kInversedMCone, adapt, tmp);
  Multiply(tmp, kMCone, result);
  std::memcpy(out, result, sizeof result);
}

intptr_t CP_Start(const char* profilePath, const char* /*referencePath*/, UInt16 temperature) {
  unsigned char file[kColorProcessFileSize];
  if (OSErr err = ReadRecordFile(profilePath, file, kColorProcessFileSize)) return err;

  const UInt16 depth = be::Get16(file + kCPDepth);
  if (depth < 8 || depth > 16) return negFileDamagedErr;
  double poly[3][6];
  for (int c = 0; c < 3; ++c)
    for (int k = 0; k < 6; ++k) {
      poly[c][k] = be::GetDouble(file + kCPPolynomials + 48 * c + 8 * k);
      if (!std::isfinite(poly[c][k])) return negFileDamagedErr;
    }
  Matrix toXYZ, fromXYZ;
  if (!ReadMatrix(file + kCPDeviceToXYZ, toXYZ) || !ReadMatrix(file + kCPXYZToDevice, fromXYZ))
    return negFileDamagedErr;
  const int index = TemperatureIndex(temperature);
  if (index < 0) return negColorTempRangeErr;

  Handle h = NewRecord<ColorTempCorrection>();
  if (!h) return memFullErr;
  {
    LockedRecord<ColorTempCorrection> r(h);
    r->count = SInt32(1) << depth;
    r->max = UInt16(r->count - 1);
    for (int c = 0; c < 3; ++c) FillToneTable(poly[c], r->count, r->max, r->tables[c]);
    std::memcpy(r->deviceToXYZ, toXYZ, sizeof toXYZ);
    std::memcpy(r->xyzToDevice, fromXYZ, sizeof fromXYZ);
    r->temperature = temperature;
    if (temperature != kNeutralColorTemperature) CorrectionMatrix(*r.get(), index, r->matrix);
  }
  return reinterpret_cast<intptr_t>(h);
}

intptr_t CP_ColorTempUpdate(Handle record, UInt16 temperature) {
  LockedRecord<ColorTempCorrection> r(record);
  if (!r.get()) return paramErr;
  const int index = TemperatureIndex(temperature);
  if (index < 0) return negColorTempRangeErr;
  CorrectionMatrix(*r.get(), index, r->matrix);
  r->temperature = temperature;
  return reinterpret_cast<intptr_t>(record);
}

SInt32 CP_Continue(Handle record, const IMAGEBUF* src, IMAGEBUF* dst) {
  LockedRecord<ColorTempCorrection> r(record);
  if (!r.get() || !src || !dst) return paramErr;
  if (src->format != kIBFormatcrgb) return negPixelFormatErr;
  const int bits = src->depth / 3;
  if (bits < 1 || bits > 16 || (SInt32(1) << bits) > r->count) return negDepthMismatchErr;
  const int sampleBytes = bits <= 8 ? 1 : 2;
  if (!BandFits(*src, *dst, 3, sampleBytes)) return paramErr;
  if (sampleBytes == 1)
    CorrectBand<UInt8>(*r.get(), *src, *dst, bits);
  else
    CorrectBand<UInt16>(*r.get(), *src, *dst, bits);
  return 0;
}

void CP_Finish(Handle record) {
  if (IsRecordHandle<ColorTempCorrection>(record)) DisposeHandle(record);
}
