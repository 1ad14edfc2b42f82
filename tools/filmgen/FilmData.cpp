// SPDX-License-Identifier: GPL-3.0-or-later
// Film tables and colour-process profiles, composed field by field in their
// big-endian stored forms.
#include <filmdata/FilmData.h>

#include <pixelmill/ColorTemperature.h>
#include <pixelmill/FilmTables.h>
#include <toolbox/Endian.h>
#include <toolbox/Files.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace filmdata {

// Turns each stock's few densitometric numbers into a stored film table, and writes these tables
// with the colour-process profiles. A stock's numbers feed two descriptions of the same
// negative-to-positive curve: sampled points from NegativeCurve and a polynomial from
// FitPolynomial, both resting on PositiveLevel. FilmTableImage places them in a zero-filled image,
// and WriteShippedSet sends the finished images to files. The only shared state is constant, so
// the same stock gives the same bytes at every run.
const std::array<FilmStock, 6> kShippedStocks = {{
    {"CN100.00N7", "Generic", "Color Negative 100", "daylight color negative", 100,
     {0.22, 0.58, 0.85}, {0.55, 0.60, 0.65}, 2.4, {0, 0, 0}},
    {"CN400.00N7", "Generic", "Color Negative 400", "daylight color negative, fast", 400,
     {0.26, 0.64, 0.93}, {0.50, 0.55, 0.60}, 2.6, {0, 0, 0}},
    {"CN200.00N7", "Generic", "Color Negative 200", "daylight color negative", 200,
     {0.24, 0.61, 0.89}, {0.53, 0.58, 0.63}, 2.5, {0, 0, 0}},
    {"CN800.00N7", "Generic", "Color Negative 800", "daylight color negative, very fast", 800,
     {0.28, 0.67, 0.97}, {0.48, 0.53, 0.58}, 2.7, {0, 0, 0}},
    {"MN100.00N7", "Generic", "Black & White 100", "black-and-white negative", 100,
     {0.25, 0.25, 0.25}, {0.62, 0.62, 0.62}, 2.4, {0, 0, 0}},
    {"MN400.00N7", "Generic", "Black & White 400", "black-and-white negative, fast", 400,
     {0.30, 0.30, 0.30}, {0.66, 0.66, 0.66}, 2.6, {0, 0, 0}},
}};

