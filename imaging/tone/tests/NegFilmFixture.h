// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the negative-film and colour-temperature tests: owned
// image buffers of 16-bit (or 8-bit) samples, owned records, and film
// tables and colour-process profiles written below a temporary root with
// the build's own data writer.
#pragma once

#include <filmdata/FilmData.h>
#include <pixelmill/ColorTemperature.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/ImageBuf.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace negtest {

using Bytes = std::vector<unsigned char>;

struct BufDeleter {
  void operator()(IMAGEBUF* b) const { DisposImageBuf(b); }
};
using OwnedBuf = std::unique_ptr<IMAGEBUF, BufDeleter>;

// A buffer with its row bytes resolved (two-byte alignment) and every byte
// set to `fill`.
inline OwnedBuf MakeBuf(SInt16 depth, SInt16 format, SInt32 width, SInt32 height,
                        unsigned char fill = 0) {
  OwnedBuf b(NewImageBuf(depth, format, kRowBytesRequest2, width, height));
  if (b) std::memset(b->planes[0], fill, std::size_t(b->rowBytes) * std::size_t(height));
  return b;
}

// Sample `s` of pixel (x, y) in a buffer of `samples` samples per pixel, each
// a byte up to 8 bits per sample and a 16-bit word above.
inline int SampleBytes(const IMAGEBUF& b, int samples) { return b.depth / samples <= 8 ? 1 : 2; }
inline unsigned char* SampleAt(const IMAGEBUF& b, int samples, SInt32 x, SInt32 y, int s) {
  return reinterpret_cast<unsigned char*>(b.planes[0]) + std::size_t(y) * std::size_t(b.rowBytes) +
         std::size_t((x * samples + s) * SampleBytes(b, samples));
}
inline UInt16 Get(const IMAGEBUF& b, int samples, SInt32 x, SInt32 y, int s) {
  const unsigned char* p = SampleAt(b, samples, x, y, s);
  if (SampleBytes(b, samples) == 1) return *p;
  UInt16 v;
  std::memcpy(&v, p, 2);
  return v;
}
inline void Set(IMAGEBUF& b, int samples, SInt32 x, SInt32 y, int s, UInt16 v) {
  unsigned char* p = SampleAt(b, samples, x, y, s);
  if (SampleBytes(b, samples) == 1)
    *p = UInt8(v);
  else
    std::memcpy(p, &v, 2);
}
// Sets every pixel of an interleaved RGB buffer.
inline void FillRgb(IMAGEBUF& b, UInt16 r, UInt16 g, UInt16 bl) {
  for (SInt32 y = 0; y < b.height; ++y)
    for (SInt32 x = 0; x < b.width; ++x) {
      Set(b, 3, x, y, 0, r);
      Set(b, 3, x, y, 1, g);
      Set(b, 3, x, y, 2, bl);
    }
}

// A band a record refuses, and what it answers.
struct RefusedBand {
  const char* name;
  Handle record;
  SInt16 depth, format, dstHeight;
  SInt32 result;
};
// Passes a 4 x 2 band of each case through `apply` (CP_Continue or
// NEG_Continue): it must answer the case's result and leave every byte of
// the destination as it was.
inline void ExpectRefusedUnwritten(SInt32 (*apply)(Handle, const IMAGEBUF*, IMAGEBUF*),
                                   std::initializer_list<RefusedBand> cases) {
  for (const RefusedBand& c : cases) {
    OwnedBuf src = MakeBuf(c.depth, c.format, 4, 2, 0x11);
    OwnedBuf dst = MakeBuf(c.depth, c.format, 4, c.dstHeight, 0x5A);
    ASSERT_TRUE(src && dst) << c.name;
    EXPECT_EQ(apply(c.record, src.get(), dst.get()), c.result) << c.name;
    const auto* p = reinterpret_cast<const unsigned char*>(dst->planes[0]);
    EXPECT_TRUE(std::all_of(p, p + dst->rowBytes * dst->height, [](unsigned char b) { return b == 0x5A; }))
        << c.name;
  }
}

// Records released when the test ends.
struct FilmRecord {
  explicit FilmRecord(intptr_t result) : handle(result > 0 ? reinterpret_cast<Handle>(result) : nullptr) {}
  ~FilmRecord() { NEG_Finish(handle); }
  FilmRecord(const FilmRecord&) = delete;
  FilmRecord& operator=(const FilmRecord&) = delete;
  Handle handle;
  FilmTableRecord& operator*() const { return *reinterpret_cast<FilmTableRecord*>(*handle); }
};
struct CPRecord {
  explicit CPRecord(intptr_t result) : handle(result > 0 ? reinterpret_cast<Handle>(result) : nullptr) {}
  ~CPRecord() { CP_Finish(handle); }
  CPRecord(const CPRecord&) = delete;
  CPRecord& operator=(const CPRecord&) = delete;
  Handle handle;
  ColorTempCorrection& operator*() const { return *reinterpret_cast<ColorTempCorrection*>(*handle); }
};

inline Bytes StockTable(int stock = 0) {
  return filmdata::FilmTableImage(filmdata::kShippedStocks[std::size_t(stock)]);
}

// Writes bytes below the root; the full path.
inline std::string WriteBytes(const testsupport::TempRoot& root, const std::string& name,
                              const Bytes& bytes) {
  root.WriteFile(name, std::string(bytes.begin(), bytes.end()));
  return root.Join(name);
}
inline Bytes ReadBytes(const testsupport::TempRoot& root, const std::string& name) {
  const std::string s = root.ReadFile(name);
  return Bytes(s.begin(), s.end());
}

// One curve of a film-table image (channel 0 red, 1 green, 2 blue).
inline std::vector<UPOINT> Curve(const unsigned char* table, int channel) {
  std::vector<UPOINT> points(std::size_t(be::GetS32(table + kFTPointCount)));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const unsigned char* p = table + kFTCurves + channel * kFTCurveBytes + 4 * i;
    points[i] = {be::Get16(p), be::Get16(p + 2)};
  }
  return points;
}
inline void PutCurve(unsigned char* table, int channel, const std::vector<UPOINT>& points) {
  be::Put32(table + kFTPointCount, UInt32(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    unsigned char* p = table + kFTCurves + channel * kFTCurveBytes + 4 * i;
    be::Put16(p, points[i].output);
    be::Put16(p + 2, points[i].input);
  }
}

}  // namespace negtest

// Points compare and print in test messages (found by argument lookup).
inline bool operator==(UPOINT a, UPOINT b) { return a.output == b.output && a.input == b.input; }
inline std::ostream& operator<<(std::ostream& os, UPOINT p) {
  return os << "{out " << p.output << ", in " << p.input << "}";
}
