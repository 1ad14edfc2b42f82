// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/ExtractBits.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace extractbits_test {

// ---- A reference model of every layout, independent of the library ---------

struct Layout {
  // Not the stored size of a pixel: 24/2 takes four bytes and 36/1 takes six. Sizes must come from
  // ModelOf.
  SInt16 depth;
  SInt16 format;
};

std::string Name(Layout l) { return std::to_string(l.depth) + "/" + std::to_string(l.format); }

struct Model {
  int planes;
  int samples;      // per pixel in one plane
  // Zero also makes every size or offset multiplied by it zero, so code that handles bits has to
  // branch on it first.
  int sampleBytes;  // 0: bilevel bits
};

// The order of the tests matters: planar 24/0 must be caught before the general rule, which would
// describe it as one plane of three samples, and depth 8 before the two-byte rule for depths up to
// 16. As an example, 48/7 gives one plane of four two-byte samples, 8 bytes a pixel.
Model ModelOf(Layout l) {
  if (l.depth == 1) return {1, 1, 0};
  if (l.depth == 24 && l.format == 0) return {3, 1, 1};
  if (l.depth == 8) return {1, 1, 1};
  if (l.depth <= 16) return {1, 1, 2};
  const bool four = l.format == 2 || l.format == 3 || l.format == 5 || l.format == 6 ||
                    l.format == 7 || l.depth == 32 || l.depth == 64;
  const int sampleBytes = l.depth == 24 || l.depth == 32 ? 1 : 2;
  return {1, four ? 4 : 3, sampleBytes};
}

// Length in bytes of the pixels in one row of one plane, without padding. At width 13, a bilevel
// row takes (13 + 7) / 8 = 2 bytes, 24/1 takes 39 and 48/7 takes 104.
Size RowLength(Layout l, SInt32 w) {
  const Model m = ModelOf(l);
  return m.sampleBytes == 0 ? (w + 7) / 8 : Size(w) * m.samples * m.sampleBytes;
}

using Samples = std::vector<UInt32>;

// An image that owns its memory: buf holds raw pointers into the vectors in planes, so the two
// must stay together and the vectors must not be resized after construction.
struct Image {
  Layout layout;
  IMAGEBUF buf{};
  std::vector<unsigned char> planes[3];

  // All bytes start as noise, padding included, so that a stray write is likely to change
  // something. Images draw from the caller's generator in turn, so the order in which they are
  // built decides what they hold.
  Image(Layout l, SInt32 w, SInt32 h, SInt32 pad, std::mt19937& rng) : layout(l) {
    const SInt32 rowBytes = SInt32(RowLength(l, w)) + pad;
    // Planes the layout does not use stay null in the buffer.
    void* p[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < ModelOf(l).planes; ++i) {
      planes[i].resize(std::size_t(rowBytes) * h);
      for (auto& b : planes[i]) b = static_cast<unsigned char>(rng());
      p[i] = planes[i].data();
    }
    SetImageBuf(&buf, l.depth, l.format, rowBytes, w, h, p[0], p[1], p[2]);
  }
  // Memberwise assignment would copy buf with pointers into the other image's memory.
  Image& operator=(const Image&) = delete;
  Image(const Image& o) : layout(o.layout), buf(o.buf) {
    for (int i = 0; i < 3; ++i) {
      planes[i] = o.planes[i];
      // The copied pointer still names the other image's plane, so it is aimed at this image's own
      // copy. Without this, a call on the copy would read or write the original.
      buf.planes[i] = planes[i].empty() ? nullptr : reinterpret_cast<Ptr>(planes[i].data());
    }
  }

