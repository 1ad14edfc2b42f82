// SPDX-License-Identifier: GPL-3.0-or-later
// Matrix/shaper pairs evaluated through tables: input curves per sample
// level, one 3x3 matrix in the connection space folded from both profiles,
// output curves per float bin. The tables are checked against the curves as
// they are built.
#include "MatrixShaper.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace colorsync {

namespace {

constexpr cmsTagSignature kTableTags[] = {
    cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag, cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag,
    cmsSigDToB0Tag, cmsSigDToB1Tag, cmsSigDToB2Tag, cmsSigDToB3Tag, cmsSigBToD0Tag, cmsSigBToD1Tag,
    cmsSigBToD2Tag, cmsSigBToD3Tag};

// LittleCMS reads such a profile through its curves and colorants in both
// directions only when no table tag is there for any rendering.
bool IsRGBMatrixShaper(cmsHPROFILE h) {
  if (!h || cmsGetColorSpace(h) != cmsSigRgbData || cmsGetPCS(h) != cmsSigXYZData || !cmsIsMatrixShaper(h))
    return false;
  for (cmsTagSignature t : kTableTags)
    if (cmsIsTag(h, t)) return false;
  return true;
}

// Device RGB to connection-space XYZ: the colorants as columns.
bool ReadColorants(cmsHPROFILE h, double m[9]) {
  const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
  for (int c = 0; c < 3; ++c) {
    const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(h, tags[c]));
    if (!xyz) return false;
    m[c] = xyz->X;
    m[3 + c] = xyz->Y;
    m[6 + c] = xyz->Z;
  }
  return true;
}

bool ReadCurves(cmsHPROFILE h, const cmsToneCurve* curves[3]) {
  const cmsTagSignature tags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
  for (int c = 0; c < 3; ++c)
    if (!(curves[c] = static_cast<const cmsToneCurve*>(cmsReadTag(h, tags[c])))) return false;
  return true;
}

bool Invert(const double m[9], double inv[9]) {
  const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                     m[2] * (m[3] * m[7] - m[4] * m[6]);
  if (!std::isfinite(det) || std::fabs(det) < 1e-6) return false;
  inv[0] = (m[4] * m[8] - m[5] * m[7]) / det;
  inv[1] = (m[2] * m[7] - m[1] * m[8]) / det;
  inv[2] = (m[1] * m[5] - m[2] * m[4]) / det;
  inv[3] = (m[5] * m[6] - m[3] * m[8]) / det;
  inv[4] = (m[0] * m[8] - m[2] * m[6]) / det;
  inv[5] = (m[2] * m[3] - m[0] * m[5]) / det;
  inv[6] = (m[3] * m[7] - m[4] * m[6]) / det;
  inv[7] = (m[1] * m[6] - m[0] * m[7]) / det;
  inv[8] = (m[0] * m[4] - m[1] * m[3]) / det;
  return true;
}

// A value in [0, 1] as LittleCMS writes it: rounded to 16 bits, then
// narrowed by its 8-bit rule or by the 12-bit edge rule of this layer.
unsigned Quantise(double v, int bits) {
  const double d = v * 65535.0 + 0.5;
  const unsigned w = d <= 0 ? 0u : d >= 65535.0 ? 65535u : unsigned(d);
  if (bits == 8) return (w * 65281u + 8388608u) >> 24;
  if (bits == 12) return (w * 4095u + 32767u) / 65535u;
  return w;
}

// The input curve at each sample level, read as LittleCMS reads the level
// (12-bit samples widened to 16 bits first).
std::vector<float> InputTable(const cmsToneCurve* curve, int bits) {
  const unsigned levels = 1u << bits;
  std::vector<float> t(levels);
  for (unsigned v = 0; v < levels; ++v) {
    const unsigned word = bits == 8 ? v * 257u : bits == 12 ? (v * 65535u + 2047u) / 4095u : v;
    t[v] = cmsEvalToneCurveFloat(curve, cmsFloat32Number(word / 65535.0));
  }
  return t;
}

float BinEdge(int bin) {
  const std::uint32_t bits = std::uint32_t(bin + ((127 + MatrixShaper::kLowExponent) << MatrixShaper::kMantissaBits))
                             << (23 - MatrixShaper::kMantissaBits);
  return std::bit_cast<float>(bits);
}