namespace {

using Matrix = double[3][3];

// sRGB primaries adapted to D50: device RGB to XYZ, on the same scale.
constexpr Matrix kDeviceToXYZ = {{0.4360747, 0.3850649, 0.1430804},
                                 {0.2225045, 0.7168786, 0.0606169},
                                 {0.0139322, 0.0971045, 0.7141733}};

// Copies no terminator and checks no bounds: the image must be zero-filled beforehand, and the
// text must fit its field.
void PutText(std::vector<unsigned char>& image, Size offset, const char* text) {
  std::memcpy(image.data() + offset, text, std::strlen(text));
}

// Positive level (0 to 1) of a scene log exposure above black.
double PositiveLevel(const FilmStock& s, double logExposure) {
  // Subtracting 1 puts exposure 0 at exactly 0, and the divisor puts sceneRange at exactly 1. With
  // a range of 2.4, an exposure of 1.2 gives 14.85 / 250.19 = 0.059, which the gamma of 2 lifts to
  // about 0.244.
  const double linear = (std::pow(10.0, logExposure) - 1) / (std::pow(10.0, s.sceneRange) - 1);
  return std::pow(linear, 1 / kPositiveGamma);
}

// The positive level of a scanned 16-bit level, the curve the points sample.
double PositiveOfScan(const FilmStock& s, int channel, double level) {
  // Density is the negative log of the transmitted share. Raising the level to at least 1 keeps
  // the logarithm finite at 0, where the density becomes about 4.82.
  const double density = -std::log10(std::max(level, 1.0) / 65535);
  const double logExposure = (density - s.baseDensity[channel]) / s.gamma[channel];
  // Levels brighter than the film base would give a negative exposure and those denser than the
  // range one above white; the clamp holds them at black and white, and keeps a negative base out
  // of the power function.
  return PositiveLevel(s, std::clamp(logExposure, 0.0, s.sceneRange));
}

// Least-squares polynomial c0..c5 of the positive level (0 to 65535) over
// the scanned level, fitted on the unit interval and scaled back.
std::array<double, 6> FitPolynomial(const FilmStock& s, int channel) {
  constexpr int kSamples = 1025;
  // The normal equations of the fit: six rows for c0 to c5, with the right-hand side in column 6.
  // Entry (r, c) sums t to the power r + c, hence powers up to 10.
  double a[6][7] = {};
  for (int n = 0; n < kSamples; ++n) {
    const double t = double(n) / (kSamples - 1);
    const double y = 65535 * PositiveOfScan(s, channel, t * 65535);
    double powers[11];
    powers[0] = 1;
    for (int k = 1; k < 11; ++k) powers[k] = powers[k - 1] * t;
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < 6; ++c) a[r][c] += powers[r + c];
      a[r][6] += powers[r] * y;
    }
  }
  // Gaussian elimination with partial pivoting.
  for (int col = 0; col < 6; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 6; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    std::swap(a[col], a[pivot]);
    // Clears the column in the rows above the pivot as well as below, so the matrix ends up
    // diagonal and needs no back substitution. The factor is taken before the inner loop
    // overwrites the entry it comes from.
    for (int r = 0; r < 6; ++r) {
      if (r == col) continue;
      const double f = a[r][col] / a[col][col];
      for (int c = col; c < 7; ++c) a[r][c] -= f * a[col][c];
    }
  }
  std::array<double, 6> coefficients;
  double scale = 1;
  // Dividing by the diagonal solves for the coefficient in t. As t is level / 65535, the
  // coefficient of power k is also divided by 65535 to the power k, so the result takes raw 16-bit
  // levels.
  for (int k = 0; k < 6; ++k, scale *= 65535) coefficients[std::size_t(k)] = a[k][6] / a[k][k] / scale;
  return coefficients;
}

void Invert(const Matrix& m, Matrix& out) {
  const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                     m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                     m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // The cyclic indices yield each cofactor with its sign already in place, and taking rows
      // from c and columns from r does the transposing. The matrix must have a nonzero
      // determinant, and out must not be m itself, which is still being read.
      const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
      out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
    }
}

}  // namespace

std::array<UPOINT, kCurvePoints> NegativeCurve(const FilmStock& s, int channel) {
  std::array<UPOINT, kCurvePoints> curve;
  // The two end points extend the curve flat past the film's range: anything denser than the first
  // inner point stays white, anything clearer than the last stays black.
  curve.front() = {65535, 0};
  constexpr int kInner = kCurvePoints - 2;
  for (int j = 0; j < kInner; ++j) {
    // Runs from the full scene range down to exposure 0, so the densest point comes first and
    // inputs rise. Red of the first stock goes from density 1.54, input 1890, to its base density
    // 0.22, input 39489.
    const double logExposure = s.sceneRange * (1 - double(j) / (kInner - 1));
    const double density = s.baseDensity[channel] + s.gamma[channel] * logExposure;
    curve[std::size_t(j + 1)] = {UInt16(std::lround(65535 * PositiveLevel(s, logExposure))),
                                 UInt16(std::lround(65535 * std::pow(10.0, -density)))};
  }
  curve.back() = {0, 65535};
  return curve;
}