  // For bilevel layouts x has no effect, since sampleBytes is 0, and the result is the start of
  // the row. Read and Write deal with bits before they get here.
  unsigned char* At(int plane, SInt32 x, SInt32 y) {
    const Model m = ModelOf(layout);
    return planes[plane].data() + std::size_t(y) * buf.rowBytes +
           std::size_t(x) * m.samples * m.sampleBytes;
  }
  // Returns the samples in storage order, plane after plane. A planar 24/0 pixel and a packed 24/1
  // pixel therefore give lists of the same shape, which lets one rule convert between them.
  Samples Read(SInt32 x, SInt32 y) {
    const Model m = ModelOf(layout);
    if (m.sampleBytes == 0)
      return {UInt32(planes[0][std::size_t(y) * buf.rowBytes + x / 8] >> (7 - x % 8)) & 1u};
    Samples s;
    for (int p = 0; p < m.planes; ++p)
      for (int k = 0; k < m.samples; ++k) {
        const unsigned char* q = At(p, x, y) + k * m.sampleBytes;
        UInt16 w = q[0];
        // Copied bytewise because the sample may be misaligned: a 48/1 row of 13 pixels with 3
        // bytes of padding is 81 bytes, so the next row starts at an odd offset.
        if (m.sampleBytes == 2) std::memcpy(&w, q, 2);
        s.push_back(w);
      }
    return s;
  }
  // The list must hold as many samples as Read gives for this layout.
  void Write(SInt32 x, SInt32 y, const Samples& s) {
    const Model m = ModelOf(layout);
    if (m.sampleBytes == 0) {
      unsigned char& b = planes[0][std::size_t(y) * buf.rowBytes + x / 8];
      const unsigned bit = 0x80u >> (x % 8);
      // Changes one bit and keeps the other seven, which may belong to pixels outside the block.
      b = static_cast<unsigned char>(s[0] ? b | bit : b & ~bit);
      return;
    }
    // Runs on across the planes, so for 24/0 the samples 0, 1 and 2 go to planes 0, 1 and 2.
    std::size_t i = 0;
    for (int p = 0; p < m.planes; ++p)
      for (int k = 0; k < m.samples; ++k, ++i) {
        unsigned char* q = At(p, x, y) + k * m.sampleBytes;
        if (m.sampleBytes == 1) {
          *q = static_cast<unsigned char>(s[i]);
        } else {
          const UInt16 w = UInt16(s[i]);
          std::memcpy(q, &w, 2);
        }
      }
  }
};

// What a pixel becomes on the way.
enum class Conv { kSame, kPad, kDropPad, kWiden, kNarrow };

Samples Convert(Conv c, Layout src, Layout dst, const Samples& s) {
  switch (c) {
    case Conv::kSame:
      return s;
    case Conv::kPad:
      // The leading pad is written as 0, so the copy must clear it and not leave the old byte
      // there.
      return {0, s[0], s[1], s[2]};
    case Conv::kDropPad:
      return {s[1], s[2], s[3]};
    case Conv::kWiden: {
      Samples out;
      // The shift is the difference in bits per sample. For depth 36 it is 36 / 3 - 8 = 4, so 0xFF
      // becomes 0xFF0, with zeros in the low bits.
      for (UInt32 v : s) out.push_back(v << (dst.depth / 3 - 8));
      return out;
    }
    case Conv::kNarrow: {
      Samples out{0};
      // Noise fills all 16 bits of a sample, even those above its depth, and the mask drops them.
      // At depth 30 the shift is 2, so 0xF400 becomes 0x3D00 and then 0.
      for (UInt32 v : s) out.push_back((v >> (src.depth / 3 - 8)) & 0xFF);
      return out;
    }
  }
  return s;
}

struct Geometry {
  SInt32 sx, sy, w, h;  // source block
  SInt32 dx, dy;        // destination top-left
  // The other fields must still describe the full copy, because the model works from them while
  // the calls get null.
  bool whole;           // null rectangles: the whole source to the origin
};

// The destination as the model says the copy leaves it.
Image Expected(Conv c, Image& src, const Image& dst, const Geometry& g) {
  // Starting from the old destination means that everything outside the block, padding included,
  // is expected to stay as it was.
  Image e = dst;
  for (SInt32 j = 0; j < g.h; ++j)
    for (SInt32 i = 0; i < g.w; ++i)
      e.Write(g.dx + i, g.dy + j, Convert(c, src.layout, dst.layout, src.Read(g.sx + i, g.sy + j)));
  return e;
}

void ExpectSamePlanes(const Image& a, const Image& b, const std::string& what) {
  // Whole planes are compared, not only pixels. Unused planes are empty on both sides and pass.
  for (int p = 0; p < 3; ++p) {
    ASSERT_EQ(a.planes[p].size(), b.planes[p].size()) << what;
    for (std::size_t i = 0; i < a.planes[p].size(); ++i)
      if (a.planes[p][i] != b.planes[p][i]) {
        ADD_FAILURE() << what << ": plane " << p << " byte " << i << " is "
                      << int(a.planes[p][i]) << ", expected " << int(b.planes[p][i]);
        // One report is enough; a misplaced block would otherwise give a failure for nearly every
        // byte.
        return;
      }
  }
}

// ---- Conversions, forward and backward, against the model --------------------

struct ConvCase {
  Layout src, dst;
  Conv conv;
};