// The reversed output curve at each bin's centre, quantised. Empty when a
// bin's values would stray from the centre's by more than `tolerance` (in
// levels of `bits`): such a curve is left to LittleCMS.
template <class T>
std::vector<T> OutputTable(const cmsToneCurve* reversed, int bits, double tolerance) {
  const double levels = double((1u << bits) - 1);
  auto at = [&](double v) { return std::clamp(double(cmsEvalToneCurveFloat(reversed, cmsFloat32Number(v))), 0.0, 1.0); };
  std::vector<T> t(MatrixShaper::kBins);
  double lo = at(BinEdge(0));
  for (int i = 0; i < MatrixShaper::kBins; ++i) {
    // The first bin also stands for 0 and every negative value, the last
    // for everything above 2.
    const double centre = i == 0 ? at(0.0) : at((double(BinEdge(i)) + BinEdge(i + 1)) / 2);
    const double hi = at(BinEdge(i + 1));
    double worst = std::max(std::fabs(hi - centre), std::fabs(lo - centre));
    if (i == 0) worst = std::max({worst, std::fabs(at(-1.0) - centre), std::fabs(at(BinEdge(0)) - centre)});
    if (i == MatrixShaper::kBins - 1) worst = std::max(worst, std::fabs(at(1e6) - centre));
    if (worst * levels > tolerance) return {};
    t[std::size_t(i)] = T(Quantise(centre, bits));
    lo = hi;
  }
  return t;
}

inline std::uint32_t BinOf(float v) {
  const std::int32_t i = (std::bit_cast<std::int32_t>(v) >> (23 - MatrixShaper::kMantissaBits)) -
                         ((127 + MatrixShaper::kLowExponent) << MatrixShaper::kMantissaBits);
  return std::uint32_t(std::clamp<std::int32_t>(i, 0, MatrixShaper::kBins - 1));
}

template <class T>
inline T LoadAt(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <int kInBits, int kOutBits>
void ShaperRow(const MatrixShaper& m, const unsigned char* s, unsigned char* d, std::size_t columns) {
  using S = std::conditional_t<kInBits == 8, std::uint8_t, std::uint16_t>;
  using D = std::conditional_t<kOutBits == 8, std::uint8_t, std::uint16_t>;
  const float* in0 = m.in[0];
  const float* in1 = m.in[1];
  const float* in2 = m.in[2];
  float k[9];
  std::memcpy(k, m.matrix, sizeof k);
  const D* out0;
  const D* out1;
  const D* out2;
  if constexpr (kOutBits == 8) {
    out0 = m.out8[0], out1 = m.out8[1], out2 = m.out8[2];
  } else {
    out0 = m.out16[0], out1 = m.out16[1], out2 = m.out16[2];
  }
  auto index = [](S v) -> unsigned { return kInBits == 12 ? std::min<unsigned>(v, 4095) : v; };
  for (std::size_t x = 0; x < columns; ++x, s += 3 * sizeof(S), d += 3 * sizeof(D)) {
    const float r = in0[index(LoadAt<S>(s))];
    const float g = in1[index(LoadAt<S>(s + sizeof(S)))];
    const float b = in2[index(LoadAt<S>(s + 2 * sizeof(S)))];
    const D o[3] = {out0[BinOf(k[0] * r + k[1] * g + k[2] * b)], out1[BinOf(k[3] * r + k[4] * g + k[5] * b)],
                    out2[BinOf(k[6] * r + k[7] * g + k[8] * b)]};
    std::memcpy(d, o, sizeof o);
  }
}

template <int kInBits>
MatrixShaper::RowFn RowFor(int outBits) {
  return outBits == 8 ? ShaperRow<kInBits, 8> : outBits == 12 ? ShaperRow<kInBits, 12> : ShaperRow<kInBits, 16>;
}

// A hash of three tone tables of `levels` entries, four words at a time in
// four independent lanes so that it runs at the speed of reading them.
std::uint64_t HashTone(const std::uint16_t* const tone[3], std::size_t levels) {
  constexpr std::uint64_t kPrime = 0x100000001b3ull;
  std::uint64_t lane[4] = {0xcbf29ce484222325ull, 1, 2, 3};
  for (int c = 0; c < 3; ++c) {
    const std::uint16_t* t = tone[c];
    std::size_t i = 0;
    for (; i + 16 <= levels; i += 16)
      for (int k = 0; k < 4; ++k) {
        std::uint64_t w;
        std::memcpy(&w, t + i + 4 * k, sizeof w);
        lane[k] = (lane[k] ^ w) * kPrime;
      }
    for (; i < levels; ++i) lane[0] = (lane[0] ^ t[i]) * kPrime;
  }
  return lane[0] ^ std::rotl(lane[1], 16) ^ std::rotl(lane[2], 32) ^ std::rotl(lane[3], 48);
}

}  // namespace

bool MatrixShaper::IsPair(cmsHPROFILE from, cmsHPROFILE to) {
  return IsRGBMatrixShaper(from) && IsRGBMatrixShaper(to);
}