std::vector<unsigned char> FilmTableImage(const FilmStock& s) {
  std::vector<unsigned char> image(kFilmTableFileSize, 0);
  unsigned char* p = image.data();
  PutText(image, kFTFilmName, s.filmName);
  PutText(image, kFTSecondName, s.secondName);
  PutText(image, kFTThirdText, s.thirdText);
  be::Put16(p + kFTBitsPerChannel, 16);
  p[kFTVersionMajor] = 1;
  p[kFTVersionMinor] = 0;
  be::Put16(p + kFTFilmValue, s.filmValue);
  constexpr char kDate[] = "1/1/24";
  // The date is stored as a length byte followed by its characters.
  p[kFTDate] = UInt8(std::strlen(kDate));
  PutText(image, kFTDate + 1, kDate);
  for (int c = 0; c < 3; ++c) {
    const std::array<double, 6> poly = FitPolynomial(s, c);
    for (int k = 0; k < 6; ++k) be::PutDouble(p + kFTPolynomials + 48 * c + 8 * k, poly[std::size_t(k)]);
    be::Put16(p + kFTExposures + 2 * c, s.exposures[c]);
    const std::array<UPOINT, kCurvePoints> curve = NegativeCurve(s, c);
    for (int i = 0; i < kCurvePoints; ++i) {
      // Each point takes four bytes, output word before input word.
      be::Put16(p + kFTCurves + c * kFTCurveBytes + 4 * i, curve[std::size_t(i)].output);
      be::Put16(p + kFTCurves + c * kFTCurveBytes + 4 * i + 2, curve[std::size_t(i)].input);
    }
  }
  be::Put32(p + kFTPointCount, kCurvePoints);
  const double base = s.baseDensity[1];
  // Densities are stored as integers in units of 1/10000, from the green channel. The first stock
  // has a base of 0.58, so the reference is 6300, the lower limit 5800 and the upper 20200 (0.58 +
  // 0.60 * 2.4).
  be::Put32(p + kFTReferenceDensity, UInt32(std::lround((base + 0.05) * 10000)));
  be::Put32(p + kFTLowerDensity, UInt32(std::lround(base * 10000)));
  be::Put32(p + kFTUpperDensity, UInt32(std::lround((base + s.gamma[1] * s.sceneRange) * 10000)));
  return image;
}

std::vector<unsigned char> ColorProcessImage() {
  std::vector<unsigned char> image(kColorProcessFileSize, 0);
  unsigned char* p = image.data();
  be::Put16(p + kCPDepth, 16);
  // A linear term of 1 among zeros is the identity polynomial.
  for (int c = 0; c < 3; ++c) be::PutDouble(p + kCPPolynomials + 48 * c + 8, 1.0);
  Matrix inverse;
  // The inverse is computed from the matrix, so a change to kDeviceToXYZ carries over to both
  // stored directions.
  Invert(kDeviceToXYZ, inverse);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      be::PutDouble(p + kCPDeviceToXYZ + 8 * (3 * r + c), kDeviceToXYZ[r][c]);
      be::PutDouble(p + kCPXYZToDevice + 8 * (3 * r + c), inverse[r][c]);
    }
  return image;
}

std::string ColorProcessName(UInt16 model) {
  // Four hex digits hold any UInt16, so the name is 10 characters at most: 0x1F gives VG001FT.CP.
  char name[16];
  std::snprintf(name, sizeof name, "VG%04XT.CP", unsigned(model));
  return name;
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  return TBReplaceFile(path.c_str(), bytes.data(), bytes.size()) == noErr;
}

bool WriteShippedSet(const std::string& folder) {
  for (const FilmStock& s : kShippedStocks)
    if (!WriteBytes(folder + "/" + s.fileName, FilmTableImage(s))) return false;
  // Both lists must keep the same array type, and so the same length, for this list of pointers to
  // compile. Files written before a failure stay in the folder.
  for (const auto* models : {&kFilmScannerModels, &kTransparencyUnitModels})
    for (UInt16 model : *models)
      if (!WriteBytes(folder + "/" + ColorProcessName(model), ColorProcessImage())) return false;
  return true;
}

}  // namespace filmdata