std::string CaseName(const ConvCase& c) { return Name(c.src) + " to " + Name(c.dst); }

// Each row is run with the three geometries in both directions, so one row stands for six copies.
const ConvCase kConversions[] = {
    {{1, 0}, {1, 0}, Conv::kSame},
    {{8, 0}, {8, 0}, Conv::kSame},
    {{10, 0}, {10, 0}, Conv::kSame},
    {{16, 0}, {16, 0}, Conv::kSame},
    {{24, 0}, {24, 0}, Conv::kSame},
    {{24, 0}, {24, 1}, Conv::kSame},
    {{24, 0}, {24, 2}, Conv::kPad},
    {{24, 1}, {24, 1}, Conv::kSame},
    {{24, 8}, {24, 9}, Conv::kSame},  // no colour conversion: a row copy
    {{24, 1}, {24, 2}, Conv::kPad},
    {{24, 8}, {24, 2}, Conv::kPad},
    {{24, 2}, {24, 1}, Conv::kDropPad},
    {{24, 3}, {24, 3}, Conv::kSame},  // four-byte resampling layout
    {{24, 1}, {30, 1}, Conv::kWiden},
    {{24, 1}, {36, 1}, Conv::kWiden},
    {{24, 1}, {42, 1}, Conv::kWiden},
    {{24, 1}, {48, 1}, Conv::kWiden},
    {{30, 1}, {30, 1}, Conv::kSame},
    {{36, 8}, {36, 8}, Conv::kSame},
    {{42, 1}, {42, 9}, Conv::kSame},
    {{48, 1}, {48, 1}, Conv::kSame},
    {{30, 1}, {24, 2}, Conv::kNarrow},
    {{36, 1}, {24, 2}, Conv::kNarrow},
    {{42, 8}, {24, 2}, Conv::kNarrow},
    {{48, 1}, {24, 2}, Conv::kNarrow},
    {{32, 7}, {32, 7}, Conv::kSame},
    {{48, 7}, {48, 7}, Conv::kSame},
    {{64, 7}, {64, 7}, Conv::kSame},
};

// A new geometry must fit a 13 x 7 source and a 17 x 9 destination. The first ends at column 12,
// row 6 of the source and at column 14, row 7 of the destination. One marked whole must cover 13 x
// 7 from the origin.
const Geometry kGeometries[] = {
    {3, 2, 9, 4, 5, 3, false},   // odd edges: shifted bits, odd byte counts
    {0, 0, 13, 7, 0, 0, true},   // whole buffer through null rectangles
    {4, 1, 8, 5, 0, 2, false},   // widths that allow four-byte units
};

class ExtractBitsConversions : public ::testing::TestWithParam<ConvCase> {};

