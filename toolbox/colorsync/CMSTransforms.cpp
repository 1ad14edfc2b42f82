// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management system: transforms, their combination, and
// evaluation over pixel layouts with the system's sample encodings converted
// at the edge.
#include <toolbox/CMS.h>

#include <sched.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <atomic>
#include <new>
#include <optional>
#include <thread>
#include <vector>

#include "CMSObjects.h"
#include "ColourMemo.h"
#include "ExactPipeline.h"
#include "MatrixShaper.h"

namespace {

using colorsync::SpProfileObject;

struct Step {
  std::shared_ptr<SpProfileObject> profile;
  SInt32 side;
  SInt32 rendering;
};

struct Edge;

// What evaluates a transform for one pair of sample formats: our tables for
// a pair of matrix/shaper profiles, LittleCMS for everything else, with the
// colours an exact transform from 8-bit samples has already met.
struct Engine {
  cmsHTRANSFORM transform = nullptr;
  const colorsync::MatrixShaper* shaper = nullptr;
  colorsync::ColourMemo* memo = nullptr;
  explicit operator bool() const { return transform || shaper; }
};

// LittleCMS transforms are made for fixed sample formats, and a transform
// here learns its formats only when it is evaluated: each pair met is built
// once and kept with the transform.
struct XformObject {
  std::vector<Step> steps;
  OSType inSpace = 0;
  OSType outSpace = 0;

  std::mutex lock;
  struct Built {
    cmsUInt32Number in, out;
    int inBits, outBits;
    bool exact;
    cmsHTRANSFORM transform;
    std::unique_ptr<colorsync::MatrixShaper> shaper;
    std::unique_ptr<colorsync::ColourMemo> memo;
  };
  std::vector<Built> built;

  ~XformObject() {
    for (const Built& b : built)
      if (b.transform) cmsDeleteTransform(b.transform);
  }
  // exact: LittleCMS's pipeline as it stands, without its precalculated
  // table (a matrix/shaper pair keeps our tables, which are exact enough).
  Engine For(const Edge& in, const Edge& out, bool exact);

