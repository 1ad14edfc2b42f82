// SPDX-License-Identifier: GPL-3.0-or-later
// The exact evaluation of a LittleCMS pipeline, done through its
// optimisation hook: the hook keeps the pipeline and evaluates it here.
#include "ExactPipeline.h"

#include <lcms2_plugin.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace colorsync {

namespace {

constexpr std::size_t kWords = 65536;
constexpr int kMostChannels = 128;  // LittleCMS's own limit between stages

// A float in 0..1 to a 16-bit sample, rounded and clamped as LittleCMS does.
inline cmsUInt16Number SaturateWord(double d) {
  d = d * 65535.0 + 0.5;
  if (d <= 0) return 0;
  if (d >= 65535.0) return 0xFFFF;
  return cmsUInt16Number(d);
}

// Cube root of t > 0 to double precision: an estimate from the exponent's
// bits, then two Halley steps (relative error below 1e-14 from 0.008 to 2).
inline double CubeRoot(double t) {
  std::uint64_t bits;
  std::memcpy(&bits, &t, sizeof bits);
  bits = bits / 3 + 0x2A9F7893782DA1CEull;
  double y;
  std::memcpy(&y, &bits, sizeof y);
  for (int k = 0; k < 2; ++k) {
    const double y3 = y * y * y;
    y = y * (y3 + 2 * t) / (2 * y3 + t);
  }
  return y;
}

// CIE's f(t) of the Lab formulas, as LittleCMS evaluates it.
inline double LabF(double t) {
  constexpr double limit = (24.0 / 116.0) * (24.0 / 116.0) * (24.0 / 116.0);
  return t <= limit ? (841.0 / 108.0) * t + (16.0 / 116.0) : CubeRoot(t);
}

// CIE's inverse f of the Lab formulas, as LittleCMS evaluates it.
inline double LabFInverse(double t) {
  constexpr double limit = 24.0 / 116.0;
  return t <= limit ? (108.0 / 841.0) * (t - 16.0 / 116.0) : t * t * t;
}

// The byte LittleCMS packs for a word of the pipeline's output (w / 257,
// rounded).
inline unsigned ByteOf(cmsUInt16Number w) { return ((std::uint32_t(w) * 65281u + 8388608u) >> 24) & 0xFFu; }

// Floats as unsigned keys in the floats' own order: the negatives' bits
// reversed below the positives'.
inline std::uint32_t KeyOf(float x) {
  std::uint32_t u;
  std::memcpy(&u, &x, sizeof u);
  return (u & 0x80000000u) ? ~u : u | 0x80000000u;
}
inline float FloatOf(std::uint32_t key) {
  const std::uint32_t u = (key & 0x80000000u) ? key & 0x7FFFFFFFu : ~key;
  float x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// A formula curve at the end of a pipeline whose words are packed into
// bytes, read as the byte it comes to: where that byte steps up between -4
// and 4, found once by bisection over the floats, so a sample costs a
// look-up and a compare or two in place of the formula. Only a curve whose
// bytes never fall as the input rises can be read so: Make refuses one
// whose bytes disagree with the formula at any point tried. Inputs out of
// that span (LittleCMS's formulas end at 1e22) go through the formula.
class ByteSteps {
 public:
  static std::unique_ptr<ByteSteps> Make(const cmsToneCurve* curve) {
    std::unique_ptr<ByteSteps> s(new ByteSteps(curve));
    return s->Find() ? std::move(s) : nullptr;
  }
  unsigned Byte(float x) const {
    const std::uint32_t key = KeyOf(x);
    if (key < kLow || key > kHigh) return Evaluated(x);  // NaN too
    unsigned k = first_[(key - kLow) >> kBucketShift];
    while (key >= at_[k + 1]) ++k;
    return k;
  }
  // The curve's value as the pipeline passes it on: one whose word packs
  // into the byte.
  float Value(float x) const { return kByteValues[Byte(x)]; }

 private:
  static constexpr int kBucketShift = 16;
  static constexpr std::uint32_t kLow = 0x3F7FFFFFu;   // -4
  static constexpr std::uint32_t kHigh = 0xC0800000u;  // 4

  explicit ByteSteps(const cmsToneCurve* curve)
      : curve_(curve), first_(((kHigh - kLow) >> kBucketShift) + 1) {}

  // What the formula gives: the word at its value, packed.
  unsigned Evaluated(float x) const { return ByteOf(SaturateWord(cmsEvalToneCurveFloat(curve_, x))); }

  bool Find() {
    // at_[k]: the lowest key whose byte is k or more (past kHigh when none
    // is); at_[0] the lowest of all and at_[256] past every key, so a scan
    // up ends there.
    at_[0] = 0;
    at_[256] = 0xFFFFFFFFu;
    std::uint32_t from = kLow;
    const unsigned top = Evaluated(FloatOf(kHigh));
    for (unsigned k = 1; k < 256; ++k) {
      if (top < k) {
        at_[k] = kHigh + 1;
        continue;
      }
      std::uint32_t lo = from, hi = kHigh;  // the byte at hi is k or more, at lo less
      if (Evaluated(FloatOf(lo)) >= k) {
        hi = lo;
      } else {
        while (hi - lo > 1) {
          const std::uint32_t mid = lo + (hi - lo) / 2;
          (Evaluated(FloatOf(mid)) >= k ? hi : lo) = mid;
        }
      }
      at_[k] = from = hi;
    }
    for (std::size_t b = 0, k = 0; b < first_.size(); ++b) {
      const std::uint32_t low = kLow + std::uint32_t(b << kBucketShift);
      while (at_[k + 1] <= low) ++k;
      first_[b] = std::uint8_t(k);
    }
    // The steps stand for the formula only where its bytes rise with the
    // input: tried on both sides of every step, over -1 to 2 evenly and
    // over the keys of tiny to unit inputs evenly.
    for (unsigned k = 1; k < 256; ++k)
      for (std::uint32_t key : {at_[k] - 1, at_[k]})
        if (key >= kLow && key <= kHigh && !Agrees(FloatOf(key))) return false;
    constexpr int kTries = 4096;
    const std::uint32_t tiny = KeyOf(1e-12f), unit = KeyOf(1.0f);
    for (int i = 0; i <= kTries; ++i)
      if (!Agrees(-1.0f + 3.0f * float(i) / kTries) ||
          !Agrees(FloatOf(tiny + std::uint32_t(std::uint64_t(unit - tiny) * std::uint64_t(i) / kTries))))
        return false;
    return true;
  }
  bool Agrees(float x) const { return Byte(x) == Evaluated(x); }

  static constexpr auto kByteValues = [] {
    std::array<float, 256> v{};
    for (unsigned k = 0; k < 256; ++k) v[k] = float(k * 257u) / 65535.0f;
    return v;
  }();

  const cmsToneCurve* curve_;
  std::uint32_t at_[257];
  std::vector<std::uint8_t> first_;  // per bucket of keys: the byte at its lowest key
};

class Pipeline {
 public:
  // Takes a copy of `lut`; null when memory runs out. With `bytes`
  // inputs (input samples of one byte arrive as w = v x 257, whose top byte
  // is v) the first stage's tables hold 256 entries a channel. With
  // `byteOutput` (every output word is packed into a byte) formula curves
  // at the end are read by their byte steps.
  static Pipeline* Make(const cmsPipeline* lut, bool bytes, bool byteOutput) noexcept {
    cmsPipeline* own = cmsPipelineDup(lut);
    if (!own) return nullptr;
    Pipeline* p = new (std::nothrow) Pipeline(own, bytes ? 8 : 0, byteOutput);
    if (!p) {
      cmsPipelineFree(own);
      return nullptr;
    }
    try {
      p->Build();
    } catch (const std::bad_alloc&) {
      delete p;
      return nullptr;
    }
    return p->ok_ ? p : (delete p, nullptr);
  }
  ~Pipeline() {
    for (Step& s : steps_)
      if (s.alone) cmsPipelineFree(s.alone);
    cmsPipelineFree(own_);
  }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  static void Eval16(const cmsUInt16Number in[], cmsUInt16Number out[], const void* data) {
    static_cast<const Pipeline*>(data)->Evaluate(in, out);
  }
  static void Free(cmsContext, void* data) { delete static_cast<Pipeline*>(data); }
  static void* Dup(cmsContext, const void* data) {
    const auto* p = static_cast<const Pipeline*>(data);
    return Make(p->own_, p->inShift_ != 0, p->byteOutput_);
  }

 private:
  enum class Kind { kInputCurves, kCurves, kMatrix, kXYZToLab, kLabToXYZ, kTable16, kTableFloat, kOther };
  // A curve that changes nothing, one stored as a table (LittleCMS reads it
  // at the 16-bit sample nearest the value), a formula read by its byte
  // steps (at the end, before bytes), or any other.
  enum class CurveUse : std::uint8_t { kSame, kWords, kByteSteps, kCurve };

  struct Step {
    Kind kind;
    cmsUInt32Number inputs, outputs;
    // Curves: per channel, how it is read; for the first stage, a table of
    // inWords_ floats a channel.
    std::vector<CurveUse> use;
    std::vector<float> tables;
    std::vector<std::unique_ptr<ByteSteps>> steps;  // per channel, for kByteSteps
    const cmsToneCurve* const* curves = nullptr;
    const _cmsStageMatrixData* matrix = nullptr;
    const cmsInterpParams* table = nullptr;
    cmsPipeline* alone = nullptr;  // a stage LittleCMS evaluates
  };

  Pipeline(cmsPipeline* own, int inShift, bool byteOutput)
      : own_(own), inShift_(inShift), inWords_(kWords >> inShift), byteOutput_(byteOutput) {}

  static bool SameCurve(const cmsToneCurve* c) {
    if (cmsIsToneCurveMultisegment(c) || cmsGetToneCurveParametricType(c) != 1) return false;
    const cmsFloat64Number* p = cmsGetToneCurveParams(c);
    return p && p[0] == 1.0;
  }
  // Stored as a table: LittleCMS reads it at 16-bit samples.
  static bool TableCurve(const cmsToneCurve* c) {
    return !cmsIsToneCurveMultisegment(c) && cmsGetToneCurveParametricType(c) == 0;
  }

  void Build() {
    inputs_ = cmsPipelineInputChannels(own_);
    outputs_ = cmsPipelineOutputChannels(own_);
    ok_ = inputs_ <= kMostChannels && outputs_ <= kMostChannels;
    bool first = true;
    for (cmsStage* s = cmsPipelineGetPtrToFirstStage(own_); s && ok_; s = cmsStageNext(s), first = false) {
      Step step{Kind::kOther, cmsStageInputChannels(s), cmsStageOutputChannels(s), {}, {}, {}};
      ok_ = step.inputs <= kMostChannels && step.outputs <= kMostChannels;
      switch (cmsStageType(s)) {
        case cmsSigCurveSetElemType: {
          const auto* d = static_cast<const _cmsStageToneCurvesData*>(cmsStageData(s));
          step.kind = first ? Kind::kInputCurves : Kind::kCurves;
          step.curves = d->TheCurves;
          step.use.resize(d->nCurves);
          if (first) step.tables.resize(std::size_t(d->nCurves) * inWords_);
          for (cmsUInt32Number c = 0; c < d->nCurves; ++c) {
            const cmsToneCurve* curve = d->TheCurves[c];
            step.use[c] = SameCurve(curve) ? CurveUse::kSame : TableCurve(curve) ? CurveUse::kWords : CurveUse::kCurve;
            if (!first) continue;
            // The first stage reads every input sample w as w / 65535.
            float* t = &step.tables[c * inWords_];
            for (std::size_t i = 0; i < inWords_; ++i) {
              const std::size_t w = inShift_ ? i * 257 : i;
              t[i] = cmsEvalToneCurveFloat(curve, float(w) / 65535.0f);
            }
          }
          break;
        }
        case cmsSigMatrixElemType:
          step.kind = Kind::kMatrix;
          step.matrix = static_cast<const _cmsStageMatrixData*>(cmsStageData(s));
          break;
        case cmsSigXYZ2LabElemType:
          step.kind = step.inputs == 3 && step.outputs == 3 ? Kind::kXYZToLab : Kind::kOther;
          break;
        case cmsSigLab2XYZElemType:
          step.kind = step.inputs == 3 && step.outputs == 3 ? Kind::kLabToXYZ : Kind::kOther;
          break;
        case cmsSigCLutElemType: {
          const auto* d = static_cast<const _cmsStageCLutData*>(cmsStageData(s));
          step.kind = d->HasFloatValues ? Kind::kTableFloat : Kind::kTable16;
          step.table = d->Params;
          break;
        }
        default:
          break;
      }
      if (step.kind == Kind::kOther) {
        step.alone = cmsPipelineAlloc(cmsGetPipelineContextID(own_), step.inputs, step.outputs);
        cmsStage* copy = step.alone ? cmsStageDup(s) : nullptr;
        if (!copy || !cmsPipelineInsertStage(step.alone, cmsAT_END, copy)) {
          if (copy && step.alone) cmsStageFree(copy);
          if (step.alone) cmsPipelineFree(step.alone);
          ok_ = false;
          break;
        }
      }
      steps_.push_back(std::move(step));
    }
    if (ok_ && byteOutput_ && steps_.size() > 1 && steps_.back().kind == Kind::kCurves) {
      Step& last = steps_.back();
      last.steps.resize(last.use.size());
      for (std::size_t c = 0; c < last.use.size(); ++c)
        if (last.use[c] == CurveUse::kCurve && (last.steps[c] = ByteSteps::Make(last.curves[c])))
          last.use[c] = CurveUse::kByteSteps;
    }
  }

  void Evaluate(const cmsUInt16Number in[], cmsUInt16Number out[]) const {
    float a[kMostChannels], b[kMostChannels];
    float* from = a;
    float* to = b;
    std::size_t s = 0;
    if (!steps_.empty() && steps_[0].kind == Kind::kInputCurves) {
      const Step& first = steps_[0];
      for (cmsUInt32Number c = 0; c < first.outputs; ++c) from[c] = first.tables[c * inWords_ + (in[c] >> inShift_)];
      s = 1;
    } else {
      for (cmsUInt32Number c = 0; c < inputs_; ++c) from[c] = float(in[c]) / 65535.0f;
    }
    for (; s < steps_.size(); ++s) {
      const Step& step = steps_[s];
      switch (step.kind) {
        case Kind::kInputCurves:
        case Kind::kCurves:
          for (cmsUInt32Number c = 0; c < step.outputs; ++c) switch (step.use[c]) {
              case CurveUse::kSame: to[c] = from[c]; break;
              case CurveUse::kByteSteps:
                // The last stage: a word that packs into the curve's byte.
                to[c] = step.steps[c]->Value(from[c]);
                break;
              case CurveUse::kWords:
                to[c] = float(cmsEvalToneCurve16(step.curves[c], SaturateWord(from[c])) / 65535.0);
                break;
              case CurveUse::kCurve: to[c] = cmsEvalToneCurveFloat(step.curves[c], from[c]); break;
            }
          break;
        case Kind::kMatrix:
          for (cmsUInt32Number r = 0; r < step.outputs; ++r) {
            double sum = 0;
            for (cmsUInt32Number c = 0; c < step.inputs; ++c)
              sum += from[c] * step.matrix->Double[r * step.inputs + c];
            if (step.matrix->Offset) sum += step.matrix->Offset[r];
            to[r] = float(sum);
          }
          break;
        case Kind::kXYZToLab: {
          // 0..1 encodes XYZ up to 1 + 32767/32768; Lab leaves as L / 100
          // and (a or b + 128) / 255, against the D50 white.
          constexpr double scale = 1.0 + 32767.0 / 32768.0;
          const double fx = LabF(from[0] * (scale / cmsD50X)), fy = LabF(from[1] * (scale / cmsD50Y)),
                       fz = LabF(from[2] * (scale / cmsD50Z));
          to[0] = float((116.0 * fy - 16.0) / 100.0);
          to[1] = float((500.0 * (fx - fy) + 128.0) / 255.0);
          to[2] = float((200.0 * (fy - fz) + 128.0) / 255.0);
          break;
        }
        case Kind::kLabToXYZ: {
          // Lab arrives as L / 100 and (a or b + 128) / 255; XYZ against the
          // D50 white leaves as 0..1 for up to 1 + 32767/32768.
          constexpr double scale = 1.0 + 32767.0 / 32768.0;
          const double L = from[0] * 100.0, a = from[1] * 255.0 - 128.0, b = from[2] * 255.0 - 128.0;
          const double y = (L + 16.0) / 116.0, x = y + 0.002 * a, z = y - 0.005 * b;
          to[0] = float(LabFInverse(x) * cmsD50X / scale);
          to[1] = float(LabFInverse(y) * cmsD50Y / scale);
          to[2] = float(LabFInverse(z) * cmsD50Z / scale);
          break;
        }
        case Kind::kTable16: {
          cmsUInt16Number in16[MAX_INPUT_DIMENSIONS], out16[kMostChannels];
          for (cmsUInt32Number c = 0; c < step.inputs; ++c) in16[c] = SaturateWord(from[c]);
          step.table->Interpolation.Lerp16(in16, out16, step.table);
          for (cmsUInt32Number c = 0; c < step.outputs; ++c) to[c] = float(out16[c]) / 65535.0f;
          break;
        }
        case Kind::kTableFloat:
          step.table->Interpolation.LerpFloat(from, to, step.table);
          break;
        case Kind::kOther:
          cmsPipelineEvalFloat(from, to, step.alone);
          break;
      }
      std::swap(from, to);
    }
    for (cmsUInt32Number c = 0; c < outputs_; ++c) out[c] = SaturateWord(from[c]);
  }

  cmsPipeline* own_;
  const int inShift_;
  const std::size_t inWords_;
  const bool byteOutput_;
  std::vector<Step> steps_;
  cmsUInt32Number inputs_ = 0, outputs_ = 0;
  bool ok_ = true;
};

// Every pipeline of the context is taken over, so LittleCMS never turns one
// into its table. One whose copy cannot be made is kept as it stands and
// evaluated by LittleCMS, stage by stage: exact too, only slower.
// Output in bytes of plain interleaved channels: the packer keeps only the
// byte of each word.
bool PlainBytes(cmsUInt32Number format) {
  return format == (COLORSPACE_SH(T_COLORSPACE(format)) | CHANNELS_SH(T_CHANNELS(format)) | BYTES_SH(1));
}

cmsBool TakeOver(cmsPipeline** lut, cmsUInt32Number, cmsUInt32Number* inFormat, cmsUInt32Number* outFormat,
                 cmsUInt32Number*) {
  if (Pipeline* p = Pipeline::Make(*lut, T_BYTES(*inFormat) == 1, PlainBytes(*outFormat)))
    _cmsPipelineSetOptimizationParameters(*lut, Pipeline::Eval16, p, Pipeline::Free, Pipeline::Dup);
  return TRUE;
}

}  // namespace

cmsContext ExactContext() {
  static const cmsContext context = [] {
    static cmsPluginOptimization hook{};
    hook.base.Magic = cmsPluginMagicNumber;
    hook.base.ExpectedVersion = 2000;
    hook.base.Type = cmsPluginOptimizationSig;
    hook.OptimizePtr = TakeOver;
    cmsContext c = cmsCreateContext(&hook, nullptr);
    if (c) cmsSetLogErrorHandlerTHR(c, [](cmsContext, cmsUInt32Number, const char*) {});
    return c;
  }();
  return context;
}

}  // namespace colorsync