TEST_P(ExtractBitsConversions, ForwardAndBackwardMatchTheModel) {
  const ConvCase& c = GetParam();
  std::mt19937 rng(1234);
  for (const Geometry& g : kGeometries) {
    Image src(c.src, 13, 7, 3, rng);
    // Whole-buffer copies land in a destination of the source's size.
    const SInt32 dw = g.whole ? 13 : 17, dh = g.whole ? 7 : 9;
    const Image dst(c.dst, dw, dh, 5, rng);
    const Image want = Expected(c.conv, src, dst, g);
    const LONGRECT srcRect{g.sx, g.sy, g.sx + g.w, g.sy + g.h};
    const std::string what = CaseName(c) + (g.whole ? " whole" : " rect at " + std::to_string(g.sx));

    // Both directions start from fresh copies of the same destination, so the second cannot pass
    // on what the first wrote.
    Image fwd = dst;
    // The zero right and bottom edges would make an empty or inverted rectangle if they were used.
    const LONGRECT fwdRect{g.dx, g.dy, 0, 0};  // only left and top count
    ASSERT_EQ(IPExtractBits(&src.buf, &fwd.buf, g.whole ? nullptr : &srcRect,
                            g.whole ? nullptr : &fwdRect),
              1)
        << what;
    ExpectSamePlanes(fwd, want, what + " forward");

    Image back = dst;
    // The bottom edge is exclusive: a block of 4 rows that starts at row 3 is given as 7.
    const LONGRECT backRect{g.dx, 0, 0, g.dy + g.h};  // only left and bottom count
    ASSERT_EQ(IPExtractBitsBack(&src.buf, &back.buf, g.whole ? nullptr : &srcRect,
                                g.whole ? nullptr : &backRect),
              1)
        << what;
    ExpectSamePlanes(back, want, what + " backward");
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExtractBitsConversions, ::testing::ValuesIn(kConversions),
                         [](const auto& info) {
                           // Test names cannot hold slashes or spaces, so "24/1 to 24/2" becomes
                           // d24_1_to_24_2.
                           std::string n = "d" + CaseName(info.param);
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// ---- Round trips ------------------------------------------------------------

TEST(ExtractBitsRoundTrip, ThereAndBackGivesTheOriginalSamples) {
  struct Trip {
    const char* name;
    // The first and last layouts must give sample lists of the same length and order, as 24/0 and
    // 24/1 do.
    std::vector<Layout> chain;  // first and last compared through the model
  } const trips[] = {
      {"crgb through 0rgb", {{24, 1}, {24, 2}, {24, 1}}},
      {"Lab through 0rgb to crgb", {{24, 8}, {24, 2}, {24, 1}}},
      {"crgb widened to 48 and narrowed through 0rgb", {{24, 1}, {48, 1}, {24, 2}, {24, 1}}},
      {"crgb widened to 36 and narrowed", {{24, 1}, {36, 1}, {24, 2}, {24, 1}}},
      {"crgb widened to 30 and narrowed", {{24, 1}, {30, 1}, {24, 2}, {24, 1}}},
      {"planar through 0rgb to crgb", {{24, 0}, {24, 2}, {24, 1}}},
  };
  std::mt19937 rng(99);
  for (const Trip& t : trips) {
    Image first(t.chain.front(), 11, 5, 2, rng);
    // The vector copies images as it grows, which relies on the copy constructor to aim each
    // buffer at its own planes.
    std::vector<Image> steps{first};
    for (std::size_t i = 1; i < t.chain.size(); ++i) {
      // Each step lands on fresh noise, so a sample the copy failed to write would probably show
      // at the end.
      Image next(t.chain[i], 11, 5, 1, rng);
      ASSERT_EQ(IPExtractBits(&steps.back().buf, &next.buf, nullptr, nullptr), 1) << t.name;
      steps.push_back(next);
    }
    for (SInt32 y = 0; y < 5; ++y)
      for (SInt32 x = 0; x < 11; ++x)
        ASSERT_EQ(steps.back().Read(x, y), first.Read(x, y)) << t.name << " at " << x << "," << y;
  }
}

// ---- Running in place --------------------------------------------------------

// One block of memory seen as a packed source and a destination with its own
// row bytes; planar layouts share each plane.
struct Shared {
  // Both descriptors point into these vectors. Returning the struct by value keeps them valid, as
  // a moved vector hands over its block, but a copy would leave them aimed at the original's
  // memory.
  std::vector<unsigned char> mem[3];
  IMAGEBUF src{}, dst{};
};

Shared MakeShared(const Image& packed, Layout dstLayout, SInt32 dstRowBytes) {
  Shared s;
  const SInt32 w = packed.buf.width, h = packed.buf.height;
  void* p[3] = {nullptr, nullptr, nullptr};
  // The memory must hold the larger view. For 24/1 widened to 48/1 with 148 row bytes, the source
  // needs 72 * 6 = 432 bytes and the destination 148 * 6 = 888.
  const Size bytes = std::max<Size>(Size(dstRowBytes) * h, Size(packed.buf.rowBytes) * h);
  for (int i = 0; i < ModelOf(packed.layout).planes; ++i) {
    s.mem[i].assign(std::size_t(bytes), 0xCC);
    std::memcpy(s.mem[i].data(), packed.planes[i].data(), packed.planes[i].size());
    p[i] = s.mem[i].data();
  }
  SetImageBuf(&s.src, packed.layout.depth, packed.layout.format, packed.buf.rowBytes, w, h, p[0],
              p[1], p[2]);
  SetImageBuf(&s.dst, dstLayout.depth, dstLayout.format, dstRowBytes, w, h, p[0], p[1], p[2]);
  return s;
}

// Compares the block rows of an in-place result with a separate-buffer one.
void ExpectSameRows(const Shared& s, const Image& separate, const std::string& what) {
  // Only the pixels of each row are compared. The gaps between rows hold leftovers of the source
  // in the shared block and noise in the separate image, so they may differ.
  const Size len = RowLength(separate.layout, separate.buf.width);
  for (int p = 0; p < ModelOf(separate.layout).planes; ++p)
    for (SInt32 y = 0; y < separate.buf.height; ++y)
      ASSERT_EQ(std::memcmp(s.mem[p].data() + Size(y) * s.dst.rowBytes,
                            separate.planes[p].data() + Size(y) * separate.buf.rowBytes, len),
                0)
          << what << ": plane " << p << " row " << y;
}

struct InPlaceCase {
  Layout src, dst;
};

// When rows grow, the copy has to start from the end. In the first case a destination row takes 24
// * 4 + 4 = 100 bytes over source rows of 72, so writing row 0 first would destroy the start of
// source row 1 before it was read.
TEST(ExtractBitsInPlace, BackwardWideningMatchesTheSeparateCopy) {
  const InPlaceCase cases[] = {
      {{24, 1}, {24, 2}},  // crgb widened to 0rgb for the screen
      {{24, 1}, {48, 1}},
      {{24, 1}, {36, 1}},
      // Rows re-spaced to larger row bytes, every depth a scan delivers.
      {{1, 0}, {1, 0}},   {{8, 0}, {8, 0}},   {{12, 0}, {12, 0}}, {{24, 0}, {24, 0}},
      {{24, 1}, {24, 1}}, {{24, 8}, {24, 8}}, {{30, 1}, {30, 1}}, {{48, 1}, {48, 1}},
      {{32, 7}, {32, 7}}, {{48, 7}, {48, 7}}, {{64, 7}, {64, 7}},
  };
  std::mt19937 rng(7);
  for (const auto& c : cases) {
    const std::string what = Name(c.src) + " to " + Name(c.dst);
    Image packed(c.src, 24, 6, 0, rng);
    const SInt32 dstRowBytes = SInt32(RowLength(c.dst, 24)) + 4;
    Image separate(c.dst, 24, 6, 4, rng);
    // The separate forward copy is the reference; its own correctness is checked against the model
    // in the conversion tests.
    ASSERT_EQ(IPExtractBits(&packed.buf, &separate.buf, nullptr, nullptr), 1) << what;

    Shared s = MakeShared(packed, c.dst, dstRowBytes);
    ASSERT_EQ(IPExtractBitsBack(&s.src, &s.dst, nullptr, nullptr), 1) << what;
    ExpectSameRows(s, separate, what);
  }
}

// Here rows shrink, so the forward direction is the one that works. From 24/2 to 24/1, source rows
// start 108 bytes apart and destination rows 72, so writing stays at or behind the reading
// position.
TEST(ExtractBitsInPlace, ForwardNarrowingMatchesTheSeparateCopy) {
  const InPlaceCase cases[] = {
      {{24, 2}, {24, 1}}, {{48, 1}, {24, 2}}, {{36, 8}, {24, 2}},
      // Rows packed to smaller row bytes.
      {{1, 0}, {1, 0}},   {{16, 0}, {16, 0}}, {{24, 0}, {24, 0}},
      {{24, 1}, {24, 1}}, {{42, 1}, {42, 1}}, {{64, 7}, {64, 7}},
  };
  std::mt19937 rng(8);
  for (const auto& c : cases) {
    const std::string what = Name(c.src) + " to " + Name(c.dst);
    Image spaced(c.src, 24, 6, 12, rng);
    const SInt32 dstRowBytes = SInt32(RowLength(c.dst, 24));
    Image separate(c.dst, 24, 6, 0, rng);
    ASSERT_EQ(IPExtractBits(&spaced.buf, &separate.buf, nullptr, nullptr), 1) << what;

    Shared s = MakeShared(spaced, c.dst, dstRowBytes);
    ASSERT_EQ(IPExtractBits(&s.src, &s.dst, nullptr, nullptr), 1) << what;
    ExpectSameRows(s, separate, what);
  }
}

// ---- Bilevel runs at every bit position --------------------------------------

TEST(ExtractBitsBilevel, EveryOffsetAndWidthMovesExactlyTheRun) {
  // Sixteen starting bits on each side give every pairing of shifts, with the run starting in a
  // first or a second byte. Widths up to 33 range from runs inside one byte to runs that touch
  // six.
  std::mt19937 rng(5);
  for (int srcLeft = 0; srcLeft < 16; ++srcLeft)
    for (int dstLeft = 0; dstLeft < 16; ++dstLeft)
      for (int w = 1; w <= 33; ++w)
        for (bool backward : {false, true}) {
          // Each row holds exactly the bytes of its run, so a read or write
          // outside them trips the address checker.
          const SInt32 srcBytes = (srcLeft + w + 7) / 8, dstBytes = (dstLeft + w + 7) / 8;
          std::vector<unsigned char> s(srcBytes), d(dstBytes);
          for (auto& b : s) b = static_cast<unsigned char>(rng());
          for (auto& b : d) b = static_cast<unsigned char>(rng());
          // The expected bytes start as the old destination, so the bits around the run in its
          // first and last bytes are checked too.
          std::vector<unsigned char> want = d;
          const auto bit = [](const std::vector<unsigned char>& v, int i) {
            return (v[i / 8] >> (7 - i % 8)) & 1;
          };
          for (int i = 0; i < w; ++i) {
            const unsigned m = 0x80u >> ((dstLeft + i) % 8);
            unsigned char& b = want[(dstLeft + i) / 8];
            b = static_cast<unsigned char>(bit(s, srcLeft + i) ? b | m : b & ~m);
          }
          IMAGEBUF sb{}, db{};
          SetImageBuf(&sb, 1, 0, srcBytes, srcLeft + w, 1, s.data(), nullptr, nullptr);
          SetImageBuf(&db, 1, 0, dstBytes, dstLeft + w, 1, d.data(), nullptr, nullptr);
          const LONGRECT sr{srcLeft, 0, srcLeft + w, 1};
          // One rectangle serves both directions: forward takes its top, 0, and backward its
          // bottom, 1, and for a single row both mean row 0.
          const LONGRECT dr{dstLeft, 0, 0, 1};
          ASSERT_EQ((backward ? IPExtractBitsBack : IPExtractBits)(&sb, &db, &sr, &dr), 1);
          ASSERT_EQ(d, want) << "from bit " << srcLeft << " to bit " << dstLeft << ", " << w
                             << " bits" << (backward ? " backward" : "");
        }
}

TEST(ExtractBitsBilevel, NarrowRunChangesOnlyItsBitsInOneByte) {
  unsigned char s[2] = {0xFF, 0xFF};
  unsigned char d[2] = {0x00, 0x00};
  IMAGEBUF sb{}, db{};
  SetImageBuf(&sb, 1, 0, 2, 16, 1, s, nullptr, nullptr);
  SetImageBuf(&db, 1, 0, 2, 16, 1, d, nullptr, nullptr);
  // Three bits move from bit 1 to bit 4, giving 0x08 + 0x04 + 0x02 = 0x0E. The source is all ones
  // and the destination all zeros, so one bit too many would show.
  const LONGRECT sr{1, 0, 4, 1}, dr{4, 0, 0, 0};
  ASSERT_EQ(IPExtractBits(&sb, &db, &sr, &dr), 1);
  EXPECT_EQ(d[0], 0x0E);  // bits 4 to 6
  EXPECT_EQ(d[1], 0x00);
}

// ---- Sample values, requests, placement and refusals ------------------------

TEST(ExtractBitsValues, WideningAndNarrowingKeepTheTopBits) {
  struct Case {
    SInt16 srcDepth, dstDepth;
    UInt16 in, out;
  } const widen[] = {{24, 48, 0x80, 0x8000}, {24, 48, 0xFF, 0xFF00}, {24, 36, 0x80, 0x800},
                     {24, 36, 0xFF, 0xFF0},  {24, 30, 0xFF, 0x3FC}};
  // Widening shifts zeros in and does not stretch the scale: 0xFF becomes 0xFF00 at 16 bits, not
  // 0xFFFF.
  for (const auto& c : widen) {
    UInt8 src[3] = {UInt8(c.in), 0, UInt8(c.in)};
    UInt16 dst[3] = {};
    IMAGEBUF s{}, d{};
    SetImageBuf(&s, c.srcDepth, 1, 3, 1, 1, src, nullptr, nullptr);
    SetImageBuf(&d, c.dstDepth, 1, 6, 1, 1, dst, nullptr, nullptr);
    ASSERT_EQ(IPExtractBits(&s, &d, nullptr, nullptr), 1);
    EXPECT_EQ(dst[0], c.out) << c.dstDepth;
    EXPECT_EQ(dst[2], c.out) << c.dstDepth;
  }
  // Narrowing cuts off the low bits without rounding: 0x00FF >> 8 is 0, and 0x200 >> 2 is 0x80.
  const Case narrow[] = {{48, 24, 0xFF00, 0xFF}, {48, 24, 0x00FF, 0}, {36, 24, 4095, 255},
                         {30, 24, 0x200, 0x80}};
  for (const auto& c : narrow) {
    UInt16 src[3] = {c.in, c.in, c.in};
    // The nonzero start shows that the pad byte is really written as 0.
    UInt8 dst[4] = {9, 9, 9, 9};
    IMAGEBUF s{}, d{};
    SetImageBuf(&s, c.srcDepth, 1, 6, 1, 1, src, nullptr, nullptr);
    SetImageBuf(&d, 24, 2, 4, 1, 1, dst, nullptr, nullptr);
    ASSERT_EQ(IPExtractBits(&s, &d, nullptr, nullptr), 1);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], c.out) << c.srcDepth << " " << c.in;
  }
}

TEST(ExtractBitsRequests, DestinationRequestTakesTheBlockSize) {
  std::mt19937 rng(3);
  Image src({24, 1}, 5, 3, 0, rng);
  std::vector<unsigned char> mem(200, 0);
  IMAGEBUF dst{};
  // Width and height are 0 and the row bytes are a request, so the copy has to fill in all three
  // from the block: 5 pixels of 4 bytes give 20.
  SetImageBuf(&dst, 24, 2, kRowBytesRequest4, 0, 0, mem.data(), nullptr, nullptr);
  ASSERT_EQ(IPExtractBits(&src.buf, &dst, nullptr, nullptr), 1);
  EXPECT_EQ(dst.width, 5);
  EXPECT_EQ(dst.height, 3);
  EXPECT_EQ(dst.rowBytes, 20);
  // A request is resolved even when the copy is then refused.
  SetImageBuf(&dst, 24, 7, kRowBytesRequest4, 0, 0, mem.data(), nullptr, nullptr);
  // A block smaller than the source shows that the request takes the block's size: 3 pixels of 4
  // bytes give 12.
  const LONGRECT r{0, 0, 3, 2};
  EXPECT_EQ(IPExtractBits(&src.buf, &dst, &r, nullptr), 0);
  EXPECT_EQ(dst.width, 3);
  EXPECT_EQ(dst.height, 2);
  EXPECT_EQ(dst.rowBytes, 12);
}

TEST(ExtractBitsPlacement, BackwardWithoutRectangleEndsOnTheLastRow) {
  std::vector<UInt8> src = {1, 2, 3, 4};  // two rows of two pixels
  std::vector<UInt8> dst(2 * 5, 0);
  IMAGEBUF s{}, d{};
  SetImageBuf(&s, 8, 0, 2, 2, 2, src.data(), nullptr, nullptr);
  // The destination has three rows more than the block, so the two directions give different
  // results: backward fills rows 3 and 4, which are bytes 6 to 9, and forward fills rows 0 and 1.
  SetImageBuf(&d, 8, 0, 2, 2, 5, dst.data(), nullptr, nullptr);
  ASSERT_EQ(IPExtractBitsBack(&s, &d, nullptr, nullptr), 1);
  EXPECT_EQ(dst, (std::vector<UInt8>{0, 0, 0, 0, 0, 0, 1, 2, 3, 4}));
  std::fill(dst.begin(), dst.end(), 0);
  ASSERT_EQ(IPExtractBits(&s, &d, nullptr, nullptr), 1);
  EXPECT_EQ(dst, (std::vector<UInt8>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
}

TEST(ExtractBitsRefusals, RefusedCombinationsWriteNothing) {
  struct Case {
    const char* name;
    Layout src, dst;
  } const cases[] = {
      {"0rgb to 0rgb", {24, 2}, {24, 2}},
      {"planar RGB to CMYK", {24, 0}, {32, 7}},
      {"crgb to planar RGB", {24, 1}, {24, 0}},
      {"crgb to CMYK", {24, 1}, {32, 7}},
      {"crgb widened to a depth with no sample width", {24, 1}, {32, 1}},
      {"0rgb to Lab", {24, 2}, {24, 8}},
      {"deep crgb to planar", {36, 1}, {24, 0}},
      {"deep crgb to CMYK", {48, 1}, {48, 7}},
      {"deep 0rgb holds four samples", {48, 2}, {48, 1}},
      {"deep resampling layout", {36, 3}, {24, 2}},
      {"12-bit CMYK to crgb", {48, 7}, {48, 1}},
      {"CMYK to crgb", {32, 7}, {24, 1}},
      {"32-bit that is not CMYK", {32, 1}, {32, 1}},
      {"64-bit that is not CMYK", {64, 2}, {64, 7}},
      {"nibbles", {4, 0}, {4, 0}},
      {"40-bit", {40, 7}, {40, 7}},
  };
  std::mt19937 rng(11);
  for (const auto& c : cases) {
    for (bool backward : {false, true}) {
      // Each buffer gets three plane areas of 1024 bytes or more, and 4 rows of 64 bytes fit in
      // each. Every layout thus has all the planes it could need, and the refusal must come from
      // the combination itself.
      std::vector<unsigned char> s(4096), d(4096, 0x5A);
      for (auto& b : s) b = static_cast<unsigned char>(rng());
      IMAGEBUF sb{}, db{};
      SetImageBuf(&sb, c.src.depth, c.src.format, 64, 4, 4, s.data(), s.data() + 1024,
                  s.data() + 2048);
      SetImageBuf(&db, c.dst.depth, c.dst.format, 64, 4, 4, d.data(), d.data() + 1024,
                  d.data() + 2048);
      const auto copy = backward ? IPExtractBitsBack : IPExtractBits;
      EXPECT_EQ(copy(&sb, &db, nullptr, nullptr), 0) << c.name << (backward ? " backward" : "");
      // The whole block is compared, so a write to any of the three planes before the refusal
      // would show.
      EXPECT_EQ(d, std::vector<unsigned char>(4096, 0x5A)) << c.name;
    }
  }
}

TEST(ExtractBitsRefusals, BadRectanglesAndMissingPlanesWriteNothing) {
  std::vector<unsigned char> s(256, 1), d(256, 0x5A);
  IMAGEBUF sb{}, db{};
  SetImageBuf(&sb, 8, 0, 16, 16, 16, s.data(), nullptr, nullptr);
  SetImageBuf(&db, 8, 0, 16, 16, 16, d.data(), nullptr, nullptr);
  struct Case {
    const char* name;
    // Where the block's height is positive, the destination's bottom equals it, so the backward
    // call would place the block at row 0 and the named edge is the one thing wrong.
    LONGRECT src, dst;
  } const cases[] = {
      {"negative source left", {-1, 0, 4, 4}, {0, 0, 0, 4}},
      {"negative source top", {0, -1, 4, 4}, {0, 0, 0, 5}},
      {"negative destination left", {0, 0, 4, 4}, {-2, 0, 0, 4}},
      {"negative width", {4, 0, 2, 4}, {0, 0, 0, 4}},
      {"negative height", {0, 4, 4, 2}, {0, 0, 0, 4}},
      {"width that would wrap", {5, 0, INT32_MIN, 4}, {0, 0, 0, 4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IPExtractBits(&sb, &db, &c.src, &c.dst), 0) << c.name;
    EXPECT_EQ(IPExtractBitsBack(&sb, &db, &c.src, &c.dst), 0) << c.name;
  }
  const LONGRECT block{0, 0, 4, 4}, aboveTop{0, 0, 0, 2};  // backward block would start at row -2
  EXPECT_EQ(IPExtractBitsBack(&sb, &db, &block, &aboveTop), 0);

  IMAGEBUF planar{};
  // The middle plane is null while the other two are set, so the check has to look at each plane
  // and not only at the first.
  SetImageBuf(&planar, 24, 0, 16, 16, 16, d.data(), nullptr, d.data());
  IMAGEBUF crgb{};
  SetImageBuf(&crgb, 24, 1, 48, 16, 1, s.data(), nullptr, nullptr);
  EXPECT_EQ(IPExtractBits(&crgb, &planar, nullptr, nullptr), 0) << "crgb refused anyway";
  EXPECT_EQ(IPExtractBits(&planar, &crgb, nullptr, nullptr), 0) << "missing source plane";
  EXPECT_EQ(d, std::vector<unsigned char>(256, 0x5A));
  EXPECT_EQ(IPExtractBits(nullptr, &db, nullptr, nullptr), 0);
  EXPECT_EQ(IPExtractBits(&sb, nullptr, nullptr, nullptr), 0);
}

TEST(ExtractBitsRefusals, EmptyBlockIsDoneWithoutWriting) {
  std::vector<unsigned char> s(64, 1), d(64, 0x5A);
  IMAGEBUF sb{}, db{};
  SetImageBuf(&sb, 16, 0, 16, 8, 4, s.data(), nullptr, nullptr);
  SetImageBuf(&db, 16, 0, 16, 8, 4, d.data(), nullptr, nullptr);
  // Equal left and right edges make a block of no width. That counts as done and returns 1, unlike
  // a negative width, which is refused with 0.
  const LONGRECT empty{3, 2, 3, 4};
  EXPECT_EQ(IPExtractBits(&sb, &db, &empty, nullptr), 1);
  EXPECT_EQ(d, std::vector<unsigned char>(64, 0x5A));
}

}  // namespace extractbits_test