 private:
  bool RGBPair() const;
  cmsHTRANSFORM Lcms(cmsContext context, cmsUInt32Number in, cmsUInt32Number out, cmsUInt32Number flags);
};

colorsync::Registry<XformObject>& Xforms() {
  static colorsync::Registry<XformObject> registry;
  return registry;
}

// The connection space as a profile, for the open end of a one-sided
// transform.
cmsHPROFILE ConnectionProfile() {
  static const cmsHPROFILE lab = cmsCreateLab4ProfileTHR(colorsync::LcmsContext(), nullptr);
  return lab;
}

// LittleCMS profiles are shared between transforms; their builds take turns.
std::mutex& BuildLock() {
  static std::mutex lock;
  return lock;
}

// LittleCMS turns a transform from Lab into a table over Lab, which misses
// by up to 7% of the scale in dark saturated colours: from Lab the pipeline
// is evaluated as it stands, as an exact transform is (through the exact
// context where there is one). So is a matrix/shaper pair our tables cannot
// serve within their tolerance: its grid misses by several levels too.
// Every other transform keeps LittleCMS's default.
bool AsItStands(OSType inSpace, bool exact) { return exact || inSpace == cmLabData; }

cmsHTRANSFORM XformObject::Lcms(cmsContext context, cmsUInt32Number in, cmsUInt32Number out,
                                cmsUInt32Number flags) {
  std::vector<cmsHPROFILE> chain;
  std::vector<cmsUInt32Number> intents;
  if (steps.front().side == SpDirectionDest) {
    chain.push_back(ConnectionProfile());
    intents.push_back(cmsUInt32Number(steps.front().rendering));
  }
  for (const Step& s : steps) {
    chain.push_back(s.profile->lcms.get());
    intents.push_back(cmsUInt32Number(s.rendering));
  }
  if (steps.back().side == SpDirectionSource) {
    chain.push_back(ConnectionProfile());
    intents.push_back(cmsUInt32Number(steps.back().rendering));
  }
  if (!chain.front() || !chain.back()) return nullptr;
  std::vector<cmsBool> blackPoint(chain.size(), FALSE);
  std::vector<cmsFloat64Number> adaptation(chain.size(), cmsSetAdaptationStateTHR(context, -1));
  cmsHTRANSFORM t;
  {
    std::lock_guard<std::mutex> building(BuildLock());
    t = cmsCreateExtendedTransform(context, cmsUInt32Number(chain.size()), chain.data(), blackPoint.data(),
                                   intents.data(), adaptation.data(), nullptr, 0, in, out, flags);
  }
  return t;
}

int SpaceChannels(OSType space) { return space == cmCMYKData ? 4 : 3; }

cmsUInt32Number PixelType(OSType space) {
  switch (space) {
    case cmRGBData: return PT_RGB;
    case cmCMYKData: return PT_CMYK;
    default: return PT_Lab;
  }
}

bool Supported(OSType space) { return space == cmRGBData || space == cmCMYKData || space == cmLabData; }

// One end of an evaluation. A direct end hands its rows to LittleCMS as they
// lie; the others (12-bit samples, 16-bit Lab, words at odd addresses) go
// through a row of 16-bit samples in LittleCMS's encoding.
struct Edge {
  const SpPixelLayout_t* layout;
  int channels;
  int bits;  // 8, 12 or 16
  bool lab;
  bool direct;
  cmsUInt32Number format;
};

// One profile read as a source into another read as a destination, both
// RGB; an absolute rendering scales by the white points and stays with
// LittleCMS.
bool XformObject::RGBPair() const {
  return steps.size() == 2 && steps[0].side == SpDirectionSource && steps[1].side == SpDirectionDest &&
         inSpace == cmRGBData && outSpace == cmRGBData && steps[0].rendering != INTENT_ABSOLUTE_COLORIMETRIC &&
         steps[1].rendering != INTENT_ABSOLUTE_COLORIMETRIC;
}

// Three 8-bit samples to at most four, lying as LittleCMS reads them: a
// colour and its value fit a word each.
bool Memoised(const Edge& in, const Edge& out) {
  return in.bits == 8 && in.channels == 3 && in.direct && out.bits == 8 && out.channels <= 4 && out.direct;
}

Engine XformObject::For(const Edge& in, const Edge& out, bool exact) {
  std::lock_guard<std::mutex> hold(lock);
  for (const Built& b : built)
    if (b.in == in.format && b.out == out.format && b.inBits == in.bits && b.outBits == out.bits &&
        (b.exact == exact || b.shaper))
      return {b.transform, b.shaper.get(), b.memo.get()};
  built.reserve(built.size() + 1);  // so that keeping the new engine cannot fail
  Built b{in.format, out.format, in.bits, out.bits, exact, nullptr, nullptr, nullptr};
  bool pair = false;
  if (RGBPair()) {
    cmsHPROFILE from = steps[0].profile->lcms.get(), to = steps[1].profile->lcms.get();
    std::lock_guard<std::mutex> building(BuildLock());
    pair = colorsync::MatrixShaper::IsPair(from, to);
    b.shaper = colorsync::MatrixShaper::Make(from, to, in.bits, out.bits);
  }
  if (!b.shaper && !AsItStands(inSpace, exact))
    b.transform = Lcms(colorsync::LcmsContext(), in.format, out.format, pair ? cmsFLAGS_NOOPTIMIZE : 0);
  if (!b.shaper && AsItStands(inSpace, exact)) {
    // Evaluated by several threads at once: without the one-pixel cache
    // nothing in it changes while it runs. Without the exact context,
    // LittleCMS evaluates the pipeline as it stands itself.
    const cmsContext context = colorsync::ExactContext();
    b.transform = context ? Lcms(context, in.format, out.format, cmsFLAGS_NOCACHE)
                          : Lcms(colorsync::LcmsContext(), in.format, out.format, cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
    // Without the memory every pixel is evaluated.
    if (b.transform && exact && Memoised(in, out)) b.memo = colorsync::ColourMemo::Make();
  }
  const Engine e{b.transform, b.shaper.get(), b.memo.get()};
  if (e) built.push_back(std::move(b));
  return e;
}

SpStatus_t DescribeEdge(const SpPixelLayout_t& l, OSType space, Edge* e) {
  e->layout = &l;
  e->channels = SpaceChannels(space);
  e->lab = space == cmLabData;
  switch (l.sampleType) {
    case SpSampleType8: e->bits = 8; break;
    case SpSampleType12in16: e->bits = 12; break;
    case SpSampleType16: e->bits = 16; break;
    default: return SpStatBadLayout;
  }
  const int bytes = e->bits == 8 ? 1 : 2;
  if (l.channels != e->channels || l.colStep != e->channels * bytes || !l.base[0] || l.rowStep < 0)
    return SpStatBadLayout;
  for (int c = 1; c < e->channels; ++c)
    if (static_cast<char*>(l.base[c]) != static_cast<char*>(l.base[0]) + c * bytes) return SpStatBadLayout;
  if (l.rows > 1 && SInt64(l.rowStep) < SInt64(l.colStep) * l.columns) return SpStatBadLayout;
  const bool aligned = reinterpret_cast<std::uintptr_t>(l.base[0]) % 2 == 0 && l.rowStep % 2 == 0;
  e->direct = e->bits == 8 || (e->bits == 16 && !e->lab && aligned);
  e->format = COLORSPACE_SH(PixelType(space)) | CHANNELS_SH(cmsUInt32Number(e->channels)) |
              BYTES_SH(e->direct ? cmsUInt32Number(bytes) : 2);
  return SpStatSuccess;
}

// Lab a and b: the system counts 2^(bits - 8) steps per unit with neutral at
// half scale; LittleCMS counts 257 steps per unit with neutral at 128 x 257.
UInt16 ToLcms(const Edge& e, int channel, UInt16 v) {
  if (e.bits == 12) v = std::min<UInt16>(v, 4095);
  if (e.lab && channel > 0) {
    const UInt32 unit = 1u << (e.bits - 8);
    return UInt16(std::min<UInt32>((UInt32(v) * 257 + unit / 2) / unit, 65535));
  }
  return e.bits == 12 ? UInt16((UInt32(v) * 65535 + 2047) / 4095) : v;
}

UInt16 FromLcms(const Edge& e, int channel, UInt16 v) {
  if (e.lab && channel > 0) {
    const UInt32 unit = 1u << (e.bits - 8);
    return UInt16((UInt32(v) * unit + 128) / 257);
  }
  return e.bits == 12 ? UInt16((UInt32(v) * 4095 + 32767) / 65535) : v;
}

unsigned char* Row(const Edge& e, SInt32 y) {
  return static_cast<unsigned char*>(e.layout->base[0]) + std::ptrdiff_t(y) * e.layout->rowStep;
}

void DecodeRow(const Edge& e, const unsigned char* row, std::size_t samples, UInt16* out) {
  for (std::size_t i = 0; i < samples; ++i) {
    UInt16 v;
    std::memcpy(&v, row + 2 * i, 2);
    out[i] = ToLcms(e, int(i % std::size_t(e.channels)), v);
  }
}

void EncodeRow(const Edge& e, const UInt16* in, std::size_t samples, unsigned char* row) {
  for (std::size_t i = 0; i < samples; ++i) {
    const UInt16 v = FromLcms(e, int(i % std::size_t(e.channels)), in[i]);
    std::memcpy(row + 2 * i, &v, 2);
  }
}

}  // namespace

SpStatus_t SpXformGet(SpProfile_t profile, SInt32 rendering, SInt32 side, SpXform_t* xform) {
  auto p = colorsync::SpProfiles().Get(profile);
  if (!p) return SpStatBadProfile;
  if (!xform || rendering < 0 || rendering > 3 || (side != SpDirectionSource && side != SpDirectionDest))
    return SpStatBadArgument;
  const OSType space = p->file->header.dataColorSpace;
  // A table-based profile without tables for the rendering asked serves it
  // with its perceptual tables, as LittleCMS builds its transforms.
  const cmsUInt32Number use = side == SpDirectionSource ? LCMS_USED_AS_INPUT : LCMS_USED_AS_OUTPUT;
  if (!Supported(space) || (!cmsIsIntentSupported(p->lcms.get(), cmsUInt32Number(rendering), use) &&
                            !cmsIsIntentSupported(p->lcms.get(), INTENT_PERCEPTUAL, use)))
    return SpStatBadProfile;
  auto x = std::make_shared<XformObject>();
  x->steps.push_back({std::move(p), side, rendering});
  x->inSpace = side == SpDirectionSource ? space : cmLabData;
  x->outSpace = side == SpDirectionDest ? space : cmLabData;
  *xform = Xforms().Add(std::move(x));
  return SpStatSuccess;
}

SpStatus_t SpCombineXforms(SInt32 count, const SpXform_t* xforms, SpXform_t* result, SInt32* failingIndex) {
  if (count < 1 || !xforms || !result) return SpStatBadArgument;
  auto combined = std::make_shared<XformObject>();
  for (SInt32 i = 0; i < count; ++i) {
    auto x = Xforms().Get(xforms[i]);
    if (!x) {
      if (failingIndex) *failingIndex = i;
      return SpStatBadXform;
    }
    if (i > 0 && (combined->steps.back().side != SpDirectionSource || x->steps.front().side != SpDirectionDest)) {
      if (failingIndex) *failingIndex = i;
      return SpStatIncompatible;
    }
    combined->steps.insert(combined->steps.end(), x->steps.begin(), x->steps.end());
    if (i == 0) combined->inSpace = x->inSpace;
    combined->outSpace = x->outSpace;
  }
  *result = Xforms().Add(std::move(combined));
  return SpStatSuccess;
}

SpStatus_t SpXformFree(SpXform_t* xform) {
  if (!xform) return SpStatBadArgument;
  if (!Xforms().Take(*xform)) return SpStatBadXform;
  *xform = 0;
  return SpStatSuccess;
}

namespace {

// Tone tables applied to the source samples before the transform reads them.
struct Tone {
  const UInt16* tables[3];
  UInt32 last;  // the last entry of each table
};

// A source row with every sample through its channel's tone table.
void ToneRow(const Tone& tone, const unsigned char* row, std::size_t samples, unsigned char* out) {
  for (std::size_t i = 0; i < samples; ++i) {
    UInt16 v;
    std::memcpy(&v, row + 2 * i, 2);
    v = tone.tables[i % 3][std::min<UInt32>(v, tone.last)];
    std::memcpy(out + 2 * i, &v, 2);
  }
}

// The colours of a row of 8-bit samples met before are read from the memo;
// the others are evaluated together and kept.
class MemoRow {
 public:
  MemoRow(cmsHTRANSFORM t, colorsync::ColourMemo& memo, int outChannels, cmsUInt32Number columns)
      : t_(t), memo_(memo), outChannels_(std::size_t(outChannels)) {
    missAt_.resize(columns);
    missIn_.resize(3 * std::size_t(columns));
    missOut_.resize(outChannels_ * columns);
  }
  void Convert(const UInt8* from, UInt8* to, cmsUInt32Number columns) {
    std::size_t misses = 0;
    for (cmsUInt32Number x = 0; x < columns; ++x, from += 3, to += outChannels_) {
      std::uint32_t value;
      if (memo_.Find(Colour(from), &value)) {
        std::memcpy(to, &value, outChannels_);
        continue;
      }
      missAt_[misses] = to;
      std::memcpy(&missIn_[3 * misses++], from, 3);
    }
    if (misses == 0) return;
    cmsDoTransform(t_, missIn_.data(), missOut_.data(), cmsUInt32Number(misses));
    for (std::size_t i = 0; i < misses; ++i) {
      std::uint32_t value = 0;
      std::memcpy(&value, &missOut_[outChannels_ * i], outChannels_);
      std::memcpy(missAt_[i], &value, outChannels_);
      memo_.Keep(Colour(&missIn_[3 * i]), value);
    }
  }