std::unique_ptr<MatrixShaper> MatrixShaper::Make(cmsHPROFILE from, cmsHPROFILE to, int inBits, int outBits) {
  auto known = [](int bits) { return bits == 8 || bits == 12 || bits == 16; };
  if (!known(inBits) || !known(outBits) || !IsPair(from, to)) return nullptr;
  double toXYZ[9], fromXYZ[9], outColorants[9];
  const cmsToneCurve* inCurves[3];
  const cmsToneCurve* outCurves[3];
  if (!ReadColorants(from, toXYZ) || !ReadColorants(to, outColorants) || !Invert(outColorants, fromXYZ) ||
      !ReadCurves(from, inCurves) || !ReadCurves(to, outCurves))
    return nullptr;

  std::unique_ptr<MatrixShaper> m(new MatrixShaper);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += fromXYZ[3 * r + k] * toXYZ[3 * k + c];
      m->matrix[3 * r + c] = float(sum);
    }
  // Channels with the same curve (profiles often link the three) share
  // their tables.
  auto same = [](const cmsToneCurve* const* curves, int c) {
    for (int e = 0; e < c; ++e)
      if (curves[e] == curves[c]) return e;
    return c;
  };
  for (int c = 0; c < 3; ++c) {
    const int e = same(inCurves, c);
    if (e == c) m->inTables_[c] = InputTable(inCurves[c], inBits);
    m->in[c] = m->inTables_[e].data();
  }
  // Eight-bit output within half a level of the exact curve at every value
  // of a bin; deeper output within 0.08 % of its scale.
  const double tolerance = outBits == 8 ? 0.45 : 0.0008 * double((1u << outBits) - 1);
  for (int c = 0; c < 3; ++c) {
    const int e = same(outCurves, c);
    if (e == c) {
      cmsToneCurve* reversed = cmsReverseToneCurve(outCurves[c]);
      if (!reversed) return nullptr;
      if (outBits == 8)
        m->out8Tables_[c] = OutputTable<std::uint8_t>(reversed, outBits, tolerance);
      else
        m->out16Tables_[c] = OutputTable<std::uint16_t>(reversed, outBits, tolerance);
      cmsFreeToneCurve(reversed);
      if (m->out8Tables_[c].empty() && m->out16Tables_[c].empty()) return nullptr;
    }
    m->out8[c] = m->out8Tables_[e].data();
    m->out16[c] = m->out16Tables_[e].data();
  }
  m->inBits_ = inBits;
  m->row_ = inBits == 8 ? RowFor<8>(outBits) : inBits == 12 ? RowFor<12>(outBits) : RowFor<16>(outBits);
  return m;
}

std::unique_ptr<MatrixShaper> MatrixShaper::Fold(const std::uint16_t* const tone[3]) const {
  std::unique_ptr<MatrixShaper> m(new MatrixShaper);
  std::copy_n(matrix, 9, m->matrix);
  std::copy_n(out8, 3, m->out8);
  std::copy_n(out16, 3, m->out16);
  m->row_ = row_;
  m->inBits_ = inBits_;
  const std::size_t levels = std::size_t(1) << inBits_;
  for (int c = 0; c < 3; ++c) {
    std::vector<float>& t = m->inTables_[c];
    t.resize(levels);
    // A toned sample is read as the rows read a sample: held to the level
    // range (12-bit words may carry more).
    for (std::size_t v = 0; v < levels; ++v) t[v] = in[c][std::min<std::size_t>(tone[c][v], levels - 1)];
    m->in[c] = t.data();
  }
  return m;
}

std::shared_ptr<const MatrixShaper> MatrixShaper::Toned(const std::uint16_t* const tone[3]) const {
  // A scan brings one set of tables, a second thread scanning may bring
  // another. A copy for 16-bit samples holds about 1.1 MB.
  constexpr std::size_t kKept = 2;
  const std::size_t levels = std::size_t(1) << inBits_;
  const std::uint64_t hash = HashTone(tone, levels);
  auto sameTone = [&](const TonedCopy& k) {
    if (k.hash != hash) return false;
    for (int c = 0; c < 3; ++c)
      if (std::memcmp(k.tone.data() + std::size_t(c) * levels, tone[c], levels * sizeof(std::uint16_t)) != 0)
        return false;
    return true;
  };
  {
    std::lock_guard<std::mutex> hold(tonedLock_);
    const auto kept = std::find_if(toned_.begin(), toned_.end(), sameTone);
    if (kept != toned_.end()) {
      std::rotate(toned_.begin(), kept, kept + 1);
      return toned_.front().shaper;
    }
  }
  // Folded outside the lock: other threads keep using what is kept.
  TonedCopy made{hash, std::vector<std::uint16_t>(3 * levels), Fold(tone)};
  for (int c = 0; c < 3; ++c) std::copy_n(tone[c], levels, made.tone.begin() + std::ptrdiff_t(std::size_t(c) * levels));
  std::shared_ptr<const MatrixShaper> shaper = made.shaper;
  std::lock_guard<std::mutex> hold(tonedLock_);
  if (std::none_of(toned_.begin(), toned_.end(), sameTone)) {
    if (toned_.size() == kKept) toned_.pop_back();
    toned_.insert(toned_.begin(), std::move(made));
  }
  return shaper;
}

}  // namespace colorsync