 private:
  static std::uint32_t Colour(const UInt8* p) { return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]; }

  cmsHTRANSFORM t_;
  colorsync::ColourMemo& memo_;
  std::size_t outChannels_;
  std::vector<UInt8*> missAt_;
  std::vector<UInt8> missIn_, missOut_;
};

// Rows [first, last) through a LittleCMS transform, with row buffers of
// their own; false when they cannot be had.
bool LcmsRows(const Engine& engine, const Edge& in, const Edge& out, const Tone* tone, cmsUInt32Number columns,
              SInt32 first, SInt32 last) noexcept {
  cmsHTRANSFORM t = engine.transform;
  const std::size_t inSamples = std::size_t(columns) * std::size_t(in.channels);
  std::vector<UInt16> inRow, outRow;
  std::vector<unsigned char> tonedRow;
  std::optional<MemoRow> memoRow;
  try {
    inRow.resize(in.direct ? 0 : inSamples);
    outRow.resize(out.direct ? 0 : std::size_t(columns) * std::size_t(out.channels));
    tonedRow.resize(tone ? 2 * inSamples : 0);
    if (engine.memo && !tone) memoRow.emplace(t, *engine.memo, out.channels, columns);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (SInt32 y = first; y < last; ++y) {
    if (memoRow) {
      memoRow->Convert(Row(in, y), Row(out, y), columns);
      continue;
    }
    const void* from = Row(in, y);
    if (tone) {
      ToneRow(*tone, Row(in, y), inSamples, tonedRow.data());
      from = tonedRow.data();
    }
    if (!in.direct) {
      DecodeRow(in, static_cast<const unsigned char*>(from), inRow.size(), inRow.data());
      from = inRow.data();
    }
    cmsDoTransform(t, from, out.direct ? static_cast<void*>(Row(out, y)) : outRow.data(), columns);
    if (!out.direct) EncodeRow(out, outRow.data(), outRow.size(), Row(out, y));
  }
  return true;
}

// The cores this process may run on.
unsigned Cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return unsigned(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

// An exact evaluation costs several times the table's: its rows are shared
// out over the cores, in runs of a few rows that each thread takes in turn,
// so a thread slowed by other work takes fewer. When no helper thread can be
// started, this thread does every run.
bool LcmsRowsOnEveryCore(const Engine& engine, const Edge& in, const Edge& out, const Tone* tone,
                         cmsUInt32Number columns, SInt32 rows) {
  constexpr SInt32 kRunRows = 8;
  const SInt32 runs = SInt32((SInt64(rows) + kRunRows - 1) / kRunRows);
  const unsigned threads = unsigned(std::min<SInt64>(Cores(), runs));
  std::atomic<SInt32> next{0};
  std::atomic<bool> ok{true};
  auto work = [&] {
    for (SInt32 run; (run = next.fetch_add(1)) < runs;)
      if (!LcmsRows(engine, in, out, tone, columns, run * kRunRows, std::min(rows, (run + 1) * kRunRows))) ok = false;
  };
  std::vector<std::thread> helpers;
  try {
    helpers.reserve(threads - 1);
    for (unsigned i = 1; i < threads; ++i) helpers.emplace_back(work);
  } catch (const std::exception&) {
  }
  work();
  for (std::thread& h : helpers) h.join();
  return ok;
}

SpStatus_t Evaluate(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst, const Tone* tone,
                    bool exact) {
  auto x = Xforms().Get(xform);
  if (!x) return SpStatBadXform;
  if (!src || !dst) return SpStatBadArgument;
  if (src->columns != dst->columns || src->rows != dst->rows || src->columns < 0 || src->rows < 0)
    return SpStatBadLayout;
  Edge in, out;
  if (SpStatus_t s = DescribeEdge(*src, x->inSpace, &in)) return s;
  if (SpStatus_t s = DescribeEdge(*dst, x->outSpace, &out)) return s;
  if (tone && (in.bits == 8 || in.channels != 3)) return SpStatBadLayout;
  if (src->columns == 0 || src->rows == 0) return SpStatSuccess;
  const auto columns = cmsUInt32Number(src->columns);
  const std::size_t inSamples = std::size_t(columns) * std::size_t(in.channels);
  Engine engine;
  std::shared_ptr<const colorsync::MatrixShaper> toned;
  std::vector<unsigned char> tonedRow;
  try {
    engine = x->For(in, out, exact);
    if (engine.shaper && tone && tone->last + 1 == 1u << in.bits &&
        SInt64(src->columns) * src->rows >= SInt64(tone->last)) {
      // Tables as wide as the samples, over more pixels than they hold:
      // folded into the input curves, kept for later calls with the same
      // tables.
      toned = engine.shaper->Toned(tone->tables);
      engine.shaper = toned.get();
      tone = nullptr;
    }
    if (engine.shaper && tone) tonedRow.resize(2 * inSamples);
  } catch (const std::bad_alloc&) {
    return SpStatOutOfMemory;
  }
  if (!engine) return SpStatEvaluateFailed;
  if (engine.shaper) {
    for (SInt32 y = 0; y < src->rows; ++y) {
      const unsigned char* from = Row(in, y);
      if (tone) {
        ToneRow(*tone, from, inSamples, tonedRow.data());
        from = tonedRow.data();
      }
      engine.shaper->Row(from, Row(out, y), std::size_t(columns));
    }
    return SpStatSuccess;
  }
  cmsHTRANSFORM t = engine.transform;
  if (in.direct && out.direct && !tone && !exact) {
    cmsDoTransformLineStride(t, src->base[0], dst->base[0], columns, cmsUInt32Number(src->rows),
                             cmsUInt32Number(src->rowStep), cmsUInt32Number(dst->rowStep), 0, 0);
    return SpStatSuccess;
  }
  const bool done = exact ? LcmsRowsOnEveryCore(engine, in, out, tone, columns, src->rows)
                          : LcmsRows(engine, in, out, tone, columns, 0, src->rows);
  return done ? SpStatSuccess : SpStatOutOfMemory;
}

}  // namespace

SpStatus_t SpEvaluate(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst) {
  return Evaluate(xform, src, dst, nullptr, false);
}

SpStatus_t SpEvaluateExact(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst) {
  return Evaluate(xform, src, dst, nullptr, true);
}

SpStatus_t SpEvaluateToned(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst,
                           const UInt16* const tone[3], SInt32 entries) {
  if (!tone || !tone[0] || !tone[1] || !tone[2] || entries < 1) return SpStatBadArgument;
  const Tone t{{tone[0], tone[1], tone[2]}, UInt32(entries - 1)};
  return Evaluate(xform, src, dst, &t, false);
}
